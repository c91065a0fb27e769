/*
 * Binds the check list box's three rectangle keys to their fields.
 */
#include "skin/core/listelements/TbsDataSkinCheckListBox.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

std::span<const SkinKey<TbsDataSkinCheckListBox>> TbsDataSkinCheckListBox::Keys() {
    using C = TbsDataSkinCheckListBox;
    using K = SkinValueKind;
    // Holds only the fields this class declares; the inherited ones are not repeated here.
    static const SkinKey<C> keys[] = {
        {u"itemcheckrect", K::Rectangle, &C::ItemCheckRect, cl::TRect{}},
        {u"checkimagerect", K::Rectangle, &C::CheckImageRect, cl::TRect{}},
        {u"uncheckimagerect", K::Rectangle, &C::UnCheckImageRect, cl::TRect{}},
    };
    return keys;
}

} // namespace skincore
