#pragma once

namespace app {

// The zoom the user last chose with the keyboard, kept in the user's configuration folder
// ($XDG_CONFIG_HOME/velmo/velmo.ini, by default ~/.config/velmo/velmo.ini) as a percentage.
// 100 when nothing has been kept or the file holds no usable value.
int savedZoomPercent();
void saveZoomPercent(int percent);

}  // namespace app
