#pragma once

namespace forms::web {

// What the page has around the window, in the page's CSS pixels.
struct PageRoom {
    double width = 0, height = 0;              // the viewport
    double aroundWidth = 0, aroundHeight = 0;  // the window's frame and title bar, the margins
    double gap = 0;                            // between the window and the page's own text
    double sideWidth = 0;   // the least width at which that text reads well beside the window
    double sideHeight = 0;  // its height below the window, as wide as the viewport
};

struct PagePlace {
    double zoom = 1;     // CSS pixels to a pixel of the design
    bool beside = true;  // the page's text beside the window, else below it
    friend bool operator==(const PagePlace&, const PagePlace&) = default;
};

// Below this a fitted window is too small to use: the page scrolls instead.
inline constexpr double kSmallestFit = 0.5;

// Where the page shows a client area of `clientWidth` x `clientHeight` pixels of the design. With
// `zoom` 0 the window is fitted to the viewport, its shape kept, as large as it can be with the
// page's text beside it or below it, whichever leaves it larger, between kSmallestFit and the
// largest zoom; when neither keeps the text in view at kSmallestFit, the window alone is fitted
// and the text is scrolled to below it. With a zoom, that zoom. Either way the text goes beside the
// window when both fit across the viewport, else below it.
PagePlace placeWindow(const PageRoom& room, double clientWidth, double clientHeight, double zoom);

}  // namespace forms::web
