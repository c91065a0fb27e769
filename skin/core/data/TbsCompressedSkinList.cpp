/*
 * Creates the item collection with the component, so Skins() always has one.
 */
#include "skin/core/data/TbsCompressedSkinList.h"

namespace skincore {

TbsCompressedSkinList::TbsCompressedSkinList(cl::TComponent* owner)
    : cl::TComponent(owner), skins_(cl::MakeCollection<TbsSkinListItem>(this)) {}

} // namespace skincore
