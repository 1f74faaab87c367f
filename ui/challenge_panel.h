#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "challenges/session.h"
#include "challenges/sets.h"
#include "forms/controls.h"
#include "forms/file_system.h"
#include "forms/window.h"

namespace ui {

// The challenges, in a panel that stands beside the form: the colour to get, how near the bars
// have brought it, a hint, and at the end what a pupil reached. The sets come in order, the
// teacher's "retos" first when the working folder has one. While the panel is closed its controls
// are hidden and the window is the form alone.
class ChallengePanel final {
public:
    // The light bars and the ink bars in the window's order (red, green, blue; cyan, yellow,
    // magenta); "retos" is read through `files`; the distance is written with `decimalSeparator`.
    ChallengePanel(forms::Window& window, std::array<const forms::ScrollBar*, 3> lights,
                   std::array<const forms::ScrollBar*, 3> inks, forms::FileSystem& files,
                   char decimalSeparator);
    ChallengePanel(const ChallengePanel&) = delete;
    ChallengePanel& operator=(const ChallengePanel&) = delete;

    // The panel's width beside the form, in twips.
    static constexpr int kWidth = 3600;

    // Each control has one row in challenge_layout.cpp.
    forms::Line Line21;                // the edge between the form and the panel
    forms::Label Label8;               // the set's name
    forms::Picture Image4;             // closes the panel
    forms::Label Label9;               // "Reto 3 de 10"
    forms::Label Label10;              // the task
    forms::Label Label11, Label12;     // the colour to get, and the bars' colour
    forms::Label Label13, Label14;     // their captions
    forms::Label Label15, Label16;     // the distance, and its words
    forms::Label Label17;              // the hint
    forms::Label Label18;              // what the teacher's file gave
    forms::TextBox Text2;              // the summary
    forms::Button Command7, Command8;  // "Siguiente", "Terminar"

    // Lays the panel's controls in front of the form's and puts its stops after the form's in the
    // keyboard order (challenge_layout.cpp).
    void layOut();
    // The panel's controls, back to front.
    const std::vector<forms::Control*>& controls() const { return controls_; }

    bool isOpen() const { return open_; }
    // "Retos": opens the panel with the first set, reading "retos" again. Open already, it says
    // where the pupil is; or, `again`, starts over from the file as it is now.
    void open(bool again = false);
    void Image4_Click();    // closes it
    void Command7_Click();  // the next challenge; at the summary, the next set
    void Command8_Click();  // the summary now

    // The user's separator, learnt once the window is shown (see Form1::setDecimalSeparator).
    void setDecimalSeparator(char separator);

    // After a bar's change: a move of the bars the challenge uses.
    void barMoved();
    // The bar changes of one action (a swatch loads six bars) count as one move, said with the
    // action's result, while this is held.
    class OneMove final {
    public:
        explicit OneMove(ChallengePanel& panel);
        ~OneMove();
        OneMove(const OneMove&) = delete;
        OneMove& operator=(const OneMove&) = delete;

    private:
        ChallengePanel& panel_;
    };
    OneMove oneMove() { return OneMove(*this); }

    const std::optional<challenges::Session>& session() const { return session_; }

private:
    challenges::Bars bars(challenges::Experiment experiment) const;
    void readSets();
    void startSet(std::size_t index);
    void moved();
    // Shows the challenge on, or the summary once the set is over.
    void show();
    void showChallenge();
    void showSummary();
    void setShown(bool playing);
    // What a screen reader hears: the challenge on, the distance and hint, the summary.
    std::string challengeSpoken() const;
    std::string distanceSpoken() const;
    std::string summarySpoken() const;

    forms::Window& window_;
    std::array<const forms::ScrollBar*, 3> lights_;
    std::array<const forms::ScrollBar*, 3> inks_;
    forms::FileSystem& files_;
    char decimalSeparator_;
    std::vector<forms::Control*> controls_;
    std::vector<challenges::ChallengeSet> sets_;
    std::size_t setIndex_ = 0;
    std::string fileMessage_;  // about "retos", for the run's first set
    std::optional<challenges::Session> session_;
    bool open_ = false;
    int holding_ = 0;
    bool heldMove_ = false;
};

}  // namespace ui
