<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>MatrixView</name>
    <message>
        <source>Copy</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Copy as tab-separated text</source>
        <translation>Kopírovať ako text oddelený tabulátormi</translation>
    </message>
    <message>
        <source>Copy as a LaTeX bmatrix</source>
        <translation>Kopírovať ako LaTeX bmatrix</translation>
    </message>
</context>
<context>
    <name>SaveTaskDialog</name>
    <message>
        <source>Posú&amp;vanie</source>
        <translation>Posú&amp;vanie</translation>
    </message>
    <message>
        <source>Š&amp;kálovanie</source>
        <translation>Š&amp;kálovanie</translation>
    </message>
    <message>
        <source>Otoč&amp;enie</source>
        <translation>Otoč&amp;enie</translation>
    </message>
    <message>
        <source>Otočenie okolo p&amp;riamky</source>
        <translation>Otočenie okolo p&amp;riamky</translation>
    </message>
    <message>
        <source>M&amp;atica</source>
        <translation>M&amp;atica</translation>
    </message>
    <message>
        <source>The model as opened from %1, and the step done since as the solution.</source>
        <translation>Model otvorený zo súboru %1 a krok urobený odvtedy ako riešenie.</translation>
    </message>
    <message numerus="yes">
        <source>The model as opened from %1, and the %n steps done since as the solution.</source>
        <translation>
            <numerusform>Model otvorený zo súboru %1 a %n krok urobený odvtedy ako riešenie.</numerusform>
            <numerusform>Model otvorený zo súboru %1 a %n kroky urobené odvtedy ako riešenie.</numerusform>
            <numerusform>Model otvorený zo súboru %1 a %n krokov urobených odvtedy ako riešenie.</numerusform>
        </translation>
    </message>
    <message>
        <source>The task does not read back: %1; no task was saved.</source>
        <translation>Úlohu nemožno spätne načítať: %1; žiadna úloha sa neuložila.</translation>
    </message>
    <message>
        <source>%1 No task was saved.</source>
        <translation>%1 Žiadna úloha sa neuložila.</translation>
    </message>
    <message>
        <source>Save as Task</source>
        <translation>Uložiť ako úlohu</translation>
    </message>
    <message>
        <source>What the learner is to do, one line or more</source>
        <translation>Čo má žiak urobiť, jeden riadok alebo viac</translation>
    </message>
    <message>
        <source>Po&amp;se</source>
        <translation>&amp;Poloha</translation>
    </message>
    <message>
        <source>The learner moves the model onto the target</source>
        <translation>Žiak presunie model na cieľ</translation>
    </message>
    <message>
        <source>&amp;Matrix</source>
        <translation>&amp;Matica</translation>
    </message>
    <message>
        <source>The learner types the 4×4 matrix of the steps</source>
        <translation>Žiak napíše maticu 4×4 krokov</translation>
    </message>
    <message>
        <source>Poi&amp;nt</source>
        <translation>&amp;Bod</translation>
    </message>
    <message>
        <source>The learner types where the point ends up after the steps</source>
        <translation>Žiak napíše, kde bod skončí po krokoch</translation>
    </message>
    <message>
        <source>Point number</source>
        <translation>Číslo bodu</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žiadny</translation>
    </message>
    <message>
        <source>The most steps a solution may take</source>
        <translation>Najviac krokov, koľko smie mať riešenie</translation>
    </message>
    <message>
        <source>Open the task a&amp;fter saving</source>
        <translation>Po uložení úlohu &amp;otvoriť</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Názov:</translation>
    </message>
    <message>
        <source>&amp;Prompt:</source>
        <translation>&amp;Zadanie:</translation>
    </message>
    <message>
        <source>Goal:</source>
        <translation>Cieľ:</translation>
    </message>
    <message>
        <source>Steps allowed:</source>
        <translation>Povolené kroky:</translation>
    </message>
    <message>
        <source>Step &amp;limit:</source>
        <translation>&amp;Limit krokov:</translation>
    </message>
    <message>
        <source>%1: the task is a .ktask file; nothing was saved.</source>
        <translation>%1: úloha je súbor .ktask; nič sa neuložilo.</translation>
    </message>
    <message>
        <source>Kvadrilon task (*.ktask)</source>
        <translation>Úloha Kvadrilonu (*.ktask)</translation>
    </message>
</context>
<context>
    <name>StepListModel</name>
    <message>
        <source>— current state; undone steps below —</source>
        <translation>— súčasný stav; vrátené kroky nižšie —</translation>
    </message>
</context>
<context>
    <name>StepTools</name>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Obrázok PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>Obrázok SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF worksheet (*.pdf)</source>
        <translation>Pracovný list PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Kvadrilon steps (*.ksteps)</source>
        <translation>Kroky Kvadrilonu (*.ksteps)</translation>
    </message>
    <message>
        <source>No model is loaded: open one with File &gt; Open.</source>
        <translation>Nie je načítaný žiadny model: otvorte ho cez Súbor &gt; Otvoriť.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastaviť</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Prehrať</translation>
    </message>
    <message>
        <source>Compare Order</source>
        <translation>Porovnať poradie</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Uložiť obrázok…</translation>
    </message>
    <message>
        <source>Save Worksheet…</source>
        <translation>Uložiť pracovný list…</translation>
    </message>
    <message>
        <source>Save Steps…</source>
        <translation>Uložiť kroky…</translation>
    </message>
    <message>
        <source>Open Steps…</source>
        <translation>Otvoriť kroky…</translation>
    </message>
    <message>
        <source>Select a step that moves the model to play it.</source>
        <translation>Vyberte krok, ktorý hýbe modelom, aby sa dal prehrať.</translation>
    </message>
    <message>
        <source>Select a step with a step before it to compare their order.</source>
        <translation>Vyberte krok, pred ktorým je iný krok, aby sa dalo porovnať ich poradie.</translation>
    </message>
    <message>
        <source>The other order cannot be done: %1</source>
        <translation>Opačné poradie sa nedá vykonať: %1</translation>
    </message>
    <message>
        <source>%1·%2 (as done)</source>
        <translation>%1·%2 (ako sa urobilo)</translation>
    </message>
    <message>
        <source>%1·%2 (the other order)</source>
        <translation>%1·%2 (opačné poradie)</translation>
    </message>
    <message>
        <source>The two orders give the same matrix: the order does not matter.</source>
        <translation>Obe poradia dávajú rovnakú maticu: na poradí nezáleží.</translation>
    </message>
    <message>
        <source>The two orders give different matrices: the order matters, but here their pictures differ by less than a pixel, so the difference does not show.</source>
        <translation>Obe poradia dávajú rôzne matice: na poradí záleží, ale tu sa ich obrázky líšia o menej než pixel, takže rozdiel nevidno.</translation>
    </message>
    <message>
        <source>The two orders give different matrices: the order matters. The grey model shows the other order.</source>
        <translation>Obe poradia dávajú rôzne matice: na poradí záleží. Sivý model ukazuje opačné poradie.</translation>
    </message>
    <message>
        <source> The black model is the state after %1, which is undone, not the current model.</source>
        <translation> Čierny model je stav po %1, ktorý je vrátený, nie súčasný model.</translation>
    </message>
    <message>
        <source> The black model is the state after %1, not the current model.</source>
        <translation> Čierny model je stav po %1, nie súčasný model.</translation>
    </message>
    <message>
        <source>%1: %2; nothing was saved.</source>
        <translation>%1: %2; nič sa neuložilo.</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Uložiť obrázok</translation>
    </message>
    <message>
        <source>the picture is a .png or a .svg file</source>
        <translation>obrázok je súbor .png alebo .svg</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Uložené: %1</translation>
    </message>
    <message>
        <source>Save Worksheet</source>
        <translation>Uložiť pracovný list</translation>
    </message>
    <message>
        <source>the worksheet is a .pdf file</source>
        <translation>pracovný list je súbor .pdf</translation>
    </message>
    <message>
        <source>Save Steps</source>
        <translation>Uložiť kroky</translation>
    </message>
    <message>
        <source>the steps are a .ksteps file</source>
        <translation>kroky sú súbor .ksteps</translation>
    </message>
    <message>
        <source>Open Steps</source>
        <translation>Otvoriť kroky</translation>
    </message>
    <message numerus="yes">
        <source>Replayed %n steps from %1</source>
        <translation>
            <numerusform>Prehraný %n krok zo súboru %1</numerusform>
            <numerusform>Prehrané %n kroky zo súboru %1</numerusform>
            <numerusform>Prehraných %n krokov zo súboru %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; the list keeps the newest %n.</source>
        <translation>
            <numerusform>; zoznam uchováva najnovší %n.</numerusform>
            <numerusform>; zoznam uchováva najnovšie %n.</numerusform>
            <numerusform>; zoznam uchováva najnovších %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2; nothing was applied.</source>
        <translation>%1: %2; nič sa nepoužilo.</translation>
    </message>
    <message>
        <source>%1 is not available.</source>
        <translation>%1 nie je k dispozícii.</translation>
    </message>
    <message>
        <source>%1 has %2 steps; the undo history keeps the newest %3, so the first %4 cannot be undone or seen in the list. Replay them all?</source>
        <translation>%1 má %2 krokov; história krokov späť uchováva najnovších %3, takže prvých %4 nemožno vrátiť ani vidieť v zozname. Prehrať ich všetky?</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Prehrať</translation>
    </message>
</context>
<context>
    <name>StepsWindow</name>
    <message>
        <source> Undo takes it back.</source>
        <translation> Príkaz Späť to vráti.</translation>
    </message>
    <message>
        <source>The zero matrix: every point collapsed onto the origin.</source>
        <translation>Nulová matica: všetky body splynuli do počiatku.</translation>
    </message>
    <message>
        <source>Every point collapsed onto the one point %1.</source>
        <translation>Všetky body splynuli do jediného bodu %1.</translation>
    </message>
    <message>
        <source>A singular matrix (determinant 0): every point now lies on one line.</source>
        <translation>Singulárna matica (determinant 0): všetky body teraz ležia na jednej priamke.</translation>
    </message>
    <message>
        <source>A singular matrix (determinant 0): every point now lies on one plane.</source>
        <translation>Singulárna matica (determinant 0): všetky body teraz ležia v jednej rovine.</translation>
    </message>
    <message>
        <source>Steps and Matrices</source>
        <translation>Kroky a matice</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>Zloženie</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Súradnice</translation>
    </message>
    <message>
        <source>Typed Matrix</source>
        <translation>Zadaná matica</translation>
    </message>
    <message>
        <source>Factors in the order they multiply; the rightmost acts first:</source>
        <translation>Činitele v poradí, v akom sa násobia; najpravejší pôsobí prvý:</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Segment %1</source>
        <translation>Úsečka %1</translation>
    </message>
    <message>
        <source>Point i before (x, y, z) and after (x′, y′, z′) the step; segment k joins points 2k − 1 and 2k. Pick a point for its product.
The axis marker&apos;s arms point along −x, −y and −z (blue, red, green): +x leads away from the blue arm.</source>
        <translation>Bod i pred krokom (x, y, z) a po ňom (x′, y′, z′); úsečka k spája body 2k − 1 a 2k. Vyberte bod pre jeho súčin.
Ramená značky osí smerujú pozdĺž −x, −y a −z (modré, červené, zelené): +x vedie preč od modrého ramena.</translation>
    </message>
    <message>
        <source>An affine map p′ = M·p to apply to every point as a step of its own.</source>
        <translation>Afinné zobrazenie p′ = M·p, ktoré sa použije na každý bod ako samostatný krok.</translation>
    </message>
    <message>
        <source>Apply Matrix</source>
        <translation>Použiť maticu</translation>
    </message>
    <message>
        <source>Use Composite</source>
        <translation>Prevziať zloženie</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložiť</translation>
    </message>
    <message>
        <source>Fills the matrix from 12 or 16 numbers copied from a spreadsheet or a text</source>
        <translation>Vyplní maticu z 12 alebo 16 čísel skopírovaných z tabuľky alebo z textu</translation>
    </message>
    <message>
        <source>I: no step since the model was loaded</source>
        <translation>I: od načítania modelu žiadny krok</translation>
    </message>
    <message numerus="yes">
        <source> (%n steps)</source>
        <translation>
            <numerusform> (%n krok)</numerusform>
            <numerusform> (%n kroky)</numerusform>
            <numerusform> (%n krokov)</numerusform>
        </translation>
    </message>
    <message>
        <source>No step: open a model with File &gt; Open.</source>
        <translation>Žiadny krok: otvorte model cez Súbor &gt; Otvoriť.</translation>
    </message>
    <message>
        <source>A new model: no matrix.</source>
        <translation>Nový model: žiadna matica.</translation>
    </message>
    <message>
        <source>The heading and the elevation %1 lay the line A→B along +X. The same rotation about the unit direction u = (B − A)/|B − A|:</source>
        <translation>Azimut a elevácia %1 položia priamku A→B pozdĺž +X. To isté otočenie okolo jednotkového smeru u = (B − A)/|B − A|:</translation>
    </message>
    <message>
        <source>Largest difference between the program&apos;s points and M applied to the loaded points: %1</source>
        <translation>Najväčší rozdiel medzi bodmi programu a M použitou na načítané body: %1</translation>
    </message>
    <message>
        <source>Pick a point for its product.</source>
        <translation>Vyberte bod pre jeho súčin.</translation>
    </message>
    <message>
        <source>A new model: no product.</source>
        <translation>Nový model: žiadny súčin.</translation>
    </message>
    <message>
        <source>
Exact: %1
The program&apos;s single-precision point: %2</source>
        <translation>
Presne: %1
Bod programu v jednoduchej presnosti: %2</translation>
    </message>
    <message>
        <source>Row %1, column %2 is not a number.</source>
        <translation>Riadok %1, stĺpec %2 nie je číslo.</translation>
    </message>
    <message>
        <source>No model is loaded: open one with File &gt; Open.</source>
        <translation>Nie je načítaný žiadny model: otvorte ho cez Súbor &gt; Otvoriť.</translation>
    </message>
    <message>
        <source>A point would lie beyond the single-precision range: nothing changed.</source>
        <translation>Bod by ležal mimo rozsahu jednoduchej presnosti: nič sa nezmenilo.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Posúvanie</source>
        <translation>Posúvanie</translation>
    </message>
    <message>
        <source>Škálovanie</source>
        <translation>Škálovanie</translation>
    </message>
    <message>
        <source>Otočenie</source>
        <translation>Otočenie</translation>
    </message>
    <message>
        <source>Otočenie okolo priamky</source>
        <translation>Otočenie okolo priamky</translation>
    </message>
    <message>
        <source>Smer X :</source>
        <translation>Smer X :</translation>
    </message>
    <message>
        <source>Smer Y:</source>
        <translation>Smer Y:</translation>
    </message>
    <message>
        <source>Smer Z:</source>
        <translation>Smer Z:</translation>
    </message>
    <message>
        <source>Aplikovať</source>
        <translation>Aplikovať</translation>
    </message>
    <message>
        <source>Smer Y :</source>
        <translation>Smer Y :</translation>
    </message>
    <message>
        <source>Smer Z :</source>
        <translation>Smer Z :</translation>
    </message>
    <message>
        <source>Stred X :</source>
        <translation>Stred X :</translation>
    </message>
    <message>
        <source>Sterd Y :</source>
        <translation>Sterd Y :</translation>
    </message>
    <message>
        <source>Stred Z :</source>
        <translation>Stred Z :</translation>
    </message>
    <message>
        <source>Okolo osu X :</source>
        <translation>Okolo osu X :</translation>
    </message>
    <message>
        <source>Okolo osu Y :</source>
        <translation>Okolo osu Y :</translation>
    </message>
    <message>
        <source>Okolo osu Z :</source>
        <translation>Okolo osu Z :</translation>
    </message>
    <message>
        <source>Stred Y :</source>
        <translation>Stred Y :</translation>
    </message>
    <message>
        <source>Bod A :</source>
        <translation>Bod A :</translation>
    </message>
    <message>
        <source>Bod B :</source>
        <translation>Bod B :</translation>
    </message>
    <message>
        <source>Uhol otočenia :</source>
        <translation>Uhol otočenia :</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Súbor</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Upraviť</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobraziť</translation>
    </message>
    <message>
        <source>&amp;Task</source>
        <translation>Ú&amp;loha</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomocník</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otvoriť</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavrieť</translation>
    </message>
    <message>
        <source>Open &amp;Task…</source>
        <translation>&amp;Otvoriť úlohu…</translation>
    </message>
    <message>
        <source>Save as Ta&amp;sk…</source>
        <translation>&amp;Uložiť ako úlohu…</translation>
    </message>
    <message>
        <source>Save &amp;Answer…</source>
        <translation>Uložiť o&amp;dpoveď…</translation>
    </message>
    <message>
        <source>Close Tas&amp;k</source>
        <translation>&amp;Zavrieť úlohu</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Späť</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Znova</translation>
    </message>
    <message>
        <source>&amp;Steps and Matrices</source>
        <translation>&amp;Kroky a matice</translation>
    </message>
    <message>
        <source>&amp;About Kvadrilon</source>
        <translation>&amp;O programe Kvadrilon</translation>
    </message>
    <message>
        <source>&amp;Animate Commands</source>
        <translation>&amp;Animovať príkazy</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Jazyk</translation>
    </message>
    <message>
        <source>As &amp;designed</source>
        <translation>Podľa &amp;návrhu</translation>
    </message>
    <message>
        <source>3D data subor (*.asc *ASC)</source>
        <translation>3D data subor (*.asc *ASC)</translation>
    </message>
    <message>
        <source>About Kvadrilon</source>
        <translation>O programe Kvadrilon</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Kvadrilon %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Learning 3D affine transformations on a wireframe model.&lt;/p&gt;&lt;p&gt;Free software under the MIT (Expat) licence.&lt;/p&gt;&lt;p&gt;The manual: &lt;tt&gt;man kvadrilon&lt;/tt&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Kvadrilon %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Učenie sa 3D afinných transformácií na drôtenom modeli.&lt;/p&gt;&lt;p&gt;Slobodný softvér pod licenciou MIT (Expat).&lt;/p&gt;&lt;p&gt;Príručka: &lt;tt&gt;man kvadrilon&lt;/tt&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>S&amp;how Task</source>
        <translation>Zo&amp;braziť úlohu</translation>
    </message>
    <message>
        <source>&amp;Views</source>
        <translation>&amp;Pohľady</translation>
    </message>
    <message>
        <source>Open S&amp;et…</source>
        <translation>Otvoriť &amp;sadu…</translation>
    </message>
    <message>
        <source>Hand &amp;In…</source>
        <translation>Odo&amp;vzdať…</translation>
    </message>
</context>
<context>
    <name>TaskActions</name>
    <message>
        <source>Open Task</source>
        <translation>Otvoriť úlohu</translation>
    </message>
    <message>
        <source>%1: %2; no task was opened.</source>
        <translation>%1: %2; žiadna úloha sa neotvorila.</translation>
    </message>
    <message>
        <source>%1 is not available.</source>
        <translation>%1 nie je k dispozícii.</translation>
    </message>
    <message>
        <source>Save Answer</source>
        <translation>Uložiť odpoveď</translation>
    </message>
    <message>
        <source>Kvadrilon steps (*.ksteps)</source>
        <translation>Kroky Kvadrilonu (*.ksteps)</translation>
    </message>
    <message>
        <source>The answer to the task “%1” is not saved. Save it before the task ends?</source>
        <translation>Odpoveď na úlohu „%1“ nie je uložená. Uložiť ju pred koncom úlohy?</translation>
    </message>
    <message>
        <source>Kvadrilon answer (*.txt)</source>
        <translation>Odpoveď Kvadrilonu (*.txt)</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Vaše meno</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Vaše meno:</translation>
    </message>
    <message>
        <source>Open Set</source>
        <translation>Otvoriť sadu</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The answers are handed in as %1.</source>
        <translation>Odpovede sú odovzdané ako %1.</translation>
    </message>
</context>
<context>
    <name>TaskPanel</name>
    <message>
        <source>Goal: move the model onto the target drawn in light blue.</source>
        <translation>Cieľ: presuňte model na cieľ nakreslený svetlomodrou.</translation>
    </message>
    <message>
        <source>Goal: type the 4×4 matrix of the steps, all 16 entries.</source>
        <translation>Cieľ: napíšte maticu 4×4 krokov, všetkých 16 prvkov.</translation>
    </message>
    <message>
        <source>Goal: type the coordinates of point %1 after the steps.</source>
        <translation>Cieľ: napíšte súradnice bodu %1 po krokoch.</translation>
    </message>
    <message>
        <source>Any steps</source>
        <translation>Ľubovoľné kroky</translation>
    </message>
    <message>
        <source>Steps allowed: %1</source>
        <translation>Povolené kroky: %1</translation>
    </message>
    <message>
        <source>; at most %1</source>
        <translation>; najviac %1</translation>
    </message>
    <message>
        <source>; tolerance %1.</source>
        <translation>; tolerancia %1.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Skontrolovať</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Nápoveda</translation>
    </message>
    <message>
        <source>Check (Ctrl+Return)</source>
        <translation>Skontrolovať (Ctrl+Return)</translation>
    </message>
    <message>
        <source>Hint (Ctrl+H)</source>
        <translation>Nápoveda (Ctrl+H)</translation>
    </message>
    <message>
        <source>Not right</source>
        <translation>Nesprávne</translation>
    </message>
    <message>
        <source>Task: %1 (solved)</source>
        <translation>Úloha: %1 (vyriešená)</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>Úloha: %1</translation>
    </message>
    <message>
        <source>Not tried yet.</source>
        <translation>Zatiaľ neskúšané.</translation>
    </message>
    <message>
        <source>Saved the answer as %1.</source>
        <translation>Odpoveď uložená ako %1.</translation>
    </message>
    <message>
        <source>Tolerance %1.</source>
        <translation>Tolerancia %1.</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nedá sa prečítať</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>neskúšaná</translation>
    </message>
    <message>
        <source>tried</source>
        <translation>skúšaná</translation>
    </message>
    <message>
        <source>solved</source>
        <translation>vyriešená</translation>
    </message>
    <message>
        <source>%1, hints: %2</source>
        <translation>%1, rady: %2</translation>
    </message>
    <message>
        <source>%1. %2 (%3)</source>
        <translation>%1. %2 (%3)</translation>
    </message>
    <message>
        <source>Task %1 of %2</source>
        <translation>Úloha %1 z %2</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Predchádzajúca</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ďalšia</translation>
    </message>
    <message>
        <source>Previous task (Ctrl+PgUp)</source>
        <translation>Predchádzajúca úloha (Ctrl+PgUp)</translation>
    </message>
    <message>
        <source>Next task (Ctrl+PgDown)</source>
        <translation>Ďalšia úloha (Ctrl+PgDown)</translation>
    </message>
</context>
<context>
    <name>ViewsWindow</name>
    <message>
        <source>Views</source>
        <translation>Pohľady</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Čísla</translation>
    </message>
    <message>
        <source>Each point&apos;s number beside it, as the Coordinates tab counts them</source>
        <translation>Číslo každého bodu pri ňom, ako ich počíta karta Súradnice</translation>
    </message>
    <message>
        <source>Designed</source>
        <translation>Pôvodný</translation>
    </message>
    <message>
        <source>Turns the view back to the main picture&apos;s direction</source>
        <translation>Otočí pohľad späť do smeru hlavného obrázka</translation>
    </message>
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
    <message>
        <source>looking along +%1</source>
        <translation>pohľad v smere +%1</translation>
    </message>
    <message>
        <source>Turned</source>
        <translation>Otáčaný</translation>
    </message>
    <message>
        <source>drag it or use the arrow keys</source>
        <translation>ťahajte myšou alebo použite šípky</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Uložiť...</translation>
    </message>
    <message>
        <source>Saves this view as a PNG or SVG picture</source>
        <translation>Uloží tento pohľad ako obrázok PNG alebo SVG</translation>
    </message>
    <message>
        <source>Line of sight of the turned view: (%1, %2, %3)</source>
        <translation>Smer pohľadu otáčaného pohľadu: (%1, %2, %3)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Obrázok PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>Obrázok SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Uložiť obrázok</translation>
    </message>
    <message>
        <source>%1: the picture is a .png or a .svg file; nothing was saved.</source>
        <translation>%1: obrázok je súbor .png alebo .svg; nič sa neuložilo.</translation>
    </message>
</context>
</TS>
