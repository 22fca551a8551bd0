// The viewer's reactions to the control panel and the keyboard, and its
// help text. Every slot stores its setting, asks for a repaint and then
// echoes the change on the status line; a real change of the cursor or
// the display is also told by its signal, once. A change of the curve is
// seen, and told, when the repaint asks for the curve.
#include "viewer/jviewer.h"

#include "viewer/mousehelp.h"
#include "viewer/parameters.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTabWidget>
#include <QVariantAnimation>

#include <iterator>

#include <algorithm>

namespace {

// Six significant digits in %g style, without trailing zeros: 0.25 reads "0.25", 2.0 reads "2" and
// 1234567 reads "1.23457e+06". The text is for the status line only; the stored settings keep
// their full precision.
QString real(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

// Shared by the four curve buttons. The type is only stored here: currentCurve() compares it with
// the inputs of the curve it last built, and builds the new one when somebody next asks for it.
void JViewer::chooseCurve(bool on, int type)
{
    // The button that loses the choice reports too: only the one that
    // gains it changes the curve.
    if (!on)
        return;
    // Growth ends before the type changes, so whoever hears growingEnded(false) still finds the
    // old curve type in place.
    stopGrowing();
    curveType = type;
    changed(QStringLiteral("S_ToggleCurve%1").arg(type));
}

// A null curve is ignored, and the curve on screen stays. The formula is kept when another curve
// is chosen later, so it can still take parameters while it is not shown.
void JViewer::showOwnCurve(std::shared_ptr<const geometry::FormulaCurve> curve)
{
    if (!curve)
        return;
    formula = std::move(curve);
    curveShown(kOwnCurve, QStringLiteral("S_ShowOwnCurve"));
}

// The common end of showing an own curve or a kappa-tau curve. The caller must have stored the new
// curve object first, because the signal sent from here invites listeners to read its parameters.
void JViewer::curveShown(int type, const QString& message)
{
    stopGrowing();
    // currentCurve() compares versions, not formulas. Without this step, replacing one own curve
    // by another with the control points unmoved would give equal inputs, and the old curve would
    // stay on screen.
    ++formulaVersion;
    curveType = type;
    // Sent after the type is set, since freeParameters() and usesFreeParameter() choose their
    // source by curveType.
    Q_EMIT parametersChanged();
    changed(message);
}

// The counterpart of showOwnCurve(), with its own pointer: showing one kind does not discard the
// other. A null curve changes nothing here either.
void JViewer::showKappaTauCurve(std::shared_ptr<const geometry::KappaTauCurve> curve)
{
    if (!curve)
        return;
    kappaTau = std::move(curve);
    curveShown(kKappaTauCurve, QStringLiteral("S_ShowKappaTauCurve"));
}

// The answer belongs to the curve on screen. The pointer is tested along with the type, as
// makeCurve() does; curves 1 to 4, or a type whose curve was never given, yield a default set.
geometry::FreeParameters JViewer::freeParameters() const
{
    if (curveType == kKappaTauCurve && kappaTau)
        return kappaTau->parameters();
    if (curveType == kOwnCurve && formula)
        return formula->parameters();
    return {};
}

// Tells whether the shown curve uses the parameter at this index. The index runs from 0 up to, but
// not including, geometry::kFreeParameters, in the order of kFreeParameterNames.
bool JViewer::usesFreeParameter(int which) const
{
    if (curveType == kKappaTauCurve && kappaTau)
        return kappaTau->uses(which);
    if (curveType == kOwnCurve && formula)
        return formula->uses(which);
    return false;
}

// Stops at the first parameter in use, and is false for curves 1 to 4, which have none.
bool JViewer::usesFreeParameters() const
{
    for (int i = 0; i < geometry::kFreeParameters; ++i)
        if (usesFreeParameter(i))
            return true;
    return false;
}

// Draws the curve from its start to its end over kGrowMs. The animation runs over the cursor's
// slider steps, and each step is turned into the parameter value up to which draw() lets the strip
// go.
void JViewer::startGrowing()
{
    // The animation is made on the first call and reused afterwards. The connections are made in
    // this branch alone, so a second growth does not report its steps twice; the viewer, as
    // parent, deletes it.
    if (growth == nullptr) {
        growth = new QVariantAnimation(this);
        growth->setStartValue(parameters::kCursor.lo);
        growth->setEndValue(parameters::kCursor.hi);
        growth->setDuration(kGrowMs);
        connect(growth, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
            // A value reported while no growth is running must not pull the tip back from 1, which
            // would cut the drawn curve short.
            if (!growingOn)
                return;
            // The tip is a step of the cursor's, so that the cursor stands on it.
            const int step = value.toInt();
            grown = float(parameters::kCursor.at(step));
            update();
            Q_EMIT growthStep(step);
        });
        connect(growth, &QVariantAnimation::finished, this, [this] {
            // stopGrowing() clears the flag before it stops the animation, so a growth that was
            // broken off cannot also be reported here as completed.
            if (!growingOn)
                return;
            growingOn = false;
            // At 1 the whole curve counts as drawn. Flag and tip are settled before the signal, so
            // a listener may start the next growth straight from it.
            grown = 1.0f;
            update();
            Q_EMIT growingEnded(true);
        });
    }
    // A growth still running is ended first, with growingEnded(false). Each start thus has its own
    // end signal, even when one growth cuts off another.
    stopGrowing();
    growingOn = true;
    grown = 0.0f;
    // The flag and the tip are set before this call because start() may report its first value
    // before it returns, and the handler drops values that arrive while growingOn is false.
    growth->start();
}

// Does nothing when no growth is running, so callers need not ask first, and growingEnded(false)
// is sent only for a growth really broken off. growth is not null past the test: startGrowing()
// creates it before raising the flag.
void JViewer::stopGrowing()
{
    if (!growingOn)
        return;
    // Cleared before stop(), so that signals sent from within stop() find no growth running.
    growingOn = false;
    grown = 1.0f;
    growth->stop();
    update();
    Q_EMIT growingEnded(false);
}

// Takes a full set of values and ranges, brings the values into range, and swaps in a new curve
// object made from the set; the curve objects themselves are const and are not edited. The
// kappa-tau curve gets the set when it is the one shown. Otherwise the stored formula does, even
// while one of curves 1 to 4 is on screen.
void JViewer::setOwnCurveParameters(const geometry::FreeParameters& wanted)
{
    const bool integrated = curveType == kKappaTauCurve && kappaTau;
    if (!formula && !integrated)
        return;
    geometry::FreeParameters set = wanted;
    for (geometry::FreeParameter& p : set) {
        // std::clamp needs its lower bound not above its upper one, so an empty or reversed range
        // leaves the value alone. With a range of 0 to 2 a value of 3 becomes 2; with 2 to 0 it
        // stays 3, and usable() has the say below.
        if (p.from < p.to)
            p.value = std::clamp(p.value, p.from, p.to);
    }
    // A copy, taken before the curve is replaced, because the messages below compare old with new.
    // A set that is unusable or brings no change ends here with no signal, so a panel that sends
    // back what it was just told starts no loop.
    const geometry::FreeParameters was = integrated ? kappaTau->parameters() : formula->parameters();
    if (!geometry::usable(set) || set == was)
        return;
    // The first value that moved names the change; only a value moves the
    // curve, a range alone leaves it as it is.
    QString message;
    // The message doubles as a flag: empty after this loop means that no value moved. If the first
    // and third values both change, only the first is named, though both take effect.
    for (int i = 0; i < geometry::kFreeParameters && message.isEmpty(); ++i) {
        const double value = set[std::size_t(i)].value;
        if (value != was[std::size_t(i)].value)
            message = QStringLiteral("Change Parameter %1 : %2").arg(QLatin1String(geometry::kFreeParameterNames[i]), real(value));
    }
    if (integrated) {
        geometry::FormulaFault fault;
        // Integrating with the new values can fail, so the result is held apart and replaces
        // kappaTau only once it is known to be there.
        auto again = kappaTau->withParameters(set, &fault);
        if (!again) {
            // The curve stays as it was, and so do its parameters: the
            // dock follows them back.
            Q_EMIT parametersChanged();
            Q_EMIT DisplayQstring(QStringLiteral("Change Parameter refused : ") + fault.text());
            return;
        }
        kappaTau = std::move(again);
    } else {
        formula = formula->withParameters(set);
    }
    // Only a moved value raises the version and so makes currentCurve() rebuild. After a change of
    // range alone the curve already built has the right shape and is kept, and a running growth
    // goes on.
    if (!message.isEmpty()) {
        stopGrowing();
        ++formulaVersion;
    }
    // Entered only if no value moved. Widening a range from 0 to 1 into 0 to 2 reads "Range : 0 to
    // 2" after the parameter's name.
    for (int i = 0; i < geometry::kFreeParameters && message.isEmpty(); ++i) {
        const geometry::FreeParameter& p = set[std::size_t(i)];
        if (p != was[std::size_t(i)])
            message = QStringLiteral("Change Parameter %1 Range : %2 to %3")
                          .arg(QLatin1String(geometry::kFreeParameterNames[i]), real(p.from), real(p.to));
    }
    // Sent once the new object is in place, so a listener calling freeParameters() reads the
    // clamped values rather than those it asked for.
    Q_EMIT parametersChanged();
    changed(message);
}

// Type 1 has no case of its own in makeCurve(): it is the sine wave at its end, which also stands
// in for an own or kappa-tau curve that is not there.
void JViewer::S_ToggleCurve1(bool on)
{
    chooseCurve(on, 1);
}

void JViewer::S_ToggleCurve2(bool on)
{
    chooseCurve(on, 2);
}

void JViewer::S_ToggleCurve3(bool on)
{
    chooseCurve(on, 3);
}

// Type 4, the helix, is the only one for which currentCurve() takes the helix radius and loops
// into account.
void JViewer::S_ToggleCurve4(bool on)
{
    chooseCurve(on, 4);
}

// Callers store the new setting first and pass whether it differs from the old, so a listener to
// displayChanged() already reads the new value.
void JViewer::displaySet(bool changedIt)
{
    if (changedIt)
        Q_EMIT displayChanged();
}

void JViewer::S_SetAlpha(int value)
{
    // A drag of the slider's handle reports each position twice: the
    // second report changes nothing and is only echoed.
    const float previous = alpha;
    // Narrowed to float before the comparison. A stored float 0.1 is about 0.100000001, so
    // comparing it with the double 0.1 would see a change at each repeated report and send the
    // signal again.
    alpha = float(parameters::kCursor.at(value));
    if (alpha != previous)
        Q_EMIT cursorChanged();
    changed(QStringLiteral("Change Alpha : ") + real(alpha));
}

void JViewer::S_SetRadius(int value)
{
    const float previous = radius;
    // The same narrowing as for the cursor: both sides of the comparison below are floats, so a
    // repeated position compares equal.
    radius = float(parameters::kTrialRadius.at(value));
    displaySet(radius != previous);
    changed(QStringLiteral("S_SetRadius : ") + real(radius));
}

// No signal is sent from here, since the radius shapes the curve itself: the next currentCurve()
// finds it changed if the helix is shown. With another curve on screen the value is only kept for
// later and nothing is rebuilt.
void JViewer::S_SetHR(int value)
{
    helixRadius = parameters::kHelixRadius.at(value);
    changed(QStringLiteral("S_SetHR : ") + real(helixRadius));
}

void JViewer::S_SetHNL(int value)
{
    // The slider's position is the number of loops itself, with no scale between them; makeCurve()
    // converts it to double for the helix.
    helixLoops = value;
    changed(QStringLiteral("S_SetHNL : ") + QString::number(value, 10));
}

// Flips the flag without being told the button's state, as the next two slots do. The button and
// the flag must therefore start out in step, or they stay opposite. Each call is a real change,
// hence the plain true.
void JViewer::S_ToggleCalculateRadius()
{
    calculateRadius = !calculateRadius;
    displaySet(true);
    changed(QStringLiteral("S_ToggleCalculateRadius"));
}

void JViewer::S_ToggleDrawVectors()
{
    drawVectors = !drawVectors;
    displaySet(true);
    changed(QStringLiteral("S_ToggleDrawVectors"));
}

void JViewer::S_ToggleDrawCircle()
{
    drawCircle = !drawCircle;
    displaySet(true);
    changed(QStringLiteral("S_ToggleDrawCircle"));
}

void JViewer::S_SetTorsionLength(int value)
{
    // The ribbon's sizes are doubles like the scale's results, so old and new compare directly,
    // without the narrowing the cursor and the radius need.
    const double previous = ribbonLength;
    ribbonLength = parameters::kRibbonLength.at(value);
    displaySet(ribbonLength != previous);
    changed(QStringLiteral("S_SetTorsionLength : ") + real(ribbonLength));
}

void JViewer::S_SetTorsionWidth(int value)
{
    const double previous = ribbonWidth;
    ribbonWidth = parameters::kRibbonWidth.at(value);
    displaySet(ribbonWidth != previous);
    changed(QStringLiteral("S_SetTorsionWidth : ") + real(ribbonWidth));
}

void JViewer::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F) {
        // Control alone, with no other modifier and no mouse button held.
        const bool controlOnly = event->modifiers() == Qt::ControlModifier
                                 && QGuiApplication::mouseButtons() == Qt::NoButton;
        // The modifiers are compared for equality, so Ctrl+Shift+F does not switch the screen. Any
        // F press repaints, whether it switched or not.
        if (controlOnly)
            setFullScreen(!isFullScreen());
        updateGL();
    }
    // The library's own bindings see every key, F included.
    QGLViewer::keyPressEvent(event);
}

// The rows feed both keyboardString() and the key list at the end of helpString(), and are read
// when those texts are next built. An empty list brings back the library's own keyboard page and
// drops the key list.
void JViewer::setKeyHelp(const QVector<QPair<QString, QString>>& rows)
{
    keyHelp = rows;
}

namespace {

// A help page's table: a heading row, then one row for each pair.
QString helpTable(const QString& left, const QString& right, const QVector<QPair<QString, QString>>& rows)
{
    QString text = QStringLiteral("<center><table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">");
    // The headings go in as they are, so they must be valid rich text already; only the cells
    // below are escaped.
    text += QStringLiteral("<tr bgcolor=\"#aaaacc\"><th align=\"center\">%1</th><th align=\"center\">%2</th></tr>")
                .arg(left, right);
    // Escaping turns a "<" in a key's name into "&lt;", which would otherwise be read as the start
    // of a tag. Both texts go to one arg() call, so a "%2" within the first is not taken for a
    // place to fill.
    for (const auto& row : rows)
        text += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(row.first.toHtmlEscaped(), row.second.toHtmlEscaped());
    text += QStringLiteral("</table></center>");
    return text;
}

// The library's names for its help window and its pages, in its order;
// it reads their translations in its own context, and so does help().
const char* const kHelpTitle = QT_TRANSLATE_NOOP("QGLViewer", "Help");
// The order matters: help() pairs entry i with tab i. The macro only marks the words for the
// translation tools and leaves them in English; translate() looks them up when the window is
// shown.
const char* const kHelpPages[] = {
    QT_TRANSLATE_NOOP("QGLViewer", "&Help"),
    QT_TRANSLATE_NOOP("QGLViewer", "&Keyboard"),
    QT_TRANSLATE_NOOP("QGLViewer", "&Mouse"),
    QT_TRANSLATE_NOOP("QGLViewer", "&About"),
};

} // namespace

QString JViewer::keyboardString() const
{
    // Without rows of our own the library describes the bindings it knows.
    if (keyHelp.isEmpty())
        return QGLViewer::keyboardString();
    return helpTable(tr("Key(s)"), tr("Description"), keyHelp);
}

// The rows come from mousehelp, not from the library's mouse bindings, so a changed binding has to
// be entered there too. The list is built anew on each call.
QString JViewer::mouseString() const
{
    QVector<QPair<QString, QString>> rows;
    for (const mousehelp::Row& row : mousehelp::rows())
        rows.append({row.how, row.what});
    return helpTable(tr("Mouse"), tr("Description"), rows);
}

void JViewer::help()
{
    // Must come first: the library creates its help window in this call, and helpWidget() has
    // nothing to give before it.
    QGLViewer::help();
    // The library names the pages once, in the language of its first
    // window: they are named again each time, in the language of now.
    QTabWidget* window = helpWidget();
    window->setWindowTitle(QCoreApplication::translate("QGLViewer", kHelpTitle));
    // Bounded by both counts, so a window with three tabs gets three names, and one with five
    // keeps the library's name on the fifth.
    for (int i = 0; i < window->count() && i < int(std::size(kHelpPages)); ++i)
        window->setTabText(i, QCoreApplication::translate("QGLViewer", kHelpPages[i]));
}

// Goes through help() first, so that the window exists and its tabs are named. The page's number
// is used as the tab's index, so the values of HelpPage must follow the order of the tabs.
void JViewer::showHelp(HelpPage page)
{
    help();
    helpWidget()->setCurrentIndex(int(page));
}

// Returns plain text, not markup; helpString() escapes it before setting it into the page.
QString JViewer::colourKeyLine()
{
    return tr("its middle band is the curve's colour along t, from dark blue at t = 0 (left) to pale yellow at "
              "t = 1 (right), with white marks at t = 1/4, 1/2 and 3/4; the top and bottom bands only repeat "
              "that scale and its marks in other colours: nothing in the view is drawn in them.");
}

// Builds the main page as rich text, piece by piece and anew on each call, so it follows the
// current language and key list. Tags stand inside the translated strings, so a translation must
// keep them, and the %1 where there is one.
QString JViewer::helpString() const
{
    QString text = QStringLiteral("<h1>Quillmark</h1>");
    text += tr("<h2>General mouse manipulation</h2>");
    text += tr("<b>hold mouse right</b> translates view point<br>");
    text += tr("<b>hold mouse left</b> rotates view point around world center (disabled in 2D mode)<br>");
    text += tr("<b>Shift + left click</b> on a control point (one of the two small red spheres at the ends "
               "of the curve) selects or unselects it; a selected point turns pink<br>");
    text += tr("Multiple selections are allowed<br>");
    text += tr("Shift + click in empty space unselects all<br>");
    text += tr("<b>Ctrl key + hold mouse right</b> translates selection; the curve follows its control points<br>");
    text += tr("<b>Ctrl key + hold mouse left</b> rotates selection around selection center (disabled in 2D mode)<br><br>");
    text += tr("<b>Mouse wheel up</b> zooms in<br>");
    text += tr("<b>Mouse wheel down</b> zooms out<br><br>");
    text += tr("<h2>Interface elements</h2>");
    text += tr("<b>Pick Curve</b> picks a curve<br>");
    text += tr("The 3D helix curve may be parameterised to visualise the influence of these parameters (radius, "
               "number of loops) on osculating circle and torsion.<br>");
    text += tr("<b>Osc Circle and Frenet</b> Toggle the display of the osculating circle and Frenet base.<br>");
    text += tr("Calculate Radius uses the calculated value to build the osculating circle, rather than the value "
               "controlled by the vertical slider (moving it up makes the circle smaller)<br>");
    text += tr("<b>Torsion</b> sets the ribbon drawn along the curve around the cursor: it lies in the osculating "
               "plane, so its twist shows the curve torsion. It is hidden while its length or its width is zero.<br>");
    text += tr("Increase the length and width of this ribbon to visualise it.<br>");
    text += tr("<b>Force 2D</b> projects all points on the Z=0 plane<br>");
    // The entries with a blank heading continue the one above: they are further effects of Force
    // 2D.
    text += tr("<b>       </b> makes camera orthographic<br>");
    text += tr("<b>       </b> forbids camera rotations<br>");
    text += tr("<b>       </b> forbids manipulated frame rotations<br>");
    text += tr("<b>Help</b> :)<br>");
    text += tr("<b>The slider under the view</b> moves the cursor, the small cube on the curve, from t = 0 at its "
               "left end to t = 1 at its right end; the Frenet base, the osculating circle and the ribbon are drawn "
               "there<br>");
    // The line is escaped because it comes as plain text, while all around it is markup.
    text += tr("<b>The colour key</b> under it: %1<br><br>").arg(colourKeyLine().toHtmlEscaped());
    text += tr("<h2>Menus</h2>");
    text += tr("<b>File</b> Open Scene... shows a scene saved before (a .quillmark file; one named on the command "
               "line opens at the start); Save Scene As... saves what is on screen as a scene: the curve (an own "
               "curve's formulas too), both control points, every panel setting, the cursor, Force 2D and the "
               "camera; Save Picture... writes the view to a PNG file, at up to four times its size and on a "
               "white background if you wish; Quit ends the program<br>");
    text += tr("<b>View</b> Full Screen; the Lecture View, which gives the whole window (or screen) to the picture, "
               "drawn thick with the Frenet arrows named T, N and B, driven from the keys below; Force 2D; the Readout in the view's corner (curvature, its radius and "
               "torsion at the cursor, each estimated from the curve's samples beside its exact value); the "
               "Curvature and Torsion Plot along the whole curve; Animate Cursor, which moves the cursor along the "
               "curve, faster or slower; the world axes and grid<br>");
    text += tr("<b>View</b> (the camera) Fit Curve frames the whole curve from where the camera points; Zoom at "
               "Cursor makes the wheel zoom about the cursor's point (on in the Lecture View); Ride the Curve puts "
               "the camera behind the cursor, looking along T with N up, and follows it, the mouse leaving the "
               "camera alone; where there is no normal the last up direction is kept. Esc or the same entry ends "
               "the ride with the camera as it was<br>");
    text += tr("<b>Trihedron</b> the moving trihedron's objects, each a switch: the osculating, normal and "
               "rectifying planes at the cursor (yellow, cyan, magenta, the mean colours of the arrows that span "
               "them); the osculating sphere, where the curve has one (not where it is plane here); the curves of "
               "centres of curvature and of osculating spheres, the cursor's centre marked on each; the Darboux "
               "vector, the axis the trihedron turns about; velocity r' and acceleration r''. The arrows drawn to "
               "scale say their scale in the key in the view's bottom left corner<br>");
    text += tr("<b>Frames</b> Rotation-Minimising Ribbon, beside the Frenet ribbon along the same stretch: it "
               "follows the frame that turns about the tangent no more than it must, and goes on unbroken where "
               "the Frenet ribbon tears at an inflection; Frenet Ribbon hides or shows the torsion ribbon; Closed "
               "Frame, on a smoothly closed curve, spreads the frame's holonomy evenly so that it closes<br>");
    // A menu path's ">" is written &gt; because the string is read as markup.
    text += tr("<b>Frames &gt; Ride on the Rotation-Minimising Frame</b> Ride the Curve (R) with the "
               "rotation-minimising normal up: the camera goes through an inflection without turning over, where "
               "on the Frenet frame it turns over with N<br>");
    text += tr("<b>Frames &gt; Spherical Images</b> a dock with the unit sphere and, on it, the tantrix T(t), the "
               "normal image N(t) and the binormal image B(t) of the curve, in the arrows' colours, each shown or "
               "hidden by its check box, the cursor's T, N and B marked on them; the mouse turns it as it does the "
               "view<br>");
    text += tr("<b>Curve</b> the four curves, as Pick curve does; Own Curve, a curve you type as three formulas "
               "x(t), y(t), z(t) in its editor, which may use the control points' coordinates Ax ... Bz<br>");
    text += tr("<b>Curve &gt; Parameter</b> Parameter t runs the cursor, the readout, the plot and the animation in "
               "the curve's own parameter; Parameter Arc Length s in its arc length, from 0 to the curve's length, "
               "which the readout's first line shows: equal steps of the cursor are then equal lengths along the "
               "curve. Not offered for a curve with no length, nor for an own curve whose formulas have no point on "
               "part of their range<br>");
    text += tr("<b>Curve &gt; Rebuild From Kappa and Tau</b> the curve's own curvature and torsion, integrated by the "
               "Frenet-Serret equations from its start point and frame, laid over it as a dashed magenta line: the "
               "readout says the largest distance between the two, of the curve's size, and where the curvature "
               "vanishes on the way (an inflection), where the theorem's hypothesis fails and the rebuilt curve "
               "may part from the curve<br>");
    text += tr("<b>Help</b> this window, its Keyboard and Mouse pages, and About Quillmark<br><br>");
    text += tr("<h2>The readout</h2>");
    // This describes the readout in words only, so a change to its limits must be carried over by
    // hand. By the rule given, an estimate of 2.02 against an exact 2 has a rel. diff of 0.01,
    // while 2.3 against 2 has 0.15, more than a tenth, and reads unreliable.
    text += tr("<b>estimate</b> is worked out from points of the curve a small step apart, as the picture is drawn; "
               "<b>exact</b> from the curve's own derivatives; <b>rel. diff</b> is |estimate - exact| / |exact|, "
               "their difference as a share of the exact value (an absolute difference, marked abs., where the exact "
               "value is zero). The estimate shows only the digits that difference allows, and reads unreliable "
               "where it is more than a tenth off; the osculating circle is then drawn dashed. A value that is zero "
               "but for rounding reads 0, and t is the curve's own parameter. View > Copy Values copies the "
               "readout as text.<br><br>");
    text += tr("<b>View &gt; Readout Rows</b> adds rows below the torsion, each by the same rules: the point "
               "r(t) = (x, y, z); the unit vectors T, N and B, a component a line, their rel. diff that of the "
               "vectors; the speed |r'|; the arc length s from the start of the range; the osculating sphere's "
               "radius, or why there is none (a plane curve's is a plane); and |\u03c9|, the length of the "
               "Darboux vector the trihedron turns about. Copy Values copies the rows shown; scenes keep the "
               "choice.<br><br>");
    text += tr("Four rows read the frames along the whole curve: the <b>twist angle</b> at the cursor, in radians, "
               "from the rotation-minimising normal to the Frenet normal (it jumps by \u03c0 where N turns over); "
               "the <b>total curvature</b> and <b>total torsion</b> of the whole curve; and for a smoothly closed "
               "curve its <b>holonomy</b>. For a closed curve the readout states Fenchel's bound (2\u03c0) and "
               "F\u00e1ry and Milnor's (a knot has more than 4\u03c0). The plot's <b>twist angle</b> box adds the "
               "angle's chart.<br><br>");
    text += tr("The twist angle is measured from the curve's start, where the rotation-minimising frame starts on "
               "N; the rotation-minimising ribbon starts on N at its own first sample, so that it shows the twist "
               "since there.<br><br>");
    // The heading depends on the rows too, so that without a key list no empty section is left on
    // the page.
    if (!keyHelp.isEmpty()) {
        text += tr("<h2>Key elements</h2>");
        for (const auto& row : keyHelp)
            text += QStringLiteral("<b>%1</b> %2<br>").arg(row.first.toHtmlEscaped(), row.second.toHtmlEscaped());
        text += QStringLiteral("<br><br><br>");
    }
    text += tr("<i>Quillmark was written by its developers for students of curves and their teachers.</i>");
    return text;
}
