<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Commands</name>
    <message>
        <source>A line through two equal points has no direction</source>
        <translation>A line through two equal points has no direction</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Cannot open file %1</translation>
    </message>
    <message>
        <source>Cannot open file %1: not a regular file</source>
        <translation>Cannot open file %1: not a regular file</translation>
    </message>
    <message>
        <source>Read error</source>
        <translation>Read error</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>the first line is blank, not %1</source>
        <translation>the first line is blank, not %1</translation>
    </message>
    <message>
        <source>the first line is %1, not %2</source>
        <translation>the first line is %1, not %2</translation>
    </message>
    <message>
        <source>the line is longer than %1 characters</source>
        <translation>the line is longer than %1 characters</translation>
    </message>
    <message>
        <source>&quot;%1...&quot;</source>
        <translation>&quot;%1...&quot;</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Cannot write file %1</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>Cannot read file %1</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>The model in use is not a model as a file holds it.</source>
        <translation>The model in use is not a model as a file holds it.</translation>
    </message>
    <message>
        <source>no task is open</source>
        <translation>no task is open</translation>
    </message>
    <message>
        <source>No model is open.</source>
        <translation>No model is open.</translation>
    </message>
    <message>
        <source>No step has been done since the model was opened.</source>
        <translation>No step has been done since the model was opened.</translation>
    </message>
    <message>
        <source>The steps leave the model where it was opened: a pose task would be solved before it is tried.</source>
        <translation>The steps leave the model where it was opened: a pose task would be solved before it is tried.</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nothing to undo</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nothing to redo</translation>
    </message>
    <message numerus="yes">
        <source>The history no longer holds the opening of the model: it keeps the last %n steps.</source>
        <translation>
            <numerusform>The history no longer holds the opening of the model: it keeps the last %n step.</numerusform>
            <numerusform>The history no longer holds the opening of the model: it keeps the last %n steps.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ModelReader</name>
    <message>
        <source>%1 is not aviable !</source>
        <translation>%1 is not available!</translation>
    </message>
    <message>
        <source>%1 is not valid 3D data file!</source>
        <translation>%1 is not a valid 3D data file!</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; is not a valid floating point value</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Floating point overflow</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Range check error</translation>
    </message>
</context>
<context>
    <name>PastedMatrix</name>
    <message>
        <source>%1 is not a number: the decimal separator is &quot;%2&quot;.</source>
        <translation>%1 is not a number: the decimal separator is &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1 is not a number.</source>
        <translation>%1 is not a number.</translation>
    </message>
    <message>
        <source>%1 is beyond the double range.</source>
        <translation>%1 is beyond the double range.</translation>
    </message>
    <message>
        <source>The pasted text holds no numbers; the matrix takes 12 or 16.</source>
        <translation>The pasted text holds no numbers; the matrix takes 12 or 16.</translation>
    </message>
    <message>
        <source>The pasted text holds 1 number; the matrix takes 12 or 16.</source>
        <translation>The pasted text holds 1 number; the matrix takes 12 or 16.</translation>
    </message>
    <message>
        <source>The last row is not 0 0 0 1.</source>
        <translation>The last row is not 0 0 0 1.</translation>
    </message>
    <message numerus="yes">
        <source>The pasted text holds %n numbers; the matrix takes 12 or 16.</source>
        <translation>
            <numerusform>The pasted text holds %n number; the matrix takes 12 or 16.</numerusform>
            <numerusform>The pasted text holds %n numbers; the matrix takes 12 or 16.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Save All</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Yes to &amp;All</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o to All</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restore Defaults</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Open %1</translation>
    </message>
    <message>
        <source>Posúvanie</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>Posúvanie (%1, %2, %3)</source>
        <translation>Translation (%1, %2, %3)</translation>
    </message>
    <message>
        <source>Škálovanie</source>
        <translation>Scaling</translation>
    </message>
    <message>
        <source>Škálovanie (%1, %2, %3) about (%4, %5, %6)</source>
        <translation>Scaling (%1, %2, %3) about (%4, %5, %6)</translation>
    </message>
    <message>
        <source>Otočenie</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Otočenie (%1°, %2°, %3°) about (%4, %5, %6)</source>
        <translation>Rotation (%1°, %2°, %3°) about (%4, %5, %6)</translation>
    </message>
    <message>
        <source>Otočenie okolo priamky</source>
        <translation>Rotation about a line</translation>
    </message>
    <message>
        <source>Otočenie okolo priamky %1° about (%2, %3, %4)→(%5, %6, %7)</source>
        <translation>Rotation about a line (%2, %3, %4)→(%5, %6, %7) by %1°</translation>
    </message>
    <message>
        <source>Matica</source>
        <translation>Matrix</translation>
    </message>
</context>
<context>
    <name>StepsFile</name>
    <message>
        <source>the number %1 is outside its range</source>
        <translation>the number %1 is outside its range</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 is not a number</translation>
    </message>
    <message>
        <source>the whole number %1 is outside its range</source>
        <translation>the whole number %1 is outside its range</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 is not a whole number</translation>
    </message>
    <message>
        <source>unknown kind of step %1</source>
        <translation>unknown kind of step %1</translation>
    </message>
    <message>
        <source>the line is blank</source>
        <translation>the line is blank</translation>
    </message>
    <message>
        <source>its command acts with other values than these</source>
        <translation>its command acts with other values than these</translation>
    </message>
    <message>
        <source>the step cannot be done: %1</source>
        <translation>the step cannot be done: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 takes %n values, not %2</source>
        <translation>
            <numerusform>%1 takes %n value, not %2</numerusform>
            <numerusform>%1 takes %n values, not %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Task</name>
    <message>
        <source>Step %1 is %2, which the task does not allow.</source>
        <translation>Step %1 is %2, which the task does not allow.</translation>
    </message>
    <message>
        <source>The task allows at most 1 step.</source>
        <translation>The task allows at most 1 step.</translation>
    </message>
    <message numerus="yes">
        <source>The task allows at most %n steps.</source>
        <translation>
            <numerusform>The task allows at most %n step.</numerusform>
            <numerusform>The task allows at most %n steps.</numerusform>
        </translation>
    </message>
    <message>
        <source>Solved in 1 step.</source>
        <translation>Solved in 1 step.</translation>
    </message>
    <message numerus="yes">
        <source>Solved in %n steps.</source>
        <translation>
            <numerusform>Solved in %n step.</numerusform>
            <numerusform>Solved in %n steps.</numerusform>
        </translation>
    </message>
    <message>
        <source>Solved in 1 step; the teacher&apos;s solution takes %1.</source>
        <translation>Solved in 1 step; the teacher&apos;s solution takes %1.</translation>
    </message>
    <message numerus="yes">
        <source>Solved in %n steps; the teacher&apos;s solution takes %1.</source>
        <translation>
            <numerusform>Solved in %n step; the teacher&apos;s solution takes %1.</numerusform>
            <numerusform>Solved in %n steps; the teacher&apos;s solution takes %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>On the target in 1 step, but not within the limits.</source>
        <translation>On the target in 1 step, but not within the limits.</translation>
    </message>
    <message numerus="yes">
        <source>On the target in %n steps, but not within the limits.</source>
        <translation>
            <numerusform>On the target in %n step, but not within the limits.</numerusform>
            <numerusform>On the target in %n steps, but not within the limits.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not tried yet: the model has not moved since the task opened.</source>
        <translation>Not tried yet: the model has not moved since the task opened.</translation>
    </message>
    <message numerus="yes">
        <source>%n of 12 segments lie on the target; the farthest point is %1 away.</source>
        <translation>
            <numerusform>%n of 12 segments lies on the target; the farthest point is %1 away.</numerusform>
            <numerusform>%n of 12 segments lie on the target; the farthest point is %1 away.</numerusform>
        </translation>
    </message>
    <message>
        <source>Solved: all 16 entries are right.</source>
        <translation>Solved: all 16 entries are right.</translation>
    </message>
    <message numerus="yes">
        <source>%n of 16 entries are right.</source>
        <translation>
            <numerusform>%n of 16 entries is right.</numerusform>
            <numerusform>%n of 16 entries are right.</numerusform>
        </translation>
    </message>
    <message>
        <source>Solved: the point is right.</source>
        <translation>Solved: the point is right.</translation>
    </message>
    <message>
        <source>Not right: the point is %1 away.</source>
        <translation>Not right: the point is %1 away.</translation>
    </message>
    <message>
        <source>Nothing is missing: the model lies on the target.</source>
        <translation>Nothing is missing: the model lies on the target.</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <translation>Missing: %1</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>refused: %1</translation>
    </message>
    <message>
        <source>The first step&apos;s matrix:
%1</source>
        <translation>The first step&apos;s matrix:
%1</translation>
    </message>
    <message>
        <source>Hint %1. %2</source>
        <translation>Hint %1. %2</translation>
    </message>
    <message>
        <source> The wrong ones are marked.</source>
        <translation> The wrong ones are marked.</translation>
    </message>
    <message>
        <source>Not right: %1 is no number.</source>
        <translation>Not right: %1 is no number.</translation>
    </message>
    <message>
        <source>1 hint used.</source>
        <translation>1 hint used.</translation>
    </message>
    <message numerus="yes">
        <source>%n hints used.</source>
        <translation>
            <numerusform>%n hint used.</numerusform>
            <numerusform>%n hints used.</numerusform>
        </translation>
    </message>
    <message>
        <source>, then </source>
        <translation>, then </translation>
    </message>
    <message>
        <source>No step of the allowed kinds leads on from here. Undo the last step, %1; then: %2</source>
        <translation>No step of the allowed kinds leads on from here. Undo the last step, %1; then: %2</translation>
    </message>
    <message>
        <source>Step %1&apos;s matrix:
%2
Point %3 after the steps before it: %4</source>
        <translation>Step %1&apos;s matrix:
%2
Point %3 after the steps before it: %4</translation>
    </message>
    <message>
        <source>Step %1&apos;s matrix:
%2
The steps before it make:
%3</source>
        <translation>Step %1&apos;s matrix:
%2
The steps before it make:
%3</translation>
    </message>
    <message>
        <source>Nothing is missing: the answer is right.</source>
        <translation>Nothing is missing: the answer is right.</translation>
    </message>
    <message>
        <source>No route of typeable steps of the allowed kinds is found from here: undo back to the task&apos;s start and follow the prompt.</source>
        <translation>No route of typeable steps of the allowed kinds is found from here: undo back to the task&apos;s start and follow the prompt.</translation>
    </message>
    <message>
        <source>No more hints: every step&apos;s matrix has been shown.</source>
        <translation>No more hints: every step&apos;s matrix has been shown.</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>row %1, column %2</translation>
    </message>
    <message>
        <source>The answer&apos;s %1 is not a number.</source>
        <translation>The answer&apos;s %1 is not a number.</translation>
    </message>
    <message>
        <source>The answer&apos;s %1 is empty.</source>
        <translation>The answer&apos;s %1 is empty.</translation>
    </message>
    <message>
        <source>Empty: %1.</source>
        <translation>Empty: %1.</translation>
    </message>
    <message>
        <source>Not a number: %1.</source>
        <translation>Not a number: %1.</translation>
    </message>
    <message>
        <source>In the picture the model lies on the target, but %1 behind it along the line of sight; the %2 view shows it.</source>
        <translation>In the picture the model lies on the target, but %1 behind it along the line of sight; the %2 view shows it.</translation>
    </message>
    <message>
        <source>In the picture the model lies on the target, but %1 in front of it along the line of sight; the %2 view shows it.</source>
        <translation>In the picture the model lies on the target, but %1 in front of it along the line of sight; the %2 view shows it.</translation>
    </message>
</context>
<context>
    <name>TaskFile</name>
    <message>
        <source>%1 %2 is not a whole number</source>
        <translation>%1 %2 is not a whole number</translation>
    </message>
    <message>
        <source>%1 %2 is not from %3 to %4</source>
        <translation>%1 %2 is not from %3 to %4</translation>
    </message>
    <message>
        <source>%1 takes one whole number</source>
        <translation>%1 takes one whole number</translation>
    </message>
    <message>
        <source>a second %1 line</source>
        <translation>a second %1 line</translation>
    </message>
    <message>
        <source>the %1 holds a character that is no UTF-8 text</source>
        <translation>the %1 holds a character that is no UTF-8 text</translation>
    </message>
    <message>
        <source>the model&apos;s %1 is not a run of digits 0 to 9</source>
        <translation>the model&apos;s %1 is not a run of digits 0 to 9</translation>
    </message>
    <message>
        <source>the model takes 72 digits, not %1</source>
        <translation>the model takes 72 digits, not %1</translation>
    </message>
    <message>
        <source>the goal is pose, matrix or point N</source>
        <translation>the goal is pose, matrix or point N</translation>
    </message>
    <message>
        <source>goal point takes the point&apos;s number</source>
        <translation>goal point takes the point&apos;s number</translation>
    </message>
    <message>
        <source>goal %1 takes no value</source>
        <translation>goal %1 takes no value</translation>
    </message>
    <message>
        <source>the point</source>
        <translation>the point</translation>
    </message>
    <message>
        <source>allow takes the kinds of step: %1</source>
        <translation>allow takes the kinds of step: %1</translation>
    </message>
    <message>
        <source>%1 is no kind of step: %2</source>
        <translation>%1 is no kind of step: %2</translation>
    </message>
    <message>
        <source>%1 is listed twice</source>
        <translation>%1 is listed twice</translation>
    </message>
    <message>
        <source>the target takes 72 numbers, x, y and z of 24 points, not %1</source>
        <translation>the target takes 72 numbers, x, y and z of 24 points, not %1</translation>
    </message>
    <message>
        <source>the target&apos;s %1 is not a number with a full stop</source>
        <translation>the target&apos;s %1 is not a number with a full stop</translation>
    </message>
    <message>
        <source>tolerance takes one number</source>
        <translation>tolerance takes one number</translation>
    </message>
    <message>
        <source>the tolerance %1 is not a number 0 or above, with a full stop</source>
        <translation>the tolerance %1 is not a number 0 or above, with a full stop</translation>
    </message>
    <message>
        <source>the title is empty</source>
        <translation>the title is empty</translation>
    </message>
    <message>
        <source>the steps line takes no value: the steps follow it</source>
        <translation>the steps line takes no value: the steps follow it</translation>
    </message>
    <message>
        <source>a step before the steps line</source>
        <translation>a step before the steps line</translation>
    </message>
    <message>
        <source>unknown line %1</source>
        <translation>unknown line %1</translation>
    </message>
    <message>
        <source>the task has no %1 line</source>
        <translation>the task has no %1 line</translation>
    </message>
    <message>
        <source>a target is for goal pose; goal matrix and point ask about steps</source>
        <translation>a target is for goal pose; goal matrix and point ask about steps</translation>
    </message>
    <message>
        <source>teacher-steps is for goal pose</source>
        <translation>teacher-steps is for goal pose</translation>
    </message>
    <message>
        <source>a pose task has its steps or its target, not both</source>
        <translation>a pose task has its steps or its target, not both</translation>
    </message>
    <message>
        <source>the task has no steps or target line</source>
        <translation>the task has no steps or target line</translation>
    </message>
    <message>
        <source>the steps line has no step after it</source>
        <translation>the steps line has no step after it</translation>
    </message>
    <message>
        <source>teacher-steps %1 is not the count of the task&apos;s steps, %2</source>
        <translation>teacher-steps %1 is not the count of the task&apos;s steps, %2</translation>
    </message>
    <message>
        <source>the steps come last: %1 after the steps line</source>
        <translation>the steps come last: %1 after the steps line</translation>
    </message>
    <message>
        <source>%1 is not a number with a full stop</source>
        <translation>%1 is not a number with a full stop</translation>
    </message>
    <message>
        <source>more than %1 numbers</source>
        <translation>more than %1 numbers</translation>
    </message>
    <message numerus="yes">
        <source>%n numbers, not %1</source>
        <translation>
            <numerusform>%n number, not %1</numerusform>
            <numerusform>%n numbers, not %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the number %1 is outside its range</source>
        <translation>the number %1 is outside its range</translation>
    </message>
</context>
<context>
    <name>TaskMaker</name>
    <message>
        <source>Task %1: onto the ghost</source>
        <translation>Task %1: onto the ghost</translation>
    </message>
    <message>
        <source>Task %1: the matrix of the steps</source>
        <translation>Task %1: the matrix of the steps</translation>
    </message>
    <message>
        <source>Task %1: where point %2 ends up</source>
        <translation>Task %1: where point %2 ends up</translation>
    </message>
    <message>
        <source>Move the model onto the ghost, which shows where it must end up.</source>
        <translation>Move the model onto the ghost, which shows where it must end up.</translation>
    </message>
    <message>
        <source>Steps allowed: %1.</source>
        <translation>Steps allowed: %1.</translation>
    </message>
    <message>
        <source>The teacher&apos;s solution takes %1; any steps that land on the ghost count.</source>
        <translation>The teacher&apos;s solution takes %1; any steps that land on the ghost count.</translation>
    </message>
    <message>
        <source>The model goes through these steps, in this order (angles in degrees, right-handed):</source>
        <translation>The model goes through these steps, in this order (angles in degrees, right-handed):</translation>
    </message>
    <message>
        <source>Type the 4x4 matrix of all the steps together.</source>
        <translation>Type the 4x4 matrix of all the steps together.</translation>
    </message>
    <message>
        <source>Type the three coordinates at which point %1 ends up.</source>
        <translation>Type the three coordinates at which point %1 ends up.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>1 step</source>
        <translation>1 step</translation>
    </message>
    <message>
        <source>the model gives no %1 different tasks of %2 with these kinds</source>
        <translation>the model gives no %1 different tasks of %2 with these kinds</translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n step</numerusform>
            <numerusform>%n steps</numerusform>
        </translation>
    </message>
    <message>
        <source>Point %1 starts at %2. The model goes through these steps, in this order (angles in degrees, right-handed):</source>
        <translation>Point %1 starts at %2. The model goes through these steps, in this order (angles in degrees, right-handed):</translation>
    </message>
    <message>
        <source>Move by %1.</source>
        <translation>Move by %1.</translation>
    </message>
    <message>
        <source>Scale by %1 about %2.</source>
        <translation>Scale by %1 about %2.</translation>
    </message>
    <message>
        <source>Scale by %1 along %2 about %3.</source>
        <translation>Scale by %1 along %2 about %3.</translation>
    </message>
    <message>
        <source>Turn by %1° about the %2 axis through %3.</source>
        <translation>Turn by %1° about the %2 axis through %3.</translation>
    </message>
    <message>
        <source>Turn by %1° about the line from %2 to %3.</source>
        <translation>Turn by %1° about the line from %2 to %3.</translation>
    </message>
    <message>
        <source>Apply the matrix with the rows %1, %2 and %3.</source>
        <translation>Apply the matrix with the rows %1, %2 and %3.</translation>
    </message>
    <message>
        <source>the model does not lie inside the picture, so neither would its tasks</source>
        <translation>the model does not lie inside the picture, so neither would its tasks</translation>
    </message>
    <message>
        <source>with moves alone a task takes one step: two moves in a row are one</source>
        <translation>with moves alone a task takes one step: two moves in a row are one</translation>
    </message>
    <message>
        <source>with matrix steps alone a pose takes one step: two typed matrices in a row are one</source>
        <translation>with matrix steps alone a pose takes one step: two typed matrices in a row are one</translation>
    </message>
    <message>
        <source>Scale by %1 along x, y and z about %2.</source>
        <translation>Scale by %1 along x, y and z about %2.</translation>
    </message>
    <message>
        <source>Turn by %1° about the x axis, then by %2° about the y axis, then by %3° about the z axis, through %4.</source>
        <translation>Turn by %1° about the x axis, then by %2° about the y axis, then by %3° about the z axis, through %4.</translation>
    </message>
</context>
<context>
    <name>TaskSet</name>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation>The folder %1 cannot be read.</translation>
    </message>
    <message>
        <source>The folder %1 holds no task.</source>
        <translation>The folder %1 holds no task.</translation>
    </message>
    <message>
        <source>A learner&apos;s name is needed, without a slash.</source>
        <translation>A learner&apos;s name is needed, without a slash.</translation>
    </message>
    <message>
        <source>The answers folder %1 cannot be made.</source>
        <translation>The answers folder %1 cannot be made.</translation>
    </message>
    <message>
        <source>The set has no task %1.</source>
        <translation>The set has no task %1.</translation>
    </message>
    <message>
        <source>There is no answer to hand in yet.</source>
        <translation>There is no answer to hand in yet.</translation>
    </message>
</context>
<context>
    <name>Views</name>
    <message>
        <source>Front</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Side</translation>
    </message>
</context>
</TS>
