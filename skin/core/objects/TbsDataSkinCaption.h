// Skin object element (kind "caption"): the caption text of the form.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/objects/TbsDataSkinObject.h"

namespace skincore {

class TbsDataSkinCaption : public KeyedElement<TbsDataSkinCaption, TbsDataSkinObject> {
public:
    using KeyedElement::KeyedElement;

    cl::ustring_view KindWord() const override { return u"caption"; }
    // The keys, then the glow size held to what a text effect draws: a skin
    // may give any integer, and a glow as large asks for a picture as large
    // on every paint of the caption.
    void LoadFromFile(const cl::CustomIniFile& ini) override;

    cl::ustring FontName;
    int FontHeight = 0;
    cl::TFontStyles FontStyle;
    cl::TColor FontColor = 0;
    cl::TColor ActiveFontColor = 0;
    cl::TColor ShadowColor = 0;
    cl::TColor ActiveShadowColor = 0;
    bool Shadow = false;
    cl::TAlignment Alignment = cl::taLeftJustify;
    cl::TRect TextRct;
    cl::TRect FrameRect;
    cl::TRect ActiveFrameRect;
    int FrameLeftOffset = 0;
    int FrameRightOffset = 0;
    cl::TRect FrameTextRect;
    bool Light = false;
    cl::TColor LightColor = 0;
    cl::TColor ActiveLightColor = 0;
    bool StretchEffect = false;
    cl::TRect AnimateSkinRect;
    int FrameCount = 0;
    int AnimateInterval = 0;
    bool InActiveAnimation = false;
    bool FullFrame = false;
    bool GlowEffect = false;
    bool VistaGlowEffect = false;
    bool VistaGlowInActiveEffect = false;
    bool GlowInActiveEffect = false;
    int GlowSize = 0;
    cl::TColor GlowColor = 0;
    cl::TColor GlowActiveColor = 0;
    int GlowOffset = 0;
    bool ReflectionEffect = false;
    cl::TColor ReflectionColor = 0;
    cl::TColor ReflectionActiveColor = 0;
    int ReflectionOffset = 0;
    cl::TRect DividerRect;
    cl::TRect InActiveDividerRect;
    bool DividerTransparent = false;
    cl::TColor DividerTransparentColor = 0;
    int QuickButtonAlphaMaskPictureIndex = 0;

    static std::span<const SkinKey<TbsDataSkinCaption>> Keys();
};

} // namespace skincore
