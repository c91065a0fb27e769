/*
 * Ties a tab to its ribbon: giving it a page selects it, and a real change of visibility is
 * reported.
 */
#include "skin/forms/ribbon/TbsRibbonTab.h"

#include "skin/forms/ribbon/TbsRibbon.h"
#include "skin/forms/ribbon/TbsRibbonPage.h"
#include "skin/forms/ribbon/TbsRibbonTabs.h"

namespace skinforms {

int TbsRibbonTab::Index() const {
    return collection_.IndexOf(*this);
}

void TbsRibbonTab::SetPage(TbsRibbonPage* page) {
    page_ = page;
    // A null page only clears the pointer and leaves the selection alone.
    if (page_ && page_->Ribbon) page_->Ribbon->SetTabIndex(Index());
}

void TbsRibbonTab::SetVisible(bool value) {
    if (visible_ == value) return;
    visible_ = value;
    if (TbsRibbon* ribbon = collection_.Ribbon()) ribbon->TabVisibleChanged(Index(), value);
}

} // namespace skinforms
