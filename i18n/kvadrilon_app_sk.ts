<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>Batch</name>
    <message>
        <source>%1 is not available</source>
        <translation>%1 nie je dostupný</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>nezaznamenané</translation>
    </message>
    <message>
        <source>%1: %2 (steps: %3, hints: %4)</source>
        <translation>%1: %2 (kroky: %3, nápovedy: %4)</translation>
    </message>
    <message>
        <source>%1: %2 (hints: %3)</source>
        <translation>%1: %2 (nápovedy: %3)</translation>
    </message>
    <message>
        <source>the answer names no task</source>
        <translation>odpoveď neuvádza žiadnu úlohu</translation>
    </message>
    <message>
        <source>the task name &quot;%1&quot; names no file of the folder</source>
        <translation>názov úlohy „%1“ neoznačuje žiadny súbor priečinka</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>odmietnutá: %1</translation>
    </message>
    <message>
        <source>no task %1</source>
        <translation>úloha %1 neexistuje</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 sa nedá zapísať</translation>
    </message>
    <message>
        <source>%1 is not empty: give a new folder or an empty one</source>
        <translation>%1 nie je prázdny: zadajte nový alebo prázdny priečinok</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>%1 sa nedá vytvoriť: %2</translation>
    </message>
    <message>
        <source>refused: not available</source>
        <translation>odmietnutá: nie je dostupná</translation>
    </message>
    <message>
        <source>%1 cannot be made</source>
        <translation>%1 sa nedá vytvoriť</translation>
    </message>
    <message>
        <source>hint: %1</source>
        <translation>nápoveda: %1</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>neskúsená</translation>
    </message>
    <message>
        <source>solved</source>
        <translation>vyriešená</translation>
    </message>
    <message>
        <source>not solved</source>
        <translation>nevyriešená</translation>
    </message>
    <message>
        <source>learner</source>
        <translation>žiak</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>priečinok</translation>
    </message>
    <message>
        <source>%1/%2: not an answer to a task of the folder</source>
        <translation>%1/%2: nie je odpoveďou na úlohu z priečinka</translation>
    </message>
    <message>
        <source>%1, hints: %2</source>
        <translation>%1, nápovedy: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: kvadrilon [--help] [--version] [FILE]
</source>
        <translation>Použitie: kvadrilon [--help] [--version] [SÚBOR]
</translation>
    </message>
    <message>
        <source>Usage: kvadrilon --replay STEPS [--picture OUT.png|OUT.svg] [--worksheet OUT.pdf] MODEL
</source>
        <translation>Použitie: kvadrilon --replay KROKY [--picture OBR.png|OBR.svg] [--worksheet LIST.pdf] MODEL
</translation>
    </message>
    <message>
        <source>Usage: kvadrilon --make-tasks N --seed S [--goal pose|matrix|point] [--kinds KIND,...] [--steps K] --out DIR MODEL
</source>
        <translation>Použitie: kvadrilon --make-tasks N --seed S [--goal pose|matrix|point] [--kinds DRUH,...] [--steps K] --out PRIEČINOK MODEL
</translation>
    </message>
    <message>
        <source>  FILE                       The model file to open at start-up.
  -h, --help                 Displays help on commandline options.
  -v, --version              Displays version information.
</source>
        <translation>  SÚBOR                      Súbor modelu, ktorý sa otvorí pri spustení.
  -h, --help                 Zobrazí pomocníka k voľbám príkazového riadka.
  -v, --version              Zobrazí informácie o verzii.
</translation>
    </message>
    <message>
        <source>  --lang sk|en|designed      The language of this run: Slovak, English, or as
                             designed (the window&apos;s labels Slovak, the rest
                             English); without it, the one chosen last in the
                             window.
</source>
        <translation>  --lang sk|en|designed      Jazyk tohto spustenia: slovenčina, angličtina alebo ako
                             bol navrhnutý (popisy okna po slovensky, ostatné po
                             anglicky); bez neho jazyk naposledy zvolený v okne.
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
        <translation>Bez okna a bez potreby displeja (zadajte --picture, --worksheet alebo oboje):
  --replay KROKY             Najprv na modeli prehrá súbor krokov KROKY.
  --picture OBR.png|OBR.svg  Zapíše obrázok: pixely PNG alebo vektory SVG.
  --worksheet LIST.pdf       Zapíše pracovný list, PDF vo formáte A4.
  MODEL                      Súbor modelu, ktorý sa načíta.
Výstup je nový alebo obyčajný súbor a nie je žiadnym z čítaných súborov.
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
        <translation>Tvorba úloh pre triedu, bez okna:
  --make-tasks N             Vytvorí N rôznych úloh (1 až 99) z modelu MODEL.
  --seed S                   Semienko náhody (0 až 18446744073709551615): to isté
                             semienko vytvorí na každom počítači tie isté úlohy.
  --goal pose|matrix|point   Cieľ úloh; bez neho polovica polôh a po štvrtine matíc a
                             bodov.
  --kinds DRUH,...           Druhy losovaných krokov, spomedzi translate, scale,
                             rotate, rotate-line a matrix; úloha s polohou povolí iba
                             tieto. Bez neho: všetky okrem matrix a úloha s polohou
                             povolí každý druh.
  --steps K                  Počet krokov každej úlohy, 1 až 9; bez neho 2.
  --out PRIEČINOK            Nový alebo prázdny priečinok na zápis:
                             PRIEČINOK/task-01.ktask ... pre žiakov (úloha s polohou
                             ukazuje svoj cieľ, nie svoje kroky),
                             PRIEČINOK/solutions/task-01.ktask ... celé a
                             PRIEČINOK/sheet.pdf (otázky) a PRIEČINOK/key.pdf (kľúč).
</translation>
    </message>
    <message>
        <source>  --                         Ends the options: every argument after it is a file.
A file may be given as a file:// URL.
</source>
        <translation>  --                         Ukončí voľby: každý argument za ním je súbor.
Súbor možno zadať aj ako URL file://.
</translation>
    </message>
    <message>
        <source>give --%1 once</source>
        <translation>zadajte --%1 iba raz</translation>
    </message>
    <message>
        <source>give one model file</source>
        <translation>zadajte jeden súbor modelu</translation>
    </message>
    <message>
        <source>give --picture or --worksheet</source>
        <translation>zadajte --picture alebo --worksheet</translation>
    </message>
    <message>
        <source>%1: the picture is a .png or a .svg file</source>
        <translation>%1: obrázok je súbor .png alebo .svg</translation>
    </message>
    <message>
        <source>%1: the worksheet is a .pdf file</source>
        <translation>%1: pracovný list je súbor .pdf</translation>
    </message>
    <message>
        <source>give --check once</source>
        <translation>zadajte --check iba raz</translation>
    </message>
    <message>
        <source>give one answer file or more</source>
        <translation>zadajte aspoň jeden súbor odpovede</translation>
    </message>
    <message>
        <source>give --seed S</source>
        <translation>zadajte --seed S</translation>
    </message>
    <message>
        <source>give --out DIR</source>
        <translation>zadajte --out PRIEČINOK</translation>
    </message>
    <message>
        <source>--make-tasks takes a whole number from 1 to 99</source>
        <translation>--make-tasks vyžaduje celé číslo od 1 do 99</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 18446744073709551615</source>
        <translation>--seed vyžaduje celé číslo od 0 do 18446744073709551615</translation>
    </message>
    <message>
        <source>--goal is pose, matrix or point</source>
        <translation>--goal je pose, matrix alebo point</translation>
    </message>
    <message>
        <source>--kinds takes kinds of translate, scale, rotate, rotate-line and matrix, each once, separated by commas</source>
        <translation>--kinds vyžaduje druhy spomedzi translate, scale, rotate, rotate-line a matrix, každý najviac raz, oddelené čiarkami</translation>
    </message>
    <message>
        <source>--steps takes a whole number from 1 to 9</source>
        <translation>--steps vyžaduje celé číslo od 1 do 9</translation>
    </message>
    <message>
        <source>--out takes a folder</source>
        <translation>--out vyžaduje priečinok</translation>
    </message>
    <message>
        <source>give --lang once</source>
        <translation>zadajte --lang iba raz</translation>
    </message>
    <message>
        <source>--lang is sk, en or designed</source>
        <translation>--lang je sk, en alebo designed</translation>
    </message>
    <message>
        <source>give --make-tasks N</source>
        <translation>zadajte --make-tasks N</translation>
    </message>
    <message>
        <source>give --check without --replay, --picture or --worksheet</source>
        <translation>zadajte --check bez --replay, --picture a --worksheet</translation>
    </message>
    <message>
        <source>give --csv with --check</source>
        <translation>zadajte --csv spolu s --check</translation>
    </message>
    <message>
        <source>give at most one file</source>
        <translation>zadajte najviac jeden súbor</translation>
    </message>
    <message>
        <source>cannot open the window: DISPLAY is not set</source>
        <translation>okno sa nedá otvoriť: DISPLAY nie je nastavené</translation>
    </message>
    <message>
        <source>cannot open the window: %1</source>
        <translation>okno sa nedá otvoriť: %1</translation>
    </message>
    <message>
        <source>Usage: kvadrilon --check TASK [--csv] [--hint] ANSWER...
</source>
        <translation>Použitie: kvadrilon --check ÚLOHA [--csv] [--hint] ODPOVEĎ...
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
        <translation>Použitie: kvadrilon [SÚBOR]
          kvadrilon [--replay KROKY] [--picture OBR.png|OBR.svg] [--worksheet LIST.pdf]
                    MODEL
          kvadrilon --check ÚLOHA [--csv] [--hint] ODPOVEĎ...
          kvadrilon --make-tasks N --seed S [--goal pose|matrix|point]
                    [--kinds DRUH,...] [--steps K] --out PRIEČINOK MODEL
          kvadrilon --help | --version
Učenie sa 3D afinných transformácií na drôtovom modeli.
</translation>
    </message>
    <message>
        <source>give --make-tasks without --check, --csv, --hint, --replay, --picture or --worksheet</source>
        <translation>zadajte --make-tasks bez --check, --csv, --hint, --replay, --picture a --worksheet</translation>
    </message>
    <message>
        <source>give --hint with --check</source>
        <translation>zadajte --hint spolu s --check</translation>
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
        <translation>Kontrola odpovedí na úlohu, bez okna:
  --check ÚLOHA              Skontroluje každú ODPOVEĎ voči súboru úlohy ÚLOHA: súbor
                             krokov, alebo 16 prvkov (cieľ matica) či 3 súradnice
                             (cieľ bod); jeden riadok na odpoveď. Návratový kód je 0,
                             keď je vyriešená každá odpoveď, a 1, keď niektorá nie je.
  --check PRIEČINOK          Skontroluje každú ODPOVEĎ voči úlohe z priečinka
                             PRIEČINOK, ktorú uvádza jej prvý riadok komentára, tak
                             ako ho zapíše uloženie odpovede v okne; odpoveď, ktorá
                             neuvádza žiadnu, sa odmietne.
  --check PRIEČINOK ODPOVEDE...
                             Skontroluje priečinky odpovedí žiakov, ako ich uchováva
                             sada úloh: tabuľka, žiak v riadku (meno z odpovedí, inak
                             názov priečinka) a úloha z PRIEČINKA v stĺpci (vyriešená,
                             nevyriešená alebo neskúsená, a nápovedy); súbor, ktorý
                             neodpovedá na žiadnu úlohu, sa uvedie pod tabuľkou.
  --csv                      Namiesto toho jeden riadok CSV na odpoveď, za riadkom
                             hlavičky.
  --hint                     Ku každej nevyriešenej odpovedi pridá prvú nápovedu,
                             ktorú by dalo okno, na riadku za jej riadkom; s --csv
                             v stĺpcoch hint a hint_steps (riadky súboru krokov,
                             ktoré ju vykonajú).
</translation>
    </message>
    <message>
        <source>give answer files or answers folders, not both</source>
        <translation>zadajte súbory odpovedí alebo priečinky odpovedí, nie oboje</translation>
    </message>
    <message>
        <source>give --hint with answer files</source>
        <translation>zadajte --hint so súbormi odpovedí</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Neznáma voľba „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Neznáme voľby: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Chýba hodnota za „%1“.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Nečakaná hodnota za „%1“.</translation>
    </message>
</context>
</TS>
