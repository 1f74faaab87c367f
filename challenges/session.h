#pragma once

// One pupil's way through a set of challenges: which one is on, how near the bars are, the
// hint, the moves each took, and the summary at the end.

#include <string>
#include <string_view>
#include <vector>

#include "challenges/bars.h"
#include "challenges/hint.h"
#include "challenges/sets.h"
#include "model/closeness.h"
#include "model/srgb.h"

namespace challenges {

struct Attempt {
    bool shown = false;    // the challenge came up before the end
    bool reached = false;  // the bars got it, at some moment
    int moves = 0;         // bar moves while it was on, up to the one that reached it
};

class Session final {
public:
    // Starts with the set's first challenge and the experiment's bars as they stand.
    Session(ChallengeSet set, const Bars& bars);

    const ChallengeSet& set() const { return set_; }
    int count() const { return static_cast<int>(set_.targets.size()); }
    int number() const { return current_ + 1; }  // of the challenge on, from 1
    bool finished() const { return finished_; }
    model::Rgb target() const;

    std::string heading() const;  // "Reto 3 de 10"
    std::string task() const;     // "Consigue este color con las tintas"
    const Bars& bars() const { return bars_; }
    model::Rgb colour() const;  // what the bars show: the seen colour or the bucket's
    model::Distance distance() const;
    bool reached() const;               // the challenge on was reached, now or before
    Hint hint() const;                  // to the target from the bars; none once reached
    std::string_view hintText() const;  // empty once reached

    // One move of a bar has ended and the bars stand so; a move that changes nothing is none.
    // Moves count until the challenge is reached and are ignored once the session is finished.
    void moved(const Bars& bars);
    // The next challenge, from the bars as they stand; after the last, the session finishes and
    // this is false.
    bool next();
    void finish();  // "Terminar"

    const std::vector<Attempt>& attempts() const { return attempts_; }
    int reachedCount() const;
    // One line per challenge and a last one with the count: "Reto 1: conseguido en 4
    // movimientos", "Reto 2: no conseguido (6 movimientos)", "Reto 3: no empezado",
    // "Conseguidos: 1 de 10".
    std::vector<std::string> summary() const;

private:
    void show();  // the challenge on has come up: reached already if the bars give it

    ChallengeSet set_;
    Bars bars_;
    int current_ = 0;
    bool finished_ = false;
    std::vector<Attempt> attempts_;
};

}  // namespace challenges
