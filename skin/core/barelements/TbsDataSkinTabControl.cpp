#include "skin/core/barelements/TbsDataSkinTabControl.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinTabControl>> TbsDataSkinTabControl::Keys() {
    using C = TbsDataSkinTabControl;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"tabrect", K::Rectangle, &C::TabRect, cl::TRect{}, cl::TRect{}},
        {u"activetabrect", K::Rectangle, &C::ActiveTabRect, cl::TRect{}, cl::TRect{}},
        {u"focustabrect", K::Rectangle, &C::FocusTabRect, cl::TRect{}, cl::TRect{}},
        {u"mouseintabrect", K::Rectangle, &C::MouseInTabRect, cl::TRect{}, cl::TRect{}},
        {u"clientrect", K::Rectangle, &C::ClRect, cl::TRect{}, cl::TRect{}},
        {u"tabsbgrect", K::Rectangle, &C::TabsBGRect, cl::TRect{}, cl::TRect{}},
        {u"lefttoppoint", K::Point, &C::LTPoint, cl::TPoint{}, cl::TPoint{}},
        {u"righttoppoint", K::Point, &C::RTPoint, cl::TPoint{}, cl::TPoint{}},
        {u"leftbottompoint", K::Point, &C::LBPoint, cl::TPoint{}, cl::TPoint{}},
        {u"rightbottompoint", K::Point, &C::RBPoint, cl::TPoint{}, cl::TPoint{}},
        {u"tableftoffset", K::Integer, &C::TabLeftOffset, 0, 0},
        {u"tabrightoffset", K::Integer, &C::TabRightOffset, 0, 0},
        {u"fontname", K::String, &C::FontName, cl::ustring(u"Arial"), cl::ustring(u"Arial")},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}, cl::TFontStyles{}},
        {u"fontheight", K::Integer, &C::FontHeight, 14, 14},
        {u"fontcolor", K::Colour, &C::FontColor, 0, 0},
        {u"activefontcolor", K::Colour, &C::ActiveFontColor, 0, 0},
        {u"focusfontcolor", K::Colour, &C::FocusFontColor, 0, 0},
        {u"mouseinfontcolor", K::Colour, &C::MouseInFontColor, 0, 0},
        {u"updown", K::String, &C::UpDown, cl::ustring(), cl::ustring()},
        {u"bgpictureindex", K::PictureIndex, &C::BGPictureIndex, -1, -1},
        {u"tabstretcheffect", K::Boolean, &C::TabStretchEffect, false, false},
        {u"showfocus", K::Boolean, &C::ShowFocus, false, false},
        {u"focusoffsetx", K::Integer, &C::FocusOffsetX, 0, 0},
        {u"focusoffsety", K::Integer, &C::FocusOffsetY, 0, 0},
        {u"leftstretch", K::Boolean, &C::LeftStretch, false, false},
        {u"topstretch", K::Boolean, &C::TopStretch, false, false},
        {u"rightstretch", K::Boolean, &C::RightStretch, false, false},
        {u"bottomstretch", K::Boolean, &C::BottomStretch, false, false},
        {u"stretcheffect", K::Boolean, &C::StretchEffect, false, false},
        {u"stretchtype", K::StretchType, &C::StretchType, bsstFull, bsstFull},
        {u"closebuttonrect", K::Rectangle, &C::CloseButtonRect, cl::TRect{}, cl::TRect{}},
        {u"closebuttonactiverect", K::Rectangle, &C::CloseButtonActiveRect, cl::TRect{}, cl::TRect{}},
        {u"closebuttondownrect", K::Rectangle, &C::CloseButtonDownRect, cl::TRect{}, cl::TRect{}},
        {u"buttontransparent", K::Boolean, &C::ButtonTransparent, false, false},
        {u"buttontransparentcolor", K::Colour, &C::ButtonTransparentColor, 16711935, 0},
        {u"dividerrect", K::Rectangle, &C::DividerRect, cl::TRect{}, cl::TRect{}},
        {u"dividertransparent", K::Boolean, &C::DividerTransparent, false, false},
        {u"dividertransparentcolor", K::Colour, &C::DividerTransparentColor, 16711935, 0},
        {u"tableftbottomactiverect", K::Rectangle, &C::TabLeftBottomActiveRect, cl::TRect{}, cl::TRect{}},
        {u"tableftbottomfocusrect", K::Rectangle, &C::TabLeftBottomFocusRect, cl::TRect{}, cl::TRect{}},
        {u"mdicloserect", K::Rectangle, &C::MDICloseRect, cl::TRect{}, cl::TRect{}},
        {u"mdicloseactiverect", K::Rectangle, &C::MDICloseActiveRect, cl::TRect{}, cl::TRect{}},
        {u"mdiclosedownrect", K::Rectangle, &C::MDICloseDownRect, cl::TRect{}, cl::TRect{}},
        {u"mdirestorerect", K::Rectangle, &C::MDIRestoreRect, cl::TRect{}, cl::TRect{}},
        {u"mdirestoreactiverect", K::Rectangle, &C::MDIRestoreActiveRect, cl::TRect{}, cl::TRect{}},
        {u"mdirestoredownrect", K::Rectangle, &C::MDIRestoreDownRect, cl::TRect{}, cl::TRect{}},
        {u"mdiminrect", K::Rectangle, &C::MDIMinRect, cl::TRect{}, cl::TRect{}},
        {u"mdiminactiverect", K::Rectangle, &C::MDIMinActiveRect, cl::TRect{}, cl::TRect{}},
        {u"mdimindownrect", K::Rectangle, &C::MDIMinDownRect, cl::TRect{}, cl::TRect{}},
        {u"mdibuttonstransparent", K::Boolean, &C::MDIButtonsTransparent, false, false},
        {u"mdibuttonstransparentcolor", K::Colour, &C::MDIButtonsTransparentColor, 0, 0},
    };
    return keys;
}

TbsDataSkinTabControl::TbsDataSkinTabControl(cl::ustring idName) : TbsDataSkinControl(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinTabControl>(*this, Keys());
}

void TbsDataSkinTabControl::LoadFromFile(const cl::CustomIniFile& ini) {
    TbsDataSkinControl::LoadFromFile(ini);
    ReadSkinKeys<TbsDataSkinTabControl>(*this, Keys(), ini, IDName);
}

void TbsDataSkinTabControl::SaveToFile(cl::CustomIniFile& ini) {
    TbsDataSkinControl::SaveToFile(ini);
    WriteSkinKeys<TbsDataSkinTabControl>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinTabControl::KeyInfos() const {
    std::vector<SkinKeyInfo> infos = TbsDataSkinControl::KeyInfos();
    AppendSkinKeyInfos<TbsDataSkinTabControl>(infos, Keys());
    return infos;
}

void TbsDataSkinTabControl::ChangeFont(cl::ustring_view fontName, int heightCorrection) {
    FontName = fontName;
    FontHeight += heightCorrection;
}
