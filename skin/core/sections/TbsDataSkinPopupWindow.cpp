/*
 * Describes the POPUPWINDOW section as a table of typed keys bound to members, then uses it for
 * reading, writing and listing. The three operations differ only in the helper that receives the
 * table, apart from the erase before saving.
 */
#include "skin/core/sections/TbsDataSkinPopupWindow.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

std::span<const SkinKey<TbsDataSkinPopupWindow>> TbsDataSkinPopupWindow::Keys() {
    using C = TbsDataSkinPopupWindow;
    using K = SkinValueKind;
    static const SkinKey<C> pictures[] = {
        {u"windowpictureindex", K::PictureIndex, &C::WindowPictureIndex, -1},
        {u"maskpictureindex", K::PictureIndex, &C::MaskPictureIndex, -1},
    };
    static const SkinKey<C> items[] = {
        {u"itemsrect", K::Rectangle, &C::ItemsRect, cl::TRect{}},
        {u"scrollmarkercolor", K::Colour, &C::ScrollMarkerColor, 0},
        {u"scrollmarkeractivecolor", K::Colour, &C::ScrollMarkerActiveColor, 0},
    };
    const auto cut = [](NinePieceRows rows) { return NinePieceCutKeys<C, &C::Cut>(rows); };
    using enum NinePieceRows;
    // The cut gives its corner rows before the item keys and its stretch rows after them. No
    // client rectangle row is joined because itemsrect plays that part, so loading leaves the
    // rectangle inside Cut as it was.
    static const std::vector<SkinKey<C>> keys = JoinSkinKeys<C>({pictures, cut(Corners), items, cut(Stretching)});
    return keys;
}

namespace {
constexpr cl::ustring_view kSection = u"POPUPWINDOW";
}

void TbsDataSkinPopupWindow::LoadFromFile(const cl::CustomIniFile& ini) {
    ReadSkinKeys<TbsDataSkinPopupWindow>(*this, Keys(), ini, kSection);
}

void TbsDataSkinPopupWindow::SaveToFile(cl::CustomIniFile& ini) const {
    ini.EraseSection(kSection);
    WriteSkinKeys<TbsDataSkinPopupWindow>(*this, Keys(), ini, kSection);
}

std::vector<SkinKeyInfo> TbsDataSkinPopupWindow::KeyInfos() {
    std::vector<SkinKeyInfo> infos;
    AppendSkinKeyInfos<TbsDataSkinPopupWindow>(infos, Keys());
    return infos;
}

} // namespace skincore
