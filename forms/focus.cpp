/*
 * Works out where the keyboard focus belongs after the window changes. isTabStop feeds takesFocus,
 * which in turn filters what follow and nextAfter may return. follow compares the covering with
 * what its previous call saw, so a panel that opens and closes between two calls goes unnoticed.
 */
#include "forms/focus.h"

#include <algorithm>
#include <cstddef>

#include "forms/controls.h"

namespace forms {

bool isTabStop(const Window& window, const Control& control) {
    return control.tabStop() && !window.covered(control);
}

bool takesFocus(const Window& window, const Control& control) {
    if (!isTabStop(window, control) || !control.visible()) return false;
    return control.kind() != Kind::Button || static_cast<const Button&>(control).enabled();
}

bool clickTakesFocus(const Control& control) {
    return control.kind() != Kind::Label;
}

Control* FocusKeeper::follow(Control* focused) {
    const auto& order = window_.tabOrder();
    const bool covering = std::any_of(order.begin(), order.end(),
                                      [this](const Control* c) { return window_.covered(*c); });
    Control* target = nullptr;
    if (covering && !covering_) {
        // Saved only on the call that first sees a covering, so focus moves inside the panel don't
        // overwrite it. A null leaves nothing to give back.
        uncovered_ = focused;
    } else if (!covering && covering_ && uncovered_ && takesFocus(window_, *uncovered_)) {
        target = uncovered_;
    }
    // Stored before the null return, so an opening or closing still counts while the focus is
    // elsewhere.
    covering_ = covering;
    if (!focused) return nullptr;  // the focus is elsewhere on the desktop or the page
    if (!target && !takesFocus(window_, *focused)) target = nextAfter(focused);
    return target == focused ? nullptr : target;
}

Control* FocusKeeper::nextAfter(const Control* from) const {
    const auto& order = window_.tabOrder();
    const auto at = std::find(order.begin(), order.end(), from);
    if (at == order.end()) return nullptr;
    const std::size_t start = static_cast<std::size_t>(at - order.begin());
    // Stops one short of a full turn, so the starting place is not tried again: with 4 controls
    // and start 3, it tries 0, 1, 2.
    for (std::size_t step = 1; step < order.size(); ++step) {
        Control* next = order[(start + step) % order.size()];
        if (takesFocus(window_, *next)) return next;
    }
    return nullptr;
}

}  // namespace forms
