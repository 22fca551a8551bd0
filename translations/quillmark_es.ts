<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CurvaturePlot</name>
    <message>
        <source>cursor</source>
        <translation>cursor</translation>
    </message>
    <message>
        <source>Curvature and Torsion</source>
        <translation>Curvatura y torsión</translation>
    </message>
    <message>
        <source>Curvature κ(t)</source>
        <translation>Curvatura κ(t)</translation>
    </message>
    <message>
        <source>κ estimate</source>
        <translation>κ estimada</translation>
    </message>
    <message>
        <source>κ exact</source>
        <translation>κ exacta</translation>
    </message>
    <message>
        <source>Torsion τ(t)</source>
        <translation>Torsión τ(t)</translation>
    </message>
    <message>
        <source>τ estimate</source>
        <translation>τ estimada</translation>
    </message>
    <message>
        <source>τ exact</source>
        <translation>τ exacta</translation>
    </message>
    <message>
        <source>Twist angle (rad)</source>
        <translation>Ángulo de giro (rad)</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>estimación</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exacto</translation>
    </message>
    <message>
        <source>twist angle</source>
        <translation>ángulo de giro</translation>
    </message>
    <message>
        <source>The angle from the rotation-minimising frame&apos;s normal to the Frenet normal along the curve: the integral of the torsion, with a jump of π where N turns over</source>
        <translation>El ángulo de la normal del sistema de rotación mínima a la normal de Frenet a lo largo de la curva: la integral de la torsión, con un salto de π donde N se invierte</translation>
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
        <translation>Explorador de curvas en el espacio</translation>
    </message>
    <message>
        <source>Explore the Frenet base, osculating circle and torsion of space curves</source>
        <extracomment>The menu entry&apos;s tooltip</extracomment>
        <translation>Explore el triedro de Frenet, el círculo osculador y la torsión de las curvas en el espacio</translation>
    </message>
    <message>
        <source>curve;curvature;torsion;Frenet;geometry;</source>
        <extracomment>Words to find the program by in the desktop&apos;s search, each one ended by a semicolon, the last one too</extracomment>
        <translation>curva;curvatura;torsión;Frenet;geometría;</translation>
    </message>
    <message>
        <source>Explore the curvature and torsion of space curves</source>
        <extracomment>One line in a software centre, under the program&apos;s name</extracomment>
        <translation>Explore la curvatura y la torsión de las curvas en el espacio</translation>
    </message>
    <message>
        <source>A helix with its Frenet base and ribbon</source>
        <extracomment>The screenshot&apos;s caption in a software centre</extracomment>
        <translation>Una hélice con su triedro de Frenet y su cinta</translation>
    </message>
    <message>
        <source>Quillmark scene</source>
        <extracomment>The file type of saved scenes, in file managers</extracomment>
        <translation>Escena de Quillmark</translation>
    </message>
</context>
<context>
    <name>FormulaCurve</name>
    <message>
        <source>is longer than %1 characters</source>
        <translation>tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>is not a finite number</source>
        <translation>no es un número finito</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>está vacía</translation>
    </message>
    <message>
        <source>comparisons and conditionals (&quot;%1&quot;) cannot be differentiated</source>
        <translation>las comparaciones y condiciones («%1») no se pueden derivar</translation>
    </message>
    <message>
        <source>a power of a power needs parentheses: write (2^3)^2 or 2^(3^2), not 2^3^2</source>
        <translation>una potencia de una potencia necesita paréntesis: escriba (2^3)^2 o 2^(3^2), no 2^3^2</translation>
    </message>
    <message>
        <source>... (a number of %L1 digits)</source>
        <translation>... (un número de %L1 cifras)</translation>
    </message>
    <message>
        <source>needs more memory than there is</source>
        <translation>necesita más memoria de la que hay</translation>
    </message>
    <message>
        <source>cannot be worked with</source>
        <translation>no se puede procesar</translation>
    </message>
    <message>
        <source>was stopped before it was worked out</source>
        <translation>se detuvo antes de calcularse</translation>
    </message>
    <message>
        <source>must lie between -%L1 and %L1</source>
        <translation>debe estar entre -%L1 y %L1</translation>
    </message>
    <message>
        <source>first</source>
        <translation>primera</translation>
    </message>
    <message>
        <source>second</source>
        <translation>segunda</translation>
    </message>
    <message>
        <source>third</source>
        <translation>tercera</translation>
    </message>
    <message>
        <source>its %1 derivative is too long to be evaluated (more than %L2 characters): write it more simply</source>
        <translation>su %1 derivada es demasiado larga para evaluarla (más de %L2 caracteres): escríbala de forma más sencilla</translation>
    </message>
    <message>
        <source>%1 is too large a number to work with (about 10^%L2)</source>
        <translation>%1 es un número demasiado grande para procesarlo (unos 10^%L2)</translation>
    </message>
    <message>
        <source>%1 is not a real number that can be worked with</source>
        <translation>%1 no es un número real con el que se pueda calcular</translation>
    </message>
    <message>
        <source>a number of about 10^%L1 is too large to work with</source>
        <translation>un número de unos 10^%L1 es demasiado grande para procesarlo</translation>
    </message>
    <message>
        <source>%1 is too small a number to work with (about 10^%L2)</source>
        <translation>%1 es un número demasiado pequeño para procesarlo (unos 10^%L2)</translation>
    </message>
    <message>
        <source>its %1 derivative is too large to be evaluated: write it more simply</source>
        <translation>su %1 derivada es demasiado grande para evaluarla: escríbala de forma más sencilla</translation>
    </message>
    <message>
        <source>reads differently to the evaluator and the differentiator: add parentheses, or keep its numbers smaller</source>
        <translation>el evaluador y el derivador la leen de forma distinta: añada paréntesis o use números más pequeños</translation>
    </message>
    <message>
        <source>%1 would need exact numbers of more than %L2 digits</source>
        <translation>%1 necesitaría números exactos de más de %L2 cifras</translation>
    </message>
    <message>
        <source>each value must lie within its range, each range&apos;s end past its start</source>
        <translation>cada valor debe estar dentro de su intervalo, cada final de intervalo después de su inicio</translation>
    </message>
    <message>
        <source>its %1 derivative cannot be evaluated: write it more simply</source>
        <translation>su derivada %1 no se puede evaluar: escríbala de forma más sencilla</translation>
    </message>
    <message numerus="yes">
        <source>%1, and in %n more places</source>
        <translation>
            <numerusform>%1, y en %n lugar más</numerusform>
            <numerusform>%1, y en %n lugares más</numerusform>
        </translation>
    </message>
    <message>
        <source>a comma has no place in a formula: decimals are written with a point, as in 0.5</source>
        <translation>una coma no cabe en una fórmula: los decimales se escriben con punto, como 0.5</translation>
    </message>
    <message>
        <source>the natural logarithm is written log: write log(%1), not ln(%1)</source>
        <translation>el logaritmo natural se escribe log: escriba log(%1), no ln(%1)</translation>
    </message>
    <message>
        <source>decimals are written with a point: write %1.%2, not %1,%2</source>
        <translation>los decimales se escriben con punto: escriba %1.%2, no %1,%2</translation>
    </message>
    <message>
        <source>a product is written with *: write %1*%2, not %3</source>
        <translation>un producto se escribe con *: escriba %1*%2, no %3</translation>
    </message>
    <message>
        <source>a power is written with ^: write %1^2, not %1**2</source>
        <translation>una potencia se escribe con ^: escriba %1^2, no %1**2</translation>
    </message>
    <message>
        <source>%1 is a function: write what it is applied to in parentheses, as in %1(%2)</source>
        <translation>%1 es una función: escriba su argumento entre paréntesis, como %1(%2)</translation>
    </message>
    <message>
        <source>the range is made of numbers and constants: %1 has no place in it</source>
        <translation>el intervalo se compone de números y constantes: %1 no cabe en él</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name that a formula in %2 knows: its variable is %2</source>
        <translation>«%1» no es un nombre que una fórmula en %2 conozca: su variable es %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name that a formula knows</source>
        <translation>«%1» no es un nombre que una fórmula conozca</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no place in a formula</source>
        <translation>«%1» no cabe en una fórmula</translation>
    </message>
    <message>
        <source>the operator %1 is out of place here</source>
        <translation>el operador %1 está fuera de lugar aquí</translation>
    </message>
    <message>
        <source>ends where more is needed</source>
        <translation>termina donde aún falta algo</translation>
    </message>
    <message>
        <source>the number %1 is out of place here: is an operator missing before it?</source>
        <translation>el número %1 está fuera de lugar aquí: ¿falta un operador delante?</translation>
    </message>
    <message>
        <source>%1 is out of place here: is an operator missing before it?</source>
        <translation>%1 está fuera de lugar aquí: ¿falta un operador delante?</translation>
    </message>
    <message>
        <source>the function %1 is out of place here: is an operator missing before it?</source>
        <translation>la función %1 está fuera de lugar aquí: ¿falta un operador delante?</translation>
    </message>
    <message>
        <source>this parenthesis is out of place</source>
        <translation>este paréntesis está fuera de lugar</translation>
    </message>
    <message>
        <source>a closing parenthesis is missing</source>
        <translation>falta un paréntesis de cierre</translation>
    </message>
    <message>
        <source>%1 takes one value in its parentheses, as in %1(%2)</source>
        <translation>%1 toma un valor entre sus paréntesis, como %1(%2)</translation>
    </message>
    <message>
        <source>quotation marks have no place in a formula</source>
        <translation>las comillas no caben en una fórmula</translation>
    </message>
    <message>
        <source>a name in it is too long</source>
        <translation>un nombre en ella es demasiado largo</translation>
    </message>
    <message>
        <source>is too long to be evaluated</source>
        <translation>es demasiado larga para evaluarse</translation>
    </message>
    <message>
        <source>holds a character that has no place in a formula</source>
        <translation>contiene un carácter que no cabe en una fórmula</translation>
    </message>
    <message>
        <source>cannot be read here</source>
        <translation>no se puede leer aquí</translation>
    </message>
    <message>
        <source>divides by zero</source>
        <translation>divide por cero</translation>
    </message>
    <message>
        <source>is infinite as it is written: it divides by zero or takes the logarithm of 0</source>
        <translation>es infinita tal como está escrita: divide por cero o toma el logaritmo de 0</translation>
    </message>
    <message>
        <source>cannot be differentiated as it is written</source>
        <translation>no se puede derivar tal como está escrita</translation>
    </message>
</context>
<context>
    <name>FormulaFault</name>
    <message>
        <source>%1, at character %2: %3</source>
        <translation>%1, en el carácter %2: %3</translation>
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
        <translation>se abandonó</translation>
    </message>
    <message>
        <source>takes more than %1 s to work out: write it more simply</source>
        <translation>tarda más de %1 s en calcularse: escríbala de forma más sencilla</translation>
    </message>
    <message>
        <source>waits for other formulas to be worked out: try again</source>
        <translation>espera a que se calculen otras fórmulas: inténtelo de nuevo</translation>
    </message>
</context>
<context>
    <name>JViewer</name>
    <message>
        <source>Key(s)</source>
        <translation>Tecla(s)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>&lt;h2&gt;General mouse manipulation&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Manejo general con el ratón&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;hold mouse right&lt;/b&gt; translates view point&lt;br&gt;</source>
        <translation>&lt;b&gt;botón derecho pulsado&lt;/b&gt; desplaza el punto de vista&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;hold mouse left&lt;/b&gt; rotates view point around world center (disabled in 2D mode)&lt;br&gt;</source>
        <translation>&lt;b&gt;botón izquierdo pulsado&lt;/b&gt; gira el punto de vista alrededor del centro del mundo (desactivado en modo 2D)&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Shift + left click&lt;/b&gt; on a control point (one of the two small red spheres at the ends of the curve) selects or unselects it; a selected point turns pink&lt;br&gt;</source>
        <translation>&lt;b&gt;Mayús + clic izquierdo&lt;/b&gt; sobre un punto de control (una de las dos pequeñas esferas rojas en los extremos de la curva) lo selecciona o lo deselecciona; un punto seleccionado se vuelve rosa&lt;br&gt;</translation>
    </message>
    <message>
        <source>Multiple selections are allowed&lt;br&gt;</source>
        <translation>Se pueden seleccionar varios puntos&lt;br&gt;</translation>
    </message>
    <message>
        <source>Shift + click in empty space unselects all&lt;br&gt;</source>
        <translation>Mayús + clic en el vacío deselecciona todo&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl key + hold mouse right&lt;/b&gt; translates selection; the curve follows its control points&lt;br&gt;</source>
        <translation>&lt;b&gt;Ctrl + botón derecho pulsado&lt;/b&gt; desplaza la selección; la curva sigue a sus puntos de control&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl key + hold mouse left&lt;/b&gt; rotates selection around selection center (disabled in 2D mode)&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Ctrl + botón izquierdo pulsado&lt;/b&gt; gira la selección alrededor de su centro (desactivado en modo 2D)&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mouse wheel up&lt;/b&gt; zooms in&lt;br&gt;</source>
        <translation>&lt;b&gt;Rueda hacia arriba&lt;/b&gt; acerca&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mouse wheel down&lt;/b&gt; zooms out&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Rueda hacia abajo&lt;/b&gt; aleja&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Interface elements&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Elementos de la interfaz&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pick Curve&lt;/b&gt; picks a curve&lt;br&gt;</source>
        <translation>&lt;b&gt;Elegir curva&lt;/b&gt; elige una curva&lt;br&gt;</translation>
    </message>
    <message>
        <source>The 3D helix curve may be parameterised to visualise the influence of these parameters (radius, number of loops) on osculating circle and torsion.&lt;br&gt;</source>
        <translation>La hélice se puede ajustar para ver la influencia de sus parámetros (radio, número de vueltas) en el círculo osculador y la torsión.&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Osc Circle and Frenet&lt;/b&gt; Toggle the display of the osculating circle and Frenet base.&lt;br&gt;</source>
        <translation>&lt;b&gt;Círculo osculador y Frenet&lt;/b&gt; muestra u oculta el círculo osculador y el triedro de Frenet.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Calculate Radius uses the calculated value to build the osculating circle, rather than the value controlled by the vertical slider (moving it up makes the circle smaller)&lt;br&gt;</source>
        <translation>Calcular radio construye el círculo osculador con el valor calculado en lugar del valor del deslizador vertical (hacia arriba el círculo se hace más pequeño)&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Torsion&lt;/b&gt; sets the ribbon drawn along the curve around the cursor: it lies in the osculating plane, so its twist shows the curve torsion. It is hidden while its length or its width is zero.&lt;br&gt;</source>
        <translation>&lt;b&gt;Torsión&lt;/b&gt; ajusta la cinta dibujada a lo largo de la curva alrededor del cursor: está en el plano osculador, así que su giro muestra la torsión de la curva. Queda oculta mientras su longitud o su anchura sea cero.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Increase the length and width of this ribbon to visualise it.&lt;br&gt;</source>
        <translation>Aumente la longitud y la anchura de esta cinta para verla.&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Force 2D&lt;/b&gt; projects all points on the Z=0 plane&lt;br&gt;</source>
        <translation>&lt;b&gt;Forzar 2D&lt;/b&gt; proyecta todos los puntos sobre el plano Z=0&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;       &lt;/b&gt; makes camera orthographic&lt;br&gt;</source>
        <translation>&lt;b&gt;       &lt;/b&gt; hace ortográfica la cámara&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;       &lt;/b&gt; forbids camera rotations&lt;br&gt;</source>
        <translation>&lt;b&gt;       &lt;/b&gt; impide girar la cámara&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;       &lt;/b&gt; forbids manipulated frame rotations&lt;br&gt;</source>
        <translation>&lt;b&gt;       &lt;/b&gt; impide girar la selección&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help&lt;/b&gt; :)&lt;br&gt;</source>
        <translation>&lt;b&gt;Ayuda&lt;/b&gt; :)&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;The slider under the view&lt;/b&gt; moves the cursor, the small cube on the curve, from t = 0 at its left end to t = 1 at its right end; the Frenet base, the osculating circle and the ribbon are drawn there&lt;br&gt;</source>
        <translation>&lt;b&gt;El deslizador bajo la vista&lt;/b&gt; mueve el cursor, el pequeño cubo sobre la curva, de t = 0 a la izquierda a t = 1 a la derecha; allí se dibujan el triedro de Frenet, el círculo osculador y la cinta&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Menus&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Menús&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;View&lt;/b&gt; Full Screen; the Lecture View, which gives the whole window (or screen) to the picture, drawn thick with the Frenet arrows named T, N and B, driven from the keys below; Force 2D; the Readout in the view&apos;s corner (curvature, its radius and torsion at the cursor, each estimated from the curve&apos;s samples beside its exact value); the Curvature and Torsion Plot along the whole curve; Animate Cursor, which moves the cursor along the curve, faster or slower; the world axes and grid&lt;br&gt;</source>
        <translation>&lt;b&gt;Ver&lt;/b&gt; Pantalla completa; la Vista de clase, que da toda la ventana (o toda la pantalla) a la imagen, dibujada con trazo grueso y las flechas de Frenet nombradas T, N y B, manejada con las teclas de abajo; Forzar 2D; los Valores en la esquina de la vista (curvatura, radio de curvatura y torsión en el cursor, cada uno estimado a partir de los puntos de la curva junto a su valor exacto); la Gráfica de curvatura y torsión a lo largo de toda la curva; Animar cursor, que mueve el cursor a lo largo de la curva, más rápido o más despacio; los ejes y la cuadrícula&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Curve&lt;/b&gt; the four curves, as Pick curve does; Own Curve, a curve you type as three formulas x(t), y(t), z(t) in its editor, which may use the control points&apos; coordinates Ax ... Bz&lt;br&gt;</source>
        <translation>&lt;b&gt;Curva&lt;/b&gt; las cuatro curvas, como Elegir curva; Curva propia, una curva que usted escribe como tres fórmulas x(t), y(t), z(t) en su editor y que puede usar las coordenadas de los puntos de control Ax ... Bz&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help&lt;/b&gt; this window, its Keyboard and Mouse pages, and About Quillmark&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Ayuda&lt;/b&gt; esta ventana, sus páginas de Teclado y Ratón, y Acerca de Quillmark&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Key elements&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Teclas&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Quillmark was written by its developers for students of curves and their teachers.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Quillmark fue escrito por sus desarrolladores para los estudiantes de curvas y sus profesores.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>T tangent</source>
        <translation>T tangente</translation>
    </message>
    <message>
        <source>N normal</source>
        <translation>N normal</translation>
    </message>
    <message>
        <source>B binormal</source>
        <translation>B binormal</translation>
    </message>
    <message>
        <source>osculating circle</source>
        <translation>círculo osculador</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The readout&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Los valores mostrados&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;estimate&lt;/b&gt; is worked out from points of the curve a small step apart, as the picture is drawn; &lt;b&gt;exact&lt;/b&gt; from the curve&apos;s own derivatives; &lt;b&gt;rel. diff&lt;/b&gt; is |estimate - exact| / |exact|, their difference as a share of the exact value (an absolute difference, marked abs., where the exact value is zero). The estimate shows only the digits that difference allows, and reads unreliable where it is more than a tenth off; the osculating circle is then drawn dashed. A value that is zero but for rounding reads 0, and t is the curve&apos;s own parameter. View &gt; Copy Values copies the readout as text.&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;estimada&lt;/b&gt; se calcula a partir de puntos de la curva a un pequeño paso, como se dibuja la imagen; &lt;b&gt;exacta&lt;/b&gt; a partir de las derivadas de la propia curva; &lt;b&gt;dif. rel.&lt;/b&gt; es |estimada - exacta| / |exacta|, su diferencia como parte del valor exacto (una diferencia absoluta, marcada abs., donde el valor exacto es cero). La estimación muestra solo las cifras que esa diferencia permite, y dice poco fiable donde se aparta más de una décima; el círculo osculador se dibuja entonces a trazos. Un valor que es cero salvo redondeo se muestra 0, y t es el parámetro propio de la curva. Ver &gt; Copiar valores copia los valores como texto.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>its middle band is the curve&apos;s colour along t, from dark blue at t = 0 (left) to pale yellow at t = 1 (right), with white marks at t = 1/4, 1/2 and 3/4; the top and bottom bands only repeat that scale and its marks in other colours: nothing in the view is drawn in them.</source>
        <translation>la banda central es el color de la curva a lo largo de t, de azul oscuro en t = 0 (izquierda) a amarillo pálido en t = 1 (derecha), con marcas blancas en t = 1/4, 1/2 y 3/4; las bandas superior e inferior solo repiten esa escala y sus marcas en otros colores: nada de la vista se dibuja en ellos.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The colour key&lt;/b&gt; under it: %1&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;La leyenda de colores&lt;/b&gt; debajo: %1&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File&lt;/b&gt; Open Scene... shows a scene saved before (a .quillmark file; one named on the command line opens at the start); Save Scene As... saves what is on screen as a scene: the curve (an own curve&apos;s formulas too), both control points, every panel setting, the cursor, Force 2D and the camera; Save Picture... writes the view to a PNG file, at up to four times its size and on a white background if you wish; Quit ends the program&lt;br&gt;</source>
        <translation>&lt;b&gt;Archivo&lt;/b&gt; Abrir escena... muestra una escena guardada antes (un archivo .quillmark; uno nombrado en la línea de órdenes se abre al inicio); Guardar escena como... guarda lo que se ve como escena: la curva (con las fórmulas de una curva propia), los dos puntos de control, cada ajuste del panel, el cursor, «Forzar 2D» y la cámara; Guardar imagen... escribe la vista en un archivo PNG, hasta cuatro veces su tamaño y sobre fondo blanco si lo desea; Salir termina el programa&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;View&lt;/b&gt; (the camera) Fit Curve frames the whole curve from where the camera points; Zoom at Cursor makes the wheel zoom about the cursor&apos;s point (on in the Lecture View); Ride the Curve puts the camera behind the cursor, looking along T with N up, and follows it, the mouse leaving the camera alone; where there is no normal the last up direction is kept. Esc or the same entry ends the ride with the camera as it was&lt;br&gt;</source>
        <translation>&lt;b&gt;Ver&lt;/b&gt; (la cámara) Encuadrar la curva muestra toda la curva desde la dirección en la que mira la cámara; Zoom en el cursor hace que la rueda haga zoom alrededor del punto del cursor (activo en la vista de clase); Recorrer la curva pone la cámara detrás del cursor, mirando a lo largo de T con N hacia arriba, y lo sigue, sin que el ratón mueva la cámara; donde no hay normal se mantiene la última dirección hacia arriba. Esc o la misma entrada termina el recorrido con la cámara como estaba&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Trihedron&lt;/b&gt; the moving trihedron&apos;s objects, each a switch: the osculating, normal and rectifying planes at the cursor (yellow, cyan, magenta, the mean colours of the arrows that span them); the osculating sphere, where the curve has one (not where it is plane here); the curves of centres of curvature and of osculating spheres, the cursor&apos;s centre marked on each; the Darboux vector, the axis the trihedron turns about; velocity r&apos; and acceleration r&apos;&apos;. The arrows drawn to scale say their scale in the key in the view&apos;s bottom left corner&lt;br&gt;</source>
        <translation>&lt;b&gt;Triedro&lt;/b&gt; los objetos del triedro móvil, cada uno un interruptor: los planos osculador, normal y rectificante en el cursor (amarillo, cian, magenta, la media de los colores de las flechas que los generan); la esfera osculatriz, donde la curva tiene una (no donde es plana); las curvas de los centros de curvatura y de los centros de las esferas osculatrices, con el centro del cursor marcado en cada una; el vector de Darboux, el eje alrededor del cual gira el triedro; la velocidad r&apos; y la aceleración r&apos;&apos;. Las flechas dibujadas a escala indican su escala en la leyenda abajo a la izquierda de la vista&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Curve &amp;gt; Parameter&lt;/b&gt; Parameter t runs the cursor, the readout, the plot and the animation in the curve&apos;s own parameter; Parameter Arc Length s in its arc length, from 0 to the curve&apos;s length, which the readout&apos;s first line shows: equal steps of the cursor are then equal lengths along the curve. Not offered for a curve with no length, nor for an own curve whose formulas have no point on part of their range&lt;br&gt;</source>
        <translation>&lt;b&gt;Curva &amp;gt; Parámetro&lt;/b&gt; Parámetro t mueve el cursor, la lectura, el gráfico y la animación en el parámetro propio de la curva; Parámetro longitud de arco s en su longitud de arco, de 0 a la longitud de la curva, que muestra la primera línea de la lectura: pasos iguales del cursor son entonces longitudes iguales a lo largo de la curva. No se ofrece para una curva sin longitud, ni para una curva propia cuyas fórmulas no tienen punto en parte de su intervalo&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;View &amp;gt; Readout Rows&lt;/b&gt; adds rows below the torsion, each by the same rules: the point r(t) = (x, y, z); the unit vectors T, N and B, a component a line, their rel. diff that of the vectors; the speed |r&apos;|; the arc length s from the start of the range; the osculating sphere&apos;s radius, or why there is none (a plane curve&apos;s is a plane); and |ω|, the length of the Darboux vector the trihedron turns about. Copy Values copies the rows shown; scenes keep the choice.&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Ver &amp;gt; Filas de los valores&lt;/b&gt; añade filas bajo la torsión, cada una con las mismas reglas: el punto r(t) = (x, y, z); los vectores unitarios T, N y B, una componente por línea, su dif. rel. la de los vectores; la velocidad |r&apos;|; la longitud de arco s desde el inicio del intervalo; el radio de la esfera osculatriz, o por qué no la hay (la de una curva plana es un plano); y |ω|, la longitud del vector de Darboux alrededor del cual gira el triedro. Copiar valores copia las filas mostradas; las escenas guardan la elección.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>osculating plane (T, N)</source>
        <translation>plano osculador (T, N)</translation>
    </message>
    <message>
        <source>normal plane (N, B)</source>
        <translation>plano normal (N, B)</translation>
    </message>
    <message>
        <source>rectifying plane (T, B)</source>
        <translation>plano rectificante (T, B)</translation>
    </message>
    <message>
        <source>osculating sphere</source>
        <translation>esfera osculatriz</translation>
    </message>
    <message>
        <source>centres of curvature</source>
        <translation>centros de curvatura</translation>
    </message>
    <message>
        <source>centres of osculating spheres</source>
        <translation>centros de las esferas osculatrices</translation>
    </message>
    <message>
        <source>ω Darboux vector x %1</source>
        <translation>ω vector de Darboux x %1</translation>
    </message>
    <message>
        <source>r&apos; velocity x %1</source>
        <translation>r&apos; velocidad x %1</translation>
    </message>
    <message>
        <source>r&apos;&apos; acceleration x %1</source>
        <translation>r&apos;&apos; aceleración x %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Frames&lt;/b&gt; Rotation-Minimising Ribbon, beside the Frenet ribbon along the same stretch: it follows the frame that turns about the tangent no more than it must, and goes on unbroken where the Frenet ribbon tears at an inflection; Frenet Ribbon hides or shows the torsion ribbon; Closed Frame, on a smoothly closed curve, spreads the frame&apos;s holonomy evenly so that it closes&lt;br&gt;</source>
        <translation>&lt;b&gt;Marcos&lt;/b&gt; Cinta de rotación mínima, junto a la cinta de Frenet sobre el mismo tramo: sigue el marco que no gira alrededor de la tangente más de lo necesario y continúa sin romperse donde la cinta de Frenet se rasga en un punto de inflexión; Cinta de Frenet oculta o muestra la cinta de torsión; Marco cerrado, en una curva cerrada suave, reparte uniformemente la holonomía del marco para que se cierre&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Frames &amp;gt; Spherical Images&lt;/b&gt; a dock with the unit sphere and, on it, the tantrix T(t), the normal image N(t) and the binormal image B(t) of the curve, in the arrows&apos; colours, each shown or hidden by its check box, the cursor&apos;s T, N and B marked on them; the mouse turns it as it does the view&lt;br&gt;</source>
        <translation>&lt;b&gt;Marcos &amp;gt; Imágenes esféricas&lt;/b&gt; un panel con la esfera unidad y, sobre ella, la indicatriz tangente T(t), la imagen de la normal N(t) y la imagen de la binormal B(t) de la curva, en los colores de las flechas, cada una mostrada u ocultada con su casilla, T, N y B del cursor marcados en ellas; el ratón la gira como a la vista&lt;br&gt;</translation>
    </message>
    <message>
        <source>Four rows read the frames along the whole curve: the &lt;b&gt;twist angle&lt;/b&gt; at the cursor, in radians, from the rotation-minimising normal to the Frenet normal (it jumps by π where N turns over); the &lt;b&gt;total curvature&lt;/b&gt; and &lt;b&gt;total torsion&lt;/b&gt; of the whole curve; and for a smoothly closed curve its &lt;b&gt;holonomy&lt;/b&gt;. For a closed curve the readout states Fenchel&apos;s bound (2π) and Fáry and Milnor&apos;s (a knot has more than 4π). The plot&apos;s &lt;b&gt;twist angle&lt;/b&gt; box adds the angle&apos;s chart.&lt;br&gt;&lt;br&gt;</source>
        <translation>Cuatro filas leen los sistemas a lo largo de toda la curva: el &lt;b&gt;ángulo de giro&lt;/b&gt; en el cursor, en radianes, de la normal del sistema de rotación mínima a la normal de Frenet (salta en π donde N se invierte); la &lt;b&gt;curvatura total&lt;/b&gt; y la &lt;b&gt;torsión total&lt;/b&gt; de toda la curva; y para una curva cerrada sin esquina su &lt;b&gt;holonomía&lt;/b&gt;. Para una curva cerrada la lectura enuncia la cota de Fenchel (2π) y la de Fáry y Milnor (un nudo tiene más de 4π). La casilla &lt;b&gt;ángulo de giro&lt;/b&gt; del gráfico añade el gráfico del ángulo.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>rotation-minimising ribbon</source>
        <translation>cinta de rotación mínima</translation>
    </message>
    <message>
        <source>&lt;b&gt;Frames &amp;gt; Ride on the Rotation-Minimising Frame&lt;/b&gt; Ride the Curve (R) with the rotation-minimising normal up: the camera goes through an inflection without turning over, where on the Frenet frame it turns over with N&lt;br&gt;</source>
        <translation>&lt;b&gt;Marcos &amp;gt; Recorrer sobre el marco de rotación mínima&lt;/b&gt; Recorrer la curva (R) con la normal de rotación mínima hacia arriba: la cámara atraviesa un punto de inflexión sin darse la vuelta, donde sobre el marco de Frenet se da la vuelta con N&lt;br&gt;</translation>
    </message>
    <message>
        <source>The twist angle is measured from the curve&apos;s start, where the rotation-minimising frame starts on N; the rotation-minimising ribbon starts on N at its own first sample, so that it shows the twist since there.&lt;br&gt;&lt;br&gt;</source>
        <translation>El ángulo de giro se mide desde el inicio de la curva, donde el marco de rotación mínima parte de N; la cinta de rotación mínima parte de N en su propia primera muestra, de modo que muestra el giro desde allí.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Curve &amp;gt; Rebuild From Kappa and Tau&lt;/b&gt; the curve&apos;s own curvature and torsion, integrated by the Frenet-Serret equations from its start point and frame, laid over it as a dashed magenta line: the readout says the largest distance between the two, of the curve&apos;s size, and where the curvature vanishes on the way (an inflection), where the theorem&apos;s hypothesis fails and the rebuilt curve may part from the curve&lt;br&gt;</source>
        <translation>&lt;b&gt;Curva &amp;gt; Reconstruir a partir de kappa y tau&lt;/b&gt; la curvatura y la torsión propias de la curva, integradas mediante las ecuaciones de Frenet-Serret desde su punto y triedro iniciales, superpuestas a ella como una línea magenta discontinua: la lectura da la mayor distancia entre ambas, relativa al tamaño de la curva, y dónde se anula la curvatura por el camino (una inflexión), donde falla la hipótesis del teorema y la curva reconstruida puede separarse de la curva&lt;br&gt;</translation>
    </message>
    <message>
        <source>rebuilt from κ and τ</source>
        <translation>reconstruida a partir de κ y τ</translation>
    </message>
    <message>
        <source>a figure of %1 × %2 points cannot be drawn</source>
        <translation>no se puede dibujar una figura de %1 × %2 puntos</translation>
    </message>
    <message>
        <source>there is no OpenGL context to draw with</source>
        <translation>no hay ningún contexto OpenGL con el que dibujar</translation>
    </message>
    <message>
        <source>there is no framebuffer to draw with</source>
        <translation>no hay ningún framebuffer con el que dibujar</translation>
    </message>
    <message>
        <source>no memory for the figure</source>
        <translation>no hay memoria para la figura</translation>
    </message>
    <message>
        <source>the view has too many lines and triangles for a figure</source>
        <translation>la vista tiene demasiadas líneas y triángulos para una figura</translation>
    </message>
    <message>
        <source>the figure could not be made</source>
        <translation>no se pudo hacer la figura</translation>
    </message>
</context>
<context>
    <name>KappaTauCurve</name>
    <message>
        <source>has no value at s = %1</source>
        <translation>no tiene valor en s = %1</translation>
    </message>
    <message>
        <source>is %1 at s = %2, not 0: signed curvature is for plane curves, whose torsion is 0 all along</source>
        <translation>vale %1 en s = %2, no 0: la curvatura con signo es para curvas planas, cuya torsión es 0 en todas partes</translation>
    </message>
    <message>
        <source>is 0 at s = %1: a curve is fixed by its curvature only where it is positive; for a plane curve, tick &quot;signed curvature (plane curves)&quot;</source>
        <translation>vale 0 en s = %1: una curva queda fijada por su curvatura solo donde esta es positiva; para una curva plana, marque «curvatura con signo (curvas planas)»</translation>
    </message>
    <message>
        <source>is 0 at s = %1: a curve is fixed by its curvature only where it is positive</source>
        <translation>vale 0 en s = %1: una curva queda fijada por su curvatura solo donde esta es positiva</translation>
    </message>
    <message>
        <source>is negative (%2) at s = %1: a curve is fixed by its curvature only where it is positive; for a plane curve, tick &quot;signed curvature (plane curves)&quot;</source>
        <translation>es negativa (%2) en s = %1: una curva queda fijada por su curvatura solo donde esta es positiva; para una curva plana, marque «curvatura con signo (curvas planas)»</translation>
    </message>
    <message>
        <source>is negative (%2) at s = %1: a curve is fixed by its curvature only where it is positive</source>
        <translation>es negativa (%2) en s = %1: una curva queda fijada por su curvatura solo donde esta es positiva</translation>
    </message>
    <message>
        <source>is not a finite point</source>
        <translation>no es un punto finito</translation>
    </message>
    <message>
        <source>is not a finite vector</source>
        <translation>no es un vector finito</translation>
    </message>
    <message>
        <source>is the null vector: the tangent needs a direction</source>
        <translation>es el vector nulo: la tangente necesita una dirección</translation>
    </message>
    <message>
        <source>is the null vector: the normal needs a direction</source>
        <translation>es el vector nulo: la normal necesita una dirección</translation>
    </message>
    <message>
        <source>is parallel to T: the normal must point away from the tangent</source>
        <translation>es paralelo a T: la normal debe apartarse de la tangente</translation>
    </message>
    <message>
        <source>cannot be integrated past s = %1</source>
        <translation>no se pueden integrar más allá de s = %1</translation>
    </message>
    <message>
        <source>change too fast near s = %1 for the integration to follow them</source>
        <translation>cambian demasiado rápido cerca de s = %1 para que la integración los siga</translation>
    </message>
    <message>
        <source>change too fast for the integration to follow them over the length</source>
        <translation>cambian demasiado rápido para que la integración los siga a lo largo de la longitud</translation>
    </message>
    <message>
        <source>must be more than 0</source>
        <translation>debe ser mayor que 0</translation>
    </message>
    <message>
        <source>must be at most %L1</source>
        <translation>debe ser como máximo %L1</translation>
    </message>
    <message>
        <source>turn the curve too often for the integration to follow it over the length: it took more than %L1 steps to s = %2</source>
        <translation>hacen girar la curva demasiadas veces para que la integración la siga en toda la longitud: hicieron falta más de %L1 pasos hasta s = %2</translation>
    </message>
    <message>
        <source>must be three numbers from %L1 to %L2</source>
        <translation>debe ser tres números de %L1 a %L2</translation>
    </message>
</context>
<context>
    <name>KappaTauDialog</name>
    <message>
        <source>Circle</source>
        <translation>Circunferencia</translation>
    </message>
    <message>
        <source>Circular helix</source>
        <translation>Hélice circular</translation>
    </message>
    <message>
        <source>Clothoid (Euler spiral)</source>
        <translation>Clotoide (espiral de Euler)</translation>
    </message>
    <message>
        <source>Curve on a sphere</source>
        <translation>Curva sobre una esfera</translation>
    </message>
    <message>
        <source>Constant torsion</source>
        <translation>Torsión constante</translation>
    </message>
    <message>
        <source>kappa = 1 + 0.5 sin s, tau = 0.3</source>
        <translation>kappa = 1 + 0.5 sin s, tau = 0.3</translation>
    </message>
    <message>
        <source>From Curvature and Torsion</source>
        <translation>A partir de curvatura y torsión</translation>
    </message>
    <message>
        <source>s (the arc length); a, b, c (parameters moved by sliders); pi, e; sin, cos, tan, exp, log, sqrt, abs; + - * / ^ and parentheses</source>
        <translation>s (la longitud de arco); a, b, c (parámetros movidos con deslizadores); pi, e; sin, cos, tan, exp, log, sqrt, abs; + - * / ^ y paréntesis</translation>
    </message>
    <message>
        <source>Three numbers x, y, z</source>
        <translation>Tres números x, y, z</translation>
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
        <translation>longitud</translation>
    </message>
    <message>
        <source>The length L of the curve: s runs from 0 to L</source>
        <translation>La longitud L de la curva: s va de 0 a L</translation>
    </message>
    <message>
        <source>start point</source>
        <translation>punto inicial</translation>
    </message>
    <message>
        <source>start T</source>
        <translation>T inicial</translation>
    </message>
    <message>
        <source>start N</source>
        <translation>N inicial</translation>
    </message>
    <message>
        <source>Three numbers x, y, z: made perpendicular to T; B = T x N</source>
        <translation>Tres números x, y, z: se hace perpendicular a T; B = T x N</translation>
    </message>
    <message>
        <source>signed curvature (plane curves)</source>
        <translation>curvatura con signo (curvas planas)</translation>
    </message>
    <message>
        <source>For a curve in a plane (tau = 0 all along): kappa may then change sign, and where kappa &lt; 0 the curve turns the other way in its plane. The readout&apos;s curvature is |kappa|.</source>
        <translation>Para una curva en un plano (tau = 0 en todo su recorrido): kappa puede entonces cambiar de signo, y donde kappa &lt; 0 la curva gira hacia el otro lado en su plano. La curvatura de la lectura es |kappa|.</translation>
    </message>
    <message>
        <source>Grow</source>
        <translation>Crecer</translation>
    </message>
    <message>
        <source>Apply shows the curve forming from s = 0, the cursor at its tip</source>
        <translation>Aplicar muestra la curva formándose desde s = 0, con el cursor en su punta</translation>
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
        <translation>longitud L =</translation>
    </message>
    <message>
        <source>Known: %1. kappa must be positive unless the curvature is signed.</source>
        <translation>Conocidos: %1. kappa debe ser positiva salvo que la curvatura tenga signo.</translation>
    </message>
    <message>
        <source>three numbers are wanted, as in 1, 0, 0</source>
        <translation>se esperan tres números, como en 1, 0, 0</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Open Scene...</source>
        <translation>&amp;Abrir escena...</translation>
    </message>
    <message>
        <source>Save Scene &amp;As...</source>
        <translation>Guardar escena &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>Guardar &amp;imagen...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>Force &amp;2D</source>
        <translation>Forzar &amp;2D</translation>
    </message>
    <message>
        <source>&amp;Readout</source>
        <translation>&amp;Valores</translation>
    </message>
    <message>
        <source>A&amp;nimate Cursor</source>
        <translation>A&amp;nimar cursor</translation>
    </message>
    <message>
        <source>Animate &amp;Faster</source>
        <translation>Animar más &amp;rápido</translation>
    </message>
    <message>
        <source>Animate &amp;Slower</source>
        <translation>Animar más &amp;despacio</translation>
    </message>
    <message>
        <source>Curvature and Torsion &amp;Plot</source>
        <translation>&amp;Gráfica de curvatura y torsión</translation>
    </message>
    <message>
        <source>&amp;Lecture View</source>
        <translation>Vista de c&amp;lase</translation>
    </message>
    <message>
        <source>Cursor Step &amp;Forward</source>
        <translation>Cursor un paso a&amp;delante</translation>
    </message>
    <message>
        <source>Cursor Step &amp;Back</source>
        <translation>Cursor un paso a&amp;trás</translation>
    </message>
    <message>
        <source>Cursor &amp;Jump Forward</source>
        <translation>Cursor diez pasos adelan&amp;te</translation>
    </message>
    <message>
        <source>Cursor Jump Bac&amp;k</source>
        <translation>Cursor diez pasos atrá&amp;s</translation>
    </message>
    <message>
        <source>&amp;Axes</source>
        <translation>&amp;Ejes</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Cuadrícula</translation>
    </message>
    <message>
        <source>&amp;Own Curve</source>
        <translation>Curva &amp;propia</translation>
    </message>
    <message>
        <source>Own Curve &amp;Editor...</source>
        <translation>&amp;Editor de curva propia...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Keyboard and Mouse</source>
        <translation>&amp;Teclado y ratón</translation>
    </message>
    <message>
        <source>&amp;About Quillmark</source>
        <translation>&amp;Acerca de Quillmark</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Cursor</source>
        <translation>C&amp;ursor</translation>
    </message>
    <message>
        <source>&amp;Curve</source>
        <translation>&amp;Curva</translation>
    </message>
    <message>
        <source>its own curve cannot be used: %1</source>
        <translation>su curva propia no se puede usar: %1</translation>
    </message>
    <message>
        <source>Open Scene</source>
        <translation>Abrir escena</translation>
    </message>
    <message>
        <source>Quillmark scenes (*.quillmark);;All files (*)</source>
        <translation>Escenas de Quillmark (*.quillmark);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>No se puede abrir %1: %2.</translation>
    </message>
    <message>
        <source>Save Scene</source>
        <translation>Guardar escena</translation>
    </message>
    <message>
        <source>Quillmark scenes (*.quillmark)</source>
        <translation>Escenas de Quillmark (*.quillmark)</translation>
    </message>
    <message>
        <source>%1 cannot be saved: %2.</source>
        <translation>No se puede guardar %1: %2.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>About Quillmark</source>
        <translation>Acerca de Quillmark</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quillmark %1&lt;/h3&gt;&lt;p&gt;A teaching tool for the local differential geometry of space curves: the Frenet base, the osculating circle and the torsion, where a cursor stands on a curve shaped by two control points.&lt;/p&gt;&lt;p&gt;Copyright © its developers. Quillmark is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with no warranty. See the file COPYING.&lt;/p&gt;&lt;p&gt;Built on Qt %2 with Qt Charts, libQGLViewer %3, OpenGL (%4), GLU, freeglut, muparser and GiNaC.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillmark %1&lt;/h3&gt;&lt;p&gt;Una herramienta didáctica para la geometría diferencial local de las curvas en el espacio: el triedro de Frenet, el círculo osculador y la torsión, allí donde un cursor está sobre una curva formada por dos puntos de control.&lt;/p&gt;&lt;p&gt;Copyright © sus desarrolladores. Quillmark es software libre: puede redistribuirlo y/o modificarlo según los términos de la GNU General Public License publicada por la Free Software Foundation, ya sea la versión 3 de la licencia o (a su elección) cualquier versión posterior. Se ofrece sin ninguna garantía. Vea el archivo COPYING.&lt;/p&gt;&lt;p&gt;Construido sobre Qt %2 con Qt Charts, libQGLViewer %3, OpenGL (%4), GLU, freeglut, muparser y GiNaC.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>no existe ese archivo</translation>
    </message>
    <message>
        <source>Copy &amp;Values</source>
        <translation>Copiar &amp;valores</translation>
    </message>
    <message>
        <source>Leave Full Screen or Quit</source>
        <translation>Salir de pantalla completa o salir</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>no se puede crear su carpeta</translation>
    </message>
    <message>
        <source>F&amp;it Curve</source>
        <translation>&amp;Encuadrar la curva</translation>
    </message>
    <message>
        <source>Frames the whole curve, from where the camera points</source>
        <translation>Encuadra toda la curva, desde la dirección en la que mira la cámara</translation>
    </message>
    <message>
        <source>&amp;Zoom at Cursor</source>
        <translation>&amp;Zoom en el cursor</translation>
    </message>
    <message>
        <source>The mouse wheel zooms about the cursor&apos;s point, which stays where it is on screen</source>
        <translation>La rueda del ratón hace zoom alrededor del punto del cursor, que se queda donde está en la pantalla</translation>
    </message>
    <message>
        <source>Ride &amp;the Curve</source>
        <translation>&amp;Recorrer la curva</translation>
    </message>
    <message>
        <source>The camera rides behind the cursor, looking along the tangent with the normal up; where there is no normal, the last up direction is kept. Esc leaves the ride.</source>
        <translation>La cámara va detrás del cursor, mirando a lo largo de la tangente con la normal hacia arriba; donde no hay normal, se mantiene la última dirección hacia arriba. Esc termina el recorrido.</translation>
    </message>
    <message>
        <source>Parameter &amp;Arc Length s</source>
        <translation>Parámetro &amp;longitud de arco s</translation>
    </message>
    <message>
        <source>Osculating, Normal and Rectifying &amp;Planes</source>
        <translation>&amp;Planos osculador, normal y rectificante</translation>
    </message>
    <message>
        <source>Osculating &amp;Sphere</source>
        <translation>&amp;Esfera osculatriz</translation>
    </message>
    <message>
        <source>Curve of Centres of &amp;Curvature</source>
        <translation>Curva de los &amp;centros de curvatura</translation>
    </message>
    <message>
        <source>Curve of Centres of &amp;Osculating Spheres</source>
        <translation>Curva de los centros de las esferas &amp;osculatrices</translation>
    </message>
    <message>
        <source>&amp;Darboux Vector</source>
        <translation>Vector de &amp;Darboux</translation>
    </message>
    <message>
        <source>&amp;Velocity and Acceleration</source>
        <translation>&amp;Velocidad y aceleración</translation>
    </message>
    <message>
        <source>Readout Ro&amp;ws</source>
        <translation>&amp;Filas de los valores</translation>
    </message>
    <message>
        <source>&amp;Trihedron</source>
        <translation>&amp;Triedro</translation>
    </message>
    <message>
        <source>&amp;Parameter %1</source>
        <translation>Pa&amp;rámetro %1</translation>
    </message>
    <message>
        <source>The cursor, the readout, the plot and the animation in the arc length s, from 0 to the curve&apos;s length %1</source>
        <translation>El cursor, la lectura, el gráfico y la animación en la longitud de arco s, de 0 a la longitud de la curva %1</translation>
    </message>
    <message>
        <source>Not for this curve: its formulas have no point on part of its range, so it has no length to measure s along</source>
        <translation>No para esta curva: sus fórmulas no tienen punto en parte de su intervalo, así que no tiene longitud a lo largo de la cual medir s</translation>
    </message>
    <message>
        <source>Not for this curve: it has no length (it stands still), so s cannot run</source>
        <translation>No para esta curva: no tiene longitud (está quieta), así que s no puede avanzar</translation>
    </message>
    <message>
        <source>&amp;r(t) = (x, y, z)</source>
        <translation>&amp;r(t) = (x, y, z)</translation>
    </message>
    <message>
        <source>&amp;T, the unit tangent</source>
        <translation>&amp;T, el vector tangente unitario</translation>
    </message>
    <message>
        <source>&amp;N, the principal normal</source>
        <translation>&amp;N, la normal principal</translation>
    </message>
    <message>
        <source>&amp;B, the binormal</source>
        <translation>&amp;B, la binormal</translation>
    </message>
    <message>
        <source>&amp;Speed |r&apos;|</source>
        <translation>&amp;Velocidad |r&apos;|</translation>
    </message>
    <message>
        <source>&amp;Arc length s</source>
        <translation>Longitud de &amp;arco s</translation>
    </message>
    <message>
        <source>&amp;Osculating sphere radius</source>
        <translation>Radio de la esfera &amp;osculatriz</translation>
    </message>
    <message>
        <source>|ω|, the &amp;Darboux vector&apos;s length</source>
        <translation>|ω|, la longitud del vector de &amp;Darboux</translation>
    </message>
    <message>
        <source>&amp;Spherical Images</source>
        <translation>Imágenes &amp;esféricas</translation>
    </message>
    <message>
        <source>&amp;Rotation-Minimising Ribbon</source>
        <translation>Cinta de &amp;rotación mínima</translation>
    </message>
    <message>
        <source>A second ribbon along the same stretch, following the frame that turns about the tangent no more than it must: it goes on unbroken where the Frenet ribbon tears at an inflection</source>
        <translation>Una segunda cinta sobre el mismo tramo, que sigue el marco que no gira alrededor de la tangente más de lo necesario: continúa sin romperse donde la cinta de Frenet se rasga en un punto de inflexión</translation>
    </message>
    <message>
        <source>&amp;Frenet Ribbon</source>
        <translation>Cinta de &amp;Frenet</translation>
    </message>
    <message>
        <source>The torsion ribbon, in the osculating plane of the Frenet frame; hide it to see the rotation-minimising ribbon alone</source>
        <translation>La cinta de torsión, en el plano osculador del marco de Frenet; ocúltela para ver sola la cinta de rotación mínima</translation>
    </message>
    <message>
        <source>&amp;Closed Frame</source>
        <translation>Marco &amp;cerrado</translation>
    </message>
    <message>
        <source>On a smoothly closed curve, the rotation-minimising ribbon follows the closed frame, the holonomy spread evenly along the curve, so that the frame closes after one turn</source>
        <translation>En una curva cerrada suave, la cinta de rotación mínima sigue el marco cerrado, con la holonomía repartida uniformemente a lo largo de la curva, de modo que el marco se cierra tras una vuelta</translation>
    </message>
    <message>
        <source>F&amp;rames</source>
        <translation>&amp;Marcos</translation>
    </message>
    <message>
        <source>T&amp;wist angle, rotation-minimising to Frenet</source>
        <translation>Ángulo de &amp;giro, rotación mínima a Frenet</translation>
    </message>
    <message>
        <source>Total &amp;curvature, the tantrix&apos;s length</source>
        <translation>C&amp;urvatura total, la longitud de la indicatriz tangente</translation>
    </message>
    <message>
        <source>Total tors&amp;ion, the binormal image&apos;s length</source>
        <translation>Torsión tota&amp;l, la longitud de la imagen de la binormal</translation>
    </message>
    <message>
        <source>&amp;Holonomy of a closed curve</source>
        <translation>&amp;Holonomía de una curva cerrada</translation>
    </message>
    <message>
        <source>Ride on the Rotation-&amp;Minimising Frame</source>
        <translation>Recorrer sobre el marco de rotación &amp;mínima</translation>
    </message>
    <message>
        <source>Ride the Curve with the rotation-minimising normal up, in place of the Frenet normal: the camera goes through an inflection without turning over</source>
        <translation>Recorrer la curva con la normal de rotación mínima hacia arriba, en lugar de la normal de Frenet: la cámara atraviesa un punto de inflexión sin darse la vuelta</translation>
    </message>
    <message>
        <source>Curve from &amp;Kappa and Tau</source>
        <translation>Curva desde &amp;kappa y tau</translation>
    </message>
    <message>
        <source>From Curvature and &amp;Torsion...</source>
        <translation>A partir de curvatura y &amp;torsión...</translation>
    </message>
    <message>
        <source>&amp;Rebuild From Kappa and Tau</source>
        <translation>&amp;Reconstruir a partir de kappa y tau</translation>
    </message>
    <message>
        <source>The curve rebuilt from its own curvature and torsion by the Frenet-Serret equations, from its start point and frame, laid over it; the readout says how far apart the two are, and where the curvature vanishes on the way</source>
        <translation>La curva reconstruida a partir de su propia curvatura y torsión mediante las ecuaciones de Frenet-Serret, desde su punto y triedro iniciales, superpuesta a ella; la lectura dice cuánto distan ambas y dónde se anula la curvatura por el camino</translation>
    </message>
    <message>
        <source>its curve from curvature and torsion cannot be used: %1</source>
        <translation>su curva a partir de curvatura y torsión no se puede usar: %1</translation>
    </message>
    <message>
        <source>Not needed for this curve: its own parameter s is its arc length already</source>
        <translation>No hace falta para esta curva: su propio parámetro s ya es su longitud de arco</translation>
    </message>
</context>
<context>
    <name>OwnCurveDialog</name>
    <message>
        <source>Twisted cubic</source>
        <translation>Cúbica alabeada</translation>
    </message>
    <message>
        <source>Viviani curve</source>
        <translation>Curva de Viviani</translation>
    </message>
    <message>
        <source>Trefoil knot</source>
        <translation>Nudo de trébol</translation>
    </message>
    <message>
        <source>Conical helix from A to B</source>
        <translation>Hélice cónica de A a B</translation>
    </message>
    <message>
        <source>Own Curve</source>
        <translation>Curva propia</translation>
    </message>
    <message>
        <source>Start from an example...</source>
        <translation>Empezar con un ejemplo...</translation>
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
        <translation>t desde</translation>
    </message>
    <message>
        <source>The start of the range of t, at the cursor&apos;s 0</source>
        <translation>El inicio del intervalo de t, en el 0 del cursor</translation>
    </message>
    <message>
        <source>t to</source>
        <translation>t hasta</translation>
    </message>
    <message>
        <source>The end of the range of t, at the cursor&apos;s 1</source>
        <translation>El final del intervalo de t, en el 1 del cursor</translation>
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
        <translation>hasta</translation>
    </message>
    <message>
        <source>Known: %1.</source>
        <translation>Conocidos: %1.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Give up on the formulas being worked out; the curve stays as it is</source>
        <translation>Abandonar el cálculo de las fórmulas; la curva queda como está</translation>
    </message>
    <message>
        <source>Working out the formulas... (Stop gives up on them)</source>
        <translation>Calculando las fórmulas... (Detener lo abandona)</translation>
    </message>
    <message>
        <source>Given up on: the curve is as it was</source>
        <translation>Abandonado: la curva sigue como estaba</translation>
    </message>
    <message>
        <source>t; Ax, Ay, Az, Bx, By, Bz (the control points); a, b, c (parameters moved by sliders); pi, e; sin, cos, tan, exp, log, sqrt, abs; + - * / ^ and parentheses</source>
        <translation>t; Ax, Ay, Az, Bx, By, Bz (los puntos de control); a, b, c (parámetros movidos con deslizadores); pi, e; sin, cos, tan, exp, log, sqrt, abs; + - * / ^ y paréntesis</translation>
    </message>
    <message>
        <source>(own formulas)</source>
        <translation>(fórmulas propias)</translation>
    </message>
    <message>
        <source>Twisted cubic arc, in t</source>
        <translation>Arco de la cúbica alabeada, en t</translation>
    </message>
    <message>
        <source>The same arc, in t^3 for t</source>
        <translation>El mismo arco, con t^3 por t</translation>
    </message>
</context>
<context>
    <name>ParameterDock</name>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>parameter %1</source>
        <translation>parámetro %1</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>parameter %1 from</source>
        <translation>parámetro %1 desde</translation>
    </message>
    <message>
        <source>The value of %1 at the slider&apos;s start</source>
        <translation>El valor de %1 al principio del deslizador</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>parameter %1 to</source>
        <translation>parámetro %1 hasta</translation>
    </message>
    <message>
        <source>The value of %1 at the slider&apos;s end</source>
        <translation>El valor de %1 al final del deslizador</translation>
    </message>
</context>
<context>
    <name>QGLViewer</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>&amp;Teclado</translation>
    </message>
    <message>
        <source>&amp;Mouse</source>
        <translation>&amp;Ratón</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>A&amp;cerca de</translation>
    </message>
</context>
<context>
    <name>SavePicture</name>
    <message>
        <source>pictures cannot be written as .%1</source>
        <translation>las imágenes no se pueden escribir como .%1</translation>
    </message>
    <message>
        <source>a picture of %1 × %2 pixels cannot be drawn</source>
        <translation>no se puede dibujar una imagen de %1 × %2 píxeles</translation>
    </message>
</context>
<context>
    <name>SavePictureDialog</name>
    <message>
        <source>Save Picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Picture width</source>
        <translation>Anchura de la imagen</translation>
    </message>
    <message>
        <source>Picture height</source>
        <translation>Altura de la imagen</translation>
    </message>
    <message>
        <source>White background</source>
        <translation>Fondo blanco</translation>
    </message>
    <message>
        <source>Draw the picture on white instead of the view&apos;s grey, for printing</source>
        <translation>Dibujar la imagen sobre blanco en lugar del gris de la vista, para imprimirla</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 ya existe. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>at most %L1 × %L2 pixels</source>
        <translation>como mucho %L1 × %L2 píxeles</translation>
    </message>
    <message>
        <source>Give the picture a file name.</source>
        <translation>Dé un nombre de archivo a la imagen.</translation>
    </message>
    <message>
        <source>Cannot save the picture to %1: %2.</source>
        <translation>No se puede guardar la imagen en %1: %2.</translation>
    </message>
    <message>
        <source>Not saved: %1 was kept.</source>
        <translation>No se guardó: %1 se conserva.</translation>
    </message>
    <message>
        <source>With the readout</source>
        <translation>Con los valores</translation>
    </message>
    <message>
        <source>Draw the readout&apos;s card in the picture, where the view shows it</source>
        <translation>Dibujar la tarjeta de valores en la imagen, donde la vista la muestra</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG figures (*.svg)</source>
        <translation>Figuras SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF figures (*.pdf)</source>
        <translation>Figuras PDF (*.pdf)</translation>
    </message>
    <message>
        <source>EPS figures (*.eps)</source>
        <translation>Figuras EPS (*.eps)</translation>
    </message>
    <message>
        <source>TikZ figures for LaTeX (*.tikz *.pgf)</source>
        <translation>Figuras TikZ para LaTeX (*.tikz *.pgf)</translation>
    </message>
    <message>
        <source>JPEG pictures (*.jpg *.jpeg)</source>
        <translation>Imágenes JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>SphericalImagesDock</name>
    <message>
        <source>Spherical Images</source>
        <translation>Imágenes esféricas</translation>
    </message>
    <message>
        <source>T: tantrix</source>
        <translation>T: indicatriz tangente</translation>
    </message>
    <message>
        <source>The unit tangents T(t) on the unit sphere: the tantrix, as long as the curve&apos;s total curvature</source>
        <translation>Las tangentes unitarias T(t) sobre la esfera unidad: la indicatriz tangente, tan larga como la curvatura total de la curva</translation>
    </message>
    <message>
        <source>N image</source>
        <translation>imagen de N</translation>
    </message>
    <message>
        <source>The principal normals N(t): broken where the curvature vanishes, where N turns over</source>
        <translation>Las normales principales N(t): cortadas donde la curvatura se anula, donde N se invierte</translation>
    </message>
    <message>
        <source>B image</source>
        <translation>imagen de B</translation>
    </message>
    <message>
        <source>The binormals B(t), as long as the curve&apos;s total torsion: it stops or turns back where the torsion vanishes</source>
        <translation>Las binormales B(t), tan largas como la torsión total de la curva: la imagen se detiene o retrocede donde la torsión se anula</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>the end of the range must lie past its start</source>
        <translation>el final del intervalo debe quedar después de su inicio</translation>
    </message>
    <message>
        <source>the curve is not finite at any of the 1001 points of the range</source>
        <translation>la curva no es finita en ninguno de los 1001 puntos del intervalo</translation>
    </message>
    <message>
        <source>near t = %1</source>
        <translation>cerca de t = %1</translation>
    </message>
    <message>
        <source>for t from about %1 to %2</source>
        <translation>para t de aproximadamente %1 a %2</translation>
    </message>
    <message>
        <source>The curve is not finite %1 (found among the %2 values of t it is checked at): it is drawn with a gap there</source>
        <translation>La curva no es finita %1 (encontrado entre los %2 valores de t en los que se comprueba): se dibuja con un hueco allí</translation>
    </message>
</context>
<context>
    <name>ViewerInterface</name>
    <message>
        <source>QGLViewer interface</source>
        <translation>Interfaz QGLViewer</translation>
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
        <translation>Elegir curva</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>Onda senoidal</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Lazo</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Espiral</translation>
    </message>
    <message>
        <source>Helix</source>
        <translation>Hélice</translation>
    </message>
    <message>
        <source>Helix parameters :</source>
        <translation>Parámetros de la hélice:</translation>
    </message>
    <message>
        <source>Osc Circle &amp; Frenet</source>
        <translation>Círc. osculador &amp; Frenet</translation>
    </message>
    <message>
        <source>Draw Osc Circle</source>
        <translation>Círculo osculador</translation>
    </message>
    <message>
        <source>Calculate Radius</source>
        <translation>Calcular radio</translation>
    </message>
    <message>
        <source>Draw Frenet Base</source>
        <translation>Triedro de Frenet</translation>
    </message>
    <message>
        <source>Torsion</source>
        <translation>Torsión</translation>
    </message>
    <message>
        <source>Ribbon Length</source>
        <translation>Longitud de la cinta</translation>
    </message>
    <message>
        <source>Ribbon Width</source>
        <translation>Anchura de la cinta</translation>
    </message>
    <message>
        <source>Force 2D</source>
        <translation>Forzar 2D</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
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
        <translation>Aquí no hay círculo osculador: un punto de inflexión, donde la curvatura se anula solo en este t.</translation>
    </message>
    <message>
        <source>No osculating circle here: a straight stretch, where the curvature is zero all along.</source>
        <translation>Aquí no hay círculo osculador: un tramo recto, donde la curvatura es cero en todo él.</translation>
    </message>
    <message>
        <source>No osculating circle here: the curve stops (its speed is zero), so it has no tangent either.</source>
        <translation>Aquí no hay círculo osculador: la curva se detiene (su velocidad es cero), así que tampoco tiene tangente.</translation>
    </message>
    <message>
        <source>No osculating circle here: the curve is not defined at this t.</source>
        <translation>Aquí no hay círculo osculador: la curva no está definida en este t.</translation>
    </message>
    <message>
        <source>κ exact %1</source>
        <translation>κ exacta %1</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>estimada</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exacta</translation>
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
        <translation>Aquí no hay círculo osculador: un punto plano, donde la curvatura se anula solo en este t y la curva se dobla hacia el mismo lado a ambos lados.</translation>
    </message>
    <message>
        <source>No osculating circle here: a cusp, where the curve stops and turns back the way it came.</source>
        <translation>Aquí no hay círculo osculador: una cúspide, donde la curva se detiene y vuelve por donde vino.</translation>
    </message>
    <message>
        <source>No osculating circle here: a corner, where the curve leaves in another direction than it came.</source>
        <translation>Aquí no hay círculo osculador: una esquina, donde la curva sigue en otra dirección que la de llegada.</translation>
    </message>
    <message>
        <source>~0 (rounding)</source>
        <translation>~0 (redondeo)</translation>
    </message>
    <message>
        <source>unreliable</source>
        <translation>poco fiable</translation>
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
        <translation>La parametrización se detiene aquí (su velocidad es cero): la curva que traza sigue, con la tangente y la curvatura de ambos lados.</translation>
    </message>
    <message>
        <source>No osculating circle here: the curve bends differently on its two sides, so its curvature has no value at this t.</source>
        <translation>Aquí no hay círculo osculador: la curva se dobla de forma distinta a sus dos lados, así que su curvatura no tiene valor en este t.</translation>
    </message>
    <message>
        <source>Exact values as limits: a derivative is not defined at this t itself.</source>
        <translation>Valores exactos como límites: una derivada no está definida en este mismo t.</translation>
    </message>
    <message>
        <source>Unreliable estimate: the samples lie too far apart for this curvature.</source>
        <translation>Estimación poco fiable: las muestras están demasiado separadas para esta curvatura.</translation>
    </message>
    <message>
        <source>rel. diff</source>
        <translation>dif. rel.</translation>
    </message>
    <message>
        <source>No osculating circle here: the curve is straight at this t, and begins to bend within the samples&apos; reach.</source>
        <translation>Aquí no hay círculo osculador: la curva es recta en este t y empieza a doblarse al alcance de las muestras.</translation>
    </message>
    <message>
        <source>No osculating circle here: the curvature grows without bound towards this t.</source>
        <translation>Aquí no hay círculo osculador: la curvatura crece sin límite hacia este t.</translation>
    </message>
    <message>
        <source>No osculating circle here: the curvature vanishes at this end of the curve.</source>
        <translation>Aquí no hay círculo osculador: la curvatura se anula en este extremo de la curva.</translation>
    </message>
    <message>
        <source>Unreliable estimate: rounding in the samples swamps what they show here.</source>
        <translation>Estimación poco fiable: el redondeo en las muestras tapa aquí lo que muestran.</translation>
    </message>
    <message>
        <source>Unreliable estimate: the curve is not as smooth between the samples as the estimate takes it to be.</source>
        <translation>Estimación poco fiable: la curva no es tan suave entre las muestras como la estimación supone.</translation>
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
        <translation>radio de la esfera osculatriz</translation>
    </message>
    <message>
        <source>|ω|</source>
        <translation>|ω|</translation>
    </message>
    <message>
        <source>No osculating sphere here: the torsion vanishes, the curve is plane here, and the osculating sphere is a plane.</source>
        <translation>Aquí no hay esfera osculatriz: la torsión se anula, la curva es plana aquí, y la esfera osculatriz es un plano.</translation>
    </message>
    <message>
        <source>No osculating sphere here: the torsion has no value at this t.</source>
        <translation>Aquí no hay esfera osculatriz: la torsión no tiene valor en este t.</translation>
    </message>
    <message>
        <source>No osculating sphere here: there is no osculating circle at this t.</source>
        <translation>Aquí no hay esfera osculatriz: no hay círculo osculador en este t.</translation>
    </message>
    <message>
        <source>%1 = %2 of %3</source>
        <translation>%1 = %2 de %3</translation>
    </message>
    <message>
        <source>%1 exact %2</source>
        <translation>%1 exacta %2</translation>
    </message>
    <message>
        <source>Osculating sphere as a limit: the torsion and rho&apos; vanish together here, and the spheres on both sides meet.</source>
        <translation>Esfera osculatriz como límite: la torsión y rho&apos; se anulan aquí a la vez, y las esferas de ambos lados coinciden.</translation>
    </message>
    <message>
        <source>twist angle</source>
        <translation>ángulo de giro</translation>
    </message>
    <message>
        <source>total curvature</source>
        <translation>curvatura total</translation>
    </message>
    <message>
        <source>total torsion</source>
        <translation>torsión total</translation>
    </message>
    <message>
        <source>holonomy</source>
        <translation>holonomía</translation>
    </message>
    <message>
        <source>N turns over here: the twist angle jumps by π, while the rotation-minimising frame goes on unbroken.</source>
        <translation>N se invierte aquí: el ángulo de giro salta en π, mientras el sistema de rotación mínima sigue sin romperse.</translation>
    </message>
    <message>
        <source>No twist angle here: the curve has no principal normal N at this t.</source>
        <translation>No hay ángulo de giro aquí: la curva no tiene normal principal N en este t.</translation>
    </message>
    <message>
        <source>No total curvature: the curve has no point on part of its range.</source>
        <translation>No hay curvatura total: la curva no tiene punto en parte de su intervalo.</translation>
    </message>
    <message>
        <source>No total curvature: the curvature has no finite value somewhere along the curve.</source>
        <translation>No hay curvatura total: la curvatura no tiene valor finito en algún punto de la curva.</translation>
    </message>
    <message>
        <source>No total torsion: the curve has no point on part of its range.</source>
        <translation>No hay torsión total: la curva no tiene punto en parte de su intervalo.</translation>
    </message>
    <message>
        <source>No total torsion: the torsion has no finite value somewhere along the curve.</source>
        <translation>No hay torsión total: la torsión no tiene valor finito en algún punto de la curva.</translation>
    </message>
    <message>
        <source>The ends meet at a corner of %1°: its angle counts into the total curvature.</source>
        <translation>Los extremos se unen en una esquina de %1°: su ángulo cuenta en la curvatura total.</translation>
    </message>
    <message>
        <source>Fenchel: a closed curve&apos;s total curvature is at least 2π, and 2π only for a plane convex curve.</source>
        <translation>Fenchel: la curvatura total de una curva cerrada es al menos 2π, y 2π solo para una curva plana convexa.</translation>
    </message>
    <message>
        <source>Not knotted: the total curvature is %1π, below 4π, and by Fáry and Milnor a knot&apos;s is above 4π.</source>
        <translation>No anudada: la curvatura total es %1π, menor que 4π, y según Fáry y Milnor la de un nudo supera 4π.</translation>
    </message>
    <message>
        <source>A knot is allowed: the total curvature is %1π, above 4π, as Fáry and Milnor ask of a knot; it does not make the curve one.</source>
        <translation>Un nudo es posible: la curvatura total es %1π, mayor que 4π, como Fáry y Milnor exigen a un nudo; eso no hace de la curva un nudo.</translation>
    </message>
    <message>
        <source>Knotted or not: the total curvature is 4π to its digits, and Fáry and Milnor&apos;s bound decides nothing.</source>
        <translation>Anudada o no: la curvatura total es 4π hasta sus cifras, y la cota de Fáry y Milnor no decide nada.</translation>
    </message>
    <message>
        <source>No holonomy: the ends meet at a corner, where the frame has no one tangent to come back about.</source>
        <translation>No hay holonomía: los extremos se unen en una esquina, donde el sistema no tiene una única tangente en torno a la que volver.</translation>
    </message>
    <message>
        <source>No holonomy: the frame cannot be carried around the whole curve.</source>
        <translation>No hay holonomía: el sistema no puede llevarse a lo largo de toda la curva.</translation>
    </message>
    <message>
        <source>No holonomy: the curve does not close.</source>
        <translation>No hay holonomía: la curva no se cierra.</translation>
    </message>
    <message>
        <source>The binormal image stands still here: the torsion vanishes, so B stops (or turns back in a cusp).</source>
        <translation>La imagen de la binormal se detiene aquí: la torsión se anula, así que B se para (o vuelve atrás en una cúspide).</translation>
    </message>
    <message>
        <source>N and B turn over here: the curvature passes through zero, and the normal and binormal images jump to the opposite side of the sphere.</source>
        <translation>N y B se invierten aquí: la curvatura pasa por cero, y las imágenes de la normal y la binormal saltan al lado opuesto de la esfera.</translation>
    </message>
    <message>
        <source>Fenchel: the total curvature is 2π to its digits, the least a closed curve&apos;s can be, which only a plane convex curve has.</source>
        <translation>Fenchel: la curvatura total es 2π hasta sus cifras, lo mínimo para una curva cerrada, que solo alcanza una curva plana convexa.</translation>
    </message>
    <message>
        <source>No exact holonomy: the curve has no principal normal where its ends meet, to measure the Frenet frame&apos;s turn against.</source>
        <translation>Sin holonomía exacta: la curva no tiene normal principal donde se unen sus extremos, para medir contra ella el giro del marco de Frenet.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 y %2 más</translation>
    </message>
    <message>
        <source>Rebuilt from κ and τ: largest distance %1 of the curve&apos;s size %2, at s = %3.</source>
        <translation>Reconstruida a partir de κ y τ: mayor distancia %1 del tamaño de la curva %2, en s = %3.</translation>
    </message>
    <message>
        <source>Rebuilt both ways from s = %1: the curve has no principal normal at its start to set the frame.</source>
        <translation>Reconstruida en ambos sentidos desde s = %1: la curva no tiene normal principal en su inicio para fijar el triedro.</translation>
    </message>
    <message>
        <source>Not rebuilt from κ and τ: the curve has no arc length along its whole range, or the integration failed.</source>
        <translation>No reconstruida a partir de κ y τ: la curva no tiene longitud de arco en todo su intervalo, o la integración falló.</translation>
    </message>
    <message>
        <source>κ vanishes on the way, at s = %1: the theorem needs κ &gt; 0, τ has no value there (0 is taken), and the rebuilt curve may part from the curve.</source>
        <translation>κ se anula por el camino, en s = %1: el teorema exige κ &gt; 0, τ no tiene valor allí (se toma 0), y la curva reconstruida puede separarse de la curva.</translation>
    </message>
    <message>
        <source>κ comes near 0 at s = %1 (below %2 of one over the curve&apos;s size): the Frenet frame is barely fixed there.</source>
        <translation>κ se acerca a 0 en s = %1 (por debajo de %2 de uno entre el tamaño de la curva): el triedro de Frenet apenas está determinado allí.</translation>
    </message>
    <message>
        <source>Closes: the end meets the start within %1 of its size and its frame within %2 rad.</source>
        <translation>Se cierra: el final se une al inicio con %1 de su tamaño y su triedro con %2 rad.</translation>
    </message>
    <message>
        <source>Does not close: the end misses the start by %1 (%2 of its size) and its frame by %3 rad.</source>
        <translation>No se cierra: el final no alcanza el inicio por %1 (%2 del tamaño de la curva) y su triedro por %3 rad.</translation>
    </message>
    <message>
        <source>Not rebuilt from κ and τ: the integration takes more than %1 s along this curve.</source>
        <translation>No reconstruida a partir de κ y τ: la integración tarda más de %1 s a lo largo de esta curva.</translation>
    </message>
</context>
<context>
    <name>keytable</name>
    <message>
        <source>opens a scene (File &gt; Open Scene...)</source>
        <translation>abre una escena (Archivo &gt; Abrir escena...)</translation>
    </message>
    <message>
        <source>saves what is on screen as a scene (File &gt; Save Scene As...)</source>
        <translation>guarda lo que está en pantalla como escena (Archivo &gt; Guardar escena como...)</translation>
    </message>
    <message>
        <source>saves a picture of the view (File &gt; Save Picture...)</source>
        <translation>guarda una imagen de la vista (Archivo &gt; Guardar imagen...)</translation>
    </message>
    <message>
        <source>quits the program (File &gt; Quit)</source>
        <translation>sale del programa (Archivo &gt; Salir)</translation>
    </message>
    <message>
        <source>toggles full screen (View &gt; Full Screen)</source>
        <translation>entra y sale de la pantalla completa (Ver &gt; Pantalla completa)</translation>
    </message>
    <message>
        <source>starts or stops moving the cursor along the curve (View &gt; Animate Cursor)</source>
        <translation>inicia o detiene el movimiento del cursor a lo largo de la curva (Ver &gt; Animar cursor)</translation>
    </message>
    <message>
        <source>moves the cursor faster (View &gt; Animate Faster)</source>
        <translation>mueve el cursor más rápido (Ver &gt; Animar más rápido)</translation>
    </message>
    <message>
        <source>moves the cursor slower (View &gt; Animate Slower)</source>
        <translation>mueve el cursor más despacio (Ver &gt; Animar más despacio)</translation>
    </message>
    <message>
        <source>switches the lecture view on and off: the picture alone, thick and labelled (View &gt; Lecture View)</source>
        <translation>activa o desactiva la vista de clase: solo la imagen, gruesa y rotulada (Ver &gt; Vista de clase)</translation>
    </message>
    <message>
        <source>moves the cursor one step (%L1) forward</source>
        <translation>avanza el cursor un paso (%L1)</translation>
    </message>
    <message>
        <source>moves the cursor one step back</source>
        <translation>retrocede el cursor un paso</translation>
    </message>
    <message>
        <source>moves the cursor ten steps (%L1) forward</source>
        <translation>avanza el cursor diez pasos (%L1)</translation>
    </message>
    <message>
        <source>moves the cursor ten steps back</source>
        <translation>retrocede el cursor diez pasos</translation>
    </message>
    <message>
        <source>shows the sine wave (Curve &gt; Sine Wave)</source>
        <translation>muestra la onda senoidal (Curva &gt; Onda senoidal)</translation>
    </message>
    <message>
        <source>shows the loop (Curve &gt; Loop)</source>
        <translation>muestra el lazo (Curva &gt; Lazo)</translation>
    </message>
    <message>
        <source>shows the spiral (Curve &gt; Spiral)</source>
        <translation>muestra la espiral (Curva &gt; Espiral)</translation>
    </message>
    <message>
        <source>shows the helix (Curve &gt; Helix)</source>
        <translation>muestra la hélice (Curva &gt; Hélice)</translation>
    </message>
    <message>
        <source>switches Force 2D on and off (View &gt; Force 2D)</source>
        <translation>activa o desactiva Forzar 2D (Ver &gt; Forzar 2D)</translation>
    </message>
    <message>
        <source>shows or hides the world axes (View &gt; Axes)</source>
        <translation>muestra u oculta los ejes (Ver &gt; Ejes)</translation>
    </message>
    <message>
        <source>shows or hides the reference grid (View &gt; Grid)</source>
        <translation>muestra u oculta la cuadrícula (Ver &gt; Cuadrícula)</translation>
    </message>
    <message>
        <source>opens this help window (Help &gt; Help)</source>
        <translation>abre esta ventana de ayuda (Ayuda &gt; Ayuda)</translation>
    </message>
    <message>
        <source>shows or hides the frame rate in the view</source>
        <translation>muestra u oculta la frecuencia de imágenes en la vista</translation>
    </message>
    <message>
        <source>shows or hides every text drawn in the view: the readout, the frame rate</source>
        <translation>muestra u oculta todo texto de la vista: los valores, la frecuencia de imágenes</translation>
    </message>
    <message>
        <source>copies a picture of the view to the clipboard</source>
        <translation>copia una imagen de la vista al portapapeles</translation>
    </message>
    <message>
        <source>switches the mouse between turning the camera around the scene and flying through it</source>
        <translation>cambia el ratón entre girar la cámara alrededor de la escena y volar a través de ella</translation>
    </message>
    <message>
        <source>moves the camera to the left</source>
        <translation>mueve la cámara a la izquierda</translation>
    </message>
    <message>
        <source>moves the camera to the right</source>
        <translation>mueve la cámara a la derecha</translation>
    </message>
    <message>
        <source>moves the camera up</source>
        <translation>mueve la cámara hacia arriba</translation>
    </message>
    <message>
        <source>moves the camera down</source>
        <translation>mueve la cámara hacia abajo</translation>
    </message>
    <message>
        <source>makes the arrow keys and flying move the camera faster</source>
        <translation>hace que las flechas y el vuelo muevan la cámara más rápido</translation>
    </message>
    <message>
        <source>makes the arrow keys and flying move the camera slower</source>
        <translation>hace que las flechas y el vuelo muevan la cámara más despacio</translation>
    </message>
    <message>
        <source>shows or hides the saved camera paths</source>
        <translation>muestra u oculta los recorridos de cámara guardados</translation>
    </message>
    <message>
        <source>F1 ... F12</source>
        <translation>F1 ... F12</translation>
    </message>
    <message>
        <source>moves the camera to the position saved under that key, or plays the camera path saved there</source>
        <translation>lleva la cámara a la posición guardada en esa tecla, o reproduce el recorrido guardado allí</translation>
    </message>
    <message>
        <source>Alt+F1 ... Alt+F12</source>
        <translation>Alt+F1 ... Alt+F12</translation>
    </message>
    <message>
        <source>saves the camera position under that key, or adds it to the camera path saved there</source>
        <translation>guarda la posición de la cámara en esa tecla, o la añade al recorrido guardado allí</translation>
    </message>
    <message>
        <source>Alt+F1 ... Alt+F12, then the same F key</source>
        <translation>Alt+F1 ... Alt+F12, y luego la misma tecla F</translation>
    </message>
    <message>
        <source>deletes what is saved under that key</source>
        <translation>borra lo guardado en esa tecla</translation>
    </message>
    <message>
        <source>copies the readout&apos;s values at the cursor as text (View &gt; Copy Values)</source>
        <translation>copia los valores mostrados en el cursor como texto (Ver &gt; Copiar valores)</translation>
    </message>
    <message>
        <source>frames the whole curve, from where the camera points (View &gt; Fit Curve)</source>
        <translation>encuadra toda la curva, desde la dirección en la que mira la cámara (Ver &gt; Encuadrar la curva)</translation>
    </message>
    <message>
        <source>rides along the curve behind the cursor, or stops riding (View &gt; Ride the Curve)</source>
        <translation>recorre la curva detrás del cursor, o termina el recorrido (Ver &gt; Recorrer la curva)</translation>
    </message>
    <message>
        <source>stops the ride; otherwise leaves full screen; otherwise saves the view, the settings and the curve, and quits</source>
        <translation>termina el recorrido; si no, sale de la pantalla completa; si no, guarda la vista, los ajustes y la curva, y sale del programa</translation>
    </message>
</context>
<context>
    <name>mousehelp</name>
    <message>
        <source>Drag with the left button</source>
        <translation>Arrastrar con el botón izquierdo</translation>
    </message>
    <message>
        <source>turns the view around its pivot, the middle of the scene unless you set another (not with Force 2D)</source>
        <translation>gira la vista alrededor de su pivote, el centro de la escena salvo que fije otro (no con «Forzar 2D»)</translation>
    </message>
    <message>
        <source>Drag with the right button</source>
        <translation>Arrastrar con el botón derecho</translation>
    </message>
    <message>
        <source>moves the view sideways and up and down</source>
        <translation>desplaza la vista a los lados, arriba y abajo</translation>
    </message>
    <message>
        <source>Drag with the middle button</source>
        <translation>Arrastrar con el botón central</translation>
    </message>
    <message>
        <source>zooms in and out</source>
        <translation>acerca y aleja</translation>
    </message>
    <message>
        <source>Turn the mouse wheel</source>
        <translation>Girar la rueda del ratón</translation>
    </message>
    <message>
        <source>Hold the R key and drag with the left button</source>
        <translation>Mantener la tecla R y arrastrar con el botón izquierdo</translation>
    </message>
    <message>
        <source>turns the view about your line of sight (not with Force 2D)</source>
        <translation>gira la vista alrededor de la línea de visión (no con «Forzar 2D»)</translation>
    </message>
    <message>
        <source>Shift + drag with the middle button</source>
        <translation>Mayús + arrastrar con el botón central</translation>
    </message>
    <message>
        <source>draws a rectangle and zooms in on it</source>
        <translation>traza un rectángulo y lo amplía</translation>
    </message>
    <message>
        <source>Shift + click with the right button</source>
        <translation>Mayús + clic con el botón derecho</translation>
    </message>
    <message>
        <source>makes the point under the mouse the pivot the view turns around; in empty space, the middle of the scene again</source>
        <translation>convierte el punto bajo el ratón en el pivote alrededor del que gira la vista; en el vacío, de nuevo el centro de la escena</translation>
    </message>
    <message>
        <source>Hold the Z key and click with the left button</source>
        <translation>Mantener la tecla Z y hacer clic con el botón izquierdo</translation>
    </message>
    <message>
        <source>zooms in on the point under the mouse</source>
        <translation>acerca la vista al punto bajo el ratón</translation>
    </message>
    <message>
        <source>Hold the Z key and click with the right button</source>
        <translation>Mantener la tecla Z y hacer clic con el botón derecho</translation>
    </message>
    <message>
        <source>zooms out to show the whole scene</source>
        <translation>aleja la vista hasta mostrar toda la escena</translation>
    </message>
    <message>
        <source>Double-click with the left button</source>
        <translation>Doble clic con el botón izquierdo</translation>
    </message>
    <message>
        <source>squares the view up with the nearest of the world axes</source>
        <translation>alinea la vista con los ejes del mundo más cercanos</translation>
    </message>
    <message>
        <source>Double-click with the middle button</source>
        <translation>Doble clic con el botón central</translation>
    </message>
    <message>
        <source>shows the whole scene</source>
        <translation>muestra toda la escena</translation>
    </message>
    <message>
        <source>Double-click with the right button</source>
        <translation>Doble clic con el botón derecho</translation>
    </message>
    <message>
        <source>brings the middle of the scene to the middle of the view</source>
        <translation>lleva el centro de la escena al centro de la vista</translation>
    </message>
    <message>
        <source>Shift + click with the left button</source>
        <translation>Mayús + clic con el botón izquierdo</translation>
    </message>
    <message>
        <source>on a control point (a small red sphere), selects or unselects it; in empty space, unselects all</source>
        <translation>sobre un punto de control (una pequeña esfera roja), lo selecciona o deselecciona; en el vacío, deselecciona todo</translation>
    </message>
    <message>
        <source>Ctrl + drag with the right button</source>
        <translation>Ctrl + arrastrar con el botón derecho</translation>
    </message>
    <message>
        <source>moves the selected control points; the curve follows them</source>
        <translation>mueve los puntos de control seleccionados; la curva los sigue</translation>
    </message>
    <message>
        <source>Ctrl + drag with the left button</source>
        <translation>Ctrl + arrastrar con el botón izquierdo</translation>
    </message>
    <message>
        <source>turns the selected control points around their centre (not with Force 2D)</source>
        <translation>gira los puntos de control seleccionados alrededor de su centro (no con «Forzar 2D»)</translation>
    </message>
    <message>
        <source>Ctrl + drag with the middle button</source>
        <translation>Ctrl + arrastrar con el botón central</translation>
    </message>
    <message>
        <source>moves the selected control points towards you or away from you (not with Force 2D)</source>
        <translation>acerca o aleja de usted los puntos de control seleccionados (no con «Forzar 2D»)</translation>
    </message>
    <message>
        <source>Ctrl + turn the mouse wheel</source>
        <translation>Ctrl + girar la rueda del ratón</translation>
    </message>
    <message>
        <source>Ctrl + hold the R key and drag with the left button</source>
        <translation>Ctrl + mantener la tecla R y arrastrar con el botón izquierdo</translation>
    </message>
    <message>
        <source>turns the selected control points about your line of sight (not with Force 2D)</source>
        <translation>gira los puntos de control seleccionados alrededor de la línea de visión (no con «Forzar 2D»)</translation>
    </message>
    <message>
        <source>Ctrl + double-click with the left button</source>
        <translation>Ctrl + doble clic con el botón izquierdo</translation>
    </message>
    <message>
        <source>turns the selected control points so that their frame lines up with the view</source>
        <translation>gira los puntos de control seleccionados para alinear su marco con la vista</translation>
    </message>
    <message>
        <source>Ctrl + double-click with the right button</source>
        <translation>Ctrl + doble clic con el botón derecho</translation>
    </message>
    <message>
        <source>moves the selected control points to the middle of the view</source>
        <translation>lleva los puntos de control seleccionados al centro de la vista</translation>
    </message>
</context>
<context>
    <name>panelguide</name>
    <message>
        <source>Sine wave</source>
        <translation>Onda senoidal</translation>
    </message>
    <message>
        <source>Draw a sine wave from control point A to control point B</source>
        <translation>Dibujar una onda senoidal del punto de control A al punto de control B</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Lazo</translation>
    </message>
    <message>
        <source>Draw a loop: two small turns along the line from control point B to control point A</source>
        <translation>Dibujar un lazo: dos pequeñas vueltas a lo largo del segmento del punto de control B al punto de control A</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Espiral</translation>
    </message>
    <message>
        <source>Draw a spiral of two turns out from the world origin; the control points set its size and direction</source>
        <translation>Dibujar una espiral de dos vueltas desde el origen; los puntos de control fijan su tamaño y su dirección</translation>
    </message>
    <message>
        <source>Helix</source>
        <translation>Hélice</translation>
    </message>
    <message>
        <source>Draw a helix whose axis runs from control point A to control point B; set its radius and turns below</source>
        <translation>Dibujar una hélice cuyo eje va del punto de control A al punto de control B; ajuste su radio y sus vueltas debajo</translation>
    </message>
    <message>
        <source>Helix radius</source>
        <translation>Radio de la hélice</translation>
    </message>
    <message>
        <source>Helix radius: from 0 (left) to %L1 (right) world units</source>
        <translation>Radio de la hélice: de 0 (izquierda) a %L1 (derecha) unidades</translation>
    </message>
    <message>
        <source>Helix turns</source>
        <translation>Vueltas de la hélice</translation>
    </message>
    <message>
        <source>Number of turns of the helix, from %1 to %2</source>
        <translation>Número de vueltas de la hélice, de %1 a %2</translation>
    </message>
    <message>
        <source>Draw the osculating circle</source>
        <translation>Dibujar el círculo osculador</translation>
    </message>
    <message>
        <source>Show the osculating circle at the cursor: the circle that fits the curve best there</source>
        <translation>Mostrar el círculo osculador en el cursor: el círculo que mejor se ajusta allí a la curva</translation>
    </message>
    <message>
        <source>Calculate the radius</source>
        <translation>Calcular el radio</translation>
    </message>
    <message>
        <source>Take the circle&apos;s radius from the curvature (radius = 1 / curvature) instead of the vertical slider</source>
        <translation>Tomar el radio del círculo de la curvatura (radio = 1 / curvatura) en lugar del deslizador vertical</translation>
    </message>
    <message>
        <source>Draw the Frenet base</source>
        <translation>Dibujar el triedro de Frenet</translation>
    </message>
    <message>
        <source>Show the tangent (red), the principal normal (green) and the binormal (blue) at the cursor</source>
        <translation>Mostrar la tangente (rojo), la normal principal (verde) y la binormal (azul) en el cursor</translation>
    </message>
    <message>
        <source>Ribbon length</source>
        <translation>Longitud de la cinta</translation>
    </message>
    <message>
        <source>Ribbon length: how far the ribbon reaches on each side of the cursor, from %L1 to %L2 in t</source>
        <translation>Longitud de la cinta: hasta dónde llega a cada lado del cursor, de %L1 a %L2 en t</translation>
    </message>
    <message>
        <source>Ribbon width</source>
        <translation>Anchura de la cinta</translation>
    </message>
    <message>
        <source>Ribbon width: from 0 to %L1 world units</source>
        <translation>Anchura de la cinta: de 0 a %L1 unidades</translation>
    </message>
    <message>
        <source>Force 2D</source>
        <translation>Forzar 2D</translation>
    </message>
    <message>
        <source>Flatten the control points onto the plane z = 0 and look at it from above, without rotation</source>
        <translation>Aplanar los puntos de control sobre el plano z = 0 y mirarlo desde arriba, sin giros</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Open the help window (H)</source>
        <translation>Abrir la ventana de ayuda (H)</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Línea de estado</translation>
    </message>
    <message>
        <source>The last change made, as the viewer reports it</source>
        <translation>El último cambio, tal como lo indica la vista</translation>
    </message>
    <message>
        <source>Trial radius of the osculating circle</source>
        <translation>Radio de prueba del círculo osculador</translation>
    </message>
    <message>
        <source>Trial radius of the osculating circle, used while &quot;Calculate Radius&quot; is off: from %L1 world units at the bottom to 0 at the top (moving it up makes the circle smaller)</source>
        <translation>Radio de prueba del círculo osculador, usado mientras «Calcular radio» está desactivado: de %L1 unidades abajo a 0 arriba (hacia arriba el círculo se hace más pequeño)</translation>
    </message>
    <message>
        <source>Cursor position</source>
        <translation>Posición del cursor</translation>
    </message>
    <message>
        <source>Cursor: the position t along the curve, from 0 (left) to 1 (right), in steps of %L1</source>
        <translation>Cursor: la posición t a lo largo de la curva, de 0 (izquierda) a 1 (derecha), en pasos de %L1</translation>
    </message>
    <message>
        <source>Colour key</source>
        <translation>Leyenda de colores</translation>
    </message>
    <message>
        <source>Quillmark</source>
        <translation>Quillmark</translation>
    </message>
    <message>
        <source>Quillmark: curvature and torsion of space curves</source>
        <translation>Quillmark: curvatura y torsión de curvas en el espacio</translation>
    </message>
    <message>
        <source>3D view</source>
        <translation>Vista 3D</translation>
    </message>
    <message>
        <source>The curve, its control points and the cursor. Shift + click a control point to select it, Ctrl + drag to move the selection</source>
        <translation>La curva, sus puntos de control y el cursor. Mayús + clic selecciona un punto de control, Ctrl + arrastrar mueve la selección</translation>
    </message>
    <message>
        <source>The radius (slider) and the number of turns (box) of the helix</source>
        <translation>El radio (deslizador) y el número de vueltas (casilla) de la hélice</translation>
    </message>
    <message>
        <source>Greyed out: it shapes the helix only. Choose Helix to use it.</source>
        <translation>En gris: solo da forma a la hélice. Elija «Hélice» para usarlo.</translation>
    </message>
    <message>
        <source>Colour key: %1</source>
        <translation>Leyenda de colores: %1</translation>
    </message>
</context>
<context>
    <name>safefile</name>
    <message>
        <source>it is a symbolic link</source>
        <translation>es un enlace simbólico</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the write was interrupted</source>
        <translation>la escritura se interrumpió</translation>
    </message>
    <message>
        <source>it is larger than %L1 bytes</source>
        <translation>ocupa más de %L1 bytes</translation>
    </message>
    <message>
        <source>the working folder %1 has been deleted</source>
        <translation>la carpeta de trabajo %1 se ha borrado</translation>
    </message>
</context>
<context>
    <name>scene</name>
    <message>
        <source>the file is larger than %L1 bytes</source>
        <translation>el archivo tiene más de %L1 bytes</translation>
    </message>
    <message>
        <source>it is not a scene: %1 at character %2</source>
        <translation>no es una escena: %1 en el carácter %2</translation>
    </message>
    <message>
        <source>it is not a scene: the document is not an object</source>
        <translation>no es una escena: el documento no es un objeto</translation>
    </message>
    <message>
        <source>it is not a scene of this program</source>
        <translation>no es una escena de este programa</translation>
    </message>
    <message>
        <source>it is a scene of version %1, which this program does not know (it reads version %2)</source>
        <translation>es una escena de la versión %1, que este programa no conoce (lee la versión %2)</translation>
    </message>
    <message>
        <source>&quot;controlPoints&quot; must be two points</source>
        <translation>«controlPoints» debe tener dos puntos</translation>
    </message>
    <message>
        <source>the camera stands too far from the scene</source>
        <translation>la cámara está demasiado lejos de la escena</translation>
    </message>
    <message>
        <source>the camera does not show the control points</source>
        <translation>la cámara no muestra los puntos de control</translation>
    </message>
    <message>
        <source>&quot;readoutRows&quot; must be a list of row names</source>
        <translation>&quot;readoutRows&quot; debe ser una lista de nombres de filas</translation>
    </message>
    <message>
        <source>&quot;curve&quot; must be one of: sine wave, loop, spiral, helix, own, kappa tau</source>
        <translation>&quot;curve&quot; debe ser uno de: sine wave, loop, spiral, helix, own, kappa tau</translation>
    </message>
    <message>
        <source>the camera does not show the start point of the curve from kappa and tau</source>
        <translation>la cámara no muestra el punto de partida de la curva desde kappa y tau</translation>
    </message>
</context>
<context>
    <name>scene::Reader</name>
    <message>
        <source>the field &quot;%1&quot; is missing</source>
        <translation>falta el campo «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an object</source>
        <translation>«%1» debe ser un objeto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a number from %L2 to %L3</source>
        <translation>«%1» debe ser un número de %L2 a %L3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number</source>
        <translation>«%1» debe ser un número entero</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be true or false</source>
        <translation>«%1» debe ser true o false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be text</source>
        <translation>«%1» debe ser texto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be three numbers</source>
        <translation>«%1» debe ser tres números</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be three numbers from %L2 to %L3</source>
        <translation>«%1» debe ser tres números de %L2 a %L3</translation>
    </message>
    <message>
        <source>the parameter &quot;%1&quot; must have its value from &quot;from&quot; to &quot;to&quot;, and &quot;to&quot; past &quot;from&quot;</source>
        <translation>el parámetro «%1» debe tener su valor de «from» a «to», y «to» después de «from»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be four numbers, not all zero</source>
        <translation>«%1» debe ser cuatro números, no todos cero</translation>
    </message>
</context>
</TS>
