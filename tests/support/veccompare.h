/*
 * Compares vectors by distance: QCOMPARE_VEC checks near() and reports both vectors through
 * describe().
 */
#pragma once

#include <QGLViewer/vec.h>
#include <QByteArray>
#include <QMetaType>

#include <cmath>

// Lets a QVariant hold a Vec, as a test's data column needs; the macro must stay outside any
// namespace.
Q_DECLARE_METATYPE(qglviewer::Vec)

namespace testsupport {

inline bool near(const qglviewer::Vec& a, const qglviewer::Vec& b, double tolerance)
{
    // The bound is inclusive, so tolerance 0 still accepts equal vectors; a NaN coordinate makes
    // this false.
    return (a - b).norm() <= tolerance;
}

inline QByteArray describe(const qglviewer::Vec& v)
{
    // Nine significant digits: 0.1234567891 and 0.1234567894 both print as 0.123456789.
    return QByteArray("(") + QByteArray::number(v.x, 'g', 9) + ", " + QByteArray::number(v.y, 'g', 9)
           + ", " + QByteArray::number(v.z, 'g', 9) + ")";
}

} // namespace testsupport

// Fuzzy comparison of two vectors, printing both on failure.
#define QCOMPARE_VEC(actual, expected, tolerance)                                                  \
    QVERIFY2(testsupport::near((actual), (expected), (tolerance)),                                 \
             testsupport::describe(actual) + " is not " + testsupport::describe(expected))
