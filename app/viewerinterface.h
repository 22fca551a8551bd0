#pragma once

#include <QWidget>

class JViewer;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QVBoxLayout;

// The main window: the control panel on the left, the viewer with its alpha
// slider and colour legend on the right. It only builds and wires its
// widgets; what they do is the viewer's business.
class ViewerInterface : public QWidget {
    Q_OBJECT

public:
    explicit ViewerInterface(QWidget* parent = nullptr, const char* name = nullptr,
                             Qt::WindowFlags fl = Qt::WindowFlags());
    ~ViewerInterface() override;

    const char* className() const { return metaObject()->className(); }

    QGroupBox* GroupBox1;
    QGroupBox* GroupBox2;
    QLabel* PixmapLabel1;
    QGroupBox* ButtonGroup1;          // the titled box of the curve choice
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton3_2;
    QLabel* TextLabel1_2;
    QSlider* Slider3;
    QSpinBox* SpinBox1;
    QGroupBox* GroupBox3;
    QCheckBox* CheckBox2_2;
    QCheckBox* CheckBox7;
    QCheckBox* CheckBox3;
    QGroupBox* GroupBox4;
    QLabel* TextLabel1_3;
    QSlider* Slider4_2;
    QLabel* TextLabel1_3_2;
    QSlider* Slider4;
    QCheckBox* CheckBox2;
    QPushButton* PushButton1;
    QLabel* TextLabel1;
    QSlider* Slider2;
    QFrame* Frame3;
    JViewer* JViewer2;
    QSlider* Slider1;
    QLabel* PixmapLabel1_2;

    QButtonGroup* ButtonGroup1Buttons; // keeps the four curve buttons exclusive

    QHBoxLayout* ViewerInterfaceLayout;
    QHBoxLayout* GroupBox1Layout;
    QVBoxLayout* GroupBox2Layout;
    QVBoxLayout* ButtonGroup1Layout;
    QVBoxLayout* GroupBox3Layout;
    QVBoxLayout* GroupBox4Layout;
    QVBoxLayout* Frame3Layout;
};
