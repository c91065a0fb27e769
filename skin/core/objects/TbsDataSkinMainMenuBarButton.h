// Skin object element of the close, maximize, minimize and system-menu buttons of a main menu bar;
// the keys are those of the standard button.
#pragma once

#include "skin/core/objects/TbsDataSkinStdButton.h"

namespace skincore {

class TbsDataSkinMainMenuBarButton : public TbsDataSkinStdButton {
public:
    using TbsDataSkinStdButton::TbsDataSkinStdButton;

    cl::ustring_view KindWord() const override { return u"mainmenubarbutton"; }
};

} // namespace skincore
