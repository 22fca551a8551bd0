/*
 * Flattens the settings of a form and a viewer into one line of text, so that two moments can be
 * compared with a single string comparison. It only reads, and the widgets and the viewer must
 * already exist. The values carry no names, so each is known by its place in the line.
 */
#pragma once

#include "app/viewerinterface.h"
#include "viewer/jviewer.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStringList>

namespace testsupport {

// Every widget's value, the status line left out.
inline QString panelState(ViewerInterface* form, JViewer* viewer)
{
    QStringList values;
    // The casts give radio buttons and check boxes one common type, which the loop needs to deduce
    // the braced list.
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(form->RadioButton1), static_cast<QAbstractButton*>(form->RadioButton2),
                               static_cast<QAbstractButton*>(form->RadioButton3), static_cast<QAbstractButton*>(form->RadioButton3_2),
                               static_cast<QAbstractButton*>(form->CheckBox2_2), static_cast<QAbstractButton*>(form->CheckBox7),
                               static_cast<QAbstractButton*>(form->CheckBox3), static_cast<QAbstractButton*>(form->CheckBox2)})
        values << QString::number(b->isChecked());
    for (QSlider* s : {form->Slider1, form->Slider2, form->Slider3, form->Slider4_2, form->Slider4})
        values << QString::number(s->value());
    values << QString::number(form->SpinBox1->value());
    // And the viewer's settings they drive.
    values << QString::number(viewer->curveType) << QString::number(viewer->alpha) << QString::number(viewer->helixRadius)
           << QString::number(viewer->drawCircle) << QString::number(viewer->calculateRadius)
           << QString::number(viewer->drawVectors) << QString::number(viewer->mode2D);
    // The parameter the curve runs in.
    values << QString::number(viewer->arcLengthChosen());
    // The Trihedron menu's switches.
    for (int i = 0; i < JViewer::kTrihedronParts; ++i)
        values << QString::number(viewer->trihedronPartShown(JViewer::TrihedronPart(i)));
    // Numbers hold no spaces, so the separator keeps neighbours apart: 1 and 12 read "1 12", not
    // "112".
    return values.join(QLatin1Char(' '));
}

} // namespace testsupport
