#include "skin/core/elements/TbsDataSkinPanelControl.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinPanelControl>> TbsDataSkinPanelControl::Keys() {
    using C = TbsDataSkinPanelControl;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"captionrect", K::Rectangle, &C::CaptionRect, cl::TRect{}, cl::TRect{}},
        {u"alignment", K::Alignment, &C::Alignment, cl::taCenter, cl::taCenter},
        {u"fontname", K::String, &C::FontName, cl::ustring(u"Arial"), cl::ustring(u"Arial")},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}, cl::TFontStyles{}},
        {u"fontheight", K::Integer, &C::FontHeight, 12, 14},
        {u"fontcolor", K::Colour, &C::FontColor, 0, 0},
        {u"bgpictureindex", K::PictureIndex, &C::BGPictureIndex, -1, -1},
        {u"checkimagerect", K::Rectangle, &C::CheckImageRect, cl::TRect{}, cl::TRect{}},
        {u"uncheckimagerect", K::Rectangle, &C::UnCheckImageRect, cl::TRect{}, cl::TRect{}},
        {u"markframerect", K::Rectangle, &C::MarkFrameRect, cl::TRect{}, cl::TRect{}},
        {u"framerect", K::Rectangle, &C::FrameRect, cl::TRect{}, cl::TRect{}},
        {u"frameleftoffset", K::Integer, &C::FrameLeftOffset, 0, 0},
        {u"framerightoffset", K::Integer, &C::FrameRightOffset, 0, 0},
        {u"frametextrect", K::Rectangle, &C::FrameTextRect, cl::TRect{}, cl::TRect{}},
        {u"gripperrect", K::Rectangle, &C::GripperRect, cl::TRect{}, cl::TRect{}},
        {u"grippertransparent", K::Boolean, &C::GripperTransparent, false, false},
        {u"grippertransparentcolor", K::Colour, &C::GripperTransparentColor, 16711935, 0},
        {u"buttonrect", K::Rectangle, &C::ButtonRect, cl::TRect{}, cl::TRect{}},
        {u"buttonactiverect", K::Rectangle, &C::ButtonActiveRect, cl::TRect{}, cl::TRect{}},
        {u"buttondownrect", K::Rectangle, &C::ButtonDownRect, cl::TRect{}, cl::TRect{}},
        {u"buttontransparent", K::Boolean, &C::ButtonTransparent, false, false},
        {u"buttontransparentcolor", K::Colour, &C::ButtonTransparentColor, 16711935, 0},
    };
    return keys;
}

TbsDataSkinPanelControl::TbsDataSkinPanelControl(cl::ustring idName) : TbsDataSkinCustomControl(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinPanelControl>(*this, Keys());
}

void TbsDataSkinPanelControl::LoadFromFile(const cl::CustomIniFile& ini) {
    TbsDataSkinCustomControl::LoadFromFile(ini);
    ReadSkinKeys<TbsDataSkinPanelControl>(*this, Keys(), ini, IDName);
}

void TbsDataSkinPanelControl::SaveToFile(cl::CustomIniFile& ini) {
    TbsDataSkinCustomControl::SaveToFile(ini);
    WriteSkinKeys<TbsDataSkinPanelControl>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinPanelControl::KeyInfos() const {
    std::vector<SkinKeyInfo> infos = TbsDataSkinCustomControl::KeyInfos();
    AppendSkinKeyInfos<TbsDataSkinPanelControl>(infos, Keys());
    return infos;
}

void TbsDataSkinPanelControl::ChangeFont(cl::ustring_view fontName, int heightCorrection) {
    FontName = fontName;
    FontHeight += heightCorrection;
}
