/*
 * Loads an animated object's settings from a key table and then adjusts two of them. The base load
 * fills the fields first, after which cross-fading is switched off and a missing restore hint is
 * derived from the object's hint and command.
 */
#include "skin/core/objects/TbsDataSkinAnimate.h"

#include "classlib/io/CustomIniFile.h"
#include "skin/core/objects/TbsDataSkinStdButton.h"

namespace skincore {

std::span<const SkinKey<TbsDataSkinAnimate>> TbsDataSkinAnimate::Keys() {
    using C = TbsDataSkinAnimate;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"countframes", K::Integer, &C::CountFrames, 1},
        {u"cycle", K::Boolean, &C::Cycle, false},
        {u"buttonstyle", K::Boolean, &C::ButtonStyle, false},
        {u"timerinterval", K::Integer, &C::TimerInterval, 50},
        {u"command", K::Command, &C::Command, cmDefault},
        {u"downskinrect", K::Rectangle, &C::DownSkinRect, cl::TRect{}},
        {u"restorehint", K::String, &C::RestoreHint, cl::ustring()},
        {u"restorerect", K::Rectangle, &C::RestoreRect, cl::TRect{}},
        {u"restoreactiverect", K::Rectangle, &C::RestoreActiveRect, cl::TRect{}},
        {u"restoredownrect", K::Rectangle, &C::RestoreDownRect, cl::TRect{}},
        {u"restoreinactiverect", K::Rectangle, &C::RestoreInActiveRect, cl::TRect{}},
    };
    return keys;
}

void TbsDataSkinAnimate::LoadFromFile(const cl::CustomIniFile& ini) {
    KeyedElement::LoadFromFile(ini);
    // An animated object never cross-fades, whatever its section says.
    Morphing = false;
    // Runs after the load because it needs the final Hint and Command. A hint given by the skin is
    // kept; the test also treats a key present with no text as missing.
    if (RestoreHint.empty()) RestoreHint = TbsDataSkinStdButton::DefaultRestoreHint(Hint, Command);
}

} // namespace skincore
