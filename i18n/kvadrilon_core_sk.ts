<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>Commands</name>
    <message>
        <source>A line through two equal points has no direction</source>
        <translation>Priamka cez dva rovnaké body nemá smer</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Súbor %1 sa nedá otvoriť</translation>
    </message>
    <message>
        <source>Cannot open file %1: not a regular file</source>
        <translation>Súbor %1 sa nedá otvoriť: nie je to obyčajný súbor</translation>
    </message>
    <message>
        <source>Read error</source>
        <translation>Chyba pri čítaní</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>súbor je prázdny</translation>
    </message>
    <message>
        <source>the first line is blank, not %1</source>
        <translation>prvý riadok je prázdny, nie %1</translation>
    </message>
    <message>
        <source>the first line is %1, not %2</source>
        <translation>prvý riadok je %1, nie %2</translation>
    </message>
    <message>
        <source>the line is longer than %1 characters</source>
        <translation>riadok je dlhší ako %1 znakov</translation>
    </message>
    <message>
        <source>&quot;%1...&quot;</source>
        <translation>„%1…“</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>riadok %1: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Súbor %1 sa nedá zapísať</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>Súbor %1 sa nedá prečítať</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>The model in use is not a model as a file holds it.</source>
        <translation>Model, s ktorým sa pracuje, nie je model v tvare, v akom ho obsahuje súbor.</translation>
    </message>
    <message>
        <source>no task is open</source>
        <translation>nie je otvorená žiadna úloha</translation>
    </message>
    <message>
        <source>No model is open.</source>
        <translation>Nie je otvorený žiadny model.</translation>
    </message>
    <message>
        <source>No step has been done since the model was opened.</source>
        <translation>Od otvorenia modelu sa neurobil žiadny krok.</translation>
    </message>
    <message>
        <source>The steps leave the model where it was opened: a pose task would be solved before it is tried.</source>
        <translation>Kroky nechávajú model tam, kde bol otvorený: úloha na polohu by bola vyriešená skôr, než by sa o ňu niekto pokúsil.</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nie je čo vrátiť</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nie je čo zopakovať</translation>
    </message>
    <message numerus="yes">
        <source>The history no longer holds the opening of the model: it keeps the last %n steps.</source>
        <translation>
            <numerusform>História už neobsahuje otvorenie modelu: uchováva iba posledný %n krok.</numerusform>
            <numerusform>História už neobsahuje otvorenie modelu: uchováva iba posledné %n kroky.</numerusform>
            <numerusform>História už neobsahuje otvorenie modelu: uchováva iba posledných %n krokov.</numerusform>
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
        <translation>%1 nie je dostupný!</translation>
    </message>
    <message>
        <source>%1 is not valid 3D data file!</source>
        <translation>%1 nie je platný súbor 3D údajov!</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ nie je platné celé číslo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ nie je platné desatinné číslo</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Pretečenie pri výpočte s pohyblivou rádovou čiarkou</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Chyba kontroly rozsahu</translation>
    </message>
</context>
<context>
    <name>PastedMatrix</name>
    <message>
        <source>%1 is not a number: the decimal separator is &quot;%2&quot;.</source>
        <translation>%1 nie je číslo: desatinný oddeľovač je „%2“.</translation>
    </message>
    <message>
        <source>%1 is not a number.</source>
        <translation>%1 nie je číslo.</translation>
    </message>
    <message>
        <source>%1 is beyond the double range.</source>
        <translation>%1 je mimo rozsahu čísla typu double.</translation>
    </message>
    <message>
        <source>The pasted text holds no numbers; the matrix takes 12 or 16.</source>
        <translation>Vložený text neobsahuje žiadne čísla; matica ich potrebuje 12 alebo 16.</translation>
    </message>
    <message>
        <source>The pasted text holds 1 number; the matrix takes 12 or 16.</source>
        <translation>Vložený text obsahuje 1 číslo; matica ich potrebuje 12 alebo 16.</translation>
    </message>
    <message>
        <source>The last row is not 0 0 0 1.</source>
        <translation>Posledný riadok nie je 0 0 0 1.</translation>
    </message>
    <message numerus="yes">
        <source>The pasted text holds %n numbers; the matrix takes 12 or 16.</source>
        <translation>
            <numerusform>Vložený text obsahuje %n číslo; matica ich potrebuje 12 alebo 16.</numerusform>
            <numerusform>Vložený text obsahuje %n čísla; matica ich potrebuje 12 alebo 16.</numerusform>
            <numerusform>Vložený text obsahuje %n čísel; matica ich potrebuje 12 alebo 16.</numerusform>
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
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Uložiť všetko</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvoriť</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>Án&amp;o</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Áno &amp;všetkým</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ie všetkým</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Prerušiť</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Skúsiť znova</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorovať</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodiť</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Vynulovať</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Obnoviť predvolené</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Open</source>
        <translation>Otvorenie</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Otvorenie %1</translation>
    </message>
    <message>
        <source>Posúvanie</source>
        <translation>Posúvanie</translation>
    </message>
    <message>
        <source>Posúvanie (%1, %2, %3)</source>
        <translation>Posúvanie (%1, %2, %3)</translation>
    </message>
    <message>
        <source>Škálovanie</source>
        <translation>Škálovanie</translation>
    </message>
    <message>
        <source>Škálovanie (%1, %2, %3) about (%4, %5, %6)</source>
        <translation>Škálovanie (%1, %2, %3) okolo (%4, %5, %6)</translation>
    </message>
    <message>
        <source>Otočenie</source>
        <translation>Otočenie</translation>
    </message>
    <message>
        <source>Otočenie (%1°, %2°, %3°) about (%4, %5, %6)</source>
        <translation>Otočenie (%1°, %2°, %3°) okolo (%4, %5, %6)</translation>
    </message>
    <message>
        <source>Otočenie okolo priamky</source>
        <translation>Otočenie okolo priamky</translation>
    </message>
    <message>
        <source>Otočenie okolo priamky %1° about (%2, %3, %4)→(%5, %6, %7)</source>
        <translation>Otočenie okolo priamky (%2, %3, %4)→(%5, %6, %7) o %1°</translation>
    </message>
    <message>
        <source>Matica</source>
        <translation>Matica</translation>
    </message>
</context>
<context>
    <name>StepsFile</name>
    <message>
        <source>the number %1 is outside its range</source>
        <translation>číslo %1 je mimo svojho rozsahu</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 nie je číslo</translation>
    </message>
    <message>
        <source>the whole number %1 is outside its range</source>
        <translation>celé číslo %1 je mimo svojho rozsahu</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 nie je celé číslo</translation>
    </message>
    <message>
        <source>unknown kind of step %1</source>
        <translation>neznámy druh kroku %1</translation>
    </message>
    <message>
        <source>the line is blank</source>
        <translation>riadok je prázdny</translation>
    </message>
    <message>
        <source>its command acts with other values than these</source>
        <translation>jeho príkaz pracuje s inými hodnotami než s týmito</translation>
    </message>
    <message>
        <source>the step cannot be done: %1</source>
        <translation>krok sa nedá vykonať: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 takes %n values, not %2</source>
        <translation>
            <numerusform>%1 potrebuje %n hodnotu, nie %2</numerusform>
            <numerusform>%1 potrebuje %n hodnoty, nie %2</numerusform>
            <numerusform>%1 potrebuje %n hodnôt, nie %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Task</name>
    <message>
        <source>Step %1 is %2, which the task does not allow.</source>
        <translation>Krok %1 je %2, čo úloha nepovoľuje.</translation>
    </message>
    <message>
        <source>The task allows at most 1 step.</source>
        <translation>Úloha povoľuje najviac 1 krok.</translation>
    </message>
    <message numerus="yes">
        <source>The task allows at most %n steps.</source>
        <translation>
            <numerusform>Úloha povoľuje najviac %n krok.</numerusform>
            <numerusform>Úloha povoľuje najviac %n kroky.</numerusform>
            <numerusform>Úloha povoľuje najviac %n krokov.</numerusform>
        </translation>
    </message>
    <message>
        <source>Solved in 1 step.</source>
        <translation>Vyriešené na 1 krok.</translation>
    </message>
    <message numerus="yes">
        <source>Solved in %n steps.</source>
        <translation>
            <numerusform>Vyriešené na %n krok.</numerusform>
            <numerusform>Vyriešené na %n kroky.</numerusform>
            <numerusform>Vyriešené na %n krokov.</numerusform>
        </translation>
    </message>
    <message>
        <source>Solved in 1 step; the teacher&apos;s solution takes %1.</source>
        <translation>Vyriešené na 1 krok; riešenie učiteľa ich má %1.</translation>
    </message>
    <message numerus="yes">
        <source>Solved in %n steps; the teacher&apos;s solution takes %1.</source>
        <translation>
            <numerusform>Vyriešené na %n krok; riešenie učiteľa ich má %1.</numerusform>
            <numerusform>Vyriešené na %n kroky; riešenie učiteľa ich má %1.</numerusform>
            <numerusform>Vyriešené na %n krokov; riešenie učiteľa ich má %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>On the target in 1 step, but not within the limits.</source>
        <translation>Na cieli po 1 kroku, ale mimo medzí úlohy.</translation>
    </message>
    <message numerus="yes">
        <source>On the target in %n steps, but not within the limits.</source>
        <translation>
            <numerusform>Na cieli po %n kroku, ale mimo medzí úlohy.</numerusform>
            <numerusform>Na cieli po %n krokoch, ale mimo medzí úlohy.</numerusform>
            <numerusform>Na cieli po %n krokoch, ale mimo medzí úlohy.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not tried yet: the model has not moved since the task opened.</source>
        <translation>Ešte neskúšané: model sa od otvorenia úlohy nepohol.</translation>
    </message>
    <message numerus="yes">
        <source>%n of 12 segments lie on the target; the farthest point is %1 away.</source>
        <translation>
            <numerusform>%n z 12 úsečiek leží na cieli; najvzdialenejší bod je %1 od cieľa.</numerusform>
            <numerusform>%n z 12 úsečiek ležia na cieli; najvzdialenejší bod je %1 od cieľa.</numerusform>
            <numerusform>%n z 12 úsečiek leží na cieli; najvzdialenejší bod je %1 od cieľa.</numerusform>
        </translation>
    </message>
    <message>
        <source>Solved: all 16 entries are right.</source>
        <translation>Vyriešené: všetkých 16 prvkov je správne.</translation>
    </message>
    <message numerus="yes">
        <source>%n of 16 entries are right.</source>
        <translation>
            <numerusform>%n zo 16 prvkov je správny.</numerusform>
            <numerusform>%n zo 16 prvkov sú správne.</numerusform>
            <numerusform>%n zo 16 prvkov je správnych.</numerusform>
        </translation>
    </message>
    <message>
        <source>Solved: the point is right.</source>
        <translation>Vyriešené: bod je správny.</translation>
    </message>
    <message>
        <source>Not right: the point is %1 away.</source>
        <translation>Nesprávne: bod je %1 od správneho miesta.</translation>
    </message>
    <message>
        <source>Nothing is missing: the model lies on the target.</source>
        <translation>Nič nechýba: model leží na cieli.</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <translation>Chýba: %1</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>odmietnutá: %1</translation>
    </message>
    <message>
        <source>The first step&apos;s matrix:
%1</source>
        <translation>Matica prvého kroku:
%1</translation>
    </message>
    <message>
        <source>Hint %1. %2</source>
        <translation>Nápoveda %1. %2</translation>
    </message>
    <message>
        <source> The wrong ones are marked.</source>
        <translation> Nesprávne sú označené.</translation>
    </message>
    <message>
        <source>Not right: %1 is no number.</source>
        <translation>Nesprávne: %1 nie je číslo.</translation>
    </message>
    <message>
        <source>1 hint used.</source>
        <translation>Použitá 1 nápoveda.</translation>
    </message>
    <message numerus="yes">
        <source>%n hints used.</source>
        <translation>
            <numerusform>Použitá %n nápoveda.</numerusform>
            <numerusform>Použité %n nápovedy.</numerusform>
            <numerusform>Použitých %n nápovied.</numerusform>
        </translation>
    </message>
    <message>
        <source>, then </source>
        <translation>, potom </translation>
    </message>
    <message>
        <source>No step of the allowed kinds leads on from here. Undo the last step, %1; then: %2</source>
        <translation>Odtiaľto nevedie ďalej žiadny krok povoleného druhu. Vráťte posledný krok, %1; potom: %2</translation>
    </message>
    <message>
        <source>Step %1&apos;s matrix:
%2
Point %3 after the steps before it: %4</source>
        <translation>Matica kroku %1:
%2
Bod %3 po krokoch pred ním: %4</translation>
    </message>
    <message>
        <source>Step %1&apos;s matrix:
%2
The steps before it make:
%3</source>
        <translation>Matica kroku %1:
%2
Kroky pred ním dávajú:
%3</translation>
    </message>
    <message>
        <source>Nothing is missing: the answer is right.</source>
        <translation>Nič nechýba: odpoveď je správna.</translation>
    </message>
    <message>
        <source>No route of typeable steps of the allowed kinds is found from here: undo back to the task&apos;s start and follow the prompt.</source>
        <translation>Odtiaľto sa nenašla cesta z krokov povolených druhov, ktoré sa dajú zadať: vráťte kroky až po začiatok úlohy a riaďte sa zadaním.</translation>
    </message>
    <message>
        <source>No more hints: every step&apos;s matrix has been shown.</source>
        <translation>Ďalšie nápovedy nie sú: matica každého kroku už bola ukázaná.</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>riadok %1, stĺpec %2</translation>
    </message>
    <message>
        <source>The answer&apos;s %1 is not a number.</source>
        <translation>V odpovedi nie je číslo na mieste: %1.</translation>
    </message>
    <message>
        <source>The answer&apos;s %1 is empty.</source>
        <translation>V odpovedi je prázdne miesto: %1.</translation>
    </message>
    <message>
        <source>Empty: %1.</source>
        <translation>Prázdne: %1.</translation>
    </message>
    <message>
        <source>Not a number: %1.</source>
        <translation>Nie je číslo: %1.</translation>
    </message>
    <message>
        <source>In the picture the model lies on the target, but %1 behind it along the line of sight; the %2 view shows it.</source>
        <translation>Na obrázku model leží na cieli, ale %1 za ním pozdĺž smeru pohľadu; ukazuje to pohľad %2.</translation>
    </message>
    <message>
        <source>In the picture the model lies on the target, but %1 in front of it along the line of sight; the %2 view shows it.</source>
        <translation>Na obrázku model leží na cieli, ale %1 pred ním pozdĺž smeru pohľadu; ukazuje to pohľad %2.</translation>
    </message>
</context>
<context>
    <name>TaskFile</name>
    <message>
        <source>%1 %2 is not a whole number</source>
        <translation>%1 %2 nie je celé číslo</translation>
    </message>
    <message>
        <source>%1 %2 is not from %3 to %4</source>
        <translation>%1 %2 nie je od %3 do %4</translation>
    </message>
    <message>
        <source>%1 takes one whole number</source>
        <translation>%1 potrebuje jedno celé číslo</translation>
    </message>
    <message>
        <source>a second %1 line</source>
        <translation>druhý riadok %1</translation>
    </message>
    <message>
        <source>the %1 holds a character that is no UTF-8 text</source>
        <translation>riadok %1 obsahuje znak, ktorý nie je text v UTF-8</translation>
    </message>
    <message>
        <source>the model&apos;s %1 is not a run of digits 0 to 9</source>
        <translation>%1 v modeli nie je postupnosť číslic 0 až 9</translation>
    </message>
    <message>
        <source>the model takes 72 digits, not %1</source>
        <translation>model potrebuje 72 číslic, nie %1</translation>
    </message>
    <message>
        <source>the goal is pose, matrix or point N</source>
        <translation>cieľ (goal) je pose, matrix alebo point N</translation>
    </message>
    <message>
        <source>goal point takes the point&apos;s number</source>
        <translation>goal point potrebuje číslo bodu</translation>
    </message>
    <message>
        <source>goal %1 takes no value</source>
        <translation>goal %1 nepotrebuje žiadnu hodnotu</translation>
    </message>
    <message>
        <source>the point</source>
        <translation>bod</translation>
    </message>
    <message>
        <source>allow takes the kinds of step: %1</source>
        <translation>allow potrebuje druhy krokov: %1</translation>
    </message>
    <message>
        <source>%1 is no kind of step: %2</source>
        <translation>%1 nie je druh kroku: %2</translation>
    </message>
    <message>
        <source>%1 is listed twice</source>
        <translation>%1 je uvedený dvakrát</translation>
    </message>
    <message>
        <source>the target takes 72 numbers, x, y and z of 24 points, not %1</source>
        <translation>target potrebuje 72 čísel, x, y a z 24 bodov, nie %1</translation>
    </message>
    <message>
        <source>the target&apos;s %1 is not a number with a full stop</source>
        <translation>%1 v cieli (target) nie je číslo s desatinnou bodkou</translation>
    </message>
    <message>
        <source>tolerance takes one number</source>
        <translation>tolerance potrebuje jedno číslo</translation>
    </message>
    <message>
        <source>the tolerance %1 is not a number 0 or above, with a full stop</source>
        <translation>tolerancia %1 nie je číslo 0 alebo väčšie s desatinnou bodkou</translation>
    </message>
    <message>
        <source>the title is empty</source>
        <translation>názov je prázdny</translation>
    </message>
    <message>
        <source>the steps line takes no value: the steps follow it</source>
        <translation>riadok steps nepotrebuje žiadnu hodnotu: kroky nasledujú za ním</translation>
    </message>
    <message>
        <source>a step before the steps line</source>
        <translation>krok pred riadkom steps</translation>
    </message>
    <message>
        <source>unknown line %1</source>
        <translation>neznámy riadok %1</translation>
    </message>
    <message>
        <source>the task has no %1 line</source>
        <translation>úloha nemá riadok %1</translation>
    </message>
    <message>
        <source>a target is for goal pose; goal matrix and point ask about steps</source>
        <translation>target patrí ku goal pose; goal matrix a point sa pýtajú na kroky</translation>
    </message>
    <message>
        <source>teacher-steps is for goal pose</source>
        <translation>teacher-steps patrí ku goal pose</translation>
    </message>
    <message>
        <source>a pose task has its steps or its target, not both</source>
        <translation>úloha na polohu má svoje kroky alebo svoj cieľ, nie oboje</translation>
    </message>
    <message>
        <source>the task has no steps or target line</source>
        <translation>úloha nemá riadok steps ani target</translation>
    </message>
    <message>
        <source>the steps line has no step after it</source>
        <translation>za riadkom steps nie je žiadny krok</translation>
    </message>
    <message>
        <source>teacher-steps %1 is not the count of the task&apos;s steps, %2</source>
        <translation>teacher-steps %1 nie je počet krokov úlohy, %2</translation>
    </message>
    <message>
        <source>the steps come last: %1 after the steps line</source>
        <translation>kroky idú na koniec: %1 za riadkom steps</translation>
    </message>
    <message>
        <source>%1 is not a number with a full stop</source>
        <translation>%1 nie je číslo s desatinnou bodkou</translation>
    </message>
    <message>
        <source>more than %1 numbers</source>
        <translation>viac čísel ako %1</translation>
    </message>
    <message numerus="yes">
        <source>%n numbers, not %1</source>
        <translation>
            <numerusform>%n číslo, nie %1</numerusform>
            <numerusform>%n čísla, nie %1</numerusform>
            <numerusform>%n čísel, nie %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the number %1 is outside its range</source>
        <translation>číslo %1 je mimo svojho rozsahu</translation>
    </message>
</context>
<context>
    <name>TaskMaker</name>
    <message>
        <source>Task %1: onto the ghost</source>
        <translation>Úloha %1: na cieľ</translation>
    </message>
    <message>
        <source>Task %1: the matrix of the steps</source>
        <translation>Úloha %1: matica krokov</translation>
    </message>
    <message>
        <source>Task %1: where point %2 ends up</source>
        <translation>Úloha %1: kde skončí bod %2</translation>
    </message>
    <message>
        <source>Move the model onto the ghost, which shows where it must end up.</source>
        <translation>Presuňte model na svetlomodrý cieľ, ktorý ukazuje, kde má skončiť.</translation>
    </message>
    <message>
        <source>Steps allowed: %1.</source>
        <translation>Povolené kroky: %1.</translation>
    </message>
    <message>
        <source>The teacher&apos;s solution takes %1; any steps that land on the ghost count.</source>
        <translation>Riešenie učiteľa má %1; platia akékoľvek kroky, ktoré dovedú model na cieľ.</translation>
    </message>
    <message>
        <source>The model goes through these steps, in this order (angles in degrees, right-handed):</source>
        <translation>Model prejde týmito krokmi v tomto poradí (uhly v stupňoch, podľa pravidla pravej ruky):</translation>
    </message>
    <message>
        <source>Type the 4x4 matrix of all the steps together.</source>
        <translation>Napíšte maticu 4x4 všetkých krokov spolu.</translation>
    </message>
    <message>
        <source>Type the three coordinates at which point %1 ends up.</source>
        <translation>Napíšte tri súradnice, v ktorých skončí bod %1.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>1 step</source>
        <translation>1 krok</translation>
    </message>
    <message>
        <source>the model gives no %1 different tasks of %2 with these kinds</source>
        <translation>model nedá dosť rôznych úloh s týmito druhmi krokov (treba %1, každú na %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n krok</numerusform>
            <numerusform>%n kroky</numerusform>
            <numerusform>%n krokov</numerusform>
        </translation>
    </message>
    <message>
        <source>Point %1 starts at %2. The model goes through these steps, in this order (angles in degrees, right-handed):</source>
        <translation>Bod %1 začína v %2. Model prejde týmito krokmi v tomto poradí (uhly v stupňoch, podľa pravidla pravej ruky):</translation>
    </message>
    <message>
        <source>Move by %1.</source>
        <translation>Posuňte o %1.</translation>
    </message>
    <message>
        <source>Scale by %1 about %2.</source>
        <translation>Škálujte faktorom %1 so stredom %2.</translation>
    </message>
    <message>
        <source>Scale by %1 along %2 about %3.</source>
        <translation>Škálujte faktorom %1 pozdĺž osi %2 so stredom %3.</translation>
    </message>
    <message>
        <source>Turn by %1° about the %2 axis through %3.</source>
        <translation>Otočte o %1° okolo osi %2 cez bod %3.</translation>
    </message>
    <message>
        <source>Turn by %1° about the line from %2 to %3.</source>
        <translation>Otočte o %1° okolo priamky z %2 do %3.</translation>
    </message>
    <message>
        <source>Apply the matrix with the rows %1, %2 and %3.</source>
        <translation>Použite maticu s riadkami %1, %2 a %3.</translation>
    </message>
    <message>
        <source>the model does not lie inside the picture, so neither would its tasks</source>
        <translation>model neleží vnútri obrázka, a tak by v ňom neležali ani jeho úlohy</translation>
    </message>
    <message>
        <source>with moves alone a task takes one step: two moves in a row are one</source>
        <translation>so samými posunutiami má úloha jeden krok: dve posunutia za sebou sú jedno</translation>
    </message>
    <message>
        <source>with matrix steps alone a pose takes one step: two typed matrices in a row are one</source>
        <translation>so samými maticami má úloha s polohou jeden krok: dve zadané matice za sebou sú jedna</translation>
    </message>
    <message>
        <source>Scale by %1 along x, y and z about %2.</source>
        <translation>Škálujte faktormi %1 pozdĺž osí x, y a z so stredom %2.</translation>
    </message>
    <message>
        <source>Turn by %1° about the x axis, then by %2° about the y axis, then by %3° about the z axis, through %4.</source>
        <translation>Otočte o %1° okolo osi x, potom o %2° okolo osi y, potom o %3° okolo osi z, cez bod %4.</translation>
    </message>
</context>
<context>
    <name>TaskSet</name>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation>Priečinok %1 sa nedá prečítať.</translation>
    </message>
    <message>
        <source>The folder %1 holds no task.</source>
        <translation>Priečinok %1 neobsahuje žiadnu úlohu.</translation>
    </message>
    <message>
        <source>A learner&apos;s name is needed, without a slash.</source>
        <translation>Treba meno žiaka, bez lomky.</translation>
    </message>
    <message>
        <source>The answers folder %1 cannot be made.</source>
        <translation>Priečinok odpovedí %1 sa nedá vytvoriť.</translation>
    </message>
    <message>
        <source>The set has no task %1.</source>
        <translation>Sada nemá úlohu %1.</translation>
    </message>
    <message>
        <source>There is no answer to hand in yet.</source>
        <translation>Zatiaľ nie je čo odovzdať.</translation>
    </message>
</context>
<context>
    <name>Views</name>
    <message>
        <source>Front</source>
        <translation>Spredu</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Zhora</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Zboku</translation>
    </message>
</context>
</TS>
