<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>MatrixLines</name>
    <message>
        <source>The same rotation about the line&apos;s direction:</source>
        <translation>To isté otočenie okolo smeru priamky:</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 sa nedá zapísať: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>nie je to obyčajný súbor</translation>
    </message>
    <message>
        <source>it is the input file %1</source>
        <translation>je to vstupný súbor %1</translation>
    </message>
    <message>
        <source>the contents could not be made</source>
        <translation>obsah sa nepodarilo vytvoriť</translation>
    </message>
</context>
<context>
    <name>TaskDocuments</name>
    <message>
        <source>Start</source>
        <translation>Začiatok</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cieľ</translation>
    </message>
    <message>
        <source>Your steps:</source>
        <translation>Vaše kroky:</translation>
    </message>
    <message>
        <source>Point %1 after the steps:</source>
        <translation>Bod %1 po krokoch:</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>Zložená transformácia</translation>
    </message>
    <message>
        <source>The target&apos;s coordinates</source>
        <translation>Súradnice cieľa</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Bod</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Odpoveď</translation>
    </message>
    <message>
        <source>Point %1 = %2</source>
        <translation>Bod %1 = %2</translation>
    </message>
    <message>
        <source>Tasks — %1</source>
        <translation>Úlohy — %1</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Úlohy</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Meno: %1</translation>
    </message>
    <message>
        <source>Answer key — %1</source>
        <translation>Kľúč odpovedí — %1</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Kľúč odpovedí</translation>
    </message>
    <message>
        <source>Start — Top</source>
        <translation>Začiatok — zhora</translation>
    </message>
    <message>
        <source>Target — Top</source>
        <translation>Cieľ — zhora</translation>
    </message>
</context>
<context>
    <name>Typesetter</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strana %1 z %2</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>(the model&apos;s file is no longer in the history)</source>
        <translation>(súbor modelu už nie je v histórii)</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Kroky</translation>
    </message>
    <message>
        <source>No step has been done since the model was loaded.</source>
        <translation>Od načítania modelu sa neurobil žiadny krok.</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>Zložená transformácia</translation>
    </message>
    <message>
        <source>Largest difference from the points: %1</source>
        <translation>Najväčší rozdiel od bodov: %1</translation>
    </message>
    <message>
        <source>Coordinates before the first and after the last step</source>
        <translation>Súradnice pred prvým a po poslednom kroku</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Bod</translation>
    </message>
</context>
</TS>
