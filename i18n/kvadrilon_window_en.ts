<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TForm1</name>
    <message>
        <source>Kvadrilon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posúvanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Škálovanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otočenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otočenie okolo priamky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memo1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smer X :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smer Y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smer Z:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aplikovať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smer Y :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smer Z :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stred X :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sterd Y :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stred Z :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-150</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>250</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>350</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Okolo osu X :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Okolo osu Y :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Okolo osu Z :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stred Y :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>300</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bod A :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bod B :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uhol otočenia :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Task…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Ta&amp;sk…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;Answer…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Tas&amp;k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Steps and Matrices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Kvadrilon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Animate Commands</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
