// Skin object element of a named area of the form: it keeps only "skinrect"; every other inherited
// field keeps its value after construction.
#pragma once

#include "skin/core/objects/TbsDataSkinObject.h"

namespace skincore {

class TbsDataUserObject : public TbsDataSkinObject {
public:
    using TbsDataSkinObject::TbsDataSkinObject;

    void LoadFromFile(const cl::CustomIniFile& ini) override;
    void SaveToFile(cl::CustomIniFile& ini) override;
    std::vector<SkinKeyInfo> KeyInfos() const override;
    cl::ustring_view KindWord() const override { return u"userobject"; }

    static std::span<const SkinKey<TbsDataUserObject>> Keys();
};

} // namespace skincore
