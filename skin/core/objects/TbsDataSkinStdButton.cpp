#include "skin/core/objects/TbsDataSkinStdButton.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinStdButton>> TbsDataSkinStdButton::Keys() {
    using C = TbsDataSkinStdButton;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"command", K::Command, &C::Command, cmClose, cmDefault},
        {u"restorehint", K::String, &C::RestoreHint, cl::ustring(), cl::ustring()},
        {u"restorerect", K::Rectangle, &C::RestoreRect, cl::TRect{}, cl::TRect{}},
        {u"restoreactiverect", K::Rectangle, &C::RestoreActiveRect, cl::TRect{}, cl::TRect{}},
        {u"restoredownrect", K::Rectangle, &C::RestoreDownRect, cl::TRect{}, cl::TRect{}},
        {u"restoreinactiverect", K::Rectangle, &C::RestoreInActiveRect, cl::TRect{}, cl::TRect{}},
    };
    return keys;
}

TbsDataSkinStdButton::TbsDataSkinStdButton(cl::ustring idName) : TbsDataSkinButton(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinStdButton>(*this, Keys());
}

void TbsDataSkinStdButton::LoadFromFile(const cl::CustomIniFile& ini) {
    TbsDataSkinButton::LoadFromFile(ini);
    ReadSkinKeys<TbsDataSkinStdButton>(*this, Keys(), ini, IDName);
    if (RestoreHint.empty()) RestoreHint = DefaultRestoreHint(Hint, Command);
}

void TbsDataSkinStdButton::SaveToFile(cl::CustomIniFile& ini) {
    TbsDataSkinButton::SaveToFile(ini);
    WriteSkinKeys<TbsDataSkinStdButton>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinStdButton::KeyInfos() const {
    std::vector<SkinKeyInfo> infos = TbsDataSkinButton::KeyInfos();
    AppendSkinKeyInfos<TbsDataSkinStdButton>(infos, Keys());
    return infos;
}

cl::ustring TbsDataSkinStdButton::DefaultRestoreHint(cl::ustring_view hint, TbsStdCommand command) {
    const bool restorable = (hint == u"Maximize" && command == cmMaximize) ||
                            (hint == u"Minimize" && command == cmMinimize) ||
                            ((hint == u"RollUp" || hint == u"Roll Up") && command == cmRollUp);
    return restorable ? cl::ustring(u"Restore") : cl::ustring();
}
