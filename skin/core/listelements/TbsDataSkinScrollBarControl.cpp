#include "skin/core/listelements/TbsDataSkinScrollBarControl.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinScrollBarControl>> TbsDataSkinScrollBarControl::Keys() {
    using C = TbsDataSkinScrollBarControl;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"trackarea", K::Rectangle, &C::TrackArea, cl::TRect{}, cl::TRect{}},
        {u"upbuttonrect", K::Rectangle, &C::UpButtonRect, cl::TRect{}, cl::TRect{}},
        {u"activeupbuttonrect", K::Rectangle, &C::ActiveUpButtonRect, cl::TRect{}, cl::TRect{}},
        {u"downupbuttonrect", K::Rectangle, &C::DownUpButtonRect, cl::TRect{}, cl::TRect{}},
        {u"downbuttonrect", K::Rectangle, &C::DownButtonRect, cl::TRect{}, cl::TRect{}},
        {u"activedownbuttonrect", K::Rectangle, &C::ActiveDownButtonRect, cl::TRect{}, cl::TRect{}},
        {u"downdownbuttonrect", K::Rectangle, &C::DownDownButtonRect, cl::TRect{}, cl::TRect{}},
        {u"thumbrect", K::Rectangle, &C::ThumbRect, cl::TRect{}, cl::TRect{}},
        {u"activethumbrect", K::Rectangle, &C::ActiveThumbRect, cl::TRect{}, cl::TRect{}},
        {u"downthumbrect", K::Rectangle, &C::DownThumbRect, cl::TRect{}, cl::TRect{}},
        {u"thumboffset1", K::Integer, &C::ThumbOffset1, 0, 0},
        {u"thumboffset2", K::Integer, &C::ThumbOffset2, 0, 0},
        {u"glyphrect", K::Rectangle, &C::GlyphRect, cl::TRect{}, cl::TRect{}},
        {u"activeglyphrect", K::Rectangle, &C::ActiveGlyphRect, cl::TRect{}, cl::TRect{}},
        {u"downglyphrect", K::Rectangle, &C::DownGlyphRect, cl::TRect{}, cl::TRect{}},
        {u"glyphtransparent", K::Boolean, &C::GlyphTransparent, false, false},
        {u"glyphtransparentcolor", K::Colour, &C::GlyphTransparentColor, 16711935, 0},
        {u"thumbtransparent", K::Boolean, &C::ThumbTransparent, false, false},
        {u"thumbtransparentcolor", K::Colour, &C::ThumbTransparentColor, 16711935, 0},
        {u"thumbstretcheffect", K::Boolean, &C::ThumbStretchEffect, false, false},
        {u"thumbminsize", K::Integer, &C::ThumbMinSize, 0, 0},
        {u"thumbminpagesize", K::Integer, &C::ThumbMinPageSize, 0, 0},
    };
    return keys;
}

TbsDataSkinScrollBarControl::TbsDataSkinScrollBarControl(cl::ustring idName)
    : TbsDataSkinCustomControl(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinScrollBarControl>(*this, Keys());
}

void TbsDataSkinScrollBarControl::LoadFromFile(const cl::CustomIniFile& ini) {
    TbsDataSkinCustomControl::LoadFromFile(ini);
    ReadSkinKeys<TbsDataSkinScrollBarControl>(*this, Keys(), ini, IDName);
}

void TbsDataSkinScrollBarControl::SaveToFile(cl::CustomIniFile& ini) {
    TbsDataSkinCustomControl::SaveToFile(ini);
    WriteSkinKeys<TbsDataSkinScrollBarControl>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinScrollBarControl::KeyInfos() const {
    std::vector<SkinKeyInfo> infos = TbsDataSkinCustomControl::KeyInfos();
    AppendSkinKeyInfos<TbsDataSkinScrollBarControl>(infos, Keys());
    return infos;
}
