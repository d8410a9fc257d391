// Where a window kept from an earlier run opens: where it was, or, when the
// screen it stood on is gone or the kept values are damaged, on the nearest
// screen that is there.
#pragma once
#include <cstdint>
#include <vector>

// A window's rectangle as kept in the registry: left, top, width, height.
struct KeptRect {
  int32_t X, Y, W, H;
};

// A monitor's work area (the screen without the task bar); right and bottom are
// outside it.
struct WorkArea {
  int32_t Left, Top, Right, Bottom;
};

// The kept rectangle as stored when it meets a work area and is no wider and no
// taller than all the work areas together. Otherwise it is moved wholly onto the
// nearest work area (the one it meets most, else the closest), keeping its width
// and height where they fit and cut to the area's where they do not. W and H must
// be above 0; without a work area the rectangle is returned as it is.
KeptRect BringOnScreen(const KeptRect& kept, const std::vector<WorkArea>& areas);
