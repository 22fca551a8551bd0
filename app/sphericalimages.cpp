// The dock of the spherical images: the view and its three switches.
#include "app/sphericalimages.h"

#include "viewer/jviewer.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPixmap>
#include <QVBoxLayout>

// Puts the sphere view above a row of check boxes, one for each image, and ties each box to the
// view in both directions.
SphericalImagesDock::SphericalImagesDock(JViewer* viewer, QWidget* parent)
    : QDockWidget(tr("Spherical Images"), parent)
    , sphere(new SphereView(viewer))
{
    setObjectName(QStringLiteral("sphericalImagesDock"));
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    // The view was created without a parent, before body existed; from here on body owns it.
    sphere->setParent(body);
    layout->addWidget(sphere, 1);
    auto* switches = new QHBoxLayout;
    switches->setContentsMargins(6, 0, 6, 4);
    // The order must be that of SphereView::Image, since the loop below casts its index to the
    // image.
    const struct {
        const char* name;
        QString text;
        QString tip;
    } entries[SphereView::kImages] = {
        {"tantrixBox", tr("T: tantrix"),
         tr("The unit tangents T(t) on the unit sphere: the tantrix, as long as the curve's total curvature")},
        {"normalImageBox", tr("N image"),
         tr("The principal normals N(t): broken where the curvature vanishes, where N turns over")},
        {"binormalImageBox", tr("B image"),
         tr("The binormals B(t), as long as the curve's total torsion: it stops or turns back where the torsion "
            "vanishes")},
    };
    for (int i = 0; i < SphereView::kImages; ++i) {
        const SphereView::Image image = SphereView::Image(i);
        auto* box = new QCheckBox(entries[i].text, body);
        box->setObjectName(QString::fromLatin1(entries[i].name));
        box->setToolTip(entries[i].tip);
        box->setAccessibleName(entries[i].text);
        // Set before the connections, so that taking over the view's state sends nothing back to
        // it.
        box->setChecked(sphere->imageShown(image));
        // A swatch of the image's colour beside its name, the colour the
        // sphere draws it in (the lecture view's tangent colour is its own).
        auto paintSwatch = [this, box, image] {
            // The channels run from 0 to 1, as fromRgbF() expects them.
            const std::array<float, 3> c = sphere->colour(image);
            QPixmap swatch(12, 12);
            swatch.fill(QColor::fromRgbF(double(c[0]), double(c[1]), double(c[2])));
            box->setIcon(QIcon(swatch));
        };
        paintSwatch();
        // The colour can change with the display, so the swatch is painted again. With the box as
        // context, the connection ends when the box is deleted.
        connect(viewer, &JViewer::displayChanged, box, paintSwatch);
        connect(box, &QCheckBox::toggled, sphere, [this, image](bool on) { sphere->setImageShown(image, on); });
        // The way back, for changes made elsewhere. It does not loop with the connection above,
        // because setChecked() emits toggled() only when the state really changes.
        connect(sphere, &SphereView::imagesChanged, box,
                [this, box, image] { box->setChecked(sphere->imageShown(image)); });
        switches->addWidget(box);
        // Kept for callers from outside; the box itself belongs to body.
        imageBoxes[std::size_t(i)] = box;
    }
    switches->addStretch(1);
    layout->addLayout(switches);
    setWidget(body);
}
