// How far text really puts ink to the right. Some fonts draw wider than the
// platform measures them (a bitmap face standing in for a missing one draws a
// letter more on a long line), so a window or label sized to the measure alone
// cuts the end of its text off.
#pragma once

#include <windows.h>

#include <string>

namespace skincontrols {

// The right edge of the ink of text drawn with DrawTextW(flags) in a box of
// measured's size, in that box's coordinates; never less than measured.cx.
int TextInkRight(HFONT font, const std::u16string& text, SIZE measured, UINT flags);

} // namespace skincontrols
