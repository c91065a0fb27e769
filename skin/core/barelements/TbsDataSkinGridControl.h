// Skin control element (kind "grid"): grids.
#pragma once

#include "skin/core/elements/TbsDataSkinControl.h"

class TbsDataSkinGridControl : public TbsDataSkinControl {
public:
    explicit TbsDataSkinGridControl(cl::ustring idName);

    void LoadFromFile(const cl::CustomIniFile& ini) override;
    void SaveToFile(cl::CustomIniFile& ini) override;
    std::vector<SkinKeyInfo> KeyInfos() const override;
    cl::ustring_view KindWord() const override { return u"grid"; }
    void ChangeFont(cl::ustring_view fontName, int heightCorrection) override;

    cl::TRect FixedCellRect;
    cl::TRect SelectCellRect;
    cl::TRect FocusCellRect;
    int FixedCellLeftOffset = 0;
    int FixedCellRightOffset = 0;
    cl::TRect FixedCellTextRect;
    int CellLeftOffset = 0;
    int CellRightOffset = 0;
    cl::TRect CellTextRect;
    cl::TColor LinesColor = 0;
    cl::TColor BGColor = 0;
    cl::ustring FontName;
    cl::TFontStyles FontStyle;
    int FontHeight = 0;
    cl::TColor FontColor = 0;
    cl::TColor SelectFontColor = 0;
    cl::TColor FocusFontColor = 0;
    cl::ustring FixedFontName;
    cl::TFontStyles FixedFontStyle;
    int FixedFontHeight = 0;
    cl::TColor FixedFontColor = 0;
    bool FixedCellStretchEffect = false;
    bool CellStretchEffect = false;
    bool ShowFocus = false;
    int BGPictureIndex = 0;

    static std::span<const SkinKey<TbsDataSkinGridControl>> Keys();
};
