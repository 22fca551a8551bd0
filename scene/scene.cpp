/*
 * Turns a Scene into indented JSON and turns such JSON back into a checked Scene. Saving builds
 * nested objects, leaving out choices that were not given and formulas the current curve does not
 * use. Loading passes one Reader through the document in a fixed order: identity and version,
 * curve, points, switches, cameras, readout rows. The Reader keeps the first fault and turns later
 * reads into no-ops, so the loading code can run straight on and test for failure near its end. A
 * given camera is tried against the control points last, once they are known, and the caller's
 * Scene is replaced only when nothing failed.
 */
#include "scene/scene.h"

#include "viewer/parameters.h"
#include "viewer/viewcheck.h"

#include <QCoreApplication>
#include <QGLViewer/camera.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <utility>

namespace scene {

namespace {

// Must match the highest value of Scene::curve, as both the save and the load index the table
// below by it.
constexpr int kCurveCount = 6;
// A name's place plus one is its Scene::curve number: "helix" is at index 3, so it stands for
// curve 4. The names are stored in saved files, so reordering them changes what a number means and
// renaming one makes older files unreadable.
const char* const kCurves[kCurveCount] = {"sine wave", "loop", "spiral", "helix", "own", "kappa tau"};

// The free parameters a, b, c, as an own or kappa-tau curve's object keeps them.
QJsonObject freeParametersJson(const geometry::FreeParameters& all)
{
    // Gives one nested object per parameter, keyed by its name, in the shape that
    // Reader::freeParameters takes apart again.
    QJsonObject parameters;
    for (int i = 0; i < geometry::kFreeParameters; ++i) {
        const geometry::FreeParameter& p = all[std::size_t(i)];
        parameters.insert(QLatin1String(geometry::kFreeParameterNames[i]),
                          QJsonObject{{"value", p.value}, {"from", p.from}, {"to", p.to}});
    }
    return parameters;
}

// Looks messages up under the "scene" context. Translations are keyed by that text, so changing it
// loses them.
QString tr(const char* text)
{
    return QCoreApplication::translate("scene", text);
}

// Three plain numbers in the order x, y, z, which Reader::vector expects back.
QJsonArray vec(const qglviewer::Vec& v)
{
    return {v.x, v.y, v.z};
}

// A camera's placement: where it stands, how it is turned, how wide it sees.
QJsonObject placement(const qglviewer::Vec& position, const qglviewer::Quaternion& q, double fieldOfView)
{
    // The quaternion's four components go out in index order, and the reader hands them to the
    // constructor in the same order. Swapping them on one side only would turn the camera.
    return {{"position", vec(position)}, {"orientation", QJsonArray{q[0], q[1], q[2], q[3]}}, {"fieldOfView", fieldOfView}};
}

// Reading with every fault said once: the first one ends the reading.
class Reader {
public:
    // Hides the namespace's tr inside this class, so the messages raised here are looked up under
    // a context of their own.
    static QString tr(const char* text) { return QCoreApplication::translate("scene::Reader", text); }

    explicit Reader(QString* why)
        : why(why)
    {
    }

    // The stored message doubles as the failure flag, so a fault must have a text that is not
    // empty.
    bool failed() const { return !fault.isEmpty(); }

    // The base of the required reads. An absent name is a fault here, while a field holding an
    // explicit null counts as there and is left to the caller's type check.
    QJsonValue field(const QJsonObject& object, const char* name)
    {
        // After a fault this gives a null value without looking, and the typed readers built on it
        // turn that into false, 0 or something empty without a second message.
        if (failed())
            return {};
        if (!object.contains(QLatin1String(name))) {
            fail(tr("the field \"%1\" is missing").arg(QLatin1String(name)));
            return {};
        }
        return object.value(QLatin1String(name));
    }

    // A wrong type still returns an empty object. Reads from it then stay quiet, because the fault
    // is already recorded and field returns before it can report a missing name.
    QJsonObject object(const QJsonObject& parent, const char* name)
    {
        const QJsonValue v = field(parent, name);
        if (!failed() && !v.isObject())
            fail(tr("\"%1\" must be an object").arg(QLatin1String(name)));
        return v.toObject();
    }

    // Both ends of the range are allowed: with lo 0.001 and hi 3, the value 3 passes and 3.01 does
    // not.
    double number(const QJsonObject& object, const char* name, double lo, double hi)
    {
        const QJsonValue v = field(object, name);
        if (failed())
            return 0.0;
        // A value of another type becomes NaN here, and NaN is neither below lo nor above hi, so
        // the range comparisons alone would let it through.
        const double x = v.toDouble(std::nan(""));
        if (!v.isDouble() || !std::isfinite(x) || x < lo || x > hi)
            fail(tr("\"%1\" must be a number from %L2 to %L3").arg(QLatin1String(name)).arg(lo).arg(hi));
        return x;
    }

    // JSON has one number type, so 3.0 is taken as 3 while 3.5 is refused. The range is checked
    // before the fraction, which means an accepted value fits an int.
    int whole(const QJsonObject& object, const char* name, int lo, int hi)
    {
        const double x = number(object, name, lo, hi);
        if (!failed() && x != std::floor(x))
            fail(tr("\"%1\" must be a whole number").arg(QLatin1String(name)));
        return int(x);
    }

    // A widget's value, in its range.
    int whole(const QJsonObject& object, const char* name, const parameters::Parameter& widget)
    {
        return whole(object, name, widget.lo, widget.hi);
    }

    bool boolean(const QJsonObject& object, const char* name)
    {
        const QJsonValue v = field(object, name);
        if (!failed() && !v.isBool())
            fail(tr("\"%1\" must be true or false").arg(QLatin1String(name)));
        return v.toBool();
    }

    // Empty text is accepted, as only the type is checked here. What a formula says is not judged
    // at this point.
    QString text(const QJsonObject& object, const char* name)
    {
        const QJsonValue v = field(object, name);
        if (!failed() && !v.isString())
            fail(tr("\"%1\" must be text").arg(QLatin1String(name)));
        return v.toString();
    }

    // The own curve's free parameters, each and each of its parts left at
    // its default where it is left out.
    geometry::FreeParameters freeParameters(const QJsonObject& own)
    {
        geometry::FreeParameters parameters;
        // Leaving out "parameters" is no fault: the defaults are returned whole.
        if (failed() || !own.contains(QLatin1String("parameters")))
            return parameters;
        const QJsonObject all = object(own, "parameters");
        // One symmetric bound serves the value and both ends of its range.
        const double bound = geometry::kLargestFreeParameter;
        for (int i = 0; i < geometry::kFreeParameters && !failed(); ++i) {
            const char* name = geometry::kFreeParameterNames[i];
            if (!all.contains(QLatin1String(name)))
                continue;
            // A parameter that is named must be an object, though it may be an empty one, which
            // keeps the defaults.
            const QJsonObject one = object(all, name);
            geometry::FreeParameter& p = parameters[std::size_t(i)];
            // Each pair joins a field's name to the member it fills. The pair itself is copied,
            // but its pointer still leads into p, so the write reaches the result.
            for (auto part : {std::make_pair("value", &p.value), std::make_pair("from", &p.from),
                              std::make_pair("to", &p.to)}) {
                if (one.contains(QLatin1String(part.first)))
                    *part.second = number(one, part.first, -bound, bound);
            }
            // Checked only after the three parts are in, since given and default parts must fit
            // together: a file that moves only "to" is judged with the default value and "from".
            if (!failed() && !geometry::usable(p))
                fail(tr("the parameter \"%1\" must have its value from \"from\" to \"to\", and \"to\" past \"from\"")
                         .arg(QLatin1String(name)));
        }
        return parameters;
    }

    // Takes the value rather than an object and a name, so that elements of an array, such as the
    // two control points, can be read as well. The name serves the message only.
    qglviewer::Vec vector(const QJsonValue& v, const QString& name, double bound)
    {
        if (failed())
            return {};
        const QJsonArray a = v.toArray();
        // More than three numbers are refused too, not cut short.
        if (!v.isArray() || a.size() != 3) {
            fail(tr("\"%1\" must be three numbers").arg(name));
            return {};
        }
        double c[3];
        for (int i = 0; i < 3; ++i) {
            c[i] = a[i].toDouble(std::nan(""));
            // The bound holds for each coordinate, not for the length: with a bound of 1000, the
            // point (1000, 1000, 1000) passes.
            if (!a[i].isDouble() || !std::isfinite(c[i]) || std::abs(c[i]) > bound) {
                fail(tr("\"%1\" must be three numbers from %L2 to %L3").arg(name).arg(-bound).arg(bound));
                return {};
            }
        }
        return {c[0], c[1], c[2]};
    }

    // A field that may be left out: read into *value, checked as above,
    // when it is there; *value, the program's start value, kept when not.
    bool present(const QJsonObject& object, const char* name) const
    {
        // Also false after a fault, which is what makes the maybe calls below do nothing once
        // reading has failed. A field set to null is present, so it fails its type check instead
        // of taking the default.
        return !failed() && object.contains(QLatin1String(name));
    }

    // A value that fails its check is still written to the target. That is harmless for fromJson,
    // which reads into a local Scene and drops it on failure; another caller must discard its
    // target likewise.
    void maybe(const QJsonObject& object, const char* name, const parameters::Parameter& widget, int* value)
    {
        if (present(object, name))
            *value = whole(object, name, widget);
    }

    void maybe(const QJsonObject& object, const char* name, double lo, double hi, double* value)
    {
        if (present(object, name))
            *value = number(object, name, lo, hi);
    }

    void maybe(const QJsonObject& object, const char* name, bool* value)
    {
        if (present(object, name))
            *value = boolean(object, name);
    }

    void maybe(const QJsonObject& object, const char* name, QString* value)
    {
        if (present(object, name))
            *value = text(object, name);
    }

    // The name is known to be there, so the value is fetched directly, without going through
    // field.
    void maybe(const QJsonObject& object, const char* name, double bound, qglviewer::Vec* value)
    {
        if (present(object, name))
            *value = vector(object.value(QLatin1String(name)), QLatin1String(name), bound);
    }

    // An object that may be left out: absent, it has no fields.
    // A rotation: four numbers, not all zero, made a unit quaternion.
    void maybe(const QJsonObject& object, const char* name, qglviewer::Quaternion* value)
    {
        // Unlike the other overloads, this one leaves *value as it was when the check fails.
        if (!present(object, name))
            return;
        const QJsonValue v = field(object, name);
        const QJsonArray q = v.toArray();
        double c[4] = {0, 0, 0, 0};
        double norm = 0.0;
        // Runs only for exactly four entries; otherwise the sum stays 0. An entry that is not a
        // number makes the sum NaN, and huge ones make it infinite, so one test of the sum covers
        // both.
        for (int i = 0; i < 4 && q.size() == 4; ++i) {
            c[i] = q[i].toDouble(std::nan(""));
            norm += c[i] * c[i];
        }
        // The sum is the squared length, so the limit of 1e-12 refuses rotations whose length is
        // about 1e-6 or less, too short to be scaled reliably.
        if (!v.isArray() || q.size() != 4 || !std::isfinite(norm) || !(norm > 1e-12)) {
            fail(tr("\"%1\" must be four numbers, not all zero").arg(QLatin1String(name)));
            return;
        }
        *value = qglviewer::Quaternion(c[0], c[1], c[2], c[3]);
        // Hand-written files need not give unit length: [0, 0, 0, 2] has a squared length of 4 and
        // becomes (0, 0, 0, 1).
        value->normalize();
    }

    // The maybe calls on an empty result find no field and keep the start values, so callers need
    // no case for an absent group. A group that is present but not an object is a fault.
    QJsonObject maybeObject(const QJsonObject& parent, const char* name)
    {
        return present(parent, name) ? object(parent, name) : QJsonObject();
    }

    // Later faults are dropped because they often follow from the first, which is the one worth
    // showing.
    void fail(const QString& message)
    {
        if (failed())
            return;
        fault = message;
        // The caller's string is touched only on a fault, and a null pointer means the caller does
        // not want the reason.
        if (why != nullptr)
            *why = message;
    }

private:
    // Borrowed from the caller, so it must outlive the Reader; may be null.
    QString* why;
    // Empty for as long as nothing has failed.
    QString fault;
};

} // namespace

// Needs s.curve from 1 to 6, as it indexes the name table unchecked. The order of the inserts does
// not matter: QJsonObject keeps its keys sorted.
QByteArray toJson(const Scene& s)
{
    // These names and those in fromJson are separate literals, so a field renamed here must be
    // renamed there as well. Otherwise a load silently takes the start value.
    QJsonObject panel{{"helixRadius", s.helixRadius},         {"helixTurns", s.helixTurns},
                      {"drawCircle", s.drawCircle},           {"calculateRadius", s.calculateRadius},
                      {"drawFrenetBase", s.drawFrenetBase},   {"ribbonLength", s.ribbonLength},
                      {"ribbonWidth", s.ribbonWidth},         {"trialRadius", s.trialRadius},
                      {"cursor", s.cursor}};
    // The main camera has the scene's radius and centre on top of its placement; the stored 3D
    // camera further down has the placement alone.
    QJsonObject camera = placement(s.cameraPosition, s.cameraOrientation, s.fieldOfView);
    camera.insert(QStringLiteral("sceneRadius"), s.sceneRadius);
    camera.insert(QStringLiteral("sceneCenter"), vec(s.sceneCenter));
    QJsonObject root{{"format", "quillmark scene"},
                     {"version", kVersion},
                     {"curve", QLatin1String(kCurves[s.curve - 1])},
                     {"controlPoints", QJsonArray{vec(s.points[0]), vec(s.points[1])}},
                     {"panel", panel},
                     {"force2D", s.force2D},
                     {"camera", camera}};
    root.insert(QStringLiteral("arcLength"), s.arcLength);
    root.insert(QStringLiteral("roundTrip"), s.roundTrip);
    // Written only when the scene holds a choice. Writing false in its place would make a later
    // load override the user's setting.
    if (s.zoomAtCursorGiven)
        root.insert(QStringLiteral("zoomAtCursor"), s.zoomAtCursor);
    if (s.plotTwistAngleGiven)
        root.insert(QStringLiteral("plotTwistAngle"), s.plotTwistAngle);
    QJsonObject trihedron;
    for (int i = 0; i < kTrihedronParts; ++i)
        trihedron.insert(QLatin1String(kTrihedronFields[i]), s.trihedron[std::size_t(i)]);
    root.insert(QStringLiteral("trihedron"), trihedron);
    root.insert(QStringLiteral("frames"), QJsonObject{{"minimisingRibbon", s.minimisingRibbon},
                                                      {"frenetRibbon", s.frenetRibbon},
                                                      {"closedFrame", s.closedFrame},
                                                      {"rideMinimising", s.rideMinimising}});
    // A stored 3D camera matters only while the 2D mode is on, so outside that mode it is not
    // saved even when one is held.
    if (s.force2D && s.camera3DGiven)
        root.insert(QStringLiteral("camera3D"), placement(s.camera3DPosition, s.camera3DOrientation, s.camera3DFieldOfView));
    // Lists just the rows that are on. With none on, an empty list is still written, and it reads
    // back as no rows.
    QJsonArray rows;
    for (geometry::ExtraRow row : geometry::kAllExtraRows)
        if (s.readoutRows.has(row))
            rows.append(QLatin1String(geometry::extraRowKey(row)));
    root.insert(QStringLiteral("readoutRows"), rows);
    QJsonObject spheres{{"shown", s.sphericalImagesShown}};
    for (int i = 0; i < kSphericalImages; ++i)
        spheres.insert(QLatin1String(kSphericalImageFields[i]), s.sphericalImages[std::size_t(i)]);
    root.insert(QStringLiteral("sphericalImages"), spheres);
    // The formulas are saved only for the curve that uses them, so text held for an own curve is
    // not kept when a helix is saved.
    if (s.curve == 5) {
        root.insert(QStringLiteral("ownCurve"), QJsonObject{{"x", s.own.x},
                                                             {"y", s.own.y},
                                                             {"z", s.own.z},
                                                             {"from", s.own.from},
                                                             {"to", s.own.to},
                                                             {"parameters", freeParametersJson(s.parameters)}});
    }
    // The free parameters go inside the curve's own object here too. The two formula curves share
    // one set in Scene, and just one of them is saved at a time.
    if (s.curve == 6) {
        const geometry::KappaTauSpec& k = s.kappaTau;
        root.insert(QStringLiteral("kappaTau"), QJsonObject{{"kappa", k.kappa},
                                                             {"tau", k.tau},
                                                             {"length", k.length},
                                                             {"startPoint", vec(k.startPoint)},
                                                             {"startTangent", vec(k.startTangent)},
                                                             {"startNormal", vec(k.startNormal)},
                                                             {"signedCurvature", k.signedCurvature},
                                                             {"parameters", freeParametersJson(s.parameters)}});
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// On success *out is overwritten whole, so it must not be null. On failure it keeps its old
// contents.
bool fromJson(const QByteArray& bytes, const QSize& view, Scene* out, QString* why)
{
    Reader read(why);
    // Tested before parsing, so an oversized file costs no parsing work. Exactly kMaxBytes,
    // 1048576 bytes, is still accepted.
    if (bytes.size() > kMaxBytes) {
        read.fail(tr("the file is larger than %L1 bytes").arg(kMaxBytes));
        return false;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        // The parser counts from 0 and the message from 1, so a fault at offset 0 is reported at
        // character 1.
        read.fail(tr("it is not a scene: %1 at character %2").arg(error.errorString()).arg(error.offset + 1));
        return false;
    }
    if (!document.isObject()) {
        read.fail(tr("it is not a scene: the document is not an object"));
        return false;
    }
    const QJsonObject root = document.object();
    // If "format" is absent or not text, the Reader already holds that more exact message and the
    // fail below changes nothing.
    if (read.text(root, "format") != QLatin1String("quillmark scene")) {
        read.fail(tr("it is not a scene of this program"));
        return false;
    }
    // The wide range lets a scene of version 2 reach the message that names its version, rather
    // than fail as a number out of range.
    const int version = read.whole(root, "version", 0, 1000000);
    if (!read.failed() && version != kVersion)
        read.fail(tr("it is a scene of version %1, which this program does not know (it reads version %2)")
                      .arg(version)
                      .arg(kVersion));

    // Starts with the program's defaults, so what the optional reads skip is already in place.
    Scene s;
    const QString curve = read.text(root, "curve");
    // Zero is no curve's number, so after the loop it marks a name that matched nothing.
    s.curve = 0;
    for (int i = 0; i < kCurveCount; ++i)
        if (curve == QLatin1String(kCurves[i]))
            s.curve = i + 1;
    if (!read.failed() && s.curve == 0)
        read.fail(tr("\"curve\" must be one of: sine wave, loop, spiral, helix, own, kappa tau"));
    if (s.curve == 5) {
        // The formulas are the curve: they have no start value to fall
        // back on. Its range does: t from 0 to 1.
        const QJsonObject own = read.object(root, "ownCurve");
        // The three formulas are required, though each may be empty text as far as this check
        // goes.
        s.own.x = read.text(own, "x");
        s.own.y = read.text(own, "y");
        s.own.z = read.text(own, "z");
        // The ends of the range are read as text, like the formulas: the overloads for numbers
        // need bounds, and none are passed here.
        read.maybe(own, "from", &s.own.from);
        read.maybe(own, "to", &s.own.to);
        s.parameters = read.freeParameters(own);
    }
    if (s.curve == 6) {
        // The formulas are the curve; the length and the start fall back
        // on the editor's own start (2 pi, the origin, T = x, N = y).
        const QJsonObject k = read.object(root, "kappaTau");
        // Only these two are required within the object; the reads after them keep the Scene's
        // values where a field is left out.
        s.kappaTau.kappa = read.text(k, "kappa");
        s.kappaTau.tau = read.text(k, "tau");
        read.maybe(k, "length", &s.kappaTau.length);
        // This bound limits coordinates only. Whether the start tangent and normal suit each other
        // is not checked here.
        read.maybe(k, "startPoint", geometry::KappaTauCurve::kLargestStartCoordinate, &s.kappaTau.startPoint);
        read.maybe(k, "startTangent", geometry::KappaTauCurve::kLargestStartCoordinate, &s.kappaTau.startTangent);
        read.maybe(k, "startNormal", geometry::KappaTauCurve::kLargestStartCoordinate, &s.kappaTau.startNormal);
        read.maybe(k, "signedCurvature", &s.kappaTau.signedCurvature);
        s.parameters = read.freeParameters(k);
    }
    if (read.present(root, "controlPoints")) {
        const QJsonValue points = read.field(root, "controlPoints");
        // The two points come together or not at all, so one cannot be given while the other keeps
        // its start place.
        if (!points.isArray() || points.toArray().size() != 2)
            read.fail(tr("\"controlPoints\" must be two points"));
        for (int i = 0; i < 2 && !read.failed(); ++i)
            s.points[i] = read.vector(points.toArray()[i], QStringLiteral("controlPoints"), 1e3);
    }

    const QJsonObject panel = read.maybeObject(root, "panel");
    // The ranges come from the widget descriptions, so a changed widget range changes which files
    // load.
    read.maybe(panel, "helixRadius", parameters::kHelixRadius, &s.helixRadius);
    read.maybe(panel, "helixTurns", parameters::kHelixTurns, &s.helixTurns);
    read.maybe(panel, "drawCircle", &s.drawCircle);
    read.maybe(panel, "calculateRadius", &s.calculateRadius);
    read.maybe(panel, "drawFrenetBase", &s.drawFrenetBase);
    read.maybe(panel, "ribbonLength", parameters::kRibbonLength, &s.ribbonLength);
    read.maybe(panel, "ribbonWidth", parameters::kRibbonWidth, &s.ribbonWidth);
    read.maybe(panel, "trialRadius", parameters::kTrialRadius, &s.trialRadius);
    read.maybe(panel, "cursor", parameters::kCursor, &s.cursor);
    read.maybe(root, "force2D", &s.force2D);
    read.maybe(root, "arcLength", &s.arcLength);
    read.maybe(root, "roundTrip", &s.roundTrip);
    // Whether the field was there is noted separately, since a plain false could not be told from
    // a field left out.
    s.zoomAtCursorGiven = read.present(root, "zoomAtCursor");
    read.maybe(root, "zoomAtCursor", &s.zoomAtCursor);
    s.plotTwistAngleGiven = read.present(root, "plotTwistAngle");
    read.maybe(root, "plotTwistAngle", &s.plotTwistAngle);
    const QJsonObject trihedron = read.maybeObject(root, "trihedron");
    // The table of names sets the order of the array, so both directions stay in step as long as
    // they use the same table.
    for (int i = 0; i < kTrihedronParts; ++i)
        read.maybe(trihedron, kTrihedronFields[i], &s.trihedron[std::size_t(i)]);
    const QJsonObject spheres = read.maybeObject(root, "sphericalImages");
    read.maybe(spheres, "shown", &s.sphericalImagesShown);
    for (int i = 0; i < kSphericalImages; ++i)
        read.maybe(spheres, kSphericalImageFields[i], &s.sphericalImages[std::size_t(i)]);
    const QJsonObject frames = read.maybeObject(root, "frames");
    read.maybe(frames, "minimisingRibbon", &s.minimisingRibbon);
    read.maybe(frames, "frenetRibbon", &s.frenetRibbon);
    read.maybe(frames, "closedFrame", &s.closedFrame);
    read.maybe(frames, "rideMinimising", &s.rideMinimising);

    // The camera, by the checks the state file's camera passes; without
    // one the view frames the curve.
    s.cameraGiven = read.present(root, "camera");
    const QJsonObject camera = read.maybeObject(root, "camera");
    // The angle is in radians, and the upper limit of 3.0 stays just below a half turn, about
    // 3.14159.
    read.maybe(camera, "fieldOfView", 0.001, 3.0, &s.fieldOfView);
    read.maybe(camera, "sceneRadius", 1e-3, 1e3, &s.sceneRadius);
    read.maybe(camera, "sceneCenter", 1e3, &s.sceneCenter);
    read.maybe(camera, "position", 1e6, &s.cameraPosition);
    // An empty "camera" object still counts as a given camera: it takes the start placement and
    // must pass the sight check below.
    read.maybe(camera, "orientation", &s.cameraOrientation);
    // The perspective camera to go back to from the 2D mode, when there is
    // one: its placement only, as the scene's points may since have moved.
    s.camera3DGiven = read.present(root, "camera3D");
    // Read whether or not the 2D mode is on, and checked for its ranges only, not for what it
    // would show.
    const QJsonObject camera3D = read.maybeObject(root, "camera3D");
    read.maybe(camera3D, "position", 1e6, &s.camera3DPosition);
    read.maybe(camera3D, "orientation", &s.camera3DOrientation);
    read.maybe(camera3D, "fieldOfView", 0.001, 3.0, &s.camera3DFieldOfView);
    // The readout's rows, by name; a name this program does not know (a
    // later one's row) is passed over.
    if (read.present(root, "readoutRows")) {
        const QJsonValue rows = read.field(root, "readoutRows");
        bool names = rows.isArray();
        // One entry that is not text spoils the whole list, while text that matches no known row
        // does not.
        for (const QJsonValue& name : rows.toArray())
            names = names && name.isString();
        if (!names)
            read.fail(tr("\"readoutRows\" must be a list of row names"));
        // Sets each known row one way or the other: a row the list does not name is turned off.
        for (geometry::ExtraRow row : geometry::kAllExtraRows)
            s.readoutRows.set(row, rows.toArray().contains(QLatin1String(geometry::extraRowKey(row))));
    }
    // Waits for a reading without faults, so the probe gets only values that passed their ranges.
    // A scene without a camera skips this, having no placement to test.
    if (!read.failed() && s.cameraGiven) {
        // The control points must be in front of the camera and in view.
        qglviewer::Camera probe;
        probe.setFieldOfView(s.fieldOfView);
        probe.setSceneRadius(s.sceneRadius);
        probe.setSceneCenter(s.sceneCenter);
        probe.setPosition(s.cameraPosition);
        probe.setOrientation(s.cameraOrientation);
        // Switched after the field of view is set, because the library takes the scale of the
        // parallel view from that angle at the switch.
        if (s.force2D)
            probe.setType(qglviewer::Camera::ORTHOGRAPHIC);
        // The answer depends on the size of the view as well as on the file, so the same scene may
        // load in one window and be refused in another.
        switch (viewcheck::sight(probe, view, {s.points[0], s.points[1]})) {
        case viewcheck::Sight::TooFar:
            read.fail(tr("the camera stands too far from the scene"));
            break;
        case viewcheck::Sight::Hidden:
            read.fail(tr("the camera does not show the control points"));
            break;
        case viewcheck::Sight::Shown:
            break;
        }
    }
    // The one exit for faults found after the format check. Leaving before the copy keeps a
    // half-read scene from reaching the caller.
    if (read.failed())
        return false;
    *out = s;
    return true;
}

} // namespace scene
