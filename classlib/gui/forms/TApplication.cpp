#include "classlib/gui/forms/TApplication.h"

#include "classlib/core/ExceptionSink.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/core/components/ReleaseQueue.h"
#include "classlib/core/dialogs/DialogAnswerQueue.h"
#include "classlib/gui/forms/PlatformDialogs.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/forms/TScreen.h"
#include "classlib/gui/handles/WinGeometry.h"
#include "classlib/text/Utf8.h"
#include "classlib/text/win/WideText.h"

#include <commctrl.h>

#include <algorithm>

namespace cl {

TApplication* Application = nullptr;

namespace {
constexpr UINT_PTR ShowHintTimer = 1;
constexpr UINT_PTR HideHintTimer = 2;

// The nearest hint text up the chain.
ustring InheritedHint(TControl* control) {
    for (TControl* c = control; c; c = c->Parent())
        if (!c->Hint().empty()) return c->Hint();
    return {};
}

} // namespace

TApplication::TApplication(TComponent* owner) : TComponent(owner) {
    screen_ = std::make_unique<TScreen>();
    window_ = std::make_unique<UtilityWindow>([this](TMessage& m) { HandleAppMessage(m); });
    hintWindowClass_ = [] { return std::make_unique<THintWindow>(); };
    if (!Application) Application = this;
    // Components released from handlers are freed at the next turn of the loop.
    if (Application == this) ReleaseQueue::SetWaker([this] { ::PostMessageW(Handle(), CM_RELEASE, 0, 0); });
    SetUnhandledExceptionHandler([this](std::exception_ptr e) { HandleException(e); });
}

TApplication::~TApplication() {
    CancelHint();
    hintWindow_.reset();
    BeforeDestruction();
    SetUnhandledExceptionHandler({});
    if (Application == this) {
        ReleaseQueue::SetWaker({});
        Application = nullptr;
    }
}

void TApplication::Initialize() {
    INITCOMMONCONTROLSEX init{sizeof(init), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&init);
}

// The application's own window carries the title, as the platform's lists
// of running programs show it.
void TApplication::SetTitle(ustring title) {
    title_ = std::move(title);
    if (Handle() != nullptr) ::SetWindowTextW(Handle(), WideText(title_));
}

HWND TApplication::Handle() const noexcept {
    return window_ ? window_->Handle() : nullptr;
}

// --- loop

void TApplication::Run() {
    if (mainForm_ && showMainForm_) mainForm_->Show();
    while (!terminated_) HandleMessage();
}

void TApplication::Terminate() {
    ::PostQuitMessage(0);
}

void TApplication::ProcessMessages() {
    while (ProcessMessage()) {}
}

void TApplication::HandleMessage() {
    if (!ProcessMessage() && !terminated_) ::WaitMessage();
}

bool TApplication::ProcessMessage() {
    MSG msg;
    if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
    if (msg.message == WM_QUIT) {
        terminated_ = true;
        return true;
    }
    DispatchOne(msg);
    return true;
}

void TApplication::DispatchOne(MSG& msg) {
    GuardBoundary([&] {
        if (RunHooks(msg)) return;
        if (IsHintMsg(msg)) CancelHint();
        if (IsMDIMsg(msg)) return;
        if (IsKeyMsg(msg)) return;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    });
}

TApplication::HookToken TApplication::AddMessageHook(TMessageEvent hook) {
    return hooks_.Add(std::move(hook));
}

void TApplication::RemoveMessageHook(HookToken token) noexcept {
    hooks_.Remove(token);
}

bool TApplication::RunHooks(MSG& msg) {
    if (hooks_.Empty()) return false;
    const HookList<TMessageEvent>::Walk walk(hooks_);
    for (std::size_t at = walk.Top(); TMessageEvent* hook = walk.Below(at);) {
        bool handled = false;
        CallOutKept(*hook, msg, handled);
        if (handled) return true;
    }
    return false;
}

// The child's own keys (Ctrl+F4 closes it, Ctrl+F6 moves to the next one),
// for a key that goes to the main form's active MDI child or a control on it:
// a dialog or another form keeps its keys.
bool TApplication::IsMDIMsg(MSG& msg) {
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
    if (!mainForm_ || mainForm_->FormStyle() != fsMDIForm) return false;
    const HWND client = mainForm_->ClientHandle();
    if (!client) return false;
    const auto child = reinterpret_cast<HWND>(::SendMessageW(client, WM_MDIGETACTIVE, 0, 0));
    if (!child || (msg.hwnd != child && !::IsChild(child, msg.hwnd))) return false;
    return ::TranslateMDISysAccel(client, &msg) != FALSE;
}

bool TApplication::IsKeyMsg(MSG& msg) {
    if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST) return false;
    TWinControl* control = FindOwnControl(msg.hwnd);
    if (!control) return false;
    TCustomForm* form = control->GetParentForm();
    const bool own = FindControl(msg.hwnd) == control;
    switch (msg.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        if (form && form->IsShortCut(msg)) return true;
        if (form && form != control && form->KeyPreview()) {
            WORD key = static_cast<WORD>(msg.wParam);
            if (form->DoKeyDown(key, KeyDataToShiftState(msg.lParam))) return true;
            msg.wParam = key;
        }
        break;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP:
        if (form && form != control && form->KeyPreview()) {
            WORD key = static_cast<WORD>(msg.wParam);
            if (form->DoKeyUp(key, KeyDataToShiftState(msg.lParam))) return true;
            msg.wParam = key;
        }
        break;
    case WM_CHAR:
        if (form && form != control && form->KeyPreview()) {
            char16_t key = static_cast<char16_t>(msg.wParam);
            if (form->DoKeyPress(key)) return true;
            msg.wParam = key;
        }
        break;
    default:
        break;
    }
    if (!own) return false;
    return control->Perform(CN_BASE + msg.message, msg.wParam, msg.lParam) != 0;
}

void TApplication::Minimize() {
    if (mainForm_ && mainForm_->HandleAllocated()) ::ShowWindow(mainForm_->Handle(), SW_MINIMIZE);
    CallOutLast(OnMinimize, this);
}

void TApplication::Restore() {
    if (mainForm_ && mainForm_->HandleAllocated()) ::ShowWindow(mainForm_->Handle(), SW_RESTORE);
    CallOutLast(OnRestore, this);
}

void TApplication::HandleAppMessage(TMessage& m) {
    if (m.Msg == WM_TIMER && m.WParam == ShowHintTimer) {
        StopHintTimers();
        ActivateHint(TMouse::CursorPos());
        return;
    }
    if (m.Msg == WM_TIMER && m.WParam == HideHintTimer) {
        CancelHint();
        return;
    }
    if (m.Msg == CM_RELEASE) {
        ReleaseQueue::Drain();
        return;
    }
    if (m.Msg == WM_ACTIVATEAPP) active_ = m.WParam != 0;
    window_->Default(m);
}

// --- exceptions

ustring TApplication::ExceptionMessage(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return Utf8Decode(e.what());
    } catch (...) {
        return u"Unknown exception";
    }
}

void TApplication::HandleException(std::exception_ptr exception, TObject* sender) {
    if (!exception) return;
    if (OnException) {
        CallOutLast(OnException, sender, exception);
        return;
    }
    ShowException(exception);
}

void TApplication::ShowException(const std::exception_ptr& exception) {
    const ustring message = ExceptionMessage(exception);
    if (DialogAnswerQueue::Enabled()) {
        DialogAnswerQueue::Answer(u"exception", title_, message, 1);
        return;
    }
    const HWND owner = Screen && Screen->ActiveForm() && Screen->ActiveForm()->HandleAllocated()
                           ? Screen->ActiveForm()->Handle()
                           : nullptr;
    ShowPlatformMessageBox(owner, message, title_, mtError, {mbOK});
}

// --- hints

void TApplication::SetShowHint(bool value) {
    if (value == showHint_) return;
    showHint_ = value;
    if (!value) CancelHint();
}

void TApplication::SetHintWindowClass(THintWindowClass factory) {
    CancelHint();
    // The kept window is of the old class.
    hintWindow_.reset();
    hintWindowClass_ = factory ? std::move(factory) : [] { return std::make_unique<THintWindow>(); };
}

// The first control up the chain that shows hints: it is asked even with
// an empty hint of its own, since it may make one up (a tree's cell tooltip).
TControl* TApplication::FindHintControl(TControl* control) {
    for (TControl* c = control; c; c = c->Parent())
        if (c->ShowHint()) return c;
    return nullptr;
}

void TApplication::HintMouseMessage(TControl* control, const TMessage& m) {
    if (!showHint_ || !control) return;
    const TPoint screenPos = control->ClientToScreen(PointFromLParam(m.LParam));
    TControl* target = FindHintControl(control);
    if (target == hintControl_ && (hintCursorRect_.Contains(screenPos) || !hintActive_)) return;
    const bool wasActive = hintActive_;
    HideHintWindow();
    StopHintTimers();
    hintControl_ = target;
    if (!target) return;
    int pause = wasActive ? hintShortPause_ : hintPause_;
    target->Perform(CM_HINTSHOWPAUSE, wasActive ? 1 : 0, reinterpret_cast<LPARAM>(&pause));
    StartHintTimer(pause);
}

void TApplication::StartHintTimer(int ms) {
    ::SetTimer(Handle(), ShowHintTimer, static_cast<UINT>(std::max(ms, 1)), nullptr);
}

void TApplication::StopHintTimers() {
    ::KillTimer(Handle(), ShowHintTimer);
    ::KillTimer(Handle(), HideHintTimer);
}

void TApplication::ActivateHint(TPoint cursorPos) {
    TControl* control = hintControl_;
    if (!control || !showHint_) return;
    THintInfo info;
    info.HintControl = control;
    info.HintWindowClass = hintWindowClass_;
    info.HintPos = {cursorPos.X, cursorPos.Y + ::GetSystemMetrics(SM_CYCURSOR) / 2 + 4};
    info.HintMaxWidth = Screen ? Screen->Width() : 1024;
    info.HintColor = hintColor_;
    info.CursorRect = control->ClientRect();
    info.CursorPos = control->ScreenToClient(cursorPos);
    info.HideTimeout = hintHidePause_;
    info.HintStr = GetShortHint(InheritedHint(control));
    bool canShow = control->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info)) == 0;
    // The handler may free the control the hint is for.
    if (canShow && !CallOut(Survival{this, control}, OnShowHint, info.HintStr, canShow, info)) return;
    if (hintControl_ != control) return;
    if (!canShow || info.HintStr.empty()) {
        // Refused here; the next mouse move asks again, perhaps elsewhere
        // in the control.
        hintControl_ = nullptr;
        return;
    }
    const TPoint origin = control->ClientToScreen(TPoint{0, 0});
    hintCursorRect_ = OffsetRect(info.CursorRect, origin.X, origin.Y);
    KeepHintWindowOf(info.HintWindowClass ? info.HintWindowClass : hintWindowClass_);
    hintWindow_->SetColor(info.HintColor);
    TRect rect = hintWindow_->CalcHintRect(info.HintMaxWidth, info.HintStr, info.HintData);
    rect = OffsetRect(rect, info.HintPos.X, info.HintPos.Y);
    hintWindow_->ActivateHintData(rect, info.HintStr, info.HintData);
    hintActive_ = true;
    if (info.HideTimeout > 0) ::SetTimer(Handle(), HideHintTimer, static_cast<UINT>(info.HideTimeout), nullptr);
    // A control that wants its hint refreshed (a tree showing cell texts) asks
    // for another round after ReshowTimeout.
    if (info.ReshowTimeout > 0) StartHintTimer(info.ReshowTimeout);
}

void TApplication::CancelHint() {
    StopHintTimers();
    HideHintWindow();
    hintControl_ = nullptr;
}

// A hint that goes is hidden, never destroyed: under load a press can reach
// the hint's window just as it goes (it lets the mouse through to the control
// under it), and a press on a window being destroyed may be dropped.
void TApplication::HideHintWindow() {
    hintActive_ = false;
    if (!hintWindow_ || !hintWindow_->HandleAllocated()) return;
    // Hidden as by the platform's own show command, the window forgets what it
    // showed (a tree's window lets go of its tree).
    ::ShowWindow(hintWindow_->Handle(), SW_HIDE);
    hintWindow_->SetVisible(false);
}

// The hidden window shows the next hint when the same factory asks for it; a
// factory of another kind (a tree's own hint window) makes its own.
void TApplication::KeepHintWindowOf(const THintWindowClass& factory) {
    if (hintWindow_ && hintWindowKind_ == &factory.target_type()) return;
    hintWindow_.reset();
    hintWindow_ = factory();
    hintWindowKind_ = &factory.target_type();
}

bool TApplication::IsHintMsg(const MSG& msg) {
    return hintActive_ && hintWindow_ && hintWindow_->IsHintMsg(msg);
}

bool TApplication::HelpContext(int context) {
    bool callHelp = true;
    return CallOutAnswer(false, OnHelp, WORD{0}, context, callHelp);
}

void TApplication::ControlDestroying(TControl* control) noexcept {
    if (hintControl_ == control) {
        StopHintTimers();
        hintControl_ = nullptr;
    }
    if (hintWindow_.get() == control) hintWindow_.release();
    if (Screen && Screen->ActiveControl() == control) Screen->SetActiveControl(nullptr);
}

} // namespace cl
