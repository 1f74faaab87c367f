#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace forms {

// What the window tells a screen reader user that an action did, beyond what the focused control
// says by itself: "Color guardado 3", the seen colour once the keys stop. The window's procedures
// say it; a binding presents it at the time this queue gives (a notification on the desktop, a
// polite live region in the page), so both present the same words at the same moments.
//
// An action's own result (a save, a pick, the panel opened) is said as soon as the action is
// over; what follows a value that the keys keep changing (the seen colour, the bucket) only once
// no input came for `kQuietMilliseconds`, so nothing is said while keys are still arriving. A
// newer announcement makes an older one that was not said yet stale: it is dropped.
class Announcements final {
public:
    // Long enough to span the gaps of a held key's repeat (about 33 ms) and of quick presses,
    // short enough to follow the last press closely.
    static constexpr std::int64_t kQuietMilliseconds = 500;

    enum class When {
        AfterAction,  // said once the action is over; several in one action are said together
        OnceQuiet,    // said once the input rests; a result of the action itself goes first
        WithValue,    // said after the value that waits for the input to rest, as part of it
    };

    void say(std::string text, When when) {
        if (text.empty()) return;
        if (when == When::OnceQuiet) {
            if (results_.empty()) value_ = std::move(text);
            return;
        }
        if (when == When::WithValue) {
            if (results_.empty()) value_ += (value_.empty() ? "" : ". ") + text;
            return;
        }
        value_.clear();
        if (std::find(results_.begin(), results_.end(), text) == results_.end())
            results_.push_back(std::move(text));
    }

    // The binding: a key or a button of the pointer went down at `now`, in milliseconds of any
    // steady clock.
    void input(std::int64_t now) { lastInput_ = now; }

    // When the pending announcement is due, if one is pending: the binding asks `take` then.
    std::optional<std::int64_t> dueAt() const {
        if (!results_.empty()) return std::int64_t{0};
        if (value_.empty()) return std::nullopt;
        return lastInput_ ? *lastInput_ + kQuietMilliseconds : 0;
    }

    // The text to present at `now`, once; empty when nothing is due. A value that waited for the
    // keys to rest and came back to what was said last is not said again.
    std::string take(std::int64_t now) {
        const auto due = dueAt();
        if (!due || now < *due) return {};
        std::string text;
        if (!results_.empty()) {
            for (const std::string& result : results_) text += (text.empty() ? "" : ". ") + result;
            results_.clear();
        } else {
            text = std::exchange(value_, {});
            if (text == lastSaid_) return {};
        }
        lastSaid_ = text;
        return text;
    }

private:
    std::vector<std::string> results_;  // of the action just over, each once
    std::string value_;                 // the last moving value's result, waiting for quiet
    std::optional<std::int64_t> lastInput_;
    std::string lastSaid_;
};

}  // namespace forms
