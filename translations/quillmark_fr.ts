<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CurvaturePlot</name>
    <message>
        <source>cursor</source>
        <translation>curseur</translation>
    </message>
    <message>
        <source>Curvature and Torsion</source>
        <translation>Courbure et torsion</translation>
    </message>
    <message>
        <source>Curvature κ(t)</source>
        <translation>Courbure κ(t)</translation>
    </message>
    <message>
        <source>κ estimate</source>
        <translation>κ estimée</translation>
    </message>
    <message>
        <source>κ exact</source>
        <translation>κ exacte</translation>
    </message>
    <message>
        <source>Torsion τ(t)</source>
        <translation>Torsion τ(t)</translation>
    </message>
    <message>
        <source>τ estimate</source>
        <translation>τ estimée</translation>
    </message>
    <message>
        <source>τ exact</source>
        <translation>τ exacte</translation>
    </message>
    <message>
        <source>Twist angle (rad)</source>
        <translation>Angle de torsion du repère (rad)</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>estimation</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exact</translation>
    </message>
    <message>
        <source>twist angle</source>
        <translation>angle de torsion du repère</translation>
    </message>
    <message>
        <source>The angle from the rotation-minimising frame&apos;s normal to the Frenet normal along the curve: the integral of the torsion, with a jump of π where N turns over</source>
        <translation>L&apos;angle de la normale du repère à rotation minimale à la normale de Frenet le long de la courbe : l&apos;intégrale de la torsion, avec un saut de π là où N se retourne</translation>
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
        <translation>Explorateur de courbes gauches</translation>
    </message>
    <message>
        <source>Explore the Frenet base, osculating circle and torsion of space curves</source>
        <extracomment>The menu entry&apos;s tooltip</extracomment>
        <translation>Explorer le repère de Frenet, le cercle osculateur et la torsion des courbes gauches</translation>
    </message>
    <message>
        <source>curve;curvature;torsion;Frenet;geometry;</source>
        <extracomment>Words to find the program by in the desktop&apos;s search, each one ended by a semicolon, the last one too</extracomment>
        <translation>courbe;courbure;torsion;Frenet;géométrie;</translation>
    </message>
    <message>
        <source>Explore the curvature and torsion of space curves</source>
        <extracomment>One line in a software centre, under the program&apos;s name</extracomment>
        <translation>Explorer la courbure et la torsion des courbes gauches</translation>
    </message>
    <message>
        <source>A helix with its Frenet base and ribbon</source>
        <extracomment>The screenshot&apos;s caption in a software centre</extracomment>
        <translation>Une hélice avec son repère de Frenet et son ruban</translation>
    </message>
    <message>
        <source>Quillmark scene</source>
        <extracomment>The file type of saved scenes, in file managers</extracomment>
        <translation>Scène Quillmark</translation>
    </message>
</context>
<context>
    <name>FormulaCurve</name>
    <message>
        <source>is longer than %1 characters</source>
        <translation>dépasse %1 caractères</translation>
    </message>
    <message>
        <source>is not a finite number</source>
        <translation>n&apos;est pas un nombre fini</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>est vide</translation>
    </message>
    <message>
        <source>comparisons and conditionals (&quot;%1&quot;) cannot be differentiated</source>
        <translation>les comparaisons et les conditions (« %1 ») ne se dérivent pas</translation>
    </message>
    <message>
        <source>a power of a power needs parentheses: write (2^3)^2 or 2^(3^2), not 2^3^2</source>
        <translation>une puissance d&apos;une puissance demande des parenthèses : écrivez (2^3)^2 ou 2^(3^2), et non 2^3^2</translation>
    </message>
    <message>
        <source>... (a number of %L1 digits)</source>
        <translation>... (un nombre de %L1 chiffres)</translation>
    </message>
    <message>
        <source>needs more memory than there is</source>
        <translation>demande plus de mémoire qu&apos;il n&apos;y en a</translation>
    </message>
    <message>
        <source>cannot be worked with</source>
        <translation>ne peut pas être traitée</translation>
    </message>
    <message>
        <source>was stopped before it was worked out</source>
        <translation>a été arrêtée avant d&apos;être calculée</translation>
    </message>
    <message>
        <source>must lie between -%L1 and %L1</source>
        <translation>doit être comprise entre -%L1 et %L1</translation>
    </message>
    <message>
        <source>first</source>
        <translation>première</translation>
    </message>
    <message>
        <source>second</source>
        <translation>deuxième</translation>
    </message>
    <message>
        <source>third</source>
        <translation>troisième</translation>
    </message>
    <message>
        <source>its %1 derivative is too long to be evaluated (more than %L2 characters): write it more simply</source>
        <translation>sa %1 dérivée est trop longue pour être évaluée (plus de %L2 caractères) : écrivez-la plus simplement</translation>
    </message>
    <message>
        <source>%1 is too large a number to work with (about 10^%L2)</source>
        <translation>%1 est un nombre trop grand pour être traité (environ 10^%L2)</translation>
    </message>
    <message>
        <source>%1 is not a real number that can be worked with</source>
        <translation>%1 n&apos;est pas un nombre réel utilisable</translation>
    </message>
    <message>
        <source>a number of about 10^%L1 is too large to work with</source>
        <translation>un nombre d&apos;environ 10^%L1 est trop grand pour être traité</translation>
    </message>
    <message>
        <source>%1 is too small a number to work with (about 10^%L2)</source>
        <translation>%1 est un nombre trop petit pour être traité (environ 10^%L2)</translation>
    </message>
    <message>
        <source>its %1 derivative is too large to be evaluated: write it more simply</source>
        <translation>sa %1 dérivée est trop grande pour être évaluée : écrivez-la plus simplement</translation>
    </message>
    <message>
        <source>reads differently to the evaluator and the differentiator: add parentheses, or keep its numbers smaller</source>
        <translation>est lue différemment par l&apos;évaluateur et le dérivateur : ajoutez des parenthèses ou utilisez des nombres plus petits</translation>
    </message>
    <message>
        <source>%1 would need exact numbers of more than %L2 digits</source>
        <translation>%1 demanderait des nombres exacts de plus de %L2 chiffres</translation>
    </message>
    <message>
        <source>each value must lie within its range, each range&apos;s end past its start</source>
        <translation>chaque valeur doit se trouver dans son intervalle, chaque fin d&apos;intervalle après son début</translation>
    </message>
    <message>
        <source>its %1 derivative cannot be evaluated: write it more simply</source>
        <translation>sa dérivée %1 ne peut pas être évaluée : écrivez-la plus simplement</translation>
    </message>
    <message numerus="yes">
        <source>%1, and in %n more places</source>
        <translation>
            <numerusform>%1, et en %n autre endroit</numerusform>
            <numerusform>%1, et en %n autres endroits</numerusform>
        </translation>
    </message>
    <message>
        <source>a comma has no place in a formula: decimals are written with a point, as in 0.5</source>
        <translation>une virgule n&apos;a pas sa place dans une formule : les décimales s&apos;écrivent avec un point, comme 0.5</translation>
    </message>
    <message>
        <source>the natural logarithm is written log: write log(%1), not ln(%1)</source>
        <translation>le logarithme népérien s&apos;écrit log : écrivez log(%1), et non ln(%1)</translation>
    </message>
    <message>
        <source>decimals are written with a point: write %1.%2, not %1,%2</source>
        <translation>les décimales s&apos;écrivent avec un point : écrivez %1.%2, et non %1,%2</translation>
    </message>
    <message>
        <source>a product is written with *: write %1*%2, not %3</source>
        <translation>un produit s&apos;écrit avec * : écrivez %1*%2, et non %3</translation>
    </message>
    <message>
        <source>a power is written with ^: write %1^2, not %1**2</source>
        <translation>une puissance s&apos;écrit avec ^ : écrivez %1^2, et non %1**2</translation>
    </message>
    <message>
        <source>%1 is a function: write what it is applied to in parentheses, as in %1(%2)</source>
        <translation>%1 est une fonction : écrivez son argument entre parenthèses, comme %1(%2)</translation>
    </message>
    <message>
        <source>the range is made of numbers and constants: %1 has no place in it</source>
        <translation>l&apos;intervalle se compose de nombres et de constantes : %1 n&apos;y a pas sa place</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name that a formula in %2 knows: its variable is %2</source>
        <translation>« %1 » n&apos;est pas un nom connu d&apos;une formule en %2 : sa variable est %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name that a formula knows</source>
        <translation>« %1 » n&apos;est pas un nom connu d&apos;une formule</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no place in a formula</source>
        <translation>« %1 » n&apos;a pas sa place dans une formule</translation>
    </message>
    <message>
        <source>the operator %1 is out of place here</source>
        <translation>l&apos;opérateur %1 n&apos;est pas à sa place ici</translation>
    </message>
    <message>
        <source>ends where more is needed</source>
        <translation>s&apos;arrête là où il manque encore quelque chose</translation>
    </message>
    <message>
        <source>the number %1 is out of place here: is an operator missing before it?</source>
        <translation>le nombre %1 n&apos;est pas à sa place ici : manque-t-il un opérateur avant lui ?</translation>
    </message>
    <message>
        <source>%1 is out of place here: is an operator missing before it?</source>
        <translation>%1 n&apos;est pas à sa place ici : manque-t-il un opérateur avant ?</translation>
    </message>
    <message>
        <source>the function %1 is out of place here: is an operator missing before it?</source>
        <translation>la fonction %1 n&apos;est pas à sa place ici : manque-t-il un opérateur avant elle ?</translation>
    </message>
    <message>
        <source>this parenthesis is out of place</source>
        <translation>cette parenthèse n&apos;est pas à sa place</translation>
    </message>
    <message>
        <source>a closing parenthesis is missing</source>
        <translation>il manque une parenthèse fermante</translation>
    </message>
    <message>
        <source>%1 takes one value in its parentheses, as in %1(%2)</source>
        <translation>%1 prend une valeur entre ses parenthèses, comme %1(%2)</translation>
    </message>
    <message>
        <source>quotation marks have no place in a formula</source>
        <translation>les guillemets n&apos;ont pas leur place dans une formule</translation>
    </message>
    <message>
        <source>a name in it is too long</source>
        <translation>un nom y est trop long</translation>
    </message>
    <message>
        <source>is too long to be evaluated</source>
        <translation>est trop longue pour être évaluée</translation>
    </message>
    <message>
        <source>holds a character that has no place in a formula</source>
        <translation>contient un caractère qui n&apos;a pas sa place dans une formule</translation>
    </message>
    <message>
        <source>cannot be read here</source>
        <translation>ne peut pas être lue ici</translation>
    </message>
    <message>
        <source>divides by zero</source>
        <translation>divise par zéro</translation>
    </message>
    <message>
        <source>is infinite as it is written: it divides by zero or takes the logarithm of 0</source>
        <translation>est infinie telle qu&apos;elle est écrite : elle divise par zéro ou prend le logarithme de 0</translation>
    </message>
    <message>
        <source>cannot be differentiated as it is written</source>
        <translation>ne peut pas être dérivée telle qu&apos;elle est écrite</translation>
    </message>
</context>
<context>
    <name>FormulaFault</name>
    <message>
        <source>%1, at character %2: %3</source>
        <translation>%1, au caractère %2 : %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>FormulaWorker</name>
    <message>
        <source>was given up on</source>
        <translation>a été abandonnée</translation>
    </message>
    <message>
        <source>takes more than %1 s to work out: write it more simply</source>
        <translation>prend plus de %1 s à calculer : écrivez-la plus simplement</translation>
    </message>
    <message>
        <source>waits for other formulas to be worked out: try again</source>
        <translation>attend le calcul d&apos;autres formules : réessayez</translation>
    </message>
</context>
<context>
    <name>JViewer</name>
    <message>
        <source>Key(s)</source>
        <translation>Touche(s)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>&lt;h2&gt;General mouse manipulation&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Utilisation générale de la souris&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;hold mouse right&lt;/b&gt; translates view point&lt;br&gt;</source>
        <translation>&lt;b&gt;bouton droit maintenu&lt;/b&gt; déplace le point de vue&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;hold mouse left&lt;/b&gt; rotates view point around world center (disabled in 2D mode)&lt;br&gt;</source>
        <translation>&lt;b&gt;bouton gauche maintenu&lt;/b&gt; fait tourner le point de vue autour du centre du monde (désactivé en mode 2D)&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Shift + left click&lt;/b&gt; on a control point (one of the two small red spheres at the ends of the curve) selects or unselects it; a selected point turns pink&lt;br&gt;</source>
        <translation>&lt;b&gt;Maj + clic gauche&lt;/b&gt; sur un point de contrôle (l&apos;une des deux petites sphères rouges aux extrémités de la courbe) le sélectionne ou le désélectionne ; un point sélectionné devient rose&lt;br&gt;</translation>
    </message>
    <message>
        <source>Multiple selections are allowed&lt;br&gt;</source>
        <translation>Plusieurs points peuvent être sélectionnés&lt;br&gt;</translation>
    </message>
    <message>
        <source>Shift + click in empty space unselects all&lt;br&gt;</source>
        <translation>Maj + clic dans le vide désélectionne tout&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl key + hold mouse right&lt;/b&gt; translates selection; the curve follows its control points&lt;br&gt;</source>
        <translation>&lt;b&gt;Ctrl + bouton droit maintenu&lt;/b&gt; déplace la sélection ; la courbe suit ses points de contrôle&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl key + hold mouse left&lt;/b&gt; rotates selection around selection center (disabled in 2D mode)&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Ctrl + bouton gauche maintenu&lt;/b&gt; fait tourner la sélection autour de son centre (désactivé en mode 2D)&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mouse wheel up&lt;/b&gt; zooms in&lt;br&gt;</source>
        <translation>&lt;b&gt;Molette vers le haut&lt;/b&gt; agrandit&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mouse wheel down&lt;/b&gt; zooms out&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Molette vers le bas&lt;/b&gt; réduit&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Interface elements&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Éléments de l&apos;interface&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pick Curve&lt;/b&gt; picks a curve&lt;br&gt;</source>
        <translation>&lt;b&gt;Choix de la courbe&lt;/b&gt; choisit une courbe&lt;br&gt;</translation>
    </message>
    <message>
        <source>The 3D helix curve may be parameterised to visualise the influence of these parameters (radius, number of loops) on osculating circle and torsion.&lt;br&gt;</source>
        <translation>L&apos;hélice se règle pour montrer l&apos;influence de ses paramètres (rayon, nombre de tours) sur le cercle osculateur et la torsion.&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Osc Circle and Frenet&lt;/b&gt; Toggle the display of the osculating circle and Frenet base.&lt;br&gt;</source>
        <translation>&lt;b&gt;Cercle osculateur et Frenet&lt;/b&gt; affiche ou masque le cercle osculateur et le repère de Frenet.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Calculate Radius uses the calculated value to build the osculating circle, rather than the value controlled by the vertical slider (moving it up makes the circle smaller)&lt;br&gt;</source>
        <translation>Calculer le rayon construit le cercle osculateur avec la valeur calculée plutôt que celle du curseur vertical (vers le haut, le cercle rétrécit)&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Torsion&lt;/b&gt; sets the ribbon drawn along the curve around the cursor: it lies in the osculating plane, so its twist shows the curve torsion. It is hidden while its length or its width is zero.&lt;br&gt;</source>
        <translation>&lt;b&gt;Torsion&lt;/b&gt; règle le ruban tracé le long de la courbe autour du curseur : il se tient dans le plan osculateur, et sa vrille montre donc la torsion de la courbe. Il reste caché tant que sa longueur ou sa largeur est nulle.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Increase the length and width of this ribbon to visualise it.&lt;br&gt;</source>
        <translation>Augmentez la longueur et la largeur de ce ruban pour le voir.&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Force 2D&lt;/b&gt; projects all points on the Z=0 plane&lt;br&gt;</source>
        <translation>&lt;b&gt;Forcer la 2D&lt;/b&gt; projette tous les points sur le plan Z=0&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;       &lt;/b&gt; makes camera orthographic&lt;br&gt;</source>
        <translation>&lt;b&gt;       &lt;/b&gt; rend la caméra orthographique&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;       &lt;/b&gt; forbids camera rotations&lt;br&gt;</source>
        <translation>&lt;b&gt;       &lt;/b&gt; interdit les rotations de la caméra&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;       &lt;/b&gt; forbids manipulated frame rotations&lt;br&gt;</source>
        <translation>&lt;b&gt;       &lt;/b&gt; interdit les rotations de la sélection&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help&lt;/b&gt; :)&lt;br&gt;</source>
        <translation>&lt;b&gt;Aide&lt;/b&gt; :)&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;The slider under the view&lt;/b&gt; moves the cursor, the small cube on the curve, from t = 0 at its left end to t = 1 at its right end; the Frenet base, the osculating circle and the ribbon are drawn there&lt;br&gt;</source>
        <translation>&lt;b&gt;Le curseur sous la vue&lt;/b&gt; déplace le petit cube sur la courbe, de t = 0 à gauche à t = 1 à droite ; le repère de Frenet, le cercle osculateur et le ruban y sont tracés&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Menus&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Menus&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;View&lt;/b&gt; Full Screen; the Lecture View, which gives the whole window (or screen) to the picture, drawn thick with the Frenet arrows named T, N and B, driven from the keys below; Force 2D; the Readout in the view&apos;s corner (curvature, its radius and torsion at the cursor, each estimated from the curve&apos;s samples beside its exact value); the Curvature and Torsion Plot along the whole curve; Animate Cursor, which moves the cursor along the curve, faster or slower; the world axes and grid&lt;br&gt;</source>
        <translation>&lt;b&gt;Affichage&lt;/b&gt; Plein écran ; la Vue de cours, qui donne toute la fenêtre (ou tout l&apos;écran) à l&apos;image, tracée en traits épais avec les flèches de Frenet nommées T, N et B, pilotée par les touches ci-dessous ; Forcer la 2D ; les Valeurs dans le coin de la vue (courbure, rayon de courbure et torsion au curseur, chacun estimé à partir des points de la courbe à côté de sa valeur exacte) ; le Graphique de la courbure et de la torsion le long de toute la courbe ; Animer le curseur, qui le déplace le long de la courbe, plus ou moins vite ; les axes et la grille&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Curve&lt;/b&gt; the four curves, as Pick curve does; Own Curve, a curve you type as three formulas x(t), y(t), z(t) in its editor, which may use the control points&apos; coordinates Ax ... Bz&lt;br&gt;</source>
        <translation>&lt;b&gt;Courbe&lt;/b&gt; les quatre courbes, comme Choix de la courbe ; Courbe personnelle, une courbe que vous saisissez sous forme de trois formules x(t), y(t), z(t) dans son éditeur, et qui peut utiliser les coordonnées des points de contrôle Ax ... Bz&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help&lt;/b&gt; this window, its Keyboard and Mouse pages, and About Quillmark&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Aide&lt;/b&gt; cette fenêtre, ses pages Clavier et Souris, et À propos de Quillmark&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Key elements&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Touches&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Quillmark was written by its developers for students of curves and their teachers.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Quillmark a été écrit par ses développeurs pour les étudiants des courbes et leurs enseignants.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>T tangent</source>
        <translation>T tangente</translation>
    </message>
    <message>
        <source>N normal</source>
        <translation>N normale</translation>
    </message>
    <message>
        <source>B binormal</source>
        <translation>B binormale</translation>
    </message>
    <message>
        <source>osculating circle</source>
        <translation>cercle osculateur</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The readout&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;L&apos;affichage des valeurs&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;estimate&lt;/b&gt; is worked out from points of the curve a small step apart, as the picture is drawn; &lt;b&gt;exact&lt;/b&gt; from the curve&apos;s own derivatives; &lt;b&gt;rel. diff&lt;/b&gt; is |estimate - exact| / |exact|, their difference as a share of the exact value (an absolute difference, marked abs., where the exact value is zero). The estimate shows only the digits that difference allows, and reads unreliable where it is more than a tenth off; the osculating circle is then drawn dashed. A value that is zero but for rounding reads 0, and t is the curve&apos;s own parameter. View &gt; Copy Values copies the readout as text.&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;estimée&lt;/b&gt; est calculée à partir de points de la courbe à un petit pas d&apos;écart, comme l&apos;image est dessinée ; &lt;b&gt;exacte&lt;/b&gt; à partir des dérivées de la courbe elle-même ; &lt;b&gt;écart rel.&lt;/b&gt; vaut |estimée - exacte| / |exacte|, leur différence rapportée à la valeur exacte (une différence absolue, marquée abs., là où la valeur exacte est nulle). L&apos;estimation ne montre que les chiffres que cet écart permet, et indique peu fiable là où elle s&apos;écarte de plus d&apos;un dixième ; le cercle osculateur est alors dessiné en tirets. Une valeur nulle aux arrondis près s&apos;affiche 0, et t est le paramètre propre de la courbe. Affichage &gt; Copier les valeurs copie l&apos;affichage en texte.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>its middle band is the curve&apos;s colour along t, from dark blue at t = 0 (left) to pale yellow at t = 1 (right), with white marks at t = 1/4, 1/2 and 3/4; the top and bottom bands only repeat that scale and its marks in other colours: nothing in the view is drawn in them.</source>
        <translation>la bande du milieu est la couleur de la courbe le long de t, du bleu foncé à t = 0 (à gauche) au jaune pâle à t = 1 (à droite), avec des marques blanches à t = 1/4, 1/2 et 3/4 ; les bandes du haut et du bas ne font que répéter cette échelle et ses marques dans d&apos;autres couleurs : rien dans la vue n&apos;est dessiné dans ces couleurs.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The colour key&lt;/b&gt; under it: %1&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;La légende des couleurs&lt;/b&gt; en dessous : %1&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File&lt;/b&gt; Open Scene... shows a scene saved before (a .quillmark file; one named on the command line opens at the start); Save Scene As... saves what is on screen as a scene: the curve (an own curve&apos;s formulas too), both control points, every panel setting, the cursor, Force 2D and the camera; Save Picture... writes the view to a PNG file, at up to four times its size and on a white background if you wish; Quit ends the program&lt;br&gt;</source>
        <translation>&lt;b&gt;Fichier&lt;/b&gt; Ouvrir une scène... montre une scène enregistrée auparavant (un fichier .quillmark ; un fichier nommé sur la ligne de commande s&apos;ouvre au démarrage) ; Enregistrer la scène sous... enregistre ce qui est à l&apos;écran comme scène : la courbe (avec les formules d&apos;une courbe personnelle), les deux points de contrôle, chaque réglage du panneau, le curseur, « Forcer la 2D » et la caméra ; Enregistrer l&apos;image... écrit la vue dans un fichier PNG, jusqu&apos;à quatre fois sa taille et sur fond blanc si vous le souhaitez ; Quitter termine le programme&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;View&lt;/b&gt; (the camera) Fit Curve frames the whole curve from where the camera points; Zoom at Cursor makes the wheel zoom about the cursor&apos;s point (on in the Lecture View); Ride the Curve puts the camera behind the cursor, looking along T with N up, and follows it, the mouse leaving the camera alone; where there is no normal the last up direction is kept. Esc or the same entry ends the ride with the camera as it was&lt;br&gt;</source>
        <translation>&lt;b&gt;Affichage&lt;/b&gt; (la caméra) Ajuster la courbe cadre toute la courbe dans la direction où regarde la caméra ; Zoom sur le curseur fait zoomer la molette autour du point du curseur (actif dans la vue de cours) ; Parcourir la courbe place la caméra derrière le curseur, regardant le long de T avec N vers le haut, et le suit, la souris laissant la caméra en place ; là où il n&apos;y a pas de normale, la dernière direction du haut est gardée. Échap ou la même entrée termine le parcours, la caméra comme avant&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Trihedron&lt;/b&gt; the moving trihedron&apos;s objects, each a switch: the osculating, normal and rectifying planes at the cursor (yellow, cyan, magenta, the mean colours of the arrows that span them); the osculating sphere, where the curve has one (not where it is plane here); the curves of centres of curvature and of osculating spheres, the cursor&apos;s centre marked on each; the Darboux vector, the axis the trihedron turns about; velocity r&apos; and acceleration r&apos;&apos;. The arrows drawn to scale say their scale in the key in the view&apos;s bottom left corner&lt;br&gt;</source>
        <translation>&lt;b&gt;Trièdre&lt;/b&gt; les objets du trièdre mobile, chacun un interrupteur : les plans osculateur, normal et rectifiant au curseur (jaune, cyan, magenta, la moyenne des couleurs des flèches qui les engendrent) ; la sphère osculatrice, là où la courbe en a une (pas là où elle est plane) ; les courbes des centres de courbure et des centres des sphères osculatrices, le centre du curseur marqué sur chacune ; le vecteur de Darboux, l&apos;axe autour duquel tourne le trièdre ; la vitesse r&apos; et l&apos;accélération r&apos;&apos;. Les flèches dessinées à l&apos;échelle indiquent leur échelle dans la légende en bas à gauche de la vue&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Curve &amp;gt; Parameter&lt;/b&gt; Parameter t runs the cursor, the readout, the plot and the animation in the curve&apos;s own parameter; Parameter Arc Length s in its arc length, from 0 to the curve&apos;s length, which the readout&apos;s first line shows: equal steps of the cursor are then equal lengths along the curve. Not offered for a curve with no length, nor for an own curve whose formulas have no point on part of their range&lt;br&gt;</source>
        <translation>&lt;b&gt;Courbe &amp;gt; Paramètre&lt;/b&gt; Paramètre t fait avancer le curseur, l&apos;affichage, le graphique et l&apos;animation selon le paramètre propre de la courbe ; Paramètre abscisse curviligne s selon son abscisse curviligne, de 0 à la longueur de la courbe, que la première ligne de l&apos;affichage indique : des pas égaux du curseur sont alors des longueurs égales le long de la courbe. Non proposé pour une courbe sans longueur, ni pour une courbe personnelle dont les formules n&apos;ont pas de point sur une partie de leur intervalle&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;View &amp;gt; Readout Rows&lt;/b&gt; adds rows below the torsion, each by the same rules: the point r(t) = (x, y, z); the unit vectors T, N and B, a component a line, their rel. diff that of the vectors; the speed |r&apos;|; the arc length s from the start of the range; the osculating sphere&apos;s radius, or why there is none (a plane curve&apos;s is a plane); and |ω|, the length of the Darboux vector the trihedron turns about. Copy Values copies the rows shown; scenes keep the choice.&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Affichage &amp;gt; Lignes des valeurs&lt;/b&gt; ajoute des lignes sous la torsion, chacune selon les mêmes règles : le point r(t) = (x, y, z) ; les vecteurs unitaires T, N et B, une composante par ligne, leur écart relatif celui des vecteurs ; la vitesse |r&apos;| ; l&apos;abscisse curviligne s depuis le début de l&apos;intervalle ; le rayon de la sphère osculatrice, ou pourquoi il n&apos;y en a pas (celle d&apos;une courbe plane est un plan) ; et |ω|, la longueur du vecteur de Darboux autour duquel tourne le trièdre. Copier les valeurs copie les lignes affichées ; les scènes gardent le choix.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>osculating plane (T, N)</source>
        <translation>plan osculateur (T, N)</translation>
    </message>
    <message>
        <source>normal plane (N, B)</source>
        <translation>plan normal (N, B)</translation>
    </message>
    <message>
        <source>rectifying plane (T, B)</source>
        <translation>plan rectifiant (T, B)</translation>
    </message>
    <message>
        <source>osculating sphere</source>
        <translation>sphère osculatrice</translation>
    </message>
    <message>
        <source>centres of curvature</source>
        <translation>centres de courbure</translation>
    </message>
    <message>
        <source>centres of osculating spheres</source>
        <translation>centres des sphères osculatrices</translation>
    </message>
    <message>
        <source>ω Darboux vector x %1</source>
        <translation>ω vecteur de Darboux x %1</translation>
    </message>
    <message>
        <source>r&apos; velocity x %1</source>
        <translation>r&apos; vitesse x %1</translation>
    </message>
    <message>
        <source>r&apos;&apos; acceleration x %1</source>
        <translation>r&apos;&apos; accélération x %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Frames&lt;/b&gt; Rotation-Minimising Ribbon, beside the Frenet ribbon along the same stretch: it follows the frame that turns about the tangent no more than it must, and goes on unbroken where the Frenet ribbon tears at an inflection; Frenet Ribbon hides or shows the torsion ribbon; Closed Frame, on a smoothly closed curve, spreads the frame&apos;s holonomy evenly so that it closes&lt;br&gt;</source>
        <translation>&lt;b&gt;Repères&lt;/b&gt; Ruban à rotation minimale, à côté du ruban de Frenet sur le même tronçon : il suit le repère qui ne tourne pas plus que nécessaire autour de la tangente, et continue sans rupture là où le ruban de Frenet se déchire à un point d&apos;inflexion ; Ruban de Frenet masque ou affiche le ruban de torsion ; Repère clos, sur une courbe fermée sans coin, répartit uniformément l&apos;holonomie du repère pour qu&apos;il se referme&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Frames &amp;gt; Spherical Images&lt;/b&gt; a dock with the unit sphere and, on it, the tantrix T(t), the normal image N(t) and the binormal image B(t) of the curve, in the arrows&apos; colours, each shown or hidden by its check box, the cursor&apos;s T, N and B marked on them; the mouse turns it as it does the view&lt;br&gt;</source>
        <translation>&lt;b&gt;Repères &amp;gt; Images sphériques&lt;/b&gt; un dock avec la sphère unité et, sur elle, l&apos;indicatrice des tangentes T(t), l&apos;image des normales N(t) et l&apos;image des binormales B(t) de la courbe, dans les couleurs des flèches, chacune affichée ou masquée par sa case, T, N et B au curseur marqués dessus ; la souris la fait tourner comme la vue&lt;br&gt;</translation>
    </message>
    <message>
        <source>Four rows read the frames along the whole curve: the &lt;b&gt;twist angle&lt;/b&gt; at the cursor, in radians, from the rotation-minimising normal to the Frenet normal (it jumps by π where N turns over); the &lt;b&gt;total curvature&lt;/b&gt; and &lt;b&gt;total torsion&lt;/b&gt; of the whole curve; and for a smoothly closed curve its &lt;b&gt;holonomy&lt;/b&gt;. For a closed curve the readout states Fenchel&apos;s bound (2π) and Fáry and Milnor&apos;s (a knot has more than 4π). The plot&apos;s &lt;b&gt;twist angle&lt;/b&gt; box adds the angle&apos;s chart.&lt;br&gt;&lt;br&gt;</source>
        <translation>Quatre lignes lisent les repères le long de toute la courbe : l&apos;&lt;b&gt;angle de torsion du repère&lt;/b&gt; au curseur, en radians, de la normale du repère à rotation minimale à la normale de Frenet (il saute de π là où N se retourne) ; la &lt;b&gt;courbure totale&lt;/b&gt; et la &lt;b&gt;torsion totale&lt;/b&gt; de toute la courbe ; et pour une courbe fermée sans coin son &lt;b&gt;holonomie&lt;/b&gt;. Pour une courbe fermée, l&apos;affichage énonce la borne de Fenchel (2π) et celle de Fáry et Milnor (un nœud a plus de 4π). La case &lt;b&gt;angle de torsion du repère&lt;/b&gt; du graphique ajoute le graphique de l&apos;angle.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>rotation-minimising ribbon</source>
        <translation>ruban à rotation minimale</translation>
    </message>
    <message>
        <source>&lt;b&gt;Frames &amp;gt; Ride on the Rotation-Minimising Frame&lt;/b&gt; Ride the Curve (R) with the rotation-minimising normal up: the camera goes through an inflection without turning over, where on the Frenet frame it turns over with N&lt;br&gt;</source>
        <translation>&lt;b&gt;Repères &amp;gt; Parcourir sur le repère à rotation minimale&lt;/b&gt; Parcourir la courbe (R) avec la normale à rotation minimale vers le haut : la caméra traverse un point d&apos;inflexion sans se retourner, là où, sur le repère de Frenet, elle se retourne avec N&lt;br&gt;</translation>
    </message>
    <message>
        <source>The twist angle is measured from the curve&apos;s start, where the rotation-minimising frame starts on N; the rotation-minimising ribbon starts on N at its own first sample, so that it shows the twist since there.&lt;br&gt;&lt;br&gt;</source>
        <translation>L&apos;angle de torsion du repère est mesuré depuis le début de la courbe, où le repère à rotation minimale part de N ; le ruban à rotation minimale part de N à son propre premier échantillon, et montre ainsi la torsion depuis là.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Curve &amp;gt; Rebuild From Kappa and Tau&lt;/b&gt; the curve&apos;s own curvature and torsion, integrated by the Frenet-Serret equations from its start point and frame, laid over it as a dashed magenta line: the readout says the largest distance between the two, of the curve&apos;s size, and where the curvature vanishes on the way (an inflection), where the theorem&apos;s hypothesis fails and the rebuilt curve may part from the curve&lt;br&gt;</source>
        <translation>&lt;b&gt;Courbe &amp;gt; Reconstruire à partir de kappa et tau&lt;/b&gt; la courbure et la torsion propres de la courbe, intégrées par les équations de Frenet-Serret depuis son point et son repère de départ, superposées à elle en trait magenta pointillé : l&apos;affichage donne la plus grande distance entre les deux, rapportée à la taille de la courbe, et où la courbure s&apos;annule en chemin (un point d&apos;inflexion), là où l&apos;hypothèse du théorème tombe et où la courbe reconstruite peut s&apos;écarter de la courbe&lt;br&gt;</translation>
    </message>
    <message>
        <source>rebuilt from κ and τ</source>
        <translation>reconstruite à partir de κ et τ</translation>
    </message>
    <message>
        <source>a figure of %1 × %2 points cannot be drawn</source>
        <translation>une figure de %1 × %2 points ne peut pas être dessinée</translation>
    </message>
    <message>
        <source>there is no OpenGL context to draw with</source>
        <translation>il n&apos;y a pas de contexte OpenGL pour dessiner</translation>
    </message>
    <message>
        <source>there is no framebuffer to draw with</source>
        <translation>il n&apos;y a pas de framebuffer pour dessiner</translation>
    </message>
    <message>
        <source>no memory for the figure</source>
        <translation>pas de mémoire pour la figure</translation>
    </message>
    <message>
        <source>the view has too many lines and triangles for a figure</source>
        <translation>la vue a trop de lignes et de triangles pour une figure</translation>
    </message>
    <message>
        <source>the figure could not be made</source>
        <translation>la figure n&apos;a pas pu être faite</translation>
    </message>
</context>
<context>
    <name>KappaTauCurve</name>
    <message>
        <source>has no value at s = %1</source>
        <translation>n&apos;a pas de valeur en s = %1</translation>
    </message>
    <message>
        <source>is %1 at s = %2, not 0: signed curvature is for plane curves, whose torsion is 0 all along</source>
        <translation>vaut %1 en s = %2, et non 0 : la courbure signée est pour les courbes planes, dont la torsion est partout nulle</translation>
    </message>
    <message>
        <source>is 0 at s = %1: a curve is fixed by its curvature only where it is positive; for a plane curve, tick &quot;signed curvature (plane curves)&quot;</source>
        <translation>vaut 0 en s = %1 : une courbe n&apos;est fixée par sa courbure que là où celle-ci est positive ; pour une courbe plane, cochez « courbure signée (courbes planes) »</translation>
    </message>
    <message>
        <source>is 0 at s = %1: a curve is fixed by its curvature only where it is positive</source>
        <translation>vaut 0 en s = %1 : une courbe n&apos;est fixée par sa courbure que là où celle-ci est positive</translation>
    </message>
    <message>
        <source>is negative (%2) at s = %1: a curve is fixed by its curvature only where it is positive; for a plane curve, tick &quot;signed curvature (plane curves)&quot;</source>
        <translation>est négative (%2) en s = %1 : une courbe n&apos;est fixée par sa courbure que là où celle-ci est positive ; pour une courbe plane, cochez « courbure signée (courbes planes) »</translation>
    </message>
    <message>
        <source>is negative (%2) at s = %1: a curve is fixed by its curvature only where it is positive</source>
        <translation>est négative (%2) en s = %1 : une courbe n&apos;est fixée par sa courbure que là où celle-ci est positive</translation>
    </message>
    <message>
        <source>is not a finite point</source>
        <translation>n&apos;est pas un point fini</translation>
    </message>
    <message>
        <source>is not a finite vector</source>
        <translation>n&apos;est pas un vecteur fini</translation>
    </message>
    <message>
        <source>is the null vector: the tangent needs a direction</source>
        <translation>est le vecteur nul : la tangente a besoin d&apos;une direction</translation>
    </message>
    <message>
        <source>is the null vector: the normal needs a direction</source>
        <translation>est le vecteur nul : la normale a besoin d&apos;une direction</translation>
    </message>
    <message>
        <source>is parallel to T: the normal must point away from the tangent</source>
        <translation>est parallèle à T : la normale doit s&apos;écarter de la tangente</translation>
    </message>
    <message>
        <source>cannot be integrated past s = %1</source>
        <translation>ne peuvent être intégrées au-delà de s = %1</translation>
    </message>
    <message>
        <source>change too fast near s = %1 for the integration to follow them</source>
        <translation>varient trop vite près de s = %1 pour que l&apos;intégration les suive</translation>
    </message>
    <message>
        <source>change too fast for the integration to follow them over the length</source>
        <translation>varient trop vite pour que l&apos;intégration les suive sur toute la longueur</translation>
    </message>
    <message>
        <source>must be more than 0</source>
        <translation>doit être supérieure à 0</translation>
    </message>
    <message>
        <source>must be at most %L1</source>
        <translation>doit valoir au plus %L1</translation>
    </message>
    <message>
        <source>turn the curve too often for the integration to follow it over the length: it took more than %L1 steps to s = %2</source>
        <translation>font tourner la courbe trop souvent pour que l&apos;intégration la suive sur toute la longueur : il a fallu plus de %L1 pas jusqu&apos;à s = %2</translation>
    </message>
    <message>
        <source>must be three numbers from %L1 to %L2</source>
        <translation>doit être trois nombres de %L1 à %L2</translation>
    </message>
</context>
<context>
    <name>KappaTauDialog</name>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Circular helix</source>
        <translation>Hélice circulaire</translation>
    </message>
    <message>
        <source>Clothoid (Euler spiral)</source>
        <translation>Clothoïde (spirale d&apos;Euler)</translation>
    </message>
    <message>
        <source>Curve on a sphere</source>
        <translation>Courbe sur une sphère</translation>
    </message>
    <message>
        <source>Constant torsion</source>
        <translation>Torsion constante</translation>
    </message>
    <message>
        <source>kappa = 1 + 0.5 sin s, tau = 0.3</source>
        <translation>kappa = 1 + 0.5 sin s, tau = 0.3</translation>
    </message>
    <message>
        <source>From Curvature and Torsion</source>
        <translation>À partir de la courbure et de la torsion</translation>
    </message>
    <message>
        <source>s (the arc length); a, b, c (parameters moved by sliders); pi, e; sin, cos, tan, exp, log, sqrt, abs; + - * / ^ and parentheses</source>
        <translation>s (l&apos;abscisse curviligne) ; a, b, c (paramètres déplacés par des curseurs) ; pi, e ; sin, cos, tan, exp, log, sqrt, abs ; + - * / ^ et parenthèses</translation>
    </message>
    <message>
        <source>Three numbers x, y, z</source>
        <translation>Trois nombres x, y, z</translation>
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
        <translation>longueur</translation>
    </message>
    <message>
        <source>The length L of the curve: s runs from 0 to L</source>
        <translation>La longueur L de la courbe : s va de 0 à L</translation>
    </message>
    <message>
        <source>start point</source>
        <translation>point de départ</translation>
    </message>
    <message>
        <source>start T</source>
        <translation>T de départ</translation>
    </message>
    <message>
        <source>start N</source>
        <translation>N de départ</translation>
    </message>
    <message>
        <source>Three numbers x, y, z: made perpendicular to T; B = T x N</source>
        <translation>Trois nombres x, y, z : rendu perpendiculaire à T ; B = T x N</translation>
    </message>
    <message>
        <source>signed curvature (plane curves)</source>
        <translation>courbure signée (courbes planes)</translation>
    </message>
    <message>
        <source>For a curve in a plane (tau = 0 all along): kappa may then change sign, and where kappa &lt; 0 the curve turns the other way in its plane. The readout&apos;s curvature is |kappa|.</source>
        <translation>Pour une courbe dans un plan (tau = 0 partout) : kappa peut alors changer de signe, et là où kappa &lt; 0 la courbe tourne dans l&apos;autre sens dans son plan. La courbure affichée est |kappa|.</translation>
    </message>
    <message>
        <source>Grow</source>
        <translation>Croître</translation>
    </message>
    <message>
        <source>Apply shows the curve forming from s = 0, the cursor at its tip</source>
        <translation>Appliquer montre la courbe se former depuis s = 0, le curseur à sa pointe</translation>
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
        <translation>longueur L =</translation>
    </message>
    <message>
        <source>Known: %1. kappa must be positive unless the curvature is signed.</source>
        <translation>Connus : %1. kappa doit être positif, sauf si la courbure est signée.</translation>
    </message>
    <message>
        <source>three numbers are wanted, as in 1, 0, 0</source>
        <translation>trois nombres sont attendus, comme dans 1, 0, 0</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Open Scene...</source>
        <translation>&amp;Ouvrir une scène...</translation>
    </message>
    <message>
        <source>Save Scene &amp;As...</source>
        <translation>Enregistrer la scène &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>Enregistrer l&apos;&amp;image...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>Force &amp;2D</source>
        <translation>Forcer la &amp;2D</translation>
    </message>
    <message>
        <source>&amp;Readout</source>
        <translation>&amp;Valeurs</translation>
    </message>
    <message>
        <source>A&amp;nimate Cursor</source>
        <translation>A&amp;nimer le curseur</translation>
    </message>
    <message>
        <source>Animate &amp;Faster</source>
        <translation>Animer plus &amp;vite</translation>
    </message>
    <message>
        <source>Animate &amp;Slower</source>
        <translation>Animer plus &amp;lentement</translation>
    </message>
    <message>
        <source>Curvature and Torsion &amp;Plot</source>
        <translation>&amp;Graphique courbure et torsion</translation>
    </message>
    <message>
        <source>&amp;Lecture View</source>
        <translation>Vue de &amp;cours</translation>
    </message>
    <message>
        <source>Cursor Step &amp;Forward</source>
        <translation>Curseur d&apos;un pas en &amp;avant</translation>
    </message>
    <message>
        <source>Cursor Step &amp;Back</source>
        <translation>Curseur d&apos;un pas en a&amp;rrière</translation>
    </message>
    <message>
        <source>Cursor &amp;Jump Forward</source>
        <translation>Curseur de dix pas en a&amp;vant</translation>
    </message>
    <message>
        <source>Cursor Jump Bac&amp;k</source>
        <translation>Curseur de dix pas en arri&amp;ère</translation>
    </message>
    <message>
        <source>&amp;Axes</source>
        <translation>&amp;Axes</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Grille</translation>
    </message>
    <message>
        <source>&amp;Own Curve</source>
        <translation>Courbe &amp;personnelle</translation>
    </message>
    <message>
        <source>Own Curve &amp;Editor...</source>
        <translation>&amp;Éditeur de courbe personnelle...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Keyboard and Mouse</source>
        <translation>&amp;Clavier et souris</translation>
    </message>
    <message>
        <source>&amp;About Quillmark</source>
        <translation>À &amp;propos de Quillmark</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Cursor</source>
        <translation>&amp;Curseur</translation>
    </message>
    <message>
        <source>&amp;Curve</source>
        <translation>C&amp;ourbe</translation>
    </message>
    <message>
        <source>its own curve cannot be used: %1</source>
        <translation>sa courbe personnelle est inutilisable : %1</translation>
    </message>
    <message>
        <source>Open Scene</source>
        <translation>Ouvrir une scène</translation>
    </message>
    <message>
        <source>Quillmark scenes (*.quillmark);;All files (*)</source>
        <translation>Scènes Quillmark (*.quillmark);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 ne peut pas être ouvert : %2.</translation>
    </message>
    <message>
        <source>Save Scene</source>
        <translation>Enregistrer la scène</translation>
    </message>
    <message>
        <source>Quillmark scenes (*.quillmark)</source>
        <translation>Scènes Quillmark (*.quillmark)</translation>
    </message>
    <message>
        <source>%1 cannot be saved: %2.</source>
        <translation>%1 ne peut pas être enregistré : %2.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>About Quillmark</source>
        <translation>À propos de Quillmark</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quillmark %1&lt;/h3&gt;&lt;p&gt;A teaching tool for the local differential geometry of space curves: the Frenet base, the osculating circle and the torsion, where a cursor stands on a curve shaped by two control points.&lt;/p&gt;&lt;p&gt;Copyright © its developers. Quillmark is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with no warranty. See the file COPYING.&lt;/p&gt;&lt;p&gt;Built on Qt %2 with Qt Charts, libQGLViewer %3, OpenGL (%4), GLU, freeglut, muparser and GiNaC.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillmark %1&lt;/h3&gt;&lt;p&gt;Un outil d&apos;enseignement de la géométrie différentielle locale des courbes de l&apos;espace : le repère de Frenet, le cercle osculateur et la torsion, là où un curseur se tient sur une courbe formée par deux points de contrôle.&lt;/p&gt;&lt;p&gt;Copyright © ses développeurs. Quillmark est un logiciel libre : vous pouvez le redistribuer et/ou le modifier selon les termes de la GNU General Public License publiée par la Free Software Foundation, soit la version 3 de la licence, soit (à votre choix) toute version ultérieure. Il est fourni sans aucune garantie. Voir le fichier COPYING.&lt;/p&gt;&lt;p&gt;Construit sur Qt %2 avec Qt Charts, libQGLViewer %3, OpenGL (%4), GLU, freeglut, muparser et GiNaC.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>Copy &amp;Values</source>
        <translation>Copier les &amp;valeurs</translation>
    </message>
    <message>
        <source>Leave Full Screen or Quit</source>
        <translation>Quitter le plein écran ou quitter</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>son dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>F&amp;it Curve</source>
        <translation>A&amp;juster la courbe</translation>
    </message>
    <message>
        <source>Frames the whole curve, from where the camera points</source>
        <translation>Cadre toute la courbe, dans la direction où regarde la caméra</translation>
    </message>
    <message>
        <source>&amp;Zoom at Cursor</source>
        <translation>&amp;Zoom sur le curseur</translation>
    </message>
    <message>
        <source>The mouse wheel zooms about the cursor&apos;s point, which stays where it is on screen</source>
        <translation>La molette zoome autour du point du curseur, qui reste à sa place à l&apos;écran</translation>
    </message>
    <message>
        <source>Ride &amp;the Curve</source>
        <translation>&amp;Parcourir la courbe</translation>
    </message>
    <message>
        <source>The camera rides behind the cursor, looking along the tangent with the normal up; where there is no normal, the last up direction is kept. Esc leaves the ride.</source>
        <translation>La caméra suit le curseur par derrière, regardant le long de la tangente, la normale vers le haut ; là où il n&apos;y a pas de normale, la dernière direction du haut est gardée. Échap termine le parcours.</translation>
    </message>
    <message>
        <source>Parameter &amp;Arc Length s</source>
        <translation>Paramètre &amp;abscisse curviligne s</translation>
    </message>
    <message>
        <source>Osculating, Normal and Rectifying &amp;Planes</source>
        <translation>&amp;Plans osculateur, normal et rectifiant</translation>
    </message>
    <message>
        <source>Osculating &amp;Sphere</source>
        <translation>&amp;Sphère osculatrice</translation>
    </message>
    <message>
        <source>Curve of Centres of &amp;Curvature</source>
        <translation>Courbe des &amp;centres de courbure</translation>
    </message>
    <message>
        <source>Curve of Centres of &amp;Osculating Spheres</source>
        <translation>Courbe des centres des sphères &amp;osculatrices</translation>
    </message>
    <message>
        <source>&amp;Darboux Vector</source>
        <translation>Vecteur de &amp;Darboux</translation>
    </message>
    <message>
        <source>&amp;Velocity and Acceleration</source>
        <translation>&amp;Vitesse et accélération</translation>
    </message>
    <message>
        <source>Readout Ro&amp;ws</source>
        <translation>&amp;Lignes des valeurs</translation>
    </message>
    <message>
        <source>&amp;Trihedron</source>
        <translation>&amp;Trièdre</translation>
    </message>
    <message>
        <source>&amp;Parameter %1</source>
        <translation>Para&amp;mètre %1</translation>
    </message>
    <message>
        <source>The cursor, the readout, the plot and the animation in the arc length s, from 0 to the curve&apos;s length %1</source>
        <translation>Le curseur, l&apos;affichage, le graphique et l&apos;animation selon l&apos;abscisse curviligne s, de 0 à la longueur de la courbe %1</translation>
    </message>
    <message>
        <source>Not for this curve: its formulas have no point on part of its range, so it has no length to measure s along</source>
        <translation>Pas pour cette courbe : ses formules n&apos;ont pas de point sur une partie de leur intervalle, elle n&apos;a donc pas de longueur le long de laquelle mesurer s</translation>
    </message>
    <message>
        <source>Not for this curve: it has no length (it stands still), so s cannot run</source>
        <translation>Pas pour cette courbe : elle n&apos;a pas de longueur (elle reste immobile), s ne peut donc pas avancer</translation>
    </message>
    <message>
        <source>&amp;r(t) = (x, y, z)</source>
        <translation>&amp;r(t) = (x, y, z)</translation>
    </message>
    <message>
        <source>&amp;T, the unit tangent</source>
        <translation>&amp;T, le vecteur tangent unitaire</translation>
    </message>
    <message>
        <source>&amp;N, the principal normal</source>
        <translation>&amp;N, la normale principale</translation>
    </message>
    <message>
        <source>&amp;B, the binormal</source>
        <translation>&amp;B, la binormale</translation>
    </message>
    <message>
        <source>&amp;Speed |r&apos;|</source>
        <translation>&amp;Vitesse |r&apos;|</translation>
    </message>
    <message>
        <source>&amp;Arc length s</source>
        <translation>&amp;Abscisse curviligne s</translation>
    </message>
    <message>
        <source>&amp;Osculating sphere radius</source>
        <translation>Rayon de la sphère &amp;osculatrice</translation>
    </message>
    <message>
        <source>|ω|, the &amp;Darboux vector&apos;s length</source>
        <translation>|ω|, la longueur du vecteur de &amp;Darboux</translation>
    </message>
    <message>
        <source>&amp;Spherical Images</source>
        <translation>Images &amp;sphériques</translation>
    </message>
    <message>
        <source>&amp;Rotation-Minimising Ribbon</source>
        <translation>Ruban à &amp;rotation minimale</translation>
    </message>
    <message>
        <source>A second ribbon along the same stretch, following the frame that turns about the tangent no more than it must: it goes on unbroken where the Frenet ribbon tears at an inflection</source>
        <translation>Un second ruban sur le même tronçon, qui suit le repère ne tournant pas plus que nécessaire autour de la tangente : il continue sans rupture là où le ruban de Frenet se déchire à un point d&apos;inflexion</translation>
    </message>
    <message>
        <source>&amp;Frenet Ribbon</source>
        <translation>Ruban de &amp;Frenet</translation>
    </message>
    <message>
        <source>The torsion ribbon, in the osculating plane of the Frenet frame; hide it to see the rotation-minimising ribbon alone</source>
        <translation>Le ruban de torsion, dans le plan osculateur du repère de Frenet ; masquez-le pour voir seul le ruban à rotation minimale</translation>
    </message>
    <message>
        <source>&amp;Closed Frame</source>
        <translation>Repère &amp;clos</translation>
    </message>
    <message>
        <source>On a smoothly closed curve, the rotation-minimising ribbon follows the closed frame, the holonomy spread evenly along the curve, so that the frame closes after one turn</source>
        <translation>Sur une courbe fermée sans coin, le ruban à rotation minimale suit le repère clos, l&apos;holonomie répartie uniformément le long de la courbe, de sorte que le repère se referme après un tour</translation>
    </message>
    <message>
        <source>F&amp;rames</source>
        <translation>&amp;Repères</translation>
    </message>
    <message>
        <source>T&amp;wist angle, rotation-minimising to Frenet</source>
        <translation>Angle de torsion du re&amp;père, rotation minimale à Frenet</translation>
    </message>
    <message>
        <source>Total &amp;curvature, the tantrix&apos;s length</source>
        <translation>Courbure tota&amp;le, la longueur de l&apos;indicatrice des tangentes</translation>
    </message>
    <message>
        <source>Total tors&amp;ion, the binormal image&apos;s length</source>
        <translation>Tors&amp;ion totale, la longueur de l&apos;image de la binormale</translation>
    </message>
    <message>
        <source>&amp;Holonomy of a closed curve</source>
        <translation>&amp;Holonomie d&apos;une courbe fermée</translation>
    </message>
    <message>
        <source>Ride on the Rotation-&amp;Minimising Frame</source>
        <translation>Parcourir sur le repère à rotation &amp;minimale</translation>
    </message>
    <message>
        <source>Ride the Curve with the rotation-minimising normal up, in place of the Frenet normal: the camera goes through an inflection without turning over</source>
        <translation>Parcourir la courbe avec la normale à rotation minimale vers le haut, au lieu de la normale de Frenet : la caméra traverse un point d&apos;inflexion sans se retourner</translation>
    </message>
    <message>
        <source>Curve from &amp;Kappa and Tau</source>
        <translation>Courbe depuis &amp;kappa et tau</translation>
    </message>
    <message>
        <source>From Curvature and &amp;Torsion...</source>
        <translation>À partir de la courbure et de la &amp;torsion...</translation>
    </message>
    <message>
        <source>&amp;Rebuild From Kappa and Tau</source>
        <translation>&amp;Reconstruire à partir de kappa et tau</translation>
    </message>
    <message>
        <source>The curve rebuilt from its own curvature and torsion by the Frenet-Serret equations, from its start point and frame, laid over it; the readout says how far apart the two are, and where the curvature vanishes on the way</source>
        <translation>La courbe reconstruite à partir de sa propre courbure et de sa torsion par les équations de Frenet-Serret, depuis son point et son repère de départ, superposée à elle ; l&apos;affichage dit à quelle distance les deux sont l&apos;une de l&apos;autre, et où la courbure s&apos;annule en chemin</translation>
    </message>
    <message>
        <source>its curve from curvature and torsion cannot be used: %1</source>
        <translation>sa courbe issue de la courbure et de la torsion est inutilisable : %1</translation>
    </message>
    <message>
        <source>Not needed for this curve: its own parameter s is its arc length already</source>
        <translation>Inutile pour cette courbe : son propre paramètre s est déjà son abscisse curviligne</translation>
    </message>
</context>
<context>
    <name>OwnCurveDialog</name>
    <message>
        <source>Twisted cubic</source>
        <translation>Cubique gauche</translation>
    </message>
    <message>
        <source>Viviani curve</source>
        <translation>Courbe de Viviani</translation>
    </message>
    <message>
        <source>Trefoil knot</source>
        <translation>Nœud de trèfle</translation>
    </message>
    <message>
        <source>Conical helix from A to B</source>
        <translation>Hélice conique de A à B</translation>
    </message>
    <message>
        <source>Own Curve</source>
        <translation>Courbe personnelle</translation>
    </message>
    <message>
        <source>Start from an example...</source>
        <translation>Partir d’un exemple...</translation>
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
        <translation>t de</translation>
    </message>
    <message>
        <source>The start of the range of t, at the cursor&apos;s 0</source>
        <translation>Le début de l&apos;intervalle de t, au 0 du curseur</translation>
    </message>
    <message>
        <source>t to</source>
        <translation>t à</translation>
    </message>
    <message>
        <source>The end of the range of t, at the cursor&apos;s 1</source>
        <translation>La fin de l&apos;intervalle de t, au 1 du curseur</translation>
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
        <translation>à</translation>
    </message>
    <message>
        <source>Known: %1.</source>
        <translation>Connus : %1.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Give up on the formulas being worked out; the curve stays as it is</source>
        <translation>Abandonner le calcul des formules ; la courbe reste telle quelle</translation>
    </message>
    <message>
        <source>Working out the formulas... (Stop gives up on them)</source>
        <translation>Calcul des formules... (Arrêter l&apos;abandonne)</translation>
    </message>
    <message>
        <source>Given up on: the curve is as it was</source>
        <translation>Abandonné : la courbe est restée telle quelle</translation>
    </message>
    <message>
        <source>t; Ax, Ay, Az, Bx, By, Bz (the control points); a, b, c (parameters moved by sliders); pi, e; sin, cos, tan, exp, log, sqrt, abs; + - * / ^ and parentheses</source>
        <translation>t ; Ax, Ay, Az, Bx, By, Bz (les points de contrôle) ; a, b, c (des paramètres réglés par curseurs) ; pi, e ; sin, cos, tan, exp, log, sqrt, abs ; + - * / ^ et les parenthèses</translation>
    </message>
    <message>
        <source>(own formulas)</source>
        <translation>(formules personnelles)</translation>
    </message>
    <message>
        <source>Twisted cubic arc, in t</source>
        <translation>Arc de cubique gauche, en t</translation>
    </message>
    <message>
        <source>The same arc, in t^3 for t</source>
        <translation>Le même arc, avec t^3 pour t</translation>
    </message>
</context>
<context>
    <name>ParameterDock</name>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>parameter %1</source>
        <translation>paramètre %1</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>parameter %1 from</source>
        <translation>paramètre %1 de</translation>
    </message>
    <message>
        <source>The value of %1 at the slider&apos;s start</source>
        <translation>La valeur de %1 au début du curseur</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>parameter %1 to</source>
        <translation>paramètre %1 à</translation>
    </message>
    <message>
        <source>The value of %1 at the slider&apos;s end</source>
        <translation>La valeur de %1 à la fin du curseur</translation>
    </message>
</context>
<context>
    <name>QGLViewer</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>&amp;Clavier</translation>
    </message>
    <message>
        <source>&amp;Mouse</source>
        <translation>&amp;Souris</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
</context>
<context>
    <name>SavePicture</name>
    <message>
        <source>pictures cannot be written as .%1</source>
        <translation>les images ne peuvent pas s&apos;écrire en .%1</translation>
    </message>
    <message>
        <source>a picture of %1 × %2 pixels cannot be drawn</source>
        <translation>une image de %1 × %2 pixels ne peut pas être dessinée</translation>
    </message>
</context>
<context>
    <name>SavePictureDialog</name>
    <message>
        <source>Save Picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Picture width</source>
        <translation>Largeur de l&apos;image</translation>
    </message>
    <message>
        <source>Picture height</source>
        <translation>Hauteur de l&apos;image</translation>
    </message>
    <message>
        <source>White background</source>
        <translation>Fond blanc</translation>
    </message>
    <message>
        <source>Draw the picture on white instead of the view&apos;s grey, for printing</source>
        <translation>Dessiner l&apos;image sur du blanc au lieu du gris de la vue, pour l&apos;impression</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>at most %L1 × %L2 pixels</source>
        <translation>au plus %L1 × %L2 pixels</translation>
    </message>
    <message>
        <source>Give the picture a file name.</source>
        <translation>Donnez un nom de fichier à l&apos;image.</translation>
    </message>
    <message>
        <source>Cannot save the picture to %1: %2.</source>
        <translation>Impossible d&apos;enregistrer l&apos;image dans %1 : %2.</translation>
    </message>
    <message>
        <source>Not saved: %1 was kept.</source>
        <translation>Non enregistré : %1 est conservé.</translation>
    </message>
    <message>
        <source>With the readout</source>
        <translation>Avec les valeurs</translation>
    </message>
    <message>
        <source>Draw the readout&apos;s card in the picture, where the view shows it</source>
        <translation>Dessiner la carte des valeurs dans l&apos;image, là où la vue la montre</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG figures (*.svg)</source>
        <translation>Figures SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF figures (*.pdf)</source>
        <translation>Figures PDF (*.pdf)</translation>
    </message>
    <message>
        <source>EPS figures (*.eps)</source>
        <translation>Figures EPS (*.eps)</translation>
    </message>
    <message>
        <source>TikZ figures for LaTeX (*.tikz *.pgf)</source>
        <translation>Figures TikZ pour LaTeX (*.tikz *.pgf)</translation>
    </message>
    <message>
        <source>JPEG pictures (*.jpg *.jpeg)</source>
        <translation>Images JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>SphericalImagesDock</name>
    <message>
        <source>Spherical Images</source>
        <translation>Images sphériques</translation>
    </message>
    <message>
        <source>T: tantrix</source>
        <translation>T : indicatrice des tangentes</translation>
    </message>
    <message>
        <source>The unit tangents T(t) on the unit sphere: the tantrix, as long as the curve&apos;s total curvature</source>
        <translation>Les tangentes unitaires T(t) sur la sphère unité : l&apos;indicatrice des tangentes, aussi longue que la courbure totale de la courbe</translation>
    </message>
    <message>
        <source>N image</source>
        <translation>image de N</translation>
    </message>
    <message>
        <source>The principal normals N(t): broken where the curvature vanishes, where N turns over</source>
        <translation>Les normales principales N(t) : interrompues là où la courbure s&apos;annule, là où N se retourne</translation>
    </message>
    <message>
        <source>B image</source>
        <translation>image de B</translation>
    </message>
    <message>
        <source>The binormals B(t), as long as the curve&apos;s total torsion: it stops or turns back where the torsion vanishes</source>
        <translation>Les binormales B(t), aussi longues que la torsion totale de la courbe : l&apos;image s&apos;arrête ou rebrousse chemin là où la torsion s&apos;annule</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>the end of the range must lie past its start</source>
        <translation>la fin de l&apos;intervalle doit venir après son début</translation>
    </message>
    <message>
        <source>the curve is not finite at any of the 1001 points of the range</source>
        <translation>la courbe n&apos;est finie en aucun des 1001 points de l&apos;intervalle</translation>
    </message>
    <message>
        <source>near t = %1</source>
        <translation>près de t = %1</translation>
    </message>
    <message>
        <source>for t from about %1 to %2</source>
        <translation>pour t d&apos;environ %1 à %2</translation>
    </message>
    <message>
        <source>The curve is not finite %1 (found among the %2 values of t it is checked at): it is drawn with a gap there</source>
        <translation>La courbe n&apos;est pas finie %1 (trouvé parmi les %2 valeurs de t où elle est vérifiée) : elle y est dessinée avec une lacune</translation>
    </message>
</context>
<context>
    <name>ViewerInterface</name>
    <message>
        <source>QGLViewer interface</source>
        <translation>Interface QGLViewer</translation>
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
        <translation>Choix de la courbe</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>Sinusoïde</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Boucle</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Spirale</translation>
    </message>
    <message>
        <source>Helix</source>
        <translation>Hélice</translation>
    </message>
    <message>
        <source>Helix parameters :</source>
        <translation>Paramètres de l&apos;hélice :</translation>
    </message>
    <message>
        <source>Osc Circle &amp; Frenet</source>
        <translation>Cercle osc. &amp; Frenet</translation>
    </message>
    <message>
        <source>Draw Osc Circle</source>
        <translation>Cercle osculateur</translation>
    </message>
    <message>
        <source>Calculate Radius</source>
        <translation>Calculer le rayon</translation>
    </message>
    <message>
        <source>Draw Frenet Base</source>
        <translation>Repère de Frenet</translation>
    </message>
    <message>
        <source>Torsion</source>
        <translation>Torsion</translation>
    </message>
    <message>
        <source>Ribbon Length</source>
        <translation>Longueur du ruban</translation>
    </message>
    <message>
        <source>Ribbon Width</source>
        <translation>Largeur du ruban</translation>
    </message>
    <message>
        <source>Force 2D</source>
        <translation>Forcer la 2D</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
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
        <translation>Pas de cercle osculateur ici : un point d&apos;inflexion, où la courbure s&apos;annule en ce seul t.</translation>
    </message>
    <message>
        <source>No osculating circle here: a straight stretch, where the curvature is zero all along.</source>
        <translation>Pas de cercle osculateur ici : un tronçon droit, où la courbure est nulle tout du long.</translation>
    </message>
    <message>
        <source>No osculating circle here: the curve stops (its speed is zero), so it has no tangent either.</source>
        <translation>Pas de cercle osculateur ici : la courbe s&apos;arrête (sa vitesse est nulle), elle n&apos;a donc pas de tangente non plus.</translation>
    </message>
    <message>
        <source>No osculating circle here: the curve is not defined at this t.</source>
        <translation>Pas de cercle osculateur ici : la courbe n&apos;est pas définie en ce t.</translation>
    </message>
    <message>
        <source>κ exact %1</source>
        <translation>κ exacte %1</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>estimée</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exacte</translation>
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
        <translation>Pas de cercle osculateur ici : un point plat, où la courbure s&apos;annule en ce seul t et où la courbe se courbe du même côté des deux parts.</translation>
    </message>
    <message>
        <source>No osculating circle here: a cusp, where the curve stops and turns back the way it came.</source>
        <translation>Pas de cercle osculateur ici : un point de rebroussement, où la courbe s&apos;arrête et repart par où elle est venue.</translation>
    </message>
    <message>
        <source>No osculating circle here: a corner, where the curve leaves in another direction than it came.</source>
        <translation>Pas de cercle osculateur ici : un coin, où la courbe repart dans une autre direction que celle d&apos;où elle vient.</translation>
    </message>
    <message>
        <source>~0 (rounding)</source>
        <translation>~0 (arrondi)</translation>
    </message>
    <message>
        <source>unreliable</source>
        <translation>peu fiable</translation>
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
        <translation>La paramétrisation s&apos;arrête ici (sa vitesse est nulle) : la courbe qu&apos;elle décrit continue, avec la tangente et la courbure des deux côtés.</translation>
    </message>
    <message>
        <source>No osculating circle here: the curve bends differently on its two sides, so its curvature has no value at this t.</source>
        <translation>Pas de cercle osculateur ici : la courbe se courbe différemment de ses deux côtés, sa courbure n&apos;a donc pas de valeur en ce t.</translation>
    </message>
    <message>
        <source>Exact values as limits: a derivative is not defined at this t itself.</source>
        <translation>Valeurs exactes comme limites : une dérivée n&apos;est pas définie en ce t même.</translation>
    </message>
    <message>
        <source>Unreliable estimate: the samples lie too far apart for this curvature.</source>
        <translation>Estimation peu fiable : les échantillons sont trop écartés pour cette courbure.</translation>
    </message>
    <message>
        <source>rel. diff</source>
        <translation>écart rel.</translation>
    </message>
    <message>
        <source>No osculating circle here: the curve is straight at this t, and begins to bend within the samples&apos; reach.</source>
        <translation>Pas de cercle osculateur ici : la courbe est droite en ce t et commence à se courber à portée des échantillons.</translation>
    </message>
    <message>
        <source>No osculating circle here: the curvature grows without bound towards this t.</source>
        <translation>Pas de cercle osculateur ici : la courbure croît sans borne vers ce t.</translation>
    </message>
    <message>
        <source>No osculating circle here: the curvature vanishes at this end of the curve.</source>
        <translation>Pas de cercle osculateur ici : la courbure s&apos;annule à cette extrémité de la courbe.</translation>
    </message>
    <message>
        <source>Unreliable estimate: rounding in the samples swamps what they show here.</source>
        <translation>Estimation peu fiable : l&apos;arrondi dans les échantillons couvre ici ce qu&apos;ils montrent.</translation>
    </message>
    <message>
        <source>Unreliable estimate: the curve is not as smooth between the samples as the estimate takes it to be.</source>
        <translation>Estimation peu fiable : la courbe n&apos;est pas aussi lisse entre les échantillons que l&apos;estimation le suppose.</translation>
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
        <translation>rayon de la sphère osculatrice</translation>
    </message>
    <message>
        <source>|ω|</source>
        <translation>|ω|</translation>
    </message>
    <message>
        <source>No osculating sphere here: the torsion vanishes, the curve is plane here, and the osculating sphere is a plane.</source>
        <translation>Pas de sphère osculatrice ici : la torsion s&apos;annule, la courbe est plane ici, et la sphère osculatrice est un plan.</translation>
    </message>
    <message>
        <source>No osculating sphere here: the torsion has no value at this t.</source>
        <translation>Pas de sphère osculatrice ici : la torsion n&apos;a pas de valeur en ce t.</translation>
    </message>
    <message>
        <source>No osculating sphere here: there is no osculating circle at this t.</source>
        <translation>Pas de sphère osculatrice ici : il n&apos;y a pas de cercle osculateur en ce t.</translation>
    </message>
    <message>
        <source>%1 = %2 of %3</source>
        <translation>%1 = %2 sur %3</translation>
    </message>
    <message>
        <source>%1 exact %2</source>
        <translation>%1 exacte %2</translation>
    </message>
    <message>
        <source>Osculating sphere as a limit: the torsion and rho&apos; vanish together here, and the spheres on both sides meet.</source>
        <translation>Sphère osculatrice comme limite : la torsion et rho&apos; s&apos;annulent ici ensemble, et les sphères des deux côtés se rejoignent.</translation>
    </message>
    <message>
        <source>twist angle</source>
        <translation>angle de torsion du repère</translation>
    </message>
    <message>
        <source>total curvature</source>
        <translation>courbure totale</translation>
    </message>
    <message>
        <source>total torsion</source>
        <translation>torsion totale</translation>
    </message>
    <message>
        <source>holonomy</source>
        <translation>holonomie</translation>
    </message>
    <message>
        <source>N turns over here: the twist angle jumps by π, while the rotation-minimising frame goes on unbroken.</source>
        <translation>N se retourne ici : l&apos;angle de torsion du repère saute de π, tandis que le repère à rotation minimale continue sans rupture.</translation>
    </message>
    <message>
        <source>No twist angle here: the curve has no principal normal N at this t.</source>
        <translation>Pas d&apos;angle de torsion du repère ici : la courbe n&apos;a pas de normale principale N en ce t.</translation>
    </message>
    <message>
        <source>No total curvature: the curve has no point on part of its range.</source>
        <translation>Pas de courbure totale : la courbe n&apos;a pas de point sur une partie de son intervalle.</translation>
    </message>
    <message>
        <source>No total curvature: the curvature has no finite value somewhere along the curve.</source>
        <translation>Pas de courbure totale : la courbure n&apos;a pas de valeur finie quelque part le long de la courbe.</translation>
    </message>
    <message>
        <source>No total torsion: the curve has no point on part of its range.</source>
        <translation>Pas de torsion totale : la courbe n&apos;a pas de point sur une partie de son intervalle.</translation>
    </message>
    <message>
        <source>No total torsion: the torsion has no finite value somewhere along the curve.</source>
        <translation>Pas de torsion totale : la torsion n&apos;a pas de valeur finie quelque part le long de la courbe.</translation>
    </message>
    <message>
        <source>The ends meet at a corner of %1°: its angle counts into the total curvature.</source>
        <translation>Les extrémités se rejoignent en un coin de %1° : son angle compte dans la courbure totale.</translation>
    </message>
    <message>
        <source>Fenchel: a closed curve&apos;s total curvature is at least 2π, and 2π only for a plane convex curve.</source>
        <translation>Fenchel : la courbure totale d&apos;une courbe fermée vaut au moins 2π, et 2π seulement pour une courbe plane convexe.</translation>
    </message>
    <message>
        <source>Not knotted: the total curvature is %1π, below 4π, and by Fáry and Milnor a knot&apos;s is above 4π.</source>
        <translation>Pas nouée : la courbure totale vaut %1π, moins de 4π, et d&apos;après Fáry et Milnor celle d&apos;un nœud dépasse 4π.</translation>
    </message>
    <message>
        <source>A knot is allowed: the total curvature is %1π, above 4π, as Fáry and Milnor ask of a knot; it does not make the curve one.</source>
        <translation>Un nœud est possible : la courbure totale vaut %1π, plus de 4π, comme Fáry et Milnor l&apos;exigent d&apos;un nœud ; cela n&apos;en fait pas un nœud.</translation>
    </message>
    <message>
        <source>Knotted or not: the total curvature is 4π to its digits, and Fáry and Milnor&apos;s bound decides nothing.</source>
        <translation>Nouée ou non : la courbure totale vaut 4π à ses chiffres près, et la borne de Fáry et Milnor ne décide rien.</translation>
    </message>
    <message>
        <source>No holonomy: the ends meet at a corner, where the frame has no one tangent to come back about.</source>
        <translation>Pas d&apos;holonomie : les extrémités se rejoignent en un coin, où le repère n&apos;a pas de tangente unique autour de laquelle revenir.</translation>
    </message>
    <message>
        <source>No holonomy: the frame cannot be carried around the whole curve.</source>
        <translation>Pas d&apos;holonomie : le repère ne peut être transporté le long de toute la courbe.</translation>
    </message>
    <message>
        <source>No holonomy: the curve does not close.</source>
        <translation>Pas d&apos;holonomie : la courbe ne se referme pas.</translation>
    </message>
    <message>
        <source>The binormal image stands still here: the torsion vanishes, so B stops (or turns back in a cusp).</source>
        <translation>L&apos;image de la binormale s&apos;arrête ici : la torsion s&apos;annule, donc B s&apos;arrête (ou rebrousse chemin en un point de rebroussement).</translation>
    </message>
    <message>
        <source>N and B turn over here: the curvature passes through zero, and the normal and binormal images jump to the opposite side of the sphere.</source>
        <translation>N et B se retournent ici : la courbure passe par zéro, et les images de la normale et de la binormale sautent du côté opposé de la sphère.</translation>
    </message>
    <message>
        <source>Fenchel: the total curvature is 2π to its digits, the least a closed curve&apos;s can be, which only a plane convex curve has.</source>
        <translation>Fenchel : la courbure totale vaut 2π à ses chiffres près, le minimum pour une courbe fermée, que seule une courbe plane convexe atteint.</translation>
    </message>
    <message>
        <source>No exact holonomy: the curve has no principal normal where its ends meet, to measure the Frenet frame&apos;s turn against.</source>
        <translation>Pas d&apos;holonomie exacte : la courbe n&apos;a pas de normale principale là où ses extrémités se rejoignent, pour y mesurer la rotation du repère de Frenet.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 et %2 de plus</translation>
    </message>
    <message>
        <source>Rebuilt from κ and τ: largest distance %1 of the curve&apos;s size %2, at s = %3.</source>
        <translation>Reconstruite à partir de κ et τ : plus grande distance %1 de la taille de la courbe %2, en s = %3.</translation>
    </message>
    <message>
        <source>Rebuilt both ways from s = %1: the curve has no principal normal at its start to set the frame.</source>
        <translation>Reconstruite dans les deux sens à partir de s = %1 : la courbe n&apos;a pas de normale principale à son début pour fixer le repère.</translation>
    </message>
    <message>
        <source>Not rebuilt from κ and τ: the curve has no arc length along its whole range, or the integration failed.</source>
        <translation>Non reconstruite à partir de κ et τ : la courbe n&apos;a pas de longueur d&apos;arc sur tout son intervalle, ou l&apos;intégration a échoué.</translation>
    </message>
    <message>
        <source>κ vanishes on the way, at s = %1: the theorem needs κ &gt; 0, τ has no value there (0 is taken), and the rebuilt curve may part from the curve.</source>
        <translation>κ s&apos;annule en chemin, en s = %1 : le théorème exige κ &gt; 0, τ n&apos;y a pas de valeur (0 est pris), et la courbe reconstruite peut s&apos;écarter de la courbe.</translation>
    </message>
    <message>
        <source>κ comes near 0 at s = %1 (below %2 of one over the curve&apos;s size): the Frenet frame is barely fixed there.</source>
        <translation>κ approche 0 en s = %1 (sous %2 de un sur la taille de la courbe) : le repère de Frenet y est à peine déterminé.</translation>
    </message>
    <message>
        <source>Closes: the end meets the start within %1 of its size and its frame within %2 rad.</source>
        <translation>Fermée : la fin rejoint le début à %1 de sa taille près et son repère à %2 rad près.</translation>
    </message>
    <message>
        <source>Does not close: the end misses the start by %1 (%2 of its size) and its frame by %3 rad.</source>
        <translation>Ne se ferme pas : la fin manque le début de %1 (%2 de la taille de la courbe) et son repère de %3 rad.</translation>
    </message>
    <message>
        <source>Not rebuilt from κ and τ: the integration takes more than %1 s along this curve.</source>
        <translation>Non reconstruite à partir de κ et τ : l&apos;intégration prend plus de %1 s le long de cette courbe.</translation>
    </message>
</context>
<context>
    <name>keytable</name>
    <message>
        <source>opens a scene (File &gt; Open Scene...)</source>
        <translation>ouvre une scène (Fichier &gt; Ouvrir une scène...)</translation>
    </message>
    <message>
        <source>saves what is on screen as a scene (File &gt; Save Scene As...)</source>
        <translation>enregistre ce qui est à l&apos;écran comme scène (Fichier &gt; Enregistrer la scène sous...)</translation>
    </message>
    <message>
        <source>saves a picture of the view (File &gt; Save Picture...)</source>
        <translation>enregistre une image de la vue (Fichier &gt; Enregistrer l&apos;image...)</translation>
    </message>
    <message>
        <source>quits the program (File &gt; Quit)</source>
        <translation>quitte le programme (Fichier &gt; Quitter)</translation>
    </message>
    <message>
        <source>toggles full screen (View &gt; Full Screen)</source>
        <translation>passe en plein écran et en revient (Affichage &gt; Plein écran)</translation>
    </message>
    <message>
        <source>starts or stops moving the cursor along the curve (View &gt; Animate Cursor)</source>
        <translation>lance ou arrête le déplacement du curseur le long de la courbe (Affichage &gt; Animer le curseur)</translation>
    </message>
    <message>
        <source>moves the cursor faster (View &gt; Animate Faster)</source>
        <translation>déplace le curseur plus vite (Affichage &gt; Animer plus vite)</translation>
    </message>
    <message>
        <source>moves the cursor slower (View &gt; Animate Slower)</source>
        <translation>déplace le curseur plus lentement (Affichage &gt; Animer plus lentement)</translation>
    </message>
    <message>
        <source>switches the lecture view on and off: the picture alone, thick and labelled (View &gt; Lecture View)</source>
        <translation>active ou désactive la vue de cours : l&apos;image seule, épaisse et annotée (Affichage &gt; Vue de cours)</translation>
    </message>
    <message>
        <source>moves the cursor one step (%L1) forward</source>
        <translation>avance le curseur d&apos;un pas (%L1)</translation>
    </message>
    <message>
        <source>moves the cursor one step back</source>
        <translation>recule le curseur d&apos;un pas</translation>
    </message>
    <message>
        <source>moves the cursor ten steps (%L1) forward</source>
        <translation>avance le curseur de dix pas (%L1)</translation>
    </message>
    <message>
        <source>moves the cursor ten steps back</source>
        <translation>recule le curseur de dix pas</translation>
    </message>
    <message>
        <source>shows the sine wave (Curve &gt; Sine Wave)</source>
        <translation>montre la sinusoïde (Courbe &gt; Sinusoïde)</translation>
    </message>
    <message>
        <source>shows the loop (Curve &gt; Loop)</source>
        <translation>montre la boucle (Courbe &gt; Boucle)</translation>
    </message>
    <message>
        <source>shows the spiral (Curve &gt; Spiral)</source>
        <translation>montre la spirale (Courbe &gt; Spirale)</translation>
    </message>
    <message>
        <source>shows the helix (Curve &gt; Helix)</source>
        <translation>montre l&apos;hélice (Courbe &gt; Hélice)</translation>
    </message>
    <message>
        <source>switches Force 2D on and off (View &gt; Force 2D)</source>
        <translation>active ou désactive Forcer la 2D (Affichage &gt; Forcer la 2D)</translation>
    </message>
    <message>
        <source>shows or hides the world axes (View &gt; Axes)</source>
        <translation>affiche ou masque les axes (Affichage &gt; Axes)</translation>
    </message>
    <message>
        <source>shows or hides the reference grid (View &gt; Grid)</source>
        <translation>affiche ou masque la grille (Affichage &gt; Grille)</translation>
    </message>
    <message>
        <source>opens this help window (Help &gt; Help)</source>
        <translation>ouvre cette fenêtre d&apos;aide (Aide &gt; Aide)</translation>
    </message>
    <message>
        <source>shows or hides the frame rate in the view</source>
        <translation>affiche ou masque la fréquence d&apos;images dans la vue</translation>
    </message>
    <message>
        <source>shows or hides every text drawn in the view: the readout, the frame rate</source>
        <translation>affiche ou masque tout texte de la vue : les valeurs, la fréquence d&apos;images</translation>
    </message>
    <message>
        <source>copies a picture of the view to the clipboard</source>
        <translation>copie une image de la vue dans le presse-papiers</translation>
    </message>
    <message>
        <source>switches the mouse between turning the camera around the scene and flying through it</source>
        <translation>fait passer la souris de la rotation de la caméra autour de la scène au vol à travers elle, et inversement</translation>
    </message>
    <message>
        <source>moves the camera to the left</source>
        <translation>déplace la caméra vers la gauche</translation>
    </message>
    <message>
        <source>moves the camera to the right</source>
        <translation>déplace la caméra vers la droite</translation>
    </message>
    <message>
        <source>moves the camera up</source>
        <translation>déplace la caméra vers le haut</translation>
    </message>
    <message>
        <source>moves the camera down</source>
        <translation>déplace la caméra vers le bas</translation>
    </message>
    <message>
        <source>makes the arrow keys and flying move the camera faster</source>
        <translation>fait bouger la caméra plus vite avec les flèches et en vol</translation>
    </message>
    <message>
        <source>makes the arrow keys and flying move the camera slower</source>
        <translation>fait bouger la caméra plus lentement avec les flèches et en vol</translation>
    </message>
    <message>
        <source>shows or hides the saved camera paths</source>
        <translation>affiche ou masque les trajets de caméra enregistrés</translation>
    </message>
    <message>
        <source>F1 ... F12</source>
        <translation>F1 ... F12</translation>
    </message>
    <message>
        <source>moves the camera to the position saved under that key, or plays the camera path saved there</source>
        <translation>ramène la caméra à la position enregistrée sous cette touche, ou joue le trajet qui y est enregistré</translation>
    </message>
    <message>
        <source>Alt+F1 ... Alt+F12</source>
        <translation>Alt+F1 ... Alt+F12</translation>
    </message>
    <message>
        <source>saves the camera position under that key, or adds it to the camera path saved there</source>
        <translation>enregistre la position de la caméra sous cette touche, ou l&apos;ajoute au trajet qui y est enregistré</translation>
    </message>
    <message>
        <source>Alt+F1 ... Alt+F12, then the same F key</source>
        <translation>Alt+F1 ... Alt+F12, puis la même touche F</translation>
    </message>
    <message>
        <source>deletes what is saved under that key</source>
        <translation>efface ce qui est enregistré sous cette touche</translation>
    </message>
    <message>
        <source>copies the readout&apos;s values at the cursor as text (View &gt; Copy Values)</source>
        <translation>copie les valeurs affichées au curseur en texte (Affichage &gt; Copier les valeurs)</translation>
    </message>
    <message>
        <source>frames the whole curve, from where the camera points (View &gt; Fit Curve)</source>
        <translation>cadre toute la courbe, dans la direction où regarde la caméra (Affichage &gt; Ajuster la courbe)</translation>
    </message>
    <message>
        <source>rides along the curve behind the cursor, or stops riding (View &gt; Ride the Curve)</source>
        <translation>parcourt la courbe derrière le curseur, ou arrête le parcours (Affichage &gt; Parcourir la courbe)</translation>
    </message>
    <message>
        <source>stops the ride; otherwise leaves full screen; otherwise saves the view, the settings and the curve, and quits</source>
        <translation>arrête le parcours ; sinon quitte le plein écran ; sinon enregistre la vue, les réglages et la courbe, et quitte le programme</translation>
    </message>
</context>
<context>
    <name>mousehelp</name>
    <message>
        <source>Drag with the left button</source>
        <translation>Glisser avec le bouton gauche</translation>
    </message>
    <message>
        <source>turns the view around its pivot, the middle of the scene unless you set another (not with Force 2D)</source>
        <translation>fait tourner la vue autour de son pivot, le milieu de la scène sauf si vous en choisissez un autre (pas avec « Forcer la 2D »)</translation>
    </message>
    <message>
        <source>Drag with the right button</source>
        <translation>Glisser avec le bouton droit</translation>
    </message>
    <message>
        <source>moves the view sideways and up and down</source>
        <translation>déplace la vue sur les côtés, vers le haut et vers le bas</translation>
    </message>
    <message>
        <source>Drag with the middle button</source>
        <translation>Glisser avec le bouton du milieu</translation>
    </message>
    <message>
        <source>zooms in and out</source>
        <translation>zoome en avant et en arrière</translation>
    </message>
    <message>
        <source>Turn the mouse wheel</source>
        <translation>Tourner la molette</translation>
    </message>
    <message>
        <source>Hold the R key and drag with the left button</source>
        <translation>Maintenir la touche R et glisser avec le bouton gauche</translation>
    </message>
    <message>
        <source>turns the view about your line of sight (not with Force 2D)</source>
        <translation>fait tourner la vue autour de l&apos;axe de visée (pas avec « Forcer la 2D »)</translation>
    </message>
    <message>
        <source>Shift + drag with the middle button</source>
        <translation>Maj + glisser avec le bouton du milieu</translation>
    </message>
    <message>
        <source>draws a rectangle and zooms in on it</source>
        <translation>trace un rectangle et zoome dessus</translation>
    </message>
    <message>
        <source>Shift + click with the right button</source>
        <translation>Maj + clic avec le bouton droit</translation>
    </message>
    <message>
        <source>makes the point under the mouse the pivot the view turns around; in empty space, the middle of the scene again</source>
        <translation>fait du point sous la souris le pivot autour duquel tourne la vue ; dans le vide, de nouveau le milieu de la scène</translation>
    </message>
    <message>
        <source>Hold the Z key and click with the left button</source>
        <translation>Maintenir la touche Z et cliquer avec le bouton gauche</translation>
    </message>
    <message>
        <source>zooms in on the point under the mouse</source>
        <translation>zoome sur le point sous la souris</translation>
    </message>
    <message>
        <source>Hold the Z key and click with the right button</source>
        <translation>Maintenir la touche Z et cliquer avec le bouton droit</translation>
    </message>
    <message>
        <source>zooms out to show the whole scene</source>
        <translation>dézoome pour montrer toute la scène</translation>
    </message>
    <message>
        <source>Double-click with the left button</source>
        <translation>Double-clic avec le bouton gauche</translation>
    </message>
    <message>
        <source>squares the view up with the nearest of the world axes</source>
        <translation>aligne la vue sur les axes du monde les plus proches</translation>
    </message>
    <message>
        <source>Double-click with the middle button</source>
        <translation>Double-clic avec le bouton du milieu</translation>
    </message>
    <message>
        <source>shows the whole scene</source>
        <translation>montre toute la scène</translation>
    </message>
    <message>
        <source>Double-click with the right button</source>
        <translation>Double-clic avec le bouton droit</translation>
    </message>
    <message>
        <source>brings the middle of the scene to the middle of the view</source>
        <translation>amène le milieu de la scène au milieu de la vue</translation>
    </message>
    <message>
        <source>Shift + click with the left button</source>
        <translation>Maj + clic avec le bouton gauche</translation>
    </message>
    <message>
        <source>on a control point (a small red sphere), selects or unselects it; in empty space, unselects all</source>
        <translation>sur un point de contrôle (une petite sphère rouge), le sélectionne ou le désélectionne ; dans le vide, désélectionne tout</translation>
    </message>
    <message>
        <source>Ctrl + drag with the right button</source>
        <translation>Ctrl + glisser avec le bouton droit</translation>
    </message>
    <message>
        <source>moves the selected control points; the curve follows them</source>
        <translation>déplace les points de contrôle sélectionnés ; la courbe les suit</translation>
    </message>
    <message>
        <source>Ctrl + drag with the left button</source>
        <translation>Ctrl + glisser avec le bouton gauche</translation>
    </message>
    <message>
        <source>turns the selected control points around their centre (not with Force 2D)</source>
        <translation>fait tourner les points de contrôle sélectionnés autour de leur centre (pas avec « Forcer la 2D »)</translation>
    </message>
    <message>
        <source>Ctrl + drag with the middle button</source>
        <translation>Ctrl + glisser avec le bouton du milieu</translation>
    </message>
    <message>
        <source>moves the selected control points towards you or away from you (not with Force 2D)</source>
        <translation>rapproche ou éloigne de vous les points de contrôle sélectionnés (pas avec « Forcer la 2D »)</translation>
    </message>
    <message>
        <source>Ctrl + turn the mouse wheel</source>
        <translation>Ctrl + tourner la molette</translation>
    </message>
    <message>
        <source>Ctrl + hold the R key and drag with the left button</source>
        <translation>Ctrl + maintenir la touche R et glisser avec le bouton gauche</translation>
    </message>
    <message>
        <source>turns the selected control points about your line of sight (not with Force 2D)</source>
        <translation>fait tourner les points de contrôle sélectionnés autour de l&apos;axe de visée (pas avec « Forcer la 2D »)</translation>
    </message>
    <message>
        <source>Ctrl + double-click with the left button</source>
        <translation>Ctrl + double-clic avec le bouton gauche</translation>
    </message>
    <message>
        <source>turns the selected control points so that their frame lines up with the view</source>
        <translation>fait tourner les points de contrôle sélectionnés pour aligner leur repère sur la vue</translation>
    </message>
    <message>
        <source>Ctrl + double-click with the right button</source>
        <translation>Ctrl + double-clic avec le bouton droit</translation>
    </message>
    <message>
        <source>moves the selected control points to the middle of the view</source>
        <translation>amène les points de contrôle sélectionnés au milieu de la vue</translation>
    </message>
</context>
<context>
    <name>panelguide</name>
    <message>
        <source>Sine wave</source>
        <translation>Sinusoïde</translation>
    </message>
    <message>
        <source>Draw a sine wave from control point A to control point B</source>
        <translation>Tracer une sinusoïde du point de contrôle A au point de contrôle B</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Boucle</translation>
    </message>
    <message>
        <source>Draw a loop: two small turns along the line from control point B to control point A</source>
        <translation>Tracer une boucle : deux petits tours le long du segment du point de contrôle B au point de contrôle A</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Spirale</translation>
    </message>
    <message>
        <source>Draw a spiral of two turns out from the world origin; the control points set its size and direction</source>
        <translation>Tracer une spirale de deux tours partant de l&apos;origine ; les points de contrôle fixent sa taille et sa direction</translation>
    </message>
    <message>
        <source>Helix</source>
        <translation>Hélice</translation>
    </message>
    <message>
        <source>Draw a helix whose axis runs from control point A to control point B; set its radius and turns below</source>
        <translation>Tracer une hélice dont l&apos;axe va du point de contrôle A au point de contrôle B ; réglez son rayon et ses tours en dessous</translation>
    </message>
    <message>
        <source>Helix radius</source>
        <translation>Rayon de l&apos;hélice</translation>
    </message>
    <message>
        <source>Helix radius: from 0 (left) to %L1 (right) world units</source>
        <translation>Rayon de l&apos;hélice : de 0 (à gauche) à %L1 (à droite) unités</translation>
    </message>
    <message>
        <source>Helix turns</source>
        <translation>Tours de l&apos;hélice</translation>
    </message>
    <message>
        <source>Number of turns of the helix, from %1 to %2</source>
        <translation>Nombre de tours de l&apos;hélice, de %1 à %2</translation>
    </message>
    <message>
        <source>Draw the osculating circle</source>
        <translation>Tracer le cercle osculateur</translation>
    </message>
    <message>
        <source>Show the osculating circle at the cursor: the circle that fits the curve best there</source>
        <translation>Montrer le cercle osculateur au curseur : le cercle qui épouse le mieux la courbe à cet endroit</translation>
    </message>
    <message>
        <source>Calculate the radius</source>
        <translation>Calculer le rayon</translation>
    </message>
    <message>
        <source>Take the circle&apos;s radius from the curvature (radius = 1 / curvature) instead of the vertical slider</source>
        <translation>Prendre le rayon du cercle à partir de la courbure (rayon = 1 / courbure) au lieu du curseur vertical</translation>
    </message>
    <message>
        <source>Draw the Frenet base</source>
        <translation>Tracer le repère de Frenet</translation>
    </message>
    <message>
        <source>Show the tangent (red), the principal normal (green) and the binormal (blue) at the cursor</source>
        <translation>Montrer la tangente (rouge), la normale principale (vert) et la binormale (bleu) au curseur</translation>
    </message>
    <message>
        <source>Ribbon length</source>
        <translation>Longueur du ruban</translation>
    </message>
    <message>
        <source>Ribbon length: how far the ribbon reaches on each side of the cursor, from %L1 to %L2 in t</source>
        <translation>Longueur du ruban : jusqu&apos;où il s&apos;étend de chaque côté du curseur, de %L1 à %L2 en t</translation>
    </message>
    <message>
        <source>Ribbon width</source>
        <translation>Largeur du ruban</translation>
    </message>
    <message>
        <source>Ribbon width: from 0 to %L1 world units</source>
        <translation>Largeur du ruban : de 0 à %L1 unité</translation>
    </message>
    <message>
        <source>Force 2D</source>
        <translation>Forcer la 2D</translation>
    </message>
    <message>
        <source>Flatten the control points onto the plane z = 0 and look at it from above, without rotation</source>
        <translation>Aplatir les points de contrôle sur le plan z = 0 et le regarder d&apos;en haut, sans rotation</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Open the help window (H)</source>
        <translation>Ouvrir la fenêtre d&apos;aide (H)</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Ligne d&apos;état</translation>
    </message>
    <message>
        <source>The last change made, as the viewer reports it</source>
        <translation>Le dernier changement, tel que la vue le signale</translation>
    </message>
    <message>
        <source>Trial radius of the osculating circle</source>
        <translation>Rayon d&apos;essai du cercle osculateur</translation>
    </message>
    <message>
        <source>Trial radius of the osculating circle, used while &quot;Calculate Radius&quot; is off: from %L1 world units at the bottom to 0 at the top (moving it up makes the circle smaller)</source>
        <translation>Rayon d&apos;essai du cercle osculateur, utilisé tant que « Calculer le rayon » est désactivé : de %L1 unité en bas à 0 en haut (vers le haut, le cercle rétrécit)</translation>
    </message>
    <message>
        <source>Cursor position</source>
        <translation>Position du curseur</translation>
    </message>
    <message>
        <source>Cursor: the position t along the curve, from 0 (left) to 1 (right), in steps of %L1</source>
        <translation>Curseur : la position t le long de la courbe, de 0 (à gauche) à 1 (à droite), par pas de %L1</translation>
    </message>
    <message>
        <source>Colour key</source>
        <translation>Légende des couleurs</translation>
    </message>
    <message>
        <source>Quillmark</source>
        <translation>Quillmark</translation>
    </message>
    <message>
        <source>Quillmark: curvature and torsion of space curves</source>
        <translation>Quillmark : courbure et torsion des courbes de l&apos;espace</translation>
    </message>
    <message>
        <source>3D view</source>
        <translation>Vue 3D</translation>
    </message>
    <message>
        <source>The curve, its control points and the cursor. Shift + click a control point to select it, Ctrl + drag to move the selection</source>
        <translation>La courbe, ses points de contrôle et le curseur. Maj + clic sélectionne un point de contrôle, Ctrl + glisser déplace la sélection</translation>
    </message>
    <message>
        <source>The radius (slider) and the number of turns (box) of the helix</source>
        <translation>Le rayon (curseur) et le nombre de tours (case) de l&apos;hélice</translation>
    </message>
    <message>
        <source>Greyed out: it shapes the helix only. Choose Helix to use it.</source>
        <translation>Grisé : ne façonne que l&apos;hélice. Choisissez « Hélice » pour l&apos;utiliser.</translation>
    </message>
    <message>
        <source>Colour key: %1</source>
        <translation>Légende des couleurs : %1</translation>
    </message>
</context>
<context>
    <name>safefile</name>
    <message>
        <source>it is a symbolic link</source>
        <translation>c&apos;est un lien symbolique</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the write was interrupted</source>
        <translation>l&apos;écriture a été interrompue</translation>
    </message>
    <message>
        <source>it is larger than %L1 bytes</source>
        <translation>il dépasse %L1 octets</translation>
    </message>
    <message>
        <source>the working folder %1 has been deleted</source>
        <translation>le dossier de travail %1 a été supprimé</translation>
    </message>
</context>
<context>
    <name>scene</name>
    <message>
        <source>the file is larger than %L1 bytes</source>
        <translation>le fichier dépasse %L1 octets</translation>
    </message>
    <message>
        <source>it is not a scene: %1 at character %2</source>
        <translation>ce n&apos;est pas une scène : %1 au caractère %2</translation>
    </message>
    <message>
        <source>it is not a scene: the document is not an object</source>
        <translation>ce n&apos;est pas une scène : le document n&apos;est pas un objet</translation>
    </message>
    <message>
        <source>it is not a scene of this program</source>
        <translation>ce n&apos;est pas une scène de ce programme</translation>
    </message>
    <message>
        <source>it is a scene of version %1, which this program does not know (it reads version %2)</source>
        <translation>c&apos;est une scène de version %1, que ce programme ne connaît pas (il lit la version %2)</translation>
    </message>
    <message>
        <source>&quot;controlPoints&quot; must be two points</source>
        <translation>« controlPoints » doit contenir deux points</translation>
    </message>
    <message>
        <source>the camera stands too far from the scene</source>
        <translation>la caméra se trouve trop loin de la scène</translation>
    </message>
    <message>
        <source>the camera does not show the control points</source>
        <translation>la caméra ne montre pas les points de contrôle</translation>
    </message>
    <message>
        <source>&quot;readoutRows&quot; must be a list of row names</source>
        <translation>« readoutRows » doit être une liste de noms de lignes</translation>
    </message>
    <message>
        <source>&quot;curve&quot; must be one of: sine wave, loop, spiral, helix, own, kappa tau</source>
        <translation>« curve » doit être l&apos;une de : sine wave, loop, spiral, helix, own, kappa tau</translation>
    </message>
    <message>
        <source>the camera does not show the start point of the curve from kappa and tau</source>
        <translation>la caméra ne montre pas le point de départ de la courbe depuis kappa et tau</translation>
    </message>
</context>
<context>
    <name>scene::Reader</name>
    <message>
        <source>the field &quot;%1&quot; is missing</source>
        <translation>le champ « %1 » manque</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an object</source>
        <translation>« %1 » doit être un objet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a number from %L2 to %L3</source>
        <translation>« %1 » doit être un nombre de %L2 à %L3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number</source>
        <translation>« %1 » doit être un nombre entier</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be true or false</source>
        <translation>« %1 » doit être true ou false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be text</source>
        <translation>« %1 » doit être du texte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be three numbers</source>
        <translation>« %1 » doit être trois nombres</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be three numbers from %L2 to %L3</source>
        <translation>« %1 » doit être trois nombres de %L2 à %L3</translation>
    </message>
    <message>
        <source>the parameter &quot;%1&quot; must have its value from &quot;from&quot; to &quot;to&quot;, and &quot;to&quot; past &quot;from&quot;</source>
        <translation>le paramètre « %1 » doit avoir sa valeur de « from » à « to », et « to » après « from »</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be four numbers, not all zero</source>
        <translation>« %1 » doit être quatre nombres, pas tous nuls</translation>
    </message>
</context>
</TS>
