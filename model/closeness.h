#pragma once

// How near a colour is to the one asked for, as the window says it: a colour difference shown
// with one decimal, and in words.

#include <string>
#include <string_view>

namespace model {

enum class Closeness { veryFar, far, near, veryNear, reached };

// A colour difference as it is shown: rounded to tenths, and the words for that shown value, so
// that the number and the words never disagree. Each bound belongs to the nearer words: 2.0 or
// less is reached, up to 5.0 very near, up to 10.0 near, up to 30.0 far, above 30.0 very far.
struct Distance {
    int tenths = 0;
    Closeness closeness = Closeness::reached;

    friend bool operator==(const Distance&, const Distance&) = default;
};

Distance distance(double difference);

// "muy lejos", "lejos", "cerca", "muy cerca", "¡Conseguido!".
std::string_view words(Closeness closeness);

// The shown value with one decimal and the given separator (the user's): "12,3", "0,0".
std::string oneDecimal(Distance shown, char separator);

}  // namespace model
