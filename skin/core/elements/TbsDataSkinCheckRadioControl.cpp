#include "skin/core/elements/TbsDataSkinCheckRadioControl.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinCheckRadioControl>> TbsDataSkinCheckRadioControl::Keys() {
    using C = TbsDataSkinCheckRadioControl;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"fontname", K::String, &C::FontName, cl::ustring(u"Arial"), cl::ustring(u"Arial")},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}, cl::TFontStyles{}},
        {u"fontheight", K::Integer, &C::FontHeight, 12, 14},
        {u"fontcolor", K::Colour, &C::FontColor, 0, 0},
        {u"activefontcolor", K::Colour, &C::ActiveFontColor, 0, 0},
        {u"unenabledfontcolor", K::Colour, &C::UnEnabledFontColor, 0, 0},
        {u"activeskinrect", K::Rectangle, &C::ActiveSkinRect, cl::TRect{}, cl::TRect{}},
        {u"checkimagearea", K::Rectangle, &C::CheckImageArea, cl::TRect{}, cl::TRect{}},
        {u"textarea", K::Rectangle, &C::TextArea, cl::TRect{}, cl::TRect{}},
        {u"checkimagerect", K::Rectangle, &C::CheckImageRect, cl::TRect{}, cl::TRect{}},
        {u"uncheckimagerect", K::Rectangle, &C::UnCheckImageRect, cl::TRect{}, cl::TRect{}},
        {u"activecheckimagerect", K::Rectangle, &C::ActiveCheckImageRect, cl::TRect{}, cl::TRect{}},
        {u"activeuncheckimagerect", K::Rectangle, &C::ActiveUnCheckImageRect, cl::TRect{}, cl::TRect{}},
        {u"unenabledcheckimagerect", K::Rectangle, &C::UnEnabledCheckImageRect, cl::TRect{}, cl::TRect{}},
        {u"unenableduncheckimagerect", K::Rectangle, &C::UnEnabledUnCheckImageRect, cl::TRect{}, cl::TRect{}},
        {u"grayedcheckimagerect", K::Rectangle, &C::GrayedCheckImageRect, cl::TRect{}, cl::TRect{}},
        {u"activegrayedcheckimagerect", K::Rectangle, &C::ActiveGrayedCheckImageRect, cl::TRect{}, cl::TRect{}},
        {u"morphing", K::Boolean, &C::Morphing, false, false},
        {u"morphkind", K::MorphKind, &C::MorphKind, mkDefault, mkDefault},
        {u"framefontcolor", K::Colour, &C::FrameFontColor, 0, 0},
    };
    return keys;
}

TbsDataSkinCheckRadioControl::TbsDataSkinCheckRadioControl(cl::ustring idName)
    : TbsDataSkinCustomControl(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinCheckRadioControl>(*this, Keys());
}

void TbsDataSkinCheckRadioControl::LoadFromFile(const cl::CustomIniFile& ini) {
    TbsDataSkinCustomControl::LoadFromFile(ini);
    ReadSkinKeys<TbsDataSkinCheckRadioControl>(*this, Keys(), ini, IDName);
}

void TbsDataSkinCheckRadioControl::SaveToFile(cl::CustomIniFile& ini) {
    TbsDataSkinCustomControl::SaveToFile(ini);
    WriteSkinKeys<TbsDataSkinCheckRadioControl>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinCheckRadioControl::KeyInfos() const {
    std::vector<SkinKeyInfo> infos = TbsDataSkinCustomControl::KeyInfos();
    AppendSkinKeyInfos<TbsDataSkinCheckRadioControl>(infos, Keys());
    return infos;
}

void TbsDataSkinCheckRadioControl::ChangeFont(cl::ustring_view fontName, int heightCorrection) {
    FontName = fontName;
    FontHeight += heightCorrection;
}
