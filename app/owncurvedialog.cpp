#include "app/owncurvedialog.h"

#include "points/selectablething.h"
#include "viewer/jviewer.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

struct Example {
    const char* name;
    geometry::FormulaSpec spec;
};

// Each sized to the scene, whose control points start 0.6 apart.
const Example* examples()
{
    static const Example list[] = {
        {QT_TRANSLATE_NOOP("OwnCurveDialog", "Twisted cubic"),
         {QStringLiteral("0.4*t"), QStringLiteral("0.4*t^2"), QStringLiteral("0.4*t^3"), QStringLiteral("-1"),
          QStringLiteral("1")}},
        {QT_TRANSLATE_NOOP("OwnCurveDialog", "Viviani curve"),
         {QStringLiteral("0.2*(1 + cos(t))"), QStringLiteral("0.2*sin(t)"), QStringLiteral("0.4*sin(t/2)"),
          QStringLiteral("-2*pi"), QStringLiteral("2*pi")}},
        {QT_TRANSLATE_NOOP("OwnCurveDialog", "Trefoil knot"),
         {QStringLiteral("0.1*(sin(t) + 2*sin(2*t))"), QStringLiteral("0.1*(cos(t) - 2*cos(2*t))"),
          QStringLiteral("-0.1*sin(3*t)"), QStringLiteral("0"), QStringLiteral("2*pi")}},
        {QT_TRANSLATE_NOOP("OwnCurveDialog", "Conical helix from A to B"),
         {QStringLiteral("Ax + (Bx - Ax)*t + 0.2*t*cos(12*pi*t)"), QStringLiteral("Ay + (By - Ay)*t"),
          QStringLiteral("Az + (Bz - Az)*t + 0.2*t*sin(12*pi*t)"), QStringLiteral("0"), QStringLiteral("1")}},
        // One arc in two parametrisations, both regular (t^3 has a stop at
        // t = 0 alone, outside the range): at the same point T, N, B, the
        // curvature and the torsion agree, r' does not; in arc length the
        // two are one curve.
        {QT_TRANSLATE_NOOP("OwnCurveDialog", "Twisted cubic arc, in t"),
         {QStringLiteral("0.2*t"), QStringLiteral("0.2*t^2"), QStringLiteral("0.2*t^3"), QStringLiteral("0.5"),
          QStringLiteral("1.5")}},
        {QT_TRANSLATE_NOOP("OwnCurveDialog", "The same arc, in t^3 for t"),
         {QStringLiteral("0.2*t^3"), QStringLiteral("0.2*t^6"), QStringLiteral("0.2*t^9"), QStringLiteral("0.5^(1/3)"),
          QStringLiteral("1.5^(1/3)")}},
    };
    return list;
}
constexpr int kExamples = 6;

// Room for this many lines of message, whatever the message.
constexpr int kMessageLines = 3;

} // namespace

OwnCurveDialog::OwnCurveDialog(JViewer* viewer, QWidget* parent)
    : QDialog(parent)
    , viewer(viewer)
{
    setObjectName(QStringLiteral("ownCurveDialog"));
    setWindowTitle(tr("Own Curve"));

    this->examples = new QComboBox(this);
    this->examples->addItem(tr("Start from an example..."));
    for (int i = 0; i < kExamples; ++i)
        this->examples->addItem(tr(::examples()[i].name));
    connect(this->examples, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
        if (index > 0)
            setSpec(::examples()[index - 1].spec);
    });

    auto field = [this](const QString& name, const QString& tip) {
        auto* edit = new QLineEdit(this);
        edit->setMaxLength(geometry::FormulaCurve::kLongestFormula);
        edit->setAccessibleName(name);
        edit->setToolTip(tip);
        edit->setMinimumWidth(360);
        // Typing makes them one's own formulas, no longer the example's.
        connect(edit, &QLineEdit::textEdited, this, &OwnCurveDialog::showWhichExample);
        return edit;
    };
    const QString names = tr("t; Ax, Ay, Az, Bx, By, Bz (the control points); a, b, c (parameters moved by sliders); "
                             "pi, e; sin, cos, tan, exp, log, sqrt, abs; + - * / ^ and parentheses");
    x = field(tr("x(t)"), names);
    y = field(tr("y(t)"), names);
    z = field(tr("z(t)"), names);
    from = field(tr("t from"), tr("The start of the range of t, at the cursor's 0"));
    to = field(tr("t to"), tr("The end of the range of t, at the cursor's 1"));
    from->setMinimumWidth(100);
    to->setMinimumWidth(100);

    message = new QLabel;
    message->setObjectName(QStringLiteral("ownCurveMessage"));
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The message has a fixed room, scrolled when it is longer, so that
    // nothing above moves when one appears and a click meant for a field
    // lands in it.
    messageArea = new QScrollArea(this);
    messageArea->setObjectName(QStringLiteral("ownCurveMessageArea"));
    messageArea->setWidget(message);
    messageArea->setWidgetResizable(true);
    messageArea->setFrameShape(QFrame::NoFrame);
    messageArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    messageArea->setFocusPolicy(Qt::NoFocus);
    messageArea->viewport()->setAutoFillBackground(false);
    message->setAutoFillBackground(false);
    // At least as high as its scroll bar needs to be usable.
    messageArea->setFixedHeight(std::max(kMessageLines * message->fontMetrics().lineSpacing() + 2 * message->margin()
                                             + 2 * messageArea->frameWidth(),
                                         messageArea->minimumSizeHint().height()));

    auto* form = new QFormLayout;
    form->addRow(this->examples);
    form->addRow(tr("x(t) ="), x);
    form->addRow(tr("y(t) ="), y);
    form->addRow(tr("z(t) ="), z);
    auto* range = new QHBoxLayout;
    range->addWidget(from);
    range->addWidget(new QLabel(tr("to"), this));
    range->addWidget(to);
    form->addRow(tr("t from"), range);
    auto* help = new QLabel(tr("Known: %1.").arg(names), this);
    help->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Apply | QDialogButtonBox::Close, this);
    applyButton = buttons->button(QDialogButtonBox::Apply);
    // Enter in a field applies the formulas; Esc closes.
    applyButton->setDefault(true);
    connect(applyButton, &QPushButton::clicked, this, &OwnCurveDialog::apply);
    stopButton = buttons->addButton(tr("Stop"), QDialogButtonBox::ActionRole);
    stopButton->setObjectName(QStringLiteral("ownCurveStop"));
    stopButton->setToolTip(tr("Give up on the formulas being worked out; the curve stays as it is"));
    stopButton->setEnabled(false);
    connect(stopButton, &QPushButton::clicked, this, &OwnCurveDialog::stop);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    workingNotice = new QTimer(this);
    workingNotice->setSingleShot(true);
    workingNotice->setInterval(200);
    connect(workingNotice, &QTimer::timeout, this,
            [this] { message->setText(tr("Working out the formulas... (Stop gives up on them)")); });
    connect(geometry::FormulaWorker::instance(), &geometry::FormulaWorker::finished, this, &OwnCurveDialog::done);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(help);
    layout->addWidget(messageArea);
    layout->addWidget(buttons);

    setSpec(storedSpec());
}

OwnCurveDialog::~OwnCurveDialog()
{
    // Nobody is left to hear of the work.
    geometry::FormulaWorker::cancel(job);
}

geometry::FormulaSpec OwnCurveDialog::spec() const
{
    return {x->text(), y->text(), z->text(), from->text(), to->text()};
}

void OwnCurveDialog::setSpec(const geometry::FormulaSpec& spec)
{
    x->setText(spec.x);
    y->setText(spec.y);
    z->setText(spec.z);
    from->setText(spec.from);
    to->setText(spec.to);
    showWhichExample();
}

void OwnCurveDialog::showWhichExample()
{
    const geometry::FormulaSpec now = spec();
    for (int i = 0; i < kExamples; ++i) {
        if (::examples()[i].spec == now) {
            examples->setCurrentIndex(i + 1);
            return;
        }
    }
    examples->setItemText(0, tr("(own formulas)"));
    examples->setCurrentIndex(0);
}

void OwnCurveDialog::apply()
{
    geometry::FormulaWorker::cancel(job);
    const auto shown = viewer->ownCurve();
    job = geometry::FormulaWorker::instance()->start(spec(), viewer->controlPoints[0]->worldPosition(),
                                                     viewer->controlPoints[1]->worldPosition(),
                                                     shown ? shown->parameters() : storedParameters());
    stopButton->setEnabled(true);
    workingNotice->start();
}

void OwnCurveDialog::stop()
{
    if (!job)
        return;
    geometry::FormulaWorker::cancel(job);
    job.reset();
    workingNotice->stop();
    stopButton->setEnabled(false);
    message->setText(tr("Given up on: the curve is as it was"));
    Q_EMIT finished(false);
}

void OwnCurveDialog::done(const geometry::FormulaWorker::Ticket& ticket)
{
    // Only the last apply counts; what was given up on is dropped.
    if (ticket != job)
        return;
    job.reset();
    workingNotice->stop();
    stopButton->setEnabled(false);
    const geometry::FormulaWorker::Result result = geometry::FormulaWorker::result(ticket);
    // A curve with gaps is shown all the same, and the editor says where.
    message->setText(result.curve ? result.curve->gapWarning() : result.fault.text());
    if (result.curve) {
        storeSpec(result.curve->spec());
        storeParameters(result.curve->parameters());
        Q_EMIT applied(result.curve);
    }
    Q_EMIT finished(result.curve != nullptr);
}

geometry::FormulaSpec OwnCurveDialog::storedSpec()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("ownCurve"));
    if (!settings.contains(QStringLiteral("x")))
        return ::examples()[2].spec;
    // Whatever is read back is only text in the fields: it is compiled and
    // checked like a typed formula before anything is shown.
    auto text = [&settings](const char* key, const QString& fallback) {
        return settings.value(QLatin1String(key), fallback).toString().left(geometry::FormulaCurve::kLongestFormula);
    };
    return {text("x", QString()), text("y", QString()), text("z", QString()), text("from", QStringLiteral("0")),
            text("to", QStringLiteral("1"))};
}

void OwnCurveDialog::storeSpec(const geometry::FormulaSpec& spec)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("ownCurve"));
    settings.setValue(QStringLiteral("x"), spec.x);
    settings.setValue(QStringLiteral("y"), spec.y);
    settings.setValue(QStringLiteral("z"), spec.z);
    settings.setValue(QStringLiteral("from"), spec.from);
    settings.setValue(QStringLiteral("to"), spec.to);
}

geometry::FreeParameters OwnCurveDialog::storedParameters()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("ownCurve"));
    geometry::FreeParameters parameters;
    for (int i = 0; i < geometry::kFreeParameters; ++i) {
        const QString name = QLatin1String(geometry::kFreeParameterNames[i]);
        geometry::FreeParameter& p = parameters[std::size_t(i)];
        const QStringList kept = settings.value(QStringLiteral("parameter_") + name).toStringList();
        bool ok[3] = {false, false, false};
        const geometry::FreeParameter read{kept.value(0).toDouble(&ok[0]), kept.value(1).toDouble(&ok[1]),
                                           kept.value(2).toDouble(&ok[2])};
        // Whatever cannot be used is left at the default.
        if (kept.size() == 3 && ok[0] && ok[1] && ok[2] && geometry::usable(read))
            p = read;
    }
    return parameters;
}

void OwnCurveDialog::storeParameters(const geometry::FreeParameters& parameters)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("ownCurve"));
    for (int i = 0; i < geometry::kFreeParameters; ++i) {
        const geometry::FreeParameter& p = parameters[std::size_t(i)];
        // In the C locale, exactly.
        settings.setValue(QStringLiteral("parameter_") + QLatin1String(geometry::kFreeParameterNames[i]),
                          QStringList{QString::number(p.value, 'g', 17), QString::number(p.from, 'g', 17),
                                      QString::number(p.to, 'g', 17)});
    }
}
