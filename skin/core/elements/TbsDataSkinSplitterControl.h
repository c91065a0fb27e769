// Skin control element (kind "splitter"): a splitter bar with a gripper picture.
#pragma once

#include "skin/core/elements/TbsDataSkinCustomControl.h"

class TbsDataSkinSplitterControl : public TbsDataSkinCustomControl {
public:
    explicit TbsDataSkinSplitterControl(cl::ustring idName);

    void LoadFromFile(const cl::CustomIniFile& ini) override;
    void SaveToFile(cl::CustomIniFile& ini) override;
    std::vector<SkinKeyInfo> KeyInfos() const override;
    cl::ustring_view KindWord() const override { return u"splitter"; }

    cl::TRect GripperRect;
    bool GripperTransparent = false;
    cl::TColor GripperTransparentColor = 0;

    static std::span<const SkinKey<TbsDataSkinSplitterControl>> Keys();
};
