// The focus mark on every control that can take the focus, at the scale factor the environment
// sets (1, 1.5 and 2 are run): two rings, black outside and white inside, each two pixels of the
// design wide on whole device pixels (2, 3 and 4 device pixels).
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
    Edges(QWidget& window, const QWidget& area, int inset = 0) {
        const QPixmap grabbed = window.grab();
        shot = grabbed.toImage();
        const qreal r = grabbed.devicePixelRatio();
        const QRect at = QRect(area.mapTo(&window, QPoint(0, 0)), area.size())
                             .adjusted(inset, inset, -inset, -inset);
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
        if (dynamic_cast<const forms::qt::LabelView*>(&area) ||
            dynamic_cast<const forms::qt::PictureView*>(&area))
            return Edges(window, dynamic_cast<const forms::qt::ControlView&>(area), inset);
        return Edges(window, area, inset);
    }
    QRgb px(int x, int y) const { return shot.pixel(x, y) & 0xFFFFFF; }
    // The first pixels of both rings inward from each edge, at the middle of the edge.
    std::string inward() const {
        const int midX = box.center().x(), midY = box.center().y();
        std::string all;
        for (int i = 0; i < 2 * ring(); ++i)
            all += name(px(box.left() + i, midY)) + name(px(box.right() - i, midY)) +
                   name(px(midX, box.top() + i)) + name(px(midX, box.bottom() - i));
        return all;
    }
    static std::string name(QRgb c) { return c == 0 ? "K" : c == 0xFFFFFF ? "W" : "."; }
    // A ring: two pixels of the design, in device pixels.
    int ring() const { return static_cast<int>(std::floor(2 * shot.devicePixelRatio() + 0.5)); }
    // Each edge read inward: the black ring, then the white.
    std::string mark() const {
        std::string all;
        for (int i = 0; i < ring(); ++i) all += "KKKK";
        for (int i = 0; i < ring(); ++i) all += "WWWW";
        return all;
    }
};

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

TEST_P(FocusMark, IsTwoRingsOfTwoPixelsOfTheDesignThatStandOutFromTheGreyAndTheControl) {
    Shown s(" 0, 0, 0\r\n 255, 255, 255\r\n");
    if (GetParam().panel) QTest::mouseClick(s.view.widgetOf(s.form.Command1), Qt::LeftButton);
    QWidget* widget = s.view.widgetOf(GetParam().control(s.form));
    widget->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    // The text box marks its text, the part that scrolls.
    const QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus == widget || widget->isAncestorOf(focus));
    const auto* scrolled = qobject_cast<const QAbstractScrollArea*>(focus);
    const Edges marked =
        Edges::of(s.view, scrolled ? *scrolled->viewport() : *widget, GetParam().inset);
    EXPECT_EQ(marked.inward(), marked.mark());
    EXPECT_GE(contrast(marked.px(marked.box.left(), marked.box.center().y()), 0xC0C0C0), 3.0);
    const QRgb inside = marked.px(marked.box.left() + 2 * marked.ring(), marked.box.center().y());
    EXPECT_GE(std::max(contrast(0, inside), contrast(0xFFFFFF, inside)), 3.0);

    s.view.widgetOf(s.form.Command2)->setFocus(Qt::TabFocusReason);
    if (widget == s.view.widgetOf(s.form.Command2))
        s.view.widgetOf(s.form.Command1)->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    const Edges after =
        Edges::of(s.view, scrolled ? *scrolled->viewport() : *widget, GetParam().inset);
    EXPECT_NE(after.inward(), after.mark()) << "the mark goes with the focus";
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
    const Edges marked = Edges::of(s.view, *swatch, 1);
    EXPECT_EQ(marked.inward(), marked.mark());
}

TEST(FocusMark, AClickGivesNoMarkUntilAKeyIsPressed) {
    Shown s;
    QWidget* button = s.view.widgetOf(s.form.Command2);
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), button);
    const Edges clicked(s.view, *button);
    EXPECT_NE(clicked.inward(), clicked.mark()) << "a mouse user sees what they saw before";
    QTest::keyClick(button, Qt::Key_Shift);
    QCoreApplication::processEvents();
    const Edges keyed(s.view, *button);
    EXPECT_EQ(keyed.inward(), keyed.mark());
}

}  // namespace
