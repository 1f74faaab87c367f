/*
 * Builds each sentence by plain concatenation; the forms that start with a name share one helper,
 * which alone sets the separator.
 */
#include "forms/spoken.h"

namespace forms::spoken {
namespace {

std::string joined(std::string_view name, std::string_view value) {
    std::string text(name);
    text += ", ";
    text += value;
    return text;
}

}  // namespace

std::string colour(ColourWord colour) {
    // Leaves before the components are read, so colourOf gives the name followed by "ninguno".
    if (colour.isSystem()) return "ninguno";
    return "rojo " + std::to_string(colour.red()) + ", verde " + std::to_string(colour.green()) +
           ", azul " + std::to_string(colour.blue());
}

std::string outOf(int value, int maximum) {
    return std::to_string(value) + " de " + std::to_string(maximum);
}

std::string number(std::string_view name, std::string_view caption) {
    return joined(name, caption);
}

std::string share(std::string_view name, std::string_view percent) {
    // The percentage arrives as text and is not parsed: "40" becomes "40 por ciento", so it should
    // carry no sign.
    return joined(name, std::string(percent) + " por ciento");
}

std::string colourOf(std::string_view name, ColourWord shown) {
    return joined(name, colour(shown));
}

}  // namespace forms::spoken
