// What each control says to a screen reader, as the window's procedures set it: without Qt, on the
// controls themselves, so any binding can only pass it on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/memory_files.h"
#include "ui/form1.h"

namespace {

// The control is looked up by its exact name, with the index in brackets for an array element, as
// in "Label7(0)". The sentence is compared whole, so a changed comma fails too.
struct Heard {
    const char* control;  // the control's name in the layout
    const char* says;
};

// A row acts on a freshly started form and lists just the controls that matter to it; the others
// go unchecked in that row.
struct Case {
    const char* name;
    std::function<void(ui::Form1&)> act;
    std::vector<Heard> heard;
};

// Two saved colours and the examples (200, 10 × i, 30).
struct Started {
    // Declared before form, which is built from it: members are constructed in this order and
    // destroyed in reverse, so the files outlast the form.
    testing_support::MemoryFiles files;
    // The comma shows up as the decimal mark in the shares, as in "33,3 por ciento".
    ui::Form1 form{files, ','};  // a Spanish desktop
    Started() {
        // The form already exists here, so it can pick up these colours only after its
        // construction. They have to be in place before the window is resized and activated below.
        files.files["colora"] = " 255, 0, 0\r\n 10, 20, 30\r\n";
        // Eleven lines, from (200, 0, 30) to (200, 100, 30), so the examples fill Label7(0) to
        // Label7(10) and Label7(11) stays empty.
        for (int i = 0; i < 11; ++i)
            files.files["colorpre"] += " 200, " + std::to_string(10 * i) + ", 30\r\n";
        form.window.resized(5625, 6465, forms::WindowState::Normal);
        form.window.activated();
    }
    // Gives nullptr when no control has the name, so a caller must check before using the result.
    const forms::Control* find(const std::string& name) {
        for (const forms::Control* control : form.allControls())
            if (control->name() == name) return control;
        return nullptr;
    }
};

// The rows call setValue and the click procedures directly, as opposed to kTold below, which
// mostly goes through what a user does: steps, releases and clicks on the controls.
const Case kCases[] = {
    {"at start",
     [](ui::Form1&) {},
     {{"HScroll1", "Luz roja"},
      {"HScroll6", "Tinta magenta"},
      {"Label1", "Brillo de la luz roja, 0"},
      {"Label4", "Parte de la tinta cian, 0 por ciento"},
      {"Shape2", "Color visto, ninguno"},
      {"Image2", "Mezcla en la cubeta, vacía"},
      {"Label7(0)", "Color guardado 1, rojo, rojo 255, verde 0, azul 0"},
      {"Label7(1)", "Color guardado 2, negro, rojo 10, verde 20, azul 30"},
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
     {{"HScroll1", "Luz roja"},
      {"Label1", "Brillo de la luz roja, 128"},
      {"Label3", "Brillo de la luz azul, 255"},
      {"Shape2", "Color visto, morado, rojo 128, verde 0, azul 255"}}},
    {"the inks moved",
     [](ui::Form1& f) {
         // 40 and 60 add up to 100, so here the shares equal the bar values; the next row shows
         // that they are really parts of the sum.
         f.HScroll4.setValue(40);
         f.HScroll5.setValue(60);
     },
     {{"HScroll4", "Tinta cian"},
      {"Label4", "Parte de la tinta cian, 40 por ciento"},
      {"Label5", "Parte de la tinta amarilla, 60 por ciento"},
      {"Label6", "Parte de la tinta magenta, 0 por ciento"},
      {"Image2", "Mezcla en la cubeta, verde, rojo 0, verde 255, azul 0"}}},
    {"three equal inks",
     [](ui::Form1& f) {
         // Each share is 100 of 300, told as 33,3 with one decimal, whereas whole shares such as
         // 40 are told without any.
         f.HScroll4.setValue(100);
         f.HScroll5.setValue(100);
         f.HScroll6.setValue(100);
     },
     {{"Label4", "Parte de la tinta cian, 33,3 por ciento"},
      {"Image2", "Mezcla en la cubeta, gris oscuro, rojo 36, verde 36, azul 36"}}},
    {"the inks back to nothing",
     [](ui::Form1& f) {
         // Goes through a real mix first, so the sentence has to return to the empty one and not
         // merely stay as it was at the start.
         f.HScroll4.setValue(40);
         f.HScroll4.setValue(0);
     },
     {{"Image2", "Mezcla en la cubeta, vacía"},
      {"Label4", "Parte de la tinta cian, 0 por ciento"}}},
    {"a saved colour selected",
     [](ui::Form1& f) { f.palette.Label7_Click(0); },
     {{"Label7(0)", "Color guardado 1, rojo, rojo 255, verde 0, azul 0, seleccionado"},
      {"Label7(1)", "Color guardado 2, negro, rojo 10, verde 20, azul 30"},
      {"Shape2", "Color visto, rojo, rojo 255, verde 0, azul 0"},
      {"Label6", "Parte de la tinta magenta, 50 por ciento"}}},
    {"a light moved after selecting",
     [](ui::Form1& f) {
         // Selecting moves the lights to the saved colour. Moving one afterwards means the bars no
         // longer show that colour, so the swatch loses its "seleccionado".
         f.palette.Label7_Click(0);
         f.HScroll2.setValue(1);
     },
     {{"Label7(0)", "Color guardado 1, rojo, rojo 255, verde 0, azul 0"}}},
    {"a click on an empty swatch",
     [](ui::Form1& f) {
         // Slot 1 holds a colour and slot 5 does not. The second click must neither select the
         // empty slot nor take the selection from the first.
         f.palette.Label7_Click(1);
         f.palette.Label7_Click(5);
     },
     {{"Label7(1)", "Color guardado 2, negro, rojo 10, verde 20, azul 30, seleccionado"},
      {"Label7(5)", "Hueco vacío 6"}}},
    {"the examples shown",
     [](ui::Form1& f) { f.palette.Command5_Click(); },
     {{"Label7(0)", "Ejemplo 1, rojo, rojo 200, verde 0, azul 30"},
      {"Label7(10)", "Ejemplo 11, naranja oscuro, rojo 200, verde 100, azul 30"},
      {"Label7(11)", "Hueco vacío 12"}}},
    {"an example selected",
     [](ui::Form1& f) {
         f.palette.Command5_Click();
         f.palette.Label7_Click(2);
     },
     {{"Label7(2)", "Ejemplo 3, rojo, rojo 200, verde 20, azul 30, seleccionado"}}},
    {"the examples closed",
     [](ui::Form1& f) {
         f.palette.Command5_Click();
         f.palette.Command6_Click();
     },
     {{"Label7(0)", "Color guardado 1, rojo, rojo 255, verde 0, azul 0"},
      {"Label7(2)", "Hueco vacío 3"}}},
    {"the seen colour saved",
     [](ui::Form1& f) {
         // Two colours are saved at the start, so the new one goes to the first free slot, index
         // 2, spoken as number 3.
         f.HScroll2.setValue(7);
         f.palette.Command3_Click();
     },
     {{"Label7(2)", "Color guardado 3, negro, rojo 0, verde 7, azul 0"}}},
    {"the first colour deleted",
     [](ui::Form1& f) {
         // Deleting acts on the selected swatch. The colours behind it move up, so the old number
         // 2 is now told as number 1 and its former slot as empty.
         f.palette.Label7_Click(0);
         f.palette.Command4_Click();
     },
     {{"Label7(0)", "Color guardado 1, negro, rojo 10, verde 20, azul 30"},
      {"Label7(1)", "Hueco vacío 2"}}},
};

TEST(Spoken, EachControlSaysItsNameAndWhatItShows) {
    for (const Case& c : kCases) {
        // Built anew for each row, so that no selection, bar position or saved file carries over
        // from the row before.
        Started s;
        c.act(s.form);
        for (const Heard& h : c.heard) {
            const forms::Control* control = s.find(h.control);
            // Has to be an assertion that stops the test, since the next line dereferences the
            // pointer.
            ASSERT_NE(control, nullptr) << c.name << ": " << h.control;
            EXPECT_EQ(control->spoken(), h.says) << c.name << ": " << h.control;
        }
    }
}

// What each action tells a screen reader user it did, through the window's announcements: at
// once, and once the keys rest.
struct Told {
    const char* name;
    // Gets the files as well as the form, so that a row can make reading fail.
    std::function<void(ui::Form1&, testing_support::MemoryFiles&)> act;
    std::string atOnce;
    std::string onceQuiet;
};

// Sentences due at the same moment come as one string joined by ". ". A plain step or release of a
// bar speaks once the keys rest, while picking, saving, deleting and opening speak at once.
const Told kTold[] = {
    {"a light stepped: its value is the bar's to say, then the seen colour",
     [](ui::Form1& f, auto&) { f.HScroll1.stepBy(+1); }, "",
     "Color visto, negro, rojo 1, verde 0, azul 0"},
    {"a light let go at its end",
     [](ui::Form1& f, auto&) {
         // Two bars move, yet a single sentence follows, with the final colour: the later one
         // takes the place of the one still waiting.
         f.HScroll3.release(40);
         f.HScroll1.release(255);
     },
     "", "Color visto, rojo, rojo 255, verde 0, azul 40"},
    {"an ink stepped: its share and the bucket",
     [](ui::Form1& f, auto&) {
         // The sum is 60 + 1, so cyan's share is 1 / 61, about 1,6 per cent. Yellow moved as well,
         // but only the share of the ink moved last is told.
         f.HScroll5.release(60);
         f.HScroll4.stepBy(+1);
     },
     "",
     "Parte de la tinta cian, 1,6 por ciento. Mezcla en la cubeta, amarillo, rojo 243, verde 255, "
     "azul 0"},
    {"the last ink taken out",
     [](ui::Form1& f, auto&) {
         // The sum is back at 0, where a share has no meaning as a fraction; it is told as 0 per
         // cent and the bucket as empty.
         f.HScroll6.release(1);
         f.HScroll6.stepBy(-1);
     },
     "", "Parte de la tinta magenta, 0 por ciento. Mezcla en la cubeta, vacía"},
    {"a saved colour picked", [](ui::Form1& f, auto&) { f.Label7[0].onClick(); },
     "Color guardado 1 elegido. Color visto, rojo, rojo 255, verde 0, azul 0. Tintas estimadas, "
     "cian 0, "
     "amarillo 100, magenta 100",
     ""},
    {"an example picked",
     [](ui::Form1& f, auto&) {
         f.Command5.click();
         f.Label7[4].onClick();
     },
     "Se ven los 11 ejemplos de color. Ejemplo 5 elegido. Color visto, rojo, rojo 200, verde 40, "
     "azul 30. Tintas estimadas, cian 0, amarillo 88, magenta 83",
     ""},
    {"an empty swatch clicked: nothing happens, nothing is said",
     [](ui::Form1& f, auto&) { f.Label7[9].onClick(); }, "", ""},
    {"the examples closed",
     [](ui::Form1& f, auto&) {
         f.Command5.click();
         f.Command6.click();
     },
     "Se ven los 11 ejemplos de color. Se ven los 2 colores guardados", ""},
    {"the seen colour saved",
     [](ui::Form1& f, auto&) {
         // The release leaves a sentence about the seen colour waiting. The save tells that same
         // colour at once, and the empty second string shows that the waiting one is dropped.
         f.HScroll2.release(7);
         f.Command3.click();
     },
     "Color guardado 3, negro, rojo 0, verde 7, azul 0", ""},
    {"a save refused",
     [](ui::Form1& f, testing_support::MemoryFiles& files) {
         // Switched on only now, after start-up has read the files. The save has to read "colora"
         // again, and when that fails it refuses, so the colours already there are not lost.
         files.failReads = true;
         f.Command3.click();
     },
     "no se puede leer «colora»: Input/output error. no se ha guardado el color visto, para no "
     "perder los de «colora»",
     ""},
    {"a colour deleted",
     [](ui::Form1& f, auto&) {
         // Deletion needs a selection, so the swatch is picked first and both results are heard.
         // The deleted colour is told under the number it had before the others moved up.
         f.Label7[0].onClick();
         f.Command4.click();
     },
     "Color guardado 1 elegido. Color visto, rojo, rojo 255, verde 0, azul 0. Tintas estimadas, "
     "cian 0, "
     "amarillo 100, magenta 100. Color guardado 1 eliminado, rojo, rojo 255, verde 0, azul 0",
     ""},
    {"the theory opened", [](ui::Form1& f, auto&) { f.Command1.click(); },
     "Información abierta, la teoría de la mezcla aditiva y de la sustractiva", ""},
    {"the about text opened", [](ui::Form1& f, auto&) { f.Command2.click(); },
     "Acerca de Velmo abierto, una cita del Evangelio según san Juan", ""},
    {"the panel closed",
     [](ui::Form1& f, auto&) {
         f.Command1.click();
         f.Image3.click();
     },
     "Información abierta, la teoría de la mezcla aditiva y de la sustractiva. Información "
     "cerrada",
     ""},
};

TEST(Spoken, EachActionTellsWhatItDid) {
    constexpr auto kQuiet = forms::Announcements::kQuietMilliseconds;
    for (const Told& c : kTold) {
        Started s;
        auto& said = s.form.window.announcements();
        // Empties the queue, otherwise start-up sentences would be joined to those of the first
        // action.
        said.take(0);  // whatever start-up left
        // Marks a key at time 1000, before the action. Taking at 1000 then gives just what is said
        // at once, and taking kQuiet later gives what waited for the keys to rest.
        said.input(1000);
        c.act(s.form, s.files);
        EXPECT_EQ(said.take(1000), c.atOnce) << c.name;
        // The sentences already taken above must not come back here, which is why many rows expect
        // an empty string.
        EXPECT_EQ(said.take(1000 + kQuiet), c.onceQuiet) << c.name;
    }
}

TEST(Spoken, EveryControlHasAName) {
    Started s;
    for (const forms::Control* control : s.form.allControls())
        EXPECT_FALSE(control->spoken().empty()) << control->name();
}

TEST(Spoken, ANewSentenceIsAChangeForTheBindingToShow) {
    Started s;
    // Clears the changes recorded during start-up, so that the flag read below can only come from
    // the bar. The cast is there because the loop's pointer is to const while takeChanged() resets
    // the flag.
    for (const forms::Control* control : s.form.allControls())
        const_cast<forms::Control*>(control)->takeChanged();
    // The bucket goes from empty to pure yellow, so the sentence of Image2 must differ from the
    // one set at start-up.
    s.form.HScroll5.setValue(10);  // the eye by the bucket changes nothing but what it says
    EXPECT_TRUE(s.form.Image2.takeChanged());
    s.form.Image2.setSpoken(s.form.Image2.spoken());
    EXPECT_FALSE(s.form.Image2.takeChanged()) << "the same sentence again is no change";
}

}  // namespace
