#include "skin/core/listelements/TbsDataSkinUpDownControl.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinUpDownControl>> TbsDataSkinUpDownControl::Keys() {
    using C = TbsDataSkinUpDownControl;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"upbuttonrect", K::Rectangle, &C::UpButtonRect, cl::TRect{}, cl::TRect{}},
        {u"activeupbuttonrect", K::Rectangle, &C::ActiveUpButtonRect, cl::TRect{}, cl::TRect{}},
        {u"downupbuttonrect", K::Rectangle, &C::DownUpButtonRect, cl::TRect{}, cl::TRect{}},
        {u"downbuttonrect", K::Rectangle, &C::DownButtonRect, cl::TRect{}, cl::TRect{}},
        {u"activedownbuttonrect", K::Rectangle, &C::ActiveDownButtonRect, cl::TRect{}, cl::TRect{}},
        {u"downdownbuttonrect", K::Rectangle, &C::DownDownButtonRect, cl::TRect{}, cl::TRect{}},
    };
    return keys;
}

TbsDataSkinUpDownControl::TbsDataSkinUpDownControl(cl::ustring idName) : TbsDataSkinCustomControl(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinUpDownControl>(*this, Keys());
}

void TbsDataSkinUpDownControl::LoadFromFile(const cl::CustomIniFile& ini) {
    TbsDataSkinCustomControl::LoadFromFile(ini);
    ReadSkinKeys<TbsDataSkinUpDownControl>(*this, Keys(), ini, IDName);
    ClearNinePieceGeometry();
}

void TbsDataSkinUpDownControl::SaveToFile(cl::CustomIniFile& ini) {
    ClearNinePieceGeometry();
    TbsDataSkinCustomControl::SaveToFile(ini);
    WriteSkinKeys<TbsDataSkinUpDownControl>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinUpDownControl::KeyInfos() const {
    std::vector<SkinKeyInfo> infos = TbsDataSkinCustomControl::KeyInfos();
    AppendSkinKeyInfos<TbsDataSkinUpDownControl>(infos, Keys());
    return infos;
}

void TbsDataSkinUpDownControl::ClearNinePieceGeometry() {
    LTPoint = RTPoint = LBPoint = RBPoint = cl::TPoint{};
    ClRect = cl::TRect{};
}
