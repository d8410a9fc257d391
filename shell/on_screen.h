// A window rectangle kept from an earlier run, checked against the monitors that
// are there now.
#pragma once
#include "core/kept_rect.h"

// The rectangle as kept when it lies on a monitor's work area, else brought onto
// the nearest one (BringOnScreen).
KeptRect KeptRectOnScreen(const KeptRect& kept);
