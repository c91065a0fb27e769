// Where an arrow drawn by the skin's drawing routines points.
#pragma once

namespace skincore {

enum class ArrowDirection { Left = 1, Right, Up, Down };

} // namespace skincore
