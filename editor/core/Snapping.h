#pragma once
// Windows tagged "_AUTOSNAP" are pulled to the screen's edges within the snap distance;
// windows tagged "_AUTODOCK" stand beside the main window, or in the screen's bottom-right
// corner when there is no normal main window to stand beside. Run by the state tick.
namespace snapping {
void placeTaggedWindows();
} // namespace snapping
