// The mouse on the skinned form's frame: the hit test (quick buttons, caption
// buttons, layered border, then the frame's portable hit test), the caption
// buttons lit, pressed and run, the leave of the pointer tracked, the right
// click that opens the system menu and the double click that changes the
// window state; the caption objects' side the application sees: their mouse
// events and hints, an object found or disabled by its name and the menu
// linked to a button.
#pragma once

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/window/Messages.h"
#include "classlib/gui/window/WindowProcChain.h"
#include "skin/forms/frame/caption/CaptionObjects.h"
#include "skin/forms/frame/geometry/FrameGeometry.h"
#include "skin/forms/frame/geometry/HitTest.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace cl {
class TCustomForm;
} // namespace cl

namespace skinframe {
struct FormSkinFrame;
} // namespace skinframe

namespace skinforms {

class CaptionQuickButtons;
class FullBorderCaption;
class TbsBusinessSkinForm;
class TbsSkinMenu;
class TbsSkinPopupMenu;
struct SystemMenuState;

// What the mouse needs of the form beyond its public face: the form itself
// (nullptr once it is being freed), whether it draws a frame of its own and
// that frame drawn again, the caption buttons' states set again, its quick
// buttons, the window procedure below it, the system menu's lines as the
// form stands, the full border's band (nullptr without one), and the frame
// values of the skin applied last.
struct CaptionMouseForm {
    std::function<cl::TCustomForm*()> Form;
    std::function<bool()> HasFrame;
    std::function<void()> RepaintFrame;
    std::function<void()> UpdateButtonStates;
    std::function<CaptionQuickButtons&()> QuickButtons;
    std::function<bool(cl::TMessage& message, const cl::TWndMethod& oldProc)> PassOn;
    std::function<SystemMenuState()> SystemMenuStateNow;
    std::function<FullBorderCaption*()> Band;
    std::function<const skinframe::FormSkinFrame&()> SkinFrame;
};

class SkinFormCaptionMouse {
public:
    using TObjectEvent = cl::EventHandler<void(const std::u16string& idName)>;
    using TObjectMouseEvent = cl::EventHandler<void(const std::u16string& idName, int x, int y, const cl::TRect& rect)>;
    using TObjectButtonEvent = cl::EventHandler<void(const std::u16string& idName, int x, int y, const cl::TRect& rect,
                                                     cl::TMouseButton button)>;

    SkinFormCaptionMouse(TbsBusinessSkinForm& owner, CaptionMouseForm form);

    // The form's own cursor shows over the caption and its objects; the
    // sizing cursors stay on the edges.
    bool UseFormCursorInNCArea() const noexcept { return useFormCursor_; }
    void SetUseFormCursorInNCArea(bool value) noexcept { useFormCursor_ = value; }

    // The pointer comes onto, leaves, moves over, presses and releases a
    // caption object; x and y are window coordinates.
    TObjectEvent OnMouseEnterEvent{u"OnMouseEnterEvent"};
    TObjectEvent OnMouseLeaveEvent{u"OnMouseLeaveEvent"};
    TObjectMouseEvent OnMouseMoveEvent{u"OnMouseMoveEvent"};
    TObjectButtonEvent OnMouseDownEvent{u"OnMouseDownEvent"};
    TObjectButtonEvent OnMouseUpEvent{u"OnMouseUpEvent"};

    // No caption button answers: those drawn in the frame picture go, those
    // with pictures of their own stay, disabled.
    bool HideCaptionButtons() const noexcept { return hideCaptionButtons_; }
    void SetHideCaptionButtons(bool value);

    // The caption buttons' hints show through the form's SkinHint while the
    // mouse is on them; UseDefaultObjectHint gives them the skin's texts (or
    // built-in ones).
    bool ShowObjectHint() const noexcept { return showObjectHint_; }
    void SetShowObjectHint(bool value) noexcept { showObjectHint_ = value; }
    bool UseDefaultObjectHint() const noexcept { return useDefaultObjectHint_; }
    void SetUseDefaultObjectHint(bool value);
    // The hints' texts again, from the skin's strings of the current language.
    void UpdateHints();
    // A caption button's hint goes (a press, a move or a change of activation).
    void HideObjectHint() { ShowObjectHintText(u""); }
    // The index of an object by its name (-1: none); an unknown name enables
    // or disables nothing.
    int GetIndex(const std::u16string& idName) const noexcept;
    void SetEnabled(const std::u16string& idName, bool value) noexcept;
    // A press on the object of the name drops menu below it (above it with
    // popupUp); the object stays pressed until the menu closes. Not owned.
    void LinkMenu(const std::u16string& idName, TbsSkinPopupMenu* menu, bool popupUp);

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
    // The press on an object drops its menu: the system menu below the
    // system-menu button, a linked menu beside the object it is linked to
    // (origin: the screen point of the window or band the object's rectangle
    // is in); the object stays down until the menu closes. False when the
    // object has no menu.
    bool DropMenu(int index, cl::TPoint origin);
    bool DropsMenu(int index) const noexcept;
    // A double click on the object closes the form (the system-menu button's).
    bool ClosesOnDoubleClick(int index) const noexcept;
    void CloseOnDoubleClick();
    // Where the caption objects' rectangles start on the screen: the top-left
    // of the full border's band, else of the window.
    cl::TPoint ObjectsOrigin() const;
    // The application paints the user object of the name on the frame now.
    void UserObjectDraw(const std::u16string& idName);
    // The buttons' hover follows the pointer at a screen point; nothing
    // lights up on an inactive form. False when a handler of the enter or
    // leave event freed the form or this component.
    [[nodiscard]] bool TrackHot(cl::TPoint screenPoint);
    // The object under the pointer goes dark when the form loses the
    // activation.
    void FormDeactivated();
    // The caption's parts answer the mouse where the form draws its own frame.
    bool CaptionPartsShow() const;
    skinframe::HitContext HitContextOf(const skinframe::FrameGeometry& frame);

private:
    bool QuickButtonsShow() const;
    int HitTestAt(cl::TPoint screenPoint);
    void PressCaptionButton(cl::TPoint screenPoint);
    void ReleaseCaptionButton();
    // The form draws its caption, shows and takes input.
    bool CaptionTakesInput() const;
    // The held button comes up without a command, and the mouse goes back.
    void DropPress();
    bool PopupLinkedMenu(int index, cl::TPoint origin);
    bool PopupSystemMenu(int index, cl::TPoint origin);
    void HoldUntilClosed(int index, TbsSkinMenu* engine);
    void TrackNCMouseLeave();
    cl::TPoint WindowPointOf(cl::TPoint screenPoint) const;
    const skinframe::CaptionObject* ObjectOf(int index) const noexcept;
    cl::Survival Watch() const;
    // False when the handler freed the form or this component.
    [[nodiscard]] bool Relay(const TObjectMouseEvent& event, int index, cl::TPoint windowPoint) const;
    [[nodiscard]] bool Relay(const TObjectButtonEvent& event, int index, cl::TPoint windowPoint) const;
    void ShowObjectHintText(const std::u16string& hint);

    TbsBusinessSkinForm& owner_;
    CaptionMouseForm form_;
    bool useFormCursor_ = false;
    bool showObjectHint_ = false;
    bool useDefaultObjectHint_ = true;
    bool hideCaptionButtons_ = false;
};

} // namespace skinforms
