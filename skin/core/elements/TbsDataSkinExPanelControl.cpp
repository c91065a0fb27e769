#include "skin/core/elements/TbsDataSkinExPanelControl.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinExPanelControl>> TbsDataSkinExPanelControl::Keys() {
    using C = TbsDataSkinExPanelControl;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"rollhskinrect", K::Rectangle, &C::RollHSkinRect, cl::TRect{}, cl::TRect{}},
        {u"rollvskinrect", K::Rectangle, &C::RollVSkinRect, cl::TRect{}, cl::TRect{}},
        {u"rollleftoffset", K::Integer, &C::RollLeftOffset, 0, 0},
        {u"rollrightoffset", K::Integer, &C::RollRightOffset, 0, 0},
        {u"rolltopoffset", K::Integer, &C::RollTopOffset, 0, 0},
        {u"rollbottomoffset", K::Integer, &C::RollBottomOffset, 0, 0},
        {u"rollvcaptionrect", K::Rectangle, &C::RollVCaptionRect, cl::TRect{}, cl::TRect{}},
        {u"rollhcaptionrect", K::Rectangle, &C::RollHCaptionRect, cl::TRect{}, cl::TRect{}},
        {u"closebuttonrect", K::Rectangle, &C::CloseButtonRect, cl::TRect{}, cl::TRect{}},
        {u"closebuttonactiverect", K::Rectangle, &C::CloseButtonActiveRect, cl::TRect{}, cl::TRect{}},
        {u"closebuttondownrect", K::Rectangle, &C::CloseButtonDownRect, cl::TRect{}, cl::TRect{}},
        {u"hrollbuttonrect", K::Rectangle, &C::HRollButtonRect, cl::TRect{}, cl::TRect{}},
        {u"hrollbuttonactiverect", K::Rectangle, &C::HRollButtonActiveRect, cl::TRect{}, cl::TRect{}},
        {u"hrollbuttondownrect", K::Rectangle, &C::HRollButtonDownRect, cl::TRect{}, cl::TRect{}},
        {u"hrestorebuttonrect", K::Rectangle, &C::HRestoreButtonRect, cl::TRect{}, cl::TRect{}},
        {u"hrestorebuttonactiverect", K::Rectangle, &C::HRestoreButtonActiveRect, cl::TRect{}, cl::TRect{}},
        {u"hrestorebuttondownrect", K::Rectangle, &C::HRestoreButtonDownRect, cl::TRect{}, cl::TRect{}},
        {u"vrollbuttonrect", K::Rectangle, &C::VRollButtonRect, cl::TRect{}, cl::TRect{}},
        {u"vrollbuttonactiverect", K::Rectangle, &C::VRollButtonActiveRect, cl::TRect{}, cl::TRect{}},
        {u"vrollbuttondownrect", K::Rectangle, &C::VRollButtonDownRect, cl::TRect{}, cl::TRect{}},
        {u"vrestorebuttonrect", K::Rectangle, &C::VRestoreButtonRect, cl::TRect{}, cl::TRect{}},
        {u"vrestorebuttonactiverect", K::Rectangle, &C::VRestoreButtonActiveRect, cl::TRect{}, cl::TRect{}},
        {u"vrestorebuttondownrect", K::Rectangle, &C::VRestoreButtonDownRect, cl::TRect{}, cl::TRect{}},
        {u"captionrect", K::Rectangle, &C::CaptionRect, cl::TRect{}, cl::TRect{}},
        {u"fontname", K::String, &C::FontName, cl::ustring(u"Arial"), cl::ustring(u"Arial")},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}, cl::TFontStyles{}},
        {u"fontheight", K::Integer, &C::FontHeight, 12, 14},
        {u"fontcolor", K::Colour, &C::FontColor, 0, 0},
        {u"buttonstransparent", K::Boolean, &C::ButtonsTransparent, false, false},
        {u"buttonstransparentcolor", K::Colour, &C::ButtonsTransparentColor, 16711935, 0},
    };
    return keys;
}

TbsDataSkinExPanelControl::TbsDataSkinExPanelControl(cl::ustring idName) : TbsDataSkinCustomControl(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinExPanelControl>(*this, Keys());
}

void TbsDataSkinExPanelControl::LoadFromFile(const cl::CustomIniFile& ini) {
    TbsDataSkinCustomControl::LoadFromFile(ini);
    ReadSkinKeys<TbsDataSkinExPanelControl>(*this, Keys(), ini, IDName);
}

void TbsDataSkinExPanelControl::SaveToFile(cl::CustomIniFile& ini) {
    TbsDataSkinCustomControl::SaveToFile(ini);
    WriteSkinKeys<TbsDataSkinExPanelControl>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinExPanelControl::KeyInfos() const {
    std::vector<SkinKeyInfo> infos = TbsDataSkinCustomControl::KeyInfos();
    AppendSkinKeyInfos<TbsDataSkinExPanelControl>(infos, Keys());
    return infos;
}

void TbsDataSkinExPanelControl::ChangeFont(cl::ustring_view fontName, int heightCorrection) {
    FontName = fontName;
    FontHeight += heightCorrection;
}
