// Typed, bounds-checked ways to a skin's control elements, objects and pictures, so a
// control never indexes a list and casts by hand: by name, by index, and by a
// reference taken earlier that answers nothing once the skin it came from was
// changed or when asked of another skin. Nothing here owns what it answers.
#pragma once

#include "classlib/core/Types.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/objects/TbsDataSkinObject.h"

namespace skincore {

// An element of a skin's control list as a control remembers it between paints.
struct SkinElementRef {
    const TbsSkinData* Skin = nullptr; // not owned
    unsigned Generation = 0;
    int Index = -1;

    bool Empty() const noexcept { return Skin == nullptr || Index < 0; }
};

// The first control element named exactly so; an empty reference for no skin,
// an empty skin or no element of that name.
SkinElementRef FindSkinControl(const TbsSkinData* skin, cl::ustring_view name);

// The element at index, nullptr when the index is outside the list.
const TbsDataSkinControl* SkinControlAt(const TbsSkinData* skin, int index);

// The element ref names, when ref still names an element of skin's current
// lists: nullptr for an empty, stale or foreign reference.
const TbsDataSkinControl* SkinControlAt(const TbsSkinData* skin, const SkinElementRef& ref);

// The same, of class E (or derived from it); nullptr for an element of another class.
template <class E>
const E* SkinControlAs(const TbsSkinData* skin, const SkinElementRef& ref) {
    return dynamic_cast<const E*>(SkinControlAt(skin, ref));
}

template <class E>
const E* SkinControlNamed(const TbsSkinData* skin, cl::ustring_view name) {
    return SkinControlAs<E>(skin, FindSkinControl(skin, name));
}

// The first skin object (caption objects, menu lines and the like) named
// exactly so, when it is of class E (or derived from it); nullptr for no
// skin, an empty skin, no object of that name or one of another class.
const TbsDataSkinObject* FindSkinObject(const TbsSkinData* skin, cl::ustring_view name);

template <class E>
const E* SkinObjectNamed(const TbsSkinData* skin, cl::ustring_view name) {
    return dynamic_cast<const E*>(FindSkinObject(skin, name));
}

// Entry index of the skin's picture list; nullptr for -1, an index beyond the
// list or an empty picture.
const TbsSkinPicture* SkinActivePicture(const TbsSkinData* skin, int index);

} // namespace skincore
