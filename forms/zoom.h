#pragma once

#include <algorithm>
#include <iterator>

namespace forms {

// The zooms that Ctrl + plus and Ctrl + minus step through, on the desktop and on the page: the
// fixed layout drawn that many times bigger than its own size.
inline constexpr double kZooms[] = {1, 1.25, 1.5, 2, 2.5, 3, 4};

// The zoom one step up (`direction` > 0) or down (< 0) from `zoom`, which may lie between two
// steps (a size fitted to a screen); 0 goes back to 100 %. Past the last step in either direction
// it stays where it is.
inline double stepZoom(double zoom, int direction) {
    if (direction == 0) return 1;
    double next = zoom;
    if (direction > 0) {
        for (const double z : kZooms)
            if (z > zoom) return z;
        return next;
    }
    for (const double z : kZooms)
        if (z < zoom) next = z;
    return next;
}

// The largest zoom at which a box of `width` x `height` fits into `roomWidth` x `roomHeight`,
// its shape kept; 0 when there is no room.
inline double fittingZoom(double roomWidth, double roomHeight, double width, double height) {
    if (roomWidth <= 0 || roomHeight <= 0 || width <= 0 || height <= 0) return 0;
    return std::min(roomWidth / width, roomHeight / height);
}

}  // namespace forms
