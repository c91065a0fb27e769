// Skin object element (kind "button"): a button on the form.
#pragma once

#include "skin/core/objects/TbsDataSkinObject.h"

class TbsDataSkinButton : public TbsDataSkinObject {
public:
    explicit TbsDataSkinButton(cl::ustring idName);

    void LoadFromFile(const cl::CustomIniFile& ini) override;
    void SaveToFile(cl::CustomIniFile& ini) override;
    std::vector<SkinKeyInfo> KeyInfos() const override;
    cl::ustring_view KindWord() const override { return u"button"; }

    cl::TRect DownRect;
    cl::TRect DisableSkinRect;
    int AlphaMaskPictureIndex = 0;
    int AlphaMaskActivePictureIndex = 0;
    int AlphaMaskInActivePictureIndex = 0;

    static std::span<const SkinKey<TbsDataSkinButton>> Keys();
};
