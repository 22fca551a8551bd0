#pragma once

#include <QDialog>
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

class JViewer;
class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// Writing a picture to a file: PNG unless the name asks for another
// format the toolkit can write (.jpg, .bmp, ...) or a vector figure (.svg,
// .pdf, .eps, .tikz, .pgf), atomically, so that a failure leaves no
// partial file and the old file, if any, intact.
namespace picturefile {

// The name with ".png" added when it has no extension.
QString withDefaultSuffix(const QString& path);

// Writes image to path; on failure error says why.
bool write(const QImage& image, const QString& path, QString* error);

// The bytes of the file path names: the view drawn at size (pixels, a
// vector figure's points), on white if asked, with the readout if asked;
// a vector figure where the name's extension names one, else a picture in
// the format it names. None, with why in error, where the view cannot be
// drawn so or the format is not known.
QByteArray draw(JViewer* viewer, const QString& path, const QSize& size, bool whiteBackground, bool withReadout,
                QString* error);

// Draws as draw() does and writes the bytes to path, safely; false, with
// why in error, where either fails.
bool save(JViewer* viewer, const QString& path, const QSize& size, bool whiteBackground, bool withReadout,
          QString* error);

} // namespace picturefile

// File > Save Picture...: where to, at what size (up to four times the
// view on each side, at most the renderer's largest; a vector figure's
// page takes the size in points), whether on a white background, and
// whether with the readout. An existing file is replaced only when the
// user says so.
class SavePictureDialog : public QDialog {
    Q_OBJECT

public:
    SavePictureDialog(JViewer* viewer, QWidget* parent = nullptr);

    // Sets the size and its limits from the view as it is now.
    void takeViewSize();

    QLineEdit* fileEdit;
    QSpinBox* widthBox;
    QSpinBox* heightBox;
    QCheckBox* whiteBox;
    QCheckBox* readoutBox;
    QLabel* messageLabel;

    // Asked before an existing file is replaced; true replaces it. Shows a
    // question box unless a test replaces it.
    std::function<bool(const QString& path)> confirmOverwrite;

public Q_SLOTS:
    // Renders and writes the picture as set; true when the file was
    // written. On failure the dialog stays open and says why.
    bool save();
    void browse();

private:
    // The sizes' unit: points for a vector figure, pixels otherwise.
    void showUnit();
    JViewer* viewer;
};
