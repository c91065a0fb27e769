// One tab of the ribbon: the page it shows (not owned: the form owns the
// pages), whether it takes room in the tab row, and what the last layout and
// the pointer gave it.
#pragma once

#include "classlib/geometry/Geometry.h"

namespace skinforms {

class TbsRibbonPage;
class TbsRibbonTabs;

class TbsRibbonTab {
public:
    explicit TbsRibbonTab(TbsRibbonTabs& collection) : collection_(collection) {}

    int Index() const;
    TbsRibbonPage* Page() const noexcept { return page_; }
    // Selects this tab when the page belongs to a ribbon.
    void SetPage(TbsRibbonPage* page);
    bool Visible() const noexcept { return visible_; }
    // Hiding the selected tab moves the selection to a neighbour.
    void SetVisible(bool value);
    // Sets the flag without the setter's effects.
    void SetVisibleField(bool value) noexcept { visible_ = value; }

    bool Active = false; // under the pointer
    cl::TRect ItemRect; // in the ribbon's client coordinates, from the last layout
    int Width = 0;

private:
    TbsRibbonTabs& collection_;
    TbsRibbonPage* page_ = nullptr; // not owned
    bool visible_ = true;
};

} // namespace skinforms
