/*
 * Handles the six button rectangles of an up-down control through a key table, and keeps the
 * inherited nine-piece geometry in Cut at zero around both loading and saving.
 */
#include "skin/core/listelements/TbsDataSkinUpDownControl.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

std::span<const SkinKey<TbsDataSkinUpDownControl>> TbsDataSkinUpDownControl::Keys() {
    using C = TbsDataSkinUpDownControl;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"upbuttonrect", K::Rectangle, &C::UpButtonRect, cl::TRect{}},
        {u"activeupbuttonrect", K::Rectangle, &C::ActiveUpButtonRect, cl::TRect{}},
        {u"downupbuttonrect", K::Rectangle, &C::DownUpButtonRect, cl::TRect{}},
        {u"downbuttonrect", K::Rectangle, &C::DownButtonRect, cl::TRect{}},
        {u"activedownbuttonrect", K::Rectangle, &C::ActiveDownButtonRect, cl::TRect{}},
        {u"downdownbuttonrect", K::Rectangle, &C::DownDownButtonRect, cl::TRect{}},
    };
    return keys;
}

void TbsDataSkinUpDownControl::LoadFromFile(const cl::CustomIniFile& ini) {
    KeyedElement::LoadFromFile(ini);
    // Must follow the base load, which could otherwise leave geometry from the skin in Cut.
    ClearNinePieceGeometry();
}

void TbsDataSkinUpDownControl::SaveToFile(cl::CustomIniFile& ini) {
    // Clearing comes before the write here, so values put into Cut since the last load do not
    // reach the file. Saving therefore changes the element itself.
    ClearNinePieceGeometry();
    KeyedElement::SaveToFile(ini);
}

void TbsDataSkinUpDownControl::ClearNinePieceGeometry() {
    // Resets the four corner points together; the client rectangle has another type and needs its
    // own assignment.
    Cut.LTPoint = Cut.RTPoint = Cut.LBPoint = Cut.RBPoint = cl::TPoint{};
    Cut.ClRect = cl::TRect{};
}

} // namespace skincore
