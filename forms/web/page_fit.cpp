#include "forms/web/page_fit.h"

#include <algorithm>
#include <iterator>

#include "forms/zoom.h"

namespace forms::web {

PagePlace placeWindow(const PageRoom& room, double clientWidth, double clientHeight, double zoom) {
    const double acrossBeside = room.width - room.aroundWidth - room.gap - room.sideWidth;
    if (zoom <= 0) {
        const double beside =
            fittingZoom(acrossBeside, room.height - room.aroundHeight, clientWidth, clientHeight);
        const double below =
            fittingZoom(room.width - room.aroundWidth,
                        room.height - room.aroundHeight - room.gap - room.sideHeight, clientWidth,
                        clientHeight);
        zoom = std::max(beside, below);
        // No size worth using keeps the text in view (a phone's long text below): the page
        // scrolls to it anyway, so the window is fitted to the viewport alone, not made tiny.
        if (zoom < kSmallestFit)
            zoom = fittingZoom(room.width - room.aroundWidth, room.height - room.aroundHeight,
                               clientWidth, clientHeight);
        zoom = std::clamp(zoom, kSmallestFit, kZooms[std::size(kZooms) - 1]);
    }
    // Fitted, the text is beside the window exactly when that left the window larger.
    return {zoom, clientWidth * zoom <= acrossBeside};
}

}  // namespace forms::web
