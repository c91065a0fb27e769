#include <windows.h>

#include "tests/app/runner/ScenarioRunner.h"

#include "app/progress/ProgressWindowSession.h"
#include "classlib/core/Exception.h"
#include "classlib/core/ScopeGuard.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/core/dialogs/DialogAnswerQueue.h"
#include "classlib/gui/actions/TCustomAction.h"
#include "classlib/gui/buttons/TButtonControl.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/forms/TScreen.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/gui/menus/TPopupMenu.h"
#include "classlib/gui/stdctrls/TCustomComboBox.h"
#include "classlib/gui/stdctrls/TCustomListBox.h"
#include "classlib/io/Paths.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/Utf8.h"
#include "skin/controls/buttons/TbsSkinButton.h"
#include "skin/controls/buttons/TbsSkinSpeedButton.h"
#include "skin/controls/checks/TbsSkinCheckRadioBox.h"
#include "skin/controls/edits/TbsSkinNumericEdit.h"
#include "skin/controls/edits/TbsSkinSpinEdit.h"
#include "skin/controls/lists/TbsSkinComboBox.h"
#include "skin/controls/lists/TbsSkinListBox.h"
#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"
#include "tests/app/runner/ScenarioComponents.h"
#include "tests/app/runner/ScenarioProbe.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ScreenCapture.h"
#include "treeview/text/TVStringTree.h"

#include <array>
#include <charconv>
#include <functional>

namespace scenario {

namespace {

// A step the runner cannot carry out: a name, a row or a value it does not know.
class StepFailure : public cl::Exception {
public:
    StepFailure(const ScenarioStep& step, const cl::ustring& what)
        : cl::Exception(u"line " + cl::IntToStr(step.Line) + u": " + what) {}
};

template <typename T>
T* StepAs(cl::TComponent& c) {
    return dynamic_cast<T*>(&c);
}

cl::ustring Lower(cl::ustring_view s) {
    cl::ustring out(s);
    for (char16_t& c : out)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    return out;
}

struct KeyName {
    std::u16string_view Name;
    UINT Code;
};

constexpr std::array<KeyName, 22> NamedKeys{{
    {u"SPACE", VK_SPACE}, {u"RETURN", VK_RETURN}, {u"ENTER", VK_RETURN},  {u"ESCAPE", VK_ESCAPE}, {u"TAB", VK_TAB},
    {u"BACK", VK_BACK},   {u"DELETE", VK_DELETE}, {u"INSERT", VK_INSERT}, {u"UP", VK_UP},         {u"DOWN", VK_DOWN},
    {u"LEFT", VK_LEFT},   {u"RIGHT", VK_RIGHT},   {u"HOME", VK_HOME},     {u"END", VK_END},       {u"PRIOR", VK_PRIOR},
    {u"NEXT", VK_NEXT},   {u"PGUP", VK_PRIOR},    {u"PGDN", VK_NEXT},     {u"APPS", VK_APPS},     {u"CTRL", VK_CONTROL},
    {u"SHIFT", VK_SHIFT}, {u"ALT", VK_MENU},
}};

// The virtual key of a key name (F1..F12, a named key or one character) and
// the modifiers a character needs; 0 when the name means nothing.
UINT VirtualKey(const cl::ustring& name, bool& shift) {
    shift = false;
    for (const KeyName& k : NamedKeys)
        if (name == k.Name) return k.Code;
    if (name.size() >= 2 && name.size() <= 3 && name[0] == u'F') {
        int n = 0;
        for (std::size_t i = 1; i < name.size(); ++i) n = n * 10 + (name[i] - u'0');
        if (n >= 1 && n <= 12) return VK_F1 + static_cast<UINT>(n - 1);
    }
    if (name.size() == 1) {
        const SHORT scan = ::VkKeyScanW(static_cast<wchar_t>(name[0]));
        if (scan == -1) return 0;
        shift = (scan & 0x100) != 0;
        return static_cast<UINT>(scan & 0xFF);
    }
    return 0;
}

// The caption of the foreground window when another process holds it. A
// window server has one foreground window for all the programs it serves
// (under Wine: one per prefix, whatever the display), and keys go where it
// is: another program shown on the same server takes the keys from under a
// script.
std::optional<cl::ustring> ForeignForegroundCaption() {
    const HWND foreground = ::GetForegroundWindow();
    DWORD process = 0;
    // The desktop, which another process may own, holds it when no window does.
    if (!foreground || foreground == ::GetDesktopWindow() || !::IsWindowVisible(foreground) ||
        !::GetWindowThreadProcessId(foreground, &process) || process == ::GetCurrentProcessId())
        return std::nullopt;
    std::array<wchar_t, 256> caption{};
    const int length = ::GetWindowTextW(foreground, caption.data(), static_cast<int>(caption.size()));
    return cl::ustring(reinterpret_cast<const char16_t*>(caption.data()),
                       static_cast<std::size_t>(std::max(length, 0)));
}

bool ParseFlag(const cl::ustring& text, bool& value) {
    static constexpr std::array<std::pair<std::u16string_view, bool>, 8> words{{
        {u"1", true},
        {u"true", true},
        {u"on", true},
        {u"yes", true},
        {u"0", false},
        {u"false", false},
        {u"off", false},
        {u"no", false},
    }};
    for (const auto& [word, flag] : words)
        if (Lower(text) == word) {
            value = flag;
            return true;
        }
    return false;
}

template <typename Number>
bool ParseNumber(const cl::ustring& text, Number& value) {
    const cl::astring digits = cl::Utf8Encode(text);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return !digits.empty() && error == std::errc() && end == digits.data() + digits.size();
}

cl::TMenuItem* FindMenuItem(cl::TMenuItem& parent, const cl::ustring& lowerName) {
    for (int i = 0; i < parent.Count(); ++i) {
        cl::TMenuItem& item = *parent.Items(i);
        cl::TBasicAction* action = item.Action();
        if (Lower(item.Name()) == lowerName || (action && Lower(action->Name()) == lowerName)) return &item;
        if (cl::TMenuItem* inner = FindMenuItem(item, lowerName)) return inner;
    }
    return nullptr;
}

// The setter of a component that shows on or off; empty for other components.
std::function<void(bool)> FlagSetter(cl::TComponent& c) {
    if (auto* box = StepAs<skincontrols::TbsSkinCheckRadioBox>(c)) return [box](bool v) { box->SetChecked(v); };
    if (auto* button = StepAs<cl::TButtonControl>(c)) return [button](bool v) { button->SetChecked(v); };
    if (auto* speed = StepAs<skincontrols::TbsSkinSpeedButton>(c)) return [speed](bool v) { speed->SetDown(v); };
    if (auto* action = StepAs<cl::TCustomAction>(c)) return [action](bool v) { action->SetChecked(v); };
    return {};
}

// The setter of a component that holds a number.
std::function<void(double)> NumberSetter(cl::TComponent& c) {
    if (auto* spin = StepAs<skincontrols::TbsSkinSpinEdit>(c)) return [spin](double v) { spin->SetValue(v); };
    if (auto* edit = StepAs<skincontrols::TbsSkinNumericEdit>(c)) return [edit](double v) { edit->SetValue(v); };
    return {};
}

// The setter of a component that selects one of its items.
std::function<void(int)> IndexSetter(cl::TComponent& c) {
    if (auto* combo = StepAs<skincontrols::TbsSkinComboBox>(c)) return [combo](int i) { combo->SetItemIndex(i); };
    if (auto* list = StepAs<skincontrols::TbsSkinListBox>(c)) return [list](int i) { list->SetItemIndex(i); };
    if (auto* combo = StepAs<cl::TCustomComboBox>(c)) return [combo](int i) { combo->SetItemIndex(i); };
    if (auto* list = StepAs<cl::TCustomListBox>(c)) return [list](int i) { list->SetItemIndex(i); };
    return {};
}

// How often a modal loop wakes to let the script's next steps in.
constexpr UINT kModalTickMs = 10;

int OpenModalWindows() {
    int count = 0;
    for (int i = 0; i < cl::Screen->FormCount(); ++i)
        if (cl::Screen->Forms(i)->IsModal()) ++count;
    return count;
}

// The modal window whose loop runs innermost: each modal window disables
// every other window of the thread while it is open.
cl::TCustomForm* NewestModalWindow() {
    for (int i = 0; i < cl::Screen->FormCount(); ++i) {
        cl::TCustomForm* form = cl::Screen->Forms(i);
        if (form->IsModal() && form->HandleAllocated() && ::IsWindowEnabled(form->Handle())) return form;
    }
    return nullptr;
}

} // namespace

ScenarioRunner::ScenarioRunner(cl::TApplication& application, std::ostream& log)
    : application_(application), log_(log) {
    timer_ = ::SetTimer(nullptr, 0, kModalTickMs, nullptr);
    messageHook_ = application_.AddMessageHook([this](MSG& msg, bool& handled) {
        if (msg.message != WM_TIMER || msg.hwnd != nullptr || msg.wParam != timer_) return;
        handled = true;
        PlayInsideModalLoop();
    });
}

ScenarioRunner::~ScenarioRunner() {
    application_.RemoveMessageHook(messageHook_);
    ::KillTimer(nullptr, timer_);
}

ScenarioRunner::Outcome ScenarioRunner::Play(const std::vector<ScenarioStep>& steps) {
    steps_ = &steps;
    next_ = 0;
    stopped_.reset();
    Settle();
    while (!stopped_ && next_ < steps.size()) PlayStep(steps[next_++]);
    steps_ = nullptr;
    if (stopped_) return *stopped_;
    if (!pendingMenu_.empty()) {
        log_ << ScenarioDump::ErrorJson(u"line " + cl::IntToStr(pendingMenuLine_) + u": no menu opened for \"" +
                                        pendingMenu_ + u"\"")
             << '\n'
             << std::flush;
        return StepFailed;
    }
    return Passed;
}

void ScenarioRunner::PlayStep(const ScenarioStep& step) {
    const int outerLevel = std::exchange(modalLevel_, OpenModalWindows());
    const auto restore = cl::MakeScopeGuard([&] { modalLevel_ = outerLevel; });
    try {
        if (closed_) throw StepFailure(step, u"the main window is closed");
        WatchPopupMenus();
        try {
            Run(step);
        } catch (const StepFailure&) {
            throw;
        } catch (...) {
            // What the program raised goes where a user's action would
            // have taken it: the default exception display.
            application_.HandleException(std::current_exception());
        }
        Settle();
        PickFromOpenedMenu();
    } catch (const StepFailure& failure) {
        LogDialogs();
        log_ << ScenarioDump::ErrorJson(failure.Message()) << '\n' << std::flush;
        return Stop(StepFailed);
    }
    LogDialogs();
    if (exceptionUnanswered_) Stop(ExceptionUnanswered);
}

void ScenarioRunner::PlayInsideModalLoop() {
    // Only a window the running step opened: the settling inside a step
    // run in a modal loop sees that loop's own window and plays nothing.
    cl::TCustomForm* dialog = NewestModalWindow();
    if (!steps_ || !dialog || OpenModalWindows() <= modalLevel_) return;
    const auto open = [dialog] { return dialog->IsModal() && dialog->ModalResult() == cl::mrNone; };
    while (!stopped_ && next_ < steps_->size() && open()) PlayStep((*steps_)[next_++]);
    // A script that ends or fails while the window is open leaves it as
    // Cancel would, so the step that opened it returns.
    if (open()) dialog->SetModalResult(cl::mrCancel);
}

void ScenarioRunner::Stop(Outcome outcome) {
    if (!stopped_) stopped_ = outcome;
}

void ScenarioRunner::Run(const ScenarioStep& step) {
    switch (step.Action) {
    case Verb::Click:
        return Click(step);
    case Verb::Key:
        return Key(step);
    case Verb::Select:
        return Select(step);
    case Verb::Menu:
        pendingMenu_ = step.Target;
        pendingMenuLine_ = step.Line;
        return;
    case Verb::Set:
        return Set(step);
    case Verb::Type:
        return Type(step);
    case Verb::Size:
        return Size(step);
    case Verb::State:
        return State(step);
    case Verb::Answer:
        return Answer(step);
    case Verb::File:
        return File(step);
    case Verb::Wait:
        return Wait(step.Number);
    case Verb::Await:
        return Await(step);
    case Verb::Linger:
        return zyr::ProgressWindowSession::SetLinger(static_cast<unsigned>(step.Number));
    case Verb::Dump:
        return Dump();
    case Verb::Shot:
        return Shot(step);
    case Verb::Close:
        return Close();
    }
}

cl::TComponent& ScenarioRunner::Find(const ScenarioStep& step) {
    const cl::ustring lowerName = Lower(step.Target);
    for (cl::TComponent* c : ScenarioComponents::OnVisibleForms())
        if (Lower(c->Name()) == lowerName) return *c;
    throw StepFailure(step, u"no component \"" + step.Target + u"\"");
}

template <typename T>
T& ScenarioRunner::FindAs(const ScenarioStep& step, const char16_t* what) {
    cl::TComponent& c = Find(step);
    if (T* t = StepAs<T>(c)) return *t;
    throw StepFailure(step, u"\"" + step.Target + u"\" (" + cl::ustring(c.ClassName()) + u") is not " + what);
}

void ScenarioRunner::Click(const ScenarioStep& step) {
    cl::TComponent& c = Find(step);
    if (auto* item = StepAs<cl::TMenuItem>(c)) return item->Click();
    if (auto* action = StepAs<cl::TBasicAction>(c)) {
        action->Execute();
        return;
    }
    auto* control = StepAs<cl::TControl>(c);
    if (!control) throw StepFailure(step, u"\"" + step.Target + u"\" cannot be clicked");
    // A user cannot click what is disabled or hidden; the click does nothing.
    if (!control->Enabled() || !control->Visible()) return;
    // A skinned push button gives its form its modal result as a user's
    // click does, then clicks.
    if (auto* button = StepAs<skincontrols::TbsSkinButton>(c)) return button->ButtonClick();
    control->Click();
}

void ScenarioRunner::Key(const ScenarioStep& step) {
    // FOCUSED: wherever the focus is, as a user types into a box that just
    // opened without picking a control first.
    cl::TWinControl* control =
        step.Target == u"FOCUSED" ? nullptr : &FindAs<cl::TWinControl>(step, u"a windowed control");
    cl::ustring name = step.Args[0];
    bool ctrl = false;
    bool shift = false;
    for (std::size_t plus; (plus = name.find(u'+')) != cl::ustring::npos && plus > 0; name.erase(0, plus + 1)) {
        const cl::ustring modifier = name.substr(0, plus);
        if (modifier == u"CTRL")
            ctrl = true;
        else if (modifier == u"SHIFT")
            shift = true;
        else
            throw StepFailure(step, u"unknown modifier \"" + modifier + u"\"");
    }
    bool charShift = false;
    const UINT vk = VirtualKey(name, charShift);
    if (vk == 0) throw StepFailure(step, u"unknown key \"" + step.Args[0] + u"\"");
    // Keys for an editor open inside the control go to the editor.
    const HWND focus = ::GetFocus();
    if (control) {
        const bool focusInside = focus && (focus == control->Handle() || ::IsChild(control->Handle(), focus));
        if (!focusInside && control->CanFocus()) control->SetFocus();
    }
    Settle();
    // The thread's key state is what GetKeyState reads while the keys are handled.
    std::array<BYTE, 256> saved{};
    ::GetKeyboardState(saved.data());
    std::array<BYTE, 256> state = saved;
    if (ctrl) state[VK_CONTROL] = 0x80;
    if (shift || charShift) state[VK_SHIFT] = 0x80;
    ::SetKeyboardState(state.data());
    const HWND target = ::GetFocus() ? ::GetFocus() : control ? control->Handle() : nullptr;
    if (!target) {
        ::SetKeyboardState(saved.data());
        throw StepFailure(step, u"no window has the focus");
    }
    const UINT scan = ::MapVirtualKeyW(vk, MAPVK_VK_TO_VSC);
    ::PostMessageW(target, WM_KEYDOWN, vk, static_cast<LPARAM>(1 | (scan << 16)));
    ::PostMessageW(target, WM_KEYUP, vk, static_cast<LPARAM>(1 | (scan << 16) | 0xC0000000u));
    Settle();
    ::SetKeyboardState(saved.data());
    // A window of another program that took the foreground meanwhile took
    // the keyboard too, and what the keys were to do may be half done (an
    // editor the first key opened closed again): the run ends here, naming
    // the window, rather than a step later, where only the effect is missed.
    if (const auto caption = ForeignForegroundCaption())
        throw StepFailure(step, u"another program's window \"" + *caption +
                                    u"\" took the foreground while the key was typed");
}

void ScenarioRunner::Select(const ScenarioStep& step) {
    auto& tree = FindAs<tv::TCustomVStringTree>(step, u"a text tree");
    const auto& columns = tree.Header().Columns();
    std::vector<tv::PVNode> rows;
    for (const cl::ustring& text : step.Args) {
        tv::PVNode found = nullptr;
        for (tv::PVNode node = tree.GetFirst(); node && !found; node = tree.GetNext(node)) {
            const int count = std::max(columns.Count(), 1);
            for (int c = 0; c < count && !found; ++c)
                if (tree.Text(node, columns.Count() == 0 ? tv::NoColumn : c) == text) found = node;
        }
        if (!found) throw StepFailure(step, u"no row \"" + text + u"\" in \"" + step.Target + u"\"");
        rows.push_back(found);
    }
    if (tree.CanFocus()) tree.SetFocus();
    tree.ClearSelection();
    tree.SetFocusedNode(rows.front());
    for (tv::PVNode node : rows) tree.SetSelected(node, true);
}

void ScenarioRunner::Set(const ScenarioStep& step) {
    cl::TComponent& c = Find(step);
    const cl::ustring& value = step.Args[0];
    const auto need = [&](bool parsed, const char16_t* what) {
        if (!parsed) throw StepFailure(step, u"\"" + value + u"\" is not " + what);
    };
    bool flag = false;
    double number = 0;
    int index = 0;
    if (auto set = FlagSetter(c)) {
        need(ParseFlag(value, flag), u"on or off");
        set(flag);
    } else if (auto setNumber = NumberSetter(c)) {
        need(ParseNumber(value, number), u"a number");
        setNumber(number);
    } else if (auto setIndex = IndexSetter(c)) {
        need(ParseNumber(value, index), u"an index");
        setIndex(index);
    } else {
        throw StepFailure(step, u"\"" + step.Target + u"\" (" + cl::ustring(c.ClassName()) + u") has no value to set");
    }
}

void ScenarioRunner::Type(const ScenarioStep& step) {
    auto& control = FindAs<cl::TControl>(step, u"a control");
    control.SetText(step.Args[0]);
}

void ScenarioRunner::Size(const ScenarioStep& step) {
    auto& control = FindAs<cl::TControl>(step, u"a control");
    auto* windowed = StepAs<cl::TWinControl>(control);
    // A window takes its new size as from the end of a drag, through the platform.
    if (windowed && windowed->HandleAllocated())
        ::SetWindowPos(windowed->Handle(), nullptr, 0, 0, step.Number, step.Number2,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    else
        control.SetBounds(control.Left(), control.Top(), step.Number, step.Number2);
}

void ScenarioRunner::State(const ScenarioStep& step) {
    auto& form = FindAs<cl::TCustomForm>(step, u"a form");
    const WPARAM command = step.Args[0] == u"minimize"   ? SC_MINIMIZE
                           : step.Args[0] == u"maximize" ? SC_MAXIMIZE
                                                         : SC_RESTORE;
    // As from the system menu or the caption: the platform's own command.
    ::SendMessageW(form.Handle(), WM_SYSCOMMAND, command, 0);
}

void ScenarioRunner::Answer(const ScenarioStep& step) {
    if (step.Target == u"msg")
        cl::DialogAnswerQueue::PushAnswer(step.Number);
    else
        cl::DialogAnswerQueue::PushFileName(step.Args[0]);
}

void ScenarioRunner::File(const ScenarioStep& step) {
    const auto wide = [](const cl::ustring& path) { return std::wstring(path.begin(), path.end()); };
    if (step.Target == u"copy") {
        if (!::CopyFileW(wide(step.Args[0]).c_str(), wide(step.Args[1]).c_str(), FALSE))
            throw StepFailure(step, u"cannot copy \"" + step.Args[0] + u"\" to \"" + step.Args[1] + u"\"");
        return;
    }
    if (step.Target == u"readonly") {
        if (!::SetFileAttributesW(wide(step.Args[0]).c_str(), FILE_ATTRIBUTE_READONLY))
            throw StepFailure(step, u"cannot mark \"" + step.Args[0] + u"\" read-only");
        return;
    }
    // delete: every file the name or mask matches, at least one.
    const cl::ustring folder = step.Args[0].substr(0, step.Args[0].find_last_of(u"\\/") + 1);
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(wide(step.Args[0]).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) throw StepFailure(step, u"no file \"" + step.Args[0] + u"\"");
    bool failed = false;
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        const cl::ustring name(found.cFileName, found.cFileName + std::char_traits<wchar_t>::length(found.cFileName));
        failed |= !::DeleteFileW(wide(folder + name).c_str());
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    if (failed) throw StepFailure(step, u"cannot delete every \"" + step.Args[0] + u"\"");
}

void ScenarioRunner::Wait(int milliseconds) {
    const ULONGLONG end = ::GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
    for (ULONGLONG now = ::GetTickCount64(); now < end; now = ::GetTickCount64()) {
        Settle();
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
    }
    Settle();
}

void ScenarioRunner::Await(const ScenarioStep& step) {
    // As long as a slow machine may take to write a file, unless the step
    // names its own deadline.
    constexpr ULONGLONG kAwaitMs = 30000;
    const ULONGLONG end = ::GetTickCount64() + (step.Number > 0 ? static_cast<ULONGLONG>(step.Number) : kAwaitMs);
    while (!cl::FileExists(step.Args[0])) {
        if (::GetTickCount64() > end) throw StepFailure(step, u"no file \"" + step.Args[0] + u"\" came");
        Settle();
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    Settle();
}

void ScenarioRunner::Dump() {
    log_ << ScenarioProbe::Take().ToJson() << '\n' << std::flush;
}

void ScenarioRunner::Shot(const ScenarioStep& step) {
    // The open dialog when there is one, else the main window.
    cl::TCustomForm* form = NewestModalWindow();
    if (!form) form = application_.MainForm();
    if (!form || !form->HandleAllocated()) throw StepFailure(step, u"no window to picture");
    ::RedrawWindow(form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    Settle();
    const auto picture = testing_support::ScreenCapture::FromWindow(form->Handle());
    if (!picture.SavePng(testing_support::ScreenshotPath("app", cl::Utf8Encode(step.Args[0]))))
        throw StepFailure(step, u"cannot write \"" + step.Args[0] + u"\"");
}

void ScenarioRunner::Close() {
    cl::TCustomForm* form = application_.MainForm();
    if (!form) return;
    const HWND window = form->HandleAllocated() ? form->Handle() : nullptr;
    form->Close();
    Settle();
    closed_ = application_.Terminated() || !window || !::IsWindow(window) || !::IsWindowVisible(window);
    // The boxes the closing asked go before the outcome.
    LogDialogs();
    log_ << ScenarioDump::ClosedJson(closed_) << '\n' << std::flush;
}

void ScenarioRunner::Settle() {
    application_.ProcessMessages();
}

void ScenarioRunner::WatchPopupMenus() {
    for (cl::TComponent* c : ScenarioComponents::OnVisibleForms()) {
        auto* menu = StepAs<cl::TPopupMenu>(*c);
        if (!menu || !watched_.insert(menu).second) continue;
        menu->OnPopup = [this, menu, previous = menu->OnPopup](cl::TObject* sender) {
            cl::CallOutLast(previous, sender);
            if (!pendingMenu_.empty()) openedMenu_ = menu;
        };
    }
}

void ScenarioRunner::PickFromOpenedMenu() {
    cl::TPopupMenu* menu = std::exchange(openedMenu_, nullptr);
    if (!menu) return;
    const cl::ustring name = std::exchange(pendingMenu_, {});
    cl::TMenuItem* item = FindMenuItem(menu->Items(), Lower(name));
    // The menu closes before its item runs, as it does under the mouse.
    if (auto* skinned = StepAs<skinforms::TbsSkinPopupMenu>(*menu); skinned && skinned->Host())
        skinned->Host()->CloseMenu();
    Settle();
    ScenarioStep step;
    step.Line = pendingMenuLine_;
    if (!item) throw StepFailure(step, u"the menu \"" + menu->Name() + u"\" has no item \"" + name + u"\"");
    if (!item->Enabled() || !item->Visible()) return;
    try {
        item->Click();
    } catch (...) {
        application_.HandleException(std::current_exception());
    }
    Settle();
}

void ScenarioRunner::LogDialogs() {
    const auto& records = cl::DialogAnswerQueue::Records();
    for (; dialogsLogged_ < records.size(); ++dialogsLogged_) {
        const auto& r = records[dialogsLogged_];
        log_ << ScenarioDump::DialogJson(DumpMessage{r.Kind, r.Caption, r.Text}, r.Answered) << '\n';
        if (r.Kind == u"exception" && !r.Answered) {
            log_ << ScenarioDump::ErrorJson(u"an exception reached the default display unanswered: " + r.Text) << '\n';
            exceptionUnanswered_ = true;
        }
    }
    log_ << std::flush;
}

} // namespace scenario
