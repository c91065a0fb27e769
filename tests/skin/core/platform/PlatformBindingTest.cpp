/*
 * Tests how the two platform objects bind optional system entries through a loader that counts
 * loads and frees and can hide or replace names. Start and End are counted, and the theme library
 * has a further count of its own, which the acquire and release calls move. After the last End the
 * loader must have nothing outstanding. One test runs itself in a separate process to see whether
 * the process-wide bindings outlast other statics, and the last two cover MMX detection.
 */
#include "skin/core/platform/AnimationPlatform.h"
#include "skin/core/platform/CpuFeatures.h"
#include "skin/core/platform/SkinUtilsPlatform.h"
#include "tests/skin/core/platform/TestLibraryLoader.h"
#include "tests/support/ThisTestAlone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

using namespace skincore;

namespace {

TEST(PlatformBinding, EachMissingLibraryOrEntryLeavesOnlyItsOwnBindingEmpty) {
    // Each row names what is hidden and what must still be bound. A missing library takes all of
    // its entries with it, as user32.dll does for three columns, while a missing entry clears only
    // its own. The empty name hides nothing.
    const struct {
        const char* missing;
        bool scrollBars, layered, update, dwm, transitions, msimg32;
    } cases[] = {
        {"", true, true, true, true, true, true},
        {"user32.dll", false, false, false, true, true, true},
        {"GetScrollBarInfo", false, true, true, true, true, true},
        {"SetLayeredWindowAttributes", true, false, true, true, true, true},
        {"UpdateLayeredWindow", true, true, false, true, true, true},
        {"dwmapi.dll", true, true, true, false, false, true},
        {"DwmIsCompositionEnabled", true, true, true, false, true, true},
        {"DwmSetWindowAttribute", true, true, true, true, false, true},
        {"msimg32.dll", true, true, true, true, true, false},
        {"TransparentBlt", true, true, true, true, true, false},
        {"uxtheme.dll", true, true, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        TestLibraryLoader loader;
        loader.SetMissing(c.missing);
        SkinUtilsPlatform utils;
        utils.Start(loader);
        AnimationPlatform animation;
        animation.Start(loader);
        EXPECT_EQ(utils.GetScrollBarInfo != nullptr, c.scrollBars);
        EXPECT_EQ(utils.SetLayeredWindowAttributes != nullptr, c.layered);
        EXPECT_EQ(utils.LayeredWindowsAvailable(), c.layered);
        EXPECT_EQ(utils.UpdateLayeredWindow != nullptr, c.update);
        EXPECT_EQ(utils.DwmIsCompositionEnabled != nullptr, c.dwm);
        EXPECT_EQ(utils.DwmSetWindowAttribute != nullptr, c.transitions);
        // True only when the entry is bound and the call reports composition on, which the test
        // loader's default does.
        EXPECT_EQ(utils.CompositionEnabled(), c.dwm);
        EXPECT_EQ(animation.Msimg32Available(), c.msimg32);
        EXPECT_TRUE(utils.IsNT);
        animation.End();
        utils.End();
        // Holds for every row, so a library that was loaded but lacked an entry is given back too.
        EXPECT_EQ(loader.Outstanding(), 0);
    }
}

TEST(PlatformBinding, MissingDwmapiIsNeitherCalledNorFreed) {
    TestLibraryLoader loader;
    loader.SetMissing("dwmapi.dll");
    SkinUtilsPlatform utils;
    utils.Start(loader);
    utils.End();
    // No handle was obtained, so End has none to give back.
    EXPECT_EQ(loader.Loads("dwmapi.dll"), 0);
    EXPECT_EQ(loader.Frees("dwmapi.dll"), 0);
}

TEST(PlatformBinding, AnimationUnitsSkipMsimg32OnVersion4AndWithoutAnyReason) {
    // The library is wanted when the major version is not 4 and at least one of two reasons holds:
    // layered windows or the theme library. The rows on 5.3 take away one reason at a time.
    const struct {
        TbsOsVersion version;
        const char* missing;
        bool msimg32;
    } cases[] = {
        {{4, 0, 2}, "", false}, // NT 4
        {{4, 10, 1}, "", false}, // the 4.x consumer family
        {{5, 0, 2}, "", true},
        {{5, 3, 1}, "", true}, // layered windows are reason enough
        {{5, 3, 1}, "SetLayeredWindowAttributes", true}, // the theme library is reason enough
        {{5, 3, 1}, "uxtheme.dll", true},
    };
    for (const auto& c : cases) {
        TestLibraryLoader loader(nullptr, c.version);
        loader.SetMissing(c.missing);
        AnimationPlatform animation;
        animation.Start(loader);
        EXPECT_EQ(animation.Msimg32Available(), c.msimg32) << c.version.Major << "." << c.version.Minor;
        EXPECT_EQ(animation.IsWin4(), c.version.Major == 4);
        EXPECT_EQ(animation.IsWinNT(), c.version.PlatformId == 2);
    }
    // With both reasons gone the library is not even loaded, although the loader could supply it.
    TestLibraryLoader loader(nullptr, {5, 3, 1});
    loader.SetMissing("SetLayeredWindowAttributes");
    loader.SetMissing("uxtheme.dll");
    AnimationPlatform animation;
    animation.Start(loader);
    EXPECT_FALSE(animation.Msimg32Available());
    EXPECT_EQ(loader.Loads("msimg32.dll"), 0);
}

// The start holds one reference to the theme library and every acquire one
// more; only the release that brings the count to 0 frees it, a release at 0
// keeps it at 0, and the end gives back whatever is still held.
TEST(PlatformBinding, TheThemeLibraryIsCountedAcrossAcquiresAndReleases) {
    TestLibraryLoader loader;
    AnimationPlatform animation;
    EXPECT_FALSE(animation.AcquireUxTheme()); // nothing before the start
    animation.Start(loader);
    EXPECT_TRUE(animation.UxThemeAvailable());
    EXPECT_TRUE(animation.ThemeActive());
    EXPECT_TRUE(animation.AcquireUxTheme());
    // The count is now 2, but the library was loaded just once, by the start.
    EXPECT_EQ(loader.Loads("uxtheme.dll"), 1);
    animation.ReleaseUxTheme();
    EXPECT_EQ(loader.Frees("uxtheme.dll"), 0);
    EXPECT_NE(animation.IsThemeActive, nullptr);
    animation.ReleaseUxTheme();
    EXPECT_EQ(loader.Frees("uxtheme.dll"), 1);
    // The entries are cleared together with the free, so nobody can call into an unloaded library.
    EXPECT_EQ(animation.IsAppThemed, nullptr);
    EXPECT_EQ(animation.IsThemeActive, nullptr);
    animation.ReleaseUxTheme();
    EXPECT_EQ(loader.Frees("uxtheme.dll"), 1);
    // Still 0, not below: after two acquires one release leaves it loaded.
    EXPECT_TRUE(animation.AcquireUxTheme());
    EXPECT_TRUE(animation.AcquireUxTheme());
    // Acquiring from 0 loads the library afresh; the second acquire only counts.
    EXPECT_EQ(loader.Loads("uxtheme.dll"), 2);
    animation.ReleaseUxTheme();
    EXPECT_EQ(loader.Frees("uxtheme.dll"), 1);
    animation.ReleaseUxTheme();
    EXPECT_EQ(loader.Frees("uxtheme.dll"), 2);

    // The count is 2 again after a third load. End drops both references but frees the library
    // once, which makes three frees for three loads.
    animation.AcquireUxTheme();
    animation.AcquireUxTheme();
    animation.End();
    EXPECT_EQ(loader.Frees("uxtheme.dll"), 3);
    EXPECT_EQ(loader.Outstanding(), 0);

    // When the library cannot be loaded an acquire reports false, and callers have nothing to
    // release.
    TestLibraryLoader without;
    without.SetMissing("uxtheme.dll");
    AnimationPlatform bare;
    bare.Start(without);
    EXPECT_FALSE(bare.UxThemeAvailable());
    EXPECT_FALSE(bare.ThemeActive());
    EXPECT_FALSE(bare.AcquireUxTheme());
    bare.End();
    EXPECT_EQ(without.Outstanding(), 0);
}

// The platform is asked whether the program runs themed, and only then
// whether a theme is active.
int activeThemeAsked = 0;
int SKIN_WINAPI NotThemed() {
    return 0;
}
int SKIN_WINAPI ActiveThemeAsked() {
    ++activeThemeAsked;
    return 1;
}

TEST(PlatformBinding, AnUnthemedProgramIsNotAskedForTheActiveTheme) {
    // The counter is global because the replaced entry is a plain function, so it is reset before
    // use.
    activeThemeAsked = 0;
    TestLibraryLoader loader;
    loader.Override("IsAppThemed", reinterpret_cast<ProcAddress>(&NotThemed));
    loader.Override("IsThemeActive", reinterpret_cast<ProcAddress>(&ActiveThemeAsked));
    AnimationPlatform animation;
    animation.Start(loader);
    // Available and active are separate questions: the library is loaded here, yet no theme counts
    // as active.
    EXPECT_TRUE(animation.UxThemeAvailable());
    EXPECT_FALSE(animation.ThemeActive());
    EXPECT_EQ(activeThemeAsked, 0);
    animation.End();
}

// Acquires and releases from several threads at once keep the count: the
// reference the start took keeps the library loaded throughout.
TEST(PlatformBinding, AcquiresAndReleasesFromSeveralThreadsKeepTheCount) {
    TestLibraryLoader loader;
    AnimationPlatform animation;
    animation.Start(loader);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&animation] {
            // Each thread acquires before it releases, so the count stays between 1 and 5 and
            // never touches 0. A lost update could let it reach 0 early and cause a second load or
            // a free.
            for (int i = 0; i < 2000; ++i) {
                animation.AcquireUxTheme();
                animation.ReleaseUxTheme();
            }
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(loader.Loads("uxtheme.dll"), 1);
    EXPECT_EQ(loader.Frees("uxtheme.dll"), 0);
    // Gives up the start's own reference. That this frees the library shows the count had returned
    // to exactly 1.
    animation.ReleaseUxTheme();
    EXPECT_EQ(loader.Frees("uxtheme.dll"), 1);
    animation.End();
}

// Made before the process-wide bindings, so destroyed after them at exit: it
// reports through the exit code whether they were still bound.
struct BindingsAtExitProbe {
    ~BindingsAtExitProbe() {
        const bool bound = SkinUtilsBinding().SetLayeredWindowAttributes != nullptr &&
                           SkinUtilsBinding().DwmIsCompositionEnabled != nullptr &&
                           AnimationPlatformBinding().TransparentBlt != nullptr;
        // Ends the process at once from inside the exit handling, so this code replaces the status
        // given to std::exit.
        std::_Exit(bound ? 0 : 1);
    }
};

// Statics are destroyed in the reverse order of their construction, so the probe has to be made
// before the first call of either binding function. Swapping the lines would test the wrong order.
[[noreturn]] void ExitAfterBindingTheProcessWideBindings() {
    static BindingsAtExitProbe probe;
    // Outlives everything, as the system's loader does.
    static TestLibraryLoader& loader = *new TestLibraryLoader;
    SkinUtilsBinding().Start(loader);
    AnimationPlatformBinding().Start(loader);
    // A status of 2 reaches the parent only if the probe's destructor never ran, which sets it
    // apart from 0 for bound and 1 for unbound.
    std::exit(2);
}

// The same test body plays both parts. In the separate process the first line never returns; in
// the normal run the second line starts that process and checks its exit code.
TEST(PlatformBindingDeathTest, StaticsDestroyedAfterTheBindingsStillFindThemBound) {
    if (testing_support::RunningThisTestAlone()) ExitAfterBindingTheProcessWideBindings();
    EXPECT_EQ(testing_support::ExitCodeOfThisTestAlone(), 0);
}

// Two starts need two ends. After the first End everything is still bound, and only the second
// unbinds it and gives the libraries back.
TEST(PlatformBinding, StartsOnceAndEndsWithTheLastEnd) {
    TestLibraryLoader loader;
    SkinUtilsPlatform utils;
    AnimationPlatform animation;
    utils.Start(loader);
    utils.Start(loader);
    animation.Start(loader);
    animation.Start(loader);
    EXPECT_EQ(loader.Loads("dwmapi.dll"), 1);
    EXPECT_EQ(loader.Loads("msimg32.dll"), 1);
    utils.End();
    animation.End();
    EXPECT_TRUE(utils.CompositionEnabled());
    EXPECT_TRUE(animation.Msimg32Available());
    utils.End();
    animation.End();
    EXPECT_FALSE(utils.CompositionEnabled());
    EXPECT_FALSE(animation.Msimg32Available());
    EXPECT_EQ(loader.Outstanding(), 0);
}

TEST(CpuFeatures, MMXNeedsIdentificationFamilyFiveAndTheFeatureBit) {
    // The family is in bits 8 to 11 of the signature, so 0x0500 is family 5 and 0x0400 is refused
    // even with feature bit 23 set. The last row sets every bit except 23, which must not be
    // enough.
    const struct {
        bool cpuid;
        std::uint32_t signature, features;
        bool mmx;
    } cases[] = {
        {false, 0x0500, 1u << 23, false}, {true, 0x0400, 1u << 23, false}, {true, 0x0500, 1u << 23, true},
        {true, 0x0F00, 1u << 23, true},   {true, 0x0600, 0, false},        {true, 0x0600, ~(1u << 23), false},
    };
    for (const auto& c : cases) EXPECT_EQ(MMXFromCpuid(c.cpuid, c.signature, c.features), c.mmx);
}

TEST(CpuFeatures, ThisProcessorReportsWhatItsIdentificationSays) {
#if defined(__i386__) || defined(__x86_64__)
    ASSERT_TRUE(CPUIDAvailable());
    EXPECT_TRUE(MMXSupported()); // every processor that runs this build has MMX
    EXPECT_EQ(AnimationMMXActive(), MMXSupported());
    EndMMX(AnimationMMXActive());
#endif
    // Outside the condition, so on every architecture the reported answer has to agree with the
    // rule applied to the raw identification values.
    EXPECT_EQ(MMXSupported(), MMXFromCpuid(CPUIDAvailable(), CPUIDSignature(), CPUIDFeatureFlags()));
}

} // namespace
