#include "skin/core/sections/TbsDataSkinPopupWindow.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinPopupWindow>> TbsDataSkinPopupWindow::Keys() {
    using C = TbsDataSkinPopupWindow;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"windowpictureindex", K::PictureIndex, &C::WindowPictureIndex, -1},
        {u"maskpictureindex", K::PictureIndex, &C::MaskPictureIndex, -1},
        {u"lefttoppoint", K::Point, &C::LTPoint, cl::TPoint{}},
        {u"righttoppoint", K::Point, &C::RTPoint, cl::TPoint{}},
        {u"leftbottompoint", K::Point, &C::LBPoint, cl::TPoint{}},
        {u"rightbottompoint", K::Point, &C::RBPoint, cl::TPoint{}},
        {u"itemsrect", K::Rectangle, &C::ItemsRect, cl::TRect{}},
        {u"scrollmarkercolor", K::Colour, &C::ScrollMarkerColor, 0},
        {u"scrollmarkeractivecolor", K::Colour, &C::ScrollMarkerActiveColor, 0},
        {u"topstretch", K::Boolean, &C::TopStretch, false},
        {u"leftstretch", K::Boolean, &C::LeftStretch, false},
        {u"rightstretch", K::Boolean, &C::RightStretch, false},
        {u"bottomstretch", K::Boolean, &C::BottomStretch, false},
        {u"stretcheffect", K::Boolean, &C::StretchEffect, false},
        {u"stretchtype", K::StretchType, &C::StretchType, bsstFull},
    };
    return keys;
}

namespace {
constexpr cl::ustring_view kSection = u"POPUPWINDOW";
}

void TbsDataSkinPopupWindow::LoadFromFile(const cl::CustomIniFile& ini) {
    ReadSkinKeys<TbsDataSkinPopupWindow>(*this, Keys(), ini, kSection);
}

void TbsDataSkinPopupWindow::SaveToFile(cl::CustomIniFile& ini) const {
    ini.EraseSection(kSection);
    WriteSkinKeys<TbsDataSkinPopupWindow>(*this, Keys(), ini, kSection);
}

std::vector<SkinKeyInfo> TbsDataSkinPopupWindow::KeyInfos() {
    std::vector<SkinKeyInfo> infos;
    AppendSkinKeyInfos<TbsDataSkinPopupWindow>(infos, Keys());
    return infos;
}
