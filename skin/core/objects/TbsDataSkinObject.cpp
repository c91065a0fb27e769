#include "skin/core/objects/TbsDataSkinObject.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinObject>> TbsDataSkinObject::Keys() {
    using C = TbsDataSkinObject;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"hint", K::String, &C::Hint, cl::ustring(), cl::ustring()},
        {u"skinrectinapicture", K::Boolean, &C::SkinRectInAPicture, false, false},
        {u"skinrect", K::Rectangle, &C::SkinRect, cl::TRect{}, cl::TRect{}},
        {u"activeskinrect", K::Rectangle, &C::ActiveSkinRect, cl::TRect{}, cl::TRect{}},
        {u"activepictureindex", K::PictureIndex, &C::ActivePictureIndex, -1, -1},
        {u"activemaskpictureindex", K::PictureIndex, &C::ActiveMaskPictureIndex, -1, -1},
        {u"inactiveskinrect", K::Rectangle, &C::InActiveSkinRect, cl::TRect{}, cl::TRect{}},
        {u"morphing", K::Boolean, &C::Morphing, false, false},
        {u"morphkind", K::MorphKind, &C::MorphKind, mkDefault, mkDefault},
        {u"glowlayerpictureindex", K::PictureIndex, &C::GlowLayerPictureIndex, -1, -1},
        {u"glowlayermaskpictureindex", K::PictureIndex, &C::GlowLayerMaskPictureIndex, -1, -1},
        {u"glowlayeroffsetx", K::Integer, &C::GlowLayerOffsetX, 0, 0},
        {u"glowlayeroffsety", K::Integer, &C::GlowLayerOffsetY, 0, 0},
        {u"glowlayeralphablendvalue", K::Integer, &C::GlowLayerAlphaBlendValue, 255, 255},
    };
    return keys;
}

TbsDataSkinObject::TbsDataSkinObject(cl::ustring idName) : IDName(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinObject>(*this, Keys());
}

void TbsDataSkinObject::LoadFromFile(const cl::CustomIniFile& ini) {
    ReadSkinKeys<TbsDataSkinObject>(*this, Keys(), ini, IDName);
}

void TbsDataSkinObject::SaveToFile(cl::CustomIniFile& ini) {
    ini.EraseSection(IDName);
    WriteSkinKeys<TbsDataSkinObject>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinObject::KeyInfos() const {
    std::vector<SkinKeyInfo> infos;
    AppendSkinKeyInfos<TbsDataSkinObject>(infos, Keys());
    return infos;
}

void TbsDataSkinObject::ChangeFont(cl::ustring_view, int) {}
