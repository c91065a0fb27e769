// Forms: top-level windows built in code (CreateNew plus a constructor that
// makes the children inside BeginLoading() ... Loaded()), with the close
// sequence, modal loops, the active control and focus bookkeeping, key
// preview, shortcuts and dialog keys. A form may also sit inside another
// control as a child window. The form owns what it creates as components.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/core/dialogs/ModalResult.h"
#include "classlib/gui/forms/TMDIClient.h"
#include "classlib/gui/window/TControlCanvas.h"
#include "classlib/gui/window/TWinControl.h"

#include <memory>
#include <vector>

namespace cl {

class TMainMenu;
class TMenuItem;

enum class TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = EnumSet<TBorderIcon>;
using enum TBorderIcon;
enum class TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
using enum TFormStyle;
enum class TWindowState { wsNormal, wsMinimized, wsMaximized };
using enum TWindowState;
enum class TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};
using enum TPosition;
enum class TCloseAction { caNone, caHide, caFree, caMinimize };
using enum TCloseAction;

using TCloseEvent = cl::EventHandler<void(TObject* sender, TCloseAction& action)>;
using TCloseQueryEvent = cl::EventHandler<void(TObject* sender, bool& canClose)>;
using TShortCutEvent = cl::EventHandler<void(MSG& msg, bool& handled)>;

// Raised for operations a form's state does not allow (showing a visible
// form modally).
CL_DECLARE_EXCEPTION(EInvalidFormOperation, Exception);

class TCustomForm : public TWinControl {
    CL_CLASS(TCustomForm, TWinControl)
public:
    // CreateNew: an empty form; the owner is the application, a form or nobody.
    explicit TCustomForm(TComponent* owner = nullptr);
    ~TCustomForm() override;

    void Show();
    void Close();
    TModalResult ShowModal();
    TModalResult ModalResult() const noexcept { return modalResult_; }
    void SetModalResult(TModalResult result) noexcept { modalResult_ = result; }
    bool IsModal() const noexcept { return modal_; }
    virtual bool CloseQuery();

    TFormBorderStyle BorderStyle() const noexcept { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    TBorderIcons BorderIcons() const noexcept { return borderIcons_; }
    void SetBorderIcons(TBorderIcons icons);
    TFormStyle FormStyle() const noexcept { return formStyle_; }
    void SetFormStyle(TFormStyle style);
    TWindowState WindowState() const;
    void SetWindowState(TWindowState state);
    TPosition Position() const noexcept { return position_; }
    void SetPosition(TPosition position) noexcept { position_ = position; }
    bool KeyPreview() const noexcept { return keyPreview_; }
    void SetKeyPreview(bool value) noexcept { keyPreview_ = value; }
    TWinControl* ActiveControl() const noexcept { return activeControl_; }
    void SetActiveControl(TWinControl* control);
    bool Active() const noexcept { return active_; }
    HICON Icon() const noexcept { return icon_; }
    void SetIcon(HICON icon); // not owned
    const ustring& HelpFile() const noexcept { return helpFile_; }
    void SetHelpFile(ustring file) { helpFile_ = std::move(file); }
    bool AutoScroll() const noexcept { return autoScroll_; }
    void SetAutoScroll(bool value) noexcept { autoScroll_ = value; }
    // A canvas on the form's window, for measuring.
    TControlCanvas& Canvas() noexcept { return *canvas_; }

    void SetClientSize(int width, int height) override;

    // --- menu bar: the platform menu of Menu sits in the frame. An MDI child's
    // menu is merged into its frame's menu while the child is active.
    TMainMenu* Menu() const noexcept { return menu_; }
    void SetMenu(TMainMenu* menu);

    // --- MDI: an fsMDIForm form holds its children in an MDI client window;
    // an fsMDIChild form lives in the client window of the application's main
    // form, which must be an MDI frame with a window by then.
    HWND ClientHandle() const noexcept { return mdiClient_ ? mdiClient_->Handle() : nullptr; }
    // The MDI children in their stacking order: the active one first.
    int MDIChildCount() const;
    TCustomForm* MDIChildren(int index) const;
    // Every MDI child at once, in the client's order: one walk of the client's
    // windows, where each MDIChildren(i) walks them again.
    std::vector<TCustomForm*> MDIChildList() const;
    // The same children in no particular order, found among the
    // application's forms: no walk of the client's windows, which costs a
    // round trip to the window server per window on some platforms.
    std::vector<TCustomForm*> MDIChildForms() const;
    TCustomForm* ActiveMDIChild() const;
    // The item whose submenu lists the children (not owned).
    TMenuItem* WindowMenu() const noexcept { return windowMenu_; }
    void SetWindowMenu(TMenuItem* item);
    TTileMode TileMode() const noexcept { return tileMode_; }
    void SetTileMode(TTileMode mode) noexcept { tileMode_ = mode; }
    void Tile();
    void Cascade();
    void ArrangeIcons();
    void Next();
    void Previous();

    // Focus bookkeeping: the control that got the focus (CM_EXIT / CM_ENTER,
    // CM_FOCUSCHANGED to all controls).
    bool SetFocusedControl(TWinControl* control);
    // Moves the focus to control (through the window when shown).
    void FocusControl(TWinControl* control);
    // Drops every pointer the form keeps to control or to a control inside it
    // (they are going away, or leaving the form).
    void ForgetControl(TWinControl* control) noexcept;
    // OnShortCut and the form's own shortcuts; true when used.
    virtual bool IsShortCut(MSG& msg);

    void WndProc(TMessage& message) override;
    void DefaultHandler(TMessage& message) override;

    TNotifyEvent OnCreate{u"OnCreate"};
    TNotifyEvent OnShow{u"OnShow"};
    TNotifyEvent OnHide{u"OnHide"};
    TNotifyEvent OnDestroy{u"OnDestroy"};
    TNotifyEvent OnActivate{u"OnActivate"};
    TNotifyEvent OnDeactivate{u"OnDeactivate"};
    TCloseEvent OnClose{u"OnClose"};
    TCloseQueryEvent OnCloseQuery{u"OnCloseQuery"};
    TShortCutEvent OnShortCut{u"OnShortCut"};

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateHandleDone() override;
    // The caption and border of a top-level form; none for a form with a parent.
    TFrameInsets SystemFrameInsets() override;
    void Loaded() override;
    void Teardown() override;
    void Notification(TComponent* component, TOperation operation) override;
    void AlignControls(TControl* control, TRect& rect) override;
    void DestroyWnd() override;
    virtual void DoCreate();
    virtual void DoShow();
    virtual void DoHide();
    virtual void DoClose(TCloseAction& action);

private:
    void HandleClose(TMessage& m);
    void HandleActivate(TMessage& m);
    void HandleGetMinMaxInfo(TWMGetMinMaxInfo message);
    void HandleShowWindow(TMessage& m);
    void HandleSysCommand(TMessage& m);
    void HandleVisibleChanged(TMessage& m);
    void HandleDialogKey(TMessage& m);
    void HandleRelease(TMessage& m);
    void HandleSize(TMessage& m);
    void HandleCommand(TMessage& m);
    void HandleMDIActivate(TMessage& m);
    TCustomForm* MDIFrame() const;
    void CreateMDIClient();
    void ShowMenuInWindow();
    void MergeIntoFrame(bool merge);
    // The popup of the window menu in the platform menu, or nullptr.
    HMENU WindowMenuPopup();
    void ApplyPosition();
    void CloseModal();
    TSize NonClientSize();

    TFormBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_{biSystemMenu, biMinimize, biMaximize};
    TFormStyle formStyle_ = fsNormal;
    TWindowState windowState_ = wsNormal;
    TPosition position_ = poDesigned;
    bool keyPreview_ = false;
    TWinControl* activeControl_ = nullptr; // not owned
    TWinControl* focusedControl_ = nullptr; // not owned
    bool active_ = false;
    HICON icon_ = nullptr;
    ustring helpFile_;
    bool autoScroll_ = true;
    TModalResult modalResult_ = mrNone;
    bool modal_ = false;
    bool positioned_ = false;
    bool created_ = false;
    std::unique_ptr<TControlCanvas> canvas_;
    TMainMenu* menu_ = nullptr; // not owned
    TMenuItem* windowMenu_ = nullptr; // not owned
    TTileMode tileMode_ = tbHorizontal;
    std::unique_ptr<TMDIClient> mdiClient_;
};

class TForm : public TCustomForm {
    CL_CLASS(TForm, TCustomForm)
public:
    explicit TForm(TComponent* owner = nullptr) : TCustomForm(owner) {}
};

// The outermost form a control sits on, or nullptr.
TCustomForm* GetParentForm(const TControl* control);
// The owner as a form; EInvalidCast when it is not one.
TCustomForm& RequireFormOwner(TComponent* owner);

} // namespace cl
