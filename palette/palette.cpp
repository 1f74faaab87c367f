#include "palette/palette.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "forms/colour_word.h"
#include "model/estimate.h"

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

void Palette::paintSlot(int i) {
    c_.Label7[i].setBackColour(forms::ColourWord::fromRgb(component(rojos[i]), component(verdes[i]),
                                                          component(azules[i])));
}

void Palette::paintAllEmpty() {
    for (auto& swatch : c_.Label7) swatch.setBackColour(forms::system_colour::buttonFace);
}

void Palette::tell(std::string text, const forms::Control* near) {
    c_.window.notify({std::move(text), near});
}

bool Palette::told(const forms::WriteResult& written, const forms::Control& button) {
    if (!written.ok) tell(written.failure, &button);
    if (!written.warning.empty()) tell(written.warning, &button);
    return written.ok;
}

void Palette::guardados() {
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

void Palette::bordes() {
    for (auto& swatch : c_.Label7) swatch.setBorder(forms::Border::Single);
    c_.Command4.setEnabled(false);
    speakSwatches();
}

Holds Palette::holds(int index) const {
    if (c_.Label7[index].backColour().isSystem()) return Holds::Nothing;
    return examplesShown() && index < exampleSlots ? Holds::Example : Holds::Saved;
}

void Palette::speakSwatches() {
    for (int i = 0; i < savedSlots; ++i) {
        auto& swatch = c_.Label7[i];
        swatch.setSpoken(c_.swatchWords(holds(i), i + 1, swatch.backColour(),
                                        swatch.border() == forms::Border::None));
    }
}

void Palette::Command5_Click() {
    c_.Command5.setEnabled(false);
    c_.Command6.setEnabled(true);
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
    c_.Command5.setEnabled(true);
    c_.Command6.setEnabled(false);
    paintAllEmpty();
    guardados();
}

void Palette::Label7_Click(int index) {
    if (!(index <= ultimo || (index < exampleSlots && examplesShown()))) return;
    elegido = static_cast<std::int16_t>(index);
    // Each bar that changes runs the light panel, which clears the selection borders.
    c_.HScroll1.setValue(component(rojos[index]));
    c_.HScroll2.setValue(component(verdes[index]));
    c_.HScroll3.setValue(component(azules[index]));
    bordes();
    c_.Label7[index].setBorder(forms::Border::None);
    if (!examplesShown()) c_.Command4.setEnabled(true);
    speakSwatches();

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
    paintAllEmpty();
    c_.Command6.setEnabled(false);
    c_.Command5.setEnabled(true);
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
        const std::string seen =
            lineacolor(c_.HScroll1.value(), c_.HScroll2.value(), c_.HScroll3.value());
        told(escribirlineas(lineas, n, &seen, files_, read.byteOrderMark), c_.Command3);
    }
    guardados();
}

void Palette::Command4_Click() {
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
    for (int k = elegido; k <= n - 2; ++k) lineas[k] = lineas[k + 1];
    // The swatches that fall empty are cleared only once the file has lost its line: after a
    // failed rewrite the reload puts the file's lines back and the palette stays as it was. When
    // another program shortened the file since the last load, the swatches past its new end were
    // still showing colours that are gone; they fall empty too.
    if (told(escribirlineas(lineas, n - 1, nullptr, files_, read.byteOrderMark), c_.Command4)) {
        c_.Label7[elegido].setBorder(forms::Border::Single);
        for (int k = n - 1; k <= std::max(n - 1, static_cast<int>(ultimo)); ++k) {
            c_.Label7[k].setBackColour(forms::system_colour::buttonFace);
            c_.Label7[k].setToolTip("");
        }
    }
    guardados();
}

}  // namespace palette
