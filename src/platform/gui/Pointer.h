#pragma once

namespace gui {

// Mouse pointers. The GUI library's numbers: 5 the busy (hourglass) pointer, 6 the arrow
// with an hourglass; a pointer made without argument is the standard arrow.
enum class Pointer { Arrow = 0, Cross = 1, IBeam = 2, SizeAll = 3, Hand = 4, Busy = 5, ArrowBusy = 6 };

Pointer pointerFromNumber(int number);

} // namespace gui
