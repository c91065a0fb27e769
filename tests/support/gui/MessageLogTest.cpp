#include "tests/support/gui/MessageLog.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

using testing_support::MessageLog;

namespace {

constexpr UINT kLogA = WM_APP + 1;
constexpr UINT kLogB = WM_APP + 2;
constexpr UINT kLogC = WM_APP + 3;
constexpr UINT kLogD = WM_APP + 4;

} // namespace

TEST(MessageLog, OrderAllowsOthersBetweenAndCountsRepeats) {
    wintest::FormPtr form(wintest::MakeShownForm());
    auto* box = new wintest::ColorBox(form.get());
    box->SetParent(form.get());
    MessageLog log(*box);
    for (UINT msg : {kLogA, kLogB, kLogC, kLogB}) box->Perform(msg, msg - WM_APP, -1);

    struct Case {
        std::initializer_list<UINT> order;
        bool arrived;
    };
    const Case cases[] = {
        {{kLogA, kLogB, kLogC}, true}, {{kLogA, kLogC, kLogB}, true},  {{kLogB, kLogB}, true}, {{}, true},
        {{kLogC, kLogA}, false},       {{kLogB, kLogB, kLogB}, false}, {{kLogD}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(bool(log.ArrivedInOrder(c.order)), c.arrived);
    EXPECT_TRUE(log.NoneArrived({kLogD, WM_PAINT}));
    EXPECT_FALSE(log.NoneArrived({kLogD, kLogC}));
    EXPECT_EQ(log.Count(kLogB), 2);
    ASSERT_EQ(log.Of(kLogB).size(), 2u);
    EXPECT_EQ(log.Of(kLogB)[1].wParam, 2u);
    EXPECT_EQ(log.Of(kLogB)[1].lParam, -1);
    EXPECT_EQ(box->received, log.Ids()); // the control still got every message, after the log
}

// What reaches the window itself, sent or posted and dispatched, is logged in
// the order it arrives.
TEST(MessageLog, HearsTheWindowsOwnMessages) {
    wintest::FormPtr form(wintest::MakeShownForm());
    auto* panel = new wintest::ColorPanel(form.get());
    panel->SetParent(form.get());
    panel->SetBounds(0, 0, 50, 50);
    MessageLog log(*panel);
    ::PostMessageW(panel->Handle(), kLogA, 7, 8);
    panel->SetBounds(0, 0, 80, 60);
    ::SendMessageW(panel->Handle(), kLogB, 0, 0);
    wintest::PumpUntil([&] { return log.Count(kLogA) == 1; });
    EXPECT_TRUE(log.ArrivedInOrder({WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_SIZE, kLogB, kLogA}));
    ASSERT_EQ(log.Of(kLogA).size(), 1u);
    EXPECT_EQ(log.Of(kLogA)[0].wParam, 7u);
    EXPECT_EQ(log.Of(kLogA)[0].lParam, 8);
}

// The hook comes off with either side; a log outliving its control keeps what
// it heard, and a control outliving one log still reaches the other.
TEST(MessageLog, EitherSideMayGoFirst) {
    wintest::FormPtr form(wintest::MakeShownForm());
    auto* box = new wintest::ColorBox(form.get());
    box->SetParent(form.get());
    MessageLog survivor(*box);
    {
        MessageLog brief(*box);
        box->Perform(kLogA);
        EXPECT_EQ(brief.Count(kLogA), 1);
    }
    box->Perform(kLogB);
    EXPECT_TRUE(survivor.ArrivedInOrder({kLogA, kLogB}));
    EXPECT_EQ(box->received.back(), kLogB);

    cl::FreeComponent(box);
    EXPECT_FALSE(survivor.Recording());
    EXPECT_EQ(survivor.Count(kLogB), 1);
}
