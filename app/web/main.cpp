// The program in a browser: the window and its files, and the few functions that the page calls.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "forms/colour_word.h"
#include "forms/drawings.h"
#include "forms/note_place.h"
#include "forms/web/json.h"
#include "forms/web/page_fit.h"
#include "forms/web/page_measure.h"
#include "forms/web/storage_files.h"
#include "forms/web/view.h"
#include "forms/zoom.h"
#include "model/vision.h"
#include "palette/colour_file.h"
#include "palette/colour_text.h"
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
// The text of the last call that gives one, for the page to read.
std::string message;

// How many colours "colora" holds now, as the palette reads it; -1 when it cannot be read.
int heldColours() {
    palette::Lineas lineas;
    const palette::SavedLines read = palette::leerlineas(lineas, program->files);
    return read.n ? *read.n : -1;
}

// Puts the colour file `name` the user picked in the place of "colora", inside the lock of the
// page's files: the same reading rules as at start-up decide whether it can stand there, and the
// module's own storage writes it, as a save does; the palette then starts afresh from it. The note
// for the user goes to `message`; true when it stands there now.
bool loadColours(const std::string& name, const std::string& bytes, bool truncated) {
    if (std::string why = palette::whyNotColours(bytes, truncated); !why.empty()) {
        message = palette::coloursNotLoaded(name, why);
        return false;
    }
    const forms::Hold hold = palette::holdColours(
        program->files, [name, bytes, truncated] { loadColours(name, bytes, truncated); });
    if (hold.status == forms::Hold::Status::Later) {
        message.clear();  // it is told when it runs
        return true;
    }
    if (hold.status == forms::Hold::Status::Failed) {
        message = palette::coloursNotLoaded(name, hold.failure);
        return false;
    }
    const forms::WriteResult written = program->files.replace("colora", bytes);
    if (!written.ok) {
        message = palette::coloursNotLoaded(name, written.failure);
        return false;
    }
    program->form.palette.startAfresh();
    message = palette::coloursLoaded(name, bytes, truncated);
    return true;
}

// A teacher's examples, put in the place of "colorpre" for the examples to show.
bool loadExamples(const std::string& name, const std::string& bytes, bool truncated) {
    if (std::string why = palette::whyNotExamples(bytes, truncated); !why.empty()) {
        message = palette::examplesNotLoaded(name, why);
        return false;
    }
    const forms::WriteResult written = program->files.replace("colorpre", bytes);
    if (!written.ok) {
        message = palette::examplesNotLoaded(name, written.failure);
        return false;
    }
    program->form.palette.examplesReplaced();
    message = palette::examplesLoaded(name);
    return true;
}

// Keeps a file the user picked as the teacher's "retos", when it is a text of colour lines as
// "colora" must be; the challenges, open or not, start again from it. The reason when not.
std::string loadChallenges(const std::string& bytes, bool truncated) {
    if (std::string why = palette::whyNotColours(bytes, truncated); !why.empty()) return why;
    const forms::WriteResult written = program->files.replace("retos", bytes);
    if (!written.ok) return written.failure;
    if (program->form.retos.isOpen()) program->form.retos.open(true);
    return {};
}

}  // namespace

extern "C" {

// Room in the module's memory for the page to write bytes into.
__attribute__((export_name("velmo_alloc"))) char* velmoAlloc(std::size_t size) {
    return new char[size];
}
__attribute__((export_name("velmo_free"))) void velmoFree(char* bytes) {
    delete[] bytes;
}

// Makes the window and shows it on a screen of the given width, at `ratio` device pixels to a CSS
// pixel and `zoom` CSS pixels to a pixel of the design, both in millionths; the share labels use
// the decimal separator of the browser's language.
__attribute__((export_name("velmo_start"))) void velmoStart(int screenWidthPixels, int separator,
                                                            int ratio, int zoom) {
    if (program != nullptr) return;
    program = new Program(static_cast<char>(separator));
    program->view.start(screenWidthPixels, ratio / 1e6, zoom / 1e6);
}

// The window at another scale, as velmo_start takes it: the next frame describes it whole.
__attribute__((export_name("velmo_rescale"))) void velmoRescale(int ratio, int zoom) {
    if (program != nullptr) program->view.rescale(ratio / 1e6, zoom / 1e6);
}

// The zoom one step from `zoom` (millionths) in `direction` (+1, -1; 0 for 100 %), in millionths.
__attribute__((export_name("velmo_step_zoom"))) int velmoStepZoom(int zoom, int direction) {
    return static_cast<int>(forms::stepZoom(zoom / 1e6, direction) * 1e6 + 0.5);
}

// How many device pixels a side of `side` pixels of the drawing that the frame names takes.
__attribute__((export_name("velmo_shown_side"))) int velmoShownSide(int side) {
    return program != nullptr ? program->view.shownSide(side) : side;
}

// The zoom, in millionths, at which the page shows the window, and whether its text goes beside
// it: zoom * 2 + 1 when beside. The room in CSS pixels (see forms::web::PageRoom); `zoom` in
// millionths, 0 to fit the window to the viewport.
__attribute__((export_name("velmo_place_window"))) int velmoPlaceWindow(int width, int height,
                                                                        int aroundWidth,
                                                                        int aroundHeight, int gap,
                                                                        int sideWidth,
                                                                        int sideHeight, int zoom) {
    const forms::web::PageRoom room{
        static_cast<double>(width),       static_cast<double>(height),
        static_cast<double>(aroundWidth), static_cast<double>(aroundHeight),
        static_cast<double>(gap),         static_cast<double>(sideWidth),
        static_cast<double>(sideHeight)};
    if (program == nullptr) return 2000000;
    // The window as wide as it is shown, with the panel beside the form when it is open.
    const forms::Window& window = program->form.window;
    const forms::web::PagePlace place =
        forms::web::placeWindow(room, forms::toPixels(window.shownWidth()),
                                forms::toPixels(window.design().clientHeight), zoom / 1e6);
    return static_cast<int>(place.zoom * 1e6 + 0.5) * 2 + (place.beside ? 1 : 0);
}

// The decimal separator of the browser's language, for the share labels: the page asks for it
// after the window's first frame, before the first input.
__attribute__((export_name("velmo_separator"))) void velmoSeparator(int separator) {
    if (program != nullptr) program->form.setDecimalSeparator(static_cast<char>(separator));
}

// The suffix of the names of the drawings a picture is shown from at `scale` (millionths) device
// pixels to a pixel of the design, in velmo_message(): the page fetches them ahead.
__attribute__((export_name("velmo_drawing"))) void velmoDrawing(int scale) {
    message = forms::drawingName("", forms::drawingFor(scale / 1e6));
}

// The user's input for control `index` of the stacking order: 1 when the control took it.
__attribute__((export_name("velmo_event"))) int velmoEvent(int index, int input, int value) {
    return program != nullptr &&
           program->view.deliver(index, static_cast<forms::web::Input>(input), value);
}

// A key or a button of the pointer went down at `now`, milliseconds of the page's clock.
__attribute__((export_name("velmo_input"))) void velmoInput(double now) {
    if (program != nullptr) program->view.input(static_cast<std::int64_t>(now));
}

// What changed since the last frame, as JSON, with the focus on control `focused` (-1: none), at
// `now` on the page's clock: returns its length in bytes; velmo_frame_data gives where it lies.
__attribute__((export_name("velmo_frame"))) std::size_t velmoFrame(int focused, double now) {
    return program != nullptr ? program->view.frame(focused, static_cast<std::int64_t>(now)).size()
                              : 0;
}
__attribute__((export_name("velmo_frame_data"))) const char* velmoFrameData() {
    return program != nullptr ? program->view.lastFrame().data() : "";
}

// The user chose entry `index` of the window's menu: 0 when it was the program's own, else the
// code of the page's command to do, as the first frame names it.
__attribute__((export_name("velmo_menu"))) int velmoMenu(int index) {
    return program != nullptr ? static_cast<int>(program->view.chooseMenu(index)) : 0;
}

// The colour word the page paints for one of its own colours (a picture's, its style's).
__attribute__((export_name("velmo_screen_colour"))) unsigned velmoScreenColour(unsigned word) {
    if (program == nullptr) return word;
    return program->view.screenColour(forms::ColourWord{word & 0xFFFFFFu}).word();
}

// The view the page was opened with (its address's "vision", as the desktop's --vision):
// returns 1 when `word` names one.
__attribute__((export_name("velmo_vision"))) int velmoVision(const char* word, std::size_t length) {
    if (program == nullptr) return 0;
    const auto vision = model::visionFromWord(std::string_view(word, length));
    if (!vision) return 0;
    program->form.setVision(*vision);
    return 1;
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

// What loading the colour file `name` (UTF-8) would do, before it is done, as JSON in
// velmo_message(): "refused" with the note when it cannot be loaded, else "question" and "kept"
// when saved colours would be replaced and the user is to be asked first; {} to load at once.
__attribute__((export_name("velmo_plan_colours"))) void velmoPlanColours(const char* name,
                                                                         std::size_t nameLength,
                                                                         const char* bytes,
                                                                         std::size_t length,
                                                                         int truncated) {
    if (program == nullptr) return;
    const palette::LoadPlan plan =
        palette::planColoursLoad(std::string_view(name, nameLength),
                                 std::string_view(bytes, length), truncated != 0, heldColours());
    forms::web::Json json;
    json.open();
    if (!plan.refused.empty()) json.field("refused", plan.refused);
    if (!plan.question.empty()) json.field("question", plan.question).field("kept", plan.kept);
    json.close();
    message = json.text();
}

// Loads the colour file `name` as "colora" (see loadColours): 0 when it stands there now. The
// note for the user is velmo_message(). While the examples are shown, its colours come when the
// examples are closed.
__attribute__((export_name("velmo_load_colours"))) int velmoLoadColours(const char* name,
                                                                        std::size_t nameLength,
                                                                        const char* bytes,
                                                                        std::size_t length,
                                                                        int truncated) {
    if (program == nullptr) return 1;
    return loadColours(std::string(name, nameLength), std::string(bytes, length), truncated != 0)
               ? 0
               : 1;
}

// Loads a teacher's examples file `name` as "colorpre": 0 when the examples show it now.
__attribute__((export_name("velmo_load_examples"))) int velmoLoadExamples(const char* name,
                                                                          std::size_t nameLength,
                                                                          const char* bytes,
                                                                          std::size_t length,
                                                                          int truncated) {
    if (program == nullptr) return 1;
    return loadExamples(std::string(name, nameLength), std::string(bytes, length), truncated != 0)
               ? 0
               : 1;
}

// The page has dropped the teacher's examples: the built-in ones show again.
__attribute__((export_name("velmo_examples_dropped"))) void velmoExamplesDropped() {
    if (program == nullptr) return;
    program->form.palette.examplesReplaced();
    message = palette::builtInExamplesAgain();
}

// The text of the last call that gives one, ended by NUL.
__attribute__((export_name("velmo_message"))) const char* velmoMessage() {
    return message.c_str();
}

// Keeps a file the user picked as "retos" (see loadChallenges): 0 when it did, else the page
// shows velmo_message(), the reason.
__attribute__((export_name("velmo_load_challenges"))) int velmoLoadChallenges(const char* bytes,
                                                                              std::size_t length,
                                                                              int truncated) {
    if (program == nullptr) return 1;
    message = loadChallenges(std::string(bytes, length), truncated != 0);
    return message.empty() ? 0 : 1;
}

// Opens the challenges beside the window, as "Retos" does.
__attribute__((export_name("velmo_open_challenges"))) void velmoOpenChallenges() {
    if (program != nullptr) program->form.retos.open();
}

// A read takes at most this many bytes; the page reads no more of a file the user picks.
__attribute__((export_name("velmo_read_limit"))) double velmoReadLimit() {
    return static_cast<double>(forms::readLimit);
}

// The page holds the lock of its files now: the change that waited longest for it runs. Returns
// 1 when one ran.
__attribute__((export_name("velmo_locked"))) int velmoLocked() {
    return program != nullptr && program->files.runLater() ? 1 : 0;
}
}
