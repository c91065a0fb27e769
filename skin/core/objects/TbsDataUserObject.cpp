/*
 * Narrows the inherited skin object to a single stored key by replacing loading, saving and key
 * listing with versions that use the table here.
 */
#include "skin/core/objects/TbsDataUserObject.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

std::span<const SkinKey<TbsDataUserObject>> TbsDataUserObject::Keys() {
    using C = TbsDataUserObject;
    using K = SkinValueKind;
    // SkinRect belongs to the base class, so its member pointer needs the cast to become a pointer
    // to a member of this class.
    static const SkinKey<C> keys[] = {
        {u"skinrect", K::Rectangle, static_cast<cl::TRect C::*>(&C::SkinRect), cl::TRect{}},
    };
    return keys;
}

void TbsDataUserObject::LoadFromFile(const cl::CustomIniFile& ini) {
    ReadSkinKeys<TbsDataUserObject>(*this, Keys(), ini, IDName);
}

void TbsDataUserObject::SaveToFile(cl::CustomIniFile& ini) {
    // Erasing comes before writing, so keys left in the section from earlier do not survive a
    // save.
    ini.EraseSection(IDName);
    WriteSkinKeys<TbsDataUserObject>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataUserObject::KeyInfos() const {
    std::vector<SkinKeyInfo> infos;
    AppendSkinKeyInfos<TbsDataUserObject>(infos, Keys());
    return infos;
}

} // namespace skincore
