/*
 * Finds a compiled-in drawing by name and scale and makes a pixmap of it. forms::drawingFor first
 * chooses which of the drawn scales serves the one asked for; the table then gives the XPM data
 * for that pair, and the pixmap is resized only when the two scales differ. Nothing is cached
 * here, so each call that finds its picture decodes it again.
 */
#include "app/pictures.h"

#include <string_view>

#include "forms/drawings.h"

// The pictures are XPM, which is C source: they are compiled in and become pixmaps without an
// image decoder. Reading a PNG would have Qt load its image format plugins, and the JPEG library
// with them, before the first frame.
#include "assets/close.xpm"
#include "assets/command1.xpm"
#include "assets/command2.xpm"
#include "assets/command3.xpm"
#include "assets/command4.xpm"
#include "assets/command5.xpm"
#include "assets/command6.xpm"
#include "assets/eye.xpm"
#include "assets/icon16.xpm"
#include "assets/icon32.xpm"
// The same drawings made again at higher resolutions by the drawing script.
#include "assets/close_1.5x.xpm"
#include "assets/close_2x.xpm"
#include "assets/close_3x.xpm"
#include "assets/close_4x.xpm"
#include "assets/command1_1.5x.xpm"
#include "assets/command1_2x.xpm"
#include "assets/command1_3x.xpm"
#include "assets/command1_4x.xpm"
#include "assets/command2_1.5x.xpm"
#include "assets/command2_2x.xpm"
#include "assets/command2_3x.xpm"
#include "assets/command2_4x.xpm"
#include "assets/command3_1.5x.xpm"
#include "assets/command3_2x.xpm"
#include "assets/command3_3x.xpm"
#include "assets/command3_4x.xpm"
#include "assets/command4_1.5x.xpm"
#include "assets/command4_2x.xpm"
#include "assets/command4_3x.xpm"
#include "assets/command4_4x.xpm"
#include "assets/command5_1.5x.xpm"
#include "assets/command5_2x.xpm"
#include "assets/command5_3x.xpm"
#include "assets/command5_4x.xpm"
#include "assets/command6_1.5x.xpm"
#include "assets/command6_2x.xpm"
#include "assets/command6_3x.xpm"
#include "assets/command6_4x.xpm"
#include "assets/eye_1.5x.xpm"
#include "assets/eye_2x.xpm"
#include "assets/eye_3x.xpm"
#include "assets/eye_4x.xpm"
#include "assets/icon16_1.5x.xpm"
#include "assets/icon16_2x.xpm"
#include "assets/icon16_3x.xpm"
#include "assets/icon16_4x.xpm"
#include "assets/icon32_1.5x.xpm"
#include "assets/icon32_2x.xpm"
#include "assets/icon32_3x.xpm"
#include "assets/icon32_4x.xpm"

namespace app {
namespace {

// A row owns nothing: the name views a string literal and `xpm` points at an array compiled into
// the program, so both last as long as it runs.
struct Named {
    std::string_view name;
    double scale;  // device pixels to a pixel of the design
    const char* const* xpm;
};

// Each picture at every scale it is drawn at (forms/drawings.h).
constexpr Named kPictures[] = {
    {"close", 1, close_xpm},
    {"close", 1.5, close_1_5x_xpm},
    {"close", 2, close_2x_xpm},
    {"close", 3, close_3x_xpm},
    {"close", 4, close_4x_xpm},
    {"command1", 1, command1_xpm},
    {"command1", 1.5, command1_1_5x_xpm},
    {"command1", 2, command1_2x_xpm},
    {"command1", 3, command1_3x_xpm},
    {"command1", 4, command1_4x_xpm},
    {"command2", 1, command2_xpm},
    {"command2", 1.5, command2_1_5x_xpm},
    {"command2", 2, command2_2x_xpm},
    {"command2", 3, command2_3x_xpm},
    {"command2", 4, command2_4x_xpm},
    {"command3", 1, command3_xpm},
    {"command3", 1.5, command3_1_5x_xpm},
    {"command3", 2, command3_2x_xpm},
    {"command3", 3, command3_3x_xpm},
    {"command3", 4, command3_4x_xpm},
    {"command4", 1, command4_xpm},
    {"command4", 1.5, command4_1_5x_xpm},
    {"command4", 2, command4_2x_xpm},
    {"command4", 3, command4_3x_xpm},
    {"command4", 4, command4_4x_xpm},
    {"command5", 1, command5_xpm},
    {"command5", 1.5, command5_1_5x_xpm},
    {"command5", 2, command5_2x_xpm},
    {"command5", 3, command5_3x_xpm},
    {"command5", 4, command5_4x_xpm},
    {"command6", 1, command6_xpm},
    {"command6", 1.5, command6_1_5x_xpm},
    {"command6", 2, command6_2x_xpm},
    {"command6", 3, command6_3x_xpm},
    {"command6", 4, command6_4x_xpm},
    {"eye", 1, eye_xpm},
    {"eye", 1.5, eye_1_5x_xpm},
    {"eye", 2, eye_2x_xpm},
    {"eye", 3, eye_3x_xpm},
    {"eye", 4, eye_4x_xpm},
    {"icon16", 1, icon16_xpm},
    {"icon16", 1.5, icon16_1_5x_xpm},
    {"icon16", 2, icon16_2x_xpm},
    {"icon16", 3, icon16_3x_xpm},
    {"icon16", 4, icon16_4x_xpm},
    {"icon32", 1, icon32_xpm},
    {"icon32", 1.5, icon32_1_5x_xpm},
    {"icon32", 2, icon32_2x_xpm},
    {"icon32", 3, icon32_3x_xpm},
    {"icon32", 4, icon32_4x_xpm},
};

}  // namespace

// A QPixmap needs the application object to exist, so this can be called only after main has made
// it. An unknown name gives a null pixmap, not an error.
QPixmap picture(const std::string& name, double scale) {
    // Only the picture asked for is decoded.
    const double drawn = forms::drawingFor(scale);
    const Named* best = nullptr;
    // Comparing doubles with == works here because 1, 1.5, 2, 3 and 4 are exact in binary; a drawn
    // scale with no row of exactly that value finds nothing. Each name and scale pair stands once
    // in the table, so going on after a match changes nothing.
    for (const Named& p : kPictures)
        if (p.name == name && p.scale == drawn) best = &p;
    if (!best) return {};
    QPixmap drawing(best->xpm);
    // An exact match is returned pixel for pixel: if drawingFor(2) gives 2, `eye` at 2 is
    // eye_2x_xpm as drawn, with no smoothing to blur it.
    if (drawn == scale) return drawing;
    // Width and height each come from shownSide, and the aspect ratio is ignored so that the
    // pixmap has exactly those sides; keeping it could make one of them smaller than asked when
    // rounding has altered the proportion.
    return drawing.scaled(forms::shownSide(drawing.width(), drawn, scale),
                          forms::shownSide(drawing.height(), drawn, scale), Qt::IgnoreAspectRatio,
                          Qt::SmoothTransformation);
}

}  // namespace app
