// TControl: what every control has, windowed or not: bounds inside a parent,
// alignment, visibility and enabled state, caption, hint, colour and font,
// mouse and key events, and the message path Perform -> WindowProc chain ->
// WndProc -> DefaultHandler. Controls are components: the owner frees them;
// the parent (a TWinControl) only shows them and also frees the ones it still
// holds when it goes.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/core/components/TComponent.h"
#include "classlib/geometry/Geometry.h"
#include "classlib/geometry/TMargins.h"
#include "classlib/geometry/TSizeConstraints.h"
#include "classlib/gui/graphics/TFont.h"
#include "classlib/gui/window/Messages.h"
#include "classlib/gui/window/WindowProcChain.h"
#include "classlib/image/Color.h"
#include "classlib/text/Alignment.h"

#include <functional>
#include <memory>

namespace cl {

class TWinControl;
class TCustomForm;
class TPopupMenuBase;

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
using enum TAlign;

enum class TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = EnumSet<TAnchorKind>;
using enum TAnchorKind;

enum class TControlStyleItem {
    csAcceptsControls,
    csCaptureMouse,
    csClickEvents,
    csFramed,
    csSetCaption,
    csOpaque,
    csDoubleClicks,
    csFixedWidth,
    csFixedHeight,
    csNoDesignVisible,
    csReplicatable,
    csNoStdEvents,
    csDisplayDragImage,
    csReflector,
    csActionClient,
    csMenuEvents
};
using TControlStyle = EnumSet<TControlStyleItem>;
using enum TControlStyleItem;

enum class TControlStateItem {
    csLButtonDown,
    csClicked,
    csPalette,
    csReadingState,
    csAlignmentNeeded,
    csFocusing,
    csCreating,
    csPaintCopy,
    csCustomPaint,
    csDestroyingHandle,
    csDocking
};
using TControlState = EnumSet<TControlStateItem>;
using enum TControlStateItem;

// A form's border styles; the first two are also a control's frame (TBorderStyle).
enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using enum TFormBorderStyle;
using TBorderStyle = TFormBorderStyle;

enum class TVerticalAlignment { taAlignTop, taAlignBottom, taVerticalCenter };
using enum TVerticalAlignment;

enum class TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };
using enum TBiDiMode;

using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSize = -22;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crUpArrow = -10;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crDrag = -12;
constexpr TCursor crNoDrop = -13;
constexpr TCursor crHSplit = -14;
constexpr TCursor crVSplit = -15;
constexpr TCursor crNo = -18;
constexpr TCursor crAppStart = -19;
constexpr TCursor crHelp = -20;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crSizeAll = -22;

using TNotifyEvent = cl::EventHandler<void(TObject* sender)>;
using TMouseEvent = cl::EventHandler<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = cl::EventHandler<void(TObject* sender, TShiftState shift, int x, int y)>;
using TKeyEvent = cl::EventHandler<void(TObject* sender, WORD& key, TShiftState shift)>;
using TKeyPressEvent = cl::EventHandler<void(TObject* sender, char16_t& key)>;
using TMouseWheelEvent =
    cl::EventHandler<void(TObject* sender, TShiftState shift, int wheelDelta, TPoint mousePos, bool& handled)>;
using TMouseWheelUpDownEvent =
    cl::EventHandler<void(TObject* sender, TShiftState shift, TPoint mousePos, bool& handled)>;
using TContextPopupEvent = cl::EventHandler<void(TObject* sender, TPoint mousePos, bool& handled)>;

// True when caption marks key as its accelerator ("&Open" and 'o' or 'O').
bool IsAccel(WORD key, ustring_view caption);

class TControl : public TComponent {
    CL_CLASS(TControl, TComponent)
public:
    explicit TControl(TComponent* owner = nullptr);
    ~TControl() override;

    // --- messages
    // Sends a message through WindowProc at once; needs no window.
    LRESULT Perform(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
    // The top of the WindowProc chain (the hooks, then WndProc).
    void WindowProc(TMessage& message);
    // Installs a WindowProc hook; remove it with RemoveWindowProcHook(token).
    WindowProcChain::Token InstallWindowProcHook(WindowProcHook hook);
    void RemoveWindowProcHook(WindowProcChain::Token token) noexcept;
    int WindowProcHookCount() const noexcept { return windowProc_.Count(); }
    // The class's own handling; overrides handle their messages and pass the
    // rest to the inherited WndProc.
    virtual void WndProc(TMessage& message);
    // What is left after every WndProc: nothing for a windowless control, the
    // window class's procedure for a windowed one.
    virtual void DefaultHandler(TMessage& message);

    // --- geometry
    TWinControl* Parent() const noexcept { return parent_; }
    const TComponent* Container() const noexcept override;
    virtual void SetParent(TWinControl* parent);
    int Left() const noexcept { return left_; }
    int Top() const noexcept { return top_; }
    int Width() const noexcept { return width_; }
    int Height() const noexcept { return height_; }
    void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
    void SetTop(int v) { SetBounds(left_, v, width_, height_); }
    void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
    void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
    virtual void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const noexcept { return Bounds(left_, top_, width_, height_); }
    void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
    virtual TRect ClientRect();
    int ClientWidth() { return ClientRect().Width(); }
    int ClientHeight() { return ClientRect().Height(); }
    virtual void SetClientSize(int width, int height);
    void SetClientWidth(int width) { SetClientSize(width, ClientHeight()); }
    void SetClientHeight(int height) { SetClientSize(ClientWidth(), height); }
    // Screen position of the client area's top-left corner.
    virtual TPoint ClientOrigin();
    TPoint ClientToScreen(TPoint p) {
        const TPoint o = ClientOrigin();
        return {p.X + o.X, p.Y + o.Y};
    }
    TPoint ScreenToClient(TPoint p) {
        const TPoint o = ClientOrigin();
        return {p.X - o.X, p.Y - o.Y};
    }

    // --- layout
    TAlign Align() const noexcept { return align_; }
    void SetAlign(TAlign align);
    TAnchors Anchors() const noexcept { return anchors_; }
    void SetAnchors(TAnchors anchors);
    bool AlignWithMargins() const noexcept { return alignWithMargins_; }
    void SetAlignWithMargins(bool value);
    TMargins& Margins() noexcept { return *margins_; }
    TSizeConstraints& Constraints() noexcept { return *constraints_; }
    bool AutoSize() const noexcept { return autoSize_; }
    virtual void SetAutoSize(bool value);
    // The size AutoSize would give; false when the control cannot tell.
    virtual bool CanAutoSize(int& newWidth, int& newHeight);
    // Applies AutoSize now.
    void AdjustSize();

    // --- state
    bool Visible() const noexcept { return visible_; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const noexcept { return enabled_; }
    virtual void SetEnabled(bool enabled);
    // Visible here and in every parent up to a shown top-level window.
    virtual bool Showing();
    const ustring& Text() const noexcept { return text_; }
    void SetText(ustring text);
    const ustring& Caption() const noexcept { return text_; }
    void SetCaption(ustring text) { SetText(std::move(text)); }
    // The named text property (Caption, Text, Hint, Name); overrides add their own.
    virtual ustring GetTextProperty(ustring_view name);
    const ustring& Hint() const noexcept { return hint_; }
    void SetHint(ustring hint) { hint_ = std::move(hint); }
    bool ShowHint() const noexcept { return showHint_; }
    void SetShowHint(bool value);
    bool ParentShowHint() const noexcept { return parentShowHint_; }
    void SetParentShowHint(bool value);
    TCursor Cursor() const noexcept { return cursor_; }
    void SetCursor(TCursor cursor);
    TPopupMenuBase* PopupMenu() const noexcept { return popupMenu_; }
    void SetPopupMenu(TPopupMenuBase* menu);
    int HelpContext() const noexcept { return helpContext_; }
    void SetHelpContext(int id) noexcept { helpContext_ = id; }
    TColor Color() const noexcept { return color_; }
    void SetColor(TColor color);
    bool ParentColor() const noexcept { return parentColor_; }
    void SetParentColor(bool value);
    TFont& Font() noexcept { return *font_; }
    void SetFont(const TFont& font) { font_->Assign(font); }
    bool ParentFont() const noexcept { return parentFont_; }
    void SetParentFont(bool value);
    TBiDiMode BiDiMode() const noexcept { return biDiMode_; }
    void SetBiDiMode(TBiDiMode mode);
    bool ParentBiDiMode() const noexcept { return parentBiDiMode_; }
    void SetParentBiDiMode(bool value);
    // What the reading mode asks of the control: mirrored alignment, right-to-
    // left reading, the vertical scroll bar on the left.
    bool UseRightToLeftAlignment() const noexcept { return biDiMode_ == bdRightToLeft; }
    bool UseRightToLeftReading() const noexcept { return biDiMode_ != bdLeftToRight; }
    bool UseRightToLeftScrollBar() const noexcept {
        return biDiMode_ == bdRightToLeft || biDiMode_ == bdRightToLeftNoAlign;
    }
    // DrawText flags for the reading order: none for left-to-right.
    UINT DrawTextBiDiModeFlags(UINT flags) const noexcept { return flags; }
    TControlStyle ControlStyle() const noexcept { return controlStyle_; }
    void SetControlStyle(TControlStyle style) noexcept { controlStyle_ = style; }
    TControlState ControlState() const noexcept { return controlState_; }
    void SetControlState(TControlState state) noexcept { controlState_ = state; }

    // --- painting
    virtual void Invalidate();
    // Paints pending invalid areas now, without the message loop.
    virtual void Update();
    // Invalidates and paints at once, without the message loop.
    virtual void Repaint();
    void Refresh() { Repaint(); }

    // --- z-order
    void BringToFront();
    void SendToBack();

    // The form this control sits on, or nullptr.
    TCustomForm* GetParentForm() const;
    // Also on its way out when a container of it, up to its form, is.
    bool Departing() const noexcept override;
    virtual bool IsWindowed() const noexcept { return false; }

    // --- input, overridable
    virtual void Click();
    virtual void DblClick();

    TNotifyEvent OnClick{u"OnClick"};
    TNotifyEvent OnDblClick{u"OnDblClick"};
    TMouseEvent OnMouseDown{u"OnMouseDown"};
    TMouseMoveEvent OnMouseMove{u"OnMouseMove"};
    TMouseEvent OnMouseUp{u"OnMouseUp"};
    TMouseWheelEvent OnMouseWheel{u"OnMouseWheel"};
    TMouseWheelUpDownEvent OnMouseWheelUp{u"OnMouseWheelUp"};
    TMouseWheelUpDownEvent OnMouseWheelDown{u"OnMouseWheelDown"};
    TNotifyEvent OnResize{u"OnResize"};
    TContextPopupEvent OnContextPopup{u"OnContextPopup"};
    TNotifyEvent OnMouseEnter{u"OnMouseEnter"};
    TNotifyEvent OnMouseLeave{u"OnMouseLeave"};

protected:
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos);
    virtual void Resize();
    virtual void DoContextPopup(TPoint mousePos, bool& handled);
    // The parent told this control that its font / colour / show-hint changed.
    virtual void ParentFontChanged();
    virtual void ParentColorChanged();
    // Called after the bounds changed (sizes and position stored).
    virtual void BoundsChanged();
    // Keeps the Caption in the window (windowed controls override).
    virtual void TextChanged();
    // With csSetCaption, a control whose caption is still its old name (a new
    // one: both empty) takes the new name as its caption, unless it is being
    // loaded, where the caption comes next. Controls that follow the style
    // call it from NameChanged.
    void TakeNameAsCaption(const ustring& oldName);
    virtual void VisibleChanging() {}
    // Small notifications for derived controls, so that none needs a message
    // switch of its own for them; the OnMouseEnter / OnMouseLeave events fire
    // after the overrides have run. A windowless control hears of the mouse
    // and of a theme change from its parent.
    virtual void MouseEnter() {}
    virtual void MouseLeave() {}
    virtual void EnabledChanged() {}
    virtual void ThemeChanged() {}
    void Notification(TComponent* component, TOperation operation) override;
    void Teardown() override;

    void RequestAlign();
    void IncludeControlState(TControlStateItem item) noexcept { controlState_.Include(item); }
    void ExcludeControlState(TControlStateItem item) noexcept { controlState_.Exclude(item); }
    void IncludeControlStyle(TControlStyleItem item) noexcept { controlStyle_.Include(item); }
    void ExcludeControlStyle(TControlStyleItem item) noexcept { controlStyle_.Exclude(item); }
    // Stores new bounds without moving any window.
    void SetBoundsFields(int left, int top, int width, int height) noexcept;

private:
    friend class TWinControl;
    void HandleMouseDown(TWMMouse message, TMouseButton button, bool doubleClick);
    void SendCancelMode();
    void HandleMouseUp(TWMMouse message, TMouseButton button);
    void HandleMouseMove(TWMMouse message);
    void HandleMouseWheel(TMessage& m);
    void HandleContextMenu(TMessage& m);
    void HandleMouseEnterLeave(bool enter);
    void HandleParentFontChanged(TMessage& m);
    void HandleParentColorChanged(TMessage& m);
    void HandleParentShowHintChanged(TMessage& m);
    void HandleHitTest(TMessage& m);
    void FontChanged();

    TWinControl* parent_ = nullptr; // not owned: the parent holds this control
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    TAlign align_ = alNone;
    TAnchors anchors_{akLeft, akTop};
    bool alignWithMargins_ = false;
    std::unique_ptr<TMargins> margins_;
    std::unique_ptr<TSizeConstraints> constraints_;
    bool autoSize_ = false;
    bool visible_ = true;
    bool enabled_ = true;
    ustring text_;
    ustring hint_;
    bool showHint_ = false;
    bool parentShowHint_ = true;
    TCursor cursor_ = crDefault;
    TPopupMenuBase* popupMenu_ = nullptr; // not owned; cleared by removal notification
    int helpContext_ = 0;
    TColor color_ = clWindow;
    bool parentColor_ = false;
    std::unique_ptr<TFont> font_;
    bool parentFont_ = true;
    bool updatingFontFromParent_ = false;
    TBiDiMode biDiMode_ = bdLeftToRight;
    bool parentBiDiMode_ = true;
    TControlStyle controlStyle_{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    TControlState controlState_;
    WindowProcChain windowProc_;
    int anchorRight_ = 0; // distances kept for anchored sides, from the parent's client edge
    int anchorBottom_ = 0;
    void UpdateAnchorDistances();
};

} // namespace cl
