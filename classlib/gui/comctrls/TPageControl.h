// TPageControl: a tab control whose tabs are its tab sheets; the chosen tab
// shows its sheet in the display area and hides the others.
#pragma once

#include "classlib/gui/comctrls/TCustomTabControl.h"

#include <vector>

namespace cl {

class TTabSheet;

class TPageControl : public TCustomTabControl {
    CL_CLASS(TPageControl, TCustomTabControl)
public:
    explicit TPageControl(TComponent* owner = nullptr);
    ~TPageControl() override;

    int PageCount() const noexcept { return static_cast<int>(pages_.size()); }
    TTabSheet* Pages(int index) const;
    int IndexOfPage(const TTabSheet* page) const;
    TTabSheet* ActivePage() const noexcept { return activePage_; }
    void SetActivePage(TTabSheet* page);
    int ActivePageIndex() const { return activePage_ ? IndexOfPage(activePage_) : -1; }
    void SetActivePageIndex(int index);

protected:
    void AlignControls(TControl* control, TRect& rect) override;
    void Change() override;
    void Teardown() override;

private:
    friend class TTabSheet;
    void InsertPage(TTabSheet* page);
    void RemovePage(TTabSheet* page);
    void UpdateTab(TTabSheet* page);
    void ShowActivePage();

    std::vector<TTabSheet*> pages_; // not owned: the sheets' owner frees them
    TTabSheet* activePage_ = nullptr;
};

} // namespace cl
