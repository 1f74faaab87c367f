#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <QAction>
#include <QElapsedTimer>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include "forms/focus.h"
#include "forms/qt/announcer.h"
#include "forms/qt/colours.h"
#include "forms/qt/note.h"
#include "forms/qt/scale.h"
#include "forms/qt/widgets.h"
#include "forms/window.h"
#include "forms/zoom.h"

namespace forms::qt {

// The window shown with Qt: one widget per control, created back to front over the retained
// drawing surface, which this widget paints behind them.
class WindowView final : public QWidget {
public:
    // The pictures by name; the window's icon is asked for as its name with "16" and "32".
    using Pictures = qt::Pictures;

    // The zooms that Ctrl + plus and Ctrl + minus step through (the page's too).
    static constexpr const auto& kZooms = forms::kZooms;

    // What the program tells the user goes to `errors` as one line each, "velmo: " and the text;
    // what concerns a control shows beside it too, for a few seconds.
    WindowView(Window& window, const Pictures& pictures, std::FILE* errors = stderr);

    // The user's zoom on top of the desktop's own scale: the fixed layout is drawn that many times
    // bigger, never bigger than fits the screen's available area. Gives the zoom taken.
    double setZoom(double zoom);
    double zoom() const { return zoom_; }
    // Steps to the next zoom up or down that fits, or back to 100 %.
    void zoomIn();
    void zoomOut();
    // Projector mode: full screen, with the whole form scaled to fit, centred on the window's grey.
    void setProjector(bool on);
    bool projector() const { return projector_; }
    // The Escape key: it leaves the projector; outside it, it is the window's (which closes the
    // information panel).
    void escape();
    // How the form is drawn now.
    const Scale& scale() const { return scale_; }
    // Told when the user changes the zoom by keyboard, to remember it.
    std::function<void(double zoom)> onZoomChanged;

    // Brings every widget that mirrors a changed control up to date, tells the user what the
    // program has to say, and repaints the part of the surface that changed.
    void syncAll();
    // Runs the program's handling of one piece of input, then syncs.
    void dispatch(const std::function<void()>& action);

    QWidget* widgetOf(const Control& control) const;
    // The control that a widget of this window mirrors, if any.
    const Control* controlOf(const QWidget* widget) const;
    const Window& model() const { return window_; }
    // Where a caption printed on the surface lies, in the window's logical pixels.
    QRect captionRect(const Caption& caption) const;
    // Whether a shown control lies over the area, in the window's logical pixels.
    bool covers(const QRect& area) const;
    // What presents the window's announcements to a screen reader.
    const Announcer& announcer() const { return *announcer_; }
    // Paints the window's background and the drawing surface, without the widgets over it.
    // `painter` draws in the window's device pixels (a DevicePainter), and so is `area`.
    void paintSurface(QPainter& painter, const QRect& area) const;
    // The note beside a control, hidden when none is shown.
    const Note& note() const { return *note_; }
    // The pixels of the surface repainted by the last sync, for measuring.
    const QRegion& lastDamage() const { return lastDamage_; }
    // The colours the window paints with.
    const ScreenColours& colours() const { return colours_; }
    // Opens the window's context menu at `at` on the screen and does what the user chooses;
    // from the keyboard, its first entry is the current one. Returns when the menu is closed.
    void showMenu(const QPoint& at, bool fromKeyboard);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void updateFocus(QWidget* focusBefore);
    void reportSize();
    void applySize();
    void applyLeft();
    void showSide();
    QRect pixelBounds(const DrawOp& op) const;
    // Lays every widget out again at the current zoom, screen and mode.
    void relayout();
    QSize clientSize(double zoom) const;  // in logical pixels
    double largestZoomThatFits() const;
    void stepZoom(int direction);
    // The control of the keyboard order that holds the focus, if any.
    const Control* focusedControl() const;
    void keepOnScreen(QSize frame);
    // Puts the frame back where it stood before the projector, within the screen.
    void placeNormalFrame();
    void addShortcuts();
    void tell();
    // Paints all of the window again in the colours of its filter.
    void applyColours();
    // What the menu's entry `index` does, the binding's commands done here.
    void choose(std::size_t index);
    // Presents the announcement that is due, and waits for the next one.
    void announce();

    Window& window_;
    FocusKeeper focusKeeper_;
    ScreenColours colours_;
    Pictures ownPictures_;  // in their own colours
    Pictures pictures_;     // through the colour filter
    Scale scale_;
    double zoom_ = 1;        // the user's, kept while the projector fits the form to the screen
    double wantedZoom_ = 1;  // the user's, which a panel beside the form may not leave room for
    bool projector_ = false;
    bool laidOut_ = false;
    std::optional<QPoint> normalPlace_;  // where the client area stood before the projector
    bool leavingProjector_ = false;      // until the desktop has ended the full screen
    bool projectorAsked_ = false;        // before the desktop placed the window
    QFont surfaceFont_;                  // the window's font at the device's scale
    std::FILE* errors_;
    Note* note_ = nullptr;
    Announcer* announcer_ = nullptr;
    QTimer announceTimer_;
    QTimer namesTimer_;    // gives the names held back while keys arrive
    QElapsedTimer clock_;  // the announcements' time
    std::vector<std::pair<Control*, ControlView*>> views_;
    std::vector<std::pair<Control*, QWidget*>> keyboard_;  // the keyboard order
    std::vector<DrawOp> shown_;                            // the operations as last painted
    std::uint64_t shownRevision_ = 0;
    std::uint64_t shownFilter_ = 0;  // the colour filter's revision the window is painted in
    QRegion lastDamage_;
    mutable std::unordered_map<std::string, QSize> textSizes_;  // by weight and text
    bool started_ = false;
    bool painted_ = false;
    bool framePlaced_ = false;
    int dispatching_ = 0;
};

}  // namespace forms::qt
