// Skin control element (kind "scrollbar"): scroll bars.
#pragma once

#include "skin/core/elements/TbsDataSkinCustomControl.h"

class TbsDataSkinScrollBarControl : public TbsDataSkinCustomControl {
public:
    explicit TbsDataSkinScrollBarControl(cl::ustring idName);

    void LoadFromFile(const cl::CustomIniFile& ini) override;
    void SaveToFile(cl::CustomIniFile& ini) override;
    std::vector<SkinKeyInfo> KeyInfos() const override;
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
    cl::TColor GlyphTransparentColor = 0;
    bool ThumbTransparent = false;
    cl::TColor ThumbTransparentColor = 0;
    bool ThumbStretchEffect = false;
    int ThumbMinSize = 0;
    int ThumbMinPageSize = 0;

    static std::span<const SkinKey<TbsDataSkinScrollBarControl>> Keys();
};
