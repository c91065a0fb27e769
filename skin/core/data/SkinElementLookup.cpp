/*
 * Finds skin elements by name, index or remembered reference, and answers null or an empty
 * reference instead of failing. A name search records the skin and its generation, and later
 * lookups compare both before using the index.
 */
#include "skin/core/data/SkinElementLookup.h"

namespace skincore {

SkinElementRef FindSkinControl(const TbsSkinData* skin, cl::ustring_view name) {
    if (skin == nullptr || skin->Empty) return {};
    const int index = skin->GetControlIndex(name);
    if (index < 0) return {};
    return {skin, skin->Generation(), index};
}

const TbsDataSkinControl* SkinControlAt(const TbsSkinData* skin, int index) {
    if (skin == nullptr || index < 0 || index >= skin->CtrlList.Count()) return nullptr;
    return skin->CtrlList[index];
}

const TbsDataSkinControl* SkinControlAt(const TbsSkinData* skin, const SkinElementRef& ref) {
    // The order matters: a non-empty ref has a non-null Skin, so once it equals skin, skin can be
    // dereferenced for its generation.
    if (ref.Empty() || ref.Skin != skin || ref.Generation != skin->Generation() || skin->Empty) return nullptr;
    return SkinControlAt(skin, ref.Index);
}

const TbsDataSkinObject* FindSkinObject(const TbsSkinData* skin, cl::ustring_view name) {
    if (skin == nullptr || skin->Empty) return nullptr;
    const int index = skin->GetIndex(name);
    if (index < 0 || index >= skin->ObjectList.Count()) return nullptr;
    return skin->ObjectList[index];
}

const TbsSkinPicture* SkinActivePicture(const TbsSkinData* skin, int index) {
    if (skin == nullptr || index < 0 || index >= skin->FActivePictures.Count()) return nullptr;
    const TbsSkinPicture* picture = skin->FActivePictures[index];
    // A slot inside the list may still hold null or an empty picture; both answer nullptr.
    return picture != nullptr && !picture->Empty() ? picture : nullptr;
}

} // namespace skincore
