// The height of a line of a font as the screen measures it: an edit sizes
// itself, and a combo box places its edit, by what the font will really take.
#pragma once

namespace cl {
class TFont;
}

namespace skincontrols {

// The font's line height on the screen, or fallback where no screen device
// context can be had (a service session, a failing driver).
int ScreenLineHeight(cl::TFont& font, int fallback);

} // namespace skincontrols
