// The program in a browser: the window and its files, and the few functions that the page calls.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "forms/note_place.h"
#include "forms/web/page_measure.h"
#include "forms/web/storage_files.h"
#include "forms/web/view.h"
#include "palette/colour_file.h"
#include "ui/form1.h"

namespace {

struct Program {
    explicit Program(char separator) : form(files, separator) {}
    forms::web::StorageFiles files;
    ui::Form1 form;
    forms::web::PageMeasure measure;
    forms::web::WebView view{form.window, &measure};
};

Program* program = nullptr;
std::string checked;

// A colour file that the user hands the page, held for the reading rules to look at.
class OneFile final : public forms::FileSystem {
public:
    OneFile(std::string_view bytes, bool truncated) : bytes_(bytes), truncated_(truncated) {}
    forms::ReadResult read(const std::string&) override {
        return {forms::ReadStatus::Ok, std::string(bytes_), {}, truncated_};
    }
    forms::WriteResult replace(const std::string&, std::string_view) override {
        return {false, "", {}};
    }

private:
    std::string_view bytes_;
    bool truncated_;
};

}  // namespace

extern "C" {

// Room in the module's memory for the page to write bytes into.
__attribute__((export_name("velmo_alloc"))) char* velmoAlloc(std::size_t size) {
    return new char[size];
}
__attribute__((export_name("velmo_free"))) void velmoFree(char* bytes) {
    delete[] bytes;
}

// Makes the window and shows it on a screen of the given width, at `scalePercent` device pixels
// to a hundred pixels of the page; the share labels use the decimal separator of the browser's
// language.
__attribute__((export_name("velmo_start"))) void velmoStart(int screenWidthPixels, int separator,
                                                            int scalePercent) {
    if (program != nullptr) return;
    program = new Program(static_cast<char>(separator));
    program->view.start(screenWidthPixels, scalePercent / 100.0);
}

// The user's input for control `index` of the stacking order: 1 when the control took it.
__attribute__((export_name("velmo_event"))) int velmoEvent(int index, int input, int value) {
    return program != nullptr &&
           program->view.deliver(index, static_cast<forms::web::Input>(input), value);
}

// What changed since the last frame, as JSON, with the focus on control `focused` (-1: none):
// returns its length in bytes; velmo_frame_data gives where it lies.
__attribute__((export_name("velmo_frame"))) std::size_t velmoFrame(int focused) {
    return program != nullptr ? program->view.frame(focused).size() : 0;
}
__attribute__((export_name("velmo_frame_data"))) const char* velmoFrameData() {
    return program != nullptr ? program->view.lastFrame().data() : "";
}

// The face size in pixels at which text box `index` shows its text in `room` pixels.
__attribute__((export_name("velmo_fit_text"))) int velmoFitText(int index, int room) {
    return program != nullptr ? program->view.fitText(index, room) : 0;
}

// Where a note of `width` x `height` pixels goes beside the control at (x, y, w, h) in a window of
// `windowWidth` x `windowHeight`: its left edge times 65536 plus its top edge, both at least the
// margin, so never negative.
__attribute__((export_name("velmo_place_note"))) int velmoPlaceNote(int x, int y, int w, int h,
                                                                    int width, int height,
                                                                    int windowWidth,
                                                                    int windowHeight) {
    const forms::PixelRect at =
        forms::NotePlace::place({x, y, w, h}, width, height, windowWidth, windowHeight);
    return at.x * 65536 + at.y;
}

// The saved colours shown again after the page replaced "colora", as closing the examples shows
// them; while the examples are shown, they come when the examples are closed.
__attribute__((export_name("velmo_show_saved"))) void velmoShowSaved() {
    if (program != nullptr) program->form.palette.showSaved();
}

// Whether a colour file the user loads can stand as "colora": the same reading rules as at
// start-up. Returns 0 when it can, else the page shows velmo_checked(), the reason.
__attribute__((export_name("velmo_check_colours"))) int velmoCheckColours(const char* bytes,
                                                                          std::size_t length,
                                                                          int truncated) {
    OneFile file({bytes, length}, truncated != 0);
    palette::Lineas lineas;
    const std::optional<int> n = palette::leerlineas(lineas, file).n;
    if (!n) {
        checked = "el archivo es demasiado grande";
        return 1;
    }
    // A file of lines none of which gives a colour is some other file picked by mistake; taking
    // it would replace every saved colour with black swatches.
    bool anyColour = *n == 0;
    for (int i = 0; i < *n && !anyColour; ++i) {
        double r = -1, g = -1, b = -1;
        palette::leercolor(lineas[static_cast<std::size_t>(i)], r, g, b);
        anyColour = r != -1 || g != -1 || b != -1;
    }
    if (!anyColour) {
        checked = "no es un archivo de colores: ninguna de sus líneas da un color";
        return 1;
    }
    checked.clear();
    return 0;
}
__attribute__((export_name("velmo_checked"))) const char* velmoChecked() {
    return checked.c_str();
}
}
