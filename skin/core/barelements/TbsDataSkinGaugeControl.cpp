/*
 * Ties the gauge element's key words to its members. Beside the progress area and the text font,
 * the table carries two sets of animation values, one plain and one with the progress prefix. Each
 * set has a rectangle, a frame count and a timer interval; the begin and end offsets exist for the
 * plain set alone.
 */
#include "skin/core/barelements/TbsDataSkinGaugeControl.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

std::span<const SkinKey<TbsDataSkinGaugeControl>> TbsDataSkinGaugeControl::Keys() {
    using C = TbsDataSkinGaugeControl;
    using K = SkinValueKind;
    // Built once, on the first call, and never changed, so the returned span stays valid. Frame
    // counts and intervals default to 0, which leaves an animation without frames unless the skin
    // names some. The transparent colour defaults to 0 here, unlike the member's own initial
    // value.
    static const SkinKey<C> keys[] = {
        {u"progressarea", K::Rectangle, &C::ProgressArea, cl::TRect{}},
        {u"progressrect", K::Rectangle, &C::ProgressRect, cl::TRect{}},
        {u"vertical", K::Boolean, &C::Vertical, false},
        {u"beginoffset", K::Integer, &C::BeginOffset, 0},
        {u"endoffset", K::Integer, &C::EndOffset, 0},
        {u"fontname", K::String, &C::FontName, cl::ustring(u"Arial")},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}},
        {u"fontheight", K::Integer, &C::FontHeight, 14},
        {u"fontcolor", K::Colour, &C::FontColor, 0},
        {u"progresstransparent", K::Boolean, &C::ProgressTransparent, false},
        {u"progresstransparentcolor", K::Colour, &C::ProgressTransparentColor, 0},
        {u"progressstretch", K::Boolean, &C::ProgressStretch, false},
        {u"animationskinrect", K::Rectangle, &C::AnimationSkinRect, cl::TRect{}},
        {u"animationcountframes", K::Integer, &C::AnimationCountFrames, 0},
        {u"animationtimerinterval", K::Integer, &C::AnimationTimerInterval, 0},
        {u"progressanimationskinrect", K::Rectangle, &C::ProgressAnimationSkinRect, cl::TRect{}},
        {u"progressanimationcountframes", K::Integer, &C::ProgressAnimationCountFrames, 0},
        {u"progressanimationtimerinterval", K::Integer, &C::ProgressAnimationTimerInterval, 0},
        {u"animationbeginoffset", K::Integer, &C::AnimationBeginOffset, 0},
        {u"animationendoffset", K::Integer, &C::AnimationEndOffset, 0},
    };
    return keys;
}

} // namespace skincore
