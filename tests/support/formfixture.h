#pragma once

#include "support/showform.h"

#include <QObject>

namespace testsupport {

// A test class whose every test function gets a main window of its own,
// shown and with its viewer started, and destroys it afterwards.
class FormFixture : public QObject {
    Q_OBJECT

protected Q_SLOTS:
    void init()
    {
        form = new ViewerInterface;
        SHOW_FORM(*form);
        viewer = form->JViewer2;
    }
    void cleanup()
    {
        delete form;
        form = nullptr;
        viewer = nullptr;
    }

protected:
    ViewerInterface* form = nullptr;
    JViewer* viewer = nullptr;
};

} // namespace testsupport
