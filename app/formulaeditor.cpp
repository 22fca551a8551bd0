/*
 * Keeps at most one piece of formula work pending for a dialog and shows how it ended. A ticket
 * given to working() stays in job until done() hands its result to take(), stop() gives it up or
 * refuse() puts a message in its place; a null job means nothing is pending. These endings stop
 * the notice timer, disable Stop and emit finished, with true only when take() returned true.
 * lay() has to run before working() or refuse(), since it creates the Stop button they use. Apart
 * from this, the free parameters are kept in QSettings.
 */
#include "app/formulaeditor.h"

#include <QComboBox>
#include <QCoreApplication>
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

// Room for this many lines of message, whatever the message.
constexpr int kMessageLines = 3;

// The editors' shared words, in the Own Curve editor's context, where
// they were first translated.
QString shared(const char* text)
{
    // The lookup happens at run time, so callers wrap their literals in QT_TRANSLATE_NOOP with
    // this same context for lupdate to find them.
    return QCoreApplication::translate("OwnCurveDialog", text);
}

} // namespace

FormulaEditor::FormulaEditor(JViewer* viewer, const QString& name, const QStringList& exampleNames, QWidget* parent)
    : QDialog(parent)
    , viewer(viewer)
{
    // lay() cuts the Dialog suffix off again to name the Stop button, so both places must agree on
    // it.
    setObjectName(name + QStringLiteral("Dialog"));

    examples = new QComboBox(this);
    examples->addItem(shared(QT_TRANSLATE_NOOP("OwnCurveDialog", "Start from an example...")));
    examples->addItems(exampleNames);
    // Row 0 is the prompt, so row 3 is example 2. The activated signal comes only from the user's
    // choice, not from setCurrentIndex(), so showWhichExample() can select a row without loading
    // that example again.
    connect(examples, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
        if (index > 0) {
            useExample(index - 1);
            showWhichExample();
        }
    });

    message = new QLabel;
    message->setObjectName(name + QStringLiteral("Message"));
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The message has a fixed room, scrolled when it is longer, so that
    // nothing above moves when one appears and a click meant for a field
    // lands in it.
    messageArea = new QScrollArea(this);
    messageArea->setObjectName(name + QStringLiteral("MessageArea"));
    messageArea->setWidget(message);
    // The label follows the viewport's width, so long text wraps and only ever needs the vertical
    // scroll bar.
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

    // Work that ends within 200 ms never shows the notice, because done() stops the timer first;
    // this avoids a flicker on quick formulas.
    workingNotice = new QTimer(this);
    workingNotice->setSingleShot(true);
    workingNotice->setInterval(200);
    connect(workingNotice, &QTimer::timeout, this,
            [this] { message->setText(shared(QT_TRANSLATE_NOOP("OwnCurveDialog", "Working out the formulas... (Stop gives up on them)"))); });
    connect(geometry::FormulaWorker::instance(), &geometry::FormulaWorker::finished, this, &FormulaEditor::done);

    applyButton = nullptr;
    stopButton = nullptr;
}

FormulaEditor::~FormulaEditor()
{
    // Nobody is left to hear of the work.
    geometry::FormulaWorker::cancel(job);
}

// Since setText() does not emit textEdited, code that fills the fields must see to
// showWhichExample() itself, as the examples box does after useExample().
QLineEdit* FormulaEditor::field(const QString& name, const QString& tip, int longest)
{
    auto* edit = new QLineEdit(this);
    edit->setMaxLength(longest);
    edit->setAccessibleName(name);
    edit->setToolTip(tip);
    edit->setMinimumWidth(360);
    // Typing makes them one's own formulas, no longer the example's.
    connect(edit, &QLineEdit::textEdited, this, &FormulaEditor::showWhichExample);
    return edit;
}

void FormulaEditor::lay(QFormLayout* form, QWidget* help)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Apply | QDialogButtonBox::Close, this);
    applyButton = buttons->button(QDialogButtonBox::Apply);
    // Enter in a field applies the formulas; Esc closes.
    applyButton->setDefault(true);
    connect(applyButton, &QPushButton::clicked, this, &FormulaEditor::apply);
    stopButton = buttons->addButton(shared(QT_TRANSLATE_NOOP("OwnCurveDialog", "Stop")), QDialogButtonBox::ActionRole);
    stopButton->setObjectName(objectName().chopped(int(qstrlen("Dialog"))) + QStringLiteral("Stop"));
    stopButton->setToolTip(shared(QT_TRANSLATE_NOOP("OwnCurveDialog", "Give up on the formulas being worked out; the curve stays as it is")));
    stopButton->setEnabled(false);
    connect(stopButton, &QPushButton::clicked, this, &FormulaEditor::stop);
    // Close has the reject role and so arrives here as rejected; Apply and Stop leave the dialog
    // open.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(help);
    layout->addWidget(messageArea);
    layout->addWidget(buttons);
}

// A second apply replaces the first: once job holds the new ticket, done() ignores the old one
// even if it still arrives. The timer starts over too, so applying again after 150 ms moves the
// notice to 350 ms.
void FormulaEditor::working(const geometry::FormulaWorker::Ticket& ticket)
{
    geometry::FormulaWorker::cancel(job);
    job = ticket;
    stopButton->setEnabled(true);
    workingNotice->start();
}

// Ends an attempt that has no result to take. Earlier work is dropped as well, or its result could
// later overwrite this message.
void FormulaEditor::refuse(const QString& said)
{
    geometry::FormulaWorker::cancel(job);
    job.reset();
    workingNotice->stop();
    stopButton->setEnabled(false);
    message->setText(said);
    Q_EMIT finished(false);
}

void FormulaEditor::stop()
{
    // A click that comes after the work has ended must not report a second ending.
    if (!job)
        return;
    geometry::FormulaWorker::cancel(job);
    job.reset();
    workingNotice->stop();
    stopButton->setEnabled(false);
    message->setText(shared(QT_TRANSLATE_NOOP("OwnCurveDialog", "Given up on: the curve is as it was")));
    Q_EMIT finished(false);
}

void FormulaEditor::done(const geometry::FormulaWorker::Ticket& ticket)
{
    // Only the last apply counts; what was given up on is dropped.
    if (ticket != job)
        return;
    // Cleared before take() and the signal, so that a ticket set by new work started from either
    // is not wiped out here.
    job.reset();
    workingNotice->stop();
    stopButton->setEnabled(false);
    QString said;
    const bool shown = take(geometry::FormulaWorker::result(ticket), &said);
    // Set even when take() leaves the text empty, which removes the working notice or an older
    // message.
    message->setText(said);
    Q_EMIT finished(shown);
}

void FormulaEditor::showWhichExample()
{
    // A negative index means that no example matches; otherwise the row is one further down, after
    // the prompt.
    const int shown = exampleShown();
    if (shown >= 0) {
        examples->setCurrentIndex(shown + 1);
        return;
    }
    examples->setItemText(0, shared(QT_TRANSLATE_NOOP("OwnCurveDialog", "(own formulas)")));
    examples->setCurrentIndex(0);
}

geometry::FreeParameters FormulaEditor::storedParameters(const QString& group)
{
    QSettings settings;
    settings.beginGroup(group);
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

// The order value, from, to is what storedParameters() reads back by position. Seventeen
// significant digits bring back the same double: 0.1 is written as 0.10000000000000001.
void FormulaEditor::storeParameters(const QString& group, const geometry::FreeParameters& parameters)
{
    QSettings settings;
    settings.beginGroup(group);
    for (int i = 0; i < geometry::kFreeParameters; ++i) {
        const geometry::FreeParameter& p = parameters[std::size_t(i)];
        // In the C locale, exactly.
        settings.setValue(QStringLiteral("parameter_") + QLatin1String(geometry::kFreeParameterNames[i]),
                          QStringList{QString::number(p.value, 'g', 17), QString::number(p.from, 'g', 17),
                                      QString::number(p.to, 'g', 17)});
    }
}
