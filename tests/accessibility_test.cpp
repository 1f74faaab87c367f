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
              "Color guardado 1, naranja, rojo 255, verde 128, azul 0, seleccionado");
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
         {Case{&s.form.HScroll1, QAccessible::Slider}, Case{&s.form.HScroll6, QAccessible::Slider},
          Case{&s.form.Command3, QAccessible::Button},
          Case{&s.form.Label1, QAccessible::StaticText},
          Case{&s.form.Label7[0], QAccessible::ListItem},
          Case{&s.form.Label7[21], QAccessible::ListItem},
          Case{&s.form.Shape2, QAccessible::Graphic}, Case{&s.form.Image2, QAccessible::Graphic},
          Case{&s.form.Image3, QAccessible::Button}})
        EXPECT_EQ(s.spoken(*c.control)->role(), c.role) << c.control->name();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&s.view)->role(), QAccessible::Window);
}

// The window's tree as a screen reader walks it: the headings and captions printed on the window
// are in it, the swatches are the items of one list, and what only draws is left out.
TEST(Accessibility, TheTreeHoldsTheHeadingsAndTheListButNoDecoration) {
    Shown s;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&s.view);
    QStringList headings, captions;
    QAccessibleInterface* list = nullptr;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        ASSERT_NE(child, nullptr) << i;
        EXPECT_EQ(child->parent(), window) << child->text(QAccessible::Name).toStdString();
        EXPECT_EQ(window->indexOfChild(child), i);
        if (child->role() == QAccessible::Heading) headings << child->text(QAccessible::Name);
        if (child->role() == QAccessible::StaticText && !child->object())
            captions << child->text(QAccessible::Name);
        if (child->role() == QAccessible::List) list = child;
    }
    EXPECT_EQ(headings, QStringList({"Mezcla aditiva", "Mezcla sustractiva"}));
    EXPECT_EQ(captions, QStringList({"Brillo", "Excepto escala de grises", "Tanto por ciento",
                                     "Color visto"}));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(QAccessible::Name), "Paleta");
    ASSERT_EQ(list->childCount(), 22);
    for (int i = 0; i < 22; ++i) {
        QAccessibleInterface* swatch = s.spoken(s.form.Label7[static_cast<std::size_t>(i)]);
        EXPECT_EQ(list->child(i), swatch) << i;
        EXPECT_EQ(swatch->parent(), list) << i;
        EXPECT_EQ(window->indexOfChild(swatch), -1) << "swatch " << i << " outside its list";
    }
    for (forms::Control* decoration :
         {static_cast<forms::Control*>(&s.form.Line4), static_cast<forms::Control*>(&s.form.Line19),
          static_cast<forms::Control*>(&s.form.Shape1),
          static_cast<forms::Control*>(&s.form.Image1)})
        EXPECT_EQ(window->indexOfChild(s.spoken(*decoration)), -1) << decoration->name();
    for (forms::Control* read : {static_cast<forms::Control*>(&s.form.Shape2),
                                 static_cast<forms::Control*>(&s.form.Image2),
                                 static_cast<forms::Control*>(&s.form.HScroll1)})
        EXPECT_GE(window->indexOfChild(s.spoken(*read)), 0) << read->name();
}

// The challenges beside the form: each widget says what its control says, what only draws or
// repeats a neighbour is left out, and opening them is told.
TEST(Accessibility, TheChallengesSayWhatTheyShow) {
    Shown s;
    auto& retos = s.form.retos;
    s.view.dispatch([&] { retos.open(); });
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&s.view);
    for (forms::Control* control : retos.controls()) {
        const bool read = control->role() != forms::Role::Decoration;
        EXPECT_EQ(window->indexOfChild(s.spoken(*control)) >= 0, read) << control->name();
        if (read) EXPECT_EQ(s.name(*control).toStdString(), control->spoken()) << control->name();
    }
    EXPECT_EQ(s.name(retos.Label11), "Color del reto, rojo, rojo 255, verde 0, azul 0");
    EXPECT_EQ(s.spoken(retos.Command7)->role(), QAccessible::Button);
    EXPECT_EQ(s.spoken(retos.Image4)->role(), QAccessible::Button);
    EXPECT_TRUE(s.view.announcer().last().startsWith("Retos abiertos. Reto 1 de 10. "));
}

// A heading lies where it is printed, so that a screen reader's review of the screen reads it in
// its place, and is hidden under the information panel.
TEST(Accessibility, AHeadingLiesWhereItIsPrinted) {
    Shown s;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&s.view);
    QAccessibleInterface* heading = window->child(0);
    ASSERT_EQ(heading->role(), QAccessible::Heading);
    const QRect at = heading->rect().translated(-s.view.mapToGlobal(QPoint(0, 0)));
    // "M E Z C L A   A D I T I V A" is printed at (1600, 200) twips: (107, 13) pixels.
    EXPECT_NEAR(at.left(), 107, 3);
    EXPECT_NEAR(at.top(), 13, 3);
    EXPECT_GT(at.width(), 100);
    EXPECT_FALSE(heading->state().invisible);
    s.view.dispatch([&] { s.form.Command1_Click(); });
    EXPECT_TRUE(heading->state().invisible);
}

// What an action did is shown to a screen reader as a notification of a status bar, with the
// text as its name: an action's result at once, a moving value's once the keys rest.
TEST(Accessibility, WhatAnActionDidShowsAsANotification) {
    Shown s;
    const forms::qt::Announcer& announcer = s.view.announcer();
    QAccessibleInterface* bar =
        QAccessible::queryAccessibleInterface(const_cast<forms::qt::Announcer*>(&announcer));
    EXPECT_EQ(bar->role(), QAccessible::StatusBar);
    ASSERT_GT(bar->childCount(), 0);
    for (int i = 0; i < bar->childCount(); ++i)
        EXPECT_EQ(bar->child(i)->role(), QAccessible::Notification) << i;

    s.view.widgetOf(s.form.Command1)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(announcer.last(),
              "Información abierta, la teoría de la mezcla aditiva y de la sustractiva");
    QAccessibleInterface* shown = nullptr;
    for (int i = 0; i < bar->childCount(); ++i)
        if (!bar->child(i)->state().invisible) shown = bar->child(i);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(QAccessible::Name), announcer.last());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // "Acerca de Velmo"
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // the close picture
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(announcer.last(), "Información cerrada");

    s.view.widgetOf(s.form.HScroll1)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::qWait(100);
    EXPECT_EQ(announcer.last(), "Información cerrada") << "said while keys may still come";
    QTRY_COMPARE_WITH_TIMEOUT(announcer.last(),
                              QString("Color visto, rojo, rojo 255, verde 0, azul 0"), 2000);
}

// While keys arrive, a step of a bar tells a screen reader its value only: the texts beside it
// that changed get their new names once the keys rest.
TEST(Accessibility, TheNamesBesideABarFollowOnceTheKeysRest) {
    Shown s;
    QWidget* bar = s.view.widgetOf(s.form.HScroll1);
    bar->setFocus(Qt::TabFocusReason);
    QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(s.form.Label1.spoken(), "Brillo de la luz roja, 2");
    EXPECT_EQ(s.name(s.form.Label1), "Brillo de la luz roja, 0") << "held while keys may come";
    EXPECT_EQ(s.spoken(s.form.HScroll1)->valueInterface()->currentValue().toInt(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(s.name(s.form.Label1), QString("Brillo de la luz roja, 2"), 2000);
    EXPECT_EQ(s.name(s.form.Shape2).toStdString(), s.form.Shape2.spoken());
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
