/*
 * Exercises the composition and layered-window helpers through the process's platform bindings. A
 * test puts a loader in place that hides an entry or swaps it for a recording function, binds it
 * for one scope, calls the helper and then reads what arrived. The recording functions share one
 * global record, which a test clears before its calls. A small borderless layered form serves
 * where a real window is needed.
 */
#include "skin/core/monitors/win/MonitorRoutines.h"

#include "classlib/gui/forms/TCustomForm.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/platform/AnimationPlatform.h"
#include "tests/skin/core/platform/ScopedSkinUtils.h"
#include "tests/skin/core/platform/TestLibraryLoader.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace skincore;

namespace {

// One record serves all the recording functions, each of which fills only its own fields and
// raises the common call count.
struct Recorded {
    int calls = 0;
    HWND window = nullptr;
    DWORD attribute = 0;
    BOOL value = 0;
    DWORD blurFlags = 0;
    BOOL blurEnable = 0;
    HRGN blurRegion = nullptr;
    POINT position{};
    SIZE size{};
    BYTE alpha = 0;
    BYTE alphaFormat = 0;
    DWORD flags = 0;
    BOOL result = FALSE;
};
// Global because the system entries are plain function pointers with no room for a context
// argument.
Recorded recorded;

HRESULT WINAPI RecordAttribute(HWND window, DWORD attribute, LPCVOID value, DWORD size) {
    ++recorded.calls;
    recorded.window = window;
    recorded.attribute = attribute;
    // The value is copied during the call, as the pointer may refer to the caller's local. Any
    // size other than a BOOL leaves the field unchanged.
    if (size == sizeof(BOOL)) recorded.value = *static_cast<const BOOL*>(value);
    return S_OK;
}

// Must match the memory layout of the system's DWM_BLURBEHIND, because RecordBlur reads the
// caller's record through this type.
struct BlurRecord {
    DWORD dwFlags;
    BOOL fEnable;
    HRGN hRgnBlur;
    BOOL fTransitionOnMaximized;
};

HRESULT WINAPI RecordBlur(HWND, const BlurRecord* record) {
    ++recorded.calls;
    recorded.blurFlags = record->dwFlags;
    recorded.blurEnable = record->fEnable;
    recorded.blurRegion = record->hRgnBlur;
    return S_OK;
}

// Notes the arguments and then makes the real call, so a test sees both what was passed and
// whether the system accepted it. Position, size and blend are dereferenced and must not be null.
// The forward goes to the imported function and not through the binding, which would lead back
// here.
BOOL WINAPI RecordUpdate(HWND window, HDC screen, POINT* position, SIZE* size, HDC source, POINT* sourcePoint,
                         COLORREF key, BLENDFUNCTION* blend, DWORD flags) {
    ++recorded.calls;
    recorded.position = *position;
    recorded.size = *size;
    recorded.alpha = blend->SourceConstantAlpha;
    recorded.alphaFormat = blend->AlphaFormat;
    recorded.flags = flags;
    recorded.result = ::UpdateLayeredWindow(window, screen, position, size, source, sourcePoint, key, blend, flags);
    return recorded.result;
}

class LayeredForm {
public:
    LayeredForm() : form_(std::make_unique<cl::TCustomForm>(nullptr)) {
        wintest::App();
        // Without a border the window rectangle equals the bounds, so the position and size can be
        // compared directly.
        form_->SetBorderStyle(cl::bsNone);
        form_->SetBounds(120, 90, 64, 48);
        // Asking for the handle creates the window, which must exist before its style can change.
        // UpdateLayeredWindow fails on a window that lacks WS_EX_LAYERED.
        const HWND handle = form_->Handle();
        ::SetWindowLongPtrW(handle, GWL_EXSTYLE, ::GetWindowLongPtrW(handle, GWL_EXSTYLE) | WS_EX_LAYERED);
    }
    cl::TCustomForm& Form() { return *form_; }

private:
    std::unique_ptr<cl::TCustomForm> form_;
};

TEST(MonitorRoutines, WineReportsOneMonitorAnNtVersionAndNoComposition) {
    // What later code may rely on here: Xvfb gives one 1280 x 1024 screen,
    // Wine answers as an NT system and desktop composition is off.
    EXPECT_EQ(::GetSystemMetrics(SM_CMONITORS), 1);
    const TbsOsVersion version = SystemLibraryLoader().Version();
    EXPECT_EQ(version.PlatformId, 2);
    EXPECT_GE(version.Major, 6);
    // Goes into the test report only; the exact version is not something the test fixes.
    RecordProperty("WindowsVersion", std::to_string(version.Major) + "." + std::to_string(version.Minor));
    EXPECT_TRUE(SkinUtils().IsNT);
    EXPECT_FALSE(IsCompositionEnabled());
    EXPECT_TRUE(SkinUtils().LayeredWindowsAvailable());
    EXPECT_TRUE(Animation().Msimg32Available());
}

// The three calls in the loop have no result to compare: the test is that each of them returns
// without calling through an empty binding.
TEST(MonitorRoutines, EveryConsumerFallsBackWhenItsEntryIsMissing) {
    const char* missing[] = {"user32.dll",
                             "UpdateLayeredWindow",
                             "dwmapi.dll",
                             "DwmIsCompositionEnabled",
                             "DwmSetWindowAttribute",
                             "DwmEnableBlurBehindWindow"};
    LayeredForm window;
    TbsBitmap bitmap;
    bitmap.SetSize(64, 48);
    // Every colour byte is at most the alpha 0x80, as premultiplied pixels require.
    bitmap.Clear(0x80402010);
    for (const char* name : missing) {
        SCOPED_TRACE(name);
        TestLibraryLoader loader(&SystemLibraryLoader());
        loader.SetMissing(name);
        // Bound inside the loop, so each name is missing alone and the bindings are restored
        // before the next.
        ScopedSkinUtils scope(loader);
        EXPECT_FALSE(IsCompositionEnabled());
        UpdateLayeredWindowBitmap(bitmap, 200, window.Form());
        EnableWindowTransitions(window.Form().Handle(), false);
        SetBlurBehind(window.Form().Handle(), true, nullptr);
    }
}

TEST(MonitorRoutines, CompositionWrappersPassTheirRecords) {
    TestLibraryLoader loader(&SystemLibraryLoader());
    loader.Override("DwmSetWindowAttribute", reinterpret_cast<ProcAddress>(&RecordAttribute));
    loader.Override("DwmEnableBlurBehindWindow", reinterpret_cast<ProcAddress>(&RecordBlur));
    ScopedSkinUtils scope(loader);
    if (SkinUtils().DwmSetWindowAttribute == nullptr) GTEST_SKIP() << "no dwmapi";
    // An invented handle is enough, since both entries are replaced and it never reaches the
    // system.
    const HWND window = reinterpret_cast<HWND>(0x1234);
    recorded = {};
    EnableWindowTransitions(window, false);
    EXPECT_EQ(recorded.attribute, 3u);
    // The attribute's sense is the reverse of the parameter: enabling false passes a nonzero
    // value, enabling true passes 0.
    EXPECT_NE(recorded.value, 0);
    EnableWindowTransitions(window, true);
    EXPECT_EQ(recorded.value, 0);
    SetBlurBehind(window, true, nullptr);
    // Without a region only the enable flag is set. With one, below, the flags become 3, so the
    // region field counts only when a region was given.
    EXPECT_EQ(recorded.blurFlags, 1u);
    EXPECT_NE(recorded.blurEnable, 0);
    const HRGN region = reinterpret_cast<HRGN>(0x5678);
    SetBlurBehind(window, false, region);
    EXPECT_EQ(recorded.blurFlags, 3u);
    EXPECT_EQ(recorded.blurEnable, 0);
    EXPECT_EQ(recorded.blurRegion, region);
    // Two calls of each wrapper, each making exactly one system call.
    EXPECT_EQ(recorded.calls, 4);
}

TEST(MonitorRoutines, LayeredWindowTakesTheBitmapAtTheControlsPlace) {
    TestLibraryLoader loader(&SystemLibraryLoader());
    loader.Override("UpdateLayeredWindow", reinterpret_cast<ProcAddress>(&RecordUpdate));
    ScopedSkinUtils scope(loader);
    LayeredForm window;
    TbsBitmap bitmap;
    bitmap.SetSize(64, 48);
    bitmap.Clear(0x80402010);
    recorded = {};
    UpdateLayeredWindowBitmap(bitmap, 200, window.Form());
    // Stops here if nothing was recorded, because the remaining fields would only show their
    // cleared values.
    ASSERT_EQ(recorded.calls, 1);
    EXPECT_TRUE(recorded.result);
    EXPECT_EQ(recorded.position.x, 120);
    EXPECT_EQ(recorded.position.y, 90);
    EXPECT_EQ(recorded.size.cx, 64);
    EXPECT_EQ(recorded.size.cy, 48);
    // The constant 200 applies on top of each pixel's own alpha: 0x80 ends at about 128 * 200 /
    // 255 = 100.
    EXPECT_EQ(recorded.alpha, 200);
    EXPECT_EQ(recorded.alphaFormat, AC_SRC_ALPHA);
    EXPECT_EQ(recorded.flags, static_cast<DWORD>(ULW_ALPHA));
}

} // namespace
