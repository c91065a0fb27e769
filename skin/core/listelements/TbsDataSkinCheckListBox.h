// Skin control element (kind "checklistbox"): adds where the check mark sits in an item and its two
// pictures.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/listelements/TbsDataSkinListBox.h"

namespace skincore {

class TbsDataSkinCheckListBox : public KeyedElement<TbsDataSkinCheckListBox, TbsDataSkinListBox> {
public:
    using KeyedElement::KeyedElement;

    cl::ustring_view KindWord() const override { return u"checklistbox"; }

    cl::TRect ItemCheckRect;
    cl::TRect CheckImageRect;
    cl::TRect UnCheckImageRect;

    static std::span<const SkinKey<TbsDataSkinCheckListBox>> Keys();
};

} // namespace skincore
