// What a screen reader and a keyboard user get from the window, on the offscreen platform.
#include <gtest/gtest.h>

#include <vector>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QTest>

#include "forms/qt/window_view.h"
#include "support/shown_window.h"
#include "ui/form1.h"

namespace {

// The window started with one saved colour.
struct Shown : testing_support::ShownWindow {
    Shown() : ShownWindow(" 255, 128, 0\r\n") {}
    QAccessibleInterface* spoken(const forms::Control& control) {
        return QAccessible::queryAccessibleInterface(view.widgetOf(control));
    }
    QString name(const forms::Control& control) { return spoken(control)->text(QAccessible::Name); }
};

TEST(Accessibility, EachWidgetSaysWhatItsControlSaysAndTheBarsTheirValue) {
    Shown s;
    s.view.dispatch([&] {
        s.form.HScroll1.setValue(128);
        s.form.HScroll4.setValue(40);
        s.form.palette.Label7_Click(0);  // sets all six bars
    });
    for (forms::Control* control : s.form.allControls())
        EXPECT_EQ(s.name(*control).toStdString(), control->spoken()) << control->name();
    EXPECT_EQ(s.name(s.form.Label7[0]).toStdString(),
              "Color guardado 1: rojo 255, verde 128, azul 0, seleccionado");
    struct Case {
        forms::ScrollBar* bar;
        int value;
    };
    for (const Case& c : {Case{&s.form.HScroll1, 255}, Case{&s.form.HScroll2, 128},
                          Case{&s.form.HScroll4, 0}, Case{&s.form.HScroll6, 50}}) {
        QAccessibleInterface* a = s.spoken(*c.bar);
        ASSERT_NE(a->valueInterface(), nullptr) << c.bar->name();
        EXPECT_EQ(a->valueInterface()->currentValue().toInt(), c.value) << c.bar->name();
        EXPECT_EQ(a->valueInterface()->maximumValue().toInt(), c.bar->maximum()) << c.bar->name();
    }
}

TEST(Accessibility, EachKindOfControlHasTheRoleAScreenReaderExpects) {
    Shown s;
    struct Case {
        forms::Control* control;
        QAccessible::Role role;
    };
    for (const Case& c :
         {Case{&s.form.HScroll1, QAccessible::ScrollBar},
          Case{&s.form.Command3, QAccessible::Button},
          Case{&s.form.Label1, QAccessible::StaticText},
          Case{&s.form.Label7[0], QAccessible::StaticText},
          Case{&s.form.Shape2, QAccessible::Graphic}, Case{&s.form.Line4, QAccessible::Graphic},
          Case{&s.form.Image2, QAccessible::Graphic}, Case{&s.form.Image3, QAccessible::Button}})
        EXPECT_EQ(s.spoken(*c.control)->role(), c.role) << c.control->name();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&s.view)->role(), QAccessible::Window);
}

TEST(Accessibility, TheKeyboardReachesEveryBarAndButtonInOrder) {
    Shown s;
    auto& f = s.form;
    const std::vector<forms::Control*> order = {&f.HScroll1, &f.HScroll2, &f.HScroll3, &f.HScroll4,
                                                &f.HScroll5, &f.HScroll6, &f.Command1, &f.Command2,
                                                &f.Command3, &f.Command5};
    // Hidden and disabled controls (the text box, Command4 and Command6 at start) are passed over.
    for (std::size_t i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), s.view.widgetOf(*order[i])) << order[i]->name();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);  // presses "Ejemplos de color"
    EXPECT_TRUE(f.Command6.enabled());
}

TEST(Accessibility, TheKeyboardOpensAndClosesTheInformationPanel) {
    Shown s;
    auto& f = s.form;
    s.view.widgetOf(f.Command1)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(f.Text1.visible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // "Acerca de Velmo"
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // the close picture
    EXPECT_EQ(QApplication::focusWidget(), s.view.widgetOf(f.Image3));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(f.Text1.visible());
    EXPECT_TRUE(f.Command3.visible());
}

}  // namespace
