// The scroll kind: skinned scroll bars and a skinned border for any windowed
// control with the platform's own non-client bars (memos, list boxes, trees).
// It reads the platform bars' geometry, covers each with an overlay window
// that draws the skin's bar, leaves arrow and track clicks to the platform
// and drags the thumb itself, telling the control the new position. Owned by
// the skin manager; owns its overlays while they live.
#pragma once

#include "skin/adapter/hooks/TbsaSubclass.h"

namespace cl {
class TCanvas;
} // namespace cl

namespace skincore {
class TbsDataSkinScrollBarControl;
} // namespace skincore

namespace skinadapter {

class TbsaWinScroll;

enum class ScrollButtonState { Normal, Pressed, Hot, Disabled };

class TbsaScrollSubclass : public TbsaSubclass {
public:
    TbsaScrollSubclass() = default;
    ~TbsaScrollSubclass() override;

    void AttachControl(cl::TControl* control) override;
    // Everything is drawn in the non-client area and the overlays.
    void Paint(cl::TCanvas&) override {}
    void Unskin() override;
    void SkinChange() override;
    void Dispatch(cl::TMessage& message) override;

    // The platform bars in window coordinates; empty without a skin or when hidden.
    cl::TRect GetVScrollRect() const;
    cl::TRect GetHScrollRect() const;
    cl::TRect GetVThumbRect() const;
    cl::TRect GetHThumbRect() const;
    cl::TRect GetVTrackRect() const;
    cl::TRect GetHTrackRect() const;

    void UpdateScrollWindows();
    void InvalidateScrollWindows();
    void PaintVScroll(cl::TCanvas& canvas);
    void PaintHScroll(cl::TCanvas& canvas);
    // The border, with the client area left out.
    void PaintNCArea(HDC dc);

    // The overlays while they live (nullptr once freed).
    TbsaWinScroll* VScrollWnd() const noexcept { return vScroll_; }
    TbsaWinScroll* HScrollWnd() const noexcept { return hScroll_; }
    void OverlayGone(const TbsaWinScroll* overlay) noexcept;
    // A thumb is held by the mouse.
    bool Dragging() const noexcept {
        return vSlider_ == ScrollButtonState::Pressed || hSlider_ == ScrollButtonState::Pressed;
    }

protected:
    // A thumb drag starts with the bar at position.
    virtual void ThumbDragStarted(bool /*vertical*/, double /*position*/) {}
    // Tells the control where the dragged thumb has taken the bar: the base
    // sets the bar's position and posts the thumb-position scroll message.
    virtual void TellDraggedPosition(bool vertical, double previous, double position);

private:
    struct BarParts;
    BarParts PartsOf(bool vertical) const;
    cl::TRect BarRect(bool vertical, bool needSkin) const;
    void PaintBar(cl::TCanvas& canvas, bool vertical);
    void DrawPlainBar(cl::TCanvas& canvas, const BarParts& parts, bool vertical);
    void DrawSkinBar(cl::TCanvas& canvas, const BarParts& parts, bool vertical,
                     const skincore::TbsDataSkinScrollBarControl& element);
    void PaintFrame(cl::TCanvas& canvas, int width, int height);
    void FreeOverlays() noexcept;
    // Puts the overlays on the control's parent of the moment.
    void FollowControl();

    cl::TPoint WindowPointOf(LPARAM screenPoint) const;
    void NCButtonDown(cl::TMessage& message);
    void NCButtonUp(cl::TMessage& message);
    void NCMouseMove(cl::TMessage& message);
    void MouseMove(cl::TMessage& message);
    void ButtonUp(cl::TMessage& message);
    void CaptureLost(cl::TMessage& message);
    void DragStep(bool vertical, int screenCoordinate);
    void PassOn(cl::TMessage& message);
    void PaintSkinToDC(cl::TMessage& message);
    void PaintFrameToDC(cl::TMessage& message);

    TbsaWinScroll* vScroll_ = nullptr; // owned while alive; its parent may free it first
    TbsaWinScroll* hScroll_ = nullptr;
    ScrollButtonState vSlider_ = ScrollButtonState::Normal;
    ScrollButtonState vUp_ = ScrollButtonState::Normal; // the far (bottom) button
    ScrollButtonState vDown_ = ScrollButtonState::Normal; // the near (top) button
    ScrollButtonState hSlider_ = ScrollButtonState::Normal;
    ScrollButtonState hUp_ = ScrollButtonState::Normal;
    ScrollButtonState hDown_ = ScrollButtonState::Normal;
    int oldPos_ = 0;
    double curPos_ = 0;
};

} // namespace skinadapter
