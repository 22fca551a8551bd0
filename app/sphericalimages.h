#pragma once

#include "viewer/sphereview.h"

#include <QDockWidget>

#include <array>

class JViewer;
class QCheckBox;

// The curve's spherical images (viewer/sphereview.h) in a dock of the main
// window, hidden until asked for, with a check box for each image under
// the view.
class SphericalImagesDock : public QDockWidget {
    Q_OBJECT

public:
    SphericalImagesDock(JViewer* viewer, QWidget* parent = nullptr);

    SphereView* view() const { return sphere; }
    // The check boxes, in the order of SphereView::Image.
    std::array<QCheckBox*, SphereView::kImages> imageBoxes{};

private:
    SphereView* sphere;
};
