/*
 * Ties the LAYERFRAME section to the fields of TbsDataSkinLayerFrame by a single static table of
 * key, kind, member and default. LoadFromFile, SaveToFile and KeyInfos hand the same table to the
 * shared key helpers and hold no key names themselves. The table is assembled on the first call of
 * Keys() and then reused for every object.
 */
#include "skin/core/sections/TbsDataSkinLayerFrame.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

std::span<const SkinKey<TbsDataSkinLayerFrame>> TbsDataSkinLayerFrame::Keys() {
    using C = TbsDataSkinLayerFrame;
    using K = SkinValueKind;
    // Index 0 is a real picture, so the default for a missing key is -1 rather than 0.
    static const SkinKey<C> pictures[] = {
        {u"pictureindex", K::PictureIndex, &C::PictureIndex, -1},
        {u"maskpictureindex", K::PictureIndex, &C::MaskPictureIndex, -1},
        {u"inactivepictureindex", K::PictureIndex, &C::InActivePictureIndex, -1},
        {u"inactivemaskpictureindex", K::PictureIndex, &C::InActiveMaskPictureIndex, -1},
    };
    // The key texts are the file format and the member names are not: hittestlefttoppoint fills
    // HitTestLTPoint. A member can be renamed freely, while a changed key text would leave values
    // in existing skins unread.
    static const SkinKey<C> frame[] = {
        {u"alphablendvalue", K::Integer, &C::AlphaBlendValue, 255},
        {u"inactivealphablendvalue", K::Integer, &C::InActiveAlphaBlendValue, 255},
        {u"borderrect", K::Rectangle, &C::BorderRect, cl::TRect{}},
        {u"hittestenable", K::Boolean, &C::HitTestEnable, false},
        {u"fullborder", K::Boolean, &C::FullBorder, false},
        {u"hittestsize", K::Integer, &C::HitTestSize, 0},
        {u"captionrect", K::Rectangle, &C::CaptionRect, cl::TRect{}},
        {u"hittestlefttoppoint", K::Point, &C::HitTestLTPoint, cl::TPoint{}},
        {u"hittestrighttoppoint", K::Point, &C::HitTestRTPoint, cl::TPoint{}},
        {u"hittestleftbottompoint", K::Point, &C::HitTestLBPoint, cl::TPoint{}},
        {u"hittestrightbottompoint", K::Point, &C::HitTestRBPoint, cl::TPoint{}},
        {u"buttonsrect", K::Rectangle, &C::ButtonsRect, cl::TRect{}},
        {u"sysmenubuttonrect", K::Rectangle, &C::SysMenuButtonRect, cl::TRect{}},
        {u"fullstretch", K::Boolean, &C::FullStretch, false},
        {u"rollupformheight", K::Integer, &C::RollUpFormHeight, 0},
        {u"buttonstopoffset", K::Integer, &C::ButtonsTopOffset, 0},
        {u"sysbuttontopoffset", K::Integer, &C::SysButtonTopOffset, 0},
        {u"blurmaskpictureindex", K::PictureIndex, &C::BlurMaskPictureIndex, -1},
        {u"intersectblurmaskrect", K::Rectangle, &C::IntersectBlurMaskRect, cl::TRect{}},
        {u"excludeblurmaskrect", K::Rectangle, &C::ExcludeBlurMaskRect, cl::TRect{}},
        {u"leftoffset", K::Integer, &C::LeftOffset, 0},
        {u"topoffset", K::Integer, &C::TopOffset, 0},
        {u"widthoffset", K::Integer, &C::WidthOffset, 0},
        {u"heightoffset", K::Integer, &C::HeightOffset, 0},
    };
    const auto cut = [](NinePieceRows rows) { return NinePieceCutKeys<C, &C::Cut>(rows); };
    using enum NinePieceRows;
    // Only the Division rows of the cut are joined, so the stretch flags in Cut are neither read
    // nor written here.
    static const std::vector<SkinKey<C>> keys = JoinSkinKeys<C>({pictures, cut(Division), frame});
    return keys;
}

namespace {
constexpr cl::ustring_view kSection = u"LAYERFRAME";
}

void TbsDataSkinLayerFrame::LoadFromFile(const cl::CustomIniFile& ini) {
    ReadSkinKeys<TbsDataSkinLayerFrame>(*this, Keys(), ini, kSection);
}

void TbsDataSkinLayerFrame::SaveToFile(cl::CustomIniFile& ini) const {
    // Erasing first drops keys that the table does not know; writing over the old section would
    // leave them behind.
    ini.EraseSection(kSection);
    WriteSkinKeys<TbsDataSkinLayerFrame>(*this, Keys(), ini, kSection);
}

std::vector<SkinKeyInfo> TbsDataSkinLayerFrame::KeyInfos() {
    std::vector<SkinKeyInfo> infos;
    AppendSkinKeyInfos<TbsDataSkinLayerFrame>(infos, Keys());
    return infos;
}

} // namespace skincore
