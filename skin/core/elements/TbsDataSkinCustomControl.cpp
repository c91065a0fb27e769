/*
 * Takes its keys from the shared nine-piece table, bound here to the member Cut.
 */
#include "skin/core/elements/TbsDataSkinCustomControl.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

std::span<const SkinKey<TbsDataSkinCustomControl>> TbsDataSkinCustomControl::Keys() {
    return NinePieceCutKeys<TbsDataSkinCustomControl, &TbsDataSkinCustomControl::Cut>();
}

} // namespace skincore
