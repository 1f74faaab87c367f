// The window as it is built, checked against the layout written out here in literal values: where
// each widget stands in pixels (15 twips to a pixel), the colours it shows, its font, whether it is
// enabled and shown, its tool tip, and how the widgets lie over each other. A wrong number in the
// window's layout fails here.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "forms/controls.h"
#include "forms/qt/window_view.h"
#include "support/shown_window.h"
#include "ui/form1.h"

namespace {

// The colours as the offscreen desktop resolves the system colours of the layout.
constexpr QRgb kButtonFace = 0xEFEFEF, kButtonText = 0x000000, kWindowText = 0x000000,
               kWindowFrame = 0x767676;
// Written without an alpha byte, the form in which Built::at returns a pixel: an opaque red
// 0xFFFF0000 is masked to 0xFF0000 before it is compared.
constexpr QRgb kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;
constexpr QRgb kMagenta = 0xFF00FF, kYellow = 0xFFFF00, kCyan = 0x00FFFF;
// An empty optional, the same value as {} in the table, so the colour check is skipped for that
// row.
constexpr std::nullopt_t kStyle = std::nullopt;  // drawn by the desktop's style or a picture

// Both pairs are plain bools, so the compiler will not notice if the enabled and visible columns
// of a row are exchanged.
constexpr bool on = true, off = false;
constexpr bool shown = true, hidden = false;

// One row for each control of the form, found by its name. The order of the rows has no effect on
// the tests; how the widgets lie over each other is held in kStacking.
struct Row {
    const char* name;
    QRect place;                // the widget in the window, in pixels (a line: see below)
    std::optional<QRgb> shows;  // the colour inside it, away from its caption and border
    // Also decides where `shows` is sampled: with a caption in the far corner, without one in the
    // middle.
    std::optional<QRgb> text;   // the colour of its caption's strokes
    // Must match the text fontOf builds, such as "MS Sans Serif 9.75 bold". It is empty for a
    // control that is neither label nor text box, and for a label with no font face.
    const char* font;           // face, points and weight of a control with text
    bool enabled;
    bool visible;
    // Compared as UTF-8, which is what toStdString gives, so this source has to be saved as UTF-8
    // for the accented tips to match.
    const char* toolTip;
};

// clang-format off
const Row kLayout[] = {
    // name         place                    shows         text          font                         enabled visible tool tip
    {"Command1",   {48, 360, 33, 25},       kStyle,       {},           "",                          on,  shown,  "Información"},
    {"Command2",   {280, 360, 33, 25},      kStyle,       {},           "",                          on,  shown,  "Acerca de Velmo"},
    {"Command3",   {16, 144, 25, 25},       kStyle,       {},           "",                          on,  shown,  "Guardar color visto"},
    {"Command4",   {321, 144, 25, 25},      kStyle,       {},           "",                          off, shown,  "Eliminar color seleccionado"},
    {"Command5",   {145, 128, 25, 13},      kStyle,       {},           "",                          on,  shown,  "Ejemplos de color"},
    {"Command6",   {193, 128, 25, 13},      kStyle,       {},           "",                          off, shown,  "Cerrar ejemplos"},
    {"HScroll1",   {40, 48, 57, 20},        kStyle,       {},           "",                          on,  shown,  ""},
    {"HScroll2",   {40, 70, 57, 20},        kStyle,       {},           "",                          on,  shown,  ""},
    {"HScroll3",   {40, 93, 57, 20},        kStyle,       {},           "",                          on,  shown,  ""},
    {"HScroll6",   {43, 232, 57, 20},       kStyle,       {},           "",                          on,  shown,  ""},
    {"HScroll5",   {43, 256, 57, 20},       kStyle,       {},           "",                          on,  shown,  ""},
    {"HScroll4",   {43, 280, 57, 20},       kStyle,       {},           "",                          on,  shown,  ""},
    {"Label1",     {5, 48, 29, 17},         kRed,         kWhite,       "MS Sans Serif 12 bold",     on,  shown,  ""},
    {"Label2",     {5, 72, 29, 17},         kGreen,       kWhite,       "MS Sans Serif 12 bold",     on,  shown,  ""},
    {"Label3",     {5, 96, 29, 17},         kBlue,        kWhite,       "MS Sans Serif 12 bold",     on,  shown,  ""},
    {"Label6",     {8, 232, 28, 17},        kMagenta,     kButtonText,  "MS Sans Serif 9.75 bold",   on,  shown,  ""},
    {"Label5",     {8, 256, 28, 17},        kYellow,      kButtonText,  "MS Sans Serif 9.75 bold",   on,  shown,  ""},
    {"Label4",     {8, 280, 28, 17},        kCyan,        kButtonText,  "MS Sans Serif 9.75 bold",   on,  shown,  ""},
    {"Label7(0)",  {53, 144, 17, 12},       kButtonFace,  {},           "",                          on,  shown,  ""},
    {"Label7(1)",  {77, 144, 17, 12},       kButtonFace,  {},           "",                          on,  shown,  ""},
    {"Label7(2)",  {101, 144, 17, 12},      kButtonFace,  {},           "",                          on,  shown,  ""},
    {"Label7(3)",  {125, 144, 17, 12},      kButtonFace,  {},           "",                          on,  shown,  ""},
    {"Label7(4)",  {149, 144, 17, 12},      kButtonFace,  {},           "",                          on,  shown,  ""},
    {"Label7(5)",  {173, 144, 17, 12},      kButtonFace,  {},           "",                          on,  shown,  ""},
    {"Label7(6)",  {197, 144, 17, 12},      kButtonFace,  {},           "",                          on,  shown,  ""},
    {"Label7(7)",  {221, 144, 17, 12},      kButtonFace,  {},           "",                          on,  shown,  ""},
    {"Label7(8)",  {245, 144, 17, 12},      kButtonFace,  {},           "",                          on,  shown,  ""},
    {"Label7(9)",  {269, 144, 17, 12},      kButtonFace,  {},           "",                          on,  shown,  ""},
    {"Label7(10)", {293, 144, 17, 12},      kButtonFace,  {},           "",                          on,  shown,  ""},
    {"Label7(11)", {53, 157, 17, 12},       kButtonFace,  {},           "",                          on,  shown,  ""},
    {"Label7(12)", {77, 157, 17, 12},       kButtonFace,  {},           "",                          on,  shown,  ""},
    {"Label7(13)", {101, 157, 17, 12},      kButtonFace,  {},           "",                          on,  shown,  ""},
    {"Label7(14)", {125, 157, 17, 12},      kButtonFace,  {},           "",                          on,  shown,  ""},
    {"Label7(15)", {149, 157, 17, 12},      kButtonFace,  {},           "",                          on,  shown,  ""},
    {"Label7(16)", {173, 157, 17, 12},      kButtonFace,  {},           "",                          on,  shown,  ""},
    {"Label7(17)", {197, 157, 17, 12},      kButtonFace,  {},           "",                          on,  shown,  ""},
    {"Label7(18)", {221, 157, 17, 12},      kButtonFace,  {},           "",                          on,  shown,  ""},
    {"Label7(19)", {245, 157, 17, 12},      kButtonFace,  {},           "",                          on,  shown,  ""},
    {"Label7(20)", {269, 157, 17, 12},      kButtonFace,  {},           "",                          on,  shown,  ""},
    {"Label7(21)", {293, 157, 17, 12},      kButtonFace,  {},           "",                          on,  shown,  ""},
    {"Shape1",     {103, 71, 9, 16},        kButtonFace,  {},           "",                          on,  shown,  ""},
    {"Shape2",     {312, 66, 25, 25},       kWindowFrame, {},           "",                          on,  shown,  ""},
    // A line's place is its first end point and the step to the other, {x, y, dx, dy}.
    {"Line19",     {104, 76, 8, 0},        kWindowText,  {},           "",                          on,  shown,  ""},
    {"Line20",     {104, 81, 8, 0},        kWindowText,  {},           "",                          on,  shown,  ""},
    {"Line1",      {104, 73, 136, 0},      {},           {},           "",                          on,  hidden, ""},
    {"Line2",      {104, 78, 136, 0},      {},           {},           "",                          on,  hidden, ""},
    {"Line3",      {104, 83, 136, 0},      {},           {},           "",                          on,  hidden, ""},
    {"Line4",      {96, 240, 40, 0},       kMagenta,     {},           "",                          on,  shown,  ""},
    {"Line5",      {136, 240, 0, 72},      kMagenta,     {},           "",                          on,  shown,  ""},
    {"Line6",      {136, 312, 104, 0},     kMagenta,     {},           "",                          on,  shown,  ""},
    {"Line7",      {157, 312, 0, -10},     kMagenta,     {},           "",                          on,  shown,  ""},
    {"Line13",     {240, 312, 0, -10},     kMagenta,     {},           "",                          on,  shown,  ""},
    {"Line9",      {99, 264, 24, 0},       kYellow,      {},           "",                          on,  shown,  ""},
    {"Line10",     {123, 264, 0, 64},      kYellow,      {},           "",                          on,  shown,  ""},
    {"Line11",     {123, 328, 130, 0},     kYellow,      {},           "",                          on,  shown,  ""},
    {"Line12",     {176, 328, 0, -26},     kYellow,      {},           "",                          on,  shown,  ""},
    {"Line8",      {253, 328, 0, -26},     kYellow,      {},           "",                          on,  shown,  ""},
    {"Line14",     {96, 288, 15, 0},       kCyan,        {},           "",                          on,  shown,  ""},
    {"Line15",     {111, 288, 0, 56},      kCyan,        {},           "",                          on,  shown,  ""},
    {"Line16",     {111, 344, 153, 0},     kCyan,        {},           "",                          on,  shown,  ""},
    {"Line18",     {195, 344, 0, -42},     kCyan,        {},           "",                          on,  shown,  ""},
    {"Line17",     {264, 344, 0, -42},     kCyan,        {},           "",                          on,  shown,  ""},
    {"Image1",     {224, 48, 62, 62},       kStyle,       {},           "",                          on,  shown,  ""},
    {"Image2",     {296, 232, 62, 62},      kStyle,       {},           "",                          on,  shown,  ""},
    {"Image3",     {176, 360, 17, 23},      kStyle,       {},           "",                          on,  hidden, "Cerrar información"},
    {"Text1",      {3, 352, 360, 21},       kStyle,       {},           "Courier New 11.25 regular", on,  hidden, ""},
    {"Label19",    {2, 2, 104, 16},         {},           {},           "",                          on,  hidden, ""},
};

// Front to back.
const char* const kStacking[] = {
    "Label19", "Command6", "Command5", "Command4", "Command3", "Command2", "Command1", "Text1",
    "HScroll6", "HScroll5", "HScroll4", "HScroll3", "HScroll2", "HScroll1",
    "Label7(21)", "Label7(20)", "Label7(19)", "Label7(18)", "Label7(17)", "Label7(16)",
    "Label7(15)", "Label7(14)", "Label7(13)", "Label7(12)", "Label7(11)", "Label7(10)",
    "Label7(9)", "Label7(8)", "Label7(7)", "Label7(6)", "Label7(5)", "Label7(4)", "Label7(3)",
    "Label7(2)", "Label7(1)", "Label7(0)",
    "Image3", "Shape2", "Line20", "Line19", "Shape1", "Line3", "Line2", "Line1",
    "Line18", "Line17", "Line16", "Line15", "Line14", "Line13", "Line8", "Line12", "Line11",
    "Line10", "Line9", "Line7", "Line6", "Line5", "Line4", "Image2",
    "Label6", "Label5", "Label4", "Label3", "Label2", "Label1", "Image1",
};
// The keyboard order: Tab goes through these, passing over what is hidden, disabled, covered or
// not a stop; of the swatches only the one that holds the palette's stop is one. The challenges'
// stops beside the form come last; while they are closed, they are hidden.
const char* const kKeyboardOrder[] = {
    "HScroll1", "HScroll2", "HScroll3", "HScroll4", "HScroll5", "HScroll6", "Text1",
    "Command1", "Command2", "Image3", "Command3", "Command4", "Command5", "Command6",
    "Label7(0)", "Label7(1)", "Label7(2)", "Label7(3)", "Label7(4)", "Label7(5)", "Label7(6)",
    "Label7(7)", "Label7(8)", "Label7(9)", "Label7(10)", "Label7(11)", "Label7(12)",
    "Label7(13)", "Label7(14)", "Label7(15)", "Label7(16)", "Label7(17)", "Label7(18)",
    "Label7(19)", "Label7(20)", "Label7(21)",
    "Command7", "Command8", "Text2", "Image4",
};
// clang-format on

struct Built : testing_support::ShownWindow {
    // Taken once, when the struct is made: the base class has built the view by then, and changes
    // made to the form later do not appear in it.
    QImage image = view.grab().toImage();

    // Searches by name and gives nullptr for a name the form does not have, so a caller must check
    // before using the result.
    forms::Control* find(const std::string& name) {
        for (forms::Control* control : form.allControls())
            if (control->name() == name) return control;
        return nullptr;
    }
    // The point must lie inside the image, as QImage has no valid pixel to give beyond its edges.
    // The mask drops the alpha byte so that the result compares with the colours above.
    QRgb at(QPoint p) const { return image.pixel(p) & 0xFFFFFF; }
    bool anywhereIn(const QRect& area, QRgb colour) const {
        // QRect's bottom() and right() are the last row and column inside the rectangle, hence the
        // <= in both loops.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (at({x, y}) == colour) return true;
        return false;
    }
};

// Turns a control's font into the text used in the table. A control of another kind leaves `font`
// as it was made, with no face, and gives an empty string.
std::string fontOf(const forms::Control& control) {
    forms::Font font;
    // The kind decides which cast is valid. A static_cast checks nothing at run time, so a new
    // kind with a font needs a branch of its own.
    if (control.kind() == forms::Kind::Label)
        font = static_cast<const forms::Label&>(control).font();
    if (control.kind() == forms::Kind::TextBox)
        font = static_cast<const forms::TextBox&>(control).font();
    if (font.face.empty()) return "";
    // to_string writes six decimals: 9.75 becomes "9.750000" and 12 becomes "12.000000".
    std::string points = std::to_string(font.points);
    // Cuts the zeros at the end, giving "9.75" and "12.". The search stops at the decimal point at
    // the latest, so the zero of a 10 point size would survive.
    points.erase(points.find_last_not_of('0') + 1);
    // A whole size is left with a bare point, "12.", which goes here.
    if (points.back() == '.') points.pop_back();
    return font.face + " " + points + (font.bold ? " bold" : " regular");
}

TEST(Layout, EveryWidgetStandsWhereTheLayoutPutsItAndLooksAsItSays) {
    Built b;
    // The pixel checks below read fixed positions in this image. With another size they would mean
    // nothing, or lie outside it, so the test stops here.
    ASSERT_EQ(b.image.size(), QSize(367, 397));
    std::vector<forms::Control*> checked;
    for (const Row& row : kLayout) {
        forms::Control* control = b.find(row.name);
        // Ends the test instead of going on, because the pointer is used in the lines that follow.
        ASSERT_NE(control, nullptr) << row.name;
        checked.push_back(control);
        const QWidget* widget = b.view.widgetOf(*control);
        ASSERT_NE(widget, nullptr) << row.name;
        // Lines leave the common path here, because their `place` holds a point and a step rather
        // than a rectangle.
        if (control->kind() == forms::Kind::Line) {
            // A line is checked by what it paints: one pixel in from each end, and its middle,
            // where no other widget lies over it (the pipes start under their bars).
            const QPoint from = row.place.topLeft();
            // QRect gives back the width and height it was made with, even negative ones, so a
            // step such as {0, -10} comes through unchanged.
            const QPoint step(row.place.width(), row.place.height());
            // The sign of the step on each axis, one pixel in the line's own direction. Line7
            // starts at (157, 312) and steps (0, -10), so `in` is (0, -1) and the points read are
            // (157, 311), (157, 307) and (157, 303).
            const QPoint in((step.x() > 0) - (step.x() < 0), (step.y() > 0) - (step.y() < 0));
            for (const QPoint p : {from + in, from + step / 2, from + step - in}) {
                // A point with another widget over it is passed over, as the image shows that
                // widget's colour there. Line4 starts at x 96 while HScroll6 reaches to x 99, so
                // its first point, (97, 240), is not read. The hidden lines have no colour to look
                // for.
                if (row.shows && !b.view.childAt(p)) {
                    EXPECT_EQ(b.at(p), *row.shows) << row.name << " at " << p.x() << "," << p.y();
                }
            }
            EXPECT_EQ(widget->isVisible(), row.visible) << row.name;
            // Ends a line's row: its enabled, tool tip and font columns are not compared.
            continue;
        }
        EXPECT_EQ(widget->geometry(), row.place) << row.name;
        EXPECT_EQ(widget->isEnabled(), row.enabled) << row.name;
        // Qt calls a widget visible only if its parents are shown too, so this needs a window that
        // is on show and not merely built.
        EXPECT_EQ(widget->isVisible(), row.visible) << row.name;
        EXPECT_EQ(widget->toolTip().toStdString(), row.toolTip) << row.name;
        EXPECT_EQ(fontOf(*control), row.font) << row.name;
        // A caption starts at the top left: its label's back colour shows in the far corner.
        const QRect inside = row.place.adjusted(1, 1, -1, -1);
        // Label1 at {5, 48, 29, 17} is read at (32, 63), one pixel in from its far corner. Without
        // a caption the middle is read: for Shape1 that is (107, 78), between Line19 at y 76 and
        // Line20 at y 81, which both lie in front of it.
        const QPoint away = row.text ? inside.bottomRight() : row.place.center();
        if (row.shows) {
            EXPECT_EQ(b.at(away), *row.shows) << row.name;
        }
        if (row.text) {
            // Looks for the exact colour anywhere inside the border, since where the strokes fall
            // depends on the fonts of the machine. One pixel is enough.
            EXPECT_TRUE(b.anywhereIn(inside, *row.text)) << row.name << ": its caption";
        }
    }
    // The rows were looked up from the table, so a control with no row would go unnoticed without
    // this count. Whoever adds a control to the form must add its row too.
    EXPECT_EQ(checked.size(), b.form.allControls().size()) << "every control has its row";
}

TEST(Layout, TheWidgetsLieOverEachOtherInTheLayoutsOrder) {
    Built b;
    // Qt paints a widget's children in the order they were made, the last one on top.
    std::vector<std::string> frontToBack;
    // The child list also holds hidden widgets, so their place in the order is checked as well. A
    // child that belongs to no control matches nothing below and drops out.
    for (QObject* child : b.view.children()) {
        // Each match is inserted at the front, which turns Qt's back-to-front order into the
        // front-to-back order of kStacking.
        for (forms::Control* control : b.form.allControls())
            if (b.view.widgetOf(*control) == child)
                frontToBack.insert(frontToBack.begin(), control->name());
    }
    // Compares whole lists, so a control without a widget among the view's direct children fails
    // here just as a wrong order does.
    EXPECT_EQ(frontToBack, std::vector<std::string>(std::begin(kStacking), std::end(kStacking)));
}

TEST(Layout, TheKeyboardGoesThroughTheControlsInTheLayoutsOrder) {
    testing_support::ShownWindow s;
    std::vector<std::string> order;
    // Read from the window and not from allControls(), because the Tab order also holds the
    // challenges' controls, which have no row in kLayout. Hidden and disabled controls are in the
    // list too, such as Image3 and Command4: it gives the order, not where Tab would stop now.
    for (const forms::Control* control : s.form.window.tabOrder()) order.push_back(control->name());
    EXPECT_EQ(order,
              std::vector<std::string>(std::begin(kKeyboardOrder), std::end(kKeyboardOrder)));
}

}  // namespace
