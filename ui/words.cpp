/*
 * Builds the Spanish sentences that the window hands to a screen reader, as pure functions that
 * keep no state. Two private helpers carry the shared wording: one says what a numbered swatch
 * holds, the other puts a colour's name before its spoken value. The sentences about swatches, the
 * bucket and the palette's actions are put together from these, so a change in a helper's wording
 * shows in all its callers.
 */
#include "ui/words.h"

#include "forms/spoken.h"
#include "model/colour_names.h"
#include "model/srgb.h"

namespace ui::words {
namespace {

std::string holding(palette::Holds holds, int number) {
    const std::string n = std::to_string(number);
    switch (holds) {
        case palette::Holds::Saved:
            return "Color guardado " + n;
        case palette::Holds::Example:
            return "Ejemplo " + n;
        case palette::Holds::Nothing:
            break;
    }
    return "Hueco vacío " + n;
}

// "naranja, rojo 255, verde 128, azul 0"; "ninguno" for a system colour.
std::string withName(forms::ColourWord colour, std::string_view name) {
    // Tested first because a system colour has no name here; the name passed in is then ignored.
    if (colour.isSystem()) return forms::spoken::colour(colour);
    return std::string(name) + ", " + forms::spoken::colour(colour);
}
std::string withName(forms::ColourWord colour) {
    return withName(colour, colourName(colour));
}

}  // namespace

std::string_view colourName(forms::ColourWord colour) {
    // A system colour must not reach Rgb::fromWord as if its word held red, green and blue;
    // callers get an empty view instead.
    if (colour.isSystem()) return {};
    return model::colourName(model::Rgb::fromWord(colour.word()));
}

std::string named(std::string_view name, forms::ColourWord colour) {
    return std::string(name) + ", " + withName(colour);
}

std::string named(std::string_view name, forms::ColourWord colour, std::string_view colourName) {
    return std::string(name) + ", " + withName(colour, colourName);
}

std::string swatch(palette::Holds holds, int number, forms::ColourWord colour, bool selected) {
    std::string text = holding(holds, number);
    // An empty swatch still comes with a colour, which is left unspoken.
    if (holds != palette::Holds::Nothing) text += ", " + withName(colour);
    if (selected) text += ", seleccionado";
    return text;
}

// The caller decides emptiness; when empty is true, mixed is not read.
std::string bucket(std::string_view name, forms::ColourWord mixed, bool empty) {
    std::string text(name);
    return text + ", " + (empty ? std::string("vacía") : withName(mixed));
}

std::string spokenShare(int amount, int total, char separator) {
    if (amount <= 0 || total <= 0) return "0";
    // Tenths of a percent, exactly: 1000 · amount / total, halves up.
    const int tenths = (2000 * amount + total) / (2 * total);
    std::string text = std::to_string(tenths / 10);
    // A zero tenth is dropped with its separator, so 400 reads "40" and 333 reads "33,3".
    if (tenths % 10 != 0) text.append(1, separator).append(std::to_string(tenths % 10));
    return text;
}

std::string inkMoved(std::string_view share, std::string_view bucket) {
    return std::string(share) + ". " + std::string(bucket);
}

std::string picked(palette::Holds holds, int number, std::string_view seen, int cyan, int yellow,
                   int magenta) {
    return holding(holds, number) + " elegido. " + std::string(seen) + ". Tintas estimadas, cian " +
           std::to_string(cyan) + ", amarillo " + std::to_string(yellow) + ", magenta " +
           std::to_string(magenta);
}

std::string saved(int number, forms::ColourWord colour) {
    return swatch(palette::Holds::Saved, number, colour, false);
}

std::string deleted(int number, forms::ColourWord colour) {
    // The colour has to be read before the deletion, as deleteSelected() does, since the swatch no
    // longer holds it afterwards.
    return holding(palette::Holds::Saved, number) + " eliminado, " + withName(colour);
}

std::string examplesShown(int count) {
    return "Se ven los " + std::to_string(count) + " ejemplos de color";
}

std::string savedShown(int count) {
    // Zero and one need their own sentences because the last one is plural. announceShown() passes
    // ultimo + 1, so an ultimo of -1 arrives here as 0.
    if (count == 0) return "Se ve la paleta vacía, sin colores guardados";
    if (count == 1) return "Se ve el único color guardado";
    return "Se ven los " + std::to_string(count) + " colores guardados";
}

std::string viewNote(std::string_view note) {
    std::string text(note);
    // Only the first colon is replaced, and a note without one, the empty note included, comes
    // back unchanged.
    if (const auto colon = text.find(':'); colon != std::string::npos) text[colon] = ',';
    return text;
}

std::string viewChosen(std::string_view with) {
    if (with.empty()) return "Se ven los colores verdaderos";
    return "Se ven los colores como los ve una persona " + std::string(with);
}

std::string explanationShown(std::string_view viewName) {
    std::string name(viewName);
    // The views' names begin with a capital of plain ASCII.
    if (!name.empty() && name[0] >= 'A' && name[0] <= 'Z')
        name[0] = static_cast<char>(name[0] - 'A' + 'a');
    return "Información abierta, qué es la " + name;
}

}  // namespace ui::words
