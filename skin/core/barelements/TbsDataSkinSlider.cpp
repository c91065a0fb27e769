#include "skin/core/barelements/TbsDataSkinSlider.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinSlider>> TbsDataSkinSlider::Keys() {
    using C = TbsDataSkinSlider;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"hrulerrect", K::Rectangle, &C::HRulerRect, cl::TRect{}, cl::TRect{}},
        {u"hthumbrect", K::Rectangle, &C::HThumbRect, cl::TRect{}, cl::TRect{}},
        {u"vrulerrect", K::Rectangle, &C::VRulerRect, cl::TRect{}, cl::TRect{}},
        {u"vthumbrect", K::Rectangle, &C::VThumbRect, cl::TRect{}, cl::TRect{}},
        {u"edgesize", K::Integer, &C::EdgeSize, 0, 0},
        {u"bgcolor", K::Colour, &C::BGColor, 0, 0},
        {u"pointscolor", K::Colour, &C::PointsColor, 0, 0},
    };
    return keys;
}

TbsDataSkinSlider::TbsDataSkinSlider(cl::ustring idName) : TbsDataSkinControl(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinSlider>(*this, Keys());
}

void TbsDataSkinSlider::LoadFromFile(const cl::CustomIniFile& ini) {
    TbsDataSkinControl::LoadFromFile(ini);
    ReadSkinKeys<TbsDataSkinSlider>(*this, Keys(), ini, IDName);
}

void TbsDataSkinSlider::SaveToFile(cl::CustomIniFile& ini) {
    TbsDataSkinControl::SaveToFile(ini);
    WriteSkinKeys<TbsDataSkinSlider>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinSlider::KeyInfos() const {
    std::vector<SkinKeyInfo> infos = TbsDataSkinControl::KeyInfos();
    AppendSkinKeyInfos<TbsDataSkinSlider>(infos, Keys());
    return infos;
}
