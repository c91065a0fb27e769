// The ribbon's tabs, owned here in order. At run time adding a tab gives it
// a new page of the ribbon's form and selects it; deleting one frees its page.
#pragma once

#include "skin/forms/ribbon/TbsRibbonTab.h"

#include <memory>
#include <vector>

namespace skinforms {

class TbsRibbon;

class TbsRibbonTabs {
public:
    explicit TbsRibbonTabs(TbsRibbon* ribbon) : ribbon_(ribbon) {}

    TbsRibbon* Ribbon() const noexcept { return ribbon_; }
    int Count() const noexcept { return static_cast<int>(items_.size()); }
    TbsRibbonTab& Items(int index) const { return *items_.at(static_cast<std::size_t>(index)); }
    int IndexOf(const TbsRibbonTab& tab) const noexcept;
    TbsRibbonTab& Add();
    TbsRibbonTab& Insert(int index);
    void Delete(int index);
    void Clear();
    // Every tab's visibility, in order.
    std::vector<bool> VisibleFlags() const;

private:
    void CreatePageForTab(TbsRibbonTab& tab);

    TbsRibbon* ribbon_; // not owned: the owner
    std::vector<std::unique_ptr<TbsRibbonTab>> items_;
};

} // namespace skinforms
