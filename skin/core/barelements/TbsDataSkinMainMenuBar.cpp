#include "skin/core/barelements/TbsDataSkinMainMenuBar.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinMainMenuBar>> TbsDataSkinMainMenuBar::Keys() {
    using C = TbsDataSkinMainMenuBar;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"itemsrect", K::Rectangle, &C::ItemsRect, cl::TRect{}, cl::TRect{}},
        {u"menubaritem", K::String, &C::MenuBarItem, cl::ustring(), cl::ustring()},
        {u"closebutton", K::String, &C::CloseButton, cl::ustring(), cl::ustring()},
        {u"maxbutton", K::String, &C::MaxButton, cl::ustring(), cl::ustring()},
        {u"minbutton", K::String, &C::MinButton, cl::ustring(), cl::ustring()},
        {u"sysmenubutton", K::String, &C::SysMenuButton, cl::ustring(), cl::ustring()},
        {u"trackmarkcolor", K::Colour, &C::TrackMarkColor, 0, 0},
        {u"trackmarkactivecolor", K::Colour, &C::TrackMarkActiveColor, 0, 0},
        {u"stretcheffect", K::Boolean, &C::StretchEffect, false, false},
        {u"itemtransparent", K::Boolean, &C::ItemTransparent, false, false},
    };
    return keys;
}

TbsDataSkinMainMenuBar::TbsDataSkinMainMenuBar(cl::ustring idName) : TbsDataSkinControl(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinMainMenuBar>(*this, Keys());
}

void TbsDataSkinMainMenuBar::LoadFromFile(const cl::CustomIniFile& ini) {
    TbsDataSkinControl::LoadFromFile(ini);
    ReadSkinKeys<TbsDataSkinMainMenuBar>(*this, Keys(), ini, IDName);
}

void TbsDataSkinMainMenuBar::SaveToFile(cl::CustomIniFile& ini) {
    TbsDataSkinControl::SaveToFile(ini);
    WriteSkinKeys<TbsDataSkinMainMenuBar>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinMainMenuBar::KeyInfos() const {
    std::vector<SkinKeyInfo> infos = TbsDataSkinControl::KeyInfos();
    AppendSkinKeyInfos<TbsDataSkinMainMenuBar>(infos, Keys());
    return infos;
}
