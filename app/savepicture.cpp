/*
 * Draws the view, encodes it in memory and hands the finished bytes to safefile::write(), for the
 * command-line render and for the dialog alike. The file name's extension steers everything:
 * draw() tries it as a vector format first and as an image format second. An empty byte array
 * means failure throughout, with the reason in error, and nothing is then written. The dialog
 * collects name, size and options, settles whether an existing file may be replaced, and passes
 * them to picturefile::save().
 */
#include "app/savepicture.h"

#include "viewer/jviewer.h"
#include "viewer/safefile.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace picturefile {

// An empty path stays empty, which lets the dialog notice a missing name. What follows the last
// dot counts as the extension, so "plot.v2" is kept as it is and asks for the format "v2".
QString withDefaultSuffix(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QStringLiteral(".png");
}

namespace {

// The image format the name's extension asks for; empty, with why, where
// the toolkit cannot write it.
QByteArray imageFormat(const QString& path, QString* error)
{
    // Lower case, as the toolkit lists its formats: "Shot.PNG" asks for "png".
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (QImageWriter::supportedImageFormats().contains(format))
        return format;
    *error = QCoreApplication::translate("SavePicture", "pictures cannot be written as .%1")
                 .arg(QString::fromLatin1(format));
    return {};
}

QByteArray encoded(const QImage& image, const QByteArray& format, QString* error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A buffer has no file name to infer the format from, so it must be given here.
    QImageWriter writer(&buffer, format);
    if (!writer.write(image)) {
        *error = writer.errorString();
        return {};
    }
    return bytes;
}

} // namespace

// Takes an image that is already drawn, so vector formats are not considered: the name must have
// an extension the toolkit's image writer supports.
bool write(const QImage& image, const QString& path, QString* error)
{
    const QByteArray format = imageFormat(path, error);
    if (format.isEmpty())
        return false;
    const QByteArray bytes = encoded(image, format, error);
    return !bytes.isEmpty() && safefile::write(path, bytes, error);
}

QByteArray draw(JViewer* viewer, const QString& path, const QSize& size, bool whiteBackground, bool withReadout,
                QString* error)
{
    VectorFormat figure;
    // Must come before imageFormat(), which knows only the toolkit's image formats; figure is used
    // only when formatOf() succeeds.
    if (vectorpicture::formatOf(path, &figure))
        return viewer->renderVectorPicture(size, figure, whiteBackground, withReadout, error);
    // Asked before the picture is drawn, which may take a while.
    const QByteArray format = imageFormat(path, error);
    if (format.isEmpty())
        return {};
    const QImage picture = viewer->renderPicture(size, whiteBackground, withReadout);
    // A null image is how renderPicture() reports failure; it carries no text, so the reason is
    // worded here.
    if (picture.isNull()) {
        *error = QCoreApplication::translate("SavePicture", "a picture of %1 \u00d7 %2 pixels cannot be drawn")
                     .arg(size.width())
                     .arg(size.height());
        return {};
    }
    return encoded(picture, format, error);
}

bool save(JViewer* viewer, const QString& path, const QSize& size, bool whiteBackground, bool withReadout,
          QString* error)
{
    const QByteArray bytes = draw(viewer, path, size, whiteBackground, withReadout, error);
    return !bytes.isEmpty() && safefile::write(path, bytes, error);
}

} // namespace picturefile

SavePictureDialog::SavePictureDialog(JViewer* viewer, QWidget* parent)
    : QDialog(parent)
    , viewer(viewer)
{
    setObjectName(QStringLiteral("savePictureDialog"));
    setWindowTitle(tr("Save Picture"));

    fileEdit = new QLineEdit(QDir::current().filePath(QStringLiteral("quillmark.png")), this);
    fileEdit->setAccessibleName(tr("File name"));
    auto* browseButton = new QPushButton(tr("Browse..."), this);
    connect(browseButton, &QPushButton::clicked, this, &SavePictureDialog::browse);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(fileEdit, 1);
    fileRow->addWidget(browseButton);

    widthBox = new QSpinBox(this);
    heightBox = new QSpinBox(this);
    widthBox->setSuffix(tr(" px"));
    heightBox->setSuffix(tr(" px"));
    widthBox->setAccessibleName(tr("Picture width"));
    heightBox->setAccessibleName(tr("Picture height"));
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(widthBox);
    sizeRow->addWidget(new QLabel(QStringLiteral("\u00d7"), this));
    sizeRow->addWidget(heightBox);
    sizeRow->addStretch();

    whiteBox = new QCheckBox(tr("White background"), this);
    whiteBox->setToolTip(tr("Draw the picture on white instead of the view's grey, for printing"));
    readoutBox = new QCheckBox(tr("With the readout"), this);
    readoutBox->setChecked(true);
    readoutBox->setToolTip(tr("Draw the readout's card in the picture, where the view shows it"));

    messageLabel = new QLabel(this);
    messageLabel->setWordWrap(true);
    messageLabel->hide();

    auto* form = new QFormLayout;
    form->addRow(tr("File:"), fileRow);
    form->addRow(tr("Size:"), sizeRow);
    form->addRow(QString(), whiteBox);
    form->addRow(QString(), readoutBox);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    // The dialog closes only after a successful save(); otherwise it stays open with the message
    // showing.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (save())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(messageLabel);
    layout->addWidget(buttons);

    // No is the default button, so a hasty Enter keeps the old file; any answer but Yes counts as
    // a refusal.
    confirmOverwrite = [this](const QString& path) {
        return QMessageBox::question(this, tr("Save Picture"),
                                     tr("%1 already exists. Replace it?").arg(QDir::toNativeSeparators(path)),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               == QMessageBox::Yes;
    };
    // textChanged also fires for setText(), so names set by browse() and save() update the unit
    // too.
    connect(fileEdit, &QLineEdit::textChanged, this, &SavePictureDialog::showUnit);
    takeViewSize();
    // The first name was set before the connection above, so this first call is made by hand.
    showUnit();
}

// Changes only the suffix, never the numbers: 800 px turns into 800 pt. The name is trimmed as in
// save(), so that both judge the same extension.
void SavePictureDialog::showUnit()
{
    const QString unit = vectorpicture::formatOf(fileEdit->text().trimmed()) ? tr(" pt") : tr(" px");
    widthBox->setSuffix(unit);
    heightBox->setSuffix(unit);
}

void SavePictureDialog::takeViewSize()
{
    // Four times the view on each side, in the pixels it is drawn with.
    const qreal ratio = viewer->devicePixelRatioF();
    // The widget's size is in logical pixels: 600 wide at a ratio of 1.5 gives 900 here, and so a
    // limit of 3600 unless the renderer's largest side is smaller.
    const QSize view(qRound(viewer->width() * ratio), qRound(viewer->height() * ratio));
    // The ranges must be set before the values, since a spin box starts with a maximum of 99 and
    // would cut them off. The lower bound of 1 keeps the range valid for a view of zero width, and
    // a view beyond the limit is cut to the maximum.
    widthBox->setRange(1, std::clamp(4 * view.width(), 1, JViewer::kLargestPictureSide));
    heightBox->setRange(1, std::clamp(4 * view.height(), 1, JViewer::kLargestPictureSide));
    widthBox->setValue(view.width());
    heightBox->setValue(view.height());
    const QString limit = tr("at most %L1 \u00d7 %L2 pixels").arg(widthBox->maximum()).arg(heightBox->maximum());
    widthBox->setToolTip(limit);
    heightBox->setToolTip(limit);
}

void SavePictureDialog::browse()
{
    // A name chosen without an extension takes its filter's first.
    const QStringList filters = {tr("PNG pictures (*.png)"), tr("SVG figures (*.svg)"), tr("PDF figures (*.pdf)"),
                                 tr("EPS figures (*.eps)"), tr("TikZ figures for LaTeX (*.tikz *.pgf)"),
                                 tr("JPEG pictures (*.jpg *.jpeg)"), tr("All files (*)")};
    // The filter of the name's extension, where one has it.
    QString filter;
    // "a.JPG" gives "*.jpg". Without an extension only "*." is left, two characters, which the
    // length test below rejects, so no filter is preselected.
    const QString pattern = QStringLiteral("*.") + QFileInfo(fileEdit->text()).suffix().toLower();
    // The pattern must stand between a bracket or space on both sides, so "*.jp" does not match
    // the entry "*.jpg".
    for (const QString& f : filters)
        if (pattern.size() > 2 && f.contains(QRegularExpression(QStringLiteral("[( ]") + QRegularExpression::escape(pattern) + QStringLiteral("[ )]"))))
            filter = f;
    // filter works both ways: it goes in as the preselected entry and comes back as the one the
    // user picked.
    QString chosen = QFileDialog::getSaveFileName(this, tr("Save Picture"), fileEdit->text(), filters.join(QStringLiteral(";;")),
                                                  &filter, QFileDialog::DontConfirmOverwrite); // asked once, by save()
    // Cancelled: the name in the field stays.
    if (chosen.isEmpty())
        return;
    // The TikZ filter yields ".tikz", the first of its two. "All files (*)" has no match, so a
    // bare name stays bare and gets ".png" in save().
    const QRegularExpressionMatch first = QRegularExpression(QStringLiteral("\\*(\\.[a-z]+)")).match(filter);
    if (QFileInfo(chosen).suffix().isEmpty() && first.hasMatch())
        chosen += first.captured(1);
    fileEdit->setText(chosen);
}

// Runs the cheap checks first and draws last. Each failure leaves through fail(), which shows the
// reason and returns false.
bool SavePictureDialog::save()
{
    auto fail = [this](const QString& why) {
        messageLabel->setText(why);
        messageLabel->show();
        return false;
    };
    // The suffix is added before the checks below, so typing "fig" asks about an existing
    // "fig.png".
    const QString path = picturefile::withDefaultSuffix(fileEdit->text().trimmed());
    if (path.isEmpty())
        return fail(tr("Give the picture a file name."));
    // exists() follows links and is false for one whose target is gone, hence the separate test
    // for a symbolic link.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        // Asked before the question, so the user is not asked to confirm replacing a file that
        // would then be refused.
        const QString refused = safefile::refusal(path);
        if (!refused.isEmpty())
            return fail(tr("Cannot save the picture to %1: %2.").arg(QDir::toNativeSeparators(path), refused));
        if (!confirmOverwrite(path))
            return fail(tr("Not saved: %1 was kept.").arg(QDir::toNativeSeparators(path)));
    }
    QString why;
    if (!picturefile::save(viewer, path, QSize(widthBox->value(), heightBox->value()), whiteBox->isChecked(),
                           readoutBox->isChecked(), &why))
        return fail(tr("Cannot save the picture to %1: %2.").arg(QDir::toNativeSeparators(path), why));
    // Clears the message of an earlier failed attempt.
    messageLabel->hide();
    // Shows the name actually written, with any added ".png".
    fileEdit->setText(path);
    return true;
}
