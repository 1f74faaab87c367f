// The light experiment: value labels, beams and the seen colour.
#include <string>
#include <utility>

#include "forms/colour_word.h"
#include "forms/spoken.h"
#include "model/colour_names.h"
#include "model/srgb.h"
#include "ui/form1.h"
#include "ui/words.h"

namespace ui {

void Form1::lightChanged(forms::ScrollBar& bar, forms::Label& label, forms::Line& beam, int shift) {
    const int v = bar.value();
    label.setCaption(std::to_string(v));
    if (v > 0) {
        beam.setVisible(true);
        beam.setColour(forms::ColourWord{static_cast<std::uint32_t>(v) << shift});
    } else {
        beam.setVisible(false);  // the colour stays as it was
    }
    Shape2.setBackColour(palette::seenColour(HScroll1, HScroll2, HScroll3));
    palette.bordes();
    speakLight(label);
    // The bar says its new value itself; the colour seen follows once the keys rest.
    window.announce(Shape2.spoken(), forms::Announcements::When::OnceQuiet);
}

void Form1::speakLight(forms::Label& label) {
    namespace spoken = forms::spoken;
    label.setSpoken(spoken::number(label.spokenName(), label.caption()));
    // The name is found once a step, for the ear and for the tip.
    const std::string_view name = words::colourName(Shape2.backColour());
    Shape2.setSpoken(words::named(Shape2.spokenName(), Shape2.backColour(), name));
    nameSeen(name);
}

void Form1::nameSeen(std::string_view name) {
    const forms::ColourWord seen = Shape2.backColour();
    if (seen.isSystem()) return;  // no colour seen yet
    std::string tip(name);
    if (const std::string how = model::seenAs(vision_, model::Rgb::fromWord(seen.word()));
        !how.empty())
        tip += ", " + how;
    Shape2.setToolTip(std::move(tip));
}

void Form1::HScroll1_Change() {
    lightChanged(HScroll1, Label1, Line1, 0);
}
void Form1::HScroll2_Change() {
    lightChanged(HScroll2, Label2, Line2, 8);
}
void Form1::HScroll3_Change() {
    lightChanged(HScroll3, Label3, Line3, 16);
}

}  // namespace ui
