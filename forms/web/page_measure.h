#pragma once

#include "forms/text_fit.h"

namespace forms::web {

// Text measured by the page in the faces it ships (see renderer.js), in the page's pixels.
class PageMeasure final : public TextMeasure {
public:
    double advance(std::string_view text, const Font& font, int pixels, bool narrow) const override;
};

}  // namespace forms::web
