// The application menu's page container: scrolls its controls down, its
// scroll buttons drawn from the menu's skin. It stays still until the menu
// shows it.
#pragma once

#include "skin/forms/ribbon/ScrollingPage.h"

namespace skinforms {

class TbsAppMenu;

class TbsAppMenuCustomPage : public ScrollingPage {
    CL_CLASS(TbsAppMenuCustomPage, ScrollingPage)
public:
    explicit TbsAppMenuCustomPage(cl::TComponent* owner) : ScrollingPage(owner, true) {}

    TbsAppMenu* AppMenu = nullptr; // not owned
    // While set the scroll state is left alone.
    bool FStopScroll = true;

    void GetScrollInfo() override {
        if (!FStopScroll) ScrollingPage::GetScrollInfo();
    }

protected:
    skincore::TbsSkinData* ButtonsSkin() const override;
};

} // namespace skinforms
