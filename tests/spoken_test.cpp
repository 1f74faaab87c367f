// What each control says to a screen reader, as the window's procedures set it: without Qt, on the
// controls themselves, so any binding can only pass it on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/memory_files.h"
#include "ui/form1.h"

namespace {

struct Heard {
    const char* control;  // the control's name in the layout
    const char* says;
};

struct Case {
    const char* name;
    std::function<void(ui::Form1&)> act;
    std::vector<Heard> heard;
};

// Two saved colours and the examples (200, 10 × i, 30).
struct Started {
    testing_support::MemoryFiles files;
    ui::Form1 form{files, ','};  // a Spanish desktop
    Started() {
        files.files["colora"] = " 255, 0, 0\r\n 10, 20, 30\r\n";
        for (int i = 0; i < 11; ++i)
            files.files["colorpre"] += " 200, " + std::to_string(10 * i) + ", 30\r\n";
        form.window.resized(5625, 6465, forms::WindowState::Normal);
        form.window.activated();
    }
    const forms::Control* find(const std::string& name) {
        for (const forms::Control* control : form.allControls())
            if (control->name() == name) return control;
        return nullptr;
    }
};

const Case kCases[] = {
    {"at start",
     [](ui::Form1&) {},
     {{"HScroll1", "Luz roja, 0 de 255"},
      {"HScroll6", "Tinta magenta, 0 de 100"},
      {"Label1", "Brillo de la luz roja, 0"},
      {"Label4", "Parte de la tinta cian, 0 por ciento"},
      {"Shape2", "Color visto: ninguno"},
      {"Image2", "Mezcla en la cubeta: vacía"},
      {"Label7(0)", "Color guardado 1: rojo 255, verde 0, azul 0"},
      {"Label7(1)", "Color guardado 2: rojo 10, verde 20, azul 30"},
      {"Label7(2)", "Hueco vacío 3"},
      {"Label7(21)", "Hueco vacío 22"},
      {"Command4", "Eliminar color seleccionado"},
      {"Image1", "Ojo que mira las luces"},
      {"Line1", "Rayo rojo"},
      {"Text1", "Texto de información"}}},
    {"the lights moved",
     [](ui::Form1& f) {
         f.HScroll1.setValue(128);
         f.HScroll3.setValue(255);
     },
     {{"HScroll1", "Luz roja, 128 de 255"},
      {"HScroll2", "Luz verde, 0 de 255"},
      {"HScroll3", "Luz azul, 255 de 255"},
      {"Label1", "Brillo de la luz roja, 128"},
      {"Label3", "Brillo de la luz azul, 255"},
      {"Shape2", "Color visto: rojo 128, verde 0, azul 255"}}},
    {"the inks moved",
     [](ui::Form1& f) {
         f.HScroll4.setValue(40);
         f.HScroll5.setValue(60);
     },
     {{"HScroll4", "Tinta cian, 40 de 100"},
      {"HScroll5", "Tinta amarilla, 60 de 100"},
      {"HScroll6", "Tinta magenta, 0 de 100"},
      {"Label4", "Parte de la tinta cian, 40 por ciento"},
      {"Label5", "Parte de la tinta amarilla, 60 por ciento"},
      {"Label6", "Parte de la tinta magenta, 0 por ciento"},
      {"Image2", "Mezcla en la cubeta: rojo 0, verde 255, azul 0"}}},
    {"three equal inks",
     [](ui::Form1& f) {
         f.HScroll4.setValue(100);
         f.HScroll5.setValue(100);
         f.HScroll6.setValue(100);
     },
     {{"Label4", "Parte de la tinta cian, 33,33333 por ciento"},
      {"Image2", "Mezcla en la cubeta: rojo 36, verde 36, azul 36"}}},
    {"the inks back to nothing",
     [](ui::Form1& f) {
         f.HScroll4.setValue(40);
         f.HScroll4.setValue(0);
     },
     {{"Image2", "Mezcla en la cubeta: vacía"}, {"HScroll4", "Tinta cian, 0 de 100"}}},
    {"a saved colour selected",
     [](ui::Form1& f) { f.palette.Label7_Click(0); },
     {{"Label7(0)", "Color guardado 1: rojo 255, verde 0, azul 0, seleccionado"},
      {"Label7(1)", "Color guardado 2: rojo 10, verde 20, azul 30"},
      {"HScroll1", "Luz roja, 255 de 255"},
      {"Shape2", "Color visto: rojo 255, verde 0, azul 0"},
      {"HScroll6", "Tinta magenta, 100 de 100"}}},
    {"a light moved after selecting",
     [](ui::Form1& f) {
         f.palette.Label7_Click(0);
         f.HScroll2.setValue(1);
     },
     {{"Label7(0)", "Color guardado 1: rojo 255, verde 0, azul 0"}}},
    {"a click on an empty swatch",
     [](ui::Form1& f) {
         f.palette.Label7_Click(1);
         f.palette.Label7_Click(5);
     },
     {{"Label7(1)", "Color guardado 2: rojo 10, verde 20, azul 30, seleccionado"},
      {"Label7(5)", "Hueco vacío 6"}}},
    {"the examples shown",
     [](ui::Form1& f) { f.palette.Command5_Click(); },
     {{"Label7(0)", "Ejemplo 1: rojo 200, verde 0, azul 30"},
      {"Label7(10)", "Ejemplo 11: rojo 200, verde 100, azul 30"},
      {"Label7(11)", "Hueco vacío 12"}}},
    {"an example selected",
     [](ui::Form1& f) {
         f.palette.Command5_Click();
         f.palette.Label7_Click(2);
     },
     {{"Label7(2)", "Ejemplo 3: rojo 200, verde 20, azul 30, seleccionado"}}},
    {"the examples closed",
     [](ui::Form1& f) {
         f.palette.Command5_Click();
         f.palette.Command6_Click();
     },
     {{"Label7(0)", "Color guardado 1: rojo 255, verde 0, azul 0"},
      {"Label7(2)", "Hueco vacío 3"}}},
    {"the seen colour saved",
     [](ui::Form1& f) {
         f.HScroll2.setValue(7);
         f.palette.Command3_Click();
     },
     {{"Label7(2)", "Color guardado 3: rojo 0, verde 7, azul 0"}}},
    {"the first colour deleted",
     [](ui::Form1& f) {
         f.palette.Label7_Click(0);
         f.palette.Command4_Click();
     },
     {{"Label7(0)", "Color guardado 1: rojo 10, verde 20, azul 30"},
      {"Label7(1)", "Hueco vacío 2"}}},
};

TEST(Spoken, EachControlSaysItsNameAndWhatItShows) {
    for (const Case& c : kCases) {
        Started s;
        c.act(s.form);
        for (const Heard& h : c.heard) {
            const forms::Control* control = s.find(h.control);
            ASSERT_NE(control, nullptr) << c.name << ": " << h.control;
            EXPECT_EQ(control->spoken(), h.says) << c.name << ": " << h.control;
        }
    }
}

TEST(Spoken, EveryControlHasAName) {
    Started s;
    for (const forms::Control* control : s.form.allControls())
        EXPECT_FALSE(control->spoken().empty()) << control->name();
}

TEST(Spoken, ANewSentenceIsAChangeForTheBindingToShow) {
    Started s;
    for (const forms::Control* control : s.form.allControls())
        const_cast<forms::Control*>(control)->takeChanged();
    s.form.HScroll5.setValue(10);  // the eye by the bucket changes nothing but what it says
    EXPECT_TRUE(s.form.Image2.takeChanged());
    s.form.Image2.setSpoken(s.form.Image2.spoken());
    EXPECT_FALSE(s.form.Image2.takeChanged()) << "the same sentence again is no change";
}

}  // namespace
