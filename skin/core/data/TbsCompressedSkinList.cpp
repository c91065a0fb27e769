#include "skin/core/data/TbsCompressedSkinList.h"

TbsCompressedSkinList::TbsCompressedSkinList(cl::TComponent* owner)
    : cl::TComponent(owner), skins_(cl::MakeCollection<TbsSkinListItem>(this)) {}
