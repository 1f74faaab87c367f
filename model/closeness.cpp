#include "model/closeness.h"

#include <cmath>

namespace model {

Distance distance(double difference) {
    // Two screen colours are never much more than 100 apart; a value that is not a number, or
    // a huge one, is held far away, and a negative one, which the formula never gives, at 0.
    const double held = difference < 1e6 ? difference : 1e6;
    const int tenths = held > 0.0 ? static_cast<int>(std::nearbyint(held * 10.0)) : 0;
    const Closeness closeness = tenths <= 20    ? Closeness::reached
                                : tenths <= 50  ? Closeness::veryNear
                                : tenths <= 100 ? Closeness::near
                                : tenths <= 300 ? Closeness::far
                                                : Closeness::veryFar;
    return {tenths, closeness};
}

std::string_view words(Closeness closeness) {
    switch (closeness) {
        case Closeness::veryFar:
            return "muy lejos";
        case Closeness::far:
            return "lejos";
        case Closeness::near:
            return "cerca";
        case Closeness::veryNear:
            return "muy cerca";
        case Closeness::reached:
            break;
    }
    return "¡Conseguido!";
}

std::string oneDecimal(Distance shown, char separator) {
    std::string text = std::to_string(shown.tenths / 10);
    text += separator;
    text += static_cast<char>('0' + shown.tenths % 10);
    return text;
}

}  // namespace model
