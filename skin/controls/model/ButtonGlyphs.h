// Which frame of a button's glyph strip (1 .. NumGlyphs equal frames side by
// side: normal, disabled, pressed, hot) a button draws for the look it paints.
#pragma once

namespace skinmodel {

// 1-based; down and mouseIn are those of the face being drawn (FacePick), so a
// button painted hot while disabled still takes the hot frame.
int GetGlyphNum(bool down, bool mouseIn, bool enabled, int numGlyphs) noexcept;

} // namespace skinmodel
