// The information panel: the theory text or the about text over the window.
#include "ui/form1.h"
#include "ui/words.h"

namespace ui {
namespace {

constexpr const char* kAcercaDe =
    "'Os doy un mandamiento nuevo:  que os améis los unos a los otros. Que, como yo os he amado, "
    "así  os améis también vosotros los unos a los otros.'      (Jn 13, 34)";

}  // namespace

void Form1::información() {
    Text1.setVisible(true);
    // The layout leaves the box at top 5280; here it spans 100 to 100 + 5200 = 5300, short of the
    // close picture at 5400.
    Text1.setTop(100);
    Text1.setHeight(5200);
    Image3.setVisible(true);
    Command3.setVisible(false);
    Command4.setVisible(false);
    Command5.setVisible(false);
    Command6.setVisible(false);
    // Comes after the top and height are set, since the note's fit starts from them.
    fitPanelToNote();
}

void Form1::Command1_Click() {
    información();
    // Written at each opening because Command2_Click puts the about text in the same box.
    Text1.setText(textoinfo);
    window.announce(std::string(words::kTheoryShown), forms::Announcements::When::AfterAction);
}

void Form1::Command2_Click() {
    información();
    Text1.setText(kAcercaDe);
    window.announce(std::string(words::kAboutShown), forms::Announcements::When::AfterAction);
}

void Form1::Image3_Click() {
    Image3.setVisible(false);
    Text1.setVisible(false);
    // Undoes the hiding in información; the text and position can stay, as the next opening sets
    // both.
    Command3.setVisible(true);
    Command4.setVisible(true);
    Command5.setVisible(true);
    Command6.setVisible(true);
    window.announce(std::string(words::kPanelClosed), forms::Announcements::When::AfterAction);
}

}  // namespace ui
