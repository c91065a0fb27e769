// The mouse on the skinned form's frame: the hit test (quick buttons, caption
// buttons, layered border, then the frame's portable hit test), the caption
// buttons lit, pressed and run, the leave of the pointer tracked, the right
// click that opens the system menu and the double click that changes the
// window state.
#pragma once

#include "classlib/gui/window/Messages.h"
#include "classlib/gui/window/WindowProcChain.h"
#include "skin/forms/frame/geometry/FrameGeometry.h"
#include "skin/forms/frame/geometry/HitTest.h"

#include <functional>
#include <string>

namespace skinforms {

class TbsBusinessSkinForm;

class SkinFormCaptionMouse {
public:
    using TObjectEvent = std::function<void(const std::u16string& idName)>;
    using TObjectMouseEvent = std::function<void(const std::u16string& idName, int x, int y, const cl::TRect& rect)>;

    explicit SkinFormCaptionMouse(TbsBusinessSkinForm& owner) noexcept : owner_(owner) {}

    // The form's own cursor shows over the caption and its objects; the
    // sizing cursors stay on the edges.
    bool UseFormCursorInNCArea() const noexcept { return useFormCursor_; }
    void SetUseFormCursorInNCArea(bool value) noexcept { useFormCursor_ = value; }

    // The pointer comes onto, leaves, moves over, presses and releases a
    // caption object; x and y are window coordinates.
    TObjectEvent OnMouseEnterEvent;
    TObjectEvent OnMouseLeaveEvent;
    TObjectMouseEvent OnMouseMoveEvent;
    TObjectMouseEvent OnMouseDownEvent;
    TObjectMouseEvent OnMouseUpEvent;

    void SetCursor(cl::TWMSetCursor view, const cl::TWndMethod& oldProc);

    void HitTest(cl::TWMNCHitTest view);
    void NCMouseMove(cl::TWMNCMouse view, const cl::TWndMethod& oldProc);
    void NCMouseLeave(cl::TMessage& message, const cl::TWndMethod& oldProc);
    void NCLeftButton(cl::TWMNCMouse view, const cl::TWndMethod& oldProc);
    void NCRightButton(cl::TWMNCMouse view, const cl::TWndMethod& oldProc);
    // The client's mouse while a quick button or a caption button is held.
    void ClientMouse(cl::TWMMouse view, const cl::TWndMethod& oldProc);
    // A button only asks for its command: the form is never closed or freed
    // inside its own window procedure.
    void RunButton(int index);
    // The buttons' hover follows the pointer at a screen point.
    void TrackHot(cl::TPoint screenPoint);
    // The caption's parts answer the mouse where the form draws its own frame.
    bool CaptionPartsShow() const;
    skinframe::HitContext HitContextOf(const skinframe::FrameGeometry& frame);

private:
    bool QuickButtonsShow() const;
    int HitTestAt(cl::TPoint screenPoint);
    void PressCaptionButton(cl::TPoint screenPoint);
    void ReleaseCaptionButton();
    void TrackNCMouseLeave();
    cl::TPoint WindowPointOf(cl::TPoint screenPoint) const;
    void Relay(const TObjectMouseEvent& event, int index, cl::TPoint windowPoint) const;

    TbsBusinessSkinForm& owner_;
    bool useFormCursor_ = false;
};

} // namespace skinforms
