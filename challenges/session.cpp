/*
 * Keeps one Attempt per target, at the same index, and moves through them with current_. Each
 * change of bars or of challenge measures the distance again and may mark the current attempt
 * reached; nothing clears that mark. Once finished, moves and further steps are ignored, while the
 * attempts stay available for the summary.
 */
#include "challenges/session.h"

#include <algorithm>
#include <utility>

#include "model/ciede2000.h"

namespace challenges {

namespace {

std::string moves(int n) {
    return std::to_string(n) + (n == 1 ? " movimiento" : " movimientos");
}

}  // namespace

// The attempts are sized from set_, not from the parameter, which has already been moved from;
// this relies on set_ being declared before attempts_.
Session::Session(ChallengeSet set, const Bars& bars)
    : set_(std::move(set)), bars_(bars), attempts_(set_.targets.size()) {
    // With no targets there is no attempt to index, so the session finishes before show() can
    // touch one.
    if (set_.targets.empty()) {
        finished_ = true;
        return;
    }
    show();
}

model::Rgb Session::target() const {
    return set_.targets.empty() ? model::Rgb{} : set_.targets[static_cast<std::size_t>(current_)];
}

std::string Session::heading() const {
    return "Reto " + std::to_string(number()) + " de " + std::to_string(count());
}

std::string Session::task() const {
    return "Consigue este color " + std::string(withWhat(set_.experiment));
}

model::Rgb Session::colour() const {
    return colourOf(set_.experiment, bars_);
}

model::Distance Session::distance() const {
    return model::distance(model::colourDifference(target(), colour()));
}

bool Session::reached() const {
    return !attempts_.empty() && attempts_[static_cast<std::size_t>(current_)].reached;
}

Hint Session::hint() const {
    // An attempt reached earlier gives no hint even if the bars have since moved away.
    if (reached() || distance().closeness == model::Closeness::reached) return {};
    return challenges::hint(set_.experiment, target(), bars_);
}

std::string_view Session::hintText() const {
    // Tested here as well because hint() returns the same empty Hint when reached and when no
    // single bar helps; only the second case should give the sentence.
    if (reached() || distance().closeness == model::Closeness::reached) return {};
    return challenges::hintText(set_.experiment, hint());
}

void Session::show() {
    Attempt& attempt = attempts_[static_cast<std::size_t>(current_)];
    attempt.shown = true;
    // Bars left over from the previous challenge may already match, which gives a challenge
    // reached in 0 moves.
    if (distance().closeness == model::Closeness::reached) attempt.reached = true;
}

void Session::moved(const Bars& bars) {
    if (finished_ || bars == bars_) return;
    // The bars are stored even when the attempt is already reached, so the colour shown keeps
    // following them while the count stands still.
    bars_ = bars;
    Attempt& attempt = attempts_[static_cast<std::size_t>(current_)];
    if (attempt.reached) return;
    // Counted before the distance is tested, so the move that reaches the target is included:
    // three misses and a hit make 4.
    ++attempt.moves;
    if (distance().closeness == model::Closeness::reached) attempt.reached = true;
}

bool Session::next() {
    if (finished_) return false;
    // current_ stays on the last challenge, so target() and the attempt lookups remain in range
    // after the end.
    if (current_ + 1 >= count()) {
        finished_ = true;
        return false;
    }
    ++current_;
    show();
    return true;
}

void Session::finish() {
    finished_ = true;
}

int Session::reachedCount() const {
    return static_cast<int>(std::count_if(attempts_.begin(), attempts_.end(),
                                          [](const Attempt& a) { return a.reached; }));
}

std::vector<std::string> Session::summary() const {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < attempts_.size(); ++i) {
        const Attempt& attempt = attempts_[i];
        std::string line = "Reto " + std::to_string(i + 1) + ": ";
        // Challenges after the one where finish() was called were never shown, which sets them
        // apart from those tried without success.
        if (!attempt.shown) {
            line += "no empezado";
        } else if (attempt.reached) {
            line += "conseguido en " + moves(attempt.moves);
        } else {
            line += "no conseguido (" + moves(attempt.moves) + ")";
        }
        lines.push_back(std::move(line));
    }
    lines.push_back("Conseguidos: " + std::to_string(reachedCount()) + " de " +
                    std::to_string(count()));
    return lines;
}

}  // namespace challenges
