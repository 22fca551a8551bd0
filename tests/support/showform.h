#pragma once

#include "app/viewerinterface.h"
#include "viewer/jviewer.h"

#include <QOpenGLContext>
#include <QTest>

namespace testsupport {

// Shows the main window and waits until its viewer has an OpenGL context
// and has run init(). Without a real context a GL test would pass without
// testing anything, so that is a failure, not a skip.
inline bool showForm(ViewerInterface& form)
{
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return false;
    JViewer* viewer = form.JViewer2;
    (void)QTest::qWaitFor([viewer] { return viewer->controlPoints[0] != nullptr; }, 5000);
    return viewer->controlPoints[0] != nullptr && viewer->context() != nullptr
           && viewer->context()->isValid();
}

} // namespace testsupport

#define SHOW_FORM(form) QVERIFY2(testsupport::showForm(form), "the viewer got no OpenGL context")
