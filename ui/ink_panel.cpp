// The ink experiment: share labels, tube fills and the bucket, redrawn whole at every ink change.
#include <cstdint>
#include <utility>

#include "forms/colour_word.h"
#include "forms/spoken.h"
#include "model/mixture.h"
#include "ui/bucket.h"
#include "ui/form1.h"
#include "ui/inks.h"
#include "ui/words.h"

namespace ui {
namespace {

constexpr std::int16_t kFillBottom = 4485;

// A tube's fill top: whole twips, handed to the surface as a real.
float fillTop(std::int16_t amount) {
    return static_cast<float>(static_cast<std::int16_t>(kFillBottom - model::alturaTubo(amount)));
}

}  // namespace

void Form1::porcentaje() {
    const auto c = static_cast<std::int16_t>(HScroll4.value());
    const auto y = static_cast<std::int16_t>(HScroll5.value());
    const auto m = static_cast<std::int16_t>(HScroll6.value());
    const auto total = static_cast<std::int16_t>(c + y + m);
    Label4.setCaption(model::cuota(c, total, decimalSeparator_));
    Label5.setCaption(model::cuota(y, total, decimalSeparator_));
    Label6.setCaption(model::cuota(m, total, decimalSeparator_));
}

void Form1::setDecimalSeparator(char separator) {
    decimalSeparator_ = separator;
    porcentaje();
    speakInks();
    retos.setDecimalSeparator(separator);
}

void Form1::relleno() {
    auto& surface = window.surface();
    const auto c = static_cast<std::int16_t>(HScroll4.value());
    const auto y = static_cast<std::int16_t>(HScroll5.value());
    const auto m = static_cast<std::int16_t>(HScroll6.value());
    if (m != 0) surface.filledBox(2215, fillTop(m), 2490, kFillBottom, kMagenta);
    if (y != 0) surface.filledBox(2535, fillTop(y), 2785, kFillBottom, kYellow);
    if (c != 0) surface.filledBox(2835, fillTop(c), 3080, kFillBottom, kCyan);
}

void Form1::proporción() {
    const auto c = static_cast<std::int16_t>(HScroll4.value());
    const auto y = static_cast<std::int16_t>(HScroll5.value());
    const auto m = static_cast<std::int16_t>(HScroll6.value());
    const forms::ColourWord mixed{model::mezcla(c, y, m)};
    const float level = model::nivel(c, y, m);
    cubeta();
    // The bucket's top stays a single-precision real, in general between whole twips.
    if (level != 0)
        window.surface().filledBox(kBucketInside.left, kFillBottom - level, kBucketInside.right,
                                   kFillBottom, mixed);
}

void Form1::redrawInks() {
    porcentaje();
    window.surface().clear();
    tubos();
    relleno();
    proporción();
    letras();
    speakInks();
}

void Form1::speakInks() {
    const auto c = static_cast<std::int16_t>(HScroll4.value());
    const auto y = static_cast<std::int16_t>(HScroll5.value());
    const auto m = static_cast<std::int16_t>(HScroll6.value());
    const int total = c + y + m;
    // The share is said to one decimal; the label keeps all the digits it shows.
    for (auto [bar, label] : {std::pair{&HScroll4, &Label4}, std::pair{&HScroll5, &Label5},
                              std::pair{&HScroll6, &Label6}})
        label->setSpoken(forms::spoken::share(
            label->spokenName(), words::spokenShare(bar->value(), total, decimalSeparator_)));
    Image2.setSpoken(words::bucket(Image2.spokenName(), forms::ColourWord{model::mezcla(c, y, m)},
                                   model::nivel(c, y, m) == 0));
}

void Form1::inkChanged(const forms::Label& share) {
    redrawInks();
    // The bar says its new amount itself; its share and the bucket follow once the keys rest.
    window.announce(words::inkMoved(share.spoken(), Image2.spoken()),
                    forms::Announcements::When::OnceQuiet);
}

void Form1::HScroll4_Change() {
    inkChanged(Label4);
}
void Form1::HScroll5_Change() {
    inkChanged(Label5);
}
void Form1::HScroll6_Change() {
    inkChanged(Label6);
}

}  // namespace ui
