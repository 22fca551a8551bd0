#pragma once

#include <QGLViewer/constraint.h>

// The viewer's motion constraints: the library's LocalConstraint, with a
// meaning for the PLANE rotation type.
//
// The library accepts PLANE as a rotation type but then lets every rotation
// through, which would let a selection that is held to the plane z = 0 by
// its translation constraint be turned right out of it. A frame whose
// rotation is constrained to a plane here keeps its orientation: the
// selection can slide within the plane, not turn.
class PlanarConstraint : public qglviewer::LocalConstraint {
public:
    void constrainRotation(qglviewer::Quaternion& rotation, qglviewer::Frame* const frame) override
    {
        if (rotationConstraintType() == AxisPlaneConstraint::PLANE) {
            rotation = qglviewer::Quaternion();
            return;
        }
        LocalConstraint::constrainRotation(rotation, frame);
    }
};
