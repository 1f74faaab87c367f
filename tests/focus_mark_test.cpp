// The focus mark on every control that can take the focus, at the scale factor the environment
// sets (1, 1.5 and 2 are run): two rings of 2 device pixels, black outside and white inside.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include "forms/qt/widgets.h"
#include "forms/qt/window_view.h"
#include "support/shown_window.h"
#include "ui/form1.h"

namespace {

using Shown = testing_support::ShownWindow;

// The WCAG contrast ratio of two colours.
double contrast(QRgb a, QRgb b) {
    auto luminance = [](QRgb c) {
        auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The marked area of a widget in the window's device pixels, and the pixels across its edges.
struct Edges {
    QImage shot;
    QRect box;
    Edges(QWidget& window, const QWidget& area, int inset = 0)
        : Edges(window, QRect(area.mapTo(&window, QPoint(0, 0)), area.size())
                            .adjusted(inset, inset, -inset, -inset)) {}
    // An area of the window in its logical pixels.
    Edges(QWidget& window, const QRect& at) {
        const QPixmap grabbed = window.grab();
        shot = grabbed.toImage();
        const qreal r = grabbed.devicePixelRatio();
        auto device = [r](int v) { return static_cast<int>(std::floor(v * r + 0.5)); };
        box = QRect(QPoint(device(at.x()), device(at.y())),
                    QPoint(device(at.x() + at.width()) - 1, device(at.y() + at.height()) - 1));
    }
    // The swatches and the pictures draw themselves on whole device pixels, in a widget that may
    // be larger: the mark follows their box, `inset` pixels of the design inside it.
    Edges(QWidget& window, const forms::qt::ControlView& drawn, int inset) {
        const QPixmap grabbed = window.grab();
        shot = grabbed.toImage();
        const int t =
            inset * std::max(1, static_cast<int>(std::floor(grabbed.devicePixelRatio() + 0.5)));
        box = drawn.deviceRect().adjusted(t, t, -t, -t);
    }
    static Edges of(QWidget& window, const QWidget& area, int inset) {
        // The text box marks its frame and the text inside it, beside its scroll bar, so that
        // the mark covers none of the text.
        if (const auto* text = qobject_cast<const QAbstractScrollArea*>(&area))
            return Edges(window,
                         QRect(text->mapTo(&window, QPoint(0, 0)),
                               QSize(text->viewport()->geometry().right() + 1, text->height())));
        if (dynamic_cast<const forms::qt::LabelView*>(&area) ||
            dynamic_cast<const forms::qt::PictureView*>(&area))
            return Edges(window, dynamic_cast<const forms::qt::ControlView&>(area), inset);
        return Edges(window, area, inset);
    }
    QRgb px(int x, int y) const { return shot.pixel(x, y) & 0xFFFFFF; }
    // The first four device pixels inward from each edge, at the middle of the edge.
    std::string inward() const {
        const int midX = box.center().x(), midY = box.center().y();
        std::string all;
        for (int i = 0; i < 4; ++i)
            all += name(px(box.left() + i, midY)) + name(px(box.right() - i, midY)) +
                   name(px(midX, box.top() + i)) + name(px(midX, box.bottom() - i));
        return all;
    }
    static std::string name(QRgb c) { return c == 0 ? "K" : c == 0xFFFFFF ? "W" : "."; }
};

// Each edge read inward: black, black, white, white.
const std::string kMark = "KKKKKKKKWWWWWWWW";

struct MarkRow {
    const char* name;
    std::function<forms::Control&(ui::Form1&)> control;
    bool panel;  // shown only while the information panel is open
    int inset;   // logical pixels between the control's edge and the mark
};
const MarkRow kRows[] = {
    {"RedLight", [](ui::Form1& f) -> forms::Control& { return f.HScroll1; }, false, 0},
    {"CyanInk", [](ui::Form1& f) -> forms::Control& { return f.HScroll4; }, false, 0},
    {"Information", [](ui::Form1& f) -> forms::Control& { return f.Command1; }, false, 0},
    {"About", [](ui::Form1& f) -> forms::Control& { return f.Command2; }, false, 0},
    {"Save", [](ui::Form1& f) -> forms::Control& { return f.Command3; }, false, 0},
    {"Examples", [](ui::Form1& f) -> forms::Control& { return f.Command5; }, false, 0},
    {"BlackSwatch", [](ui::Form1& f) -> forms::Control& { return f.Label7[0]; }, false, 1},
    {"ClosePicture", [](ui::Form1& f) -> forms::Control& { return f.Image3; }, true, 0},
    {"TextBox", [](ui::Form1& f) -> forms::Control& { return f.Text1; }, true, 0},
};

class FocusMark : public testing::TestWithParam<MarkRow> {};

TEST_P(FocusMark, IsTwoRingsOfTwoDevicePixelsThatStandOutFromTheGreyAndTheControl) {
    Shown s(" 0, 0, 0\r\n 255, 255, 255\r\n");
    if (GetParam().panel) QTest::mouseClick(s.view.widgetOf(s.form.Command1), Qt::LeftButton);
    QWidget* widget = s.view.widgetOf(GetParam().control(s.form));
    widget->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    const QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus == widget || widget->isAncestorOf(focus));
    const auto* scrolled = qobject_cast<const QAbstractScrollArea*>(focus);
    const Edges marked = Edges::of(
        s.view, scrolled ? static_cast<const QWidget&>(*scrolled) : *widget, GetParam().inset);
    EXPECT_EQ(marked.inward(), kMark);
    EXPECT_GE(contrast(marked.px(marked.box.left(), marked.box.center().y()), 0xC0C0C0), 3.0);
    const QRgb inside = marked.px(marked.box.left() + 4, marked.box.center().y());
    EXPECT_GE(std::max(contrast(0, inside), contrast(0xFFFFFF, inside)), 3.0);

    s.view.widgetOf(s.form.Command2)->setFocus(Qt::TabFocusReason);
    if (widget == s.view.widgetOf(s.form.Command2))
        s.view.widgetOf(s.form.Command1)->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_NE(Edges::of(s.view, scrolled ? static_cast<const QWidget&>(*scrolled) : *widget,
                        GetParam().inset)
                  .inward(),
              kMark)
        << "the mark goes with the focus";
}

// The text lies clear of the mark: inside its two rings, the first line's letters begin a pixel of
// the design further in, so none of their pixels is under the white ring.
TEST(FocusMark, TheTextOfTheTheoryLiesClearOfTheMark) {
    Shown s;
    QTest::mouseClick(s.view.widgetOf(s.form.Command1), Qt::LeftButton);
    auto* text = s.view.widgetOf(s.form.Text1)->findChild<QAbstractScrollArea*>();
    ASSERT_NE(text, nullptr);
    text->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    const Edges marked = Edges::of(s.view, *text, 0);
    ASSERT_EQ(marked.inward(), kMark);
    // The first line, "MEZCLA ADITIVA.", is dark blue; the mark's white ring is whole beside it.
    for (int y = marked.box.top() + 4; y < marked.box.top() + 16; ++y) {
        EXPECT_EQ(marked.px(marked.box.left() + 2, y), 0xFFFFFFu) << y;
        EXPECT_EQ(marked.px(marked.box.left() + 3, y), 0xFFFFFFu) << y;
        EXPECT_EQ(marked.px(marked.box.left() + 4, y), 0xFFFFFFu) << "the gap, " << y;
    }
}

// As the zoom draws the window bigger, the mark's rings grow with it: at 200 % each is 4 pixels.
TEST(FocusMark, GrowsWithTheZoom) {
    Shown s;
    if (s.view.setZoom(2) != 2) GTEST_SKIP() << "200 % does not fit the screen at this scale";
    QWidget* bar = s.view.widgetOf(s.form.HScroll1);
    bar->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    const Edges marked(s.view, *bar);
    const int midY = marked.box.center().y();
    std::string across;
    for (int i = 0; i < 9; ++i) across += Edges::name(marked.px(marked.box.left() + i, midY));
    EXPECT_EQ(across.substr(0, 8), "KKKKWWWW");
    EXPECT_NE(across.substr(8), "W") << "no wider than 4 + 4";
}

INSTANTIATE_TEST_SUITE_P(Controls, FocusMark, testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FocusMark, AFocusedSwatchStillShowsWhetherItIsSelected) {
    Shown s(" 255, 0, 0\r\n");
    QWidget* swatch = s.view.widgetOf(s.form.Label7[0]);
    s.view.widgetOf(s.form.HScroll1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), swatch);
    // The first pixel that is not the window's grey, coming from the left at the swatch's middle.
    auto outermost = [&] {
        const Edges seen = Edges::of(s.view, *swatch, 0);
        int x = seen.box.left() - 2;
        while (seen.px(x, seen.box.center().y()) == 0xC0C0C0) ++x;
        return seen.px(x, seen.box.center().y());
    };
    EXPECT_EQ(outermost(), 0x000000u) << "its border";
    QTest::keyClick(swatch, Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_EQ(outermost(), 0xFF0000u) << "no border: the selected swatch";
    EXPECT_EQ(Edges::of(s.view, *swatch, 1).inward(), kMark);
}

TEST(FocusMark, AClickGivesNoMarkUntilAKeyIsPressed) {
    Shown s;
    QWidget* button = s.view.widgetOf(s.form.Command2);
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), button);
    EXPECT_NE(Edges(s.view, *button).inward(), kMark) << "a mouse user sees what they saw before";
    QTest::keyClick(button, Qt::Key_Shift);
    QCoreApplication::processEvents();
    EXPECT_EQ(Edges(s.view, *button).inward(), kMark);
}

}  // namespace
