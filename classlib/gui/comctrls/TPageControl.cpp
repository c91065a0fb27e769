/*
 * Pairs tabs with pages by index: the tab at an index belongs to the entry of pages_ there, so
 * both lists must change together. Code selects through SetActivePage, which sets the tab and
 * shows the page without calling Change. A user's choice comes through Change, which takes the
 * page from the tab already selected. Both end in ShowActivePage, which hides the pages other than
 * the active one.
 */
#include "classlib/gui/comctrls/TPageControl.h"

#include "classlib/core/collections/ObjectList.h"
#include "classlib/gui/comctrls/TTabSheet.h"

#include <algorithm>

namespace cl {

TPageControl::TPageControl(TComponent* owner) : TCustomTabControl(owner) {}

TPageControl::~TPageControl() {
    // Runs while the object is still a TPageControl; after this body, virtual calls no longer
    // reach the Teardown below.
    BeforeDestruction();
}

void TPageControl::Teardown() {
    for (TTabSheet* page : pages_) page->pageControl_ = nullptr;
    pages_.clear();
    activePage_ = nullptr;
    TCustomTabControl::Teardown();
}

TTabSheet* TPageControl::Pages(int index) const {
    if (index < 0 || index >= PageCount()) RaiseListIndexError(index);
    return pages_[static_cast<size_t>(index)];
}

int TPageControl::IndexOfPage(const TTabSheet* page) const {
    const auto it = std::find(pages_.begin(), pages_.end(), page);
    return it == pages_.end() ? -1 : static_cast<int>(it - pages_.begin());
}

void TPageControl::InsertPage(TTabSheet* page) {
    pages_.push_back(page);
    page->pageControl_ = this;
    if (page->Parent() != this) page->SetParent(this);
    Tabs().Add(page->Caption());
    if (!activePage_) SetActivePage(page);
    Realign();
}

void TPageControl::RemovePage(TTabSheet* page) {
    const int index = IndexOfPage(page);
    if (index < 0) return;
    pages_.erase(pages_.begin() + index);
    page->pageControl_ = nullptr;
    if (!IsDestroying()) Tabs().Delete(index);
    if (activePage_ == page) {
        activePage_ = nullptr;
        // The page that moved into the gap becomes active, or else the new last one: removing
        // index 2 of three pages gives min(2, 1) = 1.
        if (!pages_.empty()) SetActivePageIndex(std::min(index, PageCount() - 1));
    }
}

void TPageControl::UpdateTab(TTabSheet* page) {
    const int index = IndexOfPage(page);
    if (index >= 0) Tabs().Put(index, page->Caption());
}

void TPageControl::SetActivePage(TTabSheet* page) {
    // A page of another control is ignored; null is let through and clears the selection.
    if (page && page->pageControl_ != this) return;
    activePage_ = page;
    SetTabIndex(page ? IndexOfPage(page) : -1);
    ShowActivePage();
}

void TPageControl::SetActivePageIndex(int index) {
    SetActivePage(index >= 0 && index < PageCount() ? pages_[static_cast<size_t>(index)] : nullptr);
}

void TPageControl::ShowActivePage() {
    // The new page shows before the old one hides, so that nothing flickers
    // through.
    if (activePage_) {
        activePage_->SetVisible(true);
        activePage_->BringToFront();
    }
    for (TTabSheet* page : pages_)
        if (page != activePage_) page->SetVisible(false);
}

void TPageControl::Change() {
    const int index = TabIndex();
    activePage_ = index >= 0 && index < PageCount() ? pages_[static_cast<size_t>(index)] : nullptr;
    ShowActivePage();
    TCustomTabControl::Change();
}

void TPageControl::AlignControls(TControl* control, TRect& rect) {
    TCustomTabControl::AlignControls(control, rect);
    // Hidden pages get the same rectangle, so a page already has its size when it is shown.
    for (TTabSheet* page : pages_) page->SetBoundsRect(rect);
}

} // namespace cl
