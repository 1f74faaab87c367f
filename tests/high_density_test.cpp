// The window at the device pixel ratio the environment sets (CTest runs it at QT_SCALE_FACTOR 1,
// 1.25, 1.5, 1.75, 2, 2.5 and 3): every box, border and line of the layout lies on whole device
// pixels, from twips by device = floor(twips * scale / 15 + 0.5); each of its four sides is
// painted, as thick as the others, and boxes that share an edge in twips share it in pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include <QImage>
#include <QPixmap>

#include "forms/qt/widgets.h"
#include "forms/qt/window_view.h"
#include "support/shown_window.h"
#include "ui/form1.h"

namespace {

// How a row is painted: a border around a fill, a fill to its edges, an outline box on the
// surface, which covers its far edges too, or a line of two pixels of the design, given by its two
// ends, whose ends join other lines (only its sides across are its own).
enum class Look { Border, Fill, Outline, Pipe };

struct Row {
    const char* name;
    std::function<forms::Control*(ui::Form1&)> control;  // none for the surface's boxes
    double left, top, right, bottom;                     // twips, as laid out
    Look look;
    QRgb edge;  // the colour of the border, or of the fill at the edges
};

const Row kRows[] = {
    {"first swatch", [](ui::Form1& f) { return &f.Label7[0]; }, 795, 2160, 1050, 2340, Look::Border,
     0x000000},
    {"last of the upper row", [](ui::Form1& f) { return &f.Label7[10]; }, 4395, 2160, 4650, 2340,
     Look::Border, 0x000000},
    {"first of the lower row", [](ui::Form1& f) { return &f.Label7[11]; }, 795, 2355, 1050, 2535,
     Look::Border, 0x000000},
    {"last swatch", [](ui::Form1& f) { return &f.Label7[21]; }, 4395, 2355, 4650, 2535,
     Look::Border, 0x000000},
    {"lamp", [](ui::Form1& f) { return &f.Shape1; }, 1545, 1065, 1680, 1305, Look::Border,
     0x000000},
    {"red value", [](ui::Form1& f) { return &f.Label1; }, 70, 720, 515, 975, Look::Fill, 0xFF0000},
    {"cyan share", [](ui::Form1& f) { return &f.Label4; }, 120, 4200, 540, 4455, Look::Fill,
     0x00FFFF},
    {"eye of the lights", [](ui::Form1& f) { return &f.Image1; }, 3360, 720, 4290, 1650, Look::Fill,
     0xF5DEB3},
    {"magenta pipe, across", [](ui::Form1& f) { return &f.Line6; }, 2040, 4680, 3600, 4680,
     Look::Pipe, 0xFF00FF},
    {"yellow pipe, down", [](ui::Form1& f) { return &f.Line10; }, 1845, 3960, 1845, 4920,
     Look::Pipe, 0xFFFF00},
    {"magenta tube", nullptr, 2200, 3470, 2500, 4500, Look::Outline, 0x000000},
    {"yellow tube", nullptr, 2500, 3470, 2800, 4500, Look::Outline, 0x000000},
    {"cyan tube", nullptr, 2800, 3470, 3100, 4500, Look::Outline, 0x000000},
    {"bucket", nullptr, 3350, 3470, 4250, 4500, Look::Outline, 0x000000},
};

struct Rendered : testing_support::ShownWindow {
    QImage image;
    double scale = 1;
    Rendered() {
        const QPixmap grabbed = view.grab();
        scale = grabbed.devicePixelRatio();
        image = grabbed.toImage();
    }
    int at(double twips) const { return static_cast<int>(std::floor(twips * scale / 15 + 0.5)); }
    // One pixel of the design, in device pixels.
    int thickness() const { return std::max(1, static_cast<int>(std::floor(scale + 0.5))); }
    QRgb pixel(int x, int y) const { return image.pixel(x, y) & 0xFFFFFF; }
};

TEST(HighDensity, TheScaleIsTheEnvironmentsAndTheWindowKeepsItsLogicalSize) {
    Rendered r;
    const double wanted = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                              ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                              : 1.0;
    EXPECT_EQ(r.scale, wanted);
    EXPECT_EQ(r.view.size(), QSize(367, 397));
    // At a whole ratio each widget stands at the layout's own place in logical pixels.
    if (r.scale != std::floor(r.scale)) return;
    struct Case {
        forms::Control* control;
        QRect place;
    };
    for (const Case& c :
         {Case{&r.form.HScroll1, {40, 48, 57, 20}}, Case{&r.form.Label7[21], {293, 157, 17, 12}},
          Case{&r.form.Image1, {224, 48, 62, 62}}, Case{&r.form.Command4, {321, 144, 25, 25}},
          Case{&r.form.Shape2, {312, 66, 25, 25}}})
        EXPECT_EQ(r.view.widgetOf(*c.control)->geometry(), c.place) << c.control->name();
}

TEST(HighDensity, EveryBoxIsWholeOnDevicePixels) {
    Rendered r;
    const int t = r.thickness();
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        // The box in device pixels: [left, right) x [top, bottom).
        const int far = row.look == Look::Outline ? t : 0;
        int left = r.at(row.left), top = r.at(row.top);
        int right = r.at(row.right) + far, bottom = r.at(row.bottom) + far;
        const int pipe = std::max(1, static_cast<int>(std::floor(2 * r.scale + 0.5)));
        if (row.look == Look::Pipe && top == bottom) {  // centred on the line, as a pen would be
            top -= pipe / 2;
            bottom = top + pipe;
        } else if (row.look == Look::Pipe) {
            left -= pipe / 2;
            right = left + pipe;
        }
        if (row.control) {
            QWidget* widget = r.view.widgetOf(*row.control(r.form));
            const auto* view = dynamic_cast<forms::qt::ControlView*>(widget);
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(view->deviceRect(), QRect(left, top, right - left, bottom - top));
            // Qt clips a widget to its logical rectangle: it must hold the device box whole.
            const QRectF logical = QRectF(widget->geometry());
            EXPECT_LE(logical.left() * r.scale, left);
            EXPECT_LE(logical.top() * r.scale, top);
            EXPECT_GE((logical.left() + logical.width()) * r.scale, right);
            EXPECT_GE((logical.top() + logical.height()) * r.scale, bottom);
        }
        const int midX = (left + right) / 2, midY = (top + bottom) / 2;
        // Each side from outside in: the pixel before the box is not the edge's colour, the first
        // pixels are (as many as one pixel of the design for a border), and for a border the
        // next one is not: no side is lost and none is doubled.
        struct Side {
            const char* name;
            QPoint outside, inward;
        };
        const Side sides[] = {{"top", {midX, top - 1}, {0, 1}},
                              {"bottom", {midX, bottom}, {0, -1}},
                              {"left", {left - 1, midY}, {1, 0}},
                              {"right", {right, midY}, {-1, 0}}};
        const int band = row.look == Look::Fill ? 1 : row.look == Look::Pipe ? pipe : t;
        const bool across = row.look == Look::Pipe && row.top == row.bottom;
        for (const Side& side : sides) {
            SCOPED_TRACE(side.name);
            if (row.look == Look::Pipe && (side.inward.y() == 0) == across) continue;
            EXPECT_NE(r.pixel(side.outside.x(), side.outside.y()), row.edge) << "outside";
            for (int i = 1; i <= band; ++i) {
                const QPoint p = side.outside + side.inward * i;
                EXPECT_EQ(r.pixel(p.x(), p.y()), row.edge) << "edge pixel " << i;
            }
            if (row.look != Look::Fill) {
                const QPoint p = side.outside + side.inward * (band + 1);
                EXPECT_NE(r.pixel(p.x(), p.y()), row.edge) << "a doubled side";
            }
        }
    }
}

TEST(HighDensity, ALineThatEndsOnTheLampsEdgeEndsWithIt) {
    Rendered r;
    // Line19 runs from 1560 to 1680, the lamp's right edge: its last pixel is the lamp's last.
    const int y = r.at(1140), right = r.at(1680);
    EXPECT_EQ(r.pixel(right - 1, y), 0x000000u);
    EXPECT_NE(r.pixel(right, y), 0x000000u);
}

}  // namespace
