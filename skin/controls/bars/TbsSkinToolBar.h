// The skinned tool bar: a panel on the "toolpanel" element that keeps its
// plain children centred from top to bottom and, when its content is wider
// than itself, shows two arrows in its non-client area that scroll the
// content sideways on a click, while held, or (HotScroll) on hover. Showing
// or hiding the arrows re-creates the window so the system measures its
// client area again; the focused child keeps the focus.
#pragma once

#include "skin/controls/model/bars/ToolBarScroll.h"
#include "skin/controls/panels/TbsSkinPanel.h"

#include <array>

namespace cl {
class TCustomImageList;
}

namespace skincontrols {

class TbsSkinToolBar : public TbsSkinPanel {
    CL_CLASS(TbsSkinToolBar, TbsSkinPanel)
public:
    static constexpr int kArrowWidth = 12;
    // The hit-test answers of the two arrows.
    static constexpr int kHitLeftArrow = 119;
    static constexpr int kHitRightArrow = 120;

    explicit TbsSkinToolBar(cl::TComponent* owner = nullptr);
    ~TbsSkinToolBar() override;

    bool AdjustControls() const noexcept { return adjustControls_; }
    void SetAdjustControls(bool value);
    bool CanScroll() const noexcept { return canScroll_; }
    void SetCanScroll(bool value);
    bool HotScroll() const noexcept { return hotScroll_; }
    void SetHotScroll(bool value) noexcept { hotScroll_ = value; }
    // 0: a step is the client width; below 0 is ignored.
    void SetScrollOffset(int value) noexcept { scroll_.SetScrollOffset(value); }
    int ScrollTimerInterval() const noexcept { return scrollTimerInterval_; }
    // Not above 0 is ignored.
    void SetScrollTimerInterval(int value) noexcept;

    // Read by every speed button on the bar as it paints; not owned.
    cl::TCustomImageList* Images() const noexcept { return images_; }
    void SetImages(cl::TCustomImageList* value);
    cl::TCustomImageList* HotImages() const noexcept { return hotImages_; }
    void SetHotImages(cl::TCustomImageList* value);
    cl::TCustomImageList* DisabledImages() const noexcept { return disabledImages_; }
    void SetDisabledImages(cl::TCustomImageList* value);
    bool Flat() const noexcept { return flat_; }
    // Sets Flat on every speed button on the bar.
    void SetFlat(bool value);
    bool AutoShowHideCaptions() const noexcept { return autoShowHideCaptions_; }
    void SetAutoShowHideCaptions(bool value) noexcept { autoShowHideCaptions_ = value; }
    bool ShowCaptions() const noexcept { return showCaptions_; }
    // With AutoShowHideCaptions the speed buttons show or hide their
    // captions; the bar takes WidthWithCaptions or WidthWithoutCaptions when
    // both are set.
    void SetShowCaptions(bool value);
    int WidthWithCaptions() const noexcept { return widthWithCaptions_; }
    void SetWidthWithCaptions(int value) noexcept { widthWithCaptions_ = value; }
    int WidthWithoutCaptions() const noexcept { return widthWithoutCaptions_; }
    void SetWidthWithoutCaptions(int value) noexcept { widthWithoutCaptions_ = value; }
    // The bar's speed buttons and bevels take the same skin.
    void SetSkinData(skincore::TbsSkinData* value) override;

    bool ArrowsShown() const noexcept { return arrowsShown_; }
    int ScrollPosition() const noexcept { return scroll_.SPosition(); }
    // One step left or right, as a click on that arrow.
    void ScrollLeft();
    void ScrollRight();

    void SetBounds(int left, int top, int width, int height) override;
    // The top a skinned child of height takes on parent: centred in the
    // bar's skin client area when parent is a tool bar that adjusts its
    // controls, else top as given.
    static int ChildTop(cl::TControl* parent, int top, int height);
    void WndProc(cl::TMessage& message) override;

protected:
    void AlignControls(cl::TControl* control, cl::TRect& rect) override;
    void Notification(cl::TComponent* component, cl::TOperation operation) override;

private:
    struct Arrow {
        bool Hot = false;
        bool Pressed = false;
    };

    void CenterChildren();
    template <class F>
    void ForEachSpeedButton(F&& f);
    void Watch(cl::TCustomImageList*& slot, cl::TCustomImageList* value);
    void UpdateRange();
    void MoveChildren(int dx);
    void ShowArrows(bool show);
    void Step(int direction);
    int ArrowAt(WPARAM hit) const noexcept;
    void StartScrollTimer(int direction);
    void StopScrollTimer();
    void PointerGone();
    void PaintArrows();
    void DrawArrowPicture(skincore::TbsBitmap& target, int which);
    void NcCalcSize(cl::TMessage& m);
    void NcHitTest(cl::TMessage& m);
    void NcMouseMove(int which);
    void Timer(WPARAM id);

    skinmodel::ToolBarScroll scroll_;
    std::array<Arrow, 2> arrows_{};
    bool adjustControls_ = true;
    bool canScroll_ = false;
    bool hotScroll_ = false;
    bool arrowsShown_ = false;
    bool mouseIn_ = false;
    bool moving_ = false;
    int timerMode_ = 0; // 1 left, 2 right
    int scrollTimerInterval_ = 50;
    cl::TCustomImageList* images_ = nullptr;
    cl::TCustomImageList* hotImages_ = nullptr;
    cl::TCustomImageList* disabledImages_ = nullptr;
    bool flat_ = false;
    bool autoShowHideCaptions_ = false;
    bool showCaptions_ = false;
    int widthWithCaptions_ = 0;
    int widthWithoutCaptions_ = 0;
};

} // namespace skincontrols
