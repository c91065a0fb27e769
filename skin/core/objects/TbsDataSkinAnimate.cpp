#include "skin/core/objects/TbsDataSkinAnimate.h"

#include "classlib/io/CustomIniFile.h"
#include "skin/core/objects/TbsDataSkinStdButton.h"

std::span<const SkinKey<TbsDataSkinAnimate>> TbsDataSkinAnimate::Keys() {
    using C = TbsDataSkinAnimate;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"countframes", K::Integer, &C::CountFrames, 0, 1},
        {u"cycle", K::Boolean, &C::Cycle, false, false},
        {u"buttonstyle", K::Boolean, &C::ButtonStyle, false, false},
        {u"timerinterval", K::Integer, &C::TimerInterval, 0, 50},
        {u"command", K::Command, &C::Command, cmClose, cmDefault},
        {u"downskinrect", K::Rectangle, &C::DownSkinRect, cl::TRect{}, cl::TRect{}},
        {u"restorehint", K::String, &C::RestoreHint, cl::ustring(), cl::ustring()},
        {u"restorerect", K::Rectangle, &C::RestoreRect, cl::TRect{}, cl::TRect{}},
        {u"restoreactiverect", K::Rectangle, &C::RestoreActiveRect, cl::TRect{}, cl::TRect{}},
        {u"restoredownrect", K::Rectangle, &C::RestoreDownRect, cl::TRect{}, cl::TRect{}},
        {u"restoreinactiverect", K::Rectangle, &C::RestoreInActiveRect, cl::TRect{}, cl::TRect{}},
    };
    return keys;
}

TbsDataSkinAnimate::TbsDataSkinAnimate(cl::ustring idName) : TbsDataSkinObject(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinAnimate>(*this, Keys());
}

void TbsDataSkinAnimate::LoadFromFile(const cl::CustomIniFile& ini) {
    TbsDataSkinObject::LoadFromFile(ini);
    // An animated object never cross-fades, whatever its section says.
    Morphing = false;
    ReadSkinKeys<TbsDataSkinAnimate>(*this, Keys(), ini, IDName);
    if (RestoreHint.empty()) RestoreHint = TbsDataSkinStdButton::DefaultRestoreHint(Hint, Command);
}

void TbsDataSkinAnimate::SaveToFile(cl::CustomIniFile& ini) {
    TbsDataSkinObject::SaveToFile(ini);
    WriteSkinKeys<TbsDataSkinAnimate>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinAnimate::KeyInfos() const {
    std::vector<SkinKeyInfo> infos = TbsDataSkinObject::KeyInfos();
    AppendSkinKeyInfos<TbsDataSkinAnimate>(infos, Keys());
    return infos;
}
