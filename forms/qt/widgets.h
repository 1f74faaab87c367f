#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include "forms/controls.h"
#include "forms/geometry.h"
#include "forms/pixels.h"
#include "forms/qt/colours.h"
#include "forms/qt/fonts.h"
#include "forms/qt/scale.h"

namespace forms::qt {

// Runs a piece of the program's input handling, then brings every widget up to date.
using Dispatch = std::function<void(const std::function<void()>&)>;

// Runs a key pressed on a control through the program; gives whether the key was the control's.
using PressKey = std::function<bool(Control& control, Key key)>;

// A border of `thickness` device pixels just inside `box`, its four sides alike.
void drawBorder(QPainter& painter, const QRect& box, int thickness, const QColor& colour);

// The pictures by name, drawn for `scale` device pixels to a pixel of the design.
using Pictures = std::function<QPixmap(const std::string& name, double scale)>;

// A widget that mirrors one control. sync() copies the control's properties onto the widget and
// never feeds back into the control.
class ControlView {
public:
    // `colours`: what the widget paints with, the window's, through its filter.
    explicit ControlView(const ScreenColours& colours) : colours_(colours) {}
    virtual ~ControlView() = default;
    virtual void sync() = 0;
    virtual QWidget* widget() = 0;
    // Puts the widget where its control falls at `scale`, and sizes what it draws to match.
    virtual void place(const Scale& scale) = 0;
    // Where the control is drawn, in the window's device pixels.
    const QRect& deviceRect() const { return device_; }
    // The window's colour filter changed: what the widget made from colours is made again.
    virtual void coloursChanged() {}

protected:
    const ScreenColours& colours() const { return colours_; }

    const ScreenColours& colours_;
    Scale scale_;
    QRect device_;  // the control's box in the window's device pixels
};

class ScrollBarView final : public QScrollBar, public ControlView {
public:
    ScrollBarView(ScrollBar& bar, const ScreenColours& colours, QWidget* parent, Dispatch dispatch,
                  PressKey pressKey);
    void sync() override;
    QWidget* widget() override { return this; }
    void place(const Scale& scale) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ScrollBar& bar_;
    Dispatch dispatch_;
    PressKey pressKey_;
};

class LabelView final : public QWidget, public ControlView {
public:
    LabelView(Label& label, const ScreenColours& colours, QWidget* parent, Dispatch dispatch,
              PressKey pressKey);
    void sync() override;
    QWidget* widget() override { return this; }
    void place(const Scale& scale) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Label& label_;
    Dispatch dispatch_;
    PressKey pressKey_;
    CaptionFit fit_;  // the face and squeeze that fit the caption
    QFont font_;      // that face
    bool fontFits_ = false;
    bool pressed_ = false;
};

class ButtonView final : public QPushButton, public ControlView {
public:
    ButtonView(Button& button, const ScreenColours& colours, Pictures pictures, QWidget* parent,
               Dispatch dispatch);
    void sync() override;
    QWidget* widget() override { return this; }
    void place(const Scale& scale) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Button& button_;
    Pictures pictures_;
};

// Copies what every control has onto its widget: shown or not, tool tip, spoken name.
void syncCommon(QWidget* widget, const Control& control);

// The device box of a control that only paints it.
inline PixelRect deviceBox(const Line& line, double scale) {
    return lineBand(line, scale);
}
inline PixelRect deviceBox(const Shape& shape, double scale) {
    return toDevice(shape.rect(), scale);
}

// A control that paints its own box in device pixels and takes no input: a line, a shape.
template <typename C>
class PaintedView : public QWidget, public ControlView {
public:
    PaintedView(C& control, const ScreenColours& colours, QWidget* parent)
        : QWidget(parent), ControlView(colours), control_(control) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void sync() override {
        syncCommon(this, control_);
        update();
    }
    QWidget* widget() override { return this; }
    void place(const Scale& scale) override {
        scale_ = scale;
        device_ = scale.place(deviceBox(control_, scale.device()));
        setGeometry(scale.holding(device_));
        update();
    }

protected:
    C& control_;
};

class LineView final : public PaintedView<Line> {
public:
    // Synced once made whole: its first spoken name gives it its role for a screen reader.
    LineView(Line& line, const ScreenColours& colours, QWidget* parent)
        : PaintedView(line, colours, parent) {
        sync();
    }

protected:
    void paintEvent(QPaintEvent* event) override;
};

class ShapeView final : public PaintedView<Shape> {
public:
    // Synced once made whole: its first spoken name gives it its role for a screen reader.
    ShapeView(Shape& shape, const ScreenColours& colours, QWidget* parent)
        : PaintedView(shape, colours, parent) {
        sync();
    }

protected:
    void paintEvent(QPaintEvent* event) override;
};

class PictureView final : public QWidget, public ControlView {
public:
    PictureView(Picture& picture, const ScreenColours& colours, Pictures pictures, QWidget* parent,
                Dispatch dispatch, PressKey pressKey);
    void sync() override;
    QWidget* widget() override { return this; }
    // Whether a click on the picture does anything: then it is pressed like a button.
    bool pressable() const { return static_cast<bool>(picture_.onClick); }
    void place(const Scale& scale) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Picture& picture_;
    Pictures pictures_;
    QPixmap pixmap_;  // at the device's scale
    Dispatch dispatch_;
    PressKey pressKey_;
};

// The text box: a read-only editor, made the first time the box is shown.
class TextBoxView final : public QWidget, public ControlView {
public:
    TextBoxView(TextBox& box, const ScreenColours& colours, QWidget* parent);
    void sync() override;
    QWidget* widget() override { return this; }
    void place(const Scale& scale) override;
    void coloursChanged() override;

private:
    void fitEditor();
    void colourEditor();

    TextBox& box_;
    std::string longestLine_;  // of the text as designed, which the face is sized to show whole
    std::uint64_t textSets_ = 0;
    QPlainTextEdit* editor_ = nullptr;
    QPalette editorTheme_;  // the editor's own palette, as the desktop gave it
};

}  // namespace forms::qt
