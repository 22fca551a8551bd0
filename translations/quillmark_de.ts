<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CurvaturePlot</name>
    <message>
        <source>cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Curvature and Torsion</source>
        <translation>Krümmung und Torsion</translation>
    </message>
    <message>
        <source>Curvature κ(t)</source>
        <translation>Krümmung κ(t)</translation>
    </message>
    <message>
        <source>κ estimate</source>
        <translation>κ geschätzt</translation>
    </message>
    <message>
        <source>κ exact</source>
        <translation>κ exakt</translation>
    </message>
    <message>
        <source>Torsion τ(t)</source>
        <translation>Torsion τ(t)</translation>
    </message>
    <message>
        <source>τ estimate</source>
        <translation>τ geschätzt</translation>
    </message>
    <message>
        <source>τ exact</source>
        <translation>τ exakt</translation>
    </message>
    <message>
        <source>Twist angle (rad)</source>
        <translation>Verdrehwinkel (rad)</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>Schätzung</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exakt</translation>
    </message>
    <message>
        <source>twist angle</source>
        <translation>Verdrehwinkel</translation>
    </message>
    <message>
        <source>The angle from the rotation-minimising frame&apos;s normal to the Frenet normal along the curve: the integral of the torsion, with a jump of π where N turns over</source>
        <translation>Der Winkel von der Normalen des rotationsminimierenden Bezugssystems zur Frenet-Normalen entlang der Kurve: das Integral der Torsion, mit einem Sprung um π, wo N umklappt</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Quillmark</source>
        <extracomment>The program&apos;s name, in the desktop&apos;s menus: kept as it is unless the language writes names otherwise</extracomment>
        <translation>Quillmark</translation>
    </message>
    <message>
        <source>Space Curve Explorer</source>
        <extracomment>What kind of program it is, in the desktop&apos;s menus</extracomment>
        <translation>Raumkurven-Explorer</translation>
    </message>
    <message>
        <source>Explore the Frenet base, osculating circle and torsion of space curves</source>
        <extracomment>The menu entry&apos;s tooltip</extracomment>
        <translation>Begleitendes Dreibein, Schmiegkreis und Torsion von Raumkurven erkunden</translation>
    </message>
    <message>
        <source>curve;curvature;torsion;Frenet;geometry;</source>
        <extracomment>Words to find the program by in the desktop&apos;s search, each one ended by a semicolon, the last one too</extracomment>
        <translation>Kurve;Krümmung;Torsion;Windung;Frenet;Geometrie;</translation>
    </message>
    <message>
        <source>Explore the curvature and torsion of space curves</source>
        <extracomment>One line in a software centre, under the program&apos;s name</extracomment>
        <translation>Krümmung und Torsion von Raumkurven erkunden</translation>
    </message>
    <message>
        <source>A helix with its Frenet base and ribbon</source>
        <extracomment>The screenshot&apos;s caption in a software centre</extracomment>
        <translation>Eine Schraubenlinie mit Dreibein und Band</translation>
    </message>
    <message>
        <source>Quillmark scene</source>
        <extracomment>The file type of saved scenes, in file managers</extracomment>
        <translation>Quillmark-Szene</translation>
    </message>
</context>
<context>
    <name>FormulaCurve</name>
    <message>
        <source>is longer than %1 characters</source>
        <translation>ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>is not a finite number</source>
        <translation>ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>comparisons and conditionals (&quot;%1&quot;) cannot be differentiated</source>
        <translation>Vergleiche und Bedingungen („%1“) lassen sich nicht ableiten</translation>
    </message>
    <message>
        <source>a power of a power needs parentheses: write (2^3)^2 or 2^(3^2), not 2^3^2</source>
        <translation>eine Potenz einer Potenz braucht Klammern: schreiben Sie (2^3)^2 oder 2^(3^2), nicht 2^3^2</translation>
    </message>
    <message>
        <source>... (a number of %L1 digits)</source>
        <translation>... (eine Zahl mit %L1 Ziffern)</translation>
    </message>
    <message>
        <source>needs more memory than there is</source>
        <translation>braucht mehr Speicher als vorhanden</translation>
    </message>
    <message>
        <source>cannot be worked with</source>
        <translation>kann nicht verarbeitet werden</translation>
    </message>
    <message>
        <source>was stopped before it was worked out</source>
        <translation>wurde angehalten, bevor sie ausgewertet war</translation>
    </message>
    <message>
        <source>must lie between -%L1 and %L1</source>
        <translation>muss zwischen -%L1 und %L1 liegen</translation>
    </message>
    <message>
        <source>first</source>
        <translation>erste</translation>
    </message>
    <message>
        <source>second</source>
        <translation>zweite</translation>
    </message>
    <message>
        <source>third</source>
        <translation>dritte</translation>
    </message>
    <message>
        <source>its %1 derivative is too long to be evaluated (more than %L2 characters): write it more simply</source>
        <translation>ihre %1 Ableitung ist zu lang zum Auswerten (mehr als %L2 Zeichen): bitte einfacher schreiben</translation>
    </message>
    <message>
        <source>%1 is too large a number to work with (about 10^%L2)</source>
        <translation>%1 ist eine zu große Zahl zum Rechnen (etwa 10^%L2)</translation>
    </message>
    <message>
        <source>%1 is not a real number that can be worked with</source>
        <translation>%1 ist keine reelle Zahl, mit der gerechnet werden kann</translation>
    </message>
    <message>
        <source>a number of about 10^%L1 is too large to work with</source>
        <translation>eine Zahl von etwa 10^%L1 ist zu groß zum Rechnen</translation>
    </message>
    <message>
        <source>%1 is too small a number to work with (about 10^%L2)</source>
        <translation>%1 ist eine zu kleine Zahl zum Rechnen (etwa 10^%L2)</translation>
    </message>
    <message>
        <source>its %1 derivative is too large to be evaluated: write it more simply</source>
        <translation>ihre %1 Ableitung ist zu groß zum Auswerten: bitte einfacher schreiben</translation>
    </message>
    <message>
        <source>reads differently to the evaluator and the differentiator: add parentheses, or keep its numbers smaller</source>
        <translation>wird vom Auswerter und vom Ableiter verschieden gelesen: setzen Sie Klammern oder verwenden Sie kleinere Zahlen</translation>
    </message>
    <message>
        <source>%1 would need exact numbers of more than %L2 digits</source>
        <translation>%1 bräuchte exakte Zahlen mit mehr als %L2 Ziffern</translation>
    </message>
    <message>
        <source>each value must lie within its range, each range&apos;s end past its start</source>
        <translation>jeder Wert muss in seinem Bereich liegen, jedes Bereichsende hinter seinem Anfang</translation>
    </message>
    <message>
        <source>its %1 derivative cannot be evaluated: write it more simply</source>
        <translation>ihre %1 Ableitung kann nicht ausgewertet werden: schreiben Sie sie einfacher</translation>
    </message>
    <message numerus="yes">
        <source>%1, and in %n more places</source>
        <translation>
            <numerusform>%1 und an %n weiteren Stelle</numerusform>
            <numerusform>%1 und an %n weiteren Stellen</numerusform>
        </translation>
    </message>
    <message>
        <source>a comma has no place in a formula: decimals are written with a point, as in 0.5</source>
        <translation>ein Komma hat in einer Formel keinen Platz: Dezimalzahlen werden mit Punkt geschrieben, wie 0.5</translation>
    </message>
    <message>
        <source>the natural logarithm is written log: write log(%1), not ln(%1)</source>
        <translation>der natürliche Logarithmus heißt log: schreiben Sie log(%1), nicht ln(%1)</translation>
    </message>
    <message>
        <source>decimals are written with a point: write %1.%2, not %1,%2</source>
        <translation>Dezimalzahlen werden mit Punkt geschrieben: schreiben Sie %1.%2, nicht %1,%2</translation>
    </message>
    <message>
        <source>a product is written with *: write %1*%2, not %3</source>
        <translation>ein Produkt wird mit * geschrieben: schreiben Sie %1*%2, nicht %3</translation>
    </message>
    <message>
        <source>a power is written with ^: write %1^2, not %1**2</source>
        <translation>eine Potenz wird mit ^ geschrieben: schreiben Sie %1^2, nicht %1**2</translation>
    </message>
    <message>
        <source>%1 is a function: write what it is applied to in parentheses, as in %1(%2)</source>
        <translation>%1 ist eine Funktion: schreiben Sie ihr Argument in Klammern, wie %1(%2)</translation>
    </message>
    <message>
        <source>the range is made of numbers and constants: %1 has no place in it</source>
        <translation>der Bereich besteht aus Zahlen und Konstanten: %1 hat darin keinen Platz</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name that a formula in %2 knows: its variable is %2</source>
        <translation>„%1“ ist kein Name, den eine Formel in %2 kennt: ihre Variable ist %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name that a formula knows</source>
        <translation>„%1“ ist kein Name, den eine Formel kennt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no place in a formula</source>
        <translation>„%1“ hat in einer Formel keinen Platz</translation>
    </message>
    <message>
        <source>the operator %1 is out of place here</source>
        <translation>der Operator %1 steht hier fehl am Platz</translation>
    </message>
    <message>
        <source>ends where more is needed</source>
        <translation>endet, wo noch etwas folgen muss</translation>
    </message>
    <message>
        <source>the number %1 is out of place here: is an operator missing before it?</source>
        <translation>die Zahl %1 steht hier fehl am Platz: fehlt ein Operator davor?</translation>
    </message>
    <message>
        <source>%1 is out of place here: is an operator missing before it?</source>
        <translation>%1 steht hier fehl am Platz: fehlt ein Operator davor?</translation>
    </message>
    <message>
        <source>the function %1 is out of place here: is an operator missing before it?</source>
        <translation>die Funktion %1 steht hier fehl am Platz: fehlt ein Operator davor?</translation>
    </message>
    <message>
        <source>this parenthesis is out of place</source>
        <translation>diese Klammer steht fehl am Platz</translation>
    </message>
    <message>
        <source>a closing parenthesis is missing</source>
        <translation>eine schließende Klammer fehlt</translation>
    </message>
    <message>
        <source>%1 takes one value in its parentheses, as in %1(%2)</source>
        <translation>%1 nimmt einen Wert in seinen Klammern, wie %1(%2)</translation>
    </message>
    <message>
        <source>quotation marks have no place in a formula</source>
        <translation>Anführungszeichen haben in einer Formel keinen Platz</translation>
    </message>
    <message>
        <source>a name in it is too long</source>
        <translation>ein Name darin ist zu lang</translation>
    </message>
    <message>
        <source>is too long to be evaluated</source>
        <translation>ist zu lang, um ausgewertet zu werden</translation>
    </message>
    <message>
        <source>holds a character that has no place in a formula</source>
        <translation>enthält ein Zeichen, das in einer Formel keinen Platz hat</translation>
    </message>
    <message>
        <source>cannot be read here</source>
        <translation>kann hier nicht gelesen werden</translation>
    </message>
    <message>
        <source>divides by zero</source>
        <translation>teilt durch null</translation>
    </message>
    <message>
        <source>is infinite as it is written: it divides by zero or takes the logarithm of 0</source>
        <translation>ist so, wie sie geschrieben ist, unendlich: sie teilt durch null oder nimmt den Logarithmus von 0</translation>
    </message>
    <message>
        <source>cannot be differentiated as it is written</source>
        <translation>kann so, wie sie geschrieben ist, nicht abgeleitet werden</translation>
    </message>
</context>
<context>
    <name>FormulaFault</name>
    <message>
        <source>%1, at character %2: %3</source>
        <translation>%1, bei Zeichen %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>FormulaWorker</name>
    <message>
        <source>was given up on</source>
        <translation>wurde abgebrochen</translation>
    </message>
    <message>
        <source>takes more than %1 s to work out: write it more simply</source>
        <translation>braucht mehr als %1 s zur Auswertung: bitte einfacher schreiben</translation>
    </message>
    <message>
        <source>waits for other formulas to be worked out: try again</source>
        <translation>wartet auf die Auswertung anderer Formeln: bitte erneut versuchen</translation>
    </message>
</context>
<context>
    <name>JViewer</name>
    <message>
        <source>Key(s)</source>
        <translation>Taste(n)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>&lt;h2&gt;General mouse manipulation&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Allgemeine Bedienung mit der Maus&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;hold mouse right&lt;/b&gt; translates view point&lt;br&gt;</source>
        <translation>&lt;b&gt;rechte Maustaste gedrückt&lt;/b&gt; verschiebt den Blickpunkt&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;hold mouse left&lt;/b&gt; rotates view point around world center (disabled in 2D mode)&lt;br&gt;</source>
        <translation>&lt;b&gt;linke Maustaste gedrückt&lt;/b&gt; dreht den Blickpunkt um den Weltmittelpunkt (im 2D-Modus abgeschaltet)&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Shift + left click&lt;/b&gt; on a control point (one of the two small red spheres at the ends of the curve) selects or unselects it; a selected point turns pink&lt;br&gt;</source>
        <translation>&lt;b&gt;Umschalt + Linksklick&lt;/b&gt; auf einen Kontrollpunkt (eine der beiden kleinen roten Kugeln an den Enden der Kurve) wählt ihn aus oder ab; ein ausgewählter Punkt wird rosa&lt;br&gt;</translation>
    </message>
    <message>
        <source>Multiple selections are allowed&lt;br&gt;</source>
        <translation>Mehrere Punkte können ausgewählt sein&lt;br&gt;</translation>
    </message>
    <message>
        <source>Shift + click in empty space unselects all&lt;br&gt;</source>
        <translation>Umschalt + Klick ins Leere hebt jede Auswahl auf&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl key + hold mouse right&lt;/b&gt; translates selection; the curve follows its control points&lt;br&gt;</source>
        <translation>&lt;b&gt;Strg + rechte Maustaste gedrückt&lt;/b&gt; verschiebt die Auswahl; die Kurve folgt ihren Kontrollpunkten&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl key + hold mouse left&lt;/b&gt; rotates selection around selection center (disabled in 2D mode)&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Strg + linke Maustaste gedrückt&lt;/b&gt; dreht die Auswahl um ihren Mittelpunkt (im 2D-Modus abgeschaltet)&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mouse wheel up&lt;/b&gt; zooms in&lt;br&gt;</source>
        <translation>&lt;b&gt;Mausrad nach oben&lt;/b&gt; vergrößert&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mouse wheel down&lt;/b&gt; zooms out&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Mausrad nach unten&lt;/b&gt; verkleinert&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Interface elements&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Bedienelemente&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pick Curve&lt;/b&gt; picks a curve&lt;br&gt;</source>
        <translation>&lt;b&gt;Kurve wählen&lt;/b&gt; wählt eine Kurve&lt;br&gt;</translation>
    </message>
    <message>
        <source>The 3D helix curve may be parameterised to visualise the influence of these parameters (radius, number of loops) on osculating circle and torsion.&lt;br&gt;</source>
        <translation>Die räumliche Schraubenlinie lässt sich einstellen, um den Einfluss ihrer Parameter (Radius, Zahl der Windungen) auf Schmiegkreis und Torsion zu zeigen.&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Osc Circle and Frenet&lt;/b&gt; Toggle the display of the osculating circle and Frenet base.&lt;br&gt;</source>
        <translation>&lt;b&gt;Schmiegkreis und Frenet&lt;/b&gt; schaltet die Anzeige des Schmiegkreises und des begleitenden Dreibeins ein und aus.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Calculate Radius uses the calculated value to build the osculating circle, rather than the value controlled by the vertical slider (moving it up makes the circle smaller)&lt;br&gt;</source>
        <translation>Radius berechnen nimmt für den Schmiegkreis den berechneten Wert statt des Werts am senkrechten Schieberegler (nach oben wird der Kreis kleiner)&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Torsion&lt;/b&gt; sets the ribbon drawn along the curve around the cursor: it lies in the osculating plane, so its twist shows the curve torsion. It is hidden while its length or its width is zero.&lt;br&gt;</source>
        <translation>&lt;b&gt;Torsion&lt;/b&gt; stellt das Band ein, das um den Cursor entlang der Kurve gezeichnet wird: es liegt in der Schmiegebene, seine Verdrehung zeigt also die Torsion der Kurve. Solange seine Länge oder Breite null ist, bleibt es verborgen.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Increase the length and width of this ribbon to visualise it.&lt;br&gt;</source>
        <translation>Vergrößern Sie Länge und Breite des Bandes, um es zu sehen.&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Force 2D&lt;/b&gt; projects all points on the Z=0 plane&lt;br&gt;</source>
        <translation>&lt;b&gt;2D erzwingen&lt;/b&gt; projiziert alle Punkte auf die Ebene Z=0&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;       &lt;/b&gt; makes camera orthographic&lt;br&gt;</source>
        <translation>&lt;b&gt;       &lt;/b&gt; macht die Kamera orthographisch&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;       &lt;/b&gt; forbids camera rotations&lt;br&gt;</source>
        <translation>&lt;b&gt;       &lt;/b&gt; verbietet Drehungen der Kamera&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;       &lt;/b&gt; forbids manipulated frame rotations&lt;br&gt;</source>
        <translation>&lt;b&gt;       &lt;/b&gt; verbietet Drehungen der Auswahl&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help&lt;/b&gt; :)&lt;br&gt;</source>
        <translation>&lt;b&gt;Hilfe&lt;/b&gt; :)&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;The slider under the view&lt;/b&gt; moves the cursor, the small cube on the curve, from t = 0 at its left end to t = 1 at its right end; the Frenet base, the osculating circle and the ribbon are drawn there&lt;br&gt;</source>
        <translation>&lt;b&gt;Der Schieberegler unter der Ansicht&lt;/b&gt; bewegt den Cursor, den kleinen Würfel auf der Kurve, von t = 0 am linken Ende bis t = 1 am rechten; dort werden das begleitende Dreibein, der Schmiegkreis und das Band gezeichnet&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Menus&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Menüs&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;View&lt;/b&gt; Full Screen; the Lecture View, which gives the whole window (or screen) to the picture, drawn thick with the Frenet arrows named T, N and B, driven from the keys below; Force 2D; the Readout in the view&apos;s corner (curvature, its radius and torsion at the cursor, each estimated from the curve&apos;s samples beside its exact value); the Curvature and Torsion Plot along the whole curve; Animate Cursor, which moves the cursor along the curve, faster or slower; the world axes and grid&lt;br&gt;</source>
        <translation>&lt;b&gt;Ansicht&lt;/b&gt; Vollbild; die Vorlesungsansicht, die dem Bild das ganze Fenster (oder den ganzen Bildschirm) gibt, dick gezeichnet, mit den Frenet-Pfeilen T, N und B beschriftet und mit den Tasten unten bedient; 2D erzwingen; die Anzeige in der Ecke der Ansicht (Krümmung, Krümmungsradius und Torsion am Cursor, jeweils aus den Punkten der Kurve geschätzt neben dem exakten Wert); das Diagramm von Krümmung und Torsion entlang der ganzen Kurve; Cursor animieren, das den Cursor schneller oder langsamer entlang der Kurve bewegt; die Weltachsen und das Gitter&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Curve&lt;/b&gt; the four curves, as Pick curve does; Own Curve, a curve you type as three formulas x(t), y(t), z(t) in its editor, which may use the control points&apos; coordinates Ax ... Bz&lt;br&gt;</source>
        <translation>&lt;b&gt;Kurve&lt;/b&gt; die vier Kurven wie unter Kurve wählen; Eigene Kurve, eine Kurve, die Sie als drei Formeln x(t), y(t), z(t) in ihren Editor eingeben und die die Koordinaten der Kontrollpunkte Ax ... Bz benutzen darf&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help&lt;/b&gt; this window, its Keyboard and Mouse pages, and About Quillmark&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Hilfe&lt;/b&gt; dieses Fenster, seine Seiten zu Tastatur und Maus, und Über Quillmark&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Key elements&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Tasten&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Quillmark was written by its developers for students of curves and their teachers.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Quillmark wurde von seinen Entwicklern für Studierende der Kurventheorie und ihre Lehrenden geschrieben.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>T tangent</source>
        <translation>T Tangente</translation>
    </message>
    <message>
        <source>N normal</source>
        <translation>N Normale</translation>
    </message>
    <message>
        <source>B binormal</source>
        <translation>B Binormale</translation>
    </message>
    <message>
        <source>osculating circle</source>
        <translation>Schmiegkreis</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The readout&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Die Anzeige&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;estimate&lt;/b&gt; is worked out from points of the curve a small step apart, as the picture is drawn; &lt;b&gt;exact&lt;/b&gt; from the curve&apos;s own derivatives; &lt;b&gt;rel. diff&lt;/b&gt; is |estimate - exact| / |exact|, their difference as a share of the exact value (an absolute difference, marked abs., where the exact value is zero). The estimate shows only the digits that difference allows, and reads unreliable where it is more than a tenth off; the osculating circle is then drawn dashed. A value that is zero but for rounding reads 0, and t is the curve&apos;s own parameter. View &gt; Copy Values copies the readout as text.&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Schätzung&lt;/b&gt; wird aus Punkten der Kurve in kleinem Abstand berechnet, wie das Bild gezeichnet wird; &lt;b&gt;exakt&lt;/b&gt; aus den Ableitungen der Kurve selbst; &lt;b&gt;rel. Abw.&lt;/b&gt; ist |Schätzung - exakt| / |exakt|, ihr Unterschied als Anteil des exakten Werts (ein absoluter Unterschied, mit abs. bezeichnet, wo der exakte Wert null ist). Die Schätzung zeigt nur die Ziffern, die dieser Unterschied erlaubt, und lautet unzuverlässig, wo sie mehr als ein Zehntel abweicht; der Schmiegkreis wird dann gestrichelt gezeichnet. Ein Wert, der bis auf Rundung null ist, lautet 0, und t ist der eigene Parameter der Kurve. Ansicht &gt; Werte kopieren kopiert die Anzeige als Text.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>its middle band is the curve&apos;s colour along t, from dark blue at t = 0 (left) to pale yellow at t = 1 (right), with white marks at t = 1/4, 1/2 and 3/4; the top and bottom bands only repeat that scale and its marks in other colours: nothing in the view is drawn in them.</source>
        <translation>das mittlere Band ist die Farbe der Kurve entlang t, von Dunkelblau bei t = 0 (links) bis Hellgelb bei t = 1 (rechts), mit weißen Marken bei t = 1/4, 1/2 und 3/4; das obere und das untere Band wiederholen nur diese Skala und ihre Marken in anderen Farben: nichts in der Ansicht ist in ihnen gezeichnet.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The colour key&lt;/b&gt; under it: %1&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Die Farbskala&lt;/b&gt; darunter: %1&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File&lt;/b&gt; Open Scene... shows a scene saved before (a .quillmark file; one named on the command line opens at the start); Save Scene As... saves what is on screen as a scene: the curve (an own curve&apos;s formulas too), both control points, every panel setting, the cursor, Force 2D and the camera; Save Picture... writes the view to a PNG file, at up to four times its size and on a white background if you wish; Quit ends the program&lt;br&gt;</source>
        <translation>&lt;b&gt;Datei&lt;/b&gt; Szene öffnen... zeigt eine zuvor gespeicherte Szene (eine .quillmark-Datei; eine auf der Befehlszeile genannte öffnet sich beim Start); Szene speichern unter... speichert, was zu sehen ist, als Szene: die Kurve (bei einer eigenen Kurve auch ihre Formeln), beide Kontrollpunkte, jede Einstellung der Leiste, den Cursor, „2D erzwingen“ und die Kamera; Bild speichern... schreibt die Ansicht in eine PNG-Datei, auf Wunsch bis zur vierfachen Größe und auf weißem Hintergrund; Beenden beendet das Programm&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;View&lt;/b&gt; (the camera) Fit Curve frames the whole curve from where the camera points; Zoom at Cursor makes the wheel zoom about the cursor&apos;s point (on in the Lecture View); Ride the Curve puts the camera behind the cursor, looking along T with N up, and follows it, the mouse leaving the camera alone; where there is no normal the last up direction is kept. Esc or the same entry ends the ride with the camera as it was&lt;br&gt;</source>
        <translation>&lt;b&gt;Ansicht&lt;/b&gt; (die Kamera) Kurve einpassen zeigt die ganze Kurve aus der Richtung, in die die Kamera blickt; Zoom am Cursor lässt das Mausrad um den Punkt des Cursors zoomen (in der Vorlesungsansicht an); Auf der Kurve fahren setzt die Kamera hinter den Cursor, mit Blick entlang T und N oben, und folgt ihm, die Maus bewegt die Kamera dabei nicht; wo es keine Normale gibt, bleibt die letzte Richtung nach oben. Esc oder derselbe Eintrag beendet die Fahrt, die Kamera wie zuvor&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Trihedron&lt;/b&gt; the moving trihedron&apos;s objects, each a switch: the osculating, normal and rectifying planes at the cursor (yellow, cyan, magenta, the mean colours of the arrows that span them); the osculating sphere, where the curve has one (not where it is plane here); the curves of centres of curvature and of osculating spheres, the cursor&apos;s centre marked on each; the Darboux vector, the axis the trihedron turns about; velocity r&apos; and acceleration r&apos;&apos;. The arrows drawn to scale say their scale in the key in the view&apos;s bottom left corner&lt;br&gt;</source>
        <translation>&lt;b&gt;Dreibein&lt;/b&gt; die Begleiter des begleitenden Dreibeins, jeder ein Schalter: Schmieg-, Normal- und Streckebene am Cursor (gelb, cyan, magenta, die Mischfarben der Pfeile, die sie aufspannen); die Schmiegkugel, wo die Kurve eine hat (nicht, wo sie hier eben ist); die Kurven der Krümmungsmittelpunkte und der Mittelpunkte der Schmiegkugeln, der Mittelpunkt am Cursor auf jeder markiert; der Darboux-Vektor, die Achse, um die sich das Dreibein dreht; Geschwindigkeit r&apos; und Beschleunigung r&apos;&apos;. Die maßstäblich gezeichneten Pfeile nennen ihren Maßstab in der Legende unten links in der Ansicht&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Curve &amp;gt; Parameter&lt;/b&gt; Parameter t runs the cursor, the readout, the plot and the animation in the curve&apos;s own parameter; Parameter Arc Length s in its arc length, from 0 to the curve&apos;s length, which the readout&apos;s first line shows: equal steps of the cursor are then equal lengths along the curve. Not offered for a curve with no length, nor for an own curve whose formulas have no point on part of their range&lt;br&gt;</source>
        <translation>&lt;b&gt;Kurve &amp;gt; Parameter&lt;/b&gt; Parameter t führt Cursor, Anzeige, Diagramm und Animation im eigenen Parameter der Kurve; Parameter Bogenlänge s in ihrer Bogenlänge, von 0 bis zur Länge der Kurve, die die erste Zeile der Anzeige nennt: gleiche Schritte des Cursors sind dann gleiche Längen entlang der Kurve. Nicht angeboten für eine Kurve ohne Länge und für eine eigene Kurve, deren Formeln auf einem Teil ihres Bereichs keinen Punkt haben&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;View &amp;gt; Readout Rows&lt;/b&gt; adds rows below the torsion, each by the same rules: the point r(t) = (x, y, z); the unit vectors T, N and B, a component a line, their rel. diff that of the vectors; the speed |r&apos;|; the arc length s from the start of the range; the osculating sphere&apos;s radius, or why there is none (a plane curve&apos;s is a plane); and |ω|, the length of the Darboux vector the trihedron turns about. Copy Values copies the rows shown; scenes keep the choice.&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Ansicht &amp;gt; Zeilen der Anzeige&lt;/b&gt; fügt Zeilen unter der Torsion hinzu, jede nach denselben Regeln: den Punkt r(t) = (x, y, z); die Einheitsvektoren T, N und B, eine Komponente je Zeile, ihre rel. Abw. die der Vektoren; die Geschwindigkeit |r&apos;|; die Bogenlänge s vom Anfang des Bereichs; den Radius der Schmiegkugel oder warum es keine gibt (die einer ebenen Kurve ist eine Ebene); und |ω|, die Länge des Darboux-Vektors, um den sich das Begleitdreibein dreht. Werte kopieren kopiert die gezeigten Zeilen; Szenen behalten die Auswahl.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>osculating plane (T, N)</source>
        <translation>Schmiegebene (T, N)</translation>
    </message>
    <message>
        <source>normal plane (N, B)</source>
        <translation>Normalebene (N, B)</translation>
    </message>
    <message>
        <source>rectifying plane (T, B)</source>
        <translation>Streckebene (T, B)</translation>
    </message>
    <message>
        <source>osculating sphere</source>
        <translation>Schmiegkugel</translation>
    </message>
    <message>
        <source>centres of curvature</source>
        <translation>Krümmungsmittelpunkte</translation>
    </message>
    <message>
        <source>centres of osculating spheres</source>
        <translation>Mittelpunkte der Schmiegkugeln</translation>
    </message>
    <message>
        <source>ω Darboux vector x %1</source>
        <translation>ω Darboux-Vektor x %1</translation>
    </message>
    <message>
        <source>r&apos; velocity x %1</source>
        <translation>r&apos; Geschwindigkeit x %1</translation>
    </message>
    <message>
        <source>r&apos;&apos; acceleration x %1</source>
        <translation>r&apos;&apos; Beschleunigung x %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Frames&lt;/b&gt; Rotation-Minimising Ribbon, beside the Frenet ribbon along the same stretch: it follows the frame that turns about the tangent no more than it must, and goes on unbroken where the Frenet ribbon tears at an inflection; Frenet Ribbon hides or shows the torsion ribbon; Closed Frame, on a smoothly closed curve, spreads the frame&apos;s holonomy evenly so that it closes&lt;br&gt;</source>
        <translation>&lt;b&gt;Rahmen&lt;/b&gt; Rotationsminimierendes Band, neben dem Frenet-Band über dasselbe Stück: Es folgt dem Rahmen, der sich nicht mehr als nötig um die Tangente dreht, und läuft ungebrochen weiter, wo das Frenet-Band an einem Wendepunkt reißt; Frenet-Band blendet das Torsionsband aus oder ein; Geschlossener Rahmen verteilt auf einer glatt geschlossenen Kurve die Holonomie des Rahmens gleichmäßig, sodass er sich schließt&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Frames &amp;gt; Spherical Images&lt;/b&gt; a dock with the unit sphere and, on it, the tantrix T(t), the normal image N(t) and the binormal image B(t) of the curve, in the arrows&apos; colours, each shown or hidden by its check box, the cursor&apos;s T, N and B marked on them; the mouse turns it as it does the view&lt;br&gt;</source>
        <translation>&lt;b&gt;Rahmen &amp;gt; Sphärische Bilder&lt;/b&gt; ein Dock mit der Einheitskugel und darauf dem Tangentenbild T(t), dem Bild der Normalen N(t) und dem Bild der Binormalen B(t) der Kurve, in den Farben der Pfeile, jedes mit seinem Kästchen ein- und ausgeblendet, T, N und B am Cursor darauf markiert; die Maus dreht sie wie die Ansicht&lt;br&gt;</translation>
    </message>
    <message>
        <source>Four rows read the frames along the whole curve: the &lt;b&gt;twist angle&lt;/b&gt; at the cursor, in radians, from the rotation-minimising normal to the Frenet normal (it jumps by π where N turns over); the &lt;b&gt;total curvature&lt;/b&gt; and &lt;b&gt;total torsion&lt;/b&gt; of the whole curve; and for a smoothly closed curve its &lt;b&gt;holonomy&lt;/b&gt;. For a closed curve the readout states Fenchel&apos;s bound (2π) and Fáry and Milnor&apos;s (a knot has more than 4π). The plot&apos;s &lt;b&gt;twist angle&lt;/b&gt; box adds the angle&apos;s chart.&lt;br&gt;&lt;br&gt;</source>
        <translation>Vier Zeilen lesen die Bezugssysteme entlang der ganzen Kurve: den &lt;b&gt;Verdrehwinkel&lt;/b&gt; am Cursor, im Bogenmaß, von der Normalen des rotationsminimierenden Bezugssystems zur Frenet-Normalen (er springt um π, wo N umklappt); die &lt;b&gt;Totalkrümmung&lt;/b&gt; und die &lt;b&gt;Totaltorsion&lt;/b&gt; der ganzen Kurve; und für eine glatt geschlossene Kurve ihre &lt;b&gt;Holonomie&lt;/b&gt;. Für eine geschlossene Kurve nennt die Anzeige die Schranke von Fenchel (2π) und die von Fáry und Milnor (ein Knoten hat mehr als 4π). Das Feld &lt;b&gt;Verdrehwinkel&lt;/b&gt; des Diagramms fügt das Diagramm des Winkels hinzu.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>rotation-minimising ribbon</source>
        <translation>rotationsminimierendes Band</translation>
    </message>
    <message>
        <source>&lt;b&gt;Frames &amp;gt; Ride on the Rotation-Minimising Frame&lt;/b&gt; Ride the Curve (R) with the rotation-minimising normal up: the camera goes through an inflection without turning over, where on the Frenet frame it turns over with N&lt;br&gt;</source>
        <translation>&lt;b&gt;Rahmen &amp;gt; Auf dem rotationsminimierenden Rahmen fahren&lt;/b&gt; Die Fahrt entlang der Kurve (R) mit der rotationsminimierenden Normalen nach oben: Die Kamera fährt durch einen Wendepunkt, ohne sich zu überschlagen, wo sie sich auf dem Frenet-Rahmen mit N überschlägt&lt;br&gt;</translation>
    </message>
    <message>
        <source>The twist angle is measured from the curve&apos;s start, where the rotation-minimising frame starts on N; the rotation-minimising ribbon starts on N at its own first sample, so that it shows the twist since there.&lt;br&gt;&lt;br&gt;</source>
        <translation>Der Verdrehwinkel wird vom Anfang der Kurve an gemessen, wo der rotationsminimierende Rahmen auf N beginnt; das rotationsminimierende Band beginnt auf N an seinem eigenen ersten Punkt und zeigt so die Verdrehung seit dort.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Curve &amp;gt; Rebuild From Kappa and Tau&lt;/b&gt; the curve&apos;s own curvature and torsion, integrated by the Frenet-Serret equations from its start point and frame, laid over it as a dashed magenta line: the readout says the largest distance between the two, of the curve&apos;s size, and where the curvature vanishes on the way (an inflection), where the theorem&apos;s hypothesis fails and the rebuilt curve may part from the curve&lt;br&gt;</source>
        <translation>&lt;b&gt;Kurve &amp;gt; Aus Kappa und Tau neu aufbauen&lt;/b&gt; die eigene Krümmung und Torsion der Kurve, mit den Frenet-Serret-Gleichungen von ihrem Anfangspunkt und Dreibein aus integriert, als gestrichelte magentafarbene Linie über sie gelegt: die Anzeige nennt den größten Abstand zwischen beiden, bezogen auf die Kurvengröße, und wo die Krümmung unterwegs verschwindet (ein Wendepunkt), wo die Voraussetzung des Satzes nicht erfüllt ist und die neu aufgebaute Kurve sich von der Kurve lösen kann&lt;br&gt;</translation>
    </message>
    <message>
        <source>rebuilt from κ and τ</source>
        <translation>aus κ und τ neu aufgebaut</translation>
    </message>
    <message>
        <source>a figure of %1 × %2 points cannot be drawn</source>
        <translation>eine Abbildung von %1 × %2 Punkten lässt sich nicht zeichnen</translation>
    </message>
    <message>
        <source>there is no OpenGL context to draw with</source>
        <translation>es gibt keinen OpenGL-Kontext zum Zeichnen</translation>
    </message>
    <message>
        <source>there is no framebuffer to draw with</source>
        <translation>es gibt keinen Framebuffer zum Zeichnen</translation>
    </message>
    <message>
        <source>no memory for the figure</source>
        <translation>kein Speicher für die Abbildung</translation>
    </message>
    <message>
        <source>the view has too many lines and triangles for a figure</source>
        <translation>die Ansicht hat zu viele Linien und Dreiecke für eine Abbildung</translation>
    </message>
    <message>
        <source>the figure could not be made</source>
        <translation>die Abbildung ließ sich nicht erstellen</translation>
    </message>
</context>
<context>
    <name>KappaTauCurve</name>
    <message>
        <source>has no value at s = %1</source>
        <translation>hat bei s = %1 keinen Wert</translation>
    </message>
    <message>
        <source>is %1 at s = %2, not 0: signed curvature is for plane curves, whose torsion is 0 all along</source>
        <translation>ist bei s = %2 gleich %1, nicht 0: vorzeichenbehaftete Krümmung ist für ebene Kurven, deren Torsion überall 0 ist</translation>
    </message>
    <message>
        <source>is 0 at s = %1: a curve is fixed by its curvature only where it is positive; for a plane curve, tick &quot;signed curvature (plane curves)&quot;</source>
        <translation>ist bei s = %1 gleich 0: eine Kurve ist durch ihre Krümmung nur dort bestimmt, wo diese positiv ist; für eine ebene Kurve kreuzen Sie „vorzeichenbehaftete Krümmung (ebene Kurven)“ an</translation>
    </message>
    <message>
        <source>is 0 at s = %1: a curve is fixed by its curvature only where it is positive</source>
        <translation>ist bei s = %1 gleich 0: eine Kurve ist durch ihre Krümmung nur dort bestimmt, wo diese positiv ist</translation>
    </message>
    <message>
        <source>is negative (%2) at s = %1: a curve is fixed by its curvature only where it is positive; for a plane curve, tick &quot;signed curvature (plane curves)&quot;</source>
        <translation>ist bei s = %1 negativ (%2): eine Kurve ist durch ihre Krümmung nur dort bestimmt, wo diese positiv ist; für eine ebene Kurve kreuzen Sie „vorzeichenbehaftete Krümmung (ebene Kurven)“ an</translation>
    </message>
    <message>
        <source>is negative (%2) at s = %1: a curve is fixed by its curvature only where it is positive</source>
        <translation>ist bei s = %1 negativ (%2): eine Kurve ist durch ihre Krümmung nur dort bestimmt, wo diese positiv ist</translation>
    </message>
    <message>
        <source>is not a finite point</source>
        <translation>ist kein endlicher Punkt</translation>
    </message>
    <message>
        <source>is not a finite vector</source>
        <translation>ist kein endlicher Vektor</translation>
    </message>
    <message>
        <source>is the null vector: the tangent needs a direction</source>
        <translation>ist der Nullvektor: die Tangente braucht eine Richtung</translation>
    </message>
    <message>
        <source>is the null vector: the normal needs a direction</source>
        <translation>ist der Nullvektor: die Normale braucht eine Richtung</translation>
    </message>
    <message>
        <source>is parallel to T: the normal must point away from the tangent</source>
        <translation>ist parallel zu T: die Normale muss von der Tangente weg zeigen</translation>
    </message>
    <message>
        <source>cannot be integrated past s = %1</source>
        <translation>lassen sich über s = %1 hinaus nicht integrieren</translation>
    </message>
    <message>
        <source>change too fast near s = %1 for the integration to follow them</source>
        <translation>ändern sich nahe s = %1 zu schnell, als dass die Integration ihnen folgen könnte</translation>
    </message>
    <message>
        <source>change too fast for the integration to follow them over the length</source>
        <translation>ändern sich zu schnell, als dass die Integration ihnen über die Länge folgen könnte</translation>
    </message>
    <message>
        <source>must be more than 0</source>
        <translation>muss größer als 0 sein</translation>
    </message>
    <message>
        <source>must be at most %L1</source>
        <translation>darf höchstens %L1 sein</translation>
    </message>
    <message>
        <source>turn the curve too often for the integration to follow it over the length: it took more than %L1 steps to s = %2</source>
        <translation>drehen die Kurve zu oft, als dass die Integration ihr über die ganze Länge folgen könnte: sie brauchte mehr als %L1 Schritte bis s = %2</translation>
    </message>
    <message>
        <source>must be three numbers from %L1 to %L2</source>
        <translation>muss aus drei Zahlen von %L1 bis %L2 bestehen</translation>
    </message>
</context>
<context>
    <name>KappaTauDialog</name>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Circular helix</source>
        <translation>Kreisförmige Schraubenlinie</translation>
    </message>
    <message>
        <source>Clothoid (Euler spiral)</source>
        <translation>Klothoide (Euler-Spirale)</translation>
    </message>
    <message>
        <source>Curve on a sphere</source>
        <translation>Kurve auf einer Kugel</translation>
    </message>
    <message>
        <source>Constant torsion</source>
        <translation>Konstante Torsion</translation>
    </message>
    <message>
        <source>kappa = 1 + 0.5 sin s, tau = 0.3</source>
        <translation>kappa = 1 + 0.5 sin s, tau = 0.3</translation>
    </message>
    <message>
        <source>From Curvature and Torsion</source>
        <translation>Aus Krümmung und Torsion</translation>
    </message>
    <message>
        <source>s (the arc length); a, b, c (parameters moved by sliders); pi, e; sin, cos, tan, exp, log, sqrt, abs; + - * / ^ and parentheses</source>
        <translation>s (die Bogenlänge); a, b, c (mit Schiebereglern bewegte Parameter); pi, e; sin, cos, tan, exp, log, sqrt, abs; + - * / ^ und Klammern</translation>
    </message>
    <message>
        <source>Three numbers x, y, z</source>
        <translation>Drei Zahlen x, y, z</translation>
    </message>
    <message>
        <source>kappa(s)</source>
        <translation>kappa(s)</translation>
    </message>
    <message>
        <source>tau(s)</source>
        <translation>tau(s)</translation>
    </message>
    <message>
        <source>length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>The length L of the curve: s runs from 0 to L</source>
        <translation>Die Länge L der Kurve: s läuft von 0 bis L</translation>
    </message>
    <message>
        <source>start point</source>
        <translation>Startpunkt</translation>
    </message>
    <message>
        <source>start T</source>
        <translation>Start-T</translation>
    </message>
    <message>
        <source>start N</source>
        <translation>Start-N</translation>
    </message>
    <message>
        <source>Three numbers x, y, z: made perpendicular to T; B = T x N</source>
        <translation>Drei Zahlen x, y, z: senkrecht zu T gemacht; B = T x N</translation>
    </message>
    <message>
        <source>signed curvature (plane curves)</source>
        <translation>vorzeichenbehaftete Krümmung (ebene Kurven)</translation>
    </message>
    <message>
        <source>For a curve in a plane (tau = 0 all along): kappa may then change sign, and where kappa &lt; 0 the curve turns the other way in its plane. The readout&apos;s curvature is |kappa|.</source>
        <translation>Für eine Kurve in einer Ebene (überall tau = 0): kappa darf dann das Vorzeichen wechseln, und wo kappa &lt; 0 ist, dreht die Kurve in ihrer Ebene andersherum. Die Krümmung der Anzeige ist |kappa|.</translation>
    </message>
    <message>
        <source>Grow</source>
        <translation>Wachsen</translation>
    </message>
    <message>
        <source>Apply shows the curve forming from s = 0, the cursor at its tip</source>
        <translation>Anwenden zeigt, wie die Kurve ab s = 0 entsteht, der Cursor an ihrer Spitze</translation>
    </message>
    <message>
        <source>kappa(s) =</source>
        <translation>kappa(s) =</translation>
    </message>
    <message>
        <source>tau(s) =</source>
        <translation>tau(s) =</translation>
    </message>
    <message>
        <source>length L =</source>
        <translation>Länge L =</translation>
    </message>
    <message>
        <source>Known: %1. kappa must be positive unless the curvature is signed.</source>
        <translation>Bekannt: %1. kappa muss positiv sein, außer bei vorzeichenbehafteter Krümmung.</translation>
    </message>
    <message>
        <source>three numbers are wanted, as in 1, 0, 0</source>
        <translation>drei Zahlen werden erwartet, wie in 1, 0, 0</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Open Scene...</source>
        <translation>Szene ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Save Scene &amp;As...</source>
        <translation>Szene speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>Bild &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>Force &amp;2D</source>
        <translation>&amp;2D erzwingen</translation>
    </message>
    <message>
        <source>&amp;Readout</source>
        <translation>&amp;Anzeige der Werte</translation>
    </message>
    <message>
        <source>A&amp;nimate Cursor</source>
        <translation>Cursor a&amp;nimieren</translation>
    </message>
    <message>
        <source>Animate &amp;Faster</source>
        <translation>&amp;Schneller animieren</translation>
    </message>
    <message>
        <source>Animate &amp;Slower</source>
        <translation>Langsamer an&amp;imieren</translation>
    </message>
    <message>
        <source>Curvature and Torsion &amp;Plot</source>
        <translation>&amp;Diagramm von Krümmung und Torsion</translation>
    </message>
    <message>
        <source>&amp;Lecture View</source>
        <translation>Vor&amp;lesungsansicht</translation>
    </message>
    <message>
        <source>Cursor Step &amp;Forward</source>
        <translation>Cursor einen Schritt &amp;vor</translation>
    </message>
    <message>
        <source>Cursor Step &amp;Back</source>
        <translation>Cursor einen Schritt &amp;zurück</translation>
    </message>
    <message>
        <source>Cursor &amp;Jump Forward</source>
        <translation>Cursor zehn Schritte v&amp;or</translation>
    </message>
    <message>
        <source>Cursor Jump Bac&amp;k</source>
        <translation>Cursor zehn Schritte zur&amp;ück</translation>
    </message>
    <message>
        <source>&amp;Axes</source>
        <translation>&amp;Achsen</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Gitter</translation>
    </message>
    <message>
        <source>&amp;Own Curve</source>
        <translation>&amp;Eigene Kurve</translation>
    </message>
    <message>
        <source>Own Curve &amp;Editor...</source>
        <translation>Editor für eigene &amp;Kurven...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Keyboard and Mouse</source>
        <translation>&amp;Tastatur und Maus</translation>
    </message>
    <message>
        <source>&amp;About Quillmark</source>
        <translation>&amp;Über Quillmark</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Cursor</source>
        <translation>&amp;Cursor</translation>
    </message>
    <message>
        <source>&amp;Curve</source>
        <translation>&amp;Kurve</translation>
    </message>
    <message>
        <source>its own curve cannot be used: %1</source>
        <translation>ihre eigene Kurve ist nicht verwendbar: %1</translation>
    </message>
    <message>
        <source>Open Scene</source>
        <translation>Szene öffnen</translation>
    </message>
    <message>
        <source>Quillmark scenes (*.quillmark);;All files (*)</source>
        <translation>Quillmark-Szenen (*.quillmark);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 lässt sich nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>Save Scene</source>
        <translation>Szene speichern</translation>
    </message>
    <message>
        <source>Quillmark scenes (*.quillmark)</source>
        <translation>Quillmark-Szenen (*.quillmark)</translation>
    </message>
    <message>
        <source>%1 cannot be saved: %2.</source>
        <translation>%1 lässt sich nicht speichern: %2.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>About Quillmark</source>
        <translation>Über Quillmark</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quillmark %1&lt;/h3&gt;&lt;p&gt;A teaching tool for the local differential geometry of space curves: the Frenet base, the osculating circle and the torsion, where a cursor stands on a curve shaped by two control points.&lt;/p&gt;&lt;p&gt;Copyright © its developers. Quillmark is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with no warranty. See the file COPYING.&lt;/p&gt;&lt;p&gt;Built on Qt %2 with Qt Charts, libQGLViewer %3, OpenGL (%4), GLU, freeglut, muparser and GiNaC.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillmark %1&lt;/h3&gt;&lt;p&gt;Ein Lehrmittel für die lokale Differentialgeometrie von Raumkurven: das begleitende Dreibein, der Schmiegkreis und die Torsion dort, wo ein Cursor auf einer von zwei Kontrollpunkten geformten Kurve steht.&lt;/p&gt;&lt;p&gt;Copyright © seine Entwickler. Quillmark ist freie Software: Sie können es unter den Bedingungen der GNU General Public License, wie von der Free Software Foundation veröffentlicht, weitergeben und/oder verändern, entweder gemäß Version 3 der Lizenz oder (nach Ihrer Wahl) jeder späteren Version. Es kommt ohne jede Garantie. Siehe die Datei COPYING.&lt;/p&gt;&lt;p&gt;Gebaut auf Qt %2 mit Qt Charts, libQGLViewer %3, OpenGL (%4), GLU, freeglut, muparser und GiNaC.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>es gibt keine solche Datei</translation>
    </message>
    <message>
        <source>Copy &amp;Values</source>
        <translation>Werte &amp;kopieren</translation>
    </message>
    <message>
        <source>Leave Full Screen or Quit</source>
        <translation>Vollbild verlassen oder beenden</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>sein Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>F&amp;it Curve</source>
        <translation>Kurve &amp;einpassen</translation>
    </message>
    <message>
        <source>Frames the whole curve, from where the camera points</source>
        <translation>Zeigt die ganze Kurve, aus der Richtung, in die die Kamera blickt</translation>
    </message>
    <message>
        <source>&amp;Zoom at Cursor</source>
        <translation>&amp;Zoom am Cursor</translation>
    </message>
    <message>
        <source>The mouse wheel zooms about the cursor&apos;s point, which stays where it is on screen</source>
        <translation>Das Mausrad zoomt um den Punkt des Cursors, der an seiner Stelle auf dem Bildschirm bleibt</translation>
    </message>
    <message>
        <source>Ride &amp;the Curve</source>
        <translation>Auf der Kurve &amp;fahren</translation>
    </message>
    <message>
        <source>The camera rides behind the cursor, looking along the tangent with the normal up; where there is no normal, the last up direction is kept. Esc leaves the ride.</source>
        <translation>Die Kamera fährt hinter dem Cursor, blickt entlang der Tangente, die Normale oben; wo es keine Normale gibt, bleibt die letzte Richtung nach oben. Esc beendet die Fahrt.</translation>
    </message>
    <message>
        <source>Parameter &amp;Arc Length s</source>
        <translation>Parameter &amp;Bogenlänge s</translation>
    </message>
    <message>
        <source>Osculating, Normal and Rectifying &amp;Planes</source>
        <translation>Schmieg-, Normal- und Streck&amp;ebene</translation>
    </message>
    <message>
        <source>Osculating &amp;Sphere</source>
        <translation>Schmieg&amp;kugel</translation>
    </message>
    <message>
        <source>Curve of Centres of &amp;Curvature</source>
        <translation>Kurve der Krümmungs&amp;mittelpunkte</translation>
    </message>
    <message>
        <source>Curve of Centres of &amp;Osculating Spheres</source>
        <translation>Kurve der Mittelpunkte der &amp;Schmiegkugeln</translation>
    </message>
    <message>
        <source>&amp;Darboux Vector</source>
        <translation>&amp;Darboux-Vektor</translation>
    </message>
    <message>
        <source>&amp;Velocity and Acceleration</source>
        <translation>&amp;Geschwindigkeit und Beschleunigung</translation>
    </message>
    <message>
        <source>Readout Ro&amp;ws</source>
        <translation>&amp;Zeilen der Anzeige</translation>
    </message>
    <message>
        <source>&amp;Trihedron</source>
        <translation>Drei&amp;bein</translation>
    </message>
    <message>
        <source>&amp;Parameter %1</source>
        <translation>&amp;Parameter %1</translation>
    </message>
    <message>
        <source>The cursor, the readout, the plot and the animation in the arc length s, from 0 to the curve&apos;s length %1</source>
        <translation>Cursor, Anzeige, Diagramm und Animation in der Bogenlänge s, von 0 bis zur Länge der Kurve %1</translation>
    </message>
    <message>
        <source>Not for this curve: its formulas have no point on part of its range, so it has no length to measure s along</source>
        <translation>Nicht für diese Kurve: ihre Formeln haben auf einem Teil ihres Bereichs keinen Punkt, also hat sie keine Länge, an der s gemessen werden könnte</translation>
    </message>
    <message>
        <source>Not for this curve: it has no length (it stands still), so s cannot run</source>
        <translation>Nicht für diese Kurve: sie hat keine Länge (sie steht still), also kann s nicht laufen</translation>
    </message>
    <message>
        <source>&amp;r(t) = (x, y, z)</source>
        <translation>&amp;r(t) = (x, y, z)</translation>
    </message>
    <message>
        <source>&amp;T, the unit tangent</source>
        <translation>&amp;T, der Tangenteneinheitsvektor</translation>
    </message>
    <message>
        <source>&amp;N, the principal normal</source>
        <translation>&amp;N, die Hauptnormale</translation>
    </message>
    <message>
        <source>&amp;B, the binormal</source>
        <translation>&amp;B, die Binormale</translation>
    </message>
    <message>
        <source>&amp;Speed |r&apos;|</source>
        <translation>&amp;Geschwindigkeit |r&apos;|</translation>
    </message>
    <message>
        <source>&amp;Arc length s</source>
        <translation>Bogen&amp;länge s</translation>
    </message>
    <message>
        <source>&amp;Osculating sphere radius</source>
        <translation>Radius der Schmieg&amp;kugel</translation>
    </message>
    <message>
        <source>|ω|, the &amp;Darboux vector&apos;s length</source>
        <translation>|ω|, die Länge des &amp;Darboux-Vektors</translation>
    </message>
    <message>
        <source>&amp;Spherical Images</source>
        <translation>&amp;Sphärische Bilder</translation>
    </message>
    <message>
        <source>&amp;Rotation-Minimising Ribbon</source>
        <translation>&amp;Rotationsminimierendes Band</translation>
    </message>
    <message>
        <source>A second ribbon along the same stretch, following the frame that turns about the tangent no more than it must: it goes on unbroken where the Frenet ribbon tears at an inflection</source>
        <translation>Ein zweites Band über dasselbe Stück, das dem Rahmen folgt, der sich nicht mehr als nötig um die Tangente dreht: Es läuft ungebrochen weiter, wo das Frenet-Band an einem Wendepunkt reißt</translation>
    </message>
    <message>
        <source>&amp;Frenet Ribbon</source>
        <translation>&amp;Frenet-Band</translation>
    </message>
    <message>
        <source>The torsion ribbon, in the osculating plane of the Frenet frame; hide it to see the rotation-minimising ribbon alone</source>
        <translation>Das Torsionsband, in der Schmiegebene des Frenet-Rahmens; ausblenden, um das rotationsminimierende Band allein zu sehen</translation>
    </message>
    <message>
        <source>&amp;Closed Frame</source>
        <translation>&amp;Geschlossener Rahmen</translation>
    </message>
    <message>
        <source>On a smoothly closed curve, the rotation-minimising ribbon follows the closed frame, the holonomy spread evenly along the curve, so that the frame closes after one turn</source>
        <translation>Auf einer glatt geschlossenen Kurve folgt das rotationsminimierende Band dem geschlossenen Rahmen, die Holonomie gleichmäßig über die Kurve verteilt, sodass sich der Rahmen nach einem Umlauf schließt</translation>
    </message>
    <message>
        <source>F&amp;rames</source>
        <translation>&amp;Rahmen</translation>
    </message>
    <message>
        <source>T&amp;wist angle, rotation-minimising to Frenet</source>
        <translation>&amp;Verdrehwinkel, rotationsminimierend zu Frenet</translation>
    </message>
    <message>
        <source>Total &amp;curvature, the tantrix&apos;s length</source>
        <translation>Totalkrü&amp;mmung, die Länge der Tantrix</translation>
    </message>
    <message>
        <source>Total tors&amp;ion, the binormal image&apos;s length</source>
        <translation>Totaltors&amp;ion, die Länge des Binormalenbilds</translation>
    </message>
    <message>
        <source>&amp;Holonomy of a closed curve</source>
        <translation>&amp;Holonomie einer geschlossenen Kurve</translation>
    </message>
    <message>
        <source>Ride on the Rotation-&amp;Minimising Frame</source>
        <translation>Auf dem rotations&amp;minimierenden Rahmen fahren</translation>
    </message>
    <message>
        <source>Ride the Curve with the rotation-minimising normal up, in place of the Frenet normal: the camera goes through an inflection without turning over</source>
        <translation>Die Fahrt entlang der Kurve mit der rotationsminimierenden Normalen nach oben statt der Frenet-Normalen: Die Kamera fährt durch einen Wendepunkt, ohne sich zu überschlagen</translation>
    </message>
    <message>
        <source>Curve from &amp;Kappa and Tau</source>
        <translation>Kurve aus &amp;Kappa und Tau</translation>
    </message>
    <message>
        <source>From Curvature and &amp;Torsion...</source>
        <translation>Aus Krümmung und &amp;Torsion...</translation>
    </message>
    <message>
        <source>&amp;Rebuild From Kappa and Tau</source>
        <translation>Aus Kappa und Tau &amp;neu aufbauen</translation>
    </message>
    <message>
        <source>The curve rebuilt from its own curvature and torsion by the Frenet-Serret equations, from its start point and frame, laid over it; the readout says how far apart the two are, and where the curvature vanishes on the way</source>
        <translation>Die Kurve, aus ihrer eigenen Krümmung und Torsion mit den Frenet-Serret-Gleichungen von ihrem Anfangspunkt und Dreibein aus neu aufgebaut, über sie gelegt; die Anzeige sagt, wie weit die beiden auseinanderliegen und wo die Krümmung unterwegs verschwindet</translation>
    </message>
    <message>
        <source>its curve from curvature and torsion cannot be used: %1</source>
        <translation>ihre Kurve aus Krümmung und Torsion ist nicht verwendbar: %1</translation>
    </message>
    <message>
        <source>Not needed for this curve: its own parameter s is its arc length already</source>
        <translation>Für diese Kurve nicht nötig: ihr eigener Parameter s ist bereits ihre Bogenlänge</translation>
    </message>
</context>
<context>
    <name>OwnCurveDialog</name>
    <message>
        <source>Twisted cubic</source>
        <translation>Verdrehte Kubik</translation>
    </message>
    <message>
        <source>Viviani curve</source>
        <translation>Vivianische Kurve</translation>
    </message>
    <message>
        <source>Trefoil knot</source>
        <translation>Kleeblattknoten</translation>
    </message>
    <message>
        <source>Conical helix from A to B</source>
        <translation>Kegelschraube von A nach B</translation>
    </message>
    <message>
        <source>Own Curve</source>
        <translation>Eigene Kurve</translation>
    </message>
    <message>
        <source>Start from an example...</source>
        <translation>Mit einem Beispiel beginnen...</translation>
    </message>
    <message>
        <source>x(t)</source>
        <translation>x(t)</translation>
    </message>
    <message>
        <source>y(t)</source>
        <translation>y(t)</translation>
    </message>
    <message>
        <source>z(t)</source>
        <translation>z(t)</translation>
    </message>
    <message>
        <source>t from</source>
        <translation>t von</translation>
    </message>
    <message>
        <source>The start of the range of t, at the cursor&apos;s 0</source>
        <translation>Der Anfang des Bereichs von t, bei der 0 des Cursors</translation>
    </message>
    <message>
        <source>t to</source>
        <translation>t bis</translation>
    </message>
    <message>
        <source>The end of the range of t, at the cursor&apos;s 1</source>
        <translation>Das Ende des Bereichs von t, bei der 1 des Cursors</translation>
    </message>
    <message>
        <source>x(t) =</source>
        <translation>x(t) =</translation>
    </message>
    <message>
        <source>y(t) =</source>
        <translation>y(t) =</translation>
    </message>
    <message>
        <source>z(t) =</source>
        <translation>z(t) =</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Known: %1.</source>
        <translation>Bekannt: %1.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Give up on the formulas being worked out; the curve stays as it is</source>
        <translation>Die Auswertung der Formeln abbrechen; die Kurve bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>Working out the formulas... (Stop gives up on them)</source>
        <translation>Die Formeln werden ausgewertet... (Anhalten bricht ab)</translation>
    </message>
    <message>
        <source>Given up on: the curve is as it was</source>
        <translation>Abgebrochen: die Kurve ist wie zuvor</translation>
    </message>
    <message>
        <source>t; Ax, Ay, Az, Bx, By, Bz (the control points); a, b, c (parameters moved by sliders); pi, e; sin, cos, tan, exp, log, sqrt, abs; + - * / ^ and parentheses</source>
        <translation>t; Ax, Ay, Az, Bx, By, Bz (die Kontrollpunkte); a, b, c (Parameter, mit Schiebereglern bewegt); pi, e; sin, cos, tan, exp, log, sqrt, abs; + - * / ^ und Klammern</translation>
    </message>
    <message>
        <source>(own formulas)</source>
        <translation>(eigene Formeln)</translation>
    </message>
    <message>
        <source>Twisted cubic arc, in t</source>
        <translation>Bogen der kubischen Raumkurve, in t</translation>
    </message>
    <message>
        <source>The same arc, in t^3 for t</source>
        <translation>Derselbe Bogen, mit t^3 für t</translation>
    </message>
</context>
<context>
    <name>ParameterDock</name>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>parameter %1</source>
        <translation>Parameter %1</translation>
    </message>
    <message>
        <source>from</source>
        <translation>von</translation>
    </message>
    <message>
        <source>parameter %1 from</source>
        <translation>Parameter %1 von</translation>
    </message>
    <message>
        <source>The value of %1 at the slider&apos;s start</source>
        <translation>Der Wert von %1 am Anfang des Schiebereglers</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>parameter %1 to</source>
        <translation>Parameter %1 bis</translation>
    </message>
    <message>
        <source>The value of %1 at the slider&apos;s end</source>
        <translation>Der Wert von %1 am Ende des Schiebereglers</translation>
    </message>
</context>
<context>
    <name>QGLViewer</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>&amp;Tastatur</translation>
    </message>
    <message>
        <source>&amp;Mouse</source>
        <translation>&amp;Maus</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
</context>
<context>
    <name>SavePicture</name>
    <message>
        <source>pictures cannot be written as .%1</source>
        <translation>Bilder lassen sich nicht als .%1 schreiben</translation>
    </message>
    <message>
        <source>a picture of %1 × %2 pixels cannot be drawn</source>
        <translation>ein Bild von %1 × %2 Pixeln lässt sich nicht zeichnen</translation>
    </message>
</context>
<context>
    <name>SavePictureDialog</name>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Picture width</source>
        <translation>Bildbreite</translation>
    </message>
    <message>
        <source>Picture height</source>
        <translation>Bildhöhe</translation>
    </message>
    <message>
        <source>White background</source>
        <translation>Weißer Hintergrund</translation>
    </message>
    <message>
        <source>Draw the picture on white instead of the view&apos;s grey, for printing</source>
        <translation>Das Bild zum Drucken auf Weiß statt auf dem Grau der Ansicht zeichnen</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 gibt es schon. Ersetzen?</translation>
    </message>
    <message>
        <source>at most %L1 × %L2 pixels</source>
        <translation>höchstens %L1 × %L2 Pixel</translation>
    </message>
    <message>
        <source>Give the picture a file name.</source>
        <translation>Geben Sie dem Bild einen Dateinamen.</translation>
    </message>
    <message>
        <source>Cannot save the picture to %1: %2.</source>
        <translation>Das Bild lässt sich nicht in %1 speichern: %2.</translation>
    </message>
    <message>
        <source>Not saved: %1 was kept.</source>
        <translation>Nicht gespeichert: %1 bleibt, wie es war.</translation>
    </message>
    <message>
        <source>With the readout</source>
        <translation>Mit der Anzeige der Werte</translation>
    </message>
    <message>
        <source>Draw the readout&apos;s card in the picture, where the view shows it</source>
        <translation>Die Karte der Werte ins Bild zeichnen, wo die Ansicht sie zeigt</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>SVG figures (*.svg)</source>
        <translation>SVG-Abbildungen (*.svg)</translation>
    </message>
    <message>
        <source>PDF figures (*.pdf)</source>
        <translation>PDF-Abbildungen (*.pdf)</translation>
    </message>
    <message>
        <source>EPS figures (*.eps)</source>
        <translation>EPS-Abbildungen (*.eps)</translation>
    </message>
    <message>
        <source>TikZ figures for LaTeX (*.tikz *.pgf)</source>
        <translation>TikZ-Abbildungen für LaTeX (*.tikz *.pgf)</translation>
    </message>
    <message>
        <source>JPEG pictures (*.jpg *.jpeg)</source>
        <translation>JPEG-Bilder (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>SphericalImagesDock</name>
    <message>
        <source>Spherical Images</source>
        <translation>Sphärische Bilder</translation>
    </message>
    <message>
        <source>T: tantrix</source>
        <translation>T: Tangentenbild</translation>
    </message>
    <message>
        <source>The unit tangents T(t) on the unit sphere: the tantrix, as long as the curve&apos;s total curvature</source>
        <translation>Die Einheitstangenten T(t) auf der Einheitskugel: das Tangentenbild, so lang wie die Totalkrümmung der Kurve</translation>
    </message>
    <message>
        <source>N image</source>
        <translation>Bild von N</translation>
    </message>
    <message>
        <source>The principal normals N(t): broken where the curvature vanishes, where N turns over</source>
        <translation>Die Hauptnormalen N(t): unterbrochen, wo die Krümmung verschwindet, wo N umschlägt</translation>
    </message>
    <message>
        <source>B image</source>
        <translation>Bild von B</translation>
    </message>
    <message>
        <source>The binormals B(t), as long as the curve&apos;s total torsion: it stops or turns back where the torsion vanishes</source>
        <translation>Die Binormalen B(t), so lang wie die Totaltorsion der Kurve: Das Bild hält an oder kehrt um, wo die Torsion verschwindet</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>the end of the range must lie past its start</source>
        <translation>das Ende des Bereichs muss hinter seinem Anfang liegen</translation>
    </message>
    <message>
        <source>the curve is not finite at any of the 1001 points of the range</source>
        <translation>die Kurve ist an keinem der 1001 Punkte des Bereichs endlich</translation>
    </message>
    <message>
        <source>near t = %1</source>
        <translation>nahe t = %1</translation>
    </message>
    <message>
        <source>for t from about %1 to %2</source>
        <translation>für t von etwa %1 bis %2</translation>
    </message>
    <message>
        <source>The curve is not finite %1 (found among the %2 values of t it is checked at): it is drawn with a gap there</source>
        <translation>Die Kurve ist nicht endlich %1 (gefunden unter den %2 Werten von t, an denen sie geprüft wird): sie wird dort mit einer Lücke gezeichnet</translation>
    </message>
</context>
<context>
    <name>ViewerInterface</name>
    <message>
        <source>QGLViewer interface</source>
        <translation>QGLViewer-Oberfläche</translation>
    </message>
    <message>
        <source>:)</source>
        <translation>:)</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Pick curve</source>
        <translation>Kurve wählen</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>Sinuswelle</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Spirale</translation>
    </message>
    <message>
        <source>Helix</source>
        <translation>Schraubenlinie</translation>
    </message>
    <message>
        <source>Helix parameters :</source>
        <translation>Schraubenlinie:</translation>
    </message>
    <message>
        <source>Osc Circle &amp; Frenet</source>
        <translation>Schmiegkreis &amp; Frenet</translation>
    </message>
    <message>
        <source>Draw Osc Circle</source>
        <translation>Schmiegkreis zeigen</translation>
    </message>
    <message>
        <source>Calculate Radius</source>
        <translation>Radius berechnen</translation>
    </message>
    <message>
        <source>Draw Frenet Base</source>
        <translation>Dreibein zeigen</translation>
    </message>
    <message>
        <source>Torsion</source>
        <translation>Torsion</translation>
    </message>
    <message>
        <source>Ribbon Length</source>
        <translation>Länge des Bandes</translation>
    </message>
    <message>
        <source>Ribbon Width</source>
        <translation>Breite des Bandes</translation>
    </message>
    <message>
        <source>Force 2D</source>
        <translation>2D erzwingen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>TextLabel1</source>
        <translation>TextLabel1</translation>
    </message>
</context>
<context>
    <name>geometry</name>
    <message>
        <source>No osculating circle here: an inflection point, where the curvature vanishes at this t alone.</source>
        <translation>Hier gibt es keinen Schmiegkreis: ein Wendepunkt, an dem die Krümmung nur bei diesem t verschwindet.</translation>
    </message>
    <message>
        <source>No osculating circle here: a straight stretch, where the curvature is zero all along.</source>
        <translation>Hier gibt es keinen Schmiegkreis: ein gerades Stück, auf dem die Krümmung überall null ist.</translation>
    </message>
    <message>
        <source>No osculating circle here: the curve stops (its speed is zero), so it has no tangent either.</source>
        <translation>Hier gibt es keinen Schmiegkreis: die Kurve steht still (ihre Geschwindigkeit ist null), hat also auch keine Tangente.</translation>
    </message>
    <message>
        <source>No osculating circle here: the curve is not defined at this t.</source>
        <translation>Hier gibt es keinen Schmiegkreis: die Kurve ist bei diesem t nicht definiert.</translation>
    </message>
    <message>
        <source>κ exact %1</source>
        <translation>κ exakt %1</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>Schätzung</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exakt</translation>
    </message>
    <message>
        <source>κ</source>
        <translation>κ</translation>
    </message>
    <message>
        <source>1/κ</source>
        <translation>1/κ</translation>
    </message>
    <message>
        <source>τ</source>
        <translation>τ</translation>
    </message>
    <message>
        <source>No osculating circle here: a flat point, where the curvature vanishes at this t alone and the curve bends the same way on both sides.</source>
        <translation>Kein Schmiegkreis hier: ein Flachpunkt, an dem die Krümmung nur bei diesem t verschwindet und die Kurve sich auf beiden Seiten gleich biegt.</translation>
    </message>
    <message>
        <source>No osculating circle here: a cusp, where the curve stops and turns back the way it came.</source>
        <translation>Kein Schmiegkreis hier: eine Spitze, an der die Kurve anhält und den Weg zurückgeht, den sie kam.</translation>
    </message>
    <message>
        <source>No osculating circle here: a corner, where the curve leaves in another direction than it came.</source>
        <translation>Kein Schmiegkreis hier: eine Ecke, an der die Kurve in eine andere Richtung weitergeht, als sie kam.</translation>
    </message>
    <message>
        <source>~0 (rounding)</source>
        <translation>~0 (Rundung)</translation>
    </message>
    <message>
        <source>unreliable</source>
        <translation>unzuverlässig</translation>
    </message>
    <message>
        <source>%1 abs.</source>
        <translation>%1 abs.</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>The parametrisation stops here (its speed is zero): the curve it traces goes on, with the tangent and curvature of both sides.</source>
        <translation>Die Parametrisierung hält hier an (ihre Geschwindigkeit ist null): die Kurve, die sie beschreibt, geht weiter, mit der Tangente und Krümmung beider Seiten.</translation>
    </message>
    <message>
        <source>No osculating circle here: the curve bends differently on its two sides, so its curvature has no value at this t.</source>
        <translation>Kein Schmiegkreis hier: die Kurve biegt sich auf ihren beiden Seiten verschieden, daher hat ihre Krümmung bei diesem t keinen Wert.</translation>
    </message>
    <message>
        <source>Exact values as limits: a derivative is not defined at this t itself.</source>
        <translation>Exakte Werte als Grenzwerte: eine Ableitung ist bei diesem t selbst nicht definiert.</translation>
    </message>
    <message>
        <source>Unreliable estimate: the samples lie too far apart for this curvature.</source>
        <translation>Unzuverlässige Schätzung: die Stichproben liegen für diese Krümmung zu weit auseinander.</translation>
    </message>
    <message>
        <source>rel. diff</source>
        <translation>rel. Abw.</translation>
    </message>
    <message>
        <source>No osculating circle here: the curve is straight at this t, and begins to bend within the samples&apos; reach.</source>
        <translation>Kein Schmiegkreis hier: die Kurve ist bei diesem t gerade und beginnt in Reichweite der Stichproben sich zu biegen.</translation>
    </message>
    <message>
        <source>No osculating circle here: the curvature grows without bound towards this t.</source>
        <translation>Kein Schmiegkreis hier: die Krümmung wächst zu diesem t hin über alle Grenzen.</translation>
    </message>
    <message>
        <source>No osculating circle here: the curvature vanishes at this end of the curve.</source>
        <translation>Kein Schmiegkreis hier: die Krümmung verschwindet an diesem Ende der Kurve.</translation>
    </message>
    <message>
        <source>Unreliable estimate: rounding in the samples swamps what they show here.</source>
        <translation>Unzuverlässige Schätzung: die Rundung in den Stichproben überdeckt hier, was sie zeigen.</translation>
    </message>
    <message>
        <source>Unreliable estimate: the curve is not as smooth between the samples as the estimate takes it to be.</source>
        <translation>Unzuverlässige Schätzung: die Kurve ist zwischen den Stichproben nicht so glatt, wie die Schätzung annimmt.</translation>
    </message>
    <message>
        <source>r</source>
        <translation>r</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>|r&apos;|</source>
        <translation>|r&apos;|</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>osculating sphere radius</source>
        <translation>Radius der Schmiegkugel</translation>
    </message>
    <message>
        <source>|ω|</source>
        <translation>|ω|</translation>
    </message>
    <message>
        <source>No osculating sphere here: the torsion vanishes, the curve is plane here, and the osculating sphere is a plane.</source>
        <translation>Hier gibt es keine Schmiegkugel: Die Torsion verschwindet, die Kurve ist hier eben, und die Schmiegkugel ist eine Ebene.</translation>
    </message>
    <message>
        <source>No osculating sphere here: the torsion has no value at this t.</source>
        <translation>Hier gibt es keine Schmiegkugel: Die Torsion hat bei diesem t keinen Wert.</translation>
    </message>
    <message>
        <source>No osculating sphere here: there is no osculating circle at this t.</source>
        <translation>Hier gibt es keine Schmiegkugel: Bei diesem t gibt es keinen Schmiegkreis.</translation>
    </message>
    <message>
        <source>%1 = %2 of %3</source>
        <translation>%1 = %2 von %3</translation>
    </message>
    <message>
        <source>%1 exact %2</source>
        <translation>%1 exakt %2</translation>
    </message>
    <message>
        <source>Osculating sphere as a limit: the torsion and rho&apos; vanish together here, and the spheres on both sides meet.</source>
        <translation>Schmiegkugel als Grenzwert: Torsion und rho&apos; verschwinden hier zugleich, und die Kugeln beider Seiten treffen sich.</translation>
    </message>
    <message>
        <source>twist angle</source>
        <translation>Verdrehwinkel</translation>
    </message>
    <message>
        <source>total curvature</source>
        <translation>Totalkrümmung</translation>
    </message>
    <message>
        <source>total torsion</source>
        <translation>Totaltorsion</translation>
    </message>
    <message>
        <source>holonomy</source>
        <translation>Holonomie</translation>
    </message>
    <message>
        <source>N turns over here: the twist angle jumps by π, while the rotation-minimising frame goes on unbroken.</source>
        <translation>N klappt hier um: der Verdrehwinkel springt um π, das rotationsminimierende Bezugssystem läuft ungebrochen weiter.</translation>
    </message>
    <message>
        <source>No twist angle here: the curve has no principal normal N at this t.</source>
        <translation>Kein Verdrehwinkel hier: die Kurve hat bei diesem t keine Hauptnormale N.</translation>
    </message>
    <message>
        <source>No total curvature: the curve has no point on part of its range.</source>
        <translation>Keine Totalkrümmung: die Kurve hat auf einem Teil ihres Bereichs keinen Punkt.</translation>
    </message>
    <message>
        <source>No total curvature: the curvature has no finite value somewhere along the curve.</source>
        <translation>Keine Totalkrümmung: die Krümmung hat irgendwo entlang der Kurve keinen endlichen Wert.</translation>
    </message>
    <message>
        <source>No total torsion: the curve has no point on part of its range.</source>
        <translation>Keine Totaltorsion: die Kurve hat auf einem Teil ihres Bereichs keinen Punkt.</translation>
    </message>
    <message>
        <source>No total torsion: the torsion has no finite value somewhere along the curve.</source>
        <translation>Keine Totaltorsion: die Torsion hat irgendwo entlang der Kurve keinen endlichen Wert.</translation>
    </message>
    <message>
        <source>The ends meet at a corner of %1°: its angle counts into the total curvature.</source>
        <translation>Die Enden treffen sich in einer Ecke von %1°: ihr Winkel zählt zur Totalkrümmung.</translation>
    </message>
    <message>
        <source>Fenchel: a closed curve&apos;s total curvature is at least 2π, and 2π only for a plane convex curve.</source>
        <translation>Fenchel: die Totalkrümmung einer geschlossenen Kurve ist mindestens 2π, und genau 2π nur für eine ebene konvexe Kurve.</translation>
    </message>
    <message>
        <source>Not knotted: the total curvature is %1π, below 4π, and by Fáry and Milnor a knot&apos;s is above 4π.</source>
        <translation>Nicht verknotet: die Totalkrümmung ist %1π, unter 4π, und nach Fáry und Milnor liegt die eines Knotens über 4π.</translation>
    </message>
    <message>
        <source>A knot is allowed: the total curvature is %1π, above 4π, as Fáry and Milnor ask of a knot; it does not make the curve one.</source>
        <translation>Ein Knoten ist möglich: die Totalkrümmung ist %1π, über 4π, wie Fáry und Milnor es von einem Knoten verlangen; das macht die Kurve noch nicht zu einem.</translation>
    </message>
    <message>
        <source>Knotted or not: the total curvature is 4π to its digits, and Fáry and Milnor&apos;s bound decides nothing.</source>
        <translation>Verknotet oder nicht: die Totalkrümmung ist 4π auf ihre Stellen genau, und die Schranke von Fáry und Milnor entscheidet nichts.</translation>
    </message>
    <message>
        <source>No holonomy: the ends meet at a corner, where the frame has no one tangent to come back about.</source>
        <translation>Keine Holonomie: die Enden treffen sich in einer Ecke, wo das Bezugssystem keine eindeutige Tangente hat, um die es zurückkehren könnte.</translation>
    </message>
    <message>
        <source>No holonomy: the frame cannot be carried around the whole curve.</source>
        <translation>Keine Holonomie: das Bezugssystem lässt sich nicht um die ganze Kurve führen.</translation>
    </message>
    <message>
        <source>No holonomy: the curve does not close.</source>
        <translation>Keine Holonomie: die Kurve ist nicht geschlossen.</translation>
    </message>
    <message>
        <source>The binormal image stands still here: the torsion vanishes, so B stops (or turns back in a cusp).</source>
        <translation>Das Binormalenbild steht hier still: die Torsion verschwindet, also hält B an (oder kehrt in einer Spitze um).</translation>
    </message>
    <message>
        <source>N and B turn over here: the curvature passes through zero, and the normal and binormal images jump to the opposite side of the sphere.</source>
        <translation>N und B klappen hier um: die Krümmung geht durch null, und die Bilder der Normalen und der Binormalen springen auf die Gegenseite der Kugel.</translation>
    </message>
    <message>
        <source>Fenchel: the total curvature is 2π to its digits, the least a closed curve&apos;s can be, which only a plane convex curve has.</source>
        <translation>Fenchel: die Totalkrümmung ist auf ihre Stellen genau 2π, das Kleinste, was eine geschlossene Kurve haben kann, und nur eine ebene konvexe Kurve hat es.</translation>
    </message>
    <message>
        <source>No exact holonomy: the curve has no principal normal where its ends meet, to measure the Frenet frame&apos;s turn against.</source>
        <translation>Keine exakte Holonomie: Die Kurve hat dort, wo ihre Enden sich treffen, keine Hauptnormale, an der sich die Drehung des Frenet-Rahmens messen ließe.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>Rebuilt from κ and τ: largest distance %1 of the curve&apos;s size %2, at s = %3.</source>
        <translation>Aus κ und τ neu aufgebaut: größter Abstand %1 der Kurvengröße %2, bei s = %3.</translation>
    </message>
    <message>
        <source>Rebuilt both ways from s = %1: the curve has no principal normal at its start to set the frame.</source>
        <translation>In beide Richtungen ab s = %1 neu aufgebaut: die Kurve hat an ihrem Anfang keine Hauptnormale, die das Dreibein festlegt.</translation>
    </message>
    <message>
        <source>Not rebuilt from κ and τ: the curve has no arc length along its whole range, or the integration failed.</source>
        <translation>Nicht aus κ und τ neu aufgebaut: die Kurve hat keine Bogenlänge über ihren ganzen Bereich, oder die Integration ist gescheitert.</translation>
    </message>
    <message>
        <source>κ vanishes on the way, at s = %1: the theorem needs κ &gt; 0, τ has no value there (0 is taken), and the rebuilt curve may part from the curve.</source>
        <translation>κ verschwindet unterwegs, bei s = %1: der Satz verlangt κ &gt; 0, τ hat dort keinen Wert (0 wird genommen), und die neu aufgebaute Kurve kann sich von der Kurve lösen.</translation>
    </message>
    <message>
        <source>κ comes near 0 at s = %1 (below %2 of one over the curve&apos;s size): the Frenet frame is barely fixed there.</source>
        <translation>κ kommt bei s = %1 nahe an 0 (unter %2 von eins durch die Kurvengröße): das Frenet-Dreibein ist dort kaum festgelegt.</translation>
    </message>
    <message>
        <source>Closes: the end meets the start within %1 of its size and its frame within %2 rad.</source>
        <translation>Geschlossen: das Ende trifft den Anfang bis auf %1 ihrer Größe und sein Dreibein bis auf %2 rad.</translation>
    </message>
    <message>
        <source>Does not close: the end misses the start by %1 (%2 of its size) and its frame by %3 rad.</source>
        <translation>Nicht geschlossen: das Ende verfehlt den Anfang um %1 (%2 der Größe der Kurve) und sein Dreibein um %3 rad.</translation>
    </message>
    <message>
        <source>Not rebuilt from κ and τ: the integration takes more than %1 s along this curve.</source>
        <translation>Nicht aus κ und τ neu aufgebaut: die Integration braucht entlang dieser Kurve mehr als %1 s.</translation>
    </message>
</context>
<context>
    <name>keytable</name>
    <message>
        <source>opens a scene (File &gt; Open Scene...)</source>
        <translation>öffnet eine Szene (Datei &gt; Szene öffnen...)</translation>
    </message>
    <message>
        <source>saves what is on screen as a scene (File &gt; Save Scene As...)</source>
        <translation>speichert, was zu sehen ist, als Szene (Datei &gt; Szene speichern unter...)</translation>
    </message>
    <message>
        <source>saves a picture of the view (File &gt; Save Picture...)</source>
        <translation>speichert ein Bild der Ansicht (Datei &gt; Bild speichern...)</translation>
    </message>
    <message>
        <source>quits the program (File &gt; Quit)</source>
        <translation>beendet das Programm (Datei &gt; Beenden)</translation>
    </message>
    <message>
        <source>toggles full screen (View &gt; Full Screen)</source>
        <translation>schaltet das Vollbild ein und aus (Ansicht &gt; Vollbild)</translation>
    </message>
    <message>
        <source>starts or stops moving the cursor along the curve (View &gt; Animate Cursor)</source>
        <translation>startet oder stoppt die Bewegung des Cursors entlang der Kurve (Ansicht &gt; Cursor animieren)</translation>
    </message>
    <message>
        <source>moves the cursor faster (View &gt; Animate Faster)</source>
        <translation>bewegt den Cursor schneller (Ansicht &gt; Schneller animieren)</translation>
    </message>
    <message>
        <source>moves the cursor slower (View &gt; Animate Slower)</source>
        <translation>bewegt den Cursor langsamer (Ansicht &gt; Langsamer animieren)</translation>
    </message>
    <message>
        <source>switches the lecture view on and off: the picture alone, thick and labelled (View &gt; Lecture View)</source>
        <translation>schaltet die Vorlesungsansicht ein und aus: nur das Bild, dick und beschriftet (Ansicht &gt; Vorlesungsansicht)</translation>
    </message>
    <message>
        <source>moves the cursor one step (%L1) forward</source>
        <translation>bewegt den Cursor einen Schritt (%L1) vor</translation>
    </message>
    <message>
        <source>moves the cursor one step back</source>
        <translation>bewegt den Cursor einen Schritt zurück</translation>
    </message>
    <message>
        <source>moves the cursor ten steps (%L1) forward</source>
        <translation>bewegt den Cursor zehn Schritte (%L1) vor</translation>
    </message>
    <message>
        <source>moves the cursor ten steps back</source>
        <translation>bewegt den Cursor zehn Schritte zurück</translation>
    </message>
    <message>
        <source>shows the sine wave (Curve &gt; Sine Wave)</source>
        <translation>zeigt die Sinuswelle (Kurve &gt; Sinuswelle)</translation>
    </message>
    <message>
        <source>shows the loop (Curve &gt; Loop)</source>
        <translation>zeigt die Schleife (Kurve &gt; Schleife)</translation>
    </message>
    <message>
        <source>shows the spiral (Curve &gt; Spiral)</source>
        <translation>zeigt die Spirale (Kurve &gt; Spirale)</translation>
    </message>
    <message>
        <source>shows the helix (Curve &gt; Helix)</source>
        <translation>zeigt die Schraubenlinie (Kurve &gt; Schraubenlinie)</translation>
    </message>
    <message>
        <source>switches Force 2D on and off (View &gt; Force 2D)</source>
        <translation>schaltet 2D erzwingen ein und aus (Ansicht &gt; 2D erzwingen)</translation>
    </message>
    <message>
        <source>shows or hides the world axes (View &gt; Axes)</source>
        <translation>zeigt oder verbirgt die Weltachsen (Ansicht &gt; Achsen)</translation>
    </message>
    <message>
        <source>shows or hides the reference grid (View &gt; Grid)</source>
        <translation>zeigt oder verbirgt das Gitter (Ansicht &gt; Gitter)</translation>
    </message>
    <message>
        <source>opens this help window (Help &gt; Help)</source>
        <translation>öffnet dieses Hilfefenster (Hilfe &gt; Hilfe)</translation>
    </message>
    <message>
        <source>shows or hides the frame rate in the view</source>
        <translation>zeigt oder verbirgt die Bildrate in der Ansicht</translation>
    </message>
    <message>
        <source>shows or hides every text drawn in the view: the readout, the frame rate</source>
        <translation>zeigt oder verbirgt alle Texte in der Ansicht: die Werte, die Bildrate</translation>
    </message>
    <message>
        <source>copies a picture of the view to the clipboard</source>
        <translation>kopiert ein Bild der Ansicht in die Zwischenablage</translation>
    </message>
    <message>
        <source>switches the mouse between turning the camera around the scene and flying through it</source>
        <translation>schaltet die Maus zwischen Drehen der Kamera um die Szene und Fliegen durch sie um</translation>
    </message>
    <message>
        <source>moves the camera to the left</source>
        <translation>bewegt die Kamera nach links</translation>
    </message>
    <message>
        <source>moves the camera to the right</source>
        <translation>bewegt die Kamera nach rechts</translation>
    </message>
    <message>
        <source>moves the camera up</source>
        <translation>bewegt die Kamera nach oben</translation>
    </message>
    <message>
        <source>moves the camera down</source>
        <translation>bewegt die Kamera nach unten</translation>
    </message>
    <message>
        <source>makes the arrow keys and flying move the camera faster</source>
        <translation>lässt Pfeiltasten und Fliegen die Kamera schneller bewegen</translation>
    </message>
    <message>
        <source>makes the arrow keys and flying move the camera slower</source>
        <translation>lässt Pfeiltasten und Fliegen die Kamera langsamer bewegen</translation>
    </message>
    <message>
        <source>shows or hides the saved camera paths</source>
        <translation>zeigt oder verbirgt die gespeicherten Kamerapfade</translation>
    </message>
    <message>
        <source>F1 ... F12</source>
        <translation>F1 ... F12</translation>
    </message>
    <message>
        <source>moves the camera to the position saved under that key, or plays the camera path saved there</source>
        <translation>bringt die Kamera an die unter dieser Taste gespeicherte Stelle oder spielt den dort gespeicherten Kamerapfad ab</translation>
    </message>
    <message>
        <source>Alt+F1 ... Alt+F12</source>
        <translation>Alt+F1 ... Alt+F12</translation>
    </message>
    <message>
        <source>saves the camera position under that key, or adds it to the camera path saved there</source>
        <translation>speichert die Kameraposition unter dieser Taste oder fügt sie dem dort gespeicherten Kamerapfad hinzu</translation>
    </message>
    <message>
        <source>Alt+F1 ... Alt+F12, then the same F key</source>
        <translation>Alt+F1 ... Alt+F12, dann dieselbe F-Taste</translation>
    </message>
    <message>
        <source>deletes what is saved under that key</source>
        <translation>löscht, was unter dieser Taste gespeichert ist</translation>
    </message>
    <message>
        <source>copies the readout&apos;s values at the cursor as text (View &gt; Copy Values)</source>
        <translation>kopiert die Werte der Anzeige am Cursor als Text (Ansicht &gt; Werte kopieren)</translation>
    </message>
    <message>
        <source>frames the whole curve, from where the camera points (View &gt; Fit Curve)</source>
        <translation>zeigt die ganze Kurve, aus der Richtung, in die die Kamera blickt (Ansicht &gt; Kurve einpassen)</translation>
    </message>
    <message>
        <source>rides along the curve behind the cursor, or stops riding (View &gt; Ride the Curve)</source>
        <translation>fährt hinter dem Cursor die Kurve entlang oder beendet die Fahrt (Ansicht &gt; Auf der Kurve fahren)</translation>
    </message>
    <message>
        <source>stops the ride; otherwise leaves full screen; otherwise saves the view, the settings and the curve, and quits</source>
        <translation>beendet die Fahrt; sonst verlässt es das Vollbild; sonst speichert es die Ansicht, die Einstellungen und die Kurve und beendet das Programm</translation>
    </message>
</context>
<context>
    <name>mousehelp</name>
    <message>
        <source>Drag with the left button</source>
        <translation>Mit der linken Taste ziehen</translation>
    </message>
    <message>
        <source>turns the view around its pivot, the middle of the scene unless you set another (not with Force 2D)</source>
        <translation>dreht die Ansicht um ihren Drehpunkt, die Mitte der Szene, wenn kein anderer gesetzt ist (nicht bei „2D erzwingen“)</translation>
    </message>
    <message>
        <source>Drag with the right button</source>
        <translation>Mit der rechten Taste ziehen</translation>
    </message>
    <message>
        <source>moves the view sideways and up and down</source>
        <translation>verschiebt die Ansicht seitlich und nach oben und unten</translation>
    </message>
    <message>
        <source>Drag with the middle button</source>
        <translation>Mit der mittleren Taste ziehen</translation>
    </message>
    <message>
        <source>zooms in and out</source>
        <translation>vergrößert und verkleinert</translation>
    </message>
    <message>
        <source>Turn the mouse wheel</source>
        <translation>Mausrad drehen</translation>
    </message>
    <message>
        <source>Hold the R key and drag with the left button</source>
        <translation>Taste R halten und mit der linken Taste ziehen</translation>
    </message>
    <message>
        <source>turns the view about your line of sight (not with Force 2D)</source>
        <translation>dreht die Ansicht um die Blickrichtung (nicht bei „2D erzwingen“)</translation>
    </message>
    <message>
        <source>Shift + drag with the middle button</source>
        <translation>Umschalt + mit der mittleren Taste ziehen</translation>
    </message>
    <message>
        <source>draws a rectangle and zooms in on it</source>
        <translation>zieht ein Rechteck auf und vergrößert darauf</translation>
    </message>
    <message>
        <source>Shift + click with the right button</source>
        <translation>Umschalt + Klick mit der rechten Taste</translation>
    </message>
    <message>
        <source>makes the point under the mouse the pivot the view turns around; in empty space, the middle of the scene again</source>
        <translation>macht den Punkt unter der Maus zum Drehpunkt der Ansicht; ins Leere wieder die Mitte der Szene</translation>
    </message>
    <message>
        <source>Hold the Z key and click with the left button</source>
        <translation>Taste Z halten und mit der linken Taste klicken</translation>
    </message>
    <message>
        <source>zooms in on the point under the mouse</source>
        <translation>vergrößert auf den Punkt unter der Maus</translation>
    </message>
    <message>
        <source>Hold the Z key and click with the right button</source>
        <translation>Taste Z halten und mit der rechten Taste klicken</translation>
    </message>
    <message>
        <source>zooms out to show the whole scene</source>
        <translation>verkleinert, bis die ganze Szene zu sehen ist</translation>
    </message>
    <message>
        <source>Double-click with the left button</source>
        <translation>Doppelklick mit der linken Taste</translation>
    </message>
    <message>
        <source>squares the view up with the nearest of the world axes</source>
        <translation>richtet die Ansicht an den nächstgelegenen Weltachsen aus</translation>
    </message>
    <message>
        <source>Double-click with the middle button</source>
        <translation>Doppelklick mit der mittleren Taste</translation>
    </message>
    <message>
        <source>shows the whole scene</source>
        <translation>zeigt die ganze Szene</translation>
    </message>
    <message>
        <source>Double-click with the right button</source>
        <translation>Doppelklick mit der rechten Taste</translation>
    </message>
    <message>
        <source>brings the middle of the scene to the middle of the view</source>
        <translation>rückt die Mitte der Szene in die Mitte der Ansicht</translation>
    </message>
    <message>
        <source>Shift + click with the left button</source>
        <translation>Umschalt + Klick mit der linken Taste</translation>
    </message>
    <message>
        <source>on a control point (a small red sphere), selects or unselects it; in empty space, unselects all</source>
        <translation>auf einem Kontrollpunkt (einer kleinen roten Kugel): wählt ihn aus oder ab; ins Leere: hebt jede Auswahl auf</translation>
    </message>
    <message>
        <source>Ctrl + drag with the right button</source>
        <translation>Strg + mit der rechten Taste ziehen</translation>
    </message>
    <message>
        <source>moves the selected control points; the curve follows them</source>
        <translation>bewegt die ausgewählten Kontrollpunkte; die Kurve folgt ihnen</translation>
    </message>
    <message>
        <source>Ctrl + drag with the left button</source>
        <translation>Strg + mit der linken Taste ziehen</translation>
    </message>
    <message>
        <source>turns the selected control points around their centre (not with Force 2D)</source>
        <translation>dreht die ausgewählten Kontrollpunkte um ihre Mitte (nicht bei „2D erzwingen“)</translation>
    </message>
    <message>
        <source>Ctrl + drag with the middle button</source>
        <translation>Strg + mit der mittleren Taste ziehen</translation>
    </message>
    <message>
        <source>moves the selected control points towards you or away from you (not with Force 2D)</source>
        <translation>bewegt die ausgewählten Kontrollpunkte auf Sie zu oder von Ihnen weg (nicht bei „2D erzwingen“)</translation>
    </message>
    <message>
        <source>Ctrl + turn the mouse wheel</source>
        <translation>Strg + Mausrad drehen</translation>
    </message>
    <message>
        <source>Ctrl + hold the R key and drag with the left button</source>
        <translation>Strg + Taste R halten und mit der linken Taste ziehen</translation>
    </message>
    <message>
        <source>turns the selected control points about your line of sight (not with Force 2D)</source>
        <translation>dreht die ausgewählten Kontrollpunkte um die Blickrichtung (nicht bei „2D erzwingen“)</translation>
    </message>
    <message>
        <source>Ctrl + double-click with the left button</source>
        <translation>Strg + Doppelklick mit der linken Taste</translation>
    </message>
    <message>
        <source>turns the selected control points so that their frame lines up with the view</source>
        <translation>dreht die ausgewählten Kontrollpunkte so, dass ihr Rahmen an der Ansicht ausgerichtet ist</translation>
    </message>
    <message>
        <source>Ctrl + double-click with the right button</source>
        <translation>Strg + Doppelklick mit der rechten Taste</translation>
    </message>
    <message>
        <source>moves the selected control points to the middle of the view</source>
        <translation>bewegt die ausgewählten Kontrollpunkte in die Mitte der Ansicht</translation>
    </message>
</context>
<context>
    <name>panelguide</name>
    <message>
        <source>Sine wave</source>
        <translation>Sinuswelle</translation>
    </message>
    <message>
        <source>Draw a sine wave from control point A to control point B</source>
        <translation>Eine Sinuswelle von Kontrollpunkt A zu Kontrollpunkt B zeichnen</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <source>Draw a loop: two small turns along the line from control point B to control point A</source>
        <translation>Eine Schleife zeichnen: zwei kleine Windungen entlang der Strecke von Kontrollpunkt B zu Kontrollpunkt A</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Spirale</translation>
    </message>
    <message>
        <source>Draw a spiral of two turns out from the world origin; the control points set its size and direction</source>
        <translation>Eine Spirale von zwei Windungen aus dem Ursprung zeichnen; die Kontrollpunkte bestimmen Größe und Richtung</translation>
    </message>
    <message>
        <source>Helix</source>
        <translation>Schraubenlinie</translation>
    </message>
    <message>
        <source>Draw a helix whose axis runs from control point A to control point B; set its radius and turns below</source>
        <translation>Eine Schraubenlinie zeichnen, deren Achse von Kontrollpunkt A zu Kontrollpunkt B läuft; Radius und Windungen darunter einstellen</translation>
    </message>
    <message>
        <source>Helix radius</source>
        <translation>Radius der Schraubenlinie</translation>
    </message>
    <message>
        <source>Helix radius: from 0 (left) to %L1 (right) world units</source>
        <translation>Radius der Schraubenlinie: von 0 (links) bis %L1 (rechts) Welteinheiten</translation>
    </message>
    <message>
        <source>Helix turns</source>
        <translation>Windungen der Schraubenlinie</translation>
    </message>
    <message>
        <source>Number of turns of the helix, from %1 to %2</source>
        <translation>Zahl der Windungen der Schraubenlinie, von %1 bis %2</translation>
    </message>
    <message>
        <source>Draw the osculating circle</source>
        <translation>Den Schmiegkreis zeigen</translation>
    </message>
    <message>
        <source>Show the osculating circle at the cursor: the circle that fits the curve best there</source>
        <translation>Den Schmiegkreis am Cursor zeigen: den Kreis, der sich dort am besten an die Kurve schmiegt</translation>
    </message>
    <message>
        <source>Calculate the radius</source>
        <translation>Den Radius berechnen</translation>
    </message>
    <message>
        <source>Take the circle&apos;s radius from the curvature (radius = 1 / curvature) instead of the vertical slider</source>
        <translation>Den Radius des Kreises aus der Krümmung nehmen (Radius = 1 / Krümmung) statt vom senkrechten Schieberegler</translation>
    </message>
    <message>
        <source>Draw the Frenet base</source>
        <translation>Das begleitende Dreibein zeigen</translation>
    </message>
    <message>
        <source>Show the tangent (red), the principal normal (green) and the binormal (blue) at the cursor</source>
        <translation>Tangente (rot), Hauptnormale (grün) und Binormale (blau) am Cursor zeigen</translation>
    </message>
    <message>
        <source>Ribbon length</source>
        <translation>Länge des Bandes</translation>
    </message>
    <message>
        <source>Ribbon length: how far the ribbon reaches on each side of the cursor, from %L1 to %L2 in t</source>
        <translation>Länge des Bandes: wie weit es auf jeder Seite des Cursors reicht, von %L1 bis %L2 in t</translation>
    </message>
    <message>
        <source>Ribbon width</source>
        <translation>Breite des Bandes</translation>
    </message>
    <message>
        <source>Ribbon width: from 0 to %L1 world units</source>
        <translation>Breite des Bandes: von 0 bis %L1 Welteinheiten</translation>
    </message>
    <message>
        <source>Force 2D</source>
        <translation>2D erzwingen</translation>
    </message>
    <message>
        <source>Flatten the control points onto the plane z = 0 and look at it from above, without rotation</source>
        <translation>Die Kontrollpunkte auf die Ebene z = 0 legen und sie ohne Drehung von oben betrachten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Open the help window (H)</source>
        <translation>Das Hilfefenster öffnen (H)</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <source>The last change made, as the viewer reports it</source>
        <translation>Die letzte Änderung, wie die Ansicht sie meldet</translation>
    </message>
    <message>
        <source>Trial radius of the osculating circle</source>
        <translation>Probeweiser Radius des Schmiegkreises</translation>
    </message>
    <message>
        <source>Trial radius of the osculating circle, used while &quot;Calculate Radius&quot; is off: from %L1 world units at the bottom to 0 at the top (moving it up makes the circle smaller)</source>
        <translation>Probeweiser Radius des Schmiegkreises, solange „Radius berechnen“ aus ist: von %L1 Welteinheiten unten bis 0 oben (nach oben wird der Kreis kleiner)</translation>
    </message>
    <message>
        <source>Cursor position</source>
        <translation>Position des Cursors</translation>
    </message>
    <message>
        <source>Cursor: the position t along the curve, from 0 (left) to 1 (right), in steps of %L1</source>
        <translation>Cursor: die Stelle t entlang der Kurve, von 0 (links) bis 1 (rechts), in Schritten von %L1</translation>
    </message>
    <message>
        <source>Colour key</source>
        <translation>Farbskala</translation>
    </message>
    <message>
        <source>Quillmark</source>
        <translation>Quillmark</translation>
    </message>
    <message>
        <source>Quillmark: curvature and torsion of space curves</source>
        <translation>Quillmark: Krümmung und Torsion von Raumkurven</translation>
    </message>
    <message>
        <source>3D view</source>
        <translation>3D-Ansicht</translation>
    </message>
    <message>
        <source>The curve, its control points and the cursor. Shift + click a control point to select it, Ctrl + drag to move the selection</source>
        <translation>Die Kurve, ihre Kontrollpunkte und der Cursor. Umschalt + Klick wählt einen Kontrollpunkt aus, Strg + Ziehen bewegt die Auswahl</translation>
    </message>
    <message>
        <source>The radius (slider) and the number of turns (box) of the helix</source>
        <translation>Radius (Schieberegler) und Zahl der Windungen (Feld) der Schraubenlinie</translation>
    </message>
    <message>
        <source>Greyed out: it shapes the helix only. Choose Helix to use it.</source>
        <translation>Ausgegraut: formt nur die Schraubenlinie. „Schraubenlinie“ wählen, um es zu nutzen.</translation>
    </message>
    <message>
        <source>Colour key: %1</source>
        <translation>Farbskala: %1</translation>
    </message>
</context>
<context>
    <name>safefile</name>
    <message>
        <source>it is a symbolic link</source>
        <translation>es ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the write was interrupted</source>
        <translation>das Schreiben wurde unterbrochen</translation>
    </message>
    <message>
        <source>it is larger than %L1 bytes</source>
        <translation>es ist größer als %L1 Bytes</translation>
    </message>
    <message>
        <source>the working folder %1 has been deleted</source>
        <translation>der Arbeitsordner %1 wurde gelöscht</translation>
    </message>
</context>
<context>
    <name>scene</name>
    <message>
        <source>the file is larger than %L1 bytes</source>
        <translation>die Datei ist größer als %L1 Bytes</translation>
    </message>
    <message>
        <source>it is not a scene: %1 at character %2</source>
        <translation>es ist keine Szene: %1 bei Zeichen %2</translation>
    </message>
    <message>
        <source>it is not a scene: the document is not an object</source>
        <translation>es ist keine Szene: das Dokument ist kein Objekt</translation>
    </message>
    <message>
        <source>it is not a scene of this program</source>
        <translation>es ist keine Szene dieses Programms</translation>
    </message>
    <message>
        <source>it is a scene of version %1, which this program does not know (it reads version %2)</source>
        <translation>es ist eine Szene der Version %1, die dieses Programm nicht kennt (es liest Version %2)</translation>
    </message>
    <message>
        <source>&quot;controlPoints&quot; must be two points</source>
        <translation>„controlPoints“ müssen zwei Punkte sein</translation>
    </message>
    <message>
        <source>the camera stands too far from the scene</source>
        <translation>die Kamera steht zu weit von der Szene entfernt</translation>
    </message>
    <message>
        <source>the camera does not show the control points</source>
        <translation>die Kamera zeigt die Kontrollpunkte nicht</translation>
    </message>
    <message>
        <source>&quot;readoutRows&quot; must be a list of row names</source>
        <translation>„readoutRows“ muss eine Liste von Zeilennamen sein</translation>
    </message>
    <message>
        <source>&quot;curve&quot; must be one of: sine wave, loop, spiral, helix, own, kappa tau</source>
        <translation>„curve“ muss eines davon sein: sine wave, loop, spiral, helix, own, kappa tau</translation>
    </message>
    <message>
        <source>the camera does not show the start point of the curve from kappa and tau</source>
        <translation>die Kamera zeigt den Startpunkt der Kurve aus Kappa und Tau nicht</translation>
    </message>
</context>
<context>
    <name>scene::Reader</name>
    <message>
        <source>the field &quot;%1&quot; is missing</source>
        <translation>das Feld „%1“ fehlt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an object</source>
        <translation>„%1“ muss ein Objekt sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a number from %L2 to %L3</source>
        <translation>„%1“ muss eine Zahl von %L2 bis %L3 sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number</source>
        <translation>„%1“ muss eine ganze Zahl sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be true or false</source>
        <translation>„%1“ muss true oder false sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be text</source>
        <translation>„%1“ muss Text sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be three numbers</source>
        <translation>„%1“ müssen drei Zahlen sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be three numbers from %L2 to %L3</source>
        <translation>„%1“ müssen drei Zahlen von %L2 bis %L3 sein</translation>
    </message>
    <message>
        <source>the parameter &quot;%1&quot; must have its value from &quot;from&quot; to &quot;to&quot;, and &quot;to&quot; past &quot;from&quot;</source>
        <translation>der Parameter &quot;%1&quot; muss seinen Wert von &quot;from&quot; bis &quot;to&quot; haben, und &quot;to&quot; muss hinter &quot;from&quot; liegen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be four numbers, not all zero</source>
        <translation>„%1“ müssen vier Zahlen sein, nicht alle null</translation>
    </message>
</context>
</TS>
