#include "skin/core/sections/TbsDataSkinHintWindow.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinHintWindow>> TbsDataSkinHintWindow::Keys() {
    using C = TbsDataSkinHintWindow;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"windowpictureindex", K::PictureIndex, &C::WindowPictureIndex, -1},
        {u"maskpictureindex", K::PictureIndex, &C::MaskPictureIndex, -1},
        {u"lefttoppoint", K::Point, &C::LTPoint, cl::TPoint{}},
        {u"righttoppoint", K::Point, &C::RTPoint, cl::TPoint{}},
        {u"leftbottompoint", K::Point, &C::LBPoint, cl::TPoint{}},
        {u"rightbottompoint", K::Point, &C::RBPoint, cl::TPoint{}},
        {u"clientrect", K::Rectangle, &C::ClRect, cl::TRect{}},
        {u"fontname", K::String, &C::FontName, cl::ustring(u"Arial")},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}},
        {u"fontheight", K::Integer, &C::FontHeight, 14},
        {u"fontcolor", K::Colour, &C::FontColor, 0},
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
constexpr cl::ustring_view kSection = u"HINTWINDOW";
}

void TbsDataSkinHintWindow::LoadFromFile(const cl::CustomIniFile& ini) {
    ReadSkinKeys<TbsDataSkinHintWindow>(*this, Keys(), ini, kSection);
}

void TbsDataSkinHintWindow::SaveToFile(cl::CustomIniFile& ini) const {
    ini.EraseSection(kSection);
    WriteSkinKeys<TbsDataSkinHintWindow>(*this, Keys(), ini, kSection);
}

std::vector<SkinKeyInfo> TbsDataSkinHintWindow::KeyInfos() {
    std::vector<SkinKeyInfo> infos;
    AppendSkinKeyInfos<TbsDataSkinHintWindow>(infos, Keys());
    return infos;
}
