/*
 * Exercises three ways to hook window messages: a WindowSubclass on a raw platform window,
 * application hooks that see queued messages before dispatch, and window-procedure hooks on a
 * form. The hooks write to locals captured by reference; a test sends or posts a private message
 * and then reads those locals. Together the tests pin the calling order (newest first), removal
 * out of order or in the middle of a message, and the handling of a hook that throws. A sent
 * message has run its hooks when the call returns, but a posted one needs ProcessMessages first.
 */
#include "tests/support/gui/WinTestSupport.h"

#include "classlib/gui/window/WindowSubclass.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace cl;
using wintest::App;

namespace {

// Numbers from WM_APP up are left to applications, so the STATIC class gives this one no meaning
// of its own.
constexpr UINT Probe = WM_APP + 21;

TEST(WindowSubclassTest, HooksOnAPlatformWindowComeOffInAnyOrder) {
    App();
    const HWND window = ::CreateWindowExW(0, L"STATIC", L"raw", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                          ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    std::string trace;
    // The letter is added before next runs, so the trace shows the order in which hooks are
    // entered. Without the call to next, older hooks would not see the message.
    auto hook = [&](char name) {
        return [&trace, name](TMessage& m, const TWndMethod& next) {
            if (m.Msg == Probe) trace += name;
            next(m);
        };
    };
    auto first = std::make_unique<WindowSubclass>(window, hook('1'));
    auto second = std::make_unique<WindowSubclass>(window, hook('2'));
    auto third = std::make_unique<WindowSubclass>(window, hook('3'));
    ::SendMessageW(window, Probe, 0, 0);
    EXPECT_EQ(trace, "321");
    // Takes out the middle hook and then the oldest, so the newest must reach the platform
    // procedure past two hooks that are gone.
    second.reset();
    first.reset();
    trace.clear();
    ::SendMessageW(window, Probe, 0, 0);
    EXPECT_EQ(trace, "3");
    // The window's text still answers through the platform procedure.
    wchar_t text[8] = {};
    ::GetWindowTextW(window, text, 8);
    EXPECT_EQ(std::wstring(text), L"raw");
    ::DestroyWindow(window);
    // The hook object outlives its window here, so it must have noticed the destruction by itself.
    EXPECT_FALSE(third->Attached());
}

TEST(WindowSubclassTest, AThrowingHookIsReportedAndTheMessageStillHandled) {
    App();
    // Records left by an earlier test would spoil the exact count below.
    DialogAnswerQueue::Clear();
    const HWND window = ::CreateWindowExW(0, L"STATIC", L"text", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                          ::GetModuleHandleW(nullptr), nullptr);
    // Throws before next is called, so the length 4 can only come from the message being passed on
    // after the exception was caught.
    WindowSubclass hook(window, [](TMessage& m, const TWndMethod& next) {
        if (m.Msg == WM_GETTEXTLENGTH) throw EConvertError(u"hook failed");
        next(m);
    });
    EXPECT_EQ(::GetWindowTextLengthW(window), 4);
    ASSERT_EQ(DialogAnswerQueue::Records().size(), 1u);
    EXPECT_EQ(DialogAnswerQueue::Records()[0].Text, u"hook failed");
    ::DestroyWindow(window);
}

TEST(MessageHookTest, PreDispatchHooksComeOffByTokenInAnyOrder) {
    App();
    std::string trace;
    auto add = [&](char name, bool handles) {
        return App().AddMessageHook([&trace, name, handles](MSG& msg, bool& handled) {
            if (msg.message != WM_APP + 30) return;
            trace += name;
            handled = handles;
        });
    };
    const auto menuA = add('a', false);
    const auto menuB = add('b', false);
    const auto menuC = add('c', false);
    // A thread message belongs to no window, so only the pre-dispatch hooks can record it.
    auto post = [&] {
        ::PostThreadMessageW(::GetCurrentThreadId(), WM_APP + 30, 0, 0);
        App().ProcessMessages();
    };
    post();
    EXPECT_EQ(trace, "cba");
    App().RemoveMessageHook(menuB); // the menus close out of order
    trace.clear();
    post();
    EXPECT_EQ(trace, "ca");
    // Being the newest, this hook is asked first, and by setting handled it keeps the message from
    // c and a.
    const auto eater = add('e', true);
    trace.clear();
    post();
    EXPECT_EQ(trace, "e");
    for (auto t : {menuA, eater, menuC}) App().RemoveMessageHook(t);
    trace.clear();
    post();
    EXPECT_EQ(trace, "");
}

// A menu-like owner counts what its hook sees; a newer hook takes that hook
// off and frees the owner. The hook checks `removed` (outside the owner)
// before it touches the owner, so a call after removal shows as a flag.
struct RemovalProbe {
    std::unique_ptr<int> owner = std::make_unique<int>(0);
    bool removed = false;
    bool ranAfterRemoval = false;
    void Victim() {
        if (removed) {
            ranAfterRemoval = true;
            return;
        }
        ++*owner;
    }
    // The flag is set before remove() runs, so even a call made during the removal counts as late.
    void RemoveAndFree(const std::function<void()>& remove) {
        if (removed) return;
        removed = true;
        remove();
        owner.reset();
    }
};

TEST(MessageHookTest, AHookRemovedByAnotherDuringAMessageIsNotCalledForIt) {
    App();
    RemovalProbe probe;
    const auto victim = App().AddMessageHook([&](MSG& msg, bool&) {
        if (msg.message == WM_APP + 31) probe.Victim();
    });
    // Added after the victim and therefore called before it for the same message.
    const auto remover = App().AddMessageHook([&](MSG& msg, bool&) {
        if (msg.message == WM_APP + 31) probe.RemoveAndFree([&] { App().RemoveMessageHook(victim); });
    });
    ::PostThreadMessageW(::GetCurrentThreadId(), WM_APP + 31, 0, 0);
    App().ProcessMessages();
    // The hook refers to locals of this test, so it must not stay registered after they are gone.
    App().RemoveMessageHook(remover);
    EXPECT_TRUE(probe.removed);
    EXPECT_FALSE(probe.ranAfterRemoval);
}

TEST(MessageHookTest, AWindowProcHookRemovedByAnotherDuringAMessageIsNotCalledForIt) {
    auto* form = wintest::MakeShownForm();
    RemovalProbe probe;
    const auto victim = form->InstallWindowProcHook([&](TMessage& m, const TWndMethod& next) {
        if (m.Msg == Probe) probe.Victim();
        next(m);
    });
    form->InstallWindowProcHook([&](TMessage& m, const TWndMethod& next) {
        if (m.Msg == Probe) probe.RemoveAndFree([&] { form->RemoveWindowProcHook(victim); });
        next(m);
    });
    form->Perform(Probe);
    EXPECT_TRUE(probe.removed);
    EXPECT_FALSE(probe.ranAfterRemoval);
    EXPECT_EQ(form->WindowProcHookCount(), 1);
    FreeComponent(form);
}

TEST(MessageHookTest, ProcessMessagesIsReentrantWhileATargetWindowGoes) {
    auto* form = wintest::MakeShownForm();
    auto* victim = new TForm(&App());
    victim->HandleNeeded();
    int nested = 0;
    form->InstallWindowProcHook([&](TMessage& m, const TWndMethod& next) {
        if (m.Msg == WM_APP + 40) {
            ++nested;
            App().ProcessMessages(); // pumps the release of the other form
            return;
        }
        next(m);
    });
    ::PostMessageW(form->Handle(), WM_APP + 40, 0, 0);
    // The form is not freed here but by a later message. The order of posting matters: WM_APP + 40
    // comes first, its nested pump frees this form, and the message posted last is aimed at a
    // window that is going away.
    victim->Release();
    ::PostMessageW(victim->Handle(), WM_APP + 41, 0, 0);
    // Read while the released form still counts, hence one fewer afterwards.
    const int before = Screen->FormCount();
    App().ProcessMessages();
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(Screen->FormCount(), before - 1);
    FreeComponent(form);
}

} // namespace
