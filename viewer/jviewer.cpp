#include "viewer/jviewer.h"

#include "geometry/curves.h"
#include "points/tdpoint.h"
#include "viewer/planarconstraint.h"
#include "viewer/statefile.h"

#include <QGLViewer/constraint.h>
#include <QGLViewer/manipulatedCameraFrame.h>
#include <QGLViewer/manipulatedFrame.h>
#include <QColor>
#include <QDir>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <utility>

using qglviewer::AxisPlaneConstraint;
using qglviewer::ManipulatedFrame;
using qglviewer::Vec;

namespace {

AxisPlaneConstraint* makeConstraint(AxisPlaneConstraint::Type translation,
                                    AxisPlaneConstraint::Type rotation)
{
    AxisPlaneConstraint* constraint = new PlanarConstraint();
    constraint->setTranslationConstraintType(translation);
    constraint->setRotationConstraintType(rotation);
    constraint->setTranslationConstraintDirection(Vec(0.0, 0.0, 1.0));
    constraint->setRotationConstraintDirection(Vec(0.0, 0.0, 1.0));
    return constraint;
}

} // namespace

JViewer::JViewer(QWidget* parent, const char* name)
    : QGLViewer(parent)
{
    setObjectName(QString::fromLatin1(name));
    // A window of its own: a repaint composes and swaps the view alone,
    // not the whole window around it (its panel, its docks) with it, and a
    // repaint of those leaves the view's last frame on screen as it is.
    setAttribute(Qt::WA_NativeWindow);
    selectionFrame = new ManipulatedFrame();
    // The ride follows a moved cursor at once, not only at the next frame.
    connect(this, &JViewer::cursorChanged, this, &JViewer::followCursor);
    // And takes its seat behind the curve chosen or changed meanwhile.
    connect(this, &JViewer::curveChanged, this, &JViewer::followCursor);
}

JViewer::~JViewer()
{
    if ((readoutTexture != 0 || trihedronKeyTexture != 0) && context() != nullptr) {
        makeCurrent();
        for (unsigned* texture : {&readoutTexture, &trihedronKeyTexture})
            if (*texture != 0)
                glDeleteTextures(1, texture);
        doneCurrent();
    }
    // The library's camera never deletes its paths (F1 ... F12, from the
    // state file or the keys): they go with the viewer.
    for (unsigned int key = 1; key <= unsigned(statefile::kPathKeys); ++key)
        camera()->deletePath(key);
    // The library and the frames only refer to these: take the references
    // back before releasing them.
    if (manipulatedFrame() == selectionFrame)
        setManipulatedFrame(nullptr);
    AxisPlaneConstraint* constraints[] = {frameConstraint2D, frameConstraint3D,
                                          cameraConstraint2D, cameraConstraint3D};
    for (AxisPlaneConstraint* constraint : constraints) {
        if (constraint != nullptr && camera()->frame()->constraint() == constraint)
            camera()->frame()->setConstraint(nullptr);
        delete constraint;
    }
    delete selectionFrame;
    for (SelectableThing*& point : controlPoints) {
        if (point != nullptr)
            delete point->GetTDPoint();
        point = nullptr;
    }
}

namespace {

// Calls done once window is exposed (at once if it is), then goes.
class OnExposure : public QObject {
public:
    OnExposure(QWindow* window, std::function<void()> done)
        : QObject(window)
        , done(std::move(done))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            QTimer::singleShot(0, parent(), done);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> done;
};

} // namespace

void JViewer::enterFullScreenOnceShown()
{
    fullScreenRestored = true;
    QWindow* shown = window()->windowHandle();
    if (shown == nullptr || shown->isExposed()) {
        setFullScreen(true);
        return;
    }
    new OnExposure(shown, [this] { setFullScreen(true); });
}

void JViewer::updateGL()
{
    ++repaintRequests;
    update();
}

void JViewer::changed(const QString& message)
{
    updateGL();
    Q_EMIT DisplayQstring(message);
}

void JViewer::init()
{
    setBackgroundColor(QColor(210, 210, 210));
    // Without a state file (pictures rendered from the command line) the
    // library neither reads nor writes one.
    const QString bareName = QStringLiteral("StateFile.xml");
    if (!stateFileUsed)
        setStateFileName(QString());
    else
        setStateFileName(stateFileFolder.isEmpty() ? bareName : QDir(stateFileFolder).filePath(bareName));
    if (stateRestored)
        restoreStateFromFile();
    // Once the window is up at its normal geometry (from the file, or as
    // the program fits it to the screen) and on screen: a window manager
    // then knows the size to give it back when it leaves full screen.
    if (fullScreenToRestore) {
        fullScreenToRestore = false;
        QTimer::singleShot(0, this, &JViewer::enterFullScreenOnceShown);
    }

    frameConstraint2D = makeConstraint(AxisPlaneConstraint::PLANE, AxisPlaneConstraint::PLANE);
    frameConstraint3D = makeConstraint(AxisPlaneConstraint::FREE, AxisPlaneConstraint::FREE);
    cameraConstraint2D = makeConstraint(AxisPlaneConstraint::FREE, AxisPlaneConstraint::FORBIDDEN);
    cameraConstraint3D = makeConstraint(AxisPlaneConstraint::FREE, AxisPlaneConstraint::FREE);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glShadeModel(GL_FLAT);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);

    setManipulatedFrame(selectionFrame);

    new TDPoint(0, controlPoints, geometry::startPosition(0));
    new TDPoint(1, controlPoints, geometry::startPosition(1));
    controlPoints[0]->GenerateName();
    controlPoints[1]->GenerateName();

    calculateRadius = false;
    mode2D = false;
    alpha = 0.0f;
    drawVectors = false;
    curveType = 1;
    radius = 1.0f;
    drawCircle = true;
    helixLoops = 10;
    helixRadius = 0.1;
    ribbonLength = 0.0;
    ribbonWidth = 0.0;

    // The view opens on the whole curve, unless the state file placed it.
    startFitPending = !cameraFromStateFile;
    startPlacement = Placement::of(*camera());

    Q_EMIT DisplayQstring(QStringLiteral("Init"));
}
