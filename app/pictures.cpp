#include "app/pictures.h"

#include <string_view>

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

namespace app {
namespace {

struct Named {
    std::string_view name;
    const char* const* xpm;
};

constexpr Named kPictures[] = {
    {"close", close_xpm},       {"command1", command1_xpm}, {"command2", command2_xpm},
    {"command3", command3_xpm}, {"command4", command4_xpm}, {"command5", command5_xpm},
    {"command6", command6_xpm}, {"eye", eye_xpm},           {"icon16", icon16_xpm},
    {"icon32", icon32_xpm},
};

}  // namespace

QPixmap picture(const std::string& name, double scale) {
    for (const Named& p : kPictures)
        if (p.name == name) {
            QPixmap drawn(p.xpm);
            if (scale == 1) return drawn;
            return drawn.scaled(drawn.size() * scale, Qt::IgnoreAspectRatio,
                                Qt::FastTransformation);
        }
    return {};
}

}  // namespace app
