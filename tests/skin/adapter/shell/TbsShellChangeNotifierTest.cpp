// The folder watcher under Wine with a message pump, in temporary folders: a
// new file reaches OnChange on the user-interface thread, a size-only change
// does not with the default filters, a missing root ends the worker, the
// notifier's end ends the worker and drops a change still on its way, and new
// options of a running watcher take effect without a change in the old folder;
// the watched folder itself removed or renamed is reported once and ends the
// worker, and a change made while the watch is renewed is not lost.
#include "skin/adapter/shell/TbsShellChangeNotifier.h"

#include "classlib/gui/ole/OleInitializer.h"
#include "skin/adapter/shell/ShellFolders.h"
#include "tests/skin/adapter/shell/TempFolderTree.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <memory>

using cl::ustring;
using namespace skinadapter;

namespace {

constexpr int kDeliveryBudgetMs = 2000;

class ShellChangeNotifierTest : public ::testing::Test {
protected:
    void SetUp() override {
        wintest::App();
        StartShellFolders();
    }
    void TearDown() override { StopShellFolders(); }

    // A notifier on folder that counts its calls and notes their thread.
    std::unique_ptr<TbsShellChangeNotifier> Watch(const ustring& folder) {
        auto notifier = std::make_unique<TbsShellChangeNotifier>();
        notifier->SetRoot(folder);
        notifier->SetWatchSubTree(false);
        notifier->SetOnChange([this] {
            ++calls;
            callThread = ::GetCurrentThreadId();
        });
        // The worker takes its watch on its own thread: a change made before
        // that could fall in the same tick of the file system's clock as the
        // folder's last look, and then would not show in its time of last change.
        EXPECT_TRUE(wintest::PumpUntil([&] { return notifier->WatchedFolder() == folder || !notifier->Watching(); },
                                       kDeliveryBudgetMs));
        return notifier;
    }

    cl::OleInitializer ole;
    shelltest::TempFolderTree tree{u"watch"};
    int calls = 0;
    DWORD callThread = 0;
};

TEST_F(ShellChangeNotifierTest, NewFileCallsOnChangeOnTheUserInterfaceThread) {
    const auto notifier = Watch(tree.Root());
    EXPECT_TRUE(notifier->Watching());
    tree.File(u"new.txt");
    EXPECT_TRUE(wintest::PumpUntil([&] { return calls > 0; }, kDeliveryBudgetMs));
    EXPECT_EQ(callThread, ::GetCurrentThreadId());
}

TEST_F(ShellChangeNotifierTest, SizeOnlyChangeIsNotReportedWithTheDefaultFilters) {
    tree.File(u"grows.txt", 10);
    const auto notifier = Watch(tree.Root());
    tree.File(u"grows.txt", 5000, true);
    // A pause the check needs: a renewal of the watch passes with nothing reported.
    wintest::PumpFor(500);
    EXPECT_EQ(calls, 0);
    tree.File(u"other.txt");
    EXPECT_TRUE(wintest::PumpUntil([&] { return calls > 0; }, kDeliveryBudgetMs));
}

TEST_F(ShellChangeNotifierTest, TheWatchedFolderRemovedOrRenamedIsReportedOnce) {
    struct Case {
        const char* What;
        std::function<void(const ustring&)> Change;
    };
    const Case cases[] = {
        {"removed", [](const ustring& folder) { EXPECT_TRUE(cl::RemoveDir(folder)); }},
        {"renamed",
         [](const ustring& folder) {
             ::MoveFileW(cl::WidePath(folder).c_str(), cl::WidePath(folder + u" moved").c_str());
         }},
    };
    for (const Case& c : cases) {
        const ustring folder = tree.Folder(u"shown");
        calls = 0;
        const auto notifier = Watch(folder);
        c.Change(folder);
        EXPECT_TRUE(wintest::PumpUntil([&] { return calls > 0; }, kDeliveryBudgetMs)) << c.What;
        EXPECT_EQ(callThread, ::GetCurrentThreadId()) << c.What;
        // The worker ends, as on a folder that cannot be watched.
        EXPECT_TRUE(wintest::PumpUntil([&] { return !notifier->Watching(); }, kDeliveryBudgetMs)) << c.What;
        // The worker has ended, its last change handed over: none can follow.
        wintest::App().ProcessMessages();
        EXPECT_EQ(calls, 1) << c.What;
        shelltest::RemoveTree(folder + u" moved");
    }
}

// Changes made one after another across many renewals of the watch: each is
// reported, none lost between letting the watch go and taking it again.
TEST_F(ShellChangeNotifierTest, ChangesAcrossRenewalsOfTheWatchAreAllSeen) {
    const auto notifier = Watch(tree.Root());
    for (int i = 0; i < 6; ++i) {
        const int before = calls;
        tree.File(u"file" + cl::IntToStr(i) + u".txt");
        EXPECT_TRUE(wintest::PumpUntil([&] { return calls > before; }, kDeliveryBudgetMs)) << i;
        // A pause the test is about: the next change comes after the watch was renewed.
        wintest::PumpFor(300);
    }
    EXPECT_TRUE(notifier->Watching());
}

TEST_F(ShellChangeNotifierTest, MissingRootEndsTheWorkerAndTheNotifierStillGoesQuietly) {
    auto notifier = Watch(tree.Path(u"missing"));
    EXPECT_TRUE(wintest::PumpUntil([&] { return !notifier->Watching(); }, kDeliveryBudgetMs));
    tree.File(u"new.txt");
    // The worker has ended: nothing is on its way.
    wintest::App().ProcessMessages();
    EXPECT_EQ(calls, 0);
    notifier.reset();
}

TEST_F(ShellChangeNotifierTest, EndingTheNotifierEndsTheWorkerWhileNothingChanges) {
    auto notifier = Watch(tree.Root());
    ASSERT_TRUE(notifier->Watching());
    // The destructor joins the worker, so returning here is the proof.
    notifier.reset();
    tree.File(u"after.txt");
    wintest::App().ProcessMessages();
    EXPECT_EQ(calls, 0);
}

TEST_F(ShellChangeNotifierTest, ChangeOnItsWayIsDroppedWhenTheNotifierGoes) {
    auto notifier = Watch(tree.Root());
    tree.File(u"new.txt");
    // The worker hands the change over, but no message is handled before
    // the notifier goes.
    EXPECT_TRUE(wintest::WaitUntilPosted(kDeliveryBudgetMs));
    notifier.reset();
    wintest::App().ProcessMessages();
    EXPECT_EQ(calls, 0);
}

TEST_F(ShellChangeNotifierTest, OnChangeMayFreeItsNotifier) {
    auto notifier = Watch(tree.Root());
    notifier->SetOnChange([&] {
        ++calls;
        notifier.reset();
    });
    tree.File(u"new.txt");
    EXPECT_TRUE(wintest::PumpUntil([&] { return notifier == nullptr; }, kDeliveryBudgetMs));
    EXPECT_EQ(calls, 1);
}

TEST_F(ShellChangeNotifierTest, NewRootOfARunningWatcherTakesEffectWithoutAChangeInTheOldOne) {
    const ustring first = tree.Folder(u"first");
    const ustring second = tree.Folder(u"second");
    const auto notifier = Watch(first);
    notifier->SetRoot(second);
    EXPECT_TRUE(wintest::PumpUntil([&] { return notifier->WatchedFolder() == second; }, kDeliveryBudgetMs));
    tree.File(u"second\\new.txt");
    EXPECT_TRUE(wintest::PumpUntil([&] { return calls > 0; }, kDeliveryBudgetMs));
    const int before = calls;
    tree.File(u"first\\new.txt");
    // A pause the check needs: the old folder's change stays unreported.
    wintest::PumpFor(400);
    EXPECT_EQ(calls, before);
}

TEST_F(ShellChangeNotifierTest, RootTextsDifferingOnlyInLetterCaseChangeNothing) {
    TbsShellChangeNotifier notifier;
    notifier.SetRoot(u"c:\\");
    EXPECT_EQ(notifier.Root(), u"C:\\");
    notifier.SetRoot(u"C:\\Data");
    EXPECT_EQ(notifier.Root(), u"C:\\Data");
    EXPECT_FALSE(notifier.Watching());
}

TEST(NotifyFlagsFromFilters, EachFilterBecomesItsPlatformFlag) {
    struct Case {
        TNotifyFilters filters;
        DWORD flags;
    };
    const Case cases[] = {
        {{}, 0},
        {{nfFileNameChange, nfDirNameChange}, 0x3},
        {{nfAttributeChange}, 0x4},
        {{nfSizeChange}, 0x8},
        {{nfWriteChange}, 0x10},
        {{nfSecurityChange}, 0x100},
        {{nfFileNameChange, nfSecurityChange}, 0x101},
    };
    for (const Case& c : cases) EXPECT_EQ(NotifyFlagsFromFilters(c.filters), c.flags);
}

} // namespace
