#include "skin/core/platform/AnimationPlatform.h"
#include "skin/core/platform/CpuFeatures.h"
#include "skin/core/platform/SkinUtilsPlatform.h"
#include "tests/skin/core/platform/TestLibraryLoader.h"

#include <gtest/gtest.h>

namespace {

TEST(PlatformBinding, EachMissingLibraryOrEntryLeavesOnlyItsOwnBindingEmpty) {
    const struct {
        const char* missing;
        bool monitors, layered, update, dwm, transitions, msimg32, theme;
    } cases[] = {
        {"", true, true, true, true, true, true, true},
        {"user32.dll", false, false, false, true, true, true, true},
        {"MonitorFromWindow", false, true, true, true, true, true, true},
        {"GetMonitorInfoA", false, true, true, true, true, true, true},
        {"SetLayeredWindowAttributes", true, false, true, true, true, true, true},
        {"UpdateLayeredWindow", true, true, false, true, true, true, true},
        {"dwmapi.dll", true, true, true, false, false, true, true},
        {"DwmIsCompositionEnabled", true, true, true, false, true, true, true},
        {"DwmSetWindowAttribute", true, true, true, true, false, true, true},
        {"msimg32.dll", true, true, true, true, true, false, true},
        {"TransparentBlt", true, true, true, true, true, false, true},
        {"uxtheme.dll", true, true, true, true, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        TestLibraryLoader loader;
        loader.SetMissing(c.missing);
        SkinUtilsPlatform utils;
        utils.Start(loader);
        AnimationPlatform animation;
        animation.Start(loader);
        EXPECT_EQ(utils.MonitorFromWindow != nullptr && utils.GetMonitorInfoA != nullptr, c.monitors);
        EXPECT_EQ(utils.SetLayeredWindowAttributes != nullptr, c.layered);
        EXPECT_EQ(utils.UpdateLayeredWindow != nullptr, c.update);
        EXPECT_EQ(utils.DwmIsCompositionEnabled != nullptr, c.dwm);
        EXPECT_EQ(utils.DwmSetWindowAttribute != nullptr, c.transitions);
        EXPECT_EQ(animation.IsCompositionEnabled(), c.dwm);
        EXPECT_EQ(animation.Msimg32Available(), c.msimg32);
        EXPECT_EQ(animation.UxThemeAvailable(), c.theme);
        EXPECT_EQ(animation.ThemeActive(), c.theme);
        EXPECT_TRUE(utils.IsNT);
        animation.End();
        utils.End();
        EXPECT_EQ(loader.Outstanding(), 0);
    }
}

TEST(PlatformBinding, MissingDwmapiIsNeitherCalledNorFreed) {
    TestLibraryLoader loader;
    loader.SetMissing("dwmapi.dll");
    SkinUtilsPlatform utils;
    utils.Start(loader);
    utils.End();
    EXPECT_EQ(loader.Loads("dwmapi.dll"), 0);
    EXPECT_EQ(loader.Frees("dwmapi.dll"), 0);
}

TEST(PlatformBinding, AnimationUnitsSkipMsimg32OnVersion4AndWithoutAnyReason) {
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
    TestLibraryLoader loader(nullptr, {5, 3, 1});
    loader.SetMissing("SetLayeredWindowAttributes");
    loader.SetMissing("uxtheme.dll");
    AnimationPlatform animation;
    animation.Start(loader);
    EXPECT_FALSE(animation.Msimg32Available());
    EXPECT_EQ(loader.Loads("msimg32.dll"), 0);
}

TEST(PlatformBinding, ThemeLibraryIsFreedWhenTheLastReferenceGoes) {
    TestLibraryLoader loader;
    AnimationPlatform animation;
    animation.Start(loader); // the start holds one reference
    EXPECT_TRUE(animation.AcquireUxTheme());
    EXPECT_EQ(animation.UxThemeReferences(), 2);
    animation.ReleaseUxTheme();
    EXPECT_TRUE(animation.UxThemeAvailable());
    animation.ReleaseUxTheme();
    EXPECT_FALSE(animation.UxThemeAvailable());
    EXPECT_EQ(loader.Frees("uxtheme.dll"), 1);
    animation.ReleaseUxTheme();
    EXPECT_EQ(animation.UxThemeReferences(), 0);
    EXPECT_EQ(loader.Frees("uxtheme.dll"), 1);
    EXPECT_EQ(loader.Loads("uxtheme.dll"), 1);
}

TEST(PlatformBinding, StartsOnceAndEndsWithTheLastEnd) {
    TestLibraryLoader loader;
    AnimationPlatform animation;
    animation.Start(loader);
    animation.Start(loader);
    EXPECT_EQ(loader.Loads("dwmapi.dll"), 1);
    animation.End();
    EXPECT_TRUE(animation.IsCompositionEnabled());
    animation.End();
    EXPECT_FALSE(animation.IsCompositionEnabled());
    EXPECT_EQ(loader.Outstanding(), 0);
}

TEST(CpuFeatures, MMXNeedsIdentificationFamilyFiveAndTheFeatureBit) {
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
    EXPECT_EQ(MMXSupported(), MMXFromCpuid(CPUIDAvailable(), CPUIDSignature(), CPUIDFeatureFlags()));
}

} // namespace
