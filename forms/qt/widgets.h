#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include "forms/controls.h"
#include "forms/qt/fonts.h"
#include "forms/qt/scale.h"

namespace forms::qt {

// Runs a piece of the program's input handling, then brings every widget up to date.
using Dispatch = std::function<void(const std::function<void()>&)>;

// Runs a key pressed on a control through the program; gives whether the key was the control's.
using PressKey = std::function<bool(Control& control, Key key)>;

// The pictures by name, drawn for `scale` device pixels to a pixel of the design.
using Pictures = std::function<QPixmap(const std::string& name, double scale)>;

// A widget that mirrors one control. sync() copies the control's properties onto the widget and
// never feeds back into the control.
class ControlView {
public:
    virtual ~ControlView() = default;
    virtual void sync() = 0;
    virtual QWidget* widget() = 0;
    // Puts the widget where its control falls at `scale`, and sizes what it draws to match.
    virtual void place(const Scale& scale) = 0;
    // Where the control is drawn, in the window's device pixels.
    const QRect& deviceRect() const { return device_; }

protected:
    Scale scale_;
    QRect device_;  // the control's box in the window's device pixels
};

class ScrollBarView final : public QScrollBar, public ControlView {
public:
    ScrollBarView(ScrollBar& bar, QWidget* parent, Dispatch dispatch, PressKey pressKey);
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
    LabelView(Label& label, QWidget* parent, Dispatch dispatch, PressKey pressKey);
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
    QFont design_;       // the font as designed
    QFont base_;         // the font at the device's scale
    FittedCaption fit_;  // the font and squeeze that fit the caption
    bool fontFits_ = false;
    bool pressed_ = false;
};

class ButtonView final : public QPushButton, public ControlView {
public:
    ButtonView(Button& button, Pictures pictures, QWidget* parent, Dispatch dispatch);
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

class LineView final : public QWidget, public ControlView {
public:
    LineView(Line& line, QWidget* parent);
    void sync() override;
    QWidget* widget() override { return this; }
    void place(const Scale& scale) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Line& line_;
};

class ShapeView final : public QWidget, public ControlView {
public:
    ShapeView(Shape& shape, QWidget* parent);
    void sync() override;
    QWidget* widget() override { return this; }
    void place(const Scale& scale) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape& shape_;
};

class PictureView final : public QWidget, public ControlView {
public:
    PictureView(Picture& picture, Pictures pictures, QWidget* parent, Dispatch dispatch,
                PressKey pressKey);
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
    TextBoxView(TextBox& box, QWidget* parent);
    void sync() override;
    QWidget* widget() override { return this; }
    void place(const Scale& scale) override;

private:
    void fitEditor();

    TextBox& box_;
    QString longestLine_;  // of the text as designed, which the face is sized to show whole
    std::uint64_t textSets_ = 0;
    QPlainTextEdit* editor_ = nullptr;
};

}  // namespace forms::qt
