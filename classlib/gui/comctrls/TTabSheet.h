// TTabSheet: one page of a page control; its caption is its tab's text.
#pragma once

#include "classlib/gui/window/TWinControl.h"

namespace cl {

class TPageControl;

class TTabSheet : public TWinControl {
    CL_CLASS(TTabSheet, TWinControl)
public:
    explicit TTabSheet(TComponent* owner = nullptr);
    ~TTabSheet() override;

    TPageControl* PageControl() const noexcept { return pageControl_; }
    void SetPageControl(TPageControl* control);
    // The place among the page control's pages, -1 without one.
    int PageIndex() const;

    void WndProc(TMessage& message) override;

protected:
    void Teardown() override;

private:
    friend class TPageControl;
    TPageControl* pageControl_ = nullptr; // not owned: the page control holds the sheet
};

} // namespace cl
