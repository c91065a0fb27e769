// How a skin element's picture is cut into nine pieces, as the skin stores it:
// the four division points and the client rectangle, relative to the element's
// top-left corner, which sides stretch rather than tile, and whether and how
// the whole picture stretches. The key rows are written once here; every class
// holding a cut splices them into its own key table.
#pragma once

#include "skin/core/compose/SkinDivision.h"
#include "skin/core/ini/SkinKeyTable.h"

#include <cstddef>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace skincore {

struct TbsNinePieceCut {
    cl::TPoint LTPoint;
    cl::TPoint RTPoint;
    cl::TPoint LBPoint;
    cl::TPoint RBPoint;
    cl::TRect ClRect;
    bool StretchEffect = false;
    TbsStretchType StretchType = bsstFull;
    bool LeftStretch = false;
    bool TopStretch = false;
    bool RightStretch = false;
    bool BottomStretch = false;

    // The cut at division's points with nothing stretched.
    static TbsNinePieceCut Of(const TbsSkinDivision& division) noexcept {
        TbsNinePieceCut cut;
        cut.LTPoint = division.LTPt;
        cut.RTPoint = division.RTPt;
        cut.LBPoint = division.LBPt;
        cut.RBPoint = division.RBPt;
        cut.ClRect = division.ClRect;
        return cut;
    }
    TbsSkinDivision Division() const noexcept { return {LTPoint, RTPoint, LBPoint, RBPoint, ClRect}; }
};

// Which rows of the cut a table holds, in the order they are written: all of
// them, the corner points, the client rectangle, both of those (the division),
// or the stretching keys. Some sections keep only some of them, and some write
// other keys between them.
enum class NinePieceRows { All, Corners, ClientRect, Division, Stretching };

// [first, end) of the part in the rows of NinePieceCutKeys.
struct NinePieceRowSpan {
    std::size_t first;
    std::size_t end;
};
NinePieceRowSpan NinePieceRowRange(NinePieceRows rows) noexcept;

// A row's way to Field of member Cut of C.
template <class C, TbsNinePieceCut C::*Cut, auto Field>
auto NinePieceReach() noexcept {
    using T = std::remove_cvref_t<decltype(std::declval<TbsNinePieceCut&>().*Field)>;
    return SkinReach<C, T>{[](C& target) -> T& { return (target.*Cut).*Field; },
                           [](const C& target) -> const T& { return (target.*Cut).*Field; }};
}

// The cut's key rows bound to member Cut of C, or the part `rows` names.
template <class C, TbsNinePieceCut C::*Cut>
std::span<const SkinKey<C>> NinePieceCutKeys(NinePieceRows rows = NinePieceRows::All) {
    using N = TbsNinePieceCut;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"lefttoppoint", K::Point, NinePieceReach<C, Cut, &N::LTPoint>(), cl::TPoint{}},
        {u"righttoppoint", K::Point, NinePieceReach<C, Cut, &N::RTPoint>(), cl::TPoint{}},
        {u"leftbottompoint", K::Point, NinePieceReach<C, Cut, &N::LBPoint>(), cl::TPoint{}},
        {u"rightbottompoint", K::Point, NinePieceReach<C, Cut, &N::RBPoint>(), cl::TPoint{}},
        {u"clientrect", K::Rectangle, NinePieceReach<C, Cut, &N::ClRect>(), cl::TRect{}},
        {u"stretcheffect", K::Boolean, NinePieceReach<C, Cut, &N::StretchEffect>(), false},
        {u"stretchtype", K::StretchType, NinePieceReach<C, Cut, &N::StretchType>(), bsstFull},
        {u"leftstretch", K::Boolean, NinePieceReach<C, Cut, &N::LeftStretch>(), false},
        {u"topstretch", K::Boolean, NinePieceReach<C, Cut, &N::TopStretch>(), false},
        {u"rightstretch", K::Boolean, NinePieceReach<C, Cut, &N::RightStretch>(), false},
        {u"bottomstretch", K::Boolean, NinePieceReach<C, Cut, &N::BottomStretch>(), false},
    };
    const NinePieceRowSpan range = NinePieceRowRange(rows);
    return std::span<const SkinKey<C>>(keys).subspan(range.first, range.end - range.first);
}

// The keys, kinds and values of a cut's rows, for writers that build a skin
// without a class to save.
struct TbsNinePieceKeyValue {
    cl::ustring_view key;
    SkinValueKind kind;
    SkinValue value;
};
std::vector<TbsNinePieceKeyValue> NinePieceCutValues(const TbsNinePieceCut& cut,
                                                     NinePieceRows rows = NinePieceRows::All);
// The rows' keys, kinds and defaults.
std::vector<SkinKeyInfo> NinePieceCutKeyInfos(NinePieceRows rows = NinePieceRows::All);

} // namespace skincore
