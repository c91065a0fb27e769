// The message record that every control's window procedure, WindowProc chain
// and Perform pass along, its typed views, the shift state of keys and mouse
// buttons, and the numbers of the class library's own notification messages.
// WParam, LParam and Result are pointer-sized throughout.
#pragma once

#include "classlib/core/EnumSet.h"
#include "classlib/geometry/Geometry.h"

#include <windows.h>

#include <cstdint>

namespace cl {

struct TMessage {
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;
};

enum class TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = EnumSet<TShiftStateItem>;
using enum TShiftStateItem;

enum class TMouseButton { mbLeft, mbRight, mbMiddle };
using enum TMouseButton;

// The MK_* flags of a mouse message, Alt from the keyboard state.
TShiftState KeysToShiftState(WPARAM keys);
// The key data (lParam) of a key message: Shift and Ctrl from the keyboard
// state, Alt from the context bit.
TShiftState KeyDataToShiftState(LPARAM keyData);

// Signed client coordinates packed in an lParam.
inline TPoint PointFromLParam(LPARAM lParam) noexcept {
    return TPoint{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}
inline LPARAM PointToLParam(TPoint p) noexcept {
    return static_cast<LPARAM>(MAKELONG(static_cast<WORD>(p.X), static_cast<WORD>(p.Y)));
}

// Views over a message: read and write the fields under the names the
// message kind gives them. Handles and pointers come back whole.
struct TWMKey {
    TMessage& Message;
    WORD CharCode() const noexcept { return static_cast<WORD>(Message.WParam); }
    void SetCharCode(WORD code) noexcept { Message.WParam = code; }
    LPARAM KeyData() const noexcept { return Message.LParam; }
    TShiftState ShiftState() const { return KeyDataToShiftState(KeyData()); }
};

struct TWMMouse {
    TMessage& Message;
    WPARAM Keys() const noexcept { return Message.WParam; }
    TPoint Pos() const noexcept { return PointFromLParam(Message.LParam); }
    int XPos() const noexcept { return Pos().X; }
    int YPos() const noexcept { return Pos().Y; }
};

// WM_HSCROLL / WM_VSCROLL.
struct TWMScroll {
    TMessage& Message;
    int ScrollCode() const noexcept { return LOWORD(Message.WParam); }
    int Pos() const noexcept { return static_cast<short>(HIWORD(Message.WParam)); }
    HWND ScrollBar() const noexcept { return reinterpret_cast<HWND>(Message.LParam); }
};

struct TWMNCHitTest {
    TMessage& Message;
    TPoint Pos() const noexcept { return PointFromLParam(Message.LParam); } // screen coordinates
};

// WM_NCCALCSIZE: lParam a RECT* (the proposed window rectangle, to become the
// client rectangle), or with wParam TRUE an NCCALCSIZE_PARAMS* whose first
// rectangle plays that part.
struct TWMNCCalcSize {
    TMessage& Message;
    bool CalcValidRects() const noexcept { return Message.WParam != 0; }
    NCCALCSIZE_PARAMS* CalcSizeParams() const noexcept {
        return CalcValidRects() ? reinterpret_cast<NCCALCSIZE_PARAMS*>(Message.LParam) : nullptr;
    }
    RECT* ProposedRect() const noexcept { return reinterpret_cast<RECT*>(Message.LParam); }
};

// WM_NCACTIVATE: wParam the new state of the caption; lParam a region to
// update (or -1 for none) under visual styles.
struct TWMNCActivate {
    TMessage& Message;
    bool Active() const noexcept { return Message.WParam != 0; }
    HRGN UpdateRegion() const noexcept { return reinterpret_cast<HRGN>(Message.LParam); }
};

struct TWMGetMinMaxInfo {
    TMessage& Message;
    MINMAXINFO* MinMaxInfo() const noexcept { return reinterpret_cast<MINMAXINFO*>(Message.LParam); }
};

// WM_WINDOWPOSCHANGING / WM_WINDOWPOSCHANGED.
struct TWMWindowPosMsg {
    TMessage& Message;
    WINDOWPOS* WindowPos() const noexcept { return reinterpret_cast<WINDOWPOS*>(Message.LParam); }
};

// WM_NCMOUSEMOVE, WM_NCLBUTTONDOWN and the other non-client mouse messages:
// wParam the hit-test code of the point, lParam the point in screen coordinates.
struct TWMNCMouse {
    TMessage& Message;
    int HitTest() const noexcept { return static_cast<int>(Message.WParam); }
    TPoint Pos() const noexcept { return PointFromLParam(Message.LParam); }
};

// WM_SHOWWINDOW: wParam whether the window is being shown; lParam why (0 for
// ShowWindow itself, SW_PARENTCLOSING and the like otherwise).
struct TWMShowWindow {
    TMessage& Message;
    bool Show() const noexcept { return Message.WParam != 0; }
    int Status() const noexcept { return static_cast<int>(Message.LParam); }
};

// WM_SYSCOMMAND: the command in wParam's upper bits (the low four bits are the
// platform's own); lParam the screen point of a mouse-chosen command.
struct TWMSysCommand {
    TMessage& Message;
    UINT CmdType() const noexcept { return static_cast<UINT>(Message.WParam & 0xFFF0); }
    TPoint Pos() const noexcept { return PointFromLParam(Message.LParam); }
};

// WM_SIZE: wParam the kind of change (SIZE_MAXIMIZED, ...), lParam the new
// client size.
struct TWMSize {
    TMessage& Message;
    UINT SizeType() const noexcept { return static_cast<UINT>(Message.WParam); }
    int Width() const noexcept { return LOWORD(Message.LParam); }
    int Height() const noexcept { return HIWORD(Message.LParam); }
};

// WM_MOVING / WM_SIZING: lParam the window rectangle being dragged to, in
// screen coordinates, which the handler may change; wParam the edge sized.
struct TWMMoving {
    TMessage& Message;
    RECT* DragRect() const noexcept { return reinterpret_cast<RECT*>(Message.LParam); }
    UINT Edge() const noexcept { return static_cast<UINT>(Message.WParam); }
};

// WM_SETCURSOR: wParam the window under the pointer, lParam's low word the
// hit-test code of the point (which a handler may rewrite before passing the
// message on) and its high word the mouse message that caused it.
struct TWMSetCursor {
    TMessage& Message;
    HWND CursorWindow() const noexcept { return reinterpret_cast<HWND>(Message.WParam); }
    int HitTest() const noexcept { return static_cast<short>(LOWORD(Message.LParam)); }
    UINT MouseMsg() const noexcept { return HIWORD(Message.LParam); }
    void SetHitTest(int code) noexcept {
        Message.LParam = static_cast<LPARAM>(MAKELONG(static_cast<WORD>(code), HIWORD(Message.LParam)));
    }
};

struct TWMTimer {
    TMessage& Message;
    UINT_PTR TimerID() const noexcept { return static_cast<UINT_PTR>(Message.WParam); }
};

// WM_ERASEBKGND: wParam the device context to erase into.
struct TWMEraseBkgnd {
    TMessage& Message;
    HDC DC() const noexcept { return reinterpret_cast<HDC>(Message.WParam); }
};

// WM_MEASUREITEM (and CN_MEASUREITEM): wParam the control's identifier, 0 for
// menus.
struct TWMMeasureItem {
    TMessage& Message;
    UINT CtlID() const noexcept { return static_cast<UINT>(Message.WParam); }
    MEASUREITEMSTRUCT* MeasureItemStruct() const noexcept {
        return reinterpret_cast<MEASUREITEMSTRUCT*>(Message.LParam);
    }
};

// WM_DRAWITEM (and CN_DRAWITEM).
struct TWMDrawItem {
    TMessage& Message;
    UINT CtlID() const noexcept { return static_cast<UINT>(Message.WParam); }
    DRAWITEMSTRUCT* DrawItemStruct() const noexcept { return reinterpret_cast<DRAWITEMSTRUCT*>(Message.LParam); }
};

// WM_INITMENUPOPUP: wParam the menu; lParam the item's position in its
// parent menu (low word) and whether it is the window menu (high word).
struct TWMInitMenuPopup {
    TMessage& Message;
    HMENU MenuPopup() const noexcept { return reinterpret_cast<HMENU>(Message.WParam); }
    int Pos() const noexcept { return LOWORD(Message.LParam); }
    bool SystemMenu() const noexcept { return HIWORD(Message.LParam) != 0; }
};

// CM_MOUSEWHEEL: wParam low word the shift state bits, high word the signed
// delta; lParam the screen position. Result non-zero: handled.
struct TCMMouseWheel {
    TMessage& Message;
    TShiftState ShiftState() const noexcept { return TShiftState::FromBits(LOWORD(Message.WParam)); }
    int WheelDelta() const noexcept { return static_cast<short>(HIWORD(Message.WParam)); }
    TPoint Pos() const noexcept { return PointFromLParam(Message.LParam); }
};

struct THintInfo;
// CM_HINTSHOW: lParam a THintInfo*; Result 0 shows the hint.
struct TCMHintShow {
    TMessage& Message;
    THintInfo* HintInfo() const noexcept { return reinterpret_cast<THintInfo*>(Message.LParam); }
};

// The class library's notification messages. Those with fixed numbers keep
// them; the rest take free numbers of 0xB000-0xB0FF, never 0xB0DF.
constexpr UINT CM_BASE = 0xB000;
constexpr UINT CM_ACTIVATE = CM_BASE + 0x00;
constexpr UINT CM_DEACTIVATE = CM_BASE + 0x01;
constexpr UINT CM_CANCELMODE = CM_BASE + 0x04;
constexpr UINT CM_DIALOGKEY = CM_BASE + 0x05;
constexpr UINT CM_DIALOGCHAR = CM_BASE + 0x06;
constexpr UINT CM_FOCUSCHANGED = CM_BASE + 0x07;
constexpr UINT CM_PARENTFONTCHANGED = CM_BASE + 0x08;
constexpr UINT CM_PARENTCOLORCHANGED = CM_BASE + 0x09;
constexpr UINT CM_HITTEST = CM_BASE + 0x0A;
constexpr UINT CM_VISIBLECHANGED = CM_BASE + 0x0B;
constexpr UINT CM_ENABLEDCHANGED = CM_BASE + 0x0C;
constexpr UINT CM_COLORCHANGED = CM_BASE + 0x0D;
constexpr UINT CM_FONTCHANGED = CM_BASE + 0x0E;
constexpr UINT CM_CURSORCHANGED = CM_BASE + 0x0F;
constexpr UINT CM_CTL3DCHANGED = CM_BASE + 0x10;
constexpr UINT CM_PARENTCTL3DCHANGED = CM_BASE + 0x11;
constexpr UINT CM_TEXTCHANGED = CM_BASE + 0x12;
constexpr UINT CM_MOUSEENTER = CM_BASE + 0x13;
constexpr UINT CM_MOUSELEAVE = CM_BASE + 0x14;
constexpr UINT CM_SHOWINGCHANGED = CM_BASE + 0x16;
constexpr UINT CM_ENTER = CM_BASE + 0x17;
constexpr UINT CM_EXIT = CM_BASE + 0x18;
constexpr UINT CM_DESIGNHITTEST = CM_BASE + 0x19;
constexpr UINT CM_WANTSPECIALKEY = CM_BASE + 0x1B;
constexpr UINT CM_RELEASE = CM_BASE + 0x21;
constexpr UINT CM_SHOWHINTCHANGED = CM_BASE + 0x22;
constexpr UINT CM_PARENTSHOWHINTCHANGED = CM_BASE + 0x23;
constexpr UINT CM_SYSCOLORCHANGE = CM_BASE + 0x24;
constexpr UINT CM_TABSTOPCHANGED = CM_BASE + 0x28;
constexpr UINT CM_CHILDKEY = CM_BASE + 0x2E;
constexpr UINT CM_DRAG = CM_BASE + 0x2F;
constexpr UINT CM_HINTSHOW = CM_BASE + 0x30;
constexpr UINT CM_RECREATEWND = CM_BASE + 0x33;
constexpr UINT CM_BIDIMODECHANGED = CM_BASE + 0x3C;
constexpr UINT CM_PARENTBIDIMODECHANGED = CM_BASE + 0x3D;
constexpr UINT CM_HINTSHOWPAUSE = CM_BASE + 0x41;
constexpr UINT CM_MOUSEWHEEL = CM_BASE + 0x43;

// Reflected notifications: the parent passes WM_COMMAND, WM_NOTIFY,
// WM_DRAWITEM and WM_CTLCOLOR* on to the child's object as CN_BASE + the WM
// number; the message loop sends CN_KEYDOWN / CN_CHAR to the focused control.
constexpr UINT CN_BASE = 0xBC00;
constexpr UINT CN_COMMAND = CN_BASE + WM_COMMAND;
constexpr UINT CN_NOTIFY = CN_BASE + WM_NOTIFY;
constexpr UINT CN_DRAWITEM = CN_BASE + WM_DRAWITEM;
constexpr UINT CN_MEASUREITEM = CN_BASE + WM_MEASUREITEM;
constexpr UINT CN_KEYDOWN = CN_BASE + WM_KEYDOWN;
constexpr UINT CN_KEYUP = CN_BASE + WM_KEYUP;
constexpr UINT CN_CHAR = CN_BASE + WM_CHAR;
constexpr UINT CN_SYSKEYDOWN = CN_BASE + WM_SYSKEYDOWN;
constexpr UINT CN_SYSCHAR = CN_BASE + WM_SYSCHAR;
constexpr UINT CN_HSCROLL = CN_BASE + WM_HSCROLL;
constexpr UINT CN_VSCROLL = CN_BASE + WM_VSCROLL;
constexpr UINT CN_CTLCOLORMSGBOX = CN_BASE + WM_CTLCOLORMSGBOX;
constexpr UINT CN_CTLCOLOREDIT = CN_BASE + WM_CTLCOLOREDIT;
constexpr UINT CN_CTLCOLORLISTBOX = CN_BASE + WM_CTLCOLORLISTBOX;
constexpr UINT CN_CTLCOLORBTN = CN_BASE + WM_CTLCOLORBTN;
constexpr UINT CN_CTLCOLORDLG = CN_BASE + WM_CTLCOLORDLG;
constexpr UINT CN_CTLCOLORSCROLLBAR = CN_BASE + WM_CTLCOLORSCROLLBAR;
constexpr UINT CN_CTLCOLORSTATIC = CN_BASE + WM_CTLCOLORSTATIC;

static_assert(CM_CANCELMODE == 0xB004 && CM_DIALOGKEY == 0xB005 && CM_PARENTFONTCHANGED == 0xB008);
static_assert(CM_VISIBLECHANGED == 0xB00B && CM_ENABLEDCHANGED == 0xB00C && CM_COLORCHANGED == 0xB00D);
static_assert(CM_FONTCHANGED == 0xB00E && CM_CTL3DCHANGED == 0xB010 && CM_TEXTCHANGED == 0xB012);
static_assert(CM_MOUSEENTER == 0xB013 && CM_MOUSELEAVE == 0xB014 && CM_RELEASE == 45089);
static_assert(CM_SYSCOLORCHANGE == 0xB024 && CM_BIDIMODECHANGED == 0xB03C);
static_assert(CN_CTLCOLOREDIT == 0xBD33 && CN_CTLCOLORSTATIC == 0xBD38);
static_assert(sizeof(TMessage::WParam) == sizeof(void*) && sizeof(TMessage::Result) == sizeof(void*));
static_assert(sizeof(TMessage) == 4 * sizeof(void*), "one message record is four pointer-sized slots");

} // namespace cl
