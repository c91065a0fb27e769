/*
 * Answers the application's show-hint hook with the title and image of the control under the
 * pointer, and can also show a timed hint of its own at the cursor. All components share one list
 * and one record of which of them is hooked. Creating or activating a component at run time takes
 * the hook, and destroying the hooked one passes it on, so the hook never keeps a pointer to a
 * destroyed component. The shared list has no lock, so components must be made, activated and
 * destroyed on one thread.
 */
#include "skin/controls/hints/TbsSkinHint.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TScreen.h"
#include "classlib/gui/handles/ClientDC.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/window/services/TTimer.h"
#include "skin/controls/base/control/TbsGraphicSkinControl.h"
#include "skin/controls/base/control/TbsSkinControl.h"
#include "skin/controls/hints/TbsSkinHintWindow.h"
#include "skin/controls/model/hints/HintLayout.h"
#include "skin/core/data/TbsSkinData.h"

#include <windows.h>
#include <vector>

namespace skincontrols {

namespace {

// In order of creation, so back() is the component made last. Entries are plain pointers;
// constructor and destructor add and remove them.
std::vector<TbsSkinHint*>& SkinHints() {
    static std::vector<TbsSkinHint*> hints;
    return hints;
}

// The component the application's show-hint hook calls now; none before the
// first is installed.
TbsSkinHint*& HookedSkinHint() {
    static TbsSkinHint* hooked = nullptr;
    return hooked;
}

// The cursor's mask, read top row first at one bit a pixel; false when it
// cannot be read.
bool ReadCursorMask(HBITMAP bitmap, skinmodel::CursorMask& mask) {
    BITMAP info{};
    if (bitmap == nullptr || !GetObjectW(bitmap, sizeof(info), &info) || info.bmWidth <= 0 || info.bmHeight <= 0)
        return false;
    mask.Width = info.bmWidth;
    mask.Height = info.bmHeight;
    // Rows of a device-independent bitmap are padded to 32 bits: a width of 32 gives 63 / 32 * 4 =
    // 4 bytes, a width of 33 gives 64 / 32 * 4 = 8.
    mask.RowBytes = (info.bmWidth + 31) / 32 * 4;
    mask.Bits.assign(static_cast<std::size_t>(mask.RowBytes) * mask.Height, 0);
    // GetDIBits writes a colour table behind the header for a one-bit bitmap, so room for its two
    // entries must follow directly.
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[2];
    } format{};
    format.header.biSize = sizeof(BITMAPINFOHEADER);
    format.header.biWidth = mask.Width;
    // A negative height asks for the top row first; a positive one would deliver the mask upside
    // down.
    format.header.biHeight = -mask.Height;
    format.header.biPlanes = 1;
    format.header.biBitCount = 1;
    format.header.biCompression = BI_RGB;
    const cl::ClientDC screen = cl::ClientDC::TryGet();
    // The result is the number of rows copied, so a partial read counts as a failure too.
    return GetDIBits(screen.Handle(), bitmap, 0, static_cast<UINT>(mask.Height), mask.Bits.data(),
                     reinterpret_cast<BITMAPINFO*>(&format), DIB_RGB_COLORS) == mask.Height;
}

// Rows of the cursor's shape below its hot spot, where a hint at the pointer
// starts; the system's cursor height when the cursor cannot be read.
int SkinHintCursorMargin() {
    ICONINFO info{};
    const HCURSOR cursor = GetCursor();
    if (cursor == nullptr || !GetIconInfo(cursor, &info)) return GetSystemMetrics(SM_CYCURSOR);
    // GetIconInfo hands out new bitmaps that the caller must delete. Both are wrapped before the
    // mask is read, so the early return below frees them as well.
    const cl::UniqueBitmap maskBitmap(info.hbmMask);
    const cl::UniqueBitmap colorBitmap(info.hbmColor);
    skinmodel::CursorMask mask;
    if (!ReadCursorMask(maskBitmap.Get(), mask)) return GetSystemMetrics(SM_CYCURSOR);
    return skinmodel::CursorHeightMargin(mask, static_cast<int>(info.yHotspot));
}

} // namespace

TbsSkinHint::TbsSkinHint(cl::TComponent* owner)
    : TComponent(owner), defaultFont_(std::make_unique<cl::TFont>()), window_(std::make_unique<TbsSkinHintWindow>()) {
    SkinHints().push_back(this);
    if (!ComponentState().Contains(cl::csDesigning)) Install();
}

TbsSkinHint::~TbsSkinHint() {
    if (skin_ != nullptr) skin_->RemoveFreeNotification(this);
    auto& hints = SkinHints();
    // Removed from the list before the hook is handed on; otherwise Governing or back() could
    // choose the component being destroyed.
    std::erase(hints, this);
    if (HookedSkinHint() == this) HandOnHook();
}

// The hook calls this component, which goes: it passes to the governing
// component, else to the one made last, else no one governs any more.
void TbsSkinHint::HandOnHook() noexcept {
    TbsSkinHint*& hooked = HookedSkinHint();
    hooked = Governing();
    if (hooked == nullptr && !SkinHints().empty()) hooked = SkinHints().back();
    if (cl::Application == nullptr) return;
    if (hooked == nullptr) {
        cl::Application->OnShowHint = nullptr;
        return;
    }
    // The lambda captures this copied pointer rather than the shared reference, which may name
    // another component later.
    TbsSkinHint* next = hooked;
    cl::Application->OnShowHint = [next](cl::ustring& hint, bool& canShow, cl::THintInfo& info) {
        next->ShowHintHook(hint, canShow, info);
    };
}

// The first active component in order of creation, or null while none is active. SetActive
// switches the others off, so activating one leaves it alone in charge.
TbsSkinHint* TbsSkinHint::Governing() noexcept {
    for (TbsSkinHint* hint : SkinHints())
        if (hint->active_) return hint;
    return nullptr;
}

void TbsSkinHint::Install() {
    if (cl::Application == nullptr) return;
    cl::Application->SetHintWindowClass([] { return std::make_unique<TbsSkinHintWindow>(); });
    // The application builds its hint window anew with the new class.
    cl::Application->SetShowHint(false);
    cl::Application->SetShowHint(true);
    cl::Application->OnShowHint = [this](cl::ustring& hint, bool& canShow, cl::THintInfo& info) {
        ShowHintHook(hint, canShow, info);
    };
    // The hook above holds a bare pointer to this component; this record tells the destructor that
    // it has to replace it.
    HookedSkinHint() = this;
    cl::Application->SetHintShortPause(100);
}

void TbsSkinHint::SetSkinData(skincore::TbsSkinData* value) {
    if (skin_ != nullptr) skin_->RemoveFreeNotification(this);
    skin_ = value;
    // The skin is not owned. If it is freed first, Notification clears the pointer, and removing
    // the old registration above keeps setting the same skin twice balanced.
    if (value != nullptr) value->FreeNotification(this);
}

void TbsSkinHint::Notification(cl::TComponent* component, cl::TOperation operation) {
    cl::TComponent::Notification(component, operation);
    if (operation == cl::opRemove && component != nullptr && component == skin_) skin_ = nullptr;
}

void TbsSkinHint::SetActive(bool value) {
    active_ = value;
    // Switching off leaves the hook in place, so this component goes on answering until another
    // installs itself. The early return also ends the recursion from the loop below, which passes
    // false.
    if (!value) return;
    for (TbsSkinHint* other : SkinHints())
        if (other != this && other->active_) other->SetActive(false);
    if (!ComponentState().Contains(cl::csDesigning)) Install();
}

void TbsSkinHint::ShowHintHook(cl::ustring& hint, bool& canShow, cl::THintInfo& info) {
    // Cleared first, so a control of neither kind below does not show the title and image of the
    // hint before it.
    ClearHintLook();
    if (auto* windowed = dynamic_cast<TbsSkinControl*>(info.HintControl)) {
        hintTitle_ = windowed->HintTitle();
        hintImages_ = windowed->HintImageList();
        hintImageIndex_ = windowed->HintImageIndex();
    } else if (auto* windowless = dynamic_cast<TbsGraphicSkinControl*>(info.HintControl)) {
        hintTitle_ = windowless->HintTitle();
        hintImages_ = windowless->HintImageList();
        hintImageIndex_ = windowless->HintImageIndex();
    }
    // The handler runs last, with title and image already collected, and may free this component.
    cl::CallOutLast(OnShowHint, hint, canShow, info);
}

void TbsSkinHint::ClearHintLook() noexcept {
    hintTitle_.clear();
    hintImages_ = nullptr;
    hintImageIndex_ = 0;
}

// Starts a fresh wait: a second call before the first tick drops the pending text and counts the
// pause from the beginning. Without an application the pause is 500.
void TbsSkinHint::ActivateHint2(const cl::ustring& hint) {
    timer_.reset();
    timedText_ = hint;
    timedShown_ = false;
    ClearHintLook();
    timer_ = std::make_unique<cl::TTimer>();
    timer_->SetInterval(static_cast<unsigned>(cl::Application ? cl::Application->HintPause() : 500));
    timer_->SetOnTimer([this](cl::TObject*) { TimerFired(); });
    timer_->SetEnabled(true);
}

// The first tick shows the hint, the second hides it.
void TbsSkinHint::TimerFired() {
    if (timedShown_) {
        HideHint();
        return;
    }
    POINT at{};
    GetCursorPos(&at);
    // Moves the hint below the visible cursor: with the pointer at y 200 and a margin of 20 it
    // starts at 220. The rectangle passed on has no extent and gives just the position.
    at.y += SkinHintCursorMargin();
    window_->ActivateHint(cl::Rect(at.x, at.y, at.x, at.y), timedText_);
    timedShown_ = true;
    // Stopped while the interval changes, so that the hiding tick comes one full hide pause from
    // now.
    timer_->SetEnabled(false);
    timer_->SetInterval(static_cast<unsigned>(cl::Application ? cl::Application->HintHidePause() : 2500));
    timer_->SetEnabled(true);
}

void TbsSkinHint::HideHint() {
    // Stopped, not freed: HideHint may run inside the timer's own tick.
    if (timer_) timer_->SetEnabled(false);
    if (window_->Visible()) {
        window_->SetVisible(false);
        // Visible() is already false here; the native window is hidden as well, without being
        // moved, resized or activated.
        if (window_->HandleAllocated())
            SetWindowPos(window_->Handle(), nullptr, 0, 0, 0, 0,
                         SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER);
    }
    ClearHintLook();
}

// Takes hints down before the skin they are drawn with changes. The application's own hint is
// cancelled only by the governing component.
void TbsSkinHint::BeforeChangeSkinData() {
    HideHint();
    if (cl::Application != nullptr && Governing() == this) cl::Application->CancelHint();
}

} // namespace skincontrols
