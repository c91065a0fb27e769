// Skin control element (kind "scrollbar"): scroll bars.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/elements/TbsDataSkinCustomControl.h"

namespace skincore {

// Each rectangle starts empty and each flag false, so an element that has not been loaded
// describes no visible parts. The glyph and the thumb each pair a transparency flag with its own
// colour, which lets a skin set them independently.
class TbsDataSkinScrollBarControl : public KeyedElement<TbsDataSkinScrollBarControl, TbsDataSkinCustomControl> {
public:
    using KeyedElement::KeyedElement;

    cl::ustring_view KindWord() const override { return u"scrollbar"; }

    cl::TRect TrackArea;
    cl::TRect UpButtonRect;
    cl::TRect ActiveUpButtonRect;
    cl::TRect DownUpButtonRect;
    cl::TRect DownButtonRect;
    cl::TRect ActiveDownButtonRect;
    cl::TRect DownDownButtonRect;
    cl::TRect ThumbRect;
    cl::TRect ActiveThumbRect;
    cl::TRect DownThumbRect;
    int ThumbOffset1 = 0;
    int ThumbOffset2 = 0;
    cl::TRect GlyphRect;
    cl::TRect ActiveGlyphRect;
    cl::TRect DownGlyphRect;
    bool GlyphTransparent = false;
    // This and ThumbTransparentColor start at 16711935, while their rows in Keys() carry 0;
    // changing one place does not change the other.
    cl::TColor GlyphTransparentColor = 16711935;
    bool ThumbTransparent = false;
    cl::TColor ThumbTransparentColor = 16711935;
    bool ThumbStretchEffect = false;
    int ThumbMinSize = 0;
    int ThumbMinPageSize = 0;

    static std::span<const SkinKey<TbsDataSkinScrollBarControl>> Keys();
};

} // namespace skincore
