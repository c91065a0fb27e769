/*
 * Reads a caption button's command and restore looks, then supplies a restore hint where the skin
 * has none. The keyed load provides the hint and command from which the fallback text is chosen.
 */
#include "skin/core/objects/TbsDataSkinStdButton.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

std::span<const SkinKey<TbsDataSkinStdButton>> TbsDataSkinStdButton::Keys() {
    using C = TbsDataSkinStdButton;
    using K = SkinValueKind;
    // The default command here is cmDefault, whereas a newly constructed button starts with
    // cmClose.
    static const SkinKey<C> keys[] = {
        {u"command", K::Command, &C::Command, cmDefault},
        {u"restorehint", K::String, &C::RestoreHint, cl::ustring()},
        {u"restorerect", K::Rectangle, &C::RestoreRect, cl::TRect{}},
        {u"restoreactiverect", K::Rectangle, &C::RestoreActiveRect, cl::TRect{}},
        {u"restoredownrect", K::Rectangle, &C::RestoreDownRect, cl::TRect{}},
        {u"restoreinactiverect", K::Rectangle, &C::RestoreInActiveRect, cl::TRect{}},
    };
    return keys;
}

void TbsDataSkinStdButton::LoadFromFile(const cl::CustomIniFile& ini) {
    // Hint, Command and RestoreHint must be loaded before the fallback can be decided.
    KeyedElement::LoadFromFile(ini);
    if (RestoreHint.empty()) RestoreHint = DefaultRestoreHint(Hint, Command);
}

cl::ustring TbsDataSkinStdButton::DefaultRestoreHint(cl::ustring_view hint, TbsStdCommand command) {
    // Hint and command must agree, and the text is compared exactly: "Minimize" with cmMinimize
    // gives "Restore", while "minimize" or a hint in another language gives an empty string.
    const bool restorable = (hint == u"Maximize" && command == cmMaximize) ||
                            (hint == u"Minimize" && command == cmMinimize) ||
                            ((hint == u"RollUp" || hint == u"Roll Up") && command == cmRollUp);
    return restorable ? cl::ustring(u"Restore") : cl::ustring();
}

} // namespace skincore
