// Where the form's title goes in a caption: the text area of the caption title
// object at its current width, the title shortened to fit, and its position by
// alignment; also the default look's centred title. Text is measured through
// an injected measurer so that the arithmetic runs without a device context.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "skin/forms/frame/geometry/TextMeasurer.h"

#include <string>

namespace skinframe {

// The text shortened from its end, by whole code points, until it and "..."
// fit the width, then "..." appended; unchanged when it fits.
std::u16string CutTextToWidth(const std::u16string& text, int width, const TextMeasurer& measurer);

enum class TitleAlignment { Left, Right, Center };

struct CaptionTitleLayout {
    cl::TRect ObjectRect; // where the caption title object lies now
    cl::TRect SkinRect; // its rectangle in the skin (its stored width)
    cl::TRect TextRct; // the text area, relative to the object; empty: no text
    cl::TRect FrameRect; // the text frame picture; empty: none
    cl::TRect FrameTextRect; // where the text sits inside the frame picture
    TitleAlignment Alignment = TitleAlignment::Left;
    int QuickButtons = 0; // visible quick buttons before the title
    int QuickImageWidth = 0;
    int FontHeight = 0; // the font's height as set, not the measured one
};

struct TitlePlacement {
    bool Drawn = false; // false: no title or no text area
    std::u16string Text; // the title as drawn
    cl::TRect Area; // the text area, relative to the origin
    cl::TPoint At; // where the text starts
    cl::TSize Size; // the drawn text's measured size
};

// origin: the object's top-left corner when the title is drawn on the window,
// (0, 0) when it is drawn into the caption's own image.
TitlePlacement PlaceCaptionTitle(const std::u16string& title, const CaptionTitleLayout& layout, cl::TPoint origin,
                                 const TextMeasurer& measurer);

// The picture behind the title: a strip of the frame picture whose ends keep
// their width, around the text or across the whole caption.
struct TitleFrameInput {
    cl::TRect FrameRect; // the inactive picture; empty: no frame
    cl::TRect ActiveFrameRect; // empty: the inactive one serves both
    cl::TRect FrameTextRect; // where the text sits inside the picture
    bool FullFrame = false; // across the caption, ButtonsOffset in from each end
    int ButtonsOffset = 0;
};

struct TitleFramePlacement {
    bool Shown = false;
    cl::TRect Source; // in the object's picture
    cl::TRect At; // where the strip goes, at the strip's width
};

// placed: the title as PlaceCaptionTitle gave it; origin as there.
TitleFramePlacement PlaceTitleFrame(const TitlePlacement& placed, const TitleFrameInput& frame,
                                    const cl::TRect& objectRect, cl::TPoint origin, bool active);

// How the title's text is drawn, after its light and shadow: a mirror image
// below it, a glass glow, a glow, or plain. Glows shown only while the form
// is active unless their inactive flags say otherwise; the layered border
// draws them whatever those flags say.
enum class TitleTextEffect { Plain, Reflection, GlassGlow, Glow };

struct TitleEffectFlags {
    bool Reflection = false;
    bool GlassGlow = false;
    bool GlassGlowInActive = false;
    bool Glow = false;
    bool GlowInActive = false;
};

TitleTextEffect ChooseTitleEffect(const TitleEffectFlags& flags, bool active, bool onLayeredBorder) noexcept;

// The default look: the title centred between the system-menu button and the
// other buttons, in coordinates of the caption bar (which starts at the border).
TitlePlacement PlaceDefaultTitle(const std::u16string& title, const cl::TRect& defaultCaption, int captionHeight,
                                 const TextMeasurer& measurer);

} // namespace skinframe
