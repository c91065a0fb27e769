/*
 * Maps the HINTWINDOW section onto a TbsDataSkinHintWindow through one key table. Keys() pairs
 * each INI key with its kind, a member pointer and a default; loading, saving and KeyInfos() all
 * take that table, so a key added there reaches all three.
 */
#include "skin/core/sections/TbsDataSkinHintWindow.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

std::span<const SkinKey<TbsDataSkinHintWindow>> TbsDataSkinHintWindow::Keys() {
    using C = TbsDataSkinHintWindow;
    using K = SkinValueKind;
    static const SkinKey<C> pictures[] = {
        {u"windowpictureindex", K::PictureIndex, &C::WindowPictureIndex, -1},
        {u"maskpictureindex", K::PictureIndex, &C::MaskPictureIndex, -1},
    };
    static const SkinKey<C> font[] = {
        {u"fontname", K::String, &C::FontName, cl::ustring(u"Arial")},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}},
        {u"fontheight", K::Integer, &C::FontHeight, 14},
        {u"fontcolor", K::Colour, &C::FontColor, 0},
    };
    const auto cut = [](NinePieceRows rows) { return NinePieceCutKeys<C, &C::Cut>(rows); };
    using enum NinePieceRows;
    // The table order is picture keys, cut division, font, cut stretching, which is why the
    // nine-piece rows are fetched in two calls. The vector is static because the returned span
    // only points into it.
    static const std::vector<SkinKey<C>> keys = JoinSkinKeys<C>({pictures, cut(Division), font, cut(Stretching)});
    return keys;
}

namespace {
constexpr cl::ustring_view kSection = u"HINTWINDOW";
}

void TbsDataSkinHintWindow::LoadFromFile(const cl::CustomIniFile& ini) {
    ReadSkinKeys<TbsDataSkinHintWindow>(*this, Keys(), ini, kSection);
}

void TbsDataSkinHintWindow::SaveToFile(cl::CustomIniFile& ini) const {
    ini.EraseSection(kSection);
    WriteSkinKeys<TbsDataSkinHintWindow>(*this, Keys(), ini, kSection);
}

std::vector<SkinKeyInfo> TbsDataSkinHintWindow::KeyInfos() {
    std::vector<SkinKeyInfo> infos;
    AppendSkinKeyInfos<TbsDataSkinHintWindow>(infos, Keys());
    return infos;
}

} // namespace skincore
