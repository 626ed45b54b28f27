<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Batch</name>
    <message>
        <source>%1 is not available</source>
        <translation>%1 is not available</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>not recorded</translation>
    </message>
    <message>
        <source>%1: %2 (steps: %3, hints: %4)</source>
        <translation>%1: %2 (steps: %3, hints: %4)</translation>
    </message>
    <message>
        <source>%1: %2 (hints: %3)</source>
        <translation>%1: %2 (hints: %3)</translation>
    </message>
    <message>
        <source>the answer names no task</source>
        <translation>the answer names no task</translation>
    </message>
    <message>
        <source>the task name &quot;%1&quot; names no file of the folder</source>
        <translation>the task name &quot;%1&quot; names no file of the folder</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>refused: %1</translation>
    </message>
    <message>
        <source>no task %1</source>
        <translation>no task %1</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 cannot be written</translation>
    </message>
    <message>
        <source>%1 is not empty: give a new folder or an empty one</source>
        <translation>%1 is not empty: give a new folder or an empty one</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>%1 cannot be made: %2</translation>
    </message>
    <message>
        <source>refused: not available</source>
        <translation>refused: not available</translation>
    </message>
    <message>
        <source>%1 cannot be made</source>
        <translation>%1 cannot be made</translation>
    </message>
    <message>
        <source>hint: %1</source>
        <translation>hint: %1</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>not tried</translation>
    </message>
    <message>
        <source>solved</source>
        <translation>solved</translation>
    </message>
    <message>
        <source>not solved</source>
        <translation>not solved</translation>
    </message>
    <message>
        <source>learner</source>
        <translation>learner</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>%1/%2: not an answer to a task of the folder</source>
        <translation>%1/%2: not an answer to a task of the folder</translation>
    </message>
    <message>
        <source>%1, hints: %2</source>
        <translation>%1, hints: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: kvadrilon [--help] [--version] [FILE]
</source>
        <translation>Usage: kvadrilon [--help] [--version] [FILE]
</translation>
    </message>
    <message>
        <source>Usage: kvadrilon --replay STEPS [--picture OUT.png|OUT.svg] [--worksheet OUT.pdf] MODEL
</source>
        <translation>Usage: kvadrilon --replay STEPS [--picture OUT.png|OUT.svg] [--worksheet OUT.pdf] MODEL
</translation>
    </message>
    <message>
        <source>Usage: kvadrilon --make-tasks N --seed S [--goal pose|matrix|point] [--kinds KIND,...] [--steps K] --out DIR MODEL
</source>
        <translation>Usage: kvadrilon --make-tasks N --seed S [--goal pose|matrix|point] [--kinds KIND,...] [--steps K] --out DIR MODEL
</translation>
    </message>
    <message>
        <source>  FILE                       The model file to open at start-up.
  -h, --help                 Displays help on commandline options.
  -v, --version              Displays version information.
</source>
        <translation>  FILE                       The model file to open at start-up.
  -h, --help                 Displays help on commandline options.
  -v, --version              Displays version information.
</translation>
    </message>
    <message>
        <source>  --lang sk|en|designed      The language of this run: Slovak, English, or as
                             designed (the window&apos;s labels Slovak, the rest
                             English); without it, the one chosen last in the
                             window.
</source>
        <translation>  --lang sk|en|designed      The language of this run: Slovak, English, or as
                             designed (the window&apos;s labels Slovak, the rest
                             English); without it, the one chosen last in the
                             window.
</translation>
    </message>
    <message>
        <source>Without a window, needing no display (give --picture, --worksheet or both):
  --replay STEPS             Replays the steps file STEPS on the model first.
  --picture OUT.png|OUT.svg  Writes the picture: PNG pixels or SVG vectors.
  --worksheet OUT.pdf        Writes the worksheet, an A4 PDF.
  MODEL                      The model file to load.
An output is a new file or a regular one, and none of the files read.
</source>
        <translation>Without a window, needing no display (give --picture, --worksheet or both):
  --replay STEPS             Replays the steps file STEPS on the model first.
  --picture OUT.png|OUT.svg  Writes the picture: PNG pixels or SVG vectors.
  --worksheet OUT.pdf        Writes the worksheet, an A4 PDF.
  MODEL                      The model file to load.
An output is a new file or a regular one, and none of the files read.
</translation>
    </message>
    <message>
        <source>Making tasks for a class, without a window:
  --make-tasks N             Makes N different tasks (1 to 99) from the model MODEL.
  --seed S                   The seed (0 to 18446744073709551615): one seed makes the
                             same tasks on any machine.
  --goal pose|matrix|point   The tasks&apos; goal; without it, half poses, a quarter each
                             matrices and points.
  --kinds KIND,...           The kinds of step drawn, of translate, scale, rotate,
                             rotate-line and matrix; a pose task allows only these.
                             Without it: all but matrix, and a pose allows every kind.
  --steps K                  The steps of each task, 1 to 9; 2 without it.
  --out DIR                  The new or empty folder to write: DIR/task-01.ktask ...
                             for the learners (a pose shows its target, not its
                             steps), DIR/solutions/task-01.ktask ... whole, and
                             DIR/sheet.pdf (the questions) and DIR/key.pdf (the key).
</source>
        <translation>Making tasks for a class, without a window:
  --make-tasks N             Makes N different tasks (1 to 99) from the model MODEL.
  --seed S                   The seed (0 to 18446744073709551615): one seed makes the
                             same tasks on any machine.
  --goal pose|matrix|point   The tasks&apos; goal; without it, half poses, a quarter each
                             matrices and points.
  --kinds KIND,...           The kinds of step drawn, of translate, scale, rotate,
                             rotate-line and matrix; a pose task allows only these.
                             Without it: all but matrix, and a pose allows every kind.
  --steps K                  The steps of each task, 1 to 9; 2 without it.
  --out DIR                  The new or empty folder to write: DIR/task-01.ktask ...
                             for the learners (a pose shows its target, not its
                             steps), DIR/solutions/task-01.ktask ... whole, and
                             DIR/sheet.pdf (the questions) and DIR/key.pdf (the key).
</translation>
    </message>
    <message>
        <source>  --                         Ends the options: every argument after it is a file.
A file may be given as a file:// URL.
</source>
        <translation>  --                         Ends the options: every argument after it is a file.
A file may be given as a file:// URL.
</translation>
    </message>
    <message>
        <source>give --%1 once</source>
        <translation>give --%1 once</translation>
    </message>
    <message>
        <source>give one model file</source>
        <translation>give one model file</translation>
    </message>
    <message>
        <source>give --picture or --worksheet</source>
        <translation>give --picture or --worksheet</translation>
    </message>
    <message>
        <source>%1: the picture is a .png or a .svg file</source>
        <translation>%1: the picture is a .png or a .svg file</translation>
    </message>
    <message>
        <source>%1: the worksheet is a .pdf file</source>
        <translation>%1: the worksheet is a .pdf file</translation>
    </message>
    <message>
        <source>give --check once</source>
        <translation>give --check once</translation>
    </message>
    <message>
        <source>give one answer file or more</source>
        <translation>give one answer file or more</translation>
    </message>
    <message>
        <source>give --seed S</source>
        <translation>give --seed S</translation>
    </message>
    <message>
        <source>give --out DIR</source>
        <translation>give --out DIR</translation>
    </message>
    <message>
        <source>--make-tasks takes a whole number from 1 to 99</source>
        <translation>--make-tasks takes a whole number from 1 to 99</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 18446744073709551615</source>
        <translation>--seed takes a whole number from 0 to 18446744073709551615</translation>
    </message>
    <message>
        <source>--goal is pose, matrix or point</source>
        <translation>--goal is pose, matrix or point</translation>
    </message>
    <message>
        <source>--kinds takes kinds of translate, scale, rotate, rotate-line and matrix, each once, separated by commas</source>
        <translation>--kinds takes kinds of translate, scale, rotate, rotate-line and matrix, each once, separated by commas</translation>
    </message>
    <message>
        <source>--steps takes a whole number from 1 to 9</source>
        <translation>--steps takes a whole number from 1 to 9</translation>
    </message>
    <message>
        <source>--out takes a folder</source>
        <translation>--out takes a folder</translation>
    </message>
    <message>
        <source>give --lang once</source>
        <translation>give --lang once</translation>
    </message>
    <message>
        <source>--lang is sk, en or designed</source>
        <translation>--lang is sk, en or designed</translation>
    </message>
    <message>
        <source>give --make-tasks N</source>
        <translation>give --make-tasks N</translation>
    </message>
    <message>
        <source>give --check without --replay, --picture or --worksheet</source>
        <translation>give --check without --replay, --picture or --worksheet</translation>
    </message>
    <message>
        <source>give --csv with --check</source>
        <translation>give --csv with --check</translation>
    </message>
    <message>
        <source>give at most one file</source>
        <translation>give at most one file</translation>
    </message>
    <message>
        <source>cannot open the window: DISPLAY is not set</source>
        <translation>cannot open the window: DISPLAY is not set</translation>
    </message>
    <message>
        <source>cannot open the window: %1</source>
        <translation>cannot open the window: %1</translation>
    </message>
    <message>
        <source>Usage: kvadrilon --check TASK [--csv] [--hint] ANSWER...
</source>
        <translation>Usage: kvadrilon --check TASK [--csv] [--hint] ANSWER...
</translation>
    </message>
    <message>
        <source>Usage: kvadrilon [FILE]
       kvadrilon [--replay STEPS] [--picture OUT.png|OUT.svg] [--worksheet OUT.pdf] MODEL
       kvadrilon --check TASK [--csv] [--hint] ANSWER...
       kvadrilon --make-tasks N --seed S [--goal pose|matrix|point] [--kinds KIND,...]
                 [--steps K] --out DIR MODEL
       kvadrilon --help | --version
Learning 3D affine transformations on a wireframe model.
</source>
        <translation>Usage: kvadrilon [FILE]
       kvadrilon [--replay STEPS] [--picture OUT.png|OUT.svg] [--worksheet OUT.pdf] MODEL
       kvadrilon --check TASK [--csv] [--hint] ANSWER...
       kvadrilon --make-tasks N --seed S [--goal pose|matrix|point] [--kinds KIND,...]
                 [--steps K] --out DIR MODEL
       kvadrilon --help | --version
Learning 3D affine transformations on a wireframe model.
</translation>
    </message>
    <message>
        <source>give --make-tasks without --check, --csv, --hint, --replay, --picture or --worksheet</source>
        <translation>give --make-tasks without --check, --csv, --hint, --replay, --picture or --worksheet</translation>
    </message>
    <message>
        <source>give --hint with --check</source>
        <translation>give --hint with --check</translation>
    </message>
    <message>
        <source>Checking answers to a task, without a window:
  --check TASK               Checks each ANSWER against the task file TASK: a steps
                             file, or the 16 entries (goal matrix) or 3 coordinates
                             (goal point); one line an answer. Exit status 0 when
                             every answer is solved, 1 when any is not.
  --check DIR                Checks each ANSWER against the task of the folder DIR
                             that its first comment line names, as Save Answer
                             writes it; an answer naming none is refused.
  --check DIR FOLDER...      Checks learners&apos; answers folders, as a set of tasks
                             keeps them: a table, a learner a row (the name the
                             answers give, else the folder&apos;s) and a task of DIR a
                             column (solved, not solved or not tried, and the
                             hints); a file that answers no task is named below.
  --csv                      One CSV row an answer instead, after a header row.
  --hint                     Adds to each answer not solved the first hint the
                             window would give it, on the line after its own; with
                             --csv in the columns hint and hint_steps (the steps
                             file&apos;s lines that carry it out).
</source>
        <translation>Checking answers to a task, without a window:
  --check TASK               Checks each ANSWER against the task file TASK: a steps
                             file, or the 16 entries (goal matrix) or 3 coordinates
                             (goal point); one line an answer. Exit status 0 when
                             every answer is solved, 1 when any is not.
  --check DIR                Checks each ANSWER against the task of the folder DIR
                             that its first comment line names, as Save Answer
                             writes it; an answer naming none is refused.
  --check DIR FOLDER...      Checks learners&apos; answers folders, as a set of tasks
                             keeps them: a table, a learner a row (the name the
                             answers give, else the folder&apos;s) and a task of DIR a
                             column (solved, not solved or not tried, and the
                             hints); a file that answers no task is named below.
  --csv                      One CSV row an answer instead, after a header row.
  --hint                     Adds to each answer not solved the first hint the
                             window would give it, on the line after its own; with
                             --csv in the columns hint and hint_steps (the steps
                             file&apos;s lines that carry it out).
</translation>
    </message>
    <message>
        <source>give answer files or answers folders, not both</source>
        <translation>give answer files or answers folders, not both</translation>
    </message>
    <message>
        <source>give --hint with answer files</source>
        <translation>give --hint with answer files</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unknown options: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Missing value after &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unexpected value after &apos;%1&apos;.</translation>
    </message>
</context>
</TS>
