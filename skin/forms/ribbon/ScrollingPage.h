// A page that holds the user's controls and scrolls them (by moving them)
// along one axis when they do not fit: two 12-pixel buttons then show in its
// non-client area, one each end, that step the content on a click, repeat
// while held, and with HotScroll scroll while the pointer rests on them. The
// ribbon's pages scroll across, the application menu's down; both derive
// from this. The skin of the buttons comes from the owner's skin data.
#pragma once

#include "classlib/gui/window/TCustomControl.h"
#include "skin/forms/ribbon/model/PageScroll.h"

namespace skincore {
class TbsSkinData;
} // namespace skincore

namespace skinforms {

class ScrollingPage : public cl::TCustomControl {
    CL_CLASS(ScrollingPage, cl::TCustomControl)
public:
    // The hit codes of the two buttons, answered to WM_NCHITTEST.
    static constexpr int kHitStartButton = 119;
    static constexpr int kHitEndButton = 120;
    static constexpr int kButtonSize = 12;
    static constexpr UINT_PTR kScrollTimer = 1;
    static constexpr UINT_PTR kLeaveTimer = 2;

    ScrollingPage(cl::TComponent* owner, bool vertical);

    bool CanScroll() const noexcept { return canScroll_; }
    void SetCanScroll(bool value);
    bool HotScroll() const noexcept { return hotScroll_; }
    void SetHotScroll(bool value) noexcept { hotScroll_ = value; }
    // The step in pixels; 0 scrolls by the client size. Negative values are ignored.
    int ScrollOffset() const noexcept { return scrollOffset_; }
    void SetScrollOffset(int value) noexcept;
    int ScrollTimerInterval() const noexcept { return scrollTimerInterval_; }
    void SetScrollTimerInterval(int value) noexcept;
    int Position() const noexcept { return scroll_.Position(); }
    const PageScroll& Scroll() const noexcept { return scroll_; }
    bool ButtonsVisible() const noexcept { return buttonsVisible_; }
    // The button's rectangle in window coordinates (0 start, 1 end).
    cl::TRect ButtonRect(int index) const noexcept { return buttons_[index].R; }

    // Recomputes the scroll state from the children (while scrolling is on).
    virtual void GetScrollInfo();
    void UpDateSize() { SetBounds(Left(), Top(), Width(), Height()); }
    void SetBounds(int left, int top, int width, int height) override;
    // One step towards the start or the end.
    void ScrollStep(PageScroll::Direction direction);

    void WndProc(cl::TMessage& message) override;

protected:
    void AdjustClientRect(cl::TRect& rect) override;
    cl::TFrameInsets SystemFrameInsets() override;
    void Paint() override {}
    // The skin the buttons are drawn from, nullptr for the plain look.
    virtual skincore::TbsSkinData* ButtonsSkin() const { return nullptr; }
    // After the content moved by delta.
    virtual void ContentScrolled() {}

private:
    struct ScrollButton {
        cl::TRect R;
        bool MouseIn = false;
        bool Down = false;
    };

    bool WindowProcScrolling(cl::TMessage& m);
    void HandleNCCalcSize(cl::TMessage& m);
    void HandleNCHitTest(cl::TMessage& m);
    void HandleNCMouseMove(cl::TMessage& m);
    void HandleNCButton(cl::TMessage& m, bool down);
    void HandleClientMouseMove();
    void HandleTimer(cl::TMessage& m);
    void HandleSize();
    void CalcScrollInfo();
    int ContentExtent();
    int ClientExtent();
    void ScrollContent(int delta);
    void SetScrollButtonsVisible(bool value);
    void StartScrollTimer(int mode);
    void StopScrollTimer();
    void MouseEnterPage();
    void MouseLeavePage();
    void ClearHotButton();
    void PaintButtons();
    bool HandlePaintSkinToDC(cl::TMessage& m);
    void DrawScrollButton(HDC dc, int index);

    bool vertical_;
    bool canScroll_;
    bool hotScroll_ = false;
    int scrollOffset_ = 0;
    int scrollTimerInterval_ = 50;
    int timerMode_ = 0; // 0 none, 1 towards the start, 2 towards the end
    bool mouseIn_ = false;
    bool buttonsVisible_ = false;
    ScrollButton buttons_[2];
    PageScroll scroll_;
};

} // namespace skinforms
