// TScrollBar: a scroll bar over the platform's SCROLLBAR class. The user's
// scrolling reaches OnScroll with the code and the proposed position (which
// the handler may change), then moves Position, which fires OnChange.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/gui/stdctrls/StdControlTypes.h"
#include "classlib/gui/window/TWinControl.h"

namespace cl {

using TScrollEvent = cl::EventHandler<void(TObject* sender, TScrollCode scrollCode, int& scrollPos)>;

class TScrollBar : public TWinControl {
    CL_CLASS(TScrollBar, TWinControl)
public:
    explicit TScrollBar(TComponent* owner = nullptr);
    ~TScrollBar() override;

    TScrollBarKind Kind() const noexcept { return kind_; }
    void SetKind(TScrollBarKind value);
    int Min() const noexcept { return min_; }
    int Max() const noexcept { return max_; }
    int Position() const noexcept { return position_; }
    void SetMin(int value) { SetParams(position_, value, max_); }
    void SetMax(int value) { SetParams(position_, min_, value); }
    void SetPosition(int value) { SetParams(value, min_, max_); }
    // Sets the three at once; Position is kept inside Min..Max - PageSize + 1.
    void SetParams(int position, int min, int max);
    int PageSize() const noexcept { return pageSize_; }
    void SetPageSize(int value);
    int SmallChange() const noexcept { return smallChange_; }
    void SetSmallChange(int value) noexcept { smallChange_ = value; }
    int LargeChange() const noexcept { return largeChange_; }
    void SetLargeChange(int value) noexcept { largeChange_ = value; }

    TNotifyEvent OnChange{u"OnChange"};
    TScrollEvent OnScroll{u"OnScroll"};

    void WndProc(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateHandleDone() override;
    virtual void Change();
    virtual void Scroll(TScrollCode scrollCode, int& scrollPos);

private:
    void HandleScroll(TWMScroll message);
    void UpdateWindow();
    int MaxPosition() const noexcept;

    TScrollBarKind kind_ = sbHorizontal;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int pageSize_ = 0;
    int smallChange_ = 1;
    int largeChange_ = 1;
};

} // namespace cl
