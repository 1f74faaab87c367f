// Start-up, the fixed window size and the fixed drawing: the empty tubes, the bucket, the headings.
#include "forms/colour_word.h"
#include "ui/form1.h"
#include "ui/letters.h"

namespace ui {

void Form1::Form_Resize() {
    // Only a window in the Normal state is put back to 5625 by 6465; in any other state its size
    // stays as it is.
    if (window.state() != forms::WindowState::Normal) return;
    window.setOuterWidth(5625);
    window.setOuterHeight(6465);
}

void Form1::Form_Activate() {
    const float w = static_cast<float>(window.outerWidth());
    const float s = static_cast<float>(window.screenWidth());
    // Horizontal centring only, in floats so an odd difference keeps its half: a 15360 wide screen
    // and a 5625 wide window give 4867.5.
    window.setLeft((s - w) / 2);
    tubos();
    cubeta();
    letras();
    // Taken here because explain() later overwrites Text1.
    textoinfo = Text1.text();
    palette.guardados();
}

void Form1::tubos() {
    auto& surface = window.surface();
    surface.outlineBox(2200, 3470, 2500, 4500);  // magenta
    surface.outlineBox(2500, 3470, 2800, 4500);  // yellow
    surface.outlineBox(2800, 3470, 3100, 4500);  // cyan
}

void Form1::cubeta() {
    auto& surface = window.surface();
    surface.filledBox(3350, 3470, 4250, 4500, forms::ColourWord{0x00FFFFFFu});
    // Outlined after the fill, which covers the same box and would paint over the border.
    surface.outlineBox(3350, 3470, 4250, 4500);
}

void Form1::letras() {
    auto& surface = window.surface();
    for (const forms::Caption& words : kLetras) {
        surface.setBold(words.bold);
        surface.print(words.x, words.y, words.shown);
    }
}

}  // namespace ui
