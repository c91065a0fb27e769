// The application object: the message loop with its pre-dispatch hooks and
// our own keyboard routing, the main form, the hidden application window,
// the hint manager, and the default exception display every callback
// boundary hands its exceptions to. One per process; it owns the screen.
#pragma once

#include "classlib/core/collections/HookList.h"
#include "classlib/core/components/EventHandler.h"
#include "classlib/core/components/TComponent.h"
#include "classlib/gui/forms/THintWindow.h"
#include "classlib/gui/window/TControl.h"
#include "classlib/gui/window/UtilityWindow.h"

#include <windows.h>

#include <exception>
#include <functional>
#include <memory>
#include <typeinfo>

namespace cl {

class TCustomForm;
class TScreen;

using TMessageEvent = EventHandler<void(MSG& msg, bool& handled)>;
using TExceptionEvent = cl::EventHandler<void(TObject* sender, std::exception_ptr exception)>;
using TShowHintEvent = cl::EventHandler<void(ustring& hintStr, bool& canShow, THintInfo& hintInfo)>;
using THelpEvent = cl::EventHandler<bool(WORD command, int data, bool& callHelp)>;

class TApplication : public TComponent {
    CL_CLASS(TApplication, TComponent)
public:
    explicit TApplication(TComponent* owner = nullptr);
    ~TApplication() override;

    // Ready for forms: common controls, the application window.
    void Initialize();
    const ustring& Title() const noexcept { return title_; }
    void SetTitle(ustring title);
    HWND Handle() const noexcept;
    HICON Icon() const noexcept { return icon_; }
    void SetIcon(HICON icon) noexcept { icon_ = icon; } // not owned
    bool Active() const noexcept { return active_; }

    // Makes a form owned by the application; the first becomes the main form.
    template <class Form, class... Args>
    Form* CreateForm(Args&&... args) {
        auto* form = new Form(this, std::forward<Args>(args)...);
        if (!mainForm_) mainForm_ = form;
        return form;
    }
    TCustomForm* MainForm() const noexcept { return mainForm_; }
    void SetMainForm(TCustomForm* form) noexcept { mainForm_ = form; }
    bool ShowMainForm() const noexcept { return showMainForm_; }
    void SetShowMainForm(bool value) noexcept { showMainForm_ = value; }
    bool MainFormOnTaskBar() const noexcept { return mainFormOnTaskBar_; }
    void SetMainFormOnTaskBar(bool value) noexcept { mainFormOnTaskBar_ = value; }

    // Shows the main form and runs the loop until Terminate.
    void Run();
    // Ends the loop (Run and every modal loop) after the current message.
    void Terminate();
    bool Terminated() const noexcept { return terminated_; }
    // Handles every waiting message; safe to call from inside a handler.
    void ProcessMessages();
    // Handles one message, or waits for one when none is waiting.
    void HandleMessage();
    // Handles one waiting message; false when there was none.
    bool ProcessMessage();
    // The routing of one message that was taken off the queue.
    void DispatchOne(MSG& msg);
    void Minimize();
    void Restore();
    TNotifyEvent OnRestore{u"OnRestore"};
    TNotifyEvent OnMinimize{u"OnMinimize"};

    // Pre-dispatch hooks (Run, modal loops, ProcessMessages). Hooks are asked
    // newest first; the first to set handled stops the message. Removal by
    // token, in any order; a hook removed while a message passes is not
    // asked about it.
    using HookToken = HookList<TMessageEvent>::Token;
    HookToken AddMessageHook(TMessageEvent hook);
    void RemoveMessageHook(HookToken token) noexcept;

    // Our keyboard routing: shortcuts, key preview, CN_KEYDOWN / CN_CHAR to
    // the focused control, dialog keys to its form. True when used up.
    bool IsKeyMsg(MSG& msg);

    // --- exceptions
    void HandleException(std::exception_ptr exception, TObject* sender = nullptr);
    // The default display: a message box with the message, captioned with
    // the title, owned by the active form.
    void ShowException(const std::exception_ptr& exception);
    static ustring ExceptionMessage(const std::exception_ptr& exception);
    TExceptionEvent OnException{u"OnException"};

    // --- hints
    bool ShowHint() const noexcept { return showHint_; }
    void SetShowHint(bool value);
    const THintWindowClass& HintWindowClass() const noexcept { return hintWindowClass_; }
    void SetHintWindowClass(THintWindowClass factory);
    int HintPause() const noexcept { return hintPause_; }
    void SetHintPause(int ms) noexcept { hintPause_ = ms; }
    int HintShortPause() const noexcept { return hintShortPause_; }
    void SetHintShortPause(int ms) noexcept { hintShortPause_ = ms; }
    int HintHidePause() const noexcept { return hintHidePause_; }
    void SetHintHidePause(int ms) noexcept { hintHidePause_ = ms; }
    TColor HintColor() const noexcept { return hintColor_; }
    void SetHintColor(TColor color) noexcept { hintColor_ = color; }
    TShowHintEvent OnShowHint{u"OnShowHint"};
    // Called by controls on every mouse move (client coordinates in m).
    void HintMouseMessage(TControl* control, const TMessage& m);
    // Shows the hint of the control under the cursor at once.
    void ActivateHint(TPoint cursorPos);
    // Hides the hint; its window is kept for the next one.
    void CancelHint();
    // The window of the hint shown now, or of the last one, kept hidden.
    THintWindow* HintWindow() const noexcept { return hintWindow_.get(); }
    // Whether a hint shows now.
    bool HintActive() const noexcept { return hintActive_; }
    TControl* HintControl() const noexcept { return hintControl_; }

    // --- help
    const ustring& HelpFile() const noexcept { return helpFile_; }
    void SetHelpFile(ustring file) { helpFile_ = std::move(file); }
    // Asks OnHelp for the topic; false when nobody shows help.
    bool HelpContext(int context);
    THelpEvent OnHelp{u"OnHelp"};

    // Clears every pointer the application and screen keep to control.
    void ControlDestroying(TControl* control) noexcept;

private:
    void HandleAppMessage(TMessage& m);
    bool RunHooks(MSG& msg);
    bool IsHintMsg(const MSG& msg);
    bool IsMDIMsg(MSG& msg);
    void StartHintTimer(int ms);
    void StopHintTimers();
    void HideHintWindow();
    void KeepHintWindowOf(const THintWindowClass& factory);
    static TControl* FindHintControl(TControl* control);

    std::unique_ptr<TScreen> screen_;
    std::unique_ptr<UtilityWindow> window_;
    ustring title_;
    HICON icon_ = nullptr;
    bool active_ = true;
    TCustomForm* mainForm_ = nullptr; // owned as a component
    bool showMainForm_ = true;
    bool mainFormOnTaskBar_ = false;
    bool terminated_ = false;
    HookList<TMessageEvent> hooks_;
    bool showHint_ = true;
    THintWindowClass hintWindowClass_;
    int hintPause_ = 500;
    int hintShortPause_ = 50;
    int hintHidePause_ = 2500;
    TColor hintColor_ = clInfoBk;
    std::unique_ptr<THintWindow> hintWindow_;
    const std::type_info* hintWindowKind_ = nullptr; // the factory that made hintWindow_
    TControl* hintControl_ = nullptr; // not owned; cleared by ControlDestroying
    TRect hintCursorRect_; // screen coordinates
    bool hintActive_ = false;
    ustring helpFile_;
};

// The process-wide application (nullptr before one exists).
extern TApplication* Application;

} // namespace cl
