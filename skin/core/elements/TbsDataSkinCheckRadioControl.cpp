/*
 * Describes the INI form of check boxes and radio buttons as one static table. Fonts, the text and
 * image areas and the mark pictures for each state are listed once, and KeyedElement uses that
 * list in both directions, so loading and saving agree on the key names.
 */
#include "skin/core/elements/TbsDataSkinCheckRadioControl.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

std::span<const SkinKey<TbsDataSkinCheckRadioControl>> TbsDataSkinCheckRadioControl::Keys() {
    using C = TbsDataSkinCheckRadioControl;
    using K = SkinValueKind;
    // The key text is what skin files contain, so after renaming a key, files with the old name
    // get the row's last value instead; for checkimagerect that is cl::TRect{}. Renaming a C++
    // member only needs its pointer changed here.
    static const SkinKey<C> keys[] = {
        {u"fontname", K::String, &C::FontName, cl::ustring(u"Arial")},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}},
        {u"fontheight", K::Integer, &C::FontHeight, 14},
        {u"fontcolor", K::Colour, &C::FontColor, 0},
        {u"activefontcolor", K::Colour, &C::ActiveFontColor, 0},
        {u"unenabledfontcolor", K::Colour, &C::UnEnabledFontColor, 0},
        {u"activeskinrect", K::Rectangle, &C::ActiveSkinRect, cl::TRect{}},
        {u"checkimagearea", K::Rectangle, &C::CheckImageArea, cl::TRect{}},
        {u"textarea", K::Rectangle, &C::TextArea, cl::TRect{}},
        {u"checkimagerect", K::Rectangle, &C::CheckImageRect, cl::TRect{}},
        {u"uncheckimagerect", K::Rectangle, &C::UnCheckImageRect, cl::TRect{}},
        {u"activecheckimagerect", K::Rectangle, &C::ActiveCheckImageRect, cl::TRect{}},
        {u"activeuncheckimagerect", K::Rectangle, &C::ActiveUnCheckImageRect, cl::TRect{}},
        {u"unenabledcheckimagerect", K::Rectangle, &C::UnEnabledCheckImageRect, cl::TRect{}},
        {u"unenableduncheckimagerect", K::Rectangle, &C::UnEnabledUnCheckImageRect, cl::TRect{}},
        {u"grayedcheckimagerect", K::Rectangle, &C::GrayedCheckImageRect, cl::TRect{}},
        {u"activegrayedcheckimagerect", K::Rectangle, &C::ActiveGrayedCheckImageRect, cl::TRect{}},
        {u"morphing", K::Boolean, &C::Morphing, false},
        {u"morphkind", K::MorphKind, &C::MorphKind, mkDefault},
        {u"framefontcolor", K::Colour, &C::FrameFontColor, 0},
    };
    // The array converts to a span over static storage, so it outlives the call.
    return keys;
}

} // namespace skincore
