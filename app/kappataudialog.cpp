/*
 * Turns the editor's fields into the description of a curve given by curvature and torsion, and
 * back. apply() reads the fields with spec() and hands them to the formula worker; take() later
 * receives the finished curve or a fault and, on success, stores the description and announces the
 * curve. Only the start vectors are parsed here: the formulas travel as plain text for the worker
 * to judge. Fields, settings and built-in examples share one spec type, so the dialog can start
 * from any of them.
 */
#include "app/kappataudialog.h"

#include "viewer/jviewer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The name stays untranslated here: namesOf() translates it when the dialog is built, under the
// same context that marks it in the list.
struct Example {
    const char* name;
    geometry::KappaTauSpec spec;
};

geometry::KappaTauSpec made(const char* kappa, const char* tau, const char* length, bool signedCurvature = false)
{
    geometry::KappaTauSpec spec;
    spec.kappa = QString::fromLatin1(kappa);
    spec.tau = QString::fromLatin1(tau);
    spec.length = QString::fromLatin1(length);
    spec.signedCurvature = signedCurvature;
    return spec;
}

// Each from the origin along x, its normal along y.
const Example* examples()
{
    // Unsigned examples keep kappa above 0 over their whole length: 0.5 + 0.1*s runs from 0.5 to
    // 2.5 for s from 0 to 20. The angle turned is the integral of kappa: 1 * 2*pi for the circle,
    // and s^2/2 = 2*pi at s = 2*sqrt(pi) for the clothoid, so each turns once.
    static const Example list[] = {
        {QT_TRANSLATE_NOOP("KappaTauDialog", "Circle"), made("1", "0", "2*pi")},
        {QT_TRANSLATE_NOOP("KappaTauDialog", "Circular helix"), made("1", "0.5", "4*pi")},
        // kappa = s is 0 at the start: a plane curve's signed curvature.
        {QT_TRANSLATE_NOOP("KappaTauDialog", "Clothoid (Euler spiral)"), made("s", "0", "2*sqrt(pi)", true)},
        // rho = 1/kappa = 0.5 + 0.25 sin(s) < R = 1 and tau = rho' / sqrt(R^2 - rho^2)
        // keep the curve on a sphere of radius 1.
        {QT_TRANSLATE_NOOP("KappaTauDialog", "Curve on a sphere"),
         made("1/(0.5 + 0.25*sin(s))", "0.25*cos(s)/sqrt(1 - (0.5 + 0.25*sin(s))^2)", "4*pi")},
        {QT_TRANSLATE_NOOP("KappaTauDialog", "Constant torsion"), made("0.5 + 0.1*s", "1", "20")},
        {QT_TRANSLATE_NOOP("KappaTauDialog", "kappa = 1 + 0.5 sin s, tau = 0.3"), made("1 + 0.5*sin(s)", "0.3", "30")},
    };
    return list;
}
// Has to equal the number of entries in the list: a larger value would make namesOf() and
// exampleShown() read past the array, a smaller one would leave out the last examples.
constexpr int kExamples = 6;

// Names the settings group and, through the base constructor, begins the widgets' object names.
// With another value, curves already stored would no longer be found.
const QString kGroup = QStringLiteral("kappaTau");

} // namespace

KappaTauDialog::KappaTauDialog(JViewer* viewer, QWidget* parent)
    : FormulaEditor(viewer, kGroup, namesOf("KappaTauDialog", ::examples(), kExamples), parent)
{
    setWindowTitle(tr("From Curvature and Torsion"));

    const QString names = tr("s (the arc length); a, b, c (parameters moved by sliders); pi, e; sin, cos, tan, exp, "
                             "log, sqrt, abs; + - * / ^ and parentheses");
    const int longest = geometry::FormulaCurve::kLongestFormula;
    const QString vectorTip = tr("Three numbers x, y, z");
    kappa = field(tr("kappa(s)"), names, longest);
    tau = field(tr("tau(s)"), names, longest);
    length = field(tr("length"), tr("The length L of the curve: s runs from 0 to L"), longest);
    startPoint = field(tr("start point"), vectorTip, longest);
    startTangent = field(tr("start T"), vectorTip, longest);
    startNormal = field(tr("start N"), tr("Three numbers x, y, z: made perpendicular to T; B = T x N"), longest);
    for (QLineEdit* edit : {length, startPoint, startTangent, startNormal})
        edit->setMinimumWidth(160);

    signedCurvature = new QCheckBox(tr("signed curvature (plane curves)"), this);
    signedCurvature->setObjectName(QStringLiteral("kappaTauSigned"));
    connect(signedCurvature, &QCheckBox::toggled, this, &KappaTauDialog::showWhichExample);
    auto* signedHelp = new QLabel(tr("For a curve in a plane (tau = 0 all along): kappa may then change sign, and where "
                                     "kappa < 0 the curve turns the other way in its plane. The readout's curvature "
                                     "is |kappa|."),
                                  this);
    signedHelp->setWordWrap(true);
    grow = new QCheckBox(tr("Grow"), this);
    grow->setObjectName(QStringLiteral("kappaTauGrow"));
    grow->setToolTip(tr("Apply shows the curve forming from s = 0, the cursor at its tip"));

    auto* form = new QFormLayout;
    form->addRow(this->examples);
    form->addRow(tr("kappa(s) ="), kappa);
    form->addRow(tr("tau(s) ="), tau);
    form->addRow(tr("length L ="), length);
    form->addRow(tr("start point"), startPoint);
    form->addRow(tr("start T"), startTangent);
    form->addRow(tr("start N"), startNormal);
    form->addRow(signedCurvature);
    form->addRow(signedHelp);
    form->addRow(grow);
    auto* help = new QLabel(tr("Known: %1. kappa must be positive unless the curvature is signed.").arg(names), this);
    help->setWordWrap(true);
    lay(form, help);

    // Comes last, because setSpec() writes into all the fields and the check box, which must exist
    // by then.
    setSpec(storedSpec());
}

// 17 significant digits bring a finite double back unchanged through readVector(), so a stored or
// shown vector still equals its source. 0.1 shows as 0.10000000000000001, 1 simply as 1.
QString KappaTauDialog::vectorText(const geometry::Vec& v)
{
    return QStringLiteral("%1, %2, %3")
        .arg(QString::number(v.x, 'g', 17), QString::number(v.y, 'g', 17), QString::number(v.z, 'g', 17));
}

// Writes *v only on success and *position only on failure. Numbers take a decimal point in every
// language, which leaves the comma free as the separator. In "1, x, 0" the first part and its
// comma move at to 2, one leading space is skipped, and the fault lies at 3.
bool KappaTauDialog::readVector(const QString& text, geometry::Vec* v, int* position)
{
    const QStringList parts = text.split(QLatin1Char(','));
    double c[3] = {0.0, 0.0, 0.0};
    int at = 0; // where the part begins in the text
    for (int i = 0; i < 3; ++i) {
        // Too few numbers: "1, 2" fails at 4, the end of the text. An empty text still splits into
        // one empty part, so it fails below instead, at 0.
        if (i >= parts.size()) {
            *position = int(text.size());
            return false;
        }
        const QString& part = parts[i];
        int lead = 0;
        while (lead < part.size() && part[lead].isSpace())
            ++lead;
        bool ok = false;
        c[i] = part.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(c[i])) {
            *position = at + lead;
            return false;
        }
        at += int(part.size()) + 1;
    }
    // By now at has passed three parts with a comma each, so at - 1 is the third comma: 7 in "1,
    // 2, 3, 4".
    if (parts.size() > 3) {
        *position = at - 1;
        return false;
    }
    *v = geometry::Vec(c[0], c[1], c[2]);
    return true;
}

// Only the vectors can fail here; the first bad one, in the order point, T, N, is reported under
// its field's accessible name. On failure *out is left untouched, and fault may be null.
bool KappaTauDialog::spec(geometry::KappaTauSpec* out, geometry::FormulaFault* fault) const
{
    geometry::KappaTauSpec s;
    s.kappa = kappa->text();
    s.tau = tau->text();
    s.length = length->text();
    s.signedCurvature = signedCurvature->isChecked();
    const struct {
        QLineEdit* edit;
        geometry::Vec* vector;
    } vectors[] = {{startPoint, &s.startPoint}, {startTangent, &s.startTangent}, {startNormal, &s.startNormal}};
    for (const auto& v : vectors) {
        int position = -1;
        if (!readVector(v.edit->text(), v.vector, &position)) {
            if (fault != nullptr)
                *fault = {v.edit->accessibleName(), position, tr("three numbers are wanted, as in 1, 0, 0")};
            return false;
        }
    }
    *out = s;
    return true;
}

void KappaTauDialog::setSpec(const geometry::KappaTauSpec& spec)
{
    kappa->setText(spec.kappa);
    tau->setText(spec.tau);
    length->setText(spec.length);
    startPoint->setText(vectorText(spec.startPoint));
    startTangent->setText(vectorText(spec.startTangent));
    startNormal->setText(vectorText(spec.startNormal));
    signedCurvature->setChecked(spec.signedCurvature);
    // Needed even after setChecked(), which signals toggled only when the state changes.
    showWhichExample();
}

int KappaTauDialog::exampleShown() const
{
    geometry::KappaTauSpec now;
    if (!spec(&now, nullptr))
        return -1;
    // The :: reaches the function, since the inherited combo box of the same name hides it inside
    // the class.
    for (int i = 0; i < kExamples; ++i)
        if (::examples()[i].spec == now)
            return i;
    return -1;
}

void KappaTauDialog::useExample(int index)
{
    setSpec(::examples()[index].spec);
}

void KappaTauDialog::apply()
{
    geometry::KappaTauSpec typed;
    geometry::FormulaFault fault;
    if (!spec(&typed, &fault)) {
        // Nothing to work out: said at once, the curve kept as it is.
        refuse(fault.text());
        return;
    }
    // The parameters of the kappa-tau curve the viewer holds carry over to the new formulas; the
    // stored ones serve when it has none.
    const auto shown = viewer->kappaTauCurve();
    working(geometry::FormulaWorker::instance()->startKappaTau(typed, shown ? shown->parameters() : storedParameters()));
}

bool KappaTauDialog::take(const geometry::FormulaWorker::Result& result, QString* said)
{
    if (!result.kappaTau) {
        *said = result.fault.text();
        return false;
    }
    said->clear();
    // Taken from the finished curve and not from the fields, which may have been edited while the
    // worker ran.
    storeSpec(result.kappaTau->spec());
    storeParameters(result.kappaTau->parameters());
    // Grow is read when the work is done, not when it starts. It is no part of the spec, so it is
    // neither stored nor compared with the examples.
    Q_EMIT applied(result.kappaTau, grow->isChecked());
    return true;
}

geometry::KappaTauSpec KappaTauDialog::storedSpec()
{
    QSettings settings;
    settings.beginGroup(kGroup);
    geometry::KappaTauSpec spec = ::examples()[0].spec;
    // This key tells whether a curve was ever stored, as storeSpec() writes it along with the
    // others.
    if (!settings.contains(QStringLiteral("kappa")))
        return spec;
    // Whatever is read back is only text in the fields: it is integrated
    // and checked like a typed curve before anything is shown.
    auto text = [&settings](const char* key, const QString& fallback) {
        return settings.value(QLatin1String(key), fallback).toString().left(geometry::FormulaCurve::kLongestFormula);
    };
    spec.kappa = text("kappa", spec.kappa);
    spec.tau = text("tau", spec.tau);
    spec.length = text("length", spec.length);
    const struct {
        const char* key;
        geometry::Vec* vector;
    } vectors[] = {{"startPoint", &spec.startPoint}, {"startTangent", &spec.startTangent},
                   {"startNormal", &spec.startNormal}};
    for (const auto& v : vectors) {
        geometry::Vec read;
        int position = 0;
        // A missing key gives an empty text, which readVector() refuses: that vector then keeps
        // the first example's value while the other settings still count.
        if (readVector(text(v.key, QString()), &read, &position))
            *v.vector = read;
    }
    spec.signedCurvature = settings.value(QStringLiteral("signedCurvature"), false).toBool();
    return spec;
}

void KappaTauDialog::storeSpec(const geometry::KappaTauSpec& spec)
{
    QSettings settings;
    settings.beginGroup(kGroup);
    settings.setValue(QStringLiteral("kappa"), spec.kappa);
    settings.setValue(QStringLiteral("tau"), spec.tau);
    settings.setValue(QStringLiteral("length"), spec.length);
    settings.setValue(QStringLiteral("startPoint"), vectorText(spec.startPoint));
    settings.setValue(QStringLiteral("startTangent"), vectorText(spec.startTangent));
    settings.setValue(QStringLiteral("startNormal"), vectorText(spec.startNormal));
    settings.setValue(QStringLiteral("signedCurvature"), spec.signedCurvature);
}

geometry::FreeParameters KappaTauDialog::storedParameters()
{
    return FormulaEditor::storedParameters(kGroup);
}

void KappaTauDialog::storeParameters(const geometry::FreeParameters& parameters)
{
    FormulaEditor::storeParameters(kGroup, parameters);
}
