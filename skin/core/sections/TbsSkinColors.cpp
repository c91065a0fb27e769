/*
 * Reads, writes and resets eight colours through one key table whose defaults double as the reset
 * values. A new object holds zeros in all eight, so LoadFromFile or SetColorsToDefault has to run
 * before the colours mean anything.
 */
#include "skin/core/sections/TbsSkinColors.h"

#include "classlib/io/CustomIniFile.h"
#include "classlib/io/MemIniFile.h"

namespace skincore {

std::span<const SkinKey<TbsSkinColors>> TbsSkinColors::Keys() {
    using C = TbsSkinColors;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"cbtnface", K::Colour, &C::FcBtnFace, -16777201},
        {u"cbtntext", K::Colour, &C::FcBtnText, -16777198},
        {u"cwindow", K::Colour, &C::FcWindow, -16777211},
        {u"cwindowtext", K::Colour, &C::FcWindowText, -16777208},
        {u"chighlight", K::Colour, &C::FcHighLight, -16777203},
        {u"chighlighttext", K::Colour, &C::FcHighLightText, -16777202},
        {u"cbtnhighlight", K::Colour, &C::FcBtnHighLight, -16777196},
        {u"cbtnshadow", K::Colour, &C::FcBtnShadow, -16777200},
    };
    return keys;
}

namespace {

constexpr cl::ustring_view kSection = u"SKINCOLORS";

// Built once and shared; it is const, so it stays empty.
const cl::CustomIniFile& EmptySkinIni() {
    static const cl::MemIniFile empty;
    return empty;
}

} // namespace

void TbsSkinColors::LoadFromFile(const cl::CustomIniFile& ini) {
    ReadSkinKeys<TbsSkinColors>(*this, Keys(), ini, kSection);
}

void TbsSkinColors::SaveToFile(cl::CustomIniFile& ini) const {
    WriteSkinKeys<TbsSkinColors>(*this, Keys(), ini, kSection);
}

void TbsSkinColors::SetColorsToDefault() {
    // No key is found in the empty INI, so each field takes its default from Keys(); the reset
    // values thus cannot drift from those used for a missing key.
    ReadSkinKeys<TbsSkinColors>(*this, Keys(), EmptySkinIni(), kSection);
}

std::vector<SkinKeyInfo> TbsSkinColors::KeyInfos() {
    std::vector<SkinKeyInfo> infos;
    AppendSkinKeyInfos<TbsSkinColors>(infos, Keys());
    return infos;
}

} // namespace skincore
