// The main window as a user meets it: its widgets with their texts and
// start values, its layouts, its pictures, its size and title, and the
// status label before and after the viewer starts.
#include "app/panelguide.h"
#include "support/testmain.h"
#include "support/windowfixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QSlider>
#include <QSpinBox>

// The form alone, as it was designed; each test builds its own, and shows
// it only where it needs the viewer started.
class FormTest : public testsupport::WindowFixture {
    Q_OBJECT

public:
    // Nothing here opens a window, so a test that uses form must call create() first.
    // nameAndClass() is the exception, since it makes its own ViewerInterface objects.
    FormTest()
        : WindowFixture(testsupport::Shown::FormAlone, testsupport::Opening::ByTheTest)
    {
    }

private Q_SLOTS:
    // Qt Test runs a slot once for each row its _data partner adds, so create() in the body gives
    // every row a new form and no row sees what another changed.
    void widgets_data();
    void widgets();
    void startValues_data();
    void startValues();
    void layouts_data();
    void layouts();
    void nameAndClass();
    void sizeAndTitle();
    void statusLabelReadsInitOnceTheViewerStarts();
    void panelPicture();
    void legendPicture();
};

// The row's tag is the widget's object name, and widgets() looks the widget up by it. A renamed
// widget therefore needs its tag changed here, and again wherever it is the parent of another row.
void FormTest::widgets_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QString>("text");
    // Qt Test stores a streamed C string as a QString, which is why these plain literals fit the
    // QString columns.
    auto row = [](const char* name, const char* cls, const char* parent, const char* text) {
        QTest::newRow(name) << cls << parent << text;
    };
    row("GroupBox1", "QGroupBox", "ViewerInterface", ":)");
    row("GroupBox2", "QGroupBox", "GroupBox1", "-");
    row("PixmapLabel1", "QLabel", "GroupBox2", "");
    row("ButtonGroup1", "QGroupBox", "GroupBox2", "Pick curve");
    row("RadioButton1", "QRadioButton", "ButtonGroup1", "Sine Wave");
    row("RadioButton2", "QRadioButton", "ButtonGroup1", "Loop");
    row("RadioButton3", "QRadioButton", "ButtonGroup1", "Spiral");
    row("RadioButton3_2", "QRadioButton", "ButtonGroup1", "Helix");
    row("TextLabel1_2", "QLabel", "ButtonGroup1", "Helix parameters :");
    row("Slider3", "QSlider", "ButtonGroup1", "");
    row("SpinBox1", "QSpinBox", "ButtonGroup1", "");
    row("GroupBox3", "QGroupBox", "GroupBox2", "Osc Circle & Frenet");
    row("CheckBox2_2", "QCheckBox", "GroupBox3", "Draw Osc Circle");
    row("CheckBox7", "QCheckBox", "GroupBox3", "Calculate Radius");
    row("CheckBox3", "QCheckBox", "GroupBox3", "Draw Frenet Base");
    row("GroupBox4", "QGroupBox", "GroupBox2", "Torsion");
    row("TextLabel1_3", "QLabel", "GroupBox4", "Ribbon Length");
    row("Slider4_2", "QSlider", "GroupBox4", "");
    row("TextLabel1_3_2", "QLabel", "GroupBox4", "Ribbon Width");
    row("Slider4", "QSlider", "GroupBox4", "");
    row("CheckBox2", "QCheckBox", "GroupBox2", "Force 2D");
    row("PushButton1", "QPushButton", "GroupBox2", "Help");
    row("TextLabel1", "QLabel", "GroupBox2", "TextLabel1");
    row("Slider2", "QSlider", "GroupBox1", "");
    row("Frame3", "QFrame", "ViewerInterface", "");
    row("JViewer2", "JViewer", "Frame3", "");
    row("Slider1", "QSlider", "Frame3", "");
    row("PixmapLabel1_2", "QLabel", "Frame3", "");
}

void FormTest::widgets()
{
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(QString, text);
    create();
    // findChild() searches the whole tree below the form, so finding the widget says nothing about
    // where it sits; the parent is compared separately below.
    QWidget* widget = form->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(widget != nullptr);
    // The meta-object gives the exact class, so a subclass with its own Q_OBJECT would fail here
    // even though a cast to the base would succeed.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    QCOMPARE(widget->parentWidget()->objectName(), parentName);
    // Stays a null string for sliders, the spin box, the frame and the viewer. QString treats null
    // and empty as equal, so it matches the "" in their rows.
    QString shown;
    if (auto* box = qobject_cast<QGroupBox*>(widget))
        shown = box->title();
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        shown = button->text();
    else if (auto* label = qobject_cast<QLabel*>(widget))
        shown = label->text();
    QCOMPARE(shown, text);
    QVERIFY(widget->toolTip().isEmpty());
}

// One property to a row, so a wrong start value fails alone and is named by its tag, such as
// "Slider1.maximum".
void FormTest::startValues_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    auto row = [](const char* widget, const char* property, const QVariant& value) {
        QTest::addRow("%s.%s", widget, property) << widget << QByteArray(property) << value;
    };
    row("RadioButton1", "checked", true);
    row("RadioButton2", "checked", false);
    row("RadioButton3", "checked", false);
    row("RadioButton3_2", "checked", false);
    row("CheckBox2_2", "checked", true);
    row("CheckBox7", "checked", false);
    row("CheckBox3", "checked", false);
    row("CheckBox2", "checked", false);
    // The five sliders share these settings, which makes 25 rows; their ranges, values and some
    // orientations differ and follow one by one.
    for (const char* slider : {"Slider1", "Slider2", "Slider3", "Slider4", "Slider4_2"}) {
        row(slider, "minimum", 0);
        row(slider, "singleStep", 1);
        row(slider, "pageStep", 10);
        row(slider, "tracking", true);
        // Enum values are put in as int, and startValues() converts what it reads to match.
        row(slider, "tickPosition", int(QSlider::NoTicks));
    }
    row("Slider1", "maximum", 200);
    row("Slider1", "value", 0);
    row("Slider1", "orientation", int(Qt::Horizontal));
    row("Slider2", "maximum", 800);
    row("Slider2", "value", 0);
    row("Slider2", "orientation", int(Qt::Vertical));
    row("Slider3", "maximum", 20);
    row("Slider3", "value", 10);
    row("Slider4", "maximum", 20);
    row("Slider4", "value", 0);
    row("Slider4_2", "maximum", 20);
    row("Slider4_2", "value", 0);
    row("SpinBox1", "value", 10);
    row("SpinBox1", "minimum", 0);
    row("SpinBox1", "maximum", 99);
    row("SpinBox1", "wrapping", false);
    row("SpinBox1", "prefix", QString());
    row("SpinBox1", "suffix", QString());
    row("SpinBox1", "specialValueText", QString());
    row("GroupBox1", "minimumSize", QSize(100, 100));
    row("GroupBox1", "maximumSize", QSize(260, 32767));
    row("PixmapLabel1", "maximumSize", QSize(150, 32767));
    row("PixmapLabel1", "scaledContents", true);
    row("Slider2", "minimumSize", QSize(60, 0));
    row("Slider1", "minimumSize", QSize(0, 60));
    row("PixmapLabel1_2", "maximumSize", QSize(32767, 50));
    row("PixmapLabel1_2", "scaledContents", true);
    row("Frame3", "frameShape", int(QFrame::StyledPanel));
    row("Frame3", "frameShadow", int(QFrame::Raised));
}

void FormTest::startValues()
{
    QFETCH(QString, widget);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    create();
    QObject* object = form->findChild<QWidget*>(widget);
    QVERIFY(object != nullptr);
    // Read by name through the meta-object, so one body serves every type of property. An unknown
    // name gives an invalid QVariant, which the next check reports under that name.
    QVariant actual = object->property(property.constData());
    QVERIFY2(actual.isValid(), property.constData());
    // Properties such as tickPosition, orientation and frameShape come back as their enum type,
    // which need not compare equal to an int holding the same number. For a property that is an
    // int already the conversion changes nothing.
    if (value.type() == QVariant::Int)
        actual.convert(QMetaType::Int);
    QCOMPARE(actual, value);
}

// The tag is the layout's own object name, and the items are listed in layout order. Only the
// outermost row and the viewer's column are not aligned to the top.
void FormTest::layouts_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("alignedTop");
    QTest::newRow("ViewerInterfaceLayout") << "ViewerInterface" << "QHBoxLayout"
                                           << QStringList{"GroupBox1", "Frame3"} << false;
    QTest::newRow("GroupBox1Layout") << "GroupBox1" << "QHBoxLayout" << QStringList{"GroupBox2", "Slider2"} << true;
    QTest::newRow("GroupBox2Layout") << "GroupBox2" << "QVBoxLayout"
                                     << QStringList{"PixmapLabel1", "ButtonGroup1", "GroupBox3", "GroupBox4",
                                                    "CheckBox2", "PushButton1", "TextLabel1"}
                                     << true;
    QTest::newRow("ButtonGroup1Layout") << "ButtonGroup1" << "QVBoxLayout"
                                        << QStringList{"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton3_2",
                                                       "TextLabel1_2", "Slider3", "SpinBox1"}
                                        << true;
    QTest::newRow("GroupBox3Layout") << "GroupBox3" << "QVBoxLayout"
                                     << QStringList{"CheckBox2_2", "CheckBox7", "CheckBox3"} << true;
    QTest::newRow("GroupBox4Layout") << "GroupBox4" << "QVBoxLayout"
                                     << QStringList{"TextLabel1_3", "Slider4_2", "TextLabel1_3_2", "Slider4"} << true;
    QTest::newRow("Frame3Layout") << "Frame3" << "QVBoxLayout"
                                  << QStringList{"JViewer2", "Slider1", "PixmapLabel1_2"} << false;
}

void FormTest::layouts()
{
    QFETCH(QString, owner);
    QFETCH(QString, className);
    QFETCH(QStringList, items);
    QFETCH(bool, alignedTop);
    create();
    // QBoxLayout is the common base of both kinds used here; the class name check below tells the
    // horizontal from the vertical.
    auto* layout = form->findChild<QBoxLayout*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(layout != nullptr);
    QCOMPARE(QString::fromLatin1(layout->metaObject()->className()), className);
    QCOMPARE(layout->parentWidget()->objectName(), owner);
    QCOMPARE(layout->spacing(), 6);
    QCOMPARE(layout->contentsMargins(), QMargins(11, 11, 11, 11));
    // Masking looks at the top flag alone, so a horizontal alignment set beside it would not fail
    // the test.
    QCOMPARE(bool(layout->alignment() & Qt::AlignTop), alignedTop);
    QStringList actual;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        // A spacer or a nested layout has no widget. The test stops here on one, before the name
        // is read through a null pointer.
        QVERIFY(item->widget() != nullptr);
        QCOMPARE(layout->stretch(i), 0);
        actual << item->widget()->objectName();
    }
    // Comparing whole lists catches a missing, an extra and a misplaced widget alike.
    QCOMPARE(actual, items);
}

void FormTest::nameAndClass()
{
    ViewerInterface unnamed;
    // Built without arguments the form names itself; a name passed as the second argument replaces
    // that one.
    QCOMPARE(unnamed.objectName(), QStringLiteral("ViewerInterface"));
    ViewerInterface named(nullptr, "Lecture");
    QCOMPARE(named.objectName(), QStringLiteral("Lecture"));
    QCOMPARE(QString::fromLatin1(unnamed.className()), QStringLiteral("ViewerInterface"));
    const QMetaObject* meta = unnamed.metaObject();
    QCOMPARE(QString::fromLatin1(meta->superClass()->className()), QStringLiteral("QWidget"));
    // Both counts include what is inherited, so equal counts mean the class adds no signal, slot,
    // invokable method or property to QWidget's.
    QCOMPARE(meta->methodCount(), meta->superClass()->methodCount());
    QCOMPARE(meta->propertyCount(), meta->superClass()->propertyCount());
    QVERIFY(unnamed.isWindow());
    QCOMPARE(unnamed.JViewer2->objectName(), QStringLiteral("JViewer2"));
}

void FormTest::sizeAndTitle()
{
    create();
    QCOMPARE(form->windowTitle(), QStringLiteral("QGLViewer interface"));
    // Compared before fitToFont() and before showing, as either may change the size.
    QCOMPARE(form->size(), QSize(1250, 730));
    // Sized for the font, as the program's window does, the form shown on
    // its own grows to what its controls need rather than squeezing them.
    panelguide::fitToFont(*form);
    SHOW_WINDOW();
    // The casts give the list a single element type, without which it could not be deduced from
    // three different widget classes.
    for (QWidget* control : {static_cast<QWidget*>(form->SpinBox1), static_cast<QWidget*>(form->RadioButton2),
                             static_cast<QWidget*>(form->PushButton1), static_cast<QWidget*>(form->CheckBox3)}) {
        QVERIFY2(control->height() >= control->minimumSizeHint().height(), qPrintable(control->objectName()));
    }
}

void FormTest::statusLabelReadsInitOnceTheViewerStarts()
{
    create();
    // Until the viewer starts, the label shows its own object name as text.
    QCOMPARE(form->TextLabel1->text(), QStringLiteral("TextLabel1"));
    SHOW_WINDOW();
    QCOMPARE(form->TextLabel1->text(), QStringLiteral("Init"));
}

void FormTest::panelPicture()
{
    create();
    // The argument picks the overload that returns a QPixmap rather than a pointer to one.
    const QPixmap picture = form->PixmapLabel1->pixmap(Qt::ReturnByValue);
    QVERIFY(!picture.isNull());
    // This is the picture's own size, not the size on screen: the label is at most 150 wide and
    // scales its contents.
    QCOMPARE(picture.size(), QSize(200, 96));
}

void FormTest::legendPicture()
{
    create();
    const QPixmap pixmap = form->PixmapLabel1_2->pixmap(Qt::ReturnByValue);
    QVERIFY(!pixmap.isNull());
    const QImage legend = pixmap.toImage();
    QCOMPARE(legend.size(), QSize(559, 32));
    const QRgb white = qRgb(255, 255, 255);
    const QRgb separator = qRgb(200, 200, 210);
    // Three white gaps of 23 columns each part columns 1 to 557 into four blocks, 122, 122, 121
    // and 123 wide.
    auto isGap = [](int x) { return (x >= 123 && x <= 145) || (x >= 268 && x <= 290) || (x >= 412 && x <= 434); };
    int previous = 0;
    for (int x = 0; x < 559; ++x) {
        // Five separator rows and three bands of nine make up the 32 rows. The separators run on
        // through the gaps and are white only in the first and last column.
        for (int y : {0, 10, 11, 21, 22}) {
            QCOMPARE(legend.pixel(x, y), (x == 0 || x == 558) ? white : separator);
        }
        if (x == 0 || x == 558 || isGap(x)) {
            // The first, middle and last row of each band.
            for (int y : {1, 5, 9, 12, 16, 20, 23, 27, 31})
                QCOMPARE(legend.pixel(x, y), white);
            continue;
        }
        // c rises evenly from 5 at column 1 to 251 at column 557.
        const int c = qRed(legend.pixel(x, 12));
        // Whole numbers on either side of the ramp pass: at column 200 it is about 93.05, so 93
        // and 94 are both accepted.
        QVERIFY(std::abs(c - (5.0 + (x - 1) * 246.0 / 556.0)) < 1.0);
        QVERIFY(c >= previous);
        // Gap columns skip this, so the order is checked across a gap too: the ramp follows the
        // column and does not start again with each block.
        previous = c;
        if (x == 1)
            QCOMPARE(c, 5);
        if (x == 557)
            QCOMPARE(c, 251);
        // Each band holds one channel at 128 and gives c to the other two: green is held in the
        // top band, blue in the middle, red in the bottom. Column 557 is thus (251, 128, 251) at
        // the top.
        for (int y = 1; y <= 9; ++y)
            QCOMPARE(legend.pixel(x, y), qRgb(c, 128, c));
        for (int y = 12; y <= 20; ++y)
            QCOMPARE(legend.pixel(x, y), qRgb(c, c, 128));
        for (int y = 23; y <= 31; ++y)
            QCOMPARE(legend.pixel(x, y), qRgb(128, c, c));
    }
}

QUILLMARK_GUI_TEST_MAIN(FormTest)
#include "test_form.moc"
