/*
 * Describes the settings of a popup menu item as a key table and completes them after loading. The
 * keyed base fills the fields from the skin file first; then check, radio and arrow marks that
 * have no active rectangle take over the normal one. Code that draws an active item can therefore
 * use the active fields directly after a load.
 */
#include "skin/core/objects/TbsDataSkinMenuItem.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

std::span<const SkinKey<TbsDataSkinMenuItem>> TbsDataSkinMenuItem::Keys() {
    using C = TbsDataSkinMenuItem;
    using K = SkinValueKind;
    // A row links one key to one member, so the value kind must match that member's type. The
    // defaults 14 and 25 for font height and animation interval differ from the zeros the members
    // start with.
    static const SkinKey<C> keys[] = {
        {u"dividerrect", K::Rectangle, &C::DividerRect, cl::TRect{}},
        {u"dividerleftoffset", K::Integer, &C::DividerLO, 0},
        {u"dividerrightoffset", K::Integer, &C::DividerRO, 0},
        {u"itemleftoffset", K::Integer, &C::ItemLO, 0},
        {u"itemrightoffset", K::Integer, &C::ItemRO, 0},
        {u"fontname", K::String, &C::FontName, cl::ustring(u"Arial")},
        {u"fontheight", K::Integer, &C::FontHeight, 14},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}},
        {u"unenabledfontcolor", K::Colour, &C::UnEnabledFontColor, 0},
        {u"fontcolor", K::Colour, &C::FontColor, 0},
        {u"activefontcolor", K::Colour, &C::ActiveFontColor, 0},
        {u"textrect", K::Rectangle, &C::TextRct, cl::TRect{}},
        {u"imagerect", K::Rectangle, &C::ImageRct, cl::TRect{}},
        {u"useimagecolor", K::Boolean, &C::UseImageColor, false},
        {u"imagecolor", K::Colour, &C::ImageColor, 0},
        {u"activeimagecolor", K::Colour, &C::ActiveImageColor, 0},
        {u"stretcheffect", K::Boolean, &C::StretchEffect, false},
        {u"dividerstretcheffect", K::Boolean, &C::DividerStretchEffect, false},
        {u"inactivestretcheffect", K::Boolean, &C::InActiveStretchEffect, false},
        {u"animateskinrect", K::Rectangle, &C::AnimateSkinRect, cl::TRect{}},
        {u"framecount", K::Integer, &C::FrameCount, 0},
        {u"animateinterval", K::Integer, &C::AnimateInterval, 25},
        {u"inactiveanimation", K::Boolean, &C::InActiveAnimation, false},
        {u"inactivetransparent", K::Boolean, &C::InActiveTransparent, false},
        {u"checkimagerect", K::Rectangle, &C::CheckImageRect, cl::TRect{}},
        {u"activecheckimagerect", K::Rectangle, &C::ActiveCheckImageRect, cl::TRect{}},
        {u"radioimagerect", K::Rectangle, &C::RadioImageRect, cl::TRect{}},
        {u"activeradioimagerect", K::Rectangle, &C::ActiveRadioImageRect, cl::TRect{}},
        {u"arrowimagerect", K::Rectangle, &C::ArrowImageRect, cl::TRect{}},
        {u"activearrowimagerect", K::Rectangle, &C::ActiveArrowImageRect, cl::TRect{}},
    };
    // The span points into static storage and outlives the call.
    return keys;
}

void TbsDataSkinMenuItem::LoadFromFile(const cl::CustomIniFile& ini) {
    // This has to come first: the tests below look at the rectangles just read, and a later read
    // would overwrite the copies.
    KeyedElement::LoadFromFile(ini);
    // An active mark without a picture of its own shows the normal one.
    if (ActiveCheckImageRect.IsEmpty()) ActiveCheckImageRect = CheckImageRect;
    // The test is for an empty rectangle, not for a missing key, so an empty one written in the
    // skin is replaced too. If both are empty, the active one stays empty.
    if (ActiveRadioImageRect.IsEmpty()) ActiveRadioImageRect = RadioImageRect;
    // The rectangle is copied by value: with an arrow at 0,0,8,8 and no active one, both hold
    // 0,0,8,8, and a later change to the normal field does not reach the active one.
    if (ActiveArrowImageRect.IsEmpty()) ActiveArrowImageRect = ArrowImageRect;
}

} // namespace skincore
