#include "skin/core/compose/TbsNinePieceCut.h"

#include <array>

namespace skincore {

namespace {

// A cut on its own, for listing the rows without an element around them.
struct NinePieceCutHolder {
    TbsNinePieceCut Cut;
};

std::span<const SkinKey<NinePieceCutHolder>> HolderRows(NinePieceRows rows) {
    return NinePieceCutKeys<NinePieceCutHolder, &NinePieceCutHolder::Cut>(rows);
}

} // namespace

NinePieceRowSpan NinePieceRowRange(NinePieceRows rows) noexcept {
    // Indexed by NinePieceRows, in the row order of NinePieceCutKeys.
    static constexpr std::array<NinePieceRowSpan, 5> kRanges{{{0, 11}, {0, 4}, {4, 5}, {0, 5}, {5, 11}}};
    return kRanges[static_cast<std::size_t>(rows)];
}

std::vector<TbsNinePieceKeyValue> NinePieceCutValues(const TbsNinePieceCut& cut, NinePieceRows rows) {
    const NinePieceCutHolder holder{cut};
    std::vector<TbsNinePieceKeyValue> values;
    for (const SkinKey<NinePieceCutHolder>& row : HolderRows(rows))
        std::visit(
            [&](auto member) {
                values.push_back({row.key, row.kind, SkinValue(SkinField(holder, member))});
            },
            row.member);
    return values;
}

std::vector<SkinKeyInfo> NinePieceCutKeyInfos(NinePieceRows rows) {
    std::vector<SkinKeyInfo> infos;
    AppendSkinKeyInfos<NinePieceCutHolder>(infos, HolderRows(rows));
    return infos;
}

} // namespace skincore
