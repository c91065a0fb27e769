// Skin object element (kind "animate"): an animated object.
#pragma once

#include "skin/core/objects/TbsDataSkinObject.h"

class TbsDataSkinAnimate : public TbsDataSkinObject {
public:
    explicit TbsDataSkinAnimate(cl::ustring idName);

    void LoadFromFile(const cl::CustomIniFile& ini) override;
    void SaveToFile(cl::CustomIniFile& ini) override;
    std::vector<SkinKeyInfo> KeyInfos() const override;
    cl::ustring_view KindWord() const override { return u"animate"; }

    int CountFrames = 0;
    bool Cycle = false;
    bool ButtonStyle = false;
    int TimerInterval = 0;
    TbsStdCommand Command = cmClose;
    cl::TRect DownSkinRect;
    cl::ustring RestoreHint;
    cl::TRect RestoreRect;
    cl::TRect RestoreActiveRect;
    cl::TRect RestoreDownRect;
    cl::TRect RestoreInActiveRect;

    static std::span<const SkinKey<TbsDataSkinAnimate>> Keys();
};
