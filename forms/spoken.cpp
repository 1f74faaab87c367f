#include "forms/spoken.h"

namespace forms::spoken {
namespace {

std::string joined(std::string_view name, std::string_view separator, std::string_view value) {
    std::string text(name);
    text += separator;
    text += value;
    return text;
}

}  // namespace

std::string colour(ColourWord colour) {
    if (colour.isSystem()) return "ninguno";
    return "rojo " + std::to_string(colour.red()) + ", verde " + std::to_string(colour.green()) +
           ", azul " + std::to_string(colour.blue());
}

std::string amount(std::string_view name, int value, int maximum) {
    return joined(name, ", ", std::to_string(value) + " de " + std::to_string(maximum));
}

std::string number(std::string_view name, std::string_view caption) {
    return joined(name, ", ", caption);
}

std::string share(std::string_view name, std::string_view caption) {
    return joined(name, ", ", std::string(caption) + " por ciento");
}

std::string colourOf(std::string_view name, ColourWord shown) {
    return joined(name, ": ", colour(shown));
}

std::string swatch(Holds holds, int number, ColourWord shown, bool selected) {
    const std::string n = std::to_string(number);
    std::string text;
    switch (holds) {
        case Holds::Saved:
            text = "Color guardado " + n + ": " + colour(shown);
            break;
        case Holds::Example:
            text = "Ejemplo " + n + ": " + colour(shown);
            break;
        case Holds::Nothing:
            text = "Hueco vacío " + n;
            break;
    }
    if (selected) text += ", seleccionado";
    return text;
}

std::string bucket(std::string_view name, ColourWord mixed, bool empty) {
    return joined(name, ": ", empty ? std::string("vacía") : colour(mixed));
}

}  // namespace forms::spoken
