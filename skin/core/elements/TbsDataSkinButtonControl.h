// Skin control element (kind "button"): push buttons, tool buttons and the buttons inside other
// skinned controls.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/elements/TbsDataSkinCustomControl.h"

namespace skincore {

// Holds a button's settings as plain public fields, on top of the picture indexes, SkinRect and
// nine-piece cut it inherits. The initializers describe an object that has not been loaded yet;
// LoadFromFile then sets the fields through the rows of Keys().
class TbsDataSkinButtonControl : public KeyedElement<TbsDataSkinButtonControl, TbsDataSkinCustomControl> {
public:
    using KeyedElement::KeyedElement;

    cl::ustring_view KindWord() const override { return u"button"; }

    cl::ustring FontName = u"Arial";
    cl::TFontStyles FontStyle;
    // Starts at 12; loading a section that has no fontheight sets 14 instead.
    int FontHeight = 12;
    cl::TColor FontColor = 0;
    cl::TColor ActiveFontColor = 0;
    cl::TColor DownFontColor = 0;
    cl::TColor DisabledFontColor = 0;
    cl::TRect ActiveSkinRect;
    cl::TRect DownSkinRect;
    cl::TRect DisabledSkinRect;
    cl::TRect FocusedSkinRect;
    bool Morphing = false;
    TbsMorphKind MorphKind = mkDefault;
    cl::TRect AnimateSkinRect;
    int FrameCount = 0;
    // Stays 0 until a load; a section without animateinterval then gives 25.
    int AnimateInterval = 0;
    bool ShowFocus = false;
    cl::TRect MenuMarkerFlatRect;
    cl::TRect MenuMarkerRect;
    cl::TRect MenuMarkerActiveRect;
    cl::TRect MenuMarkerDownRect;
    cl::TColor MenuMarkerTransparentColor = 0;
    // A missing key also gives -1, so an unset index can't be mistaken for position 0.
    int GlowLayerPictureIndex = -1;
    int GlowLayerMaskPictureIndex = -1;
    int GlowLayerOffsetLeft = 0;
    int GlowLayerOffsetRight = 0;
    int GlowLayerOffsetTop = 0;
    int GlowLayerOffsetBottom = 0;
    int GlowLayerShowOffsetX = 0;
    int GlowLayerShowOffsetY = 0;
    int GlowLayerAlphaBlendValue = 255;

    static std::span<const SkinKey<TbsDataSkinButtonControl>> Keys();
};

} // namespace skincore
