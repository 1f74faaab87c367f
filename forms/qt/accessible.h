#pragma once

namespace forms::qt {

// Gives the window and its control widgets the roles a screen reader expects of them (a window,
// labels, pictures, a picture pressed like a button); Qt would call them all plain panes. What
// they say is their control's spoken text, set by the widgets themselves. Idempotent.
void installAccessibleRoles();

}  // namespace forms::qt
