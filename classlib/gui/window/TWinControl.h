// TWinControl: a control with a window of its own. The window is made lazily
// from CreateParams, bound to its object once at creation (in a table of the
// process, so replacing the window procedure does not break FindControl), and made
// again by RecreateWnd with the same text, bounds, children, font and
// WindowProc hooks. It lays out its children (Align, margins, anchors), paints
// its windowless children in z-order, routes mouse input to them, reflects
// child notifications as CN_* and takes part in the keyboard routing.
// Child controls are held, not owned: their owner frees them, and the parent
// frees those it still holds when it goes.
#pragma once

#include "classlib/geometry/TFrameGeometry.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/window/TControl.h"

#include <windows.h>

#include <vector>

namespace cl {

class Survival;

struct TCreateParams {
    ustring Caption;
    DWORD Style = 0;
    DWORD ExStyle = 0;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    HWND WndParent = nullptr;
    UINT ClassStyle = CS_DBLCLKS;
    HCURSOR ClassCursor = nullptr;
    ustring WinClassName;
    // A platform class (EDIT, LISTBOX, SysTreeView32 ...) whose procedure
    // becomes the DefaultHandler; empty for our own classes.
    ustring SuperclassName;
};

enum class TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
using enum TBevelCut;
enum class TBevelKind { bkNone, bkTile, bkSoft, bkFlat };
using enum TBevelKind;
enum class TBevelEdge { beLeft, beTop, beRight, beBottom };
using TBevelEdges = EnumSet<TBevelEdge>;
using enum TBevelEdge;
enum class TImeMode {
    imDisable,
    imClose,
    imOpen,
    imDontCare,
    imSAlpha,
    imAlpha,
    imHira,
    imSKata,
    imKata,
    imChinese,
    imSHanguel,
    imHanguel
};
using enum TImeMode;

class TWinControl : public TControl {
    CL_CLASS(TWinControl, TControl)
public:
    explicit TWinControl(TComponent* owner = nullptr);
    ~TWinControl() override;

    // --- window
    HWND Handle();
    bool HandleAllocated() const noexcept { return handle_ != nullptr; }
    void HandleNeeded() { Handle(); }
    // Destroys the window and makes it again now (when there was one); the
    // control that had the focus, this one or one inside it, gets it back.
    void RecreateWnd();
    void DestroyHandle();
    bool IsWindowed() const noexcept override { return true; }
    bool Showing() override;
    // A top-level window's owner window (no parent control).
    HWND ParentWindow() const noexcept { return parentWindow_; }
    void SetParentWindow(HWND window);

    // --- children (z-order: windowless children first, then windowed ones)
    int ControlCount() const noexcept { return static_cast<int>(controls_.size() + winControls_.size()); }
    TControl* Controls(int index) const;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    // keepWindow: the window goes on to another parent that has one, which
    // takes it as it is (InsertControl).
    void RemoveControl(TControl* control, bool keepWindow);
    bool ContainsControl(const TControl* control) const;
    // The visible windowless child at a client point, topmost first.
    TControl* ControlAtPos(TPoint pos, bool allowDisabled, bool allowWinControls = false);
    // Sends message to every child until one answers with a non-zero Result.
    void Broadcast(TMessage& message);
    void SetChildOrder(TControl* control, bool toFront);
    // Moves every child control by (deltaX, deltaY) and the window's picture
    // with them.
    void ScrollBy(int deltaX, int deltaY);

    // --- layout
    void Realign();
    void DisableAlign() noexcept { ++alignDisabled_; }
    void EnableAlign();
    bool IsAligning() const noexcept { return aligning_; }
    TRect ClientRect() override;
    TPoint ClientOrigin() override;
    // The frame of this window at the given size, from its styles and
    // properties: the same with or without a handle. Size calculation, frame
    // painting and hit testing all take it from here.
    TFrameGeometry FrameGeometry(int width, int height);

    // --- focus
    bool TabStop() const noexcept { return tabStop_; }
    void SetTabStop(bool value);
    int TabOrder() const;
    void SetTabOrder(int order);
    virtual bool CanFocus();
    bool Focused() const;
    virtual void SetFocus();
    // The windowed controls under this one in tab order, depth first.
    void GetTabOrderList(std::vector<TWinControl*>& list);
    TWinControl* FindNextControl(TWinControl* current, bool forward, bool checkTabStop, bool checkParent);
    void SelectNext(TWinControl* current, bool forward, bool checkTabStop);

    // --- frame
    int BorderWidth() const noexcept { return borderWidth_; }
    void SetBorderWidth(int value);
    TBevelEdges BevelEdges() const noexcept { return bevelEdges_; }
    void SetBevelEdges(TBevelEdges edges);
    TBevelCut BevelInner() const noexcept { return bevelInner_; }
    void SetBevelInner(TBevelCut cut);
    TBevelCut BevelOuter() const noexcept { return bevelOuter_; }
    void SetBevelOuter(TBevelCut cut);
    TBevelKind BevelKind() const noexcept { return bevelKind_; }
    void SetBevelKind(TBevelKind kind);
    int BevelWidth() const noexcept { return bevelWidth_; }
    void SetBevelWidth(int width);
    bool Ctl3D() const noexcept { return ctl3D_; }
    void SetCtl3D(bool value);
    bool ParentCtl3D() const noexcept { return parentCtl3D_; }
    void SetParentCtl3D(bool value);
    TImeMode ImeMode() const noexcept { return imeMode_; }
    void SetImeMode(TImeMode mode) noexcept { imeMode_ = mode; }
    const ustring& ImeName() const noexcept { return imeName_; }
    void SetImeName(ustring name) { imeName_ = std::move(name); }
    bool DoubleBuffered() const noexcept { return doubleBuffered_; }
    void SetDoubleBuffered(bool value) noexcept { doubleBuffered_ = value; }

    // --- painting
    void Invalidate() override;
    void Update() override;
    void Repaint() override;
    // Paints this control and its windowless children into dc (client origin).
    void PaintHandler(HDC dc);
    // The windowless children from first (all when nullptr) upwards, into dc.
    void PaintControls(HDC dc, TControl* first);
    // Paints first and the windowless children above it now, on the window's DC.
    void PaintControlsNow(TControl* first);
    // The control's own surface alone (PaintWindow) into dc, for a child that
    // shows what lies behind it.
    void PaintSurface(HDC dc) { PaintWindow(dc); }
    // The brush of the background colour (owned by the control).
    HBRUSH BackgroundBrush();

    TKeyEvent OnKeyDown{u"OnKeyDown"};
    TKeyPressEvent OnKeyPress{u"OnKeyPress"};
    TKeyEvent OnKeyUp{u"OnKeyUp"};
    TNotifyEvent OnEnter{u"OnEnter"};
    TNotifyEvent OnExit{u"OnExit"};

    void WndProc(TMessage& message) override;
    void DefaultHandler(TMessage& message) override;

    // Key handling used by the message loop's key preview.
    virtual bool DoKeyDown(WORD& key, TShiftState shift);
    virtual bool DoKeyPress(char16_t& key);
    virtual bool DoKeyUp(WORD& key, TShiftState shift);
    // Whether the focus is on this window or one inside it.
    bool FocusWithin() const;
    bool KeyTakenAway(const Survival& alive, bool hadFocus) const;
    bool TakenFromUser() const noexcept;

protected:
    virtual void CreateParams(TCreateParams& params);
    // The extended styles of the reading mode (right-to-left reading, the
    // vertical bar on the left, right alignment); CreateParams adds them.
    void AddBiDiModeExStyle(DWORD& exStyle) const;
    virtual void CreateWnd();
    virtual void DestroyWnd();
    // After the window exists (and its children): set-up that needs it.
    virtual void CreateHandleDone() {}
    // Paints the control's own surface into dc; the default lets the
    // window class paint.
    virtual void PaintWindow(HDC dc);
    virtual void AlignControls(TControl* control, TRect& rect);
    virtual void AdjustClientRect(TRect& rect);
    // The platform's border and caption as the window's styles make them. A
    // plain control counts none: once it has a handle the platform adds its
    // own when it sizes the frame.
    virtual TFrameInsets SystemFrameInsets();
    virtual void KeyDown(WORD& key, TShiftState shift);
    virtual void KeyPress(char16_t& key);
    virtual void KeyUp(WORD& key, TShiftState shift);
    virtual void DoEnter();
    virtual void DoExit();
    // The window got (true) or lost the focus; after OnEnter on getting it.
    virtual void FocusChanged(bool /*focused*/) {}
    void BoundsChanged() override;
    void TextChanged() override;
    void Loaded() override;
    void ParentFontChanged() override;
    void Teardown() override;

    // The window class procedure of a superclassed platform control, or
    // DefWindowProc.
    WNDPROC DefWndProc() const noexcept { return defWndProc_; }
    bool IsSuperclassed() const noexcept { return superclassed_; }

private:
    friend class TControl;
    static LRESULT CALLBACK StandardWndProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
    void RegisterWindowClass(TCreateParams& params);
    void CreateChildHandles();
    void Bind(HWND window);
    void Unbind() noexcept;
    void UpdateBoundsFromWindow();
    void ApplyAnchors(const TRect& client);
    void AlignByKind(TAlign align, TRect& rect);
    void ControlGone(TControl* control) noexcept;
    // The control with the focus when it is this one or lies inside it.
    TWinControl* FocusedSelfOrChild() const;

    bool RouteMouseToChild(TWMMouse message);
    static bool IsButtonOrMoveMessage(UINT msg) noexcept;
    void HandlePlatformMouse(TMessage& m);
    void TrackMouse(TControl* hovered);
    void CaptureOnPress();
    void ReleasePressCapture();
    void HandleCaptureChanged(TMessage& m);
    void HandleCancelMode(TMessage& m);
    void HandlePaint(TMessage& m);
    void PaintBuffered(HDC dc);
    void HandleEraseBackground(TMessage& m);
    void HandleSize(TMessage& m);
    void HandleWindowPosChanged(TMessage& m);
    void HandleSetFocus(TMessage& m);
    void HandleKillFocus(TMessage& m);
    void HandleThemeChanged(TMessage& m);
    void HandleSetCursor(TMessage& m);
    void HandleReflect(TMessage& m, HWND child);
    void HandleMeasureItem(TMessage& m);
    void HandleKeyDown(TWMKey message);
    void HandleKeyUp(TWMKey message);
    void HandleChar(TWMKey message);
    void HandleCNKeyDown(TMessage& m);
    void HandleCNChar(TMessage& m);
    void HandleSysChar(TWMKey message);
    void HandleDialogKey(TMessage& m);
    void HandleColorChanged(TMessage& m);
    void HandleFontChanged(TMessage& m);
    void HandleEnabledChanged(TMessage& m);
    void HandleVisibleChanged(TMessage& m);
    void LetGoOfInput();
    void HandleMouseWheel(TMessage& m);
    void HandleMouseLeave(TMessage& m);
    void HandleCtlColor(TMessage& m);
    void HandleNCCalcSize(TWMNCCalcSize message);
    void HandleNCPaint(TMessage& m);
    // The bevel's thickness on each edge it covers.
    int BevelSize() const noexcept;
    // The control's own frame: the border width all round and the bevel on
    // the edges it covers.
    TFrameInsets OwnFrameInsets() const noexcept;
    void HandleDestroy(TMessage& m);
    void NotifyChildren(UINT msg);
    void FrameChanged();

    HWND handle_ = nullptr;
    HWND parentWindow_ = nullptr;
    WNDPROC defWndProc_ = ::DefWindowProcW;
    bool superclassed_ = false;
    std::vector<TControl*> controls_; // windowless children, not owned
    std::vector<TWinControl*> winControls_; // windowed children, not owned
    std::vector<TWinControl*> tabList_; // windowed children in tab order
    TControl* captureControl_ = nullptr; // windowless child holding the mouse
    TControl* mouseControl_ = nullptr; // windowless child under the mouse
    bool mouseInside_ = false;
    bool pressCapture_ = false; // the mouse held from a left press on this window
    int alignDisabled_ = 0;
    bool aligning_ = false;
    bool tabStop_ = false;
    int borderWidth_ = 0;
    TBevelEdges bevelEdges_{beLeft, beTop, beRight, beBottom};
    TBevelCut bevelInner_ = bvRaised;
    TBevelCut bevelOuter_ = bvLowered;
    TBevelKind bevelKind_ = bkNone;
    int bevelWidth_ = 1;
    bool ctl3D_ = true;
    bool parentCtl3D_ = true;
    TImeMode imeMode_ = imDontCare;
    ustring imeName_;
    bool doubleBuffered_ = false;
    bool paintingBuffered_ = false;
    UniqueBrush brush_;
    TColor brushColor_ = clNone;
};

// The object of one of our windows, or nullptr for any other window.
TWinControl* FindControl(HWND window) noexcept;
// The object of the window or of its nearest ancestor that is ours.
TWinControl* FindOwnControl(HWND window) noexcept;

} // namespace cl
