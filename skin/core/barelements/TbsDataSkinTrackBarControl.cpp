#include "skin/core/barelements/TbsDataSkinTrackBarControl.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinTrackBarControl>> TbsDataSkinTrackBarControl::Keys() {
    using C = TbsDataSkinTrackBarControl;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"activeskinrect", K::Rectangle, &C::ActiveSkinRect, cl::TRect{}, cl::TRect{}},
        {u"trackarea", K::Rectangle, &C::TrackArea, cl::TRect{}, cl::TRect{}},
        {u"buttonrect", K::Rectangle, &C::ButtonRect, cl::TRect{}, cl::TRect{}},
        {u"activebuttonrect", K::Rectangle, &C::ActiveButtonRect, cl::TRect{}, cl::TRect{}},
        {u"vertical", K::Boolean, &C::Vertical, false, false},
        {u"buttontransparent", K::Boolean, &C::ButtonTransparent, false, false},
        {u"buttontransparentcolor", K::Colour, &C::ButtonTransparentColor, 16711935, 0},
    };
    return keys;
}

TbsDataSkinTrackBarControl::TbsDataSkinTrackBarControl(cl::ustring idName)
    : TbsDataSkinCustomControl(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinTrackBarControl>(*this, Keys());
}

void TbsDataSkinTrackBarControl::LoadFromFile(const cl::CustomIniFile& ini) {
    TbsDataSkinCustomControl::LoadFromFile(ini);
    ReadSkinKeys<TbsDataSkinTrackBarControl>(*this, Keys(), ini, IDName);
}

void TbsDataSkinTrackBarControl::SaveToFile(cl::CustomIniFile& ini) {
    TbsDataSkinCustomControl::SaveToFile(ini);
    WriteSkinKeys<TbsDataSkinTrackBarControl>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinTrackBarControl::KeyInfos() const {
    std::vector<SkinKeyInfo> infos = TbsDataSkinCustomControl::KeyInfos();
    AppendSkinKeyInfos<TbsDataSkinTrackBarControl>(infos, Keys());
    return infos;
}
