// The views for other eyes: the window's colours as an eye without one cone type, or without
// colour, sees them, the note that says so, and what each view is.
#include <memory>
#include <string>

#include "forms/colour_word.h"
#include "model/srgb.h"
#include "model/vision.h"
#include "ui/form1.h"
#include "ui/words.h"

namespace ui {
namespace {

// The panel's place as the information procedure gives it, and below the note.
constexpr int kPanelTop = 100;
constexpr int kPanelBottom = 5300;
constexpr int kBelowNote = 300;

forms::ColourFilter filterFor(model::Vision vision) {
    if (vision == model::Vision::normal) return {};
    // Built once per choice (a third of a millisecond) and shared by every copy of the filter.
    auto filter = std::make_shared<const model::VisionFilter>(vision);
    return [filter](forms::ColourWord colour) {
        return forms::ColourWord{(*filter)(model::Rgb::fromWord(colour.word())).word()};
    };
}

}  // namespace

void Form1::setVision(model::Vision vision) {
    const bool changed = vision != vision_;
    vision_ = vision;
    if (changed) window.setColourFilter(filterFor(vision));
    const model::VisionTexts& texts = model::texts(vision);
    // A blank keeps the words off the note's left border, as the caption starts right inside it.
    Label19.setCaption(texts.note.empty() ? std::string() : " " + std::string(texts.note));
    Label19.setSpoken(words::viewNote(texts.note));
    Label19.setVisible(vision != model::Vision::normal);
    for (const auto& [entry, index] : viewEntries_)
        window.menu().setChecked(index, entry == vision);
    fitPanelToNote();
    nameSeen(words::colourName(Shape2.backColour()));
}

void Form1::chooseVision(model::Vision vision) {
    setVision(vision);
    window.announce(words::viewChosen(model::texts(vision).with),
                    forms::Announcements::When::AfterAction);
}

void Form1::explain(model::Vision vision) {
    const model::VisionTexts& texts = model::texts(vision);
    información();
    Text1.setText(std::string(texts.name) + "\r\n\r\n" + std::string(texts.explanation));
    window.announce(words::explanationShown(texts.name), forms::Announcements::When::AfterAction);
}

void Form1::fitPanelToNote() {
    if (!Text1.visible()) return;
    const int top = Label19.visible() ? kBelowNote : kPanelTop;
    Text1.setTop(top);
    Text1.setHeight(kPanelBottom - top);
}

}  // namespace ui
