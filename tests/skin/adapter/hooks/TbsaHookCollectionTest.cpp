// The adapter's window hooking on the class library's chains, in windows
// under Wine: several hooks on one control see each message newest first,
// removing the only hook gives the control back its own procedure, a raw
// window whose procedure someone replaced after us keeps that procedure, a
// hook that throws is reported and the next hook still runs, and a control's
// re-created window keeps its hook.
#include "skin/adapter/hooks/TbsaHookCollection.h"

#include "tests/skin/adapter/hooks/AdapterTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using skinadapter::TbsaHookCollection;

namespace {

// Numbers from WM_APP up are left to applications, so the edit and static windows used here give
// this one no meaning of their own.
constexpr UINT kProbe = WM_APP + 17;

} // namespace

class HookCollectionTest : public ::testing::Test {
protected:
    // The form must stay declared before the memo, whose initialiser already uses it.
    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
    cl::TMemo* memo = adaptertest::AddMemo(*form, u"Memo", 5);
    std::vector<int> seen;

    // The id is noted before the message is passed on, so seen lists the hooks in the order they
    // were entered. The handler keeps a pointer to the fixture; the collections are locals of the
    // tests and go first.
    skinadapter::HookHandler Recorder(int id) {
        return [this, id](cl::TMessage& m, const cl::TWndMethod& previous) {
            if (m.Msg == kProbe) seen.push_back(id);
            previous(m);
        };
    }
};

namespace {

// A raw window of the platform's own class, outside the class library.
struct RawWindow {
    RawWindow()
        : handle(::CreateWindowExW(0, L"STATIC", L"raw", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr)) {}
    ~RawWindow() {
        // A test may have destroyed the window already, so the handle is checked first.
        if (::IsWindow(handle)) ::DestroyWindow(handle);
    }
    HWND handle;
};

// A window procedure is a plain function without room for captured state, so what it needs lives
// in globals.
WNDPROC gReplacedProc = nullptr;
int gReplacementCalls = 0;

LRESULT CALLBACK ReplacementProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == kProbe) ++gReplacementCalls;
    // The stored value goes through CallWindowProcW because the platform may hand out a special
    // handle in place of a callable address.
    return ::CallWindowProcW(gReplacedProc, window, msg, wParam, lParam);
}

} // namespace

TEST_F(HookCollectionTest, TwoHooksOnOneControlSeeEachMessageNewestFirst) {
    // Two collections are needed for two hooks, as one collection refuses a second hook on the
    // same control.
    TbsaHookCollection older;
    TbsaHookCollection newer;
    ASSERT_TRUE(older.AddControl(memo, Recorder(1)));
    ASSERT_TRUE(newer.AddControl(memo, Recorder(2)));
    EXPECT_FALSE(newer.AddControl(memo, Recorder(3))) << "one hook per control and collection";

    ::SendMessageW(memo->Handle(), kProbe, 0, 0);
    EXPECT_EQ(seen, (std::vector<int>{2, 1}));
    EXPECT_EQ(newer.Count(), 1);
}

TEST_F(HookCollectionTest, RemovingTheOnlyHookGivesTheControlItsOwnProcedureBack) {
    TbsaHookCollection hooks;
    hooks.AddControl(memo, Recorder(1));
    ASSERT_TRUE(hooks.RemoveControl(memo));
    EXPECT_EQ(hooks.Count(), 0);

    ::SendMessageW(memo->Handle(), kProbe, 0, 0);
    memo->SetText(u"still an edit");
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(memo->Text(), u"still an edit");
    // Asked of the window itself, not the control: "still an edit" has 13 characters, so the text
    // really reached the platform's edit.
    EXPECT_EQ(::GetWindowTextLengthW(memo->Handle()), 13);
}

TEST_F(HookCollectionTest, RawWindowHookedAndUnhookedGetsItsProcedureBack) {
    RawWindow raw;
    const LONG_PTR original = ::GetWindowLongPtrW(raw.handle, GWLP_WNDPROC);
    TbsaHookCollection hooks;
    ASSERT_TRUE(hooks.AddWindow(raw.handle, Recorder(1), {}));
    ::SendMessageW(raw.handle, kProbe, 0, 0);
    ASSERT_TRUE(hooks.RemoveWindow(raw.handle));
    ::SendMessageW(raw.handle, kProbe, 0, 0);

    // The probe was sent twice, but the second came after the removal, so a single entry remains.
    EXPECT_EQ(seen, std::vector<int>{1});
    EXPECT_EQ(::GetWindowLongPtrW(raw.handle, GWLP_WNDPROC), original);
}

TEST_F(HookCollectionTest, RawWindowReplacedByOthersAfterUsKeepsTheNewerProcedure) {
    RawWindow raw;
    TbsaHookCollection hooks;
    hooks.AddWindow(raw.handle, Recorder(1), {});
    gReplacementCalls = 0;
    // The value returned is the hook's procedure, still in place at this moment. ReplacementProc
    // goes on calling it after the removal below, so it has to keep forwarding even when its hook
    // is gone.
    gReplacedProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(raw.handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ReplacementProc)));

    ASSERT_TRUE(hooks.RemoveWindow(raw.handle));
    EXPECT_EQ(::GetWindowLongPtrW(raw.handle, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&ReplacementProc));
    ::SendMessageW(raw.handle, kProbe, 0, 0);
    EXPECT_EQ(gReplacementCalls, 1);
    EXPECT_TRUE(seen.empty()) << "our hook passes everything on once taken off";
    ::SetWindowTextW(raw.handle, L"works");
    wchar_t text[16]{};
    ::GetWindowTextW(raw.handle, text, 16);
    EXPECT_STREQ(text, L"works") << "the window's own procedure is still reached";
}

TEST_F(HookCollectionTest, HookThatThrowsIsReportedAndTheNextHookRuns) {
    TbsaHookCollection older;
    TbsaHookCollection newer;
    older.AddControl(memo, Recorder(1));
    // This handler never calls the previous procedure, so the 1 recorded after the 2 can only come
    // from the collection carrying on by itself after the exception.
    newer.AddControl(memo, [this](cl::TMessage& m, const cl::TWndMethod&) {
        if (m.Msg == kProbe) {
            seen.push_back(2);
            throw std::runtime_error("hook failed");
        }
    });
    adaptertest::ReportCounter counter;

    ::SendMessageW(memo->Handle(), kProbe, 0, 0);
    EXPECT_EQ(seen, (std::vector<int>{2, 1}));
    EXPECT_EQ(counter.reports, 1);
}

TEST_F(HookCollectionTest, RecreatedWindowKeepsItsHook) {
    TbsaHookCollection hooks;
    hooks.AddControl(memo, Recorder(1));
    // The memo gets a new window here, so a hook tied to the old handle alone would miss the
    // probe.
    memo->DestroyHandle();
    memo->HandleNeeded();
    ASSERT_NE(memo->Handle(), nullptr);

    ::SendMessageW(memo->Handle(), kProbe, 0, 0);
    EXPECT_EQ(seen, std::vector<int>{1});
}

TEST_F(HookCollectionTest, DestroyedRawWindowTellsItsOwnerOnce) {
    auto raw = std::make_unique<RawWindow>();
    TbsaHookCollection hooks;
    std::vector<HWND> gone;
    // Copied out because the reset below deletes the object that holds the handle.
    const HWND handle = raw->handle;
    hooks.AddWindow(handle, Recorder(1), [&](HWND w) { gone.push_back(w); });
    raw.reset();
    // DestroyWindow delivers its messages before it returns, so the owner has been told without
    // any pumping.
    EXPECT_EQ(gone, std::vector<HWND>{handle});
    // The entry outlives its window: removing it afterwards still finds it.
    EXPECT_TRUE(hooks.RemoveWindow(handle));
    wintest::App().ProcessMessages();
}
