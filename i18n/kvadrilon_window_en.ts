<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MatrixView</name>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copy as tab-separated text</source>
        <translation>Copy as tab-separated text</translation>
    </message>
    <message>
        <source>Copy as a LaTeX bmatrix</source>
        <translation>Copy as a LaTeX bmatrix</translation>
    </message>
</context>
<context>
    <name>SaveTaskDialog</name>
    <message>
        <source>Posú&amp;vanie</source>
        <translation>Translati&amp;on</translation>
    </message>
    <message>
        <source>Š&amp;kálovanie</source>
        <translation>S&amp;caling</translation>
    </message>
    <message>
        <source>Otoč&amp;enie</source>
        <translation>&amp;Rotation</translation>
    </message>
    <message>
        <source>Otočenie okolo p&amp;riamky</source>
        <translation>Rotation a&amp;bout a line</translation>
    </message>
    <message>
        <source>M&amp;atica</source>
        <translation>Matri&amp;x</translation>
    </message>
    <message>
        <source>The model as opened from %1, and the step done since as the solution.</source>
        <translation>The model as opened from %1, and the step done since as the solution.</translation>
    </message>
    <message numerus="yes">
        <source>The model as opened from %1, and the %n steps done since as the solution.</source>
        <translation>
            <numerusform>The model as opened from %1, and the %n step done since as the solution.</numerusform>
            <numerusform>The model as opened from %1, and the %n steps done since as the solution.</numerusform>
        </translation>
    </message>
    <message>
        <source>The task does not read back: %1; no task was saved.</source>
        <translation>The task does not read back: %1; no task was saved.</translation>
    </message>
    <message>
        <source>%1 No task was saved.</source>
        <translation>%1 No task was saved.</translation>
    </message>
    <message>
        <source>Save as Task</source>
        <translation>Save as Task</translation>
    </message>
    <message>
        <source>What the learner is to do, one line or more</source>
        <translation>What the learner is to do, one line or more</translation>
    </message>
    <message>
        <source>Po&amp;se</source>
        <translation>Po&amp;se</translation>
    </message>
    <message>
        <source>The learner moves the model onto the target</source>
        <translation>The learner moves the model onto the target</translation>
    </message>
    <message>
        <source>&amp;Matrix</source>
        <translation>&amp;Matrix</translation>
    </message>
    <message>
        <source>The learner types the 4×4 matrix of the steps</source>
        <translation>The learner types the 4×4 matrix of the steps</translation>
    </message>
    <message>
        <source>Poi&amp;nt</source>
        <translation>Poi&amp;nt</translation>
    </message>
    <message>
        <source>The learner types where the point ends up after the steps</source>
        <translation>The learner types where the point ends up after the steps</translation>
    </message>
    <message>
        <source>Point number</source>
        <translation>Point number</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>The most steps a solution may take</source>
        <translation>The most steps a solution may take</translation>
    </message>
    <message>
        <source>Open the task a&amp;fter saving</source>
        <translation>Open the task a&amp;fter saving</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Title:</translation>
    </message>
    <message>
        <source>&amp;Prompt:</source>
        <translation>&amp;Prompt:</translation>
    </message>
    <message>
        <source>Goal:</source>
        <translation>Goal:</translation>
    </message>
    <message>
        <source>Steps allowed:</source>
        <translation>Steps allowed:</translation>
    </message>
    <message>
        <source>Step &amp;limit:</source>
        <translation>Step &amp;limit:</translation>
    </message>
    <message>
        <source>%1: the task is a .ktask file; nothing was saved.</source>
        <translation>%1: the task is a .ktask file; nothing was saved.</translation>
    </message>
    <message>
        <source>Kvadrilon task (*.ktask)</source>
        <translation>Kvadrilon task (*.ktask)</translation>
    </message>
</context>
<context>
    <name>StepListModel</name>
    <message>
        <source>— current state; undone steps below —</source>
        <translation>— current state; undone steps below —</translation>
    </message>
</context>
<context>
    <name>StepTools</name>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>SVG picture (*.svg)</translation>
    </message>
    <message>
        <source>PDF worksheet (*.pdf)</source>
        <translation>PDF worksheet (*.pdf)</translation>
    </message>
    <message>
        <source>Kvadrilon steps (*.ksteps)</source>
        <translation>Kvadrilon steps (*.ksteps)</translation>
    </message>
    <message>
        <source>No model is loaded: open one with File &gt; Open.</source>
        <translation>No model is loaded: open one with File &gt; Open.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <source>Compare Order</source>
        <translation>Compare Order</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Save Picture…</translation>
    </message>
    <message>
        <source>Save Worksheet…</source>
        <translation>Save Worksheet…</translation>
    </message>
    <message>
        <source>Save Steps…</source>
        <translation>Save Steps…</translation>
    </message>
    <message>
        <source>Open Steps…</source>
        <translation>Open Steps…</translation>
    </message>
    <message>
        <source>Select a step that moves the model to play it.</source>
        <translation>Select a step that moves the model to play it.</translation>
    </message>
    <message>
        <source>Select a step with a step before it to compare their order.</source>
        <translation>Select a step with a step before it to compare their order.</translation>
    </message>
    <message>
        <source>The other order cannot be done: %1</source>
        <translation>The other order cannot be done: %1</translation>
    </message>
    <message>
        <source>%1·%2 (as done)</source>
        <translation>%1·%2 (as done)</translation>
    </message>
    <message>
        <source>%1·%2 (the other order)</source>
        <translation>%1·%2 (the other order)</translation>
    </message>
    <message>
        <source>The two orders give the same matrix: the order does not matter.</source>
        <translation>The two orders give the same matrix: the order does not matter.</translation>
    </message>
    <message>
        <source>The two orders give different matrices: the order matters, but here their pictures differ by less than a pixel, so the difference does not show.</source>
        <translation>The two orders give different matrices: the order matters, but here their pictures differ by less than a pixel, so the difference does not show.</translation>
    </message>
    <message>
        <source>The two orders give different matrices: the order matters. The grey model shows the other order.</source>
        <translation>The two orders give different matrices: the order matters. The grey model shows the other order.</translation>
    </message>
    <message>
        <source> The black model is the state after %1, which is undone, not the current model.</source>
        <translation> The black model is the state after %1, which is undone, not the current model.</translation>
    </message>
    <message>
        <source> The black model is the state after %1, not the current model.</source>
        <translation> The black model is the state after %1, not the current model.</translation>
    </message>
    <message>
        <source>%1: %2; nothing was saved.</source>
        <translation>%1: %2; nothing was saved.</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Save Picture</translation>
    </message>
    <message>
        <source>the picture is a .png or a .svg file</source>
        <translation>the picture is a .png or a .svg file</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Saved %1</translation>
    </message>
    <message>
        <source>Save Worksheet</source>
        <translation>Save Worksheet</translation>
    </message>
    <message>
        <source>the worksheet is a .pdf file</source>
        <translation>the worksheet is a .pdf file</translation>
    </message>
    <message>
        <source>Save Steps</source>
        <translation>Save Steps</translation>
    </message>
    <message>
        <source>the steps are a .ksteps file</source>
        <translation>the steps are a .ksteps file</translation>
    </message>
    <message>
        <source>Open Steps</source>
        <translation>Open Steps</translation>
    </message>
    <message numerus="yes">
        <source>Replayed %n steps from %1</source>
        <translation>
            <numerusform>Replayed %n step from %1</numerusform>
            <numerusform>Replayed %n steps from %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; the list keeps the newest %n.</source>
        <translation>
            <numerusform>; the list keeps the newest %n.</numerusform>
            <numerusform>; the list keeps the newest %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2; nothing was applied.</source>
        <translation>%1: %2; nothing was applied.</translation>
    </message>
    <message>
        <source>%1 is not available.</source>
        <translation>%1 is not available.</translation>
    </message>
    <message>
        <source>%1 has %2 steps; the undo history keeps the newest %3, so the first %4 cannot be undone or seen in the list. Replay them all?</source>
        <translation>%1 has %2 steps; the undo history keeps the newest %3, so the first %4 cannot be undone or seen in the list. Replay them all?</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Replay</translation>
    </message>
</context>
<context>
    <name>StepsWindow</name>
    <message>
        <source> Undo takes it back.</source>
        <translation> Undo takes it back.</translation>
    </message>
    <message>
        <source>The zero matrix: every point collapsed onto the origin.</source>
        <translation>The zero matrix: every point collapsed onto the origin.</translation>
    </message>
    <message>
        <source>Every point collapsed onto the one point %1.</source>
        <translation>Every point collapsed onto the one point %1.</translation>
    </message>
    <message>
        <source>A singular matrix (determinant 0): every point now lies on one line.</source>
        <translation>A singular matrix (determinant 0): every point now lies on one line.</translation>
    </message>
    <message>
        <source>A singular matrix (determinant 0): every point now lies on one plane.</source>
        <translation>A singular matrix (determinant 0): every point now lies on one plane.</translation>
    </message>
    <message>
        <source>Steps and Matrices</source>
        <translation>Steps and Matrices</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>Composite</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordinates</translation>
    </message>
    <message>
        <source>Typed Matrix</source>
        <translation>Typed Matrix</translation>
    </message>
    <message>
        <source>Factors in the order they multiply; the rightmost acts first:</source>
        <translation>Factors in the order they multiply; the rightmost acts first:</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Segment %1</source>
        <translation>Segment %1</translation>
    </message>
    <message>
        <source>Point i before (x, y, z) and after (x′, y′, z′) the step; segment k joins points 2k − 1 and 2k. Pick a point for its product.
The axis marker&apos;s arms point along −x, −y and −z (blue, red, green): +x leads away from the blue arm.</source>
        <translation>Point i before (x, y, z) and after (x′, y′, z′) the step; segment k joins points 2k − 1 and 2k. Pick a point for its product.
The axis marker&apos;s arms point along −x, −y and −z (blue, red, green): +x leads away from the blue arm.</translation>
    </message>
    <message>
        <source>An affine map p′ = M·p to apply to every point as a step of its own.</source>
        <translation>An affine map p′ = M·p to apply to every point as a step of its own.</translation>
    </message>
    <message>
        <source>Apply Matrix</source>
        <translation>Apply Matrix</translation>
    </message>
    <message>
        <source>Use Composite</source>
        <translation>Use Composite</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Fills the matrix from 12 or 16 numbers copied from a spreadsheet or a text</source>
        <translation>Fills the matrix from 12 or 16 numbers copied from a spreadsheet or a text</translation>
    </message>
    <message>
        <source>I: no step since the model was loaded</source>
        <translation>I: no step since the model was loaded</translation>
    </message>
    <message numerus="yes">
        <source> (%n steps)</source>
        <translation>
            <numerusform> (%n step)</numerusform>
            <numerusform> (%n steps)</numerusform>
        </translation>
    </message>
    <message>
        <source>No step: open a model with File &gt; Open.</source>
        <translation>No step: open a model with File &gt; Open.</translation>
    </message>
    <message>
        <source>A new model: no matrix.</source>
        <translation>A new model: no matrix.</translation>
    </message>
    <message>
        <source>The heading and the elevation %1 lay the line A→B along +X. The same rotation about the unit direction u = (B − A)/|B − A|:</source>
        <translation>The heading and the elevation %1 lay the line A→B along +X. The same rotation about the unit direction u = (B − A)/|B − A|:</translation>
    </message>
    <message>
        <source>Largest difference between the program&apos;s points and M applied to the loaded points: %1</source>
        <translation>Largest difference between the program&apos;s points and M applied to the loaded points: %1</translation>
    </message>
    <message>
        <source>Pick a point for its product.</source>
        <translation>Pick a point for its product.</translation>
    </message>
    <message>
        <source>A new model: no product.</source>
        <translation>A new model: no product.</translation>
    </message>
    <message>
        <source>
Exact: %1
The program&apos;s single-precision point: %2</source>
        <translation>
Exact: %1
The program&apos;s single-precision point: %2</translation>
    </message>
    <message>
        <source>Row %1, column %2 is not a number.</source>
        <translation>Row %1, column %2 is not a number.</translation>
    </message>
    <message>
        <source>No model is loaded: open one with File &gt; Open.</source>
        <translation>No model is loaded: open one with File &gt; Open.</translation>
    </message>
    <message>
        <source>A point would lie beyond the single-precision range: nothing changed.</source>
        <translation>A point would lie beyond the single-precision range: nothing changed.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Posúvanie</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>Škálovanie</source>
        <translation>Scaling</translation>
    </message>
    <message>
        <source>Otočenie</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Otočenie okolo priamky</source>
        <translation>Rotation about a line</translation>
    </message>
    <message>
        <source>Smer X :</source>
        <translation>Along X:</translation>
    </message>
    <message>
        <source>Smer Y:</source>
        <translation>Along Y:</translation>
    </message>
    <message>
        <source>Smer Z:</source>
        <translation>Along Z:</translation>
    </message>
    <message>
        <source>Aplikovať</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Smer Y :</source>
        <translation>Along Y:</translation>
    </message>
    <message>
        <source>Smer Z :</source>
        <translation>Along Z:</translation>
    </message>
    <message>
        <source>Stred X :</source>
        <translation>Centre X:</translation>
    </message>
    <message>
        <source>Sterd Y :</source>
        <translation>Centre Y:</translation>
    </message>
    <message>
        <source>Stred Z :</source>
        <translation>Centre Z:</translation>
    </message>
    <message>
        <source>Okolo osu X :</source>
        <translation>About axis X:</translation>
    </message>
    <message>
        <source>Okolo osu Y :</source>
        <translation>About axis Y:</translation>
    </message>
    <message>
        <source>Okolo osu Z :</source>
        <translation>About axis Z:</translation>
    </message>
    <message>
        <source>Stred Y :</source>
        <translation>Centre Y:</translation>
    </message>
    <message>
        <source>Bod A :</source>
        <translation>Point A:</translation>
    </message>
    <message>
        <source>Bod B :</source>
        <translation>Point B:</translation>
    </message>
    <message>
        <source>Uhol otočenia :</source>
        <translation>Rotation angle:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Task</source>
        <translation>&amp;Task</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Open &amp;Task…</source>
        <translation>Open &amp;Task…</translation>
    </message>
    <message>
        <source>Save as Ta&amp;sk…</source>
        <translation>Save as Ta&amp;sk…</translation>
    </message>
    <message>
        <source>Save &amp;Answer…</source>
        <translation>Save &amp;Answer…</translation>
    </message>
    <message>
        <source>Close Tas&amp;k</source>
        <translation>Close Tas&amp;k</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Steps and Matrices</source>
        <translation>&amp;Steps and Matrices</translation>
    </message>
    <message>
        <source>&amp;About Kvadrilon</source>
        <translation>&amp;About Kvadrilon</translation>
    </message>
    <message>
        <source>&amp;Animate Commands</source>
        <translation>&amp;Animate Commands</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>As &amp;designed</source>
        <translation>As &amp;designed</translation>
    </message>
    <message>
        <source>3D data subor (*.asc *ASC)</source>
        <translation>3D data file (*.asc *ASC)</translation>
    </message>
    <message>
        <source>About Kvadrilon</source>
        <translation>About Kvadrilon</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Kvadrilon %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Learning 3D affine transformations on a wireframe model.&lt;/p&gt;&lt;p&gt;Free software under the MIT (Expat) licence.&lt;/p&gt;&lt;p&gt;The manual: &lt;tt&gt;man kvadrilon&lt;/tt&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Kvadrilon %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Learning 3D affine transformations on a wireframe model.&lt;/p&gt;&lt;p&gt;Free software under the MIT (Expat) licence.&lt;/p&gt;&lt;p&gt;The manual: &lt;tt&gt;man kvadrilon&lt;/tt&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>S&amp;how Task</source>
        <translation>S&amp;how Task</translation>
    </message>
    <message>
        <source>&amp;Views</source>
        <translation>&amp;Views</translation>
    </message>
    <message>
        <source>Open S&amp;et…</source>
        <translation>Open S&amp;et…</translation>
    </message>
    <message>
        <source>Hand &amp;In…</source>
        <translation>Hand &amp;In…</translation>
    </message>
</context>
<context>
    <name>TaskActions</name>
    <message>
        <source>Open Task</source>
        <translation>Open Task</translation>
    </message>
    <message>
        <source>%1: %2; no task was opened.</source>
        <translation>%1: %2; no task was opened.</translation>
    </message>
    <message>
        <source>%1 is not available.</source>
        <translation>%1 is not available.</translation>
    </message>
    <message>
        <source>Save Answer</source>
        <translation>Save Answer</translation>
    </message>
    <message>
        <source>Kvadrilon steps (*.ksteps)</source>
        <translation>Kvadrilon steps (*.ksteps)</translation>
    </message>
    <message>
        <source>The answer to the task “%1” is not saved. Save it before the task ends?</source>
        <translation>The answer to the task “%1” is not saved. Save it before the task ends?</translation>
    </message>
    <message>
        <source>Kvadrilon answer (*.txt)</source>
        <translation>Kvadrilon answer (*.txt)</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Your name</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Your name:</translation>
    </message>
    <message>
        <source>Open Set</source>
        <translation>Open Set</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The answers are handed in as %1.</source>
        <translation>The answers are handed in as %1.</translation>
    </message>
</context>
<context>
    <name>TaskPanel</name>
    <message>
        <source>Goal: move the model onto the target drawn in light blue.</source>
        <translation>Goal: move the model onto the target drawn in light blue.</translation>
    </message>
    <message>
        <source>Goal: type the 4×4 matrix of the steps, all 16 entries.</source>
        <translation>Goal: type the 4×4 matrix of the steps, all 16 entries.</translation>
    </message>
    <message>
        <source>Goal: type the coordinates of point %1 after the steps.</source>
        <translation>Goal: type the coordinates of point %1 after the steps.</translation>
    </message>
    <message>
        <source>Any steps</source>
        <translation>Any steps</translation>
    </message>
    <message>
        <source>Steps allowed: %1</source>
        <translation>Steps allowed: %1</translation>
    </message>
    <message>
        <source>; at most %1</source>
        <translation>; at most %1</translation>
    </message>
    <message>
        <source>; tolerance %1.</source>
        <translation>; tolerance %1.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Check (Ctrl+Return)</source>
        <translation>Check (Ctrl+Return)</translation>
    </message>
    <message>
        <source>Hint (Ctrl+H)</source>
        <translation>Hint (Ctrl+H)</translation>
    </message>
    <message>
        <source>Not right</source>
        <translation>Not right</translation>
    </message>
    <message>
        <source>Task: %1 (solved)</source>
        <translation>Task: %1 (solved)</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>Task: %1</translation>
    </message>
    <message>
        <source>Not tried yet.</source>
        <translation>Not tried yet.</translation>
    </message>
    <message>
        <source>Saved the answer as %1.</source>
        <translation>Saved the answer as %1.</translation>
    </message>
    <message>
        <source>Tolerance %1.</source>
        <translation>Tolerance %1.</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>not tried</translation>
    </message>
    <message>
        <source>tried</source>
        <translation>tried</translation>
    </message>
    <message>
        <source>solved</source>
        <translation>solved</translation>
    </message>
    <message>
        <source>%1, hints: %2</source>
        <translation>%1, hints: %2</translation>
    </message>
    <message>
        <source>%1. %2 (%3)</source>
        <translation>%1. %2 (%3)</translation>
    </message>
    <message>
        <source>Task %1 of %2</source>
        <translation>Task %1 of %2</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Previous task (Ctrl+PgUp)</source>
        <translation>Previous task (Ctrl+PgUp)</translation>
    </message>
    <message>
        <source>Next task (Ctrl+PgDown)</source>
        <translation>Next task (Ctrl+PgDown)</translation>
    </message>
</context>
<context>
    <name>ViewsWindow</name>
    <message>
        <source>Views</source>
        <translation>Views</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Each point&apos;s number beside it, as the Coordinates tab counts them</source>
        <translation>Each point&apos;s number beside it, as the Coordinates tab counts them</translation>
    </message>
    <message>
        <source>Designed</source>
        <translation>Designed</translation>
    </message>
    <message>
        <source>Turns the view back to the main picture&apos;s direction</source>
        <translation>Turns the view back to the main picture&apos;s direction</translation>
    </message>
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
    <message>
        <source>looking along +%1</source>
        <translation>looking along +%1</translation>
    </message>
    <message>
        <source>Turned</source>
        <translation>Turned</translation>
    </message>
    <message>
        <source>drag it or use the arrow keys</source>
        <translation>drag it or use the arrow keys</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>Saves this view as a PNG or SVG picture</source>
        <translation>Saves this view as a PNG or SVG picture</translation>
    </message>
    <message>
        <source>Line of sight of the turned view: (%1, %2, %3)</source>
        <translation>Line of sight of the turned view: (%1, %2, %3)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>SVG picture (*.svg)</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Save Picture</translation>
    </message>
    <message>
        <source>%1: the picture is a .png or a .svg file; nothing was saved.</source>
        <translation>%1: the picture is a .png or a .svg file; nothing was saved.</translation>
    </message>
</context>
</TS>
