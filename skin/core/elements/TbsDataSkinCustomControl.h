// The base of the control elements composed from nine pieces: corner points and a client rectangle
// cut SkinRect, with flags for stretching the sides.
#pragma once

#include "skin/core/elements/TbsDataSkinControl.h"

class TbsDataSkinCustomControl : public TbsDataSkinControl {
public:
    explicit TbsDataSkinCustomControl(cl::ustring idName);

    void LoadFromFile(const cl::CustomIniFile& ini) override;
    void SaveToFile(cl::CustomIniFile& ini) override;
    std::vector<SkinKeyInfo> KeyInfos() const override;

    cl::TPoint LTPoint;
    cl::TPoint RTPoint;
    cl::TPoint LBPoint;
    cl::TPoint RBPoint;
    cl::TRect ClRect;
    bool StretchEffect = false;
    TbsStretchType StretchType = bsstFull;
    bool LeftStretch = false;
    bool TopStretch = false;
    bool RightStretch = false;
    bool BottomStretch = false;

    static std::span<const SkinKey<TbsDataSkinCustomControl>> Keys();
};
