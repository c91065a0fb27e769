/*
 * Turns window messages into calls of the tree's virtual hooks and carries out the tree's requests
 * for painting, scroll bars, timers and themes through Win32. WndProc is the entry for messages: a
 * case answers directly, calls a hook, or passes the message to the class library before or after
 * its own work. The painting and scroll bar services test for a window handle first and do
 * nothing, or return an empty value, without one. State changes from a worker thread take their
 * own route: SendTreeStates reads the atomic stateWindow_, which CreateWnd sets and WM_NCDESTROY
 * clears, and WndProc hands them to TreeStatesArrived.
 */
#include "treeview/window/TVTWindowControl.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/graphics/TFont.h"
#include "classlib/gui/handles/WinGeometry.h"
#include "classlib/gui/window/ClientOffset.h"
#include "classlib/gui/window/Messages.h"
#include "classlib/gui/window/TThemeServices.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/window/TVTAccessibilityFactory.h"

#include <commctrl.h>
#include <oleacc.h>
#include <uxtheme.h>
#include <windowsx.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace tv {

namespace {

constexpr UINT MessageAnswersOne = 0xB7D0;

int BarOf(TVTScrollBar bar) {
    return bar == TVTScrollBar::sbVertical ? SB_VERT : SB_HORZ;
}

// The bit of a timer id in the running set; ids beyond it count as always running.
std::uint32_t TreeTimerBit(int id) {
    // Id 3 gives bit 8. Ids such as -1 or 40 give 0, which also keeps the shift within the 32 bits
    // where it is defined.
    return id >= 0 && id < 32 ? 1u << id : 0;
}

} // namespace

TVTWindowControl::TVTWindowControl(cl::TComponent* owner) : cl::TCustomControl(owner) {
    // The callbacks capture this, which is sound because the lists are members and do not outlive
    // the control.
    for (cl::ImageListReference* list : {&images_, &stateImages_, &customCheckImages_})
        list->OnChange = [this] { ImagesChanged(); };
}

TVTWindowControl::~TVTWindowControl() {
    ReleaseAccessibility();
}

void TVTWindowControl::NotifyAccessible(TVTAccessibleEvent event) {
    // accessible_ is filled by the first WM_GETOBJECT that a provider answers, so until a client
    // has asked, no event is raised.
    if (!accessible_ || !HandleAllocated()) return;
    DWORD id = EVENT_OBJECT_STATECHANGE;
    switch (event) {
    case TVTAccessibleEvent::StateChange:
        break;
    case TVTAccessibleEvent::LocationChange:
        id = EVENT_OBJECT_LOCATIONCHANGE;
        break;
    case TVTAccessibleEvent::NameChange:
        id = EVENT_OBJECT_NAMECHANGE;
        break;
    case TVTAccessibleEvent::ValueChange:
        id = EVENT_OBJECT_VALUECHANGE;
        break;
    case TVTAccessibleEvent::Selection:
        id = EVENT_OBJECT_SELECTION;
        break;
    case TVTAccessibleEvent::Focus:
        id = EVENT_OBJECT_FOCUS;
        break;
    }
    ::NotifyWinEvent(id, Handle(), OBJID_CLIENT, CHILDID_SELF);
}

void TVTWindowControl::CreateParams(cl::TCreateParams& params) {
    // The base class fills the parameters first; the lines below then add to its styles or take
    // them away, so this call has to stay at the top.
    cl::TCustomControl::CreateParams(params);
    const TVTWindowStyle style = TreeWindowStyle();
    params.Style |= WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    if (style.HorizontalBar) params.Style |= WS_HSCROLL;
    if (style.VerticalBar) params.Style |= WS_VSCROLL;
    // A class style belongs to the window class, so each choice has its own.
    if (style.FullRepaintOnResize) {
        params.ClassStyle |= CS_HREDRAW | CS_VREDRAW;
        params.WinClassName += u".Redraw";
    } else {
        params.ClassStyle &= ~(CS_HREDRAW | CS_VREDRAW);
    }
    // The two borders exclude each other: SingleBorder with Ctl3D gives the sunken client edge and
    // clears WS_BORDER, while SingleBorder alone gives WS_BORDER. Clearing matters because the
    // base class may have set the bit already.
    if (style.SingleBorder && Ctl3D()) {
        params.ExStyle |= WS_EX_CLIENTEDGE;
        params.Style &= ~WS_BORDER;
    } else if (style.SingleBorder) {
        params.Style |= WS_BORDER;
    } else {
        params.Style &= ~WS_BORDER;
    }
    AddBiDiModeExStyle(params.ExStyle);
}

void TVTWindowControl::Notification(cl::TComponent* component, cl::TOperation operation) {
    if (component != this) {
        images_.Notification(component, operation);
        stateImages_.Notification(component, operation);
        customCheckImages_.Notification(component, operation);
    }
    cl::TCustomControl::Notification(component, operation);
}

void TVTWindowControl::ImagesChanged() {
    if (!IsLoading() && !IsDestroying()) Invalidate();
}

void TVTWindowControl::CreateWnd() {
    // The reading order is taken before the window exists, but the tree hears of it through
    // TreeBiDiModeChanged only after TreeWindowCreated, when there is a window to act on.
    const bool readingOrderAdopted = AdoptParentBiDiMode();
    TreeWindowCreating(true);
    {
        // If an exception leaves this block, the guard reports the failure and
        // TreeWindowCreating(false) below is skipped, so the creating state ends by exactly one of
        // the two hooks. Dismiss must therefore stay the last statement of the block.
        auto createdQuietly = cl::MakeScopeGuard([this] { TreeWindowCreationFailed(); });
        cl::TCustomControl::CreateWnd();
        // Published before TreeWindowCreated, so that a worker started from that hook already
        // finds a window to send to. The release store pairs with the acquire loads in
        // SendTreeStates and DispatchTreeStates.
        stateWindow_.store(Handle(), std::memory_order_release);
        TreeWindowCreated();
        if (readingOrderAdopted) TreeBiDiModeChanged();
        createdQuietly.Dismiss();
    }
    TreeWindowCreating(false);
}

bool TVTWindowControl::AdoptParentBiDiMode() {
    if (!ParentBiDiMode() || Parent() == nullptr || Parent()->BiDiMode() == BiDiMode()) return false;
    SetParentBiDiMode(true);
    return true;
}

void TVTWindowControl::ApplyBiDiModeStyles() {
    if (!HandleAllocated()) return;
    // All three bits are cleared before the wanted ones are put in, so a change back to
    // left-to-right also removes what right-to-left had set. Other extended styles stay as they
    // are.
    constexpr LONG_PTR readingStyles = WS_EX_RTLREADING | WS_EX_LEFTSCROLLBAR | WS_EX_RIGHT;
    const LONG_PTR old = ::GetWindowLongPtrW(Handle(), GWL_EXSTYLE);
    DWORD wanted = 0;
    AddBiDiModeExStyle(wanted);
    const LONG_PTR now = (old & ~readingStyles) | static_cast<LONG_PTR>(wanted);
    if (now == old) return;
    ::SetWindowLongPtrW(Handle(), GWL_EXSTYLE, now);
    // The vertical bar changes sides: the frame is laid out again.
    ::SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Destroying the handle brings WM_NCDESTROY to WndProc, where the tree is told and the state
// window is cleared.
void TVTWindowControl::DestroyTreeWindow() {
    if (HandleAllocated()) DestroyHandle();
}

void TVTWindowControl::WndProc(cl::TMessage& message) {
    switch (message.Msg) {
    case WM_SIZE:
        cl::TCustomControl::WndProc(message);
        TreeWindowResized();
        return;
    case WM_VSCROLL:
    case WM_HSCROLL:
        HandleScrollBar(message);
        return;
    case WM_NCCALCSIZE:
        HandleNcCalcSize(message);
        return;
    case WM_NCHITTEST:
        HandleNcHitTest(message);
        return;
    case WM_ERASEBKGND:
        // A nonzero answer tells Windows the background is dealt with. Nothing is erased before
        // the tree paints over it, which avoids flicker.
        message.Result = 1;
        return;
    case WM_GETDLGCODE:
        // Inside a dialog, arrow keys and characters come to the tree instead of moving the focus.
        // Tab is claimed only when the tree wants it; otherwise it goes on to the next control.
        message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS | (TreeWantsTabs() ? DLGC_WANTTAB : 0);
        return;
    case WM_GETOBJECT:
        HandleGetObject(message);
        return;
    case WM_TIMER:
        TreeTimerFired(static_cast<int>(message.WParam));
        message.Result = 0;
        return;
    case VTChangeStateMessage:
        // The worker that sent the states goes on at once: a state handler
        // that clears the tree waits for the worker to leave it, which it
        // could not do while still waiting here for its answer.
        if (::InSendMessage()) ::ReplyMessage(0);
        TreeStatesArrived(static_cast<std::uint32_t>(message.WParam), static_cast<std::uint32_t>(message.LParam));
        message.Result = 0;
        return;
    case WM_ENABLE:
        cl::TCustomControl::WndProc(message);
        ::RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_NOERASE | RDW_NOCHILDREN | RDW_FRAME);
        return;
    case WM_THEMECHANGED:
        cl::TCustomControl::WndProc(message);
        TreeThemeChanged();
        ::RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_VALIDATE | RDW_FRAME);
        return;
    case WM_NCDESTROY:
        // The hook runs while the handle and stateWindow_ are still valid, so the tree can finish
        // its work with the window. After the store below, SendTreeStates finds null and sends
        // nothing.
        TreeWindowDestroying();
        stateWindow_.store(nullptr, std::memory_order_release);
        // The redraw state belongs to the window that is going. A flag left set would make
        // SuspendTreeDrawing return early for the next window.
        drawingSuspended_ = false;
        cl::TCustomControl::WndProc(message);
        return;
    case cl::CM_COLORCHANGED:
        // The tree paints every pixel itself; the library's brush is not used.
        TreeColorChanged();
        return;
    case cl::CM_FONTCHANGED:
        HandleFontChanged(message);
        return;
    case cl::CM_BIDIMODECHANGED:
        cl::TCustomControl::WndProc(message);
        // The window styles are brought up to date before the hook, so the tree reacts with the
        // scroll bar already on its new side.
        ApplyBiDiModeStyles();
        TreeBiDiModeChanged();
        return;
    case cl::CM_CTL3DCHANGED:
        cl::TCustomControl::WndProc(message);
        // The single border is a client edge or a plain border by Ctl3D.
        if (TreeWindowStyle().SingleBorder) RecreateWnd();
        return;
    case MessageAnswersOne:
        message.Result = 1;
        return;
    case TVM_GETNEXTITEM:
        // Node pointers serve as the item handles of the tree-view messages: the tree receives one
        // as void* and its answer goes back as the message result, null meaning no such item.
        message.Result = reinterpret_cast<LRESULT>(
            TreeNextItem(static_cast<int>(message.WParam), reinterpret_cast<void*>(message.LParam)));
        return;
    case TVM_GETITEMRECT:
        HandleGetItemRect(message);
        return;
    case TVM_GETITEMW:
        HandleGetItem(message);
        return;
    default:
        cl::TCustomControl::WndProc(message);
    }
}

void TVTWindowControl::HandleFontChanged(cl::TMessage& message) {
    // The base class handles the change first. The font is then copied field by field into the
    // header's own type, so that the hook does not depend on the class library's font.
    cl::TCustomControl::WndProc(message);
    const cl::TFont& font = Font();
    TVTHeaderFont headerFont;
    headerFont.Color = font.Color();
    headerFont.Height = font.Height();
    headerFont.Name = font.Name();
    headerFont.Pitch = static_cast<TFontPitch>(font.Pitch());
    headerFont.Style = font.Style();
    TreeFontChanged(headerFont);
}

void TVTWindowControl::HandleNcCalcSize(cl::TMessage& message) {
    cl::TCustomControl::WndProc(message);
    // The header lives in the non-client area above the client.
    const int header = TreeHeaderHeight();
    // LParam points to a RECT, or to a structure that begins with one, so the same cast serves
    // both forms of the message.
    if (header <= 0 || message.LParam == 0) return;
    RECT& client = *reinterpret_cast<RECT*>(message.LParam);
    // The header's height is cut from the top but never past the bottom: with top 2, bottom 20 and
    // a header of 24, top becomes 20 and the client area is empty, not inverted.
    client.top = std::min<LONG>(client.top + header, client.bottom);
}

void TVTWindowControl::HandleNcHitTest(cl::TMessage& message) {
    cl::TCustomControl::WndProc(message);
    RECT window{};
    ::GetWindowRect(Handle(), &window);
    // The message carries screen coordinates, while the hook wants them relative to the window.
    // The signed macros matter on a monitor left of the primary one: a mouse at -790 over a window
    // starting at -800 gives x = 10, where LOWORD would give a large positive number.
    const cl::TPoint point{GET_X_LPARAM(message.LParam) - window.left, GET_Y_LPARAM(message.LParam) - window.top};
    // The header is drawn in the frame; a click on it must not fall through.
    if (TreePointInHeader(point)) message.Result = HTBORDER;
}

void TVTWindowControl::HandleGetObject(cl::TMessage& message) {
    // Zero remains the answer for object ids other than OBJID_CLIENT and for a tree without
    // providers.
    message.Result = 0;
    TVTAccessibilityFactory& factory = TVTAccessibilityFactory::Instance();
    if (!accessible_) accessible_.Reset(factory.CreateIAccessible(this));
    // The second call must follow the first: the factory sees from Accessible() that the tree's
    // own object is there and then makes the item's. Both are kept, so later requests reuse them,
    // and Reset takes over the reference the factory returned.
    if (!accessibleItem_) accessibleItem_.Reset(factory.CreateIAccessible(this));
    // The interface id from the header: taking the symbol from oleacc clashes
    // with the uuid library, which defines it too, in programs linking both.
    if (static_cast<LONG>(message.LParam) == OBJID_CLIENT && accessible_)
        message.Result = ::LresultFromObject(__uuidof(IAccessible), message.WParam, accessible_.Get());
}

void TVTWindowControl::HandleGetItemRect(cl::TMessage& message) {
    auto* rect = reinterpret_cast<RECT*>(message.LParam);
    message.Result = 0;
    if (rect == nullptr) return;
    // The node travels in the rectangle's first field, as the platform's own
    // tree-view expects it.
    void* item = *reinterpret_cast<void**>(rect);
    // The node pointer has been read out by now, because the answer is written over the same
    // memory. A nonzero WParam asks for the rectangle of the item's text only.
    cl::TRect result;
    if (!TreeItemRect(item, message.WParam != 0, result)) return;
    *rect = cl::ToRECT(result);
    message.Result = 1;
}

void TVTWindowControl::HandleGetItem(cl::TMessage& message) {
    auto* item = reinterpret_cast<TVITEMW*>(message.LParam);
    message.Result = 0;
    // The item is found by its handle alone, so a request without TVIF_HANDLE or with a null
    // handle fails with 0 and leaves the structure untouched.
    if (item == nullptr || (item->mask & TVIF_HANDLE) == 0 || item->hItem == nullptr) return;
    TVTItemFacts facts;
    if (!TreeItemFacts(item->hItem, facts)) return;
    if (item->mask & TVIF_CHILDREN) item->cChildren = static_cast<int>(facts.ChildCount);
    if (item->mask & TVIF_IMAGE) item->iImage = facts.ImageIndex;
    if (item->mask & TVIF_SELECTEDIMAGE) item->iSelectedImage = facts.SelectedImageIndex;
    if (item->mask & TVIF_STATE) {
        item->stateMask = 65327;
        item->state = facts.State;
    }
    // A buffer of no room takes nothing, not even the terminator.
    if ((item->mask & TVIF_TEXT) && item->pszText != nullptr && item->cchTextMax > 0) {
        // One place is kept for the terminator, which cchTextMax includes. With cchTextMax 10 and
        // a text of 14 characters, 9 are copied and the terminator goes to index 9; a text of 4 is
        // copied whole and ended at index 4.
        const std::size_t room = static_cast<std::size_t>(item->cchTextMax) - 1;
        const std::size_t count = std::min(room, facts.Text.size());
        std::memcpy(item->pszText, facts.Text.data(), count * sizeof(char16_t));
        item->pszText[count] = L'\0';
    }
    message.Result = 1;
}

void TVTWindowControl::InvalidateClientRect(const cl::TRect& rect, bool erase) {
    if (!HandleAllocated()) return;
    const RECT r = cl::ToRECT(rect);
    ::InvalidateRect(Handle(), &r, erase ? TRUE : FALSE);
}

void TVTWindowControl::RedrawNow(const cl::TRect& rect) {
    if (!HandleAllocated()) return;
    // RDW_UPDATENOW makes the window paint before the call returns, unlike InvalidateClientRect,
    // which leaves the painting to a later WM_PAINT.
    const RECT r = cl::ToRECT(rect);
    ::RedrawWindow(Handle(), &r, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_NOCHILDREN);
}

void TVTWindowControl::RedrawTreeFrame() {
    if (HandleAllocated())
        ::RedrawWindow(Handle(), nullptr, nullptr, RDW_FRAME | RDW_NOINTERNALPAINT | RDW_NOERASE | RDW_NOCHILDREN);
}

void TVTWindowControl::SuspendTreeDrawing() {
    // Suspensions are not counted: a second call changes nothing, and the first ResumeTreeDrawing
    // turns drawing on again. Callers that nest need their own counter.
    if (drawingSuspended_ || !HandleAllocated() || !Visible()) return;
    ::SendMessageW(Handle(), WM_SETREDRAW, FALSE, 0);
    drawingSuspended_ = true;
}

void TVTWindowControl::ResumeTreeDrawing() {
    if (!drawingSuspended_) return;
    // Cleared before the handle is tested, so the flag cannot stay set when the window has gone in
    // the meantime.
    drawingSuspended_ = false;
    if (!HandleAllocated()) return;
    ::SendMessageW(Handle(), WM_SETREDRAW, TRUE, 0);
    // A scroll bar shown or changed while drawing was off was not drawn: the
    // frame is painted again with the client area.
    ::RedrawWindow(Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

void TVTWindowControl::HandleScrollBar(cl::TMessage& message) {
    message.Result = 0;
    // The scroll's handlers may free the tree, hide or disable it. A held
    // arrow of the bar scrolls in a loop that follows the mouse until the
    // button goes up; a tree gone from the screen lets go of the mouse, and
    // the loop ends there instead of scrolling a tree nobody sees.
    const cl::Survival alive{this};
    // Only the scroll code in the low word is passed on. The thumb position in the high word has
    // just 16 bits; TreeScrollBarInfo gives it in full as TrackPos.
    TreeScrolled(message.Msg == WM_VSCROLL ? TVTScrollBar::sbVertical : TVTScrollBar::sbHorizontal,
                 LOWORD(message.WParam));
    // alive has to be tested first, since after a handler has freed the tree neither Showing() nor
    // Handle() may be called.
    if (alive && !Showing() && ::GetCapture() == Handle()) ::ReleaseCapture();
}

void TVTWindowControl::SetTreeScrollBar(TVTScrollBar bar, const TVTScrollBarInfo& info, bool redraw) {
    if (!HandleAllocated()) return;
    SCROLLINFO si{};
    si.cbSize = sizeof(si);
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS | (info.DisableNoScroll ? SIF_DISABLENOSCROLL : 0);
    si.nMin = info.Min;
    si.nMax = info.Max;
    // nPage is unsigned, so a negative page would turn into a huge one; it is taken as 0 instead.
    si.nPage = static_cast<UINT>(std::max(info.Page, 0));
    si.nPos = info.Pos;
    si.nTrackPos = info.Pos;
    ::SetScrollInfo(Handle(), BarOf(bar), &si, redraw ? TRUE : FALSE);
}

void TVTWindowControl::ShowTreeScrollBar(TVTScrollBar bar, bool show) {
    if (HandleAllocated()) ::ShowScrollBar(Handle(), BarOf(bar), show ? TRUE : FALSE);
}

TVTScrollBarInfo TVTWindowControl::TreeScrollBarInfo(TVTScrollBar bar) {
    TVTScrollBarInfo result;
    if (!HandleAllocated()) return result;
    SCROLLINFO si{};
    si.cbSize = sizeof(si);
    si.fMask = SIF_ALL;
    // On failure, as for a window that has no such bar, the caller gets the default values of
    // TVTScrollBarInfo.
    if (!::GetScrollInfo(Handle(), BarOf(bar), &si)) return result;
    result.Min = si.nMin;
    result.Max = si.nMax;
    result.Page = static_cast<std::int32_t>(si.nPage);
    result.Pos = si.nPos;
    result.TrackPos = si.nTrackPos;
    return result;
}

bool TVTWindowControl::TreeScrollBarVisible(TVTScrollBar bar) {
    if (!HandleAllocated()) return false;
    const LONG_PTR style = ::GetWindowLongPtrW(Handle(), GWL_STYLE);
    // Windows sets and clears these style bits as it shows and hides the bars, so they tell the
    // present state, not just what CreateParams asked for.
    return (style & (bar == TVTScrollBar::sbVertical ? WS_VSCROLL : WS_HSCROLL)) != 0;
}

void TVTWindowControl::ScrollTreeClient(int dx, int dy, const cl::TRect* clip) {
    if (!HandleAllocated()) return;
    RECT r{};
    // Without a clip the whole client area scrolls. The uncovered strip is only invalidated and
    // gets painted later; child windows move along with the content.
    if (clip != nullptr) r = cl::ToRECT(*clip);
    ::ScrollWindowEx(Handle(), dx, dy, nullptr, clip != nullptr ? &r : nullptr, nullptr, nullptr,
                     SW_INVALIDATE | SW_SCROLLCHILDREN);
}

void TVTWindowControl::SetTreeWindowTimer(int id, std::uint32_t interval) {
    // The bit is set only when Windows has accepted the timer. Setting an id that is already
    // running replaces its interval and leaves the bit as it was.
    if (HandleAllocated() && ::SetTimer(Handle(), static_cast<UINT_PTR>(id), interval, nullptr) != 0)
        runningTimers_ |= TreeTimerBit(id);
}

void TVTWindowControl::KillTreeWindowTimer(int id) {
    const std::uint32_t bit = TreeTimerBit(id);
    // Ids outside 0 to 31 have no bit, so they pass this test and reach KillTimer each time.
    if (bit != 0 && (runningTimers_ & bit) == 0) return;
    runningTimers_ &= ~bit;
    if (HandleAllocated()) ::KillTimer(Handle(), static_cast<UINT_PTR>(id));
}

void TVTWindowControl::SendTreeStates(std::uint32_t enter, std::uint32_t leave) {
    // From another thread this blocks until the window's thread takes the message. WndProc replies
    // before it applies the states, so on return they may still be in the middle of being applied.
    if (HWND window = stateWindow_.load(std::memory_order_acquire))
        ::SendMessageW(window, VTChangeStateMessage, enter, static_cast<LPARAM>(leave));
}

void TVTWindowControl::DispatchTreeStates() {
    HWND window = stateWindow_.load(std::memory_order_acquire);
    if (window == nullptr) return;
    // Looking at the queue also delivers the messages sent from the worker.
    MSG msg;
    // The filter lets through only the state message, so no input or paint message is handled out
    // of turn. One call removes at most one posted message.
    if (::PeekMessageW(&msg, window, VTChangeStateMessage, VTChangeStateMessage, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

void TVTWindowControl::ReleaseAccessibility() noexcept {
    accessible_.Reset();
    accessibleItem_.Reset();
}

bool TVTWindowControl::ThemesActive() const {
    return cl::ThemeServices().ThemesEnabled();
}

void TVTWindowControl::UseExplorerTheme(bool use) {
    // A null name removes the explorer look and brings back the default theme of the window's
    // class.
    if (HandleAllocated()) cl::ThemeServices().SetWindowTheme(Handle(), use ? L"explorer" : nullptr);
}

void TVTWindowControl::TreeFrameChanged() {
    // SWP_FRAMECHANGED makes Windows send WM_NCCALCSIZE, and HandleNcCalcSize then asks for
    // TreeHeaderHeight again. Size, position, order and activation stay as they are.
    if (HandleAllocated())
        ::SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                       SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

cl::TPoint TVTWindowControl::TreeClientOffset() {
    return HandleAllocated() ? cl::ClientOffsetInWindow(*this) : cl::TPoint{};
}

cl::TRect TVTWindowControl::TreeVerticalScrollBarRect() {
    if (!HandleAllocated()) return {};
    SCROLLBARINFO info{};
    info.cbSize = sizeof(info);
    // An invisible bar still reports success, so its state is tested as well; both cases give the
    // empty rectangle.
    if (!::GetScrollBarInfo(Handle(), OBJID_VSCROLL, &info) || (info.rgstate[0] & STATE_SYSTEM_INVISIBLE) != 0)
        return {};
    RECT window{};
    ::GetWindowRect(Handle(), &window);
    // Windows reports the bar in screen coordinates. For a window starting at x = 100, a bar at
    // 483 comes out as 383.
    return cl::OffsetRect(cl::FromRECT(info.rcScrollBar), -window.left, -window.top);
}

} // namespace tv
