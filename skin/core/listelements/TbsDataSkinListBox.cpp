#include "skin/core/listelements/TbsDataSkinListBox.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinListBox>> TbsDataSkinListBox::Keys() {
    using C = TbsDataSkinListBox;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"itemrect", K::Rectangle, &C::SItemRect, cl::TRect{}, cl::TRect{}},
        {u"activeitemrect", K::Rectangle, &C::ActiveItemRect, cl::TRect{}, cl::TRect{}},
        {u"focusitemrect", K::Rectangle, &C::FocusItemRect, cl::TRect{}, cl::TRect{}},
        {u"itemleftoffset", K::Integer, &C::ItemLeftOffset, 0, 0},
        {u"itemrightoffset", K::Integer, &C::ItemRightOffset, 0, 0},
        {u"itemtextrect", K::Rectangle, &C::ItemTextRect, cl::TRect{}, cl::TRect{}},
        {u"fontname", K::String, &C::FontName, cl::ustring(u"Arial"), cl::ustring(u"Arial")},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}, cl::TFontStyles{}},
        {u"fontheight", K::Integer, &C::FontHeight, 14, 14},
        {u"fontcolor", K::Colour, &C::FontColor, 0, 0},
        {u"activefontcolor", K::Colour, &C::ActiveFontColor, 0, 0},
        {u"focusfontcolor", K::Colour, &C::FocusFontColor, 0, 0},
        {u"captionrect", K::Rectangle, &C::CaptionRect, cl::TRect{}, cl::TRect{}},
        {u"captionfontname", K::String, &C::CaptionFontName, cl::ustring(u"Arial"), cl::ustring(u"Arial")},
        {u"captionfontstyle", K::FontStyles, &C::CaptionFontStyle, cl::TFontStyles{}, cl::TFontStyles{}},
        {u"captionfontheight", K::Integer, &C::CaptionFontHeight, 14, 14},
        {u"captionfontcolor", K::Colour, &C::CaptionFontColor, 0, 0},
        {u"upbuttonrect", K::Rectangle, &C::UpButtonRect, cl::TRect{}, cl::TRect{}},
        {u"activeupbuttonrect", K::Rectangle, &C::ActiveUpButtonRect, cl::TRect{}, cl::TRect{}},
        {u"downupbuttonrect", K::Rectangle, &C::DownUpButtonRect, cl::TRect{}, cl::TRect{}},
        {u"downbuttonrect", K::Rectangle, &C::DownButtonRect, cl::TRect{}, cl::TRect{}},
        {u"activedownbuttonrect", K::Rectangle, &C::ActiveDownButtonRect, cl::TRect{}, cl::TRect{}},
        {u"downdownbuttonrect", K::Rectangle, &C::DownDownButtonRect, cl::TRect{}, cl::TRect{}},
        {u"checkbuttonrect", K::Rectangle, &C::CheckButtonRect, cl::TRect{}, cl::TRect{}},
        {u"activecheckbuttonrect", K::Rectangle, &C::ActiveCheckButtonRect, cl::TRect{}, cl::TRect{}},
        {u"downcheckbuttonrect", K::Rectangle, &C::DownCheckButtonRect, cl::TRect{}, cl::TRect{}},
        {u"hscrollbarname", K::String, &C::HScrollBarName, cl::ustring(), cl::ustring(u"hscrollbar")},
        {u"vscrollbarname", K::String, &C::VScrollBarName, cl::ustring(), cl::ustring(u"vscrollbar")},
        {u"bothhscrollbarname", K::String, &C::BothScrollBarName, cl::ustring(), cl::ustring(u"bothhscrollbar")},
        {u"showfocus", K::Boolean, &C::ShowFocus, false, false},
        {u"disabledbuttonsrect", K::Rectangle, &C::DisabledButtonsRect, cl::TRect{}, cl::TRect{}},
        {u"buttonsarea", K::Rectangle, &C::ButtonsArea, cl::TRect{}, cl::TRect{}},
    };
    return keys;
}

TbsDataSkinListBox::TbsDataSkinListBox(cl::ustring idName) : TbsDataSkinCustomControl(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinListBox>(*this, Keys());
}

void TbsDataSkinListBox::LoadFromFile(const cl::CustomIniFile& ini) {
    TbsDataSkinCustomControl::LoadFromFile(ini);
    ReadSkinKeys<TbsDataSkinListBox>(*this, Keys(), ini, IDName);
}

void TbsDataSkinListBox::SaveToFile(cl::CustomIniFile& ini) {
    TbsDataSkinCustomControl::SaveToFile(ini);
    WriteSkinKeys<TbsDataSkinListBox>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinListBox::KeyInfos() const {
    std::vector<SkinKeyInfo> infos = TbsDataSkinCustomControl::KeyInfos();
    AppendSkinKeyInfos<TbsDataSkinListBox>(infos, Keys());
    return infos;
}

void TbsDataSkinListBox::ChangeFont(cl::ustring_view fontName, int heightCorrection) {
    FontName = fontName;
    FontHeight += heightCorrection;
    CaptionFontName = fontName;
    CaptionFontHeight += heightCorrection;
}
