/*
 * Owns the tabs and keeps the life of each page in step with its tab. Insert stores the tab before
 * building its page, because selecting it needs its index. Delete frees the page before erasing
 * the tab, and Clear repeats that from the end.
 */
#include "skin/forms/ribbon/TbsRibbonTabs.h"

#include "classlib/gui/forms/TCustomForm.h"
#include "skin/forms/ribbon/TbsRibbon.h"
#include "skin/forms/ribbon/TbsRibbonPage.h"
#include "skin/forms/ribbon/model/RibbonTabs.h"

#include <algorithm>

namespace skinforms {

int TbsRibbonTabs::IndexOf(const TbsRibbonTab& tab) const noexcept {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == &tab) return static_cast<int>(i);
    return -1;
}

TbsRibbonTab& TbsRibbonTabs::Add() {
    return Insert(Count());
}

TbsRibbonTab& TbsRibbonTabs::Insert(int index) {
    // An index out of range goes to the nearest end: with 3 tabs, 10 inserts at 3 and -1 at 0.
    index = std::clamp(index, 0, Count());
    auto it = items_.insert(items_.begin() + index, std::make_unique<TbsRibbonTab>(*this));
    TbsRibbonTab& tab = **it;
    CreatePageForTab(tab);
    return tab;
}

void TbsRibbonTabs::Delete(int index) {
    if (index < 0 || index >= Count()) return;
    TbsRibbonTab& tab = Items(index);
    if (TbsRibbonPage* page = tab.Page()) {
        // Written to the field directly, so the ribbon's TabVisibleChanged does not run for a tab
        // about to go.
        tab.SetVisibleField(false);
        cl::FreeComponent(page);
    }
    // The tab goes last: the page's destructor looks up its tab in the ribbon and clears the
    // pointer there.
    items_.erase(items_.begin() + index);
    if (ribbon_) ribbon_->Invalidate();
}

void TbsRibbonTabs::Clear() {
    while (Count() > 0) Delete(Count() - 1);
}

std::vector<bool> TbsRibbonTabs::VisibleFlags() const {
    std::vector<bool> flags;
    flags.reserve(items_.size());
    for (const auto& tab : items_) flags.push_back(tab->Visible());
    return flags;
}

void TbsRibbonTabs::CreatePageForTab(TbsRibbonTab& tab) {
    if (!ribbon_) return;
    cl::TCustomForm* form = ribbon_->GetParentForm();
    auto* page = new TbsRibbonPage(form);
    // Set before the size is updated, since the page's SetBounds takes the page area only with
    // both a parent and a ribbon.
    page->Ribbon = ribbon_;
    page->SetParent(ribbon_);
    page->UpDateSize();
    page->SetName(
        form ? FirstFreeName(u"bsRibbonPage",
                             [form](const std::u16string& name) { return form->FindComponent(name) != nullptr; })
             : std::u16string(u"bsRibbonPage1"));
    page->SetPageCaption(page->Name());
    // A new tab is selected even while every other tab is hidden.
    ribbon_->SetStopCheckTabIndex(true);
    tab.SetPage(page);
    ribbon_->SetTabIndex(IndexOf(tab));
    ribbon_->SetStopCheckTabIndex(false);
    ribbon_->Invalidate();
}

} // namespace skinforms
