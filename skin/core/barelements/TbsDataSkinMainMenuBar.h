// Skin control element (kind "mainmenubar"): the main menu bar of a form.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/elements/TbsDataSkinControl.h"

namespace skincore {

// Holds the main menu bar's skin values, with the item and buttons given as text, in members that
// the table from Keys points to.
class TbsDataSkinMainMenuBar : public KeyedElement<TbsDataSkinMainMenuBar, TbsDataSkinControl> {
public:
    using KeyedElement::KeyedElement;

    // The view refers to a string literal, which outlives the call and the object.
    cl::ustring_view KindWord() const override { return u"mainmenubar"; }

    cl::TRect ItemsRect;
    cl::ustring MenuBarItem;
    cl::ustring CloseButton;
    cl::ustring MaxButton;
    cl::ustring MinButton;
    cl::ustring SysMenuButton;
    int TrackMarkColor = 0;
    int TrackMarkActiveColor = 0;
    bool StretchEffect = false;
    bool ItemTransparent = false;

    static std::span<const SkinKey<TbsDataSkinMainMenuBar>> Keys();
};

} // namespace skincore
