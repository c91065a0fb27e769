// The skinned scroll bar: the visible bar of the skinned lists, trees and
// MDI client areas, drawn from the "hscrollbar" or "vscrollbar" element (or
// "bothhscrollbar", a horizontal bar that leaves room where a vertical one
// meets it) or in its default look. Arrow and page clicks repeat while held,
// the thumb drags, and a focusable bar takes the arrow keys and the wheel.
// Owners keep it in step with SetRange and SimplySetPosition, which stay
// silent, and scroll their content from its events.
#pragma once

#include "skin/controls/base/control/TbsSkinCustomControl.h"
#include "skin/controls/base/presses/HeldControlReach.h"
#include "skin/controls/model/bars/ScrollBarGeometry.h"
#include "skin/controls/model/bars/ScrollBarRange.h"

#include <array>
#include <optional>

namespace skincontrols {

class TbsSkinScrollBar : public TbsSkinCustomControl {
    CL_CLASS(TbsSkinScrollBar, TbsSkinCustomControl)
public:
    // The bar's parts, in hit-test order.
    enum Part { ptThumb = 0, ptUp = 1, ptDown = 2, ptNone = -1 };
    // The first repeat waits this long, later ones follow at kRepeatMs.
    static constexpr unsigned kFirstRepeatMs = 500;
    static constexpr unsigned kRepeatMs = 50;

    explicit TbsSkinScrollBar(cl::TComponent* owner = nullptr);
    ~TbsSkinScrollBar() override;

    cl::TNotifyEvent OnChange{u"OnChange"};
    // Fires once a thumb drag ends, not after arrow or page clicks.
    cl::TNotifyEvent OnLastChange{u"OnLastChange"};
    // When set, an arrow click leaves the scrolling to the event.
    cl::TNotifyEvent OnUpButtonClick{u"OnUpButtonClick"};
    cl::TNotifyEvent OnDownButtonClick{u"OnDownButtonClick"};
    // Notifications after a page click moved the position.
    cl::TNotifyEvent OnPageUp{u"OnPageUp"};
    cl::TNotifyEvent OnPageDown{u"OnPageDown"};

    skinmodel::ScrollBarKind Kind() const noexcept { return kind_; }
    void SetKind(skinmodel::ScrollBarKind value);
    int Min() const noexcept { return range_.Min(); }
    int Max() const noexcept { return range_.Max(); }
    int Position() const noexcept { return range_.Position(); }
    int PageSize() const noexcept { return range_.PageSize(); }
    int SmallChange() const noexcept { return range_.SmallChange(); }
    int LargeChange() const noexcept { return range_.LargeChange(); }
    // Clamped; OnChange when the position moves.
    void SetPosition(int value);
    // SetPosition by a step, which stops at either end of the integers.
    void StepBy(long long delta);
    // The same without OnChange.
    void SimplySetPosition(int value);
    // The page unchecked, the position clamped; no OnChange.
    void SetRange(int min, int max, int position, int pageSize);
    // SetRange and SetLargeChange in one, only marking the bar for painting:
    // an owner that syncs after every line paints it once, when it repaints.
    void SetRangeDeferred(int min, int max, int position, int pageSize, int largeChange);
    void SetMin(int value);
    void SetMax(int value);
    // Refused when the page would reach past the range from the position.
    void SetPageSize(int value);
    void SetSmallChange(int value);
    void SetLargeChange(int value);
    bool Both() const noexcept { return both_; }
    void SetBoth(bool value);
    const cl::ustring& BothSkinDataName() const noexcept { return bothSkinDataName_; }
    void SetBothSkinDataName(cl::ustring value) { bothSkinDataName_ = std::move(value); }
    int BothMarkerWidth() const noexcept { return bothMarkerWidth_; }
    // Negative widths are ignored.
    void SetBothMarkerWidth(int value);
    bool CanFocused() const noexcept { return canFocused_; }
    void SetCanFocused(bool value);

    // Where the parts lie at the current size, position and skin.
    skinmodel::ScrollBarParts Parts();
    // The parts at the current range and size, from the skin data last read.
    skinmodel::ScrollBarParts PartsNow() const noexcept;
    bool PartHot(Part part) const noexcept { return part != ptNone && buttons_[part].Hot; }
    bool PartPressed(Part part) const noexcept { return part != ptNone && buttons_[part].Pressed; }
    // Part 1/2 repeats its step, or a page click repeats (0 none).
    int TimerMode() const noexcept { return timerMode_; }

    void WndProc(cl::TMessage& message) override;

protected:
    bool PaintsWhenErased() const override { return true; }
    void GetSkinData() override;
    void DrawDefaultImage(skincore::TbsBitmap& target) override;
    void DrawSkinImage(skincore::TbsBitmap& target) override;
    void MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseMove(cl::TShiftState shift, int x, int y) override;
    void MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseLeave() override;
    void KeyDown(WORD& key, cl::TShiftState shift) override;
    void FocusChanged(bool focused) override;
    void EnabledChanged() override;
    void VisibleChanging() override;

private:
    struct PartState {
        cl::TRect PartRect;
        bool Hot = false;
        bool Pressed = false;
    };
    // The element's rectangles, with the empty state pictures filled in.
    struct SkinRects {
        skinmodel::ScrollBarSkinParts Geometry;
        cl::TRect ActiveUp, DownUp, ActiveDown, DownDown;
        cl::TRect ActiveThumb, DownThumb;
        cl::TRect Glyph, ActiveGlyph, DownGlyph;
        int ThumbOffset1 = 0;
        int ThumbOffset2 = 0;
        bool ThumbStretch = false;
        bool ThumbTransparent = false;
        cl::TColor ThumbTransparentColor = 0;
        bool GlyphTransparent = false;
        cl::TColor GlyphTransparentColor = 0;
    };

    skinmodel::ScrollBarState State() const noexcept;
    void UpdatePartRects();
    Part PartAt(int x, int y) const noexcept;
    bool ThumbShownPressed() const;
    void DrawDefaultPart(cl::TCanvas& canvas, Part part);
    void DrawSkinButton(skincore::TbsBitmap& target, Part part, const cl::TRect& active, const cl::TRect& down);
    void DrawSkinThumb(skincore::TbsBitmap& target);
    void PressPart(Part part, int x, int y);
    void PageClick(int x, int y);
    // False when the step's handler freed the bar.
    [[nodiscard]] bool StepArrow(Part part);
    void RepeatTick();
    void StartTimer(unsigned ms);
    void StopTimer();
    void RefreshHover(int x, int y);
    void ChangeActivePart(Part part);
    void ReleaseCaptured(cl::TMouseButton button);
    void LetGo();
    void HandleWheel(cl::TMessage& m);
    bool HandleFocusClick(cl::TMessage& m);
    // SetPosition and StepBy that answer whether the bar outlived OnChange.
    [[nodiscard]] bool MoveTo(int value);
    [[nodiscard]] bool Step(long long delta);

    skinmodel::ScrollBarRange range_;
    skinmodel::ScrollBarKind kind_ = skinmodel::ScrollBarKind::Horizontal;
    std::optional<SkinRects> skin_;
    skinmodel::ScrollBarParts parts_;
    std::array<PartState, 3> buttons_{};
    cl::ustring normalSkinDataName_;
    cl::ustring bothSkinDataName_ = u"bothhscrollbar";
    bool both_ = false;
    int bothMarkerWidth_ = 19;
    bool canFocused_ = false;
    bool clicksDisabled_ = false;
    bool dragging_ = false;
    int pressedAt_ = 0; // pointer coordinate along the bar when the thumb was pressed
    int oldBOffset_ = 0;
    int mx_ = 0;
    int my_ = 0;
    bool waitMode_ = false;
    bool held_ = false; // the left button went down on the bar and is not yet let go
    int timerMode_ = 0;
    Part activeButton_ = ptNone;
    Part captureButton_ = ptNone;
    HeldControlReach reach_;
};

} // namespace skincontrols
