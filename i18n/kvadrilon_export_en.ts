<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MatrixLines</name>
    <message>
        <source>The same rotation about the line&apos;s direction:</source>
        <translation>The same rotation about the line&apos;s direction:</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 cannot be written: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>it is the input file %1</source>
        <translation>it is the input file %1</translation>
    </message>
    <message>
        <source>the contents could not be made</source>
        <translation>the contents could not be made</translation>
    </message>
</context>
<context>
    <name>TaskDocuments</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Your steps:</source>
        <translation>Your steps:</translation>
    </message>
    <message>
        <source>Point %1 after the steps:</source>
        <translation>Point %1 after the steps:</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>Composite</translation>
    </message>
    <message>
        <source>The target&apos;s coordinates</source>
        <translation>The target&apos;s coordinates</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Point %1 = %2</source>
        <translation>Point %1 = %2</translation>
    </message>
    <message>
        <source>Tasks — %1</source>
        <translation>Tasks — %1</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Answer key — %1</source>
        <translation>Answer key — %1</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Answer key</translation>
    </message>
    <message>
        <source>Start — Top</source>
        <translation>Start — Top</translation>
    </message>
    <message>
        <source>Target — Top</source>
        <translation>Target — Top</translation>
    </message>
</context>
<context>
    <name>Typesetter</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>(the model&apos;s file is no longer in the history)</source>
        <translation>(the model&apos;s file is no longer in the history)</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>No step has been done since the model was loaded.</source>
        <translation>No step has been done since the model was loaded.</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>Composite</translation>
    </message>
    <message>
        <source>Largest difference from the points: %1</source>
        <translation>Largest difference from the points: %1</translation>
    </message>
    <message>
        <source>Coordinates before the first and after the last step</source>
        <translation>Coordinates before the first and after the last step</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
</context>
</TS>
