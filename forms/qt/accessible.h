#pragma once

class QWidget;

namespace forms {
class Control;
}

namespace forms::qt {

// Gives the window and its control widgets the roles a screen reader expects of them (a window,
// labels, pictures, a picture pressed like a button); Qt would call them all plain panes. What
// they say is their control's spoken text, set by the widgets themselves. Idempotent.
void installAccessibleRoles();

// Gives the widget its control's spoken text as its accessible name, when it differs. While the
// window holds names (keys are arriving), only a widget with the focus gets its new name: each
// name change of another is an event that a screen reader queues and passes over, and a bar held
// down would send two of them a step. The window gives them all their names once the keys rest.
void syncSpokenName(QWidget& widget, const Control& control);
void holdNames(QWidget& window, bool hold);

}  // namespace forms::qt
