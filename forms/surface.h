#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "forms/colour_word.h"

namespace forms {

// One drawing operation on the window's surface, in twips. Coordinates are single-precision
// reals, as the drawing procedures hand them over.
struct DrawOp {
    enum class Kind { OutlineBox, FilledBox, Text };
    Kind kind = Kind::OutlineBox;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a text uses (x1, y1), its top-left corner
    ColourWord colour;                     // the fill, or the foreground for outlines and text
    std::string text;
    bool bold = false;
    friend bool operator==(const DrawOp&, const DrawOp&) = default;
};

// The retained drawing surface: everything drawn since the last clear, in order. It lies behind
// all controls; the binding paints the list and tests read it.
class Surface final {
public:
    // Outlines and text are drawn in the window's default foreground, the desktop's button text.
    static constexpr ColourWord foreground = system_colour::buttonText;

    // A one-pixel outline in the foreground colour; the inside is not painted.
    void outlineBox(float x1, float y1, float x2, float y2) {
        add({DrawOp::Kind::OutlineBox, x1, y1, x2, y2, foreground, {}, false});
    }
    // The rectangle with its edges; with y1 == y2 a line one pixel thick.
    void filledBox(float x1, float y1, float x2, float y2, ColourWord colour) {
        add({DrawOp::Kind::FilledBox, x1, y1, x2, y2, colour, {}, false});
    }
    void setBold(bool bold) { bold_ = bold; }
    bool bold() const { return bold_; }
    // The text with its top-left corner at (x, y), in the current weight, no background.
    void print(float x, float y, std::string text) {
        add({DrawOp::Kind::Text, x, y, x, y, foreground, std::move(text), bold_});
    }
    void clear() {
        ops_.clear();
        ++revision_;
    }

    const std::vector<DrawOp>& ops() const { return ops_; }
    // Grows with every change, so the binding can tell that it must repaint.
    std::uint64_t revision() const { return revision_; }

private:
    void add(DrawOp op) {
        ops_.push_back(std::move(op));
        ++revision_;
    }

    std::vector<DrawOp> ops_;
    bool bold_ = false;
    std::uint64_t revision_ = 0;
};

}  // namespace forms
