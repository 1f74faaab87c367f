#include "palette/palette.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "forms/colour_word.h"
#include "model/estimate.h"
#include "palette/keyboard.h"

namespace palette {
namespace {

// A slot value as a colour component. Only a hand-edited file gives values outside 0..255 (a
// sign, 300, or so many digits that the value is infinite): they are held at the nearest end.
int component(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::nearbyint(std::clamp(value, 0.0, 255.0)));
}

double inRange(double value) {
    return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 255.0);
}

}  // namespace

forms::ColourWord seenColour(const forms::ScrollBar& red, const forms::ScrollBar& green,
                             const forms::ScrollBar& blue) {
    return forms::ColourWord::fromRgb(red.value(), green.value(), blue.value());
}

Palette::Palette(Controls controls, forms::FileSystem& files) : c_(controls), files_(files) {
    for (int i = 0; i < savedSlots; ++i) c_.Label7[i].designTabStop(i == shown_.tabStop);
}

Palette::Operation::Operation(Palette& palette) : palette_(palette) {
    if (palette_.depth_++ == 0) palette_.before_ = palette_.shown_;
}

Palette::Operation::~Operation() {
    if (--palette_.depth_ == 0) palette_.settle();
}

void Palette::settle() {
    // The Tab stop stays on a swatch that shows a colour, whatever the palette shows now.
    shown_.tabStop =
        std::clamp(shown_.tabStop, 0, std::max(lastReachable(shown_.examples, ultimo), 0));
    for (int i = 0; i < savedSlots; ++i) {
        auto& swatch = c_.Label7[i];
        swatch.setBackColour(shown_.colours[i]);
        swatch.setBorder(shown_.selected == i ? forms::Border::None : forms::Border::Single);
        swatch.setTabStop(i == shown_.tabStop);
    }
    c_.Command4.setEnabled(shown_.canDelete());
    // The mode is shown by the two buttons: exactly one of them is enabled.
    c_.Command5.setEnabled(!shown_.examples);
    c_.Command6.setEnabled(shown_.examples);
    const Change change{before_, shown_};
    if (change.any() && onChange) onChange(change);
}

void Palette::paintSlot(int i) {
    shown_.colours[i] =
        forms::ColourWord::fromRgb(component(rojos[i]), component(verdes[i]), component(azules[i]));
}

void Palette::paintAllEmpty() {
    shown_.colours.fill(forms::system_colour::buttonFace);
}

void Palette::setExamples(bool examples) {
    shown_.examples = examples;
}

void Palette::tell(std::string text, const forms::Control* near) {
    c_.window.notify({std::move(text), near});
}

bool Palette::told(const forms::WriteResult& written, const forms::Control& button) {
    if (!written.ok) tell(written.failure, &button);
    if (!written.warning.empty()) tell(written.warning, &button);
    return written.ok;
}

bool Palette::held(forms::Hold& hold, const forms::Control& button, void (Palette::*again)()) {
    hold = holdColours(files_, [this, again] {
        if (runAgain) return runAgain(again);
        (this->*again)();
    });
    if (hold.status == forms::Hold::Status::Failed) tell(hold.failure, &button);
    return hold.status == forms::Hold::Status::Held;
}

void Palette::guardados() {
    const Operation operation(*this);
    const SavedLines read = leerlineas(lineas, files_);
    if (!read.failure.empty()) tell(read.failure, nullptr);
    const int n = read.count();
    for (int i = 0; i < n; ++i) {
        leercolor(lineas[i], rojos[i], verdes[i], azules[i]);
        paintSlot(i);
    }
    ultimo = static_cast<std::int16_t>(n - 1);
    if (ultimo == savedSlots - 1) c_.Command3.setEnabled(false);  // nothing enables it again
    bordes();
}

// Every swatch gets its border back, and with the selection the delete button goes.
void Palette::bordes() {
    const Operation operation(*this);
    shown_.selected = -1;
}

void Palette::Command5_Click() {
    showExamples();
}

void Palette::showExamples() {
    const Operation operation(*this);
    setExamples(true);
    paintAllEmpty();
    // The examples are shown all the same; the user is told only where the built-in ones stand in.
    if (std::string why = leerejemplos(lineas, files_); !why.empty()) tell(std::move(why), nullptr);
    for (int i = 0; i < exampleSlots; ++i) {
        leercolor(lineas[i], rojos[i], verdes[i], azules[i]);
        paintSlot(i);
    }
    bordes();
}

void Palette::Command6_Click() {
    const Operation operation(*this);
    setExamples(false);
    paintAllEmpty();
    guardados();
}

void Palette::startAfresh() {
    const Operation operation(*this);
    c_.Command3.setEnabled(true);
    if (!examplesShown()) {
        paintAllEmpty();
        guardados();
        return;
    }
    // The examples keep the swatches; only the save button follows the new file now.
    Lineas aside;
    if (leerlineas(aside, files_).count() == savedSlots) c_.Command3.setEnabled(false);
}

void Palette::examplesReplaced() {
    if (examplesShown()) showExamples();
}

void Palette::Label7_Click(int index) {
    if (!(index <= ultimo || (index < exampleSlots && examplesShown()))) return;
    const Operation operation(*this);
    elegido = static_cast<std::int16_t>(index);
    // Each bar that changes runs the light panel, which clears the selection.
    c_.HScroll1.setValue(component(rojos[index]));
    c_.HScroll2.setValue(component(verdes[index]));
    c_.HScroll3.setValue(component(azules[index]));
    bordes();
    // The swatch loses its border; the delete button comes with it unless examples are shown.
    shown_.selected = index;

    const model::tintas t =
        model::estimartintas(inRange(rojos[index]), inRange(verdes[index]), inRange(azules[index]));
    switch (t.regla) {
        case model::regla::negro:
            // A black line across the bucket; the first ink bar that changes clears it again.
            c_.surface.filledBox(c_.bucket.left, 4125, c_.bucket.right, 4125, forms::ColourWord{0});
            c_.HScroll4.setValue(100);
            c_.HScroll5.setValue(100);
            c_.HScroll6.setValue(100);
            break;
        case model::regla::gris:
            c_.HScroll4.setValue(0);
            c_.HScroll5.setValue(0);
            c_.HScroll6.setValue(0);
            break;
        case model::regla::estimacion:
            c_.HScroll6.setValue(t.magenta);
            c_.HScroll5.setValue(t.amarillo);
            c_.HScroll4.setValue(t.cian);
            break;
    }
}

void Palette::Label7_MouseMove(int index) {
    if (!examplesShown() && index <= ultimo) c_.Label7[index].setToolTip("Color guardado");
    if (index < exampleSlots && examplesShown()) c_.Label7[index].setToolTip("Ejemplo de color");
}

void Palette::Command3_Click() {
    // From the read that the save starts from to its last write, no other copy changes the file.
    forms::Hold hold;
    if (!held(hold, c_.Command3, &Palette::Command3_Click)) return;
    const Operation operation(*this);
    paintAllEmpty();
    setExamples(false);
    const SavedLines read = leerlineas(lineas, files_);
    const int n = read.count();
    if (!read.n) {
        // Rewriting from a file that could not be read would replace every saved colour.
        tell(read.failure, &c_.Command3);
        tell("no se ha guardado el color visto, para no perder los de «colora»", &c_.Command3);
    } else if (n >= savedSlots) {
        // Another copy of the program filled the file meanwhile: a 23rd line would be dropped
        // at the next rewrite, so nothing is written.
        tell("«colora» ya tiene " + std::to_string(savedSlots) +
                 " colores; no se ha guardado el color visto",
             &c_.Command3);
    } else {
        const forms::ColourWord seen = seenColour(c_.HScroll1, c_.HScroll2, c_.HScroll3);
        const std::string line = lineacolor(seen.red(), seen.green(), seen.blue());
        told(escribirlineas(lineas, n, &line, files_, read.byteOrderMark), c_.Command3);
    }
    guardados();
}

void Palette::Command4_Click() {
    forms::Hold hold;
    if (!held(hold, c_.Command4, &Palette::Command4_Click)) return;
    const Operation operation(*this);
    // The selected colour's line as this window loaded it, to find it again in the file.
    const std::string chosen = elegido >= 0 ? lineas[elegido] : std::string();
    const SavedLines read = leerlineas(lineas, files_);
    const int n = read.count();
    if (!read.n) {
        tell(read.failure, &c_.Command4);
        tell("no se ha eliminado ningún color, para no perder los de «colora»", &c_.Command4);
        paintAllEmpty();
        guardados();
        return;
    }
    if (elegido < 0 || elegido >= n || lineas[elegido] != chosen) {
        // Another copy of the program changed the file behind our back: the selected line is
        // gone, or another colour stands in its place, which the user did not choose.
        tell("«colora» ha cambiado; no se ha eliminado ningún color", &c_.Command4);
        // The reload paints only the lines the file still holds; the swatches past them would
        // otherwise keep colours that are gone.
        paintAllEmpty();
        guardados();
        return;
    }
    if (!read.whole) {
        // The lines past the 22nd go on beyond what a read takes: a rewrite would cut them off.
        tell(
            "«colora» es demasiado grande para reescribirlo entero; no se ha eliminado ningún "
            "color, para no perder sus últimas líneas",
            &c_.Command4);
        paintAllEmpty();
        guardados();
        return;
    }
    for (int k = elegido; k <= n - 2; ++k) lineas[k] = lineas[k + 1];
    // The swatches that fall empty are cleared only once the file has lost its line: after a
    // failed rewrite the reload puts the file's lines back and the palette stays as it was. When
    // another program shortened the file since the last load, the swatches past its new end were
    // still showing colours that are gone; they fall empty too.
    // The lines the palette does not show stay as they are, and the 23rd comes into view.
    if (told(escribirlineas(lineas, n - 1, nullptr, files_, read.byteOrderMark, read.rest),
             c_.Command4)) {
        shown_.selected = -1;  // the selected swatch gets its border back
        // A 23rd line comes into the last swatch, which does not fall empty then.
        const int kept = n - 1 + (read.rest.empty() ? 0 : 1);
        for (int k = kept; k <= std::max(kept, static_cast<int>(ultimo)) && k < savedSlots; ++k) {
            shown_.colours[k] = forms::system_colour::buttonFace;
            c_.Label7[k].setToolTip("");
        }
    }
    guardados();
}

}  // namespace palette
