#include "skin/core/barelements/TbsDataSkinGaugeControl.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinGaugeControl>> TbsDataSkinGaugeControl::Keys() {
    using C = TbsDataSkinGaugeControl;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"progressarea", K::Rectangle, &C::ProgressArea, cl::TRect{}, cl::TRect{}},
        {u"progressrect", K::Rectangle, &C::ProgressRect, cl::TRect{}, cl::TRect{}},
        {u"vertical", K::Boolean, &C::Vertical, false, false},
        {u"beginoffset", K::Integer, &C::BeginOffset, 0, 0},
        {u"endoffset", K::Integer, &C::EndOffset, 0, 0},
        {u"fontname", K::String, &C::FontName, cl::ustring(u"Arial"), cl::ustring(u"Arial")},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}, cl::TFontStyles{}},
        {u"fontheight", K::Integer, &C::FontHeight, 14, 14},
        {u"fontcolor", K::Colour, &C::FontColor, 0, 0},
        {u"progresstransparent", K::Boolean, &C::ProgressTransparent, false, false},
        {u"progresstransparentcolor", K::Colour, &C::ProgressTransparentColor, 16711935, 0},
        {u"progressstretch", K::Boolean, &C::ProgressStretch, false, false},
        {u"animationskinrect", K::Rectangle, &C::AnimationSkinRect, cl::TRect{}, cl::TRect{}},
        {u"animationcountframes", K::Integer, &C::AnimationCountFrames, 0, 0},
        {u"animationtimerinterval", K::Integer, &C::AnimationTimerInterval, 0, 0},
        {u"progressanimationskinrect", K::Rectangle, &C::ProgressAnimationSkinRect, cl::TRect{}, cl::TRect{}},
        {u"progressanimationcountframes", K::Integer, &C::ProgressAnimationCountFrames, 0, 0},
        {u"progressanimationtimerinterval", K::Integer, &C::ProgressAnimationTimerInterval, 0, 0},
        {u"animationbeginoffset", K::Integer, &C::AnimationBeginOffset, 0, 0},
        {u"animationendoffset", K::Integer, &C::AnimationEndOffset, 0, 0},
    };
    return keys;
}

TbsDataSkinGaugeControl::TbsDataSkinGaugeControl(cl::ustring idName) : TbsDataSkinCustomControl(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinGaugeControl>(*this, Keys());
}

void TbsDataSkinGaugeControl::LoadFromFile(const cl::CustomIniFile& ini) {
    TbsDataSkinCustomControl::LoadFromFile(ini);
    ReadSkinKeys<TbsDataSkinGaugeControl>(*this, Keys(), ini, IDName);
}

void TbsDataSkinGaugeControl::SaveToFile(cl::CustomIniFile& ini) {
    TbsDataSkinCustomControl::SaveToFile(ini);
    WriteSkinKeys<TbsDataSkinGaugeControl>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinGaugeControl::KeyInfos() const {
    std::vector<SkinKeyInfo> infos = TbsDataSkinCustomControl::KeyInfos();
    AppendSkinKeyInfos<TbsDataSkinGaugeControl>(infos, Keys());
    return infos;
}

void TbsDataSkinGaugeControl::ChangeFont(cl::ustring_view fontName, int heightCorrection) {
    FontName = fontName;
    FontHeight += heightCorrection;
}
