// The challenges panel's procedures: opening it on the sets, following the bars, the buttons.
#include "ui/challenge_panel.h"

#include <string_view>
#include <utility>

#include "challenges/teacher_file.h"
#include "forms/spoken.h"
#include "model/colour_names.h"

namespace ui {
namespace {

using When = forms::Announcements::When;

forms::ColourWord wordOf(model::Rgb colour) {
    return forms::ColourWord::fromRgb(colour.r, colour.g, colour.b);
}

// "Color del reto, naranja, rojo 255, verde 128, azul 0".
std::string colourSpoken(std::string_view name, model::Rgb colour) {
    return forms::spoken::colourOf(
        std::string(name) + ", " + std::string(model::colourName(colour)), wordOf(colour));
}

// A screen reader reads a colon out as a word: the summary's lines are said with commas.
std::string withoutColons(std::string line) {
    // The search resumes at the replaced place, which no longer holds a colon, so it moves on and
    // ends. A colon with no space after it stays.
    for (std::size_t at = line.find(": "); at != std::string::npos; at = line.find(": ", at))
        line.replace(at, 2, ", ");
    return line;
}

}  // namespace

// The window and the files are held by reference and the bars by pointer, so they must outlive the
// panel. Each array's order is the order in which the session gets the values.
ChallengePanel::ChallengePanel(forms::Window& window, std::array<const forms::ScrollBar*, 3> lights,
                               std::array<const forms::ScrollBar*, 3> inks,
                               forms::FileSystem& files, char decimalSeparator)
    : window_(window),
      lights_(lights),
      inks_(inks),
      files_(files),
      decimalSeparator_(decimalSeparator) {}

// Reads the bars as they stand now, from the three that belong to the experiment. Comparing this
// with the session's own bars tells whether anything has moved.
challenges::Bars ChallengePanel::bars(challenges::Experiment experiment) const {
    const auto& bars = experiment == challenges::Experiment::lights ? lights_ : inks_;
    return {bars[0]->value(), bars[1]->value(), bars[2]->value()};
}

// On an open panel this just repeats the current challenge, and the progress is kept. With again
// set, the sets are read afresh and play restarts at the first one.
void ChallengePanel::open(bool again) {
    if (open_ && !again) {
        window_.announce(challengeSpoken(), When::AfterAction);
        return;
    }
    open_ = true;
    readSets();
    window_.setSideWidth(kWidth);
    Line21.setVisible(true);
    Label8.setVisible(true);
    Image4.setVisible(true);
    Command7.setVisible(true);
    Command8.setVisible(true);
    startSet(0);
    // The words come from the session and from labels that startSet fills, so they are put
    // together after it.
    std::string said = "Retos abiertos. " + challengeSpoken();
    if (!fileMessage_.empty()) said += ". " + fileMessage_;
    window_.announce(said, When::AfterAction);
}

// The teacher's set goes in first when the file gives one, so index 0 is where its message
// belongs. If the file gives no set, the first built-in one takes index 0 and the message is shown
// with that.
void ChallengePanel::readSets() {
    sets_.clear();
    fileMessage_.clear();
    if (const auto teacher = challenges::readTeacherSet(files_)) {
        fileMessage_ = teacher->message();
        // Each refused line names itself; a file that gave nothing says why.
        for (const std::string& line : teacher->refused) window_.notify({line, &Label18});
        if (const auto set = teacher->set())
            sets_.push_back(*set);
        else
            window_.notify({fileMessage_, &Label18});
    }
    for (auto& set : challenges::builtInSets()) sets_.push_back(std::move(set));
}

// The index must be below the number of sets. The new session replaces the old one and starts from
// the bars' present values, so a bar that has not moved since counts as no move.
void ChallengePanel::startSet(std::size_t index) {
    setIndex_ = index;
    const challenges::ChallengeSet& set = sets_[index];
    session_.emplace(set, bars(set.experiment));
    Label8.setCaption(set.name);
    Label8.setSpoken(forms::spoken::number(Label8.spokenName(), set.name));
    show();
}

// Dropping the session makes later bar moves and button clicks return at their first check. A
// second close does nothing and announces nothing.
void ChallengePanel::Image4_Click() {
    if (!open_) return;
    open_ = false;
    session_.reset();
    for (forms::Control* control : controls_) control->setVisible(false);
    window_.setSideWidth(0);
    window_.announce("Retos cerrados", When::AfterAction);
}

void ChallengePanel::Command7_Click() {
    if (!session_) return;
    if (session_->finished()) {
        // After the last set comes the first again: with three sets, index 2 gives (2 + 1) % 3 =
        // 0.
        startSet((setIndex_ + 1) % sets_.size());
        window_.announce(Label8.caption() + ". " + challengeSpoken(), When::AfterAction);
        return;
    }
    session_->next();
    show();
    // The step may have ended the set, so what to say is chosen after it.
    window_.announce(session_->finished() ? summarySpoken() : challengeSpoken(), When::AfterAction);
}

void ChallengePanel::Command8_Click() {
    if (!session_ || session_->finished()) return;
    session_->finish();
    show();
    window_.announce(summarySpoken(), When::AfterAction);
}

// The hold is checked before the bars are compared: while several bars are being set, the values
// may be halfway, and they are judged once at the end of the hold.
void ChallengePanel::barMoved() {
    if (!session_ || session_->finished()) return;
    if (holding_ > 0) {
        heldMove_ = true;
        return;
    }
    if (bars(session_->set().experiment) == session_->bars()) return;  // the other experiment's
    moved();
    // The bar says its value and the window what it shows; the distance follows with that.
    window_.announce(distanceSpoken(), When::WithValue);
}

// Holds are counted, so they may nest.
ChallengePanel::OneMove::OneMove(ChallengePanel& panel) : panel_(panel) {
    ++panel_.holding_;
}

// The flag is read and cleared by the outermost hold alone: with two nested, the inner goes from 2
// to 1 and returns, the outer reaches 0 and acts. The session may have closed or finished
// meanwhile, and bars that ended where they began make no move, so both cases are left out.
ChallengePanel::OneMove::~OneMove() {
    if (--panel_.holding_ > 0 || !std::exchange(panel_.heldMove_, false)) return;
    auto& session = panel_.session_;
    if (!session || session->finished() ||
        panel_.bars(session->set().experiment) == session->bars())
        return;
    panel_.moved();
    panel_.window_.announce(panel_.distanceSpoken(), When::AfterAction);
}

// Needs a session that is still playing, which both callers check first.
void ChallengePanel::moved() {
    session_->moved(bars(session_->set().experiment));
    showChallenge();
}

// On a closed panel the separator is just kept for the next opening.
void ChallengePanel::setDecimalSeparator(char separator) {
    decimalSeparator_ = separator;
    if (open_ && session_) show();
}

// Needs a session. The labels are refilled from it each time, so this can be called again without
// changing the progress.
void ChallengePanel::show() {
    setShown(!session_->finished());
    if (session_->finished())
        showSummary();
    else
        showChallenge();
    Command7.setToolTip(session_->finished() ? "Siguiente conjunto de retos" : "Siguiente reto");
    Command7.setSpoken(Command7.toolTip());
    Command8.setEnabled(!session_->finished());
}

// The challenge's labels and the summary take turns in the same area, so one side is hidden as the
// other is shown.
void ChallengePanel::setShown(bool playing) {
    for (forms::Label* label :
         {&Label9, &Label10, &Label11, &Label12, &Label13, &Label14, &Label15, &Label16})
        label->setVisible(playing);
    if (!playing) Label17.setVisible(false);  // the challenge's own view shows it
    // What the file gave is said with the first set, the one it concerns.
    Label18.setVisible(playing && setIndex_ == 0 && !fileMessage_.empty());
    Text2.setVisible(!playing);
}

void ChallengePanel::showChallenge() {
    const challenges::Session& s = *session_;
    Label9.setCaption(s.heading());
    Label9.setSpoken(s.heading());
    Label10.setCaption(s.task());
    Label10.setSpoken(s.task());
    Label11.setBackColour(wordOf(s.target()));
    Label11.setSpoken(colourSpoken(Label11.spokenName(), s.target()));
    Label12.setBackColour(wordOf(s.colour()));
    Label12.setSpoken(colourSpoken(Label12.spokenName(), s.colour()));
    Label13.setCaption("Este color");
    Label14.setCaption("Tu color");
    const model::Distance distance = s.distance();
    const std::string shown = model::oneDecimal(distance, decimalSeparator_);
    Label15.setCaption("Distancia: " + shown);
    // The spoken text is rebuilt from the label's name each time, so earlier values do not pile
    // up. distanceSpoken reads it back from here.
    Label15.setSpoken(Label15.spokenName() + " " + shown + ", " +
                      std::string(model::words(distance.closeness)));
    Label16.setCaption(std::string(model::words(distance.closeness)));
    const std::string_view hint = s.hintText();
    // A challenge with no hint hides the label, and distanceSpoken goes by that visibility.
    Label17.setVisible(!hint.empty());
    Label17.setCaption(hint.empty() ? "" : "Pista: " + std::string(hint));
    Label17.setSpoken(forms::spoken::number(Label17.spokenName(), hint));
    Label18.setCaption(fileMessage_);
    Label18.setSpoken(fileMessage_.empty() ? Label18.spokenName() : fileMessage_);
}

void ChallengePanel::showSummary() {
    std::string text;
    // The line break goes before a line once there is text, so none is left at the end: two lines
    // a and b give a, a break, b.
    for (const std::string& line : session_->summary()) text += (text.empty() ? "" : "\r\n") + line;
    Text2.setText(std::move(text));
}

std::string ChallengePanel::challengeSpoken() const {
    const challenges::Session& s = *session_;
    if (s.finished()) return summarySpoken();
    return s.heading() + ". " + colourSpoken(s.task(), s.target()) + ". " + distanceSpoken();
}

// Takes the words from the labels as last shown, so showChallenge must run first or the old
// distance is said.
std::string ChallengePanel::distanceSpoken() const {
    std::string said = Label15.spoken();
    if (Label17.visible()) said += ". " + Label17.spoken();
    return said;
}

std::string ChallengePanel::summarySpoken() const {
    std::string said = "Fin de los retos";
    for (const std::string& line : session_->summary()) said += ". " + withoutColons(line);
    return said;
}

}  // namespace ui
