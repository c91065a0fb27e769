/*
 * Gives the plain label its font keys on top of those from TbsDataSkinControl, from which it
 * derives directly, so it has no nine-piece keys. A missing fontheight gives 14, a missing
 * activefontcolor 16711680.
 */
#include "skin/core/elements/TbsDataSkinStdLabelControl.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

std::span<const SkinKey<TbsDataSkinStdLabelControl>> TbsDataSkinStdLabelControl::Keys() {
    using C = TbsDataSkinStdLabelControl;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"fontname", K::String, &C::FontName, cl::ustring(u"Arial")},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}},
        {u"fontheight", K::Integer, &C::FontHeight, 14},
        {u"fontcolor", K::Colour, &C::FontColor, 0},
        {u"activefontcolor", K::Colour, &C::ActiveFontColor, 16711680},
    };
    return keys;
}

} // namespace skincore
