// The skinned form as a whole window: its alpha and fade-in at show, the
// skin's layered border in four strip windows, the form-animation and
// tray messages, minimizing to the tray and the inactive client's picture.
// Alpha is read through the window's layered attributes, never from pixels.
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/gui/menus/TPopupMenu.h"
#include "skin/core/animation/win/TseAnimationForm.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/data/SkinMessages.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/forms/form/caption/TbsQuickButtonItem.h"
#include "skin/forms/form/caption/TbsQuickButtonItems.h"
#include "skin/forms/form/component/SkinFormMenus.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/form/layer/TbsClientInActivePanel.h"
#include "skin/forms/form/layer/TbsFormLayerBorder.h"
#include "skin/forms/form/layer/TbsFormLayerWindow.h"
#include "skin/forms/form/tray/FormTrayIcon.h"
#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/TbsSkinMenu.h"
#include "skin/forms/menus/TbsSkinPopupWindow.h"
#include "tests/skin/core/platform/ScopedSkinUtils.h"
#include "tests/skin/core/platform/TestLibraryLoader.h"
#include "tests/skin/forms/form/QuickButtonImages.h"
#include "tests/skin/forms/form/WindowRects.h"
#include "tests/support/CallerErrorWatch.h"
#include "tests/support/FreeWatch.h"
#include "tests/support/FreedMemoryScrub.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/MessageLog.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SyntheticFormSkin.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The file's helpers and tests live in a namespace of their own: the
// batched 32-bit build compiles it with the form's other tests.
namespace skin_form_layers_test {

using skincore::TbsSkinData;
using skinforms::TbsBusinessSkinForm;
using skinframe::LayerWindow;
using testing_support::SkinPiece;

namespace {

std::unique_ptr<TbsSkinData> FormSkin() {
    auto skin = testing_support::MakeSyntheticSkin();
    testing_support::AddSyntheticFormFrame(*skin);
    return skin;
}

std::unique_ptr<TbsSkinData> LayerSkin(const testing_support::SyntheticLayerFrameOptions& options = {}) {
    auto skin = FormSkin();
    testing_support::AddSyntheticLayerFrame(*skin, options);
    return skin;
}

bool IsLayered(HWND window) {
    return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
}

int LayeredAlpha(HWND window) {
    BYTE alpha = 0;
    DWORD flags = 0;
    if (!GetLayeredWindowAttributes(window, nullptr, &alpha, &flags) || (flags & LWA_ALPHA) == 0) return -1;
    return alpha;
}

// Kills timer 1 of the window: false when it was no longer running.
bool FadeTimerStillRuns(HWND window) {
    return KillTimer(window, skinforms::kFadeTimerId) != FALSE;
}

std::vector<int> Steps(int step, int target) {
    std::vector<int> v;
    for (int a = step; a < target; a += step) v.push_back(a);
    v.push_back(target);
    return v;
}

RECT RectOf(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

struct Placed {
    int left, top, width, height;
    bool operator==(const Placed&) const = default;
};

void PrintTo(const Placed& p, std::ostream* os) {
    *os << "(" << p.left << ", " << p.top << ", " << p.width << " x " << p.height << ")";
}

Placed PlacedOf(HWND window) {
    const RECT r = RectOf(window);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// Where the four strips of the synthetic layer frame go around a form.
struct StripPlaces {
    Placed top, bottom, left, right;
};

StripPlaces ExpectedStrips(const RECT& form) {
    using namespace testing_support;
    const int x = form.left - kLayerClRect.Left;
    const int y = form.top - kLayerClRect.Top;
    const int w = (form.right - form.left) + kLayerPictureWidth - (kLayerClRect.Right - kLayerClRect.Left);
    const int h = (form.bottom - form.top) + kLayerPictureHeight - (kLayerClRect.Bottom - kLayerClRect.Top);
    const int th = kLayerClRect.Top;
    const int bh = kLayerPictureHeight - kLayerClRect.Bottom;
    const int side = h - th - bh;
    return {{x, y, w, th},
            {x, y + h - bh, w, bh},
            {x, y + th, kLayerClRect.Left, side},
            {x + w - (kLayerPictureWidth - kLayerClRect.Right), y + th, kLayerPictureWidth - kLayerClRect.Right, side}};
}

HWND StripWindow(TbsBusinessSkinForm& component, LayerWindow strip) {
    skinforms::TbsFormLayerWindow* window = component.LayerBorder().Window(strip);
    return window ? window->Handle() : nullptr;
}

// A 300 x 200 form at (200, 150) with the skinned form component on the
// synthetic layer frame, not shown yet: its strips stand once it is.
struct LayerForm {
    std::unique_ptr<TbsSkinData> skin;
    wintest::FormPtr form;
    TbsBusinessSkinForm* component = nullptr;

    explicit LayerForm(const testing_support::SyntheticLayerFrameOptions& options = {})
        : skin(LayerSkin(options)), form(wintest::MakeShownForm(300, 200)) {
        component = new TbsBusinessSkinForm(form.get());
        component->SetSkinData(skin.get());
        form->SetBounds(200, 150, 300, 200);
    }
};

// The whole frame for review: the strips' pictures at their places around
// the form's place, which is left empty.
void SaveComposedFrame(TbsBusinessSkinForm& component, const std::string& name) {
    const skinforms::TbsFormLayerBorder& border = component.LayerBorder();
    const cl::TRect frame = border.FrameRectOfForm();
    std::vector<uint32_t> composed(static_cast<size_t>(frame.Width()) * frame.Height(), 0);
    for (LayerWindow strip : {LayerWindow::Top, LayerWindow::Bottom, LayerWindow::Left, LayerWindow::Right}) {
        const skincore::TbsBitmap* image = border.Image(strip);
        const RECT at = RectOf(StripWindow(component, strip));
        for (int y = 0; y < image->Height(); ++y)
            for (int x = 0; x < image->Width(); ++x)
                composed[static_cast<size_t>(at.top - frame.Top + y) * frame.Width() + (at.left - frame.Left + x)] =
                    *image->PixelPtr(x, y);
    }
    testing_support::ScreenCapture::FromPixels(frame.Width(), frame.Height(), composed)
        .SavePng(testing_support::ScreenshotPath("skin_forms", name));
}

} // namespace

// The fade runs within the show: right after Show returns, with no message
// pumped, the form has its final alpha, timer 1 is gone and the steps were set.
TEST(SkinFormLayersTest, TheFadeAtShowStepsToItsTargetAndKillsTimer1) {
    struct Case {
        const char* name;
        bool alphaBlend;
        bool animation;
        bool animationForAllWindows;
        int value;
        std::vector<int> steps;
        bool layered;
        int alpha; // while layered
    };
    const Case cases[] = {
        {"alpha blending 200", true, false, false, 200, {200}, true, 200},
        {"animation alone", false, true, false, 255, Steps(17, 255), false, 0},
        {"animation to alpha 150", true, true, false, 150, Steps(10, 150), true, 150},
        {"the skin fades every window, alpha 0 taken as 255", false, false, true, 0, Steps(17, 255), false, 0},
        {"nothing asked", false, false, false, 255, {}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto skin = FormSkin();
        skin->AnimationForAllWindows = c.animationForAllWindows;
        wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
        auto* component = new TbsBusinessSkinForm(form.get());
        component->SetSkinData(skin.get());
        component->Fade().SetAlphaBlend(c.alphaBlend);
        component->Fade().SetAlphaBlendAnimation(c.animation);
        component->Fade().SetAlphaBlendValue(c.value);
        std::vector<int> steps;
        component->Fade().OnFadeStep = [&](int alpha) { steps.push_back(alpha); };
        form->Show();
        HWND window = form->Handle();
        EXPECT_EQ(steps, c.steps);
        EXPECT_FALSE(FadeTimerStillRuns(window));
        EXPECT_TRUE(IsWindowVisible(window));
        EXPECT_EQ(IsLayered(window), c.layered);
        if (c.layered) {
            EXPECT_EQ(LayeredAlpha(window), c.alpha);
        }
        if (c.animationForAllWindows) {
            EXPECT_EQ(component->Fade().AlphaBlendValue(), 255);
        }
        form->Hide();
    }
}

// A show that leaves the fade to timer 1 (the window message alone), with
// the settings changed before the tick: the tick kills the timer and the
// form ends visible, at the alpha the settings ask for by then.
TEST(SkinFormLayersTest, Timer1IsKilledAndTheFormEndsVisibleWhenTheSettingsChangeBeforeTheTick) {
    struct Case {
        const char* name;
        bool alphaBlendThen;
        int valueThen;
        bool animationThen;
        bool layered;
        int alpha;
    };
    const Case cases[] = {
        {"animation switched off", false, 255, false, false, 0},
        {"animation switched to a constant 120", true, 120, false, true, 120},
        {"animation kept", false, 255, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
        auto* component = new TbsBusinessSkinForm(form.get());
        component->Fade().SetAlphaBlendAnimation(true);
        HWND window = form->Handle();
        SendMessageW(window, WM_SHOWWINDOW, TRUE, 0);
        EXPECT_TRUE(IsLayered(window));
        EXPECT_EQ(LayeredAlpha(window), 0);
        component->Fade().SetAlphaBlendAnimation(c.animationThen);
        component->Fade().SetAlphaBlend(c.alphaBlendThen);
        component->Fade().SetAlphaBlendValue(c.valueThen);
        form->Show();
        wintest::App().ProcessMessages();
        // Whether the show or the tick brought it in, timer 1 is gone.
        EXPECT_FALSE(FadeTimerStillRuns(window));
        EXPECT_TRUE(IsWindowVisible(window));
        EXPECT_EQ(IsLayered(window), c.layered);
        if (c.layered) {
            EXPECT_EQ(LayeredAlpha(window), c.alpha);
        }
    }
}

// The tick alone, as a form that was made layered at show but never shown
// gets it: timer 1 goes and the form is no longer transparent.
TEST(SkinFormLayersTest, ATickAfterTheFadeWasCalledOffLeavesTheFormOpaque) {
    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
    auto* component = new TbsBusinessSkinForm(form.get());
    component->Fade().SetAlphaBlendAnimation(true);
    HWND window = form->Handle();
    SendMessageW(window, WM_SHOWWINDOW, TRUE, 0);
    ASSERT_EQ(LayeredAlpha(window), 0);
    component->Fade().SetAlphaBlendAnimation(false);
    ASSERT_TRUE(wintest::PumpUntil([&] { return !IsLayered(window); }, 1000));
    EXPECT_FALSE(FadeTimerStillRuns(window));
}

// A handler that frees the form, or its skinning component alone, in the
// messages the fade-in pumps before its first step, on both roads that start
// it: the show itself and timer 1. Nothing freed is touched after; a form
// left without its component ends opaque.
TEST(SkinFormLayersTest, AFormOrItsComponentFreedDuringTheFadeInsPumpIsTouchedNoMore) {
    constexpr UINT kFreeNow = WM_APP + 0x3A1;
    enum class Road { Show, Tick };
    struct Case {
        const char* name;
        Road road;
        bool form; // else the component alone
    };
    const Case cases[] = {
        {"the show, the form freed", Road::Show, true},
        {"the show, the component freed", Road::Show, false},
        {"timer 1, the form freed", Road::Tick, true},
        {"timer 1, the component freed", Road::Tick, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayerForm f;
        f.component->Fade().SetAlphaBlendAnimation(true);
        int steps = 0;
        f.component->Fade().OnFadeStep = [&steps](int) { ++steps; };
        bool formFreed = false;
        new testing_support::FreeWatch(f.form.get(), formFreed);
        const HWND window = f.form->Handle();
        const auto starts = [&c](const cl::TMessage& m) {
            if (c.road == Road::Tick) return m.Msg == WM_TIMER && m.WParam == skinforms::kFadeTimerId;
            return m.Msg == WM_WINDOWPOSCHANGED &&
                   (reinterpret_cast<const WINDOWPOS*>(m.LParam)->flags & SWP_SHOWWINDOW) != 0;
        };
        f.form->InstallWindowProcHook([&f, &c, starts, window](cl::TMessage& m, const cl::TWndMethod& next) {
            if (m.Msg != kFreeNow) {
                if (starts(m)) ::PostMessageW(window, kFreeNow, 0, 0);
                return next(m);
            }
            // The caller's error where an event is under way: named, and survived.
            testing_support::ExpectCallerErrors named;
            if (c.form)
                f.form.reset();
            else
                cl::FreeComponent(std::exchange(f.component, nullptr));
        });
        if (c.road == Road::Show) {
            ::ShowWindow(window, SW_SHOWNORMAL);
        } else {
            ::SendMessageW(window, WM_SHOWWINDOW, TRUE, 0);
        }
        ASSERT_TRUE(wintest::PumpUntil([&] { return formFreed || !f.component; }));
        EXPECT_EQ(steps, 0);
        if (c.form) {
            EXPECT_FALSE(::IsWindow(window));
            continue;
        }
        EXPECT_FALSE(formFreed);
        EXPECT_FALSE(IsLayered(window));
        EXPECT_EQ(::IsWindowVisible(window) != FALSE, c.road == Road::Show);
    }
}

int VisibleLayeredWindowsOwnedBy(HWND owner) {
    struct Count {
        HWND owner;
        int n = 0;
    } count{owner};
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND w, LPARAM p) -> BOOL {
            auto* c = reinterpret_cast<Count*>(p);
            if (::GetWindow(w, GW_OWNER) == c->owner && ::IsWindowVisible(w) &&
                (::GetWindowLongPtrW(w, GWL_EXSTYLE) & WS_EX_LAYERED) != 0)
                ++c->n;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count.n;
}

// The layered border pumps messages where it comes up with the form, at the
// end of the form animation's show and while a strip drags the form's edge.
// A handler run there frees the form, or its skinning component alone:
// nothing freed is touched after, and no strip stays on the screen.
TEST(SkinFormLayersTest, AFormOrItsComponentFreedWhileTheLayeredBorderPumpsIsTouchedNoMore) {
    constexpr UINT kFreeNow = WM_APP + 0x3A2;
    enum class Road { Show, SmartShowEnd, StripDrag };
    struct Case {
        const char* name;
        Road road;
        bool form; // else the component alone
    };
    const Case cases[] = {
        {"the show, the form freed", Road::Show, true},
        {"the show, the component freed", Road::Show, false},
        {"the form animation's end, the form freed", Road::SmartShowEnd, true},
        {"the form animation's end, the component freed", Road::SmartShowEnd, false},
        {"a strip's drag, the form freed", Road::StripDrag, true},
        {"a strip's drag, the component freed", Road::StripDrag, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayerForm f;
        bool formFreed = false;
        new testing_support::FreeWatch(f.form.get(), formFreed);
        const HWND window = f.form->Handle();
        if (c.road != Road::Show) {
            if (c.road == Road::SmartShowEnd) ::SendMessageW(window, skincore::WM_BEGINSMARTSHOW, 0, 0);
            f.form->Show();
        }
        std::vector<HWND> strips;
        testing_support::FreedMemoryScrub scrub;
        const auto starts = [&c](const cl::TMessage& m) {
            if (c.road == Road::SmartShowEnd) return m.Msg == static_cast<UINT>(skincore::WM_ENDSMARTSHOW);
            return c.road == Road::Show && m.Msg == WM_WINDOWPOSCHANGED &&
                   (reinterpret_cast<const WINDOWPOS*>(m.LParam)->flags & SWP_SHOWWINDOW) != 0;
        };
        f.form->InstallWindowProcHook([&, starts, window](cl::TMessage& m, const cl::TWndMethod& next) {
            if (m.Msg != kFreeNow) {
                if (starts(m)) ::PostMessageW(window, kFreeNow, 0, 0);
                return next(m);
            }
            for (LayerWindow strip : {LayerWindow::Top, LayerWindow::Bottom, LayerWindow::Left, LayerWindow::Right})
                if (auto* w = f.component->LayerBorder().Window(strip); w && w->HandleAllocated())
                    strips.push_back(w->Handle());
            // The caller's error where an event is under way: named, and survived.
            testing_support::ExpectCallerErrors named;
            if (c.form)
                f.form.reset();
            else
                cl::FreeComponent(std::exchange(f.component, nullptr));
            scrub.Scrub({sizeof(TbsBusinessSkinForm), sizeof(skinforms::TbsFormLayerBorder),
                         sizeof(skinforms::TbsFormLayerWindow), sizeof(cl::TForm)});
        });
        switch (c.road) {
        case Road::Show:
            ::ShowWindow(window, SW_SHOWNORMAL);
            break;
        case Road::SmartShowEnd:
            ::SendMessageW(window, skincore::WM_ENDSMARTSHOW, 0, 0);
            break;
        case Road::StripDrag: {
            skinforms::TbsFormLayerWindow* left = f.component->LayerBorder().Window(LayerWindow::Left);
            ASSERT_NE(left, nullptr);
            const HWND strip = left->Handle();
            const RECT r = RectOf(strip);
            const POINT at{r.right - 2, (r.top + r.bottom) / 2};
            ::SetCursorPos(at.x, at.y);
            ::SendMessageW(strip, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x - r.left, at.y - r.top));
            ASSERT_TRUE(left->Dragging());
            ::PostMessageW(window, kFreeNow, 0, 0);
            ::SetCursorPos(at.x - 12, at.y);
            ::SendMessageW(strip, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(at.x - 12 - r.left, at.y - r.top));
            break;
        }
        }
        ASSERT_TRUE(wintest::PumpUntil([&] { return formFreed || !f.component; }));
        for (HWND strip : strips) EXPECT_FALSE(::IsWindow(strip) && ::IsWindowVisible(strip));
        EXPECT_EQ(VisibleLayeredWindowsOwnedBy(window), 0);
        if (c.form) {
            EXPECT_FALSE(::IsWindow(window));
            continue;
        }
        EXPECT_FALSE(formFreed);
        EXPECT_TRUE(::IsWindow(window));
        if (::GetCapture()) ::ReleaseCapture();
    }
}

TEST(SkinFormLayersTest, TheSkinnableFormQueryAnswersTheAnimationsPath) {
    struct Case {
        const char* name;
        bool withSkin;
        bool skinnable;
        LRESULT answer;
    };
    const Case cases[] = {
        {"no skin", false, true, skincore::GrabPathReply},
        {"a skin that frames forms", true, true, skincore::GrabPathReply},
        {"a skin that leaves the frame to the system (6.1 here)", true, false, skincore::FadePathReply},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto skin = FormSkin();
        skin->SetSkinnableForm(c.skinnable);
        wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
        auto* component = new TbsBusinessSkinForm(form.get());
        if (c.withSkin) component->SetSkinData(skin.get());
        EXPECT_EQ(SendMessageW(form->Handle(), skincore::WM_QUERYSKINNABLEFORM, 0, 0), c.answer);
    }
}

// The four strips lie around the form where the frame picture puts them,
// follow it when it moves and sizes, and let the mouse through only when the
// skin gives no mouse-sensitive border.
TEST(SkinFormLayersTest, TheLayeredBorderSitsAroundTheFormAndFollowsIt) {
    for (const bool mouseBorder : {true, false}) {
        SCOPED_TRACE(mouseBorder ? "mouse-sensitive border" : "empty border rectangle");
        auto [skin, form, component] = LayerForm({.MouseBorder = mouseBorder});
        form->Show();
        ASSERT_TRUE(component->LayerBorderInUse());
        ASSERT_TRUE(component->LayerBorder().Visible());
        const auto check = [&](const char* when) {
            SCOPED_TRACE(when);
            const StripPlaces expected = ExpectedStrips(RectOf(form->Handle()));
            EXPECT_EQ(PlacedOf(StripWindow(*component, LayerWindow::Top)), expected.top);
            EXPECT_EQ(PlacedOf(StripWindow(*component, LayerWindow::Bottom)), expected.bottom);
            EXPECT_EQ(PlacedOf(StripWindow(*component, LayerWindow::Left)), expected.left);
            EXPECT_EQ(PlacedOf(StripWindow(*component, LayerWindow::Right)), expected.right);
            for (LayerWindow strip : {LayerWindow::Top, LayerWindow::Bottom, LayerWindow::Left, LayerWindow::Right}) {
                HWND window = StripWindow(*component, strip);
                EXPECT_TRUE(IsWindowVisible(window));
                const LONG_PTR ex = GetWindowLongPtrW(window, GWL_EXSTYLE);
                EXPECT_NE(ex & WS_EX_LAYERED, 0);
                EXPECT_EQ((ex & WS_EX_TRANSPARENT) != 0, !mouseBorder);
            }
        };
        check("shown");
        // Shown without a fade of its own: the form came up with its border
        // and ends opaque, the border at the skin's alpha.
        EXPECT_FALSE(IsLayered(form->Handle()));
        EXPECT_FALSE(FadeTimerStillRuns(form->Handle()));
        EXPECT_EQ(component->LayerBorder().CurrentAlpha(), testing_support::kLayerAlpha);
        // The mouse finds the strip only when the skin gives it a border to hold.
        const RECT left = RectOf(StripWindow(*component, LayerWindow::Left));
        const POINT onLeft{(left.left + left.right) / 2, (left.top + left.bottom) / 2};
        EXPECT_EQ(WindowFromPoint(onLeft) == StripWindow(*component, LayerWindow::Left), mouseBorder);
        EXPECT_EQ(PlacedOf(StripWindow(*component, LayerWindow::Top)).left, 190);
        form->SetBounds(260, 170, 300, 200);
        check("moved");
        form->SetBounds(260, 170, 360, 240);
        check("sized");
        form->RecreateWnd();
        form->HandleNeeded();
        check("the form's window made again");
        form->Hide();
        EXPECT_FALSE(component->LayerBorder().Visible());
        EXPECT_EQ(StripWindow(*component, LayerWindow::Top), nullptr);
    }
}

// The strip pictures cut from the synthetic frame: corners kept, the middle
// stretched, the sides tiled; active and inactive each from its own picture.
TEST(SkinFormLayersTest, TheBorderPicturesComeFromTheActiveAndInactiveFramePictures) {
    using namespace testing_support;
    auto [skin, form, component] = LayerForm();
    form->Show();
    skinforms::TbsFormLayerBorder& border = component->LayerBorder();
    ASSERT_TRUE(border.Visible());
    const auto pixel = [&](LayerWindow strip, int x, int y) {
        const skincore::TbsBitmap* image = border.Image(strip);
        return *image->PixelPtr(x, y);
    };
    const auto premultiplied = [](std::uint32_t rgb) {
        return static_cast<std::uint32_t>(kLayerMaskAlpha) << 24 | rgb;
    };
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active ? "active" : "inactive");
        border.SetActive(active, true);
        EXPECT_EQ(border.CurrentAlpha(), kLayerAlpha);
        const int w = border.Image(LayerWindow::Top)->Width();
        EXPECT_EQ(pixel(LayerWindow::Top, 0, 0), premultiplied(SyntheticLayerColor(active, SkinPiece::TopLeft)));
        EXPECT_EQ(pixel(LayerWindow::Top, w / 2, 8), premultiplied(SyntheticLayerColor(active, SkinPiece::Top)));
        EXPECT_EQ(pixel(LayerWindow::Top, w - 1, 15), premultiplied(SyntheticLayerColor(active, SkinPiece::TopRight)));
        EXPECT_EQ(pixel(LayerWindow::Bottom, 0, 9), premultiplied(SyntheticLayerColor(active, SkinPiece::BottomLeft)));
        EXPECT_EQ(pixel(LayerWindow::Bottom, w / 2, 0), premultiplied(SyntheticLayerColor(active, SkinPiece::Bottom)));
        const int side = border.Image(LayerWindow::Left)->Height();
        EXPECT_EQ(side, 200);
        // Tiled: the band of the picture's left side again and again, down to the last row.
        EXPECT_EQ(pixel(LayerWindow::Left, 0, side - 1), premultiplied(SyntheticLayerColor(active, SkinPiece::Left)));
        EXPECT_EQ(pixel(LayerWindow::Right, 9, 100), premultiplied(SyntheticLayerColor(active, SkinPiece::Right)));
        SaveComposedFrame(*component, std::string("layer_border_") + (active ? "active" : "inactive") + ".png");
    }
    EXPECT_EQ(border.CurrentInActiveAlpha(), kLayerInActiveAlpha);
}

// A frame picture whose bands leave no rows for the sides: the side
// pictures stay empty and their windows hidden; top and bottom still show.
TEST(SkinFormLayersTest, ASideBandWithoutRowsLeavesTheSidesEmpty) {
    auto [skin, form, component] = LayerForm({.SideRows = false});
    form->Show();
    skinforms::TbsFormLayerBorder& border = component->LayerBorder();
    ASSERT_TRUE(border.Visible());
    for (LayerWindow side : {LayerWindow::Left, LayerWindow::Right}) {
        EXPECT_TRUE(border.Image(side)->Empty());
        EXPECT_FALSE(IsWindowVisible(StripWindow(*component, side)));
    }
    EXPECT_EQ(border.Image(LayerWindow::Bottom)->Height(), testing_support::kLayerPictureHeight - 16);
    EXPECT_TRUE(IsWindowVisible(StripWindow(*component, LayerWindow::Top)));
    EXPECT_TRUE(IsWindowVisible(StripWindow(*component, LayerWindow::Bottom)));
    form->SetBounds(100, 100, 320, 260);
    EXPECT_TRUE(border.Image(LayerWindow::Left)->Empty());
}

// A fading form brings its border in with it; the border ends at the skin's alpha.
TEST(SkinFormLayersTest, TheBorderFadesInWithTheForm) {
    auto [skin, form, component] = LayerForm();
    component->Fade().SetAlphaBlendAnimation(true);
    std::vector<int> borderAlphas;
    component->Fade().OnFadeStep = [&](int) { borderAlphas.push_back(component->LayerBorder().CurrentAlpha()); };
    form->Show();
    ASSERT_EQ(borderAlphas.size(), 15u);
    EXPECT_EQ(borderAlphas.front(), 15); // 230 * 17 / 255 = 15.33
    EXPECT_EQ(borderAlphas.back(), testing_support::kLayerAlpha);
    EXPECT_TRUE(component->LayerBorder().Visible());
    EXPECT_FALSE(IsLayered(form->Handle()));
}

// While the form animation plays its show, the border holds back; at its
// end the border comes in.
TEST(SkinFormLayersTest, ASmartShowHoldsTheBorderBackAndThenShowsIt) {
    auto [skin, form, component] = LayerForm();
    HWND window = form->Handle();
    std::vector<std::string> record;
    const auto note = [&](const char* what) {
        record.push_back(std::string(what) + (component->LayerBorderInUse() ? " in use" : " held") +
                         (component->LayerBorder().Visible() ? ", shown" : ", hidden"));
    };
    SendMessageW(window, skincore::WM_BEGINSMARTSHOW, 0, 0);
    form->Show();
    note("shown during the animation:");
    SendMessageW(window, skincore::WM_ENDSMARTSHOW, 0, 0);
    note("after its end:");
    EXPECT_EQ(record,
              (std::vector<std::string>{"shown during the animation: held, hidden", "after its end: in use, shown"}));
    EXPECT_EQ(component->LayerBorder().CurrentAlpha(), testing_support::kLayerAlpha);
}

// A press on a strip's sizing zone starts a drag on a form that can be sized
// only; a maximized form puts its border away and gets it back restored.
TEST(SkinFormLayersTest, AMaximizedFormStartsNoDragFromItsBorder) {
    auto skin = LayerSkin();
    const auto pressLeftStrip = [](TbsBusinessSkinForm& component) {
        skinforms::TbsFormLayerWindow* left = component.LayerBorder().Window(LayerWindow::Left);
        if (left == nullptr) return false;
        const RECT r = RectOf(left->Handle());
        SetCursorPos(r.right - 2, (r.top + r.bottom) / 2);
        SendMessageW(left->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(r.right - r.left - 2, 10));
        const bool dragging = left->Dragging();
        SendMessageW(left->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(r.right - r.left - 2, 10));
        EXPECT_FALSE(left->Dragging());
        return dragging;
    };
    struct Case {
        const char* name;
        cl::TFormBorderStyle border;
        bool maximize;
        bool drags;
    };
    const Case cases[] = {
        {"sizeable", cl::bsSizeable, false, true},
        {"single border", cl::bsSingle, false, false},
        {"maximized", cl::bsSizeable, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
        form->SetBorderStyle(c.border);
        auto* component = new TbsBusinessSkinForm(form.get());
        component->SetBorderIcons({true, true, true, false, false});
        component->SetSkinData(skin.get());
        form->SetBounds(200, 150, 300, 200);
        form->Show();
        ASSERT_TRUE(component->LayerBorder().Visible());
        if (c.maximize) {
            component->SetWindowState(cl::wsMaximized);
            EXPECT_FALSE(component->LayerBorder().Visible());
        }
        EXPECT_EQ(pressLeftStrip(*component), c.drags);
        if (c.maximize) {
            component->SetWindowState(cl::wsNormal);
            EXPECT_TRUE(component->LayerBorder().Visible());
            EXPECT_TRUE(pressLeftStrip(*component));
        }
    }
}

// A skin whose frame takes no part in sizing: a press on a sizing zone of a
// sizeable form starts nothing.
TEST(SkinFormLayersTest, AFrameWithoutHitTestingStartsNoDrag) {
    for (const bool hitTest : {true, false}) {
        SCOPED_TRACE(hitTest ? "hit testing" : "no hit testing");
        auto [skin, form, component] = LayerForm({.HitTest = hitTest});
        form->Show();
        skinforms::TbsFormLayerWindow* left = component->LayerBorder().Window(LayerWindow::Left);
        ASSERT_NE(left, nullptr);
        const RECT r = RectOf(left->Handle());
        SetCursorPos(r.right - 2, (r.top + r.bottom) / 2);
        SendMessageW(left->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(r.right - r.left - 2, 10));
        EXPECT_EQ(left->Dragging(), hitTest);
        SendMessageW(left->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(r.right - r.left - 2, 10));
    }
}

// A click on a strip of an inactive form brings the form forward; the strip
// itself never takes the activation.
TEST(SkinFormLayersTest, AClickOnAStripActivatesItsForm) {
    auto [skin, form, component] = LayerForm();
    form->Show();
    wintest::FormPtr other{wintest::MakeShownForm(200, 100)};
    other->SetBounds(600, 500, 200, 100);
    other->Show();
    SetForegroundWindow(other->Handle());
    ASSERT_TRUE(wintest::PumpUntil([&] { return GetActiveWindow() == other->Handle(); }, 1000));
    HWND top = StripWindow(*component, LayerWindow::Top);
    const LRESULT answer =
        SendMessageW(top, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top), MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
    EXPECT_EQ(answer, MA_NOACTIVATE);
    EXPECT_TRUE(wintest::PumpUntil([&] { return GetActiveWindow() == form->Handle(); }, 1000));
}

// Real input on the right strip drags the form's right edge out; the strips
// follow the new size.
TEST(SkinFormLayersTest, DraggingTheRightStripWidensTheForm) {
    auto [skin, form, component] = LayerForm();
    form->Show();
    skinforms::TbsFormLayerWindow* right = component->LayerBorder().Window(LayerWindow::Right);
    ASSERT_NE(right, nullptr);
    testing_support::ParkPointer();
    {
        testing_support::InputDriver input(*right);
        ASSERT_TRUE(input.PressAndHold({4, 100}));
        EXPECT_TRUE(right->Dragging());
        // One move in screen coordinates: the strip moves on under the pointer.
        const RECT r = RectOf(right->Handle());
        EXPECT_TRUE(testing_support::MouseTaken({r.left + 44, r.top + 100}));
        EXPECT_TRUE(wintest::PumpUntil([&] { return PlacedOf(form->Handle()).width != 300; }, 1000));
        ASSERT_TRUE(input.Release());
    }
    EXPECT_EQ(PlacedOf(form->Handle()), (Placed{200, 150, 340, 200}));
    EXPECT_EQ(PlacedOf(StripWindow(*component, LayerWindow::Right)), ExpectedStrips(RectOf(form->Handle())).right);
    EXPECT_EQ(PlacedOf(StripWindow(*component, LayerWindow::Top)), ExpectedStrips(RectOf(form->Handle())).top);
}

// A drag of the right strip, by real input, whose first step the form's
// OnResize answers by disabling or hiding the form (which takes its strips
// away): the drag ends there, the strip lets go of the mouse, and the moves
// of the still held button over another form size the form no more.
TEST(SkinFormLayersTest, AStripsDragStopsAtAFormItsOnResizeDisabledOrHid) {
    enum class Away { Disabled, Hidden };
    for (const Away away : {Away::Disabled, Away::Hidden}) {
        SCOPED_TRACE(away == Away::Disabled ? "disabled" : "hidden");
        // Beside the form, under the pointer's moves, so that they are taken
        // whether the strip still holds the mouse or not.
        wintest::FormPtr beside(wintest::MakeShownForm(300, 300));
        beside->SetBounds(480, 100, 320, 320);
        beside->Show();
        LayerForm f;
        cl::TCustomForm* form = f.form.get();
        form->Show();
        skinforms::TbsFormLayerWindow* right = f.component->LayerBorder().Window(LayerWindow::Right);
        ASSERT_NE(right, nullptr);
        const HWND strip = right->Handle();
        const RECT r = RectOf(strip);
        int resizes = 0;
        bool dragging = false;
        form->OnResize = [&](cl::TObject*) {
            if (!dragging || ++resizes > 1) return;
            if (away == Away::Disabled)
                form->SetEnabled(false);
            else
                form->Hide();
        };
        const cl::TPoint press{r.left + 4, r.top + 100};
        ASSERT_TRUE(testing_support::MouseTaken(press));
        ASSERT_TRUE(testing_support::MouseTaken(press, MOUSEEVENTF_LEFTDOWN));
        ASSERT_TRUE(right->Dragging());
        dragging = true;
        EXPECT_TRUE(testing_support::MouseTaken({r.left + 24, r.top + 100}));
        ASSERT_TRUE(wintest::PumpUntil([&] { return resizes > 0; }, 1000));
        const Placed stopped = PlacedOf(form->Handle());
        EXPECT_TRUE(testing_support::MouseTaken({r.left + 64, r.top + 100}));
        EXPECT_TRUE(testing_support::MouseTaken({r.left + 104, r.top + 100}));
        EXPECT_EQ(PlacedOf(form->Handle()), stopped) << "the drag went on sizing the form";
        EXPECT_EQ(resizes, 1);
        EXPECT_NE(::GetCapture(), strip) << "the strip holds the mouse";
        if (away == Away::Disabled) {
            EXPECT_FALSE(right->Dragging());
        }
        EXPECT_TRUE(testing_support::MouseTaken({r.left + 104, r.top + 100}, MOUSEEVENTF_LEFTUP));
        testing_support::ParkPointer();
        form->OnResize = nullptr;
        form->SetEnabled(true);
        form->Show();
        EXPECT_TRUE(::IsWindowVisible(form->Handle()));
    }
}

TEST(SkinFormLayersTest, TheLayeredBordersFollowTheSkinsSwitch) {
    auto [skin, form, component] = LayerForm();
    form->Show();
    ASSERT_TRUE(component->LayerBorder().Visible());
    skin->SetShowLayeredBorders(false);
    EXPECT_FALSE(component->LayerBorder().Visible());
    skin->SetShowLayeredBorders(true);
    EXPECT_TRUE(component->LayerBorder().Visible());
    SendMessageW(form->Handle(), skincore::WM_CHANGEAEROBLUR, reinterpret_cast<WPARAM>(skin.get()), 0);
    EXPECT_TRUE(component->LayerBorder().Visible());
}

// The full border's sizes go with the form's bounds across the skin's
// switch: with or without its border, the form keeps one place on the screen.
TEST(SkinFormLayersTest, TheFormKeepsItsPlaceWhenTheFullBorderComesAndGoes) {
    auto [skin, form, component] = LayerForm({.FullBorder = true});
    form->Show();
    ASSERT_TRUE(component->FullBorderInUse());
    ASSERT_TRUE(component->LayerBorder().Visible());
    const RECT inside = RectOf(form->Handle());
    const skinframe::BorderSizes b = component->LayerBorder().Sizes().Border;
    ASSERT_GT(b.Top, 0);
    auto same = [](const RECT& x, const RECT& y) {
        return x.left == y.left && x.top == y.top && x.right == y.right && x.bottom == y.bottom;
    };
    const RECT outside{inside.left - b.Left, inside.top - b.Top, inside.right + b.Right, inside.bottom + b.Bottom};
    // The client follows: the form's own frame comes back around it, and goes again.
    const auto clientSize = [&] {
        RECT client{};
        GetClientRect(form->Handle(), &client);
        return std::pair{client.right, client.bottom};
    };
    skin->SetShowLayeredBorders(false);
    EXPECT_FALSE(component->LayerBorder().Visible());
    EXPECT_TRUE(same(RectOf(form->Handle()), outside)) << "the form takes its border's place";
    EXPECT_LT(clientSize().second, outside.bottom - outside.top) << "its own frame again";
    skin->SetShowLayeredBorders(true);
    EXPECT_TRUE(component->LayerBorder().Visible());
    EXPECT_TRUE(same(RectOf(form->Handle()), inside)) << "back inside its border";
    EXPECT_EQ(clientSize(), (std::pair{inside.right - inside.left, inside.bottom - inside.top})) << "all client";
}

// A form the tray icon brought back comes to the front and loses its mark.
TEST(SkinFormLayersTest, TheTrayMarkIsClearedWhenTheBorderIsShown) {
    auto [skin, form, component] = LayerForm();
    form->Show();
    form->SetTag(skinforms::kRestoredFromTrayTag);
    SendMessageW(form->Handle(), skincore::WM_SHOWLAYEREDBORDER, 0, 0);
    EXPECT_EQ(form->Tag(), 0);
    form->SetTag(5);
    SendMessageW(form->Handle(), skincore::WM_SHOWLAYEREDBORDER, 0, 0);
    EXPECT_EQ(form->Tag(), 5);
}

namespace {

class TrayRecorder : public skinforms::FormTrayIcon {
public:
    std::vector<std::string> calls;
    void SetMinimizeToTray(bool value) override {
        calls.push_back(value ? "minimize to tray on" : "minimize to tray off");
    }
    void SetIconVisible(bool value) override { calls.push_back(value ? "icon shown" : "icon hidden"); }
    void ShowMainForm() override { calls.push_back("show main form"); }
};

} // namespace

TEST(SkinFormLayersTest, MinimizingToTheTrayGoesThroughTheTrayIconAndDoesNothingWithoutOne) {
    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
    auto* component = new TbsBusinessSkinForm(form.get());
    form->Show();
    std::vector<std::string> events;
    component->Tray().OnMinimizeToTray = [&](cl::TObject*) { events.push_back("minimized"); };
    component->Tray().OnRestoreFromTray = [&](cl::TObject*) { events.push_back("restored"); };
    component->Tray().MinimizeToTray();
    component->Tray().RestoreFromTray();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(IsIconic(form->Handle()));
    EXPECT_TRUE(IsWindowVisible(form->Handle()));

    TrayRecorder tray;
    component->Tray().SetTrayIcon(&tray);
    component->Tray().MinimizeToTray();
    component->Tray().RestoreFromTray();
    component->Tray().SetTrayIcon(nullptr);
    EXPECT_EQ(tray.calls,
              (std::vector<std::string>{"icon hidden", "minimize to tray off", "minimize to tray on", "icon shown",
                                        "minimize to tray off", "show main form", "icon hidden"}));
    EXPECT_EQ(events, (std::vector<std::string>{"minimized", "restored"}));
}

namespace {

// True when window a lies above window b in the screen's order.
bool Above(HWND a, HWND b) {
    for (HWND w = GetWindow(a, GW_HWNDNEXT); w; w = GetWindow(w, GW_HWNDNEXT))
        if (w == b) return true;
    return false;
}

} // namespace

// Back from the tray, the main form's other visible plain forms are shown
// again, so that they stand above the strips of its layered border.
TEST(SkinFormLayersTest, BackFromTheTrayTheOtherFormsStandAboveTheMainFormsBorder) {
    cl::TApplication& app = wintest::App();
    cl::TCustomForm* oldMain = app.MainForm();
    TrayRecorder tray;
    auto [skin, form, component] = LayerForm();
    form->Show();
    app.SetMainForm(form.get());
    // Made after the main form, as the program's forms are: owned by it.
    wintest::FormPtr other{wintest::MakeShownForm(200, 120)};
    other->SetBounds(150, 110, 200, 120);
    other->Show();
    ASSERT_TRUE(component->LayerBorder().Visible());
    // The strips come up over the other form while the main form is active.
    const LayerWindow strips[] = {LayerWindow::Top, LayerWindow::Bottom, LayerWindow::Left, LayerWindow::Right};
    for (LayerWindow strip : strips)
        SetWindowPos(StripWindow(*component, strip), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ASSERT_TRUE(Above(StripWindow(*component, LayerWindow::Top), other->Handle()));
    component->Tray().SetTrayIcon(&tray);
    component->Tray().RestoreFromTray();
    for (LayerWindow strip : strips) EXPECT_TRUE(Above(other->Handle(), StripWindow(*component, strip)));
    EXPECT_TRUE(IsWindowVisible(other->Handle()));
    component->Tray().SetTrayIcon(nullptr);
    other.reset();
    app.SetMainForm(oldMain);
}

// --- the inactive client

// No form, a hidden form or one without a client area: no snapshot, and the
// panel stays hidden; hiding it twice is harmless.
TEST(SkinFormLayersTest, ASnapshotOfNoFormAHiddenFormOrAnEmptyClientStaysHidden) {
    struct Case {
        const char* what;
        bool form;
        bool shown;
        bool emptyClient;
    };
    for (const Case& c : {Case{"no form", false, false, false}, Case{"hidden form", true, false, false},
                          Case{"empty client", true, true, true}}) {
        SCOPED_TRACE(c.what);
        wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
        ASSERT_NE(form->Handle(), nullptr) << "a window, shown or not";
        if (c.shown) form->Show();
        if (c.emptyClient) form->SetClientSize(0, 0);
        for (const auto effect :
             {skinforms::TbsClientInActiveEffect::bsieSemiTransparent, skinforms::TbsClientInActiveEffect::bsieBlur}) {
            skinforms::TbsClientInActivePanel panel;
            panel.ShowPanel(c.form ? form.get() : nullptr, effect);
            EXPECT_FALSE(panel.Visible());
            EXPECT_EQ(panel.Buffer(), nullptr);
            panel.HidePanel();
            panel.HidePanel();
            EXPECT_EQ(panel.Buffer(), nullptr);
        }
    }
}

// Taking the snapshot leaves the form's pending repaint in place.
TEST(SkinFormLayersTest, TheSnapshotKeepsTheFormsPendingUpdate) {
    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
    form->Show();
    wintest::App().ProcessMessages();
    HWND window = form->Handle();
    RECT part{10, 10, 60, 60};
    InvalidateRect(window, &part, FALSE);
    skinforms::TbsClientInActivePanel panel;
    panel.ShowPanel(form.get(), skinforms::TbsClientInActiveEffect::bsieBlur);
    ASSERT_NE(panel.Buffer(), nullptr);
    RECT pending{};
    EXPECT_TRUE(GetUpdateRect(window, &pending, FALSE));
    EXPECT_EQ(pending.left, 10);
    EXPECT_EQ(pending.bottom, 60);
    panel.HidePanel();
}

// The snapshot is the form's own painting: a window that already lies over
// the form when it is deactivated does not end up in its picture.
TEST(SkinFormLayersTest, TheSnapshotShowsTheFormNotAWindowOverIt) {
    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
    auto* box = new wintest::ColorBox(form.get(), cl::clBlack);
    box->SetParent(form.get());
    box->SetBounds(20, 20, 100, 60);
    form->Show();
    wintest::FormPtr cover{wintest::MakeShownForm(200, 150)};
    cover->SetBorderStyle(cl::bsNone);
    cover->SetColor(cl::clRed);
    POINT at{0, 0};
    ClientToScreen(form->Handle(), &at);
    cover->SetBounds(at.x, at.y, 200, 150);
    cover->Show();
    RedrawWindow(cover->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    wintest::App().ProcessMessages();
    skinforms::TbsClientInActivePanel panel;
    panel.ShowPanel(form.get(), skinforms::TbsClientInActiveEffect::bsieBlur);
    ASSERT_NE(panel.Buffer(), nullptr);
    EXPECT_EQ(*panel.Buffer()->PixelPtr(70, 50) & 0xFFFFFF, 0u) << "the black box, not the red cover";
    EXPECT_EQ(*panel.Buffer()->PixelPtr(200, 100) & 0xFFFFFF, 0xFFFFFFu) << "the white client";
    panel.HidePanel();
}

// An inactive form with the effect shows its client frozen; activated again
// the picture goes.
TEST(SkinFormLayersTest, AnInactiveFormShowsItsClientBlurredOrDimmed) {
    for (const auto effect :
         {skinforms::TbsClientInActiveEffect::bsieSemiTransparent, skinforms::TbsClientInActiveEffect::bsieBlur}) {
        const bool blur = effect == skinforms::TbsClientInActiveEffect::bsieBlur;
        SCOPED_TRACE(blur ? "blur" : "semi-transparent");
        auto skin = FormSkin();
        wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
        auto* component = new TbsBusinessSkinForm(form.get());
        component->SetSkinData(skin.get());
        component->InActiveClient().SetEnabled(true);
        component->InActiveClient().SetEffectType(effect);
        auto* box = new wintest::ColorBox(form.get(), cl::clBlack);
        box->SetParent(form.get());
        box->SetBounds(20, 20, 100, 60);
        form->Show();
        RedrawWindow(form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        wintest::App().ProcessMessages();
        SendMessageW(form->Handle(), WM_NCACTIVATE, FALSE, 0);
        skinforms::TbsClientInActivePanel* panel = component->InActiveClient().Panel();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->Buffer(), nullptr);
        EXPECT_TRUE(panel->Visible());
        RECT client{};
        GetClientRect(form->Handle(), &client);
        EXPECT_EQ(panel->Buffer()->Width(), client.right);
        EXPECT_EQ(panel->Buffer()->Height(), client.bottom);
        RedrawWindow(form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
        wintest::App().ProcessMessages();
        const auto shot = testing_support::ScreenCapture::FromWindow(form->Handle());
        shot.SavePng(testing_support::ScreenshotPath("skin_forms", std::string("inactive_client_") +
                                                                       (blur ? "blurred" : "dimmed") + ".png"));
        if (!blur) {
            // The black box seen through the skin's background at 85 parts of 255.
            const std::uint32_t inBox = *panel->Buffer()->PixelPtr(60, 50) & 0xFFFFFF;
            const std::uint32_t outside = *panel->Buffer()->PixelPtr(200, 150) & 0xFFFFFF;
            EXPECT_NE(inBox, 0u);
            EXPECT_NE(inBox, outside);
        }
        SendMessageW(form->Handle(), WM_NCACTIVATE, TRUE, 0);
        EXPECT_EQ(component->InActiveClient().Panel(), nullptr);
    }
}

// --- hiding, restoring and resizing

// A form whose border shows is layered as it goes, so the two disappear
// together; shown again it comes up opaque with its border, whether it is
// shown by its show message or only by a window position change.
TEST(SkinFormLayersTest, AFormWithItsBorderIsLayeredWhileHidingAndOpaqueWhenShownAgain) {
    struct Case {
        const char* name;
        bool withBorder;
        bool hiddenLayered;
    };
    const Case cases[] = {
        {"with the layered border", true, true},
        {"without it", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto skin = c.withBorder ? LayerSkin() : FormSkin();
        wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
        auto* component = new TbsBusinessSkinForm(form.get());
        component->SetSkinData(skin.get());
        form->Show();
        HWND window = form->Handle();
        ASSERT_EQ(component->LayerBorder().Visible(), c.withBorder);
        form->Hide();
        EXPECT_EQ(IsLayered(window), c.hiddenLayered);
        EXPECT_FALSE(component->LayerBorder().Visible());
        form->Show();
        EXPECT_FALSE(IsLayered(window));
        EXPECT_EQ(component->LayerBorder().Visible(), c.withBorder);
        SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_HIDEWINDOW);
        EXPECT_EQ(IsLayered(window), c.hiddenLayered);
        SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
        EXPECT_TRUE(IsWindowVisible(window));
        EXPECT_FALSE(IsLayered(window));
    }
}

// The restore command on the application's main form, shown on the task
// bar, brings its border back; another form, or a main form off the task
// bar, is left to the usual show.
TEST(SkinFormLayersTest, TheRestoreCommandOnTheMainFormBringsItsBorderBack) {
    struct Case {
        const char* name;
        bool mainForm;
        bool onTaskBar;
        bool borderBack;
    };
    const Case cases[] = {
        {"main form on the task bar", true, true, true},
        {"main form off the task bar", true, false, false},
        {"another form", false, true, false},
    };
    cl::TApplication& app = wintest::App();
    cl::TCustomForm* oldMain = app.MainForm();
    const bool oldOnTaskBar = app.MainFormOnTaskBar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto [skin, form, component] = LayerForm();
        form->Show();
        app.SetMainForm(c.mainForm ? form.get() : oldMain);
        app.SetMainFormOnTaskBar(c.onTaskBar);
        component->LayerBorder().Hide();
        SendMessageW(form->Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
        EXPECT_EQ(component->LayerBorder().Visible(), c.borderBack);
        if (c.borderBack) {
            EXPECT_EQ(PlacedOf(StripWindow(*component, LayerWindow::Top)), ExpectedStrips(RectOf(form->Handle())).top);
        }
        app.SetMainForm(oldMain);
        app.SetMainFormOnTaskBar(oldOnTaskBar);
    }
}

// A form with a constant alpha below 255 paints its client again at once
// when it is sized; an opaque one leaves that to the usual update. (The
// frame is painted at once in every case, with the window's new region.)
TEST(SkinFormLayersTest, ATranslucentFormRepaintsAtOnceWhenSized) {
    struct Case {
        const char* name;
        bool alphaBlend;
        int value;
        bool paintedAtOnce;
    };
    const Case cases[] = {
        {"alpha 200", true, 200, true},
        {"alpha 255", true, 255, false},
        {"no alpha blending", false, 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto skin = FormSkin();
        wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
        auto* component = new TbsBusinessSkinForm(form.get());
        component->SetSkinData(skin.get());
        component->Fade().SetAlphaBlend(c.alphaBlend);
        component->Fade().SetAlphaBlendValue(c.value);
        form->Show();
        wintest::App().ProcessMessages();
        ValidateRect(form->Handle(), nullptr);
        testing_support::MessageLog log(*form);
        SendMessageW(form->Handle(), WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 200));
        EXPECT_EQ(log.Count(WM_PAINT) > 0, c.paintedAtOnce) << log.Listing();
    }
}

// --- the full border

namespace {

// The synthetic frame around the form, shown.
struct ShownLayerForm : LayerForm {
    explicit ShownLayerForm(const testing_support::SyntheticLayerFrameOptions& options) : LayerForm(options) {
        form->Show();
    }
    HWND Top() const { return StripWindow(*component, LayerWindow::Top); }
    // The first caption object of a command, and its place in the top strip.
    int ButtonIndex(skinframe::StdCommand command) const {
        const auto& objects = component->Buttons().Objects();
        for (std::size_t i = 0; i < objects.size(); ++i)
            if (objects[i].Kind != skinframe::CaptionObjectKind::Caption && objects[i].Command == command &&
                objects[i].Visible)
                return static_cast<int>(i);
        return -1;
    }
    cl::TRect ObjectRect(int index) const {
        return component->Buttons().Objects()[static_cast<std::size_t>(index)].ObjectRect;
    }
    // Puts the cursor on a point of the top strip and tells the strip.
    void MouseAt(cl::TPoint strip, UINT msg = WM_MOUSEMOVE, WPARAM keys = 0) const {
        const RECT r = RectOf(Top());
        SetCursorPos(r.left + strip.X, r.top + strip.Y);
        SendMessageW(Top(), msg, keys, MAKELPARAM(strip.X, strip.Y));
    }
    std::uint32_t BandPixel(cl::TPoint at) const {
        return *component->LayerBorder().Image(LayerWindow::Top)->PixelPtr(at.X, at.Y);
    }
};

cl::TPoint CentreOf(const cl::TRect& r) {
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

} // namespace

// The form shows no frame of its own: all of its window is client area and
// answers the mouse as such; its title and buttons are in the top strip,
// drawn opaque over the frame picture, the close button at the band's right.
TEST(SkinFormLayersTest, AFullBorderCarriesTheCaptionAndTheFormKeepsNoFrame) {
    using namespace testing_support;
    ShownLayerForm shown({.FullBorder = true});
    TbsBusinessSkinForm& component = *shown.component;
    HWND window = shown.form->Handle();
    ASSERT_TRUE(component.FullBorderInUse());
    ASSERT_TRUE(component.LayerBorder().Visible());
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 300);
    EXPECT_EQ(client.bottom, 200);
    EXPECT_EQ(SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(350, 160)), HTCLIENT);
    const int close = shown.ButtonIndex(skinframe::StdCommand::Close);
    ASSERT_GE(close, 0);
    // The band is the picture's caption widened with the form: 300 + 10 wide.
    const int bandRight = 300 + kLayerClRect.Left;
    EXPECT_EQ(shown.ObjectRect(close), cl::Rect(bandRight - kCaptionButtonWidth, kLayerButtonsTop, bandRight,
                                                kLayerButtonsTop + kCaptionButtonHeight));
    EXPECT_EQ(shown.BandPixel(CentreOf(shown.ObjectRect(close))),
              0xFF000000u | SyntheticCaptionButtonColor(CaptionButton::Close, ButtonLook::Normal));
    // Outside the objects the frame picture keeps its alpha.
    EXPECT_EQ(shown.BandPixel({2, 8}),
              static_cast<std::uint32_t>(kLayerMaskAlpha) << 24 | SyntheticLayerColor(true, SkinPiece::TopLeft));
    // The title is drawn into the band too, opaque where its letters are.
    shown.form->SetCaption(u"Full border");
    cl::TRect title;
    for (const skinframe::CaptionObject& o : component.Buttons().Objects())
        if (o.Kind == skinframe::CaptionObjectKind::Caption) title = o.ObjectRect;
    ASSERT_FALSE(title.IsEmpty());
    int opaque = 0;
    for (int y = title.Top; y < title.Bottom; ++y)
        for (int x = title.Left; x < title.Right; ++x)
            if ((shown.BandPixel({x, y}) >> 24) == 0xFF) ++opaque;
    EXPECT_GT(opaque, 0);
    SaveComposedFrame(component, "layer_border_full_border.png");
    // A skin whose frame is not a full border gives the form its frame back.
    component.SetSkinData(nullptr);
    GetClientRect(window, &client);
    EXPECT_LT(client.bottom, 200);
}

// The caption band's buttons light up under the mouse and run their command
// when released where they were pressed; a double click on the title
// maximizes the sizeable form and the next one restores it. The border stays
// with the maximized form.
TEST(SkinFormLayersTest, TheCaptionBandsButtonsAnswerTheMouse) {
    using namespace testing_support;
    ShownLayerForm shown({.FullBorder = true});
    TbsBusinessSkinForm& component = *shown.component;
    const int maximize = shown.ButtonIndex(skinframe::StdCommand::Maximize);
    ASSERT_GE(maximize, 0);
    const cl::TPoint onMaximize = CentreOf(shown.ObjectRect(maximize));
    shown.MouseAt(onMaximize);
    EXPECT_EQ(component.Buttons().Hot(), maximize);
    EXPECT_EQ(shown.BandPixel(onMaximize),
              0xFF000000u | SyntheticCaptionButtonColor(CaptionButton::Maximize, ButtonLook::Hot));
    shown.MouseAt(onMaximize, WM_LBUTTONDOWN, MK_LBUTTON);
    EXPECT_EQ(component.Buttons().Pressed(), maximize);
    // Released away from it: nothing runs.
    shown.MouseAt({40, 8}, WM_MOUSEMOVE, MK_LBUTTON);
    shown.MouseAt({40, 8}, WM_LBUTTONUP);
    EXPECT_EQ(component.Buttons().Pressed(), -1);
    EXPECT_EQ(component.WindowState(), cl::wsNormal);
    shown.MouseAt(onMaximize, WM_LBUTTONDOWN, MK_LBUTTON);
    shown.MouseAt(onMaximize, WM_LBUTTONUP);
    EXPECT_EQ(component.WindowState(), cl::wsMaximized);
    EXPECT_TRUE(component.LayerBorder().Visible());
    component.SetWindowState(cl::wsNormal);
    ASSERT_EQ(component.WindowState(), cl::wsNormal);
    shown.MouseAt({40, 8}, WM_LBUTTONDBLCLK, MK_LBUTTON);
    EXPECT_EQ(component.WindowState(), cl::wsMaximized);
    // Maximized, the next double click on the band's title restores it.
    shown.MouseAt({40, 8}, WM_LBUTTONDBLCLK, MK_LBUTTON);
    EXPECT_EQ(component.WindowState(), cl::wsNormal);
    // The mouse leaving the strip puts the lit button out.
    component.SetWindowState(cl::wsNormal);
    shown.MouseAt(CentreOf(shown.ObjectRect(maximize)));
    ASSERT_EQ(component.Buttons().Hot(), maximize);
    SendMessageW(shown.Top(), WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(component.Buttons().Hot(), -1);
}

// The quick buttons sit at the title's left in the caption band too: their
// images are drawn opaque into the band, they light up under the mouse and a
// press and release on one clicks it; released elsewhere, nothing.
TEST(SkinFormLayersTest, TheCaptionBandCarriesTheQuickButtons) {
    using quick_images::kImage;
    cl::TCustomImageList images{nullptr, kImage, kImage}; // outlives the form that shows it
    ShownLayerForm shown({.FullBorder = true});
    TbsBusinessSkinForm& component = *shown.component;
    quick_images::AddQuickImage(images);
    int clicks = 0;
    skinforms::TbsQuickButtonItem* button = component.QuickButtons().AddButton();
    button->SetImageIndex(0);
    button->OnClick = [&](cl::TObject* sender) {
        ++clicks;
        EXPECT_EQ(sender, &component);
    };
    component.SetQuickImageList(&images);
    component.LayerBorder().UpdateBorder();
    const cl::TRect place = button->ItemRect;
    ASSERT_FALSE(place.IsEmpty());
    cl::TRect title;
    for (const skinframe::CaptionObject& o : component.Buttons().Objects())
        if (o.Kind == skinframe::CaptionObjectKind::Caption) title = o.ObjectRect;
    // The synthetic skin's caption has no divider: the row starts five pixels in.
    EXPECT_EQ(place.Left, title.Left + 5) << "in the band's title, at its left";
    const cl::TPoint centre = CentreOf(place);
    EXPECT_EQ(shown.BandPixel(centre), 0xFFC00000u);

    shown.MouseAt(centre);
    EXPECT_TRUE(button->Active);
    shown.MouseAt(centre, WM_LBUTTONDOWN, MK_LBUTTON);
    EXPECT_TRUE(button->Down);
    shown.MouseAt({place.Right + 40, centre.Y}, WM_MOUSEMOVE, MK_LBUTTON);
    shown.MouseAt({place.Right + 40, centre.Y}, WM_LBUTTONUP);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->Down);
    shown.MouseAt(centre, WM_LBUTTONDOWN, MK_LBUTTON);
    shown.MouseAt(centre, WM_LBUTTONUP);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->Down);
    SaveComposedFrame(component, "layer_border_quick_buttons.png");
    component.SetQuickImageList(nullptr);
}

// Real input on the title drags the form; its strips follow it.
TEST(SkinFormLayersTest, DraggingTheCaptionBandMovesTheForm) {
    ShownLayerForm shown({.FullBorder = true});
    skinforms::TbsFormLayerWindow* top = shown.component->LayerBorder().Window(LayerWindow::Top);
    ASSERT_NE(top, nullptr);
    testing_support::ParkPointer();
    {
        testing_support::InputDriver input(*top);
        ASSERT_TRUE(input.PressAndHold({60, 9}));
        EXPECT_TRUE(top->Dragging());
        EXPECT_EQ(top->HitMode(), skinframe::LayerHit::Caption);
        const RECT r = RectOf(top->Handle());
        EXPECT_TRUE(testing_support::MouseTaken({r.left + 90, r.top + 29}));
        EXPECT_TRUE(wintest::PumpUntil([&] { return PlacedOf(shown.form->Handle()).left != 200; }, 1000));
        ASSERT_TRUE(input.Release());
    }
    EXPECT_EQ(PlacedOf(shown.form->Handle()), (Placed{230, 170, 300, 200}));
    const StripPlaces expected = ExpectedStrips(RectOf(shown.form->Handle()));
    EXPECT_EQ(PlacedOf(shown.Top()), expected.top);
    EXPECT_EQ(PlacedOf(StripWindow(*shown.component, LayerWindow::Left)), expected.left);
}

// Maximized, a full border keeps its frame on the screen: the form fills the
// work area less the border's sizes on every side, so the band's
// mouse-sensitive edge lies on the area's edge; restored, it comes back.
TEST(SkinFormLayersTest, AMaximizedFullBorderKeepsItsFrameOnTheWorkArea) {
    using namespace testing_support;
    ShownLayerForm shown({.FullBorder = true});
    HWND window = shown.form->Handle();
    shown.component->SetWindowState(cl::wsMaximized);
    ASSERT_EQ(shown.component->WindowState(), cl::wsMaximized);
    RECT area = skin_forms_test::MaximizedAreaOf(window);
    EXPECT_EQ(PlacedOf(window),
              (Placed{area.left + kLayerBorderSize, area.top + kLayerBorderSize,
                      area.right - area.left - 2 * kLayerBorderSize, area.bottom - area.top - 2 * kLayerBorderSize}));
    ASSERT_TRUE(shown.component->LayerBorder().Visible());
    EXPECT_EQ(PlacedOf(shown.Top()), ExpectedStrips(RectOf(window)).top);
    EXPECT_EQ(PlacedOf(shown.Top()).top + kLayerClRect.Top - kLayerBorderSize, area.top);
    shown.component->SetWindowState(cl::wsNormal);
    EXPECT_EQ(PlacedOf(window), (Placed{200, 150, 300, 200}));
}

// A real right click on the band's title opens the system menu at the
// pointer, as on a frame's caption, unless the system menu is switched off;
// a press on the band beside the menu closes it, as one on the form would.
TEST(SkinFormLayersTest, ARightClickOnTheBandsTitleOpensTheSystemMenu) {
    for (const bool disabled : {false, true}) {
        SCOPED_TRACE(disabled ? "system menu switched off" : "system menu on");
        ShownLayerForm shown({.FullBorder = true});
        TbsBusinessSkinForm& component = *shown.component;
        component.Menus().SetDisableSystemMenu(disabled);
        SetForegroundWindow(shown.form->Handle());
        cl::TRect title;
        for (const skinframe::CaptionObject& o : component.Buttons().Objects())
            if (o.Kind == skinframe::CaptionObjectKind::Caption) title = o.ObjectRect;
        ASSERT_FALSE(title.IsEmpty());
        skinforms::TbsFormLayerWindow* top = component.LayerBorder().Window(LayerWindow::Top);
        ASSERT_NE(top, nullptr);
        const RECT strip = RectOf(top->Handle());
        const cl::TPoint at{strip.left + CentreOf(title).X, strip.top + CentreOf(title).Y};
        testing_support::MessageLog log(*top);
        testing_support::InjectMouse(at);
        testing_support::InjectMouse(at, MOUSEEVENTF_RIGHTDOWN);
        testing_support::InjectMouse(at, MOUSEEVENTF_RIGHTUP);
        ASSERT_TRUE(wintest::PumpUntil([&] { return log.Count(WM_RBUTTONUP) > 0; }, 2000));
        skinforms::TbsSkinMenu& engine = component.Menus().Host().Engine();
        if (disabled) {
            EXPECT_EQ(engine.LevelCount(), 0);
        } else {
            ASSERT_TRUE(wintest::PumpUntil([&] { return engine.LevelCount() == 1; }, 2000));
            const RECT menu = RectOf(engine.TopWindow()->Handle());
            EXPECT_EQ(menu.left, at.X);
            EXPECT_EQ(menu.top, at.Y);
            EXPECT_EQ(
                component.Menus().SysMenu().Items().Items(component.Menus().SysMenu().Items().Count() - 1)->Name(),
                u"BSF_CLOSE");
            const cl::TPoint beside{strip.left + title.Left + 3, at.Y};
            testing_support::InjectMouse(beside);
            testing_support::InjectMouse(beside, MOUSEEVENTF_LEFTDOWN);
            EXPECT_TRUE(wintest::PumpUntil([&] { return engine.LevelCount() == 0; }, 2000));
            testing_support::InjectMouse(beside, MOUSEEVENTF_LEFTUP);
            EXPECT_TRUE(wintest::PumpUntil([&] { return log.Count(WM_LBUTTONUP) > 0; }, 2000));
        }
        component.Menus().Host().CloseMenu();
        testing_support::ParkPointer();
    }
}

// Rolled up under a full border, the form keeps the frame's rolled-up height
// and the frame goes round its caption alone. Rolled up and then maximized, it
// shows at its full size: its frame goes round the whole form and a real
// click in its client reaches it, also where the rolled-up frame's lower band
// lay; restored, it is rolled up again.
TEST(SkinFormLayersTest, ARolledUpFullBorderFormMaximizedTakesClicksInItsClient) {
    using namespace testing_support;
    ShownLayerForm shown({.FullBorder = true});
    TbsBusinessSkinForm& component = *shown.component;
    HWND window = shown.form->Handle();
    SetForegroundWindow(window);
    component.SetRollUpState(true);
    ASSERT_TRUE(component.RollUpState());
    const Placed rolled = PlacedOf(window);
    EXPECT_EQ(rolled.height, 10) << "the full border's smallest height";
    RECT region{};
    {
        const HRGN rgn = CreateRectRgn(0, 0, 0, 0);
        ASSERT_NE(GetWindowRgn(window, rgn), ERROR);
        GetRgnBox(rgn, &region);
        DeleteObject(rgn);
    }
    EXPECT_LE(region.bottom, 1) << "the frame gives the rolled-up form no rows of its own";
    EXPECT_EQ(PlacedOf(StripWindow(component, LayerWindow::Bottom)).top, rolled.top)
        << "the lower band right below the caption band";
    component.SetWindowState(cl::wsMaximized);
    ASSERT_EQ(component.WindowState(), cl::wsMaximized);
    const RECT form = RectOf(window);
    EXPECT_EQ(PlacedOf(StripWindow(component, LayerWindow::Bottom)), ExpectedStrips(form).bottom);
    EXPECT_EQ(PlacedOf(StripWindow(component, LayerWindow::Left)), ExpectedStrips(form).left);
    {
        testing_support::InputDriver input(*shown.form);
        EXPECT_TRUE(input.Click({shown.form->ClientWidth() / 2, shown.form->ClientHeight() / 2}));
        EXPECT_TRUE(input.Click({shown.form->ClientWidth() / 2, 5}));
    }
    component.SetWindowState(cl::wsNormal);
    EXPECT_TRUE(component.RollUpState());
    EXPECT_EQ(PlacedOf(window), rolled);
}

// A form other than the main one, minimized under a full border, lies with
// its collapsed frame on the work area's bottom row: the form as low as the
// full border allows, moved in by the border's sizes, so that the frame's
// mouse-sensitive edge meets the area's left and bottom edges.
TEST(SkinFormLayersTest, AMinimizedFullBorderFormLiesWithItsFrameOnTheBottomRow) {
    using namespace testing_support;
    ShownLayerForm shown({.FullBorder = true});
    TbsBusinessSkinForm& component = *shown.component;
    HWND window = shown.form->Handle();
    component.SetWindowState(cl::wsMinimized);
    ASSERT_EQ(component.WindowState(), cl::wsMinimized);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    const Placed placed = PlacedOf(window);
    EXPECT_EQ(placed.left, work.left + kLayerBorderSize);
    EXPECT_EQ(placed.height, 10);
    const Placed bottom = PlacedOf(StripWindow(component, LayerWindow::Bottom));
    EXPECT_EQ(bottom.top, placed.top) << "the lower band right below the caption band";
    EXPECT_EQ(bottom.top + kLayerBorderSize, work.bottom) << "the frame's edge on the bottom of the work area";
    component.SetWindowState(cl::wsNormal);
    EXPECT_EQ(PlacedOf(window), (Placed{200, 150, 300, 200}));
}

// Placed by its outer bounds, a form whose layered border takes the mouse
// lies inside them by the border's sizes; a border the mouse falls through
// leaves the bounds to the form itself.
TEST(SkinFormLayersTest, TheOuterBoundsTakeInTheLayeredBorder) {
    using namespace testing_support;
    for (const bool mouseBorder : {true, false}) {
        SCOPED_TRACE(mouseBorder ? "a border that takes the mouse" : "a border the mouse falls through");
        auto [skin, form, component] = LayerForm({.MouseBorder = mouseBorder});
        form->Show();
        ASSERT_TRUE(component->LayerBorder().Visible());
        const int b = mouseBorder ? kLayerBorderSize : 0;
        component->SetBounds(100, 120, 400, 300);
        EXPECT_EQ(PlacedOf(form->Handle()), (Placed{100 + b, 120 + b, 400 - 2 * b, 300 - 2 * b}));
        component->Move(50, 60);
        EXPECT_EQ(PlacedOf(form->Handle()), (Placed{50 + b, 60 + b, 400 - 2 * b, 300 - 2 * b}));
    }
}

// A magnetic form moved near its work area's left edge snaps with its layered
// border: the border's edge goes to the area's edge, not the form's.
TEST(SkinFormLayersTest, AMagneticFormSnapsWithItsLayeredBorder) {
    using namespace testing_support;
    auto [skin, form, component] = LayerForm();
    form->Show();
    ASSERT_TRUE(component->LayerBorder().Visible());
    component->States().SetMagnetic(true);
    HWND window = form->Handle();
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    SendMessageW(window, WM_ENTERSIZEMOVE, 0, 0);
    // The border's edge 3 pixels in from the area's edge: within the snap.
    RECT moving{work.left + kLayerBorderSize + 3, 300, work.left + kLayerBorderSize + 3 + 300, 500};
    SendMessageW(window, WM_MOVING, WMSZ_LEFT, reinterpret_cast<LPARAM>(&moving));
    SendMessageW(window, WM_EXITSIZEMOVE, 0, 0);
    EXPECT_EQ(moving.left, work.left + kLayerBorderSize);
    EXPECT_EQ(moving.right - moving.left, 300);
}

// --- the blur behind the strips

namespace {

std::vector<std::pair<HWND, RECT>> blurCalls;

struct BlurBehindRecord {
    DWORD dwFlags;
    BOOL fEnable;
    HRGN hRgnBlur;
    BOOL fTransitionOnMaximized;
};

HRESULT WINAPI RecordBlurBehind(HWND window, const BlurBehindRecord* record) {
    RECT box{};
    if (record->hRgnBlur) GetRgnBox(record->hRgnBlur, &box);
    blurCalls.push_back({window, box});
    return S_OK;
}

HRESULT WINAPI CompositionIsOn(BOOL* enabled) {
    *enabled = TRUE;
    return S_OK;
}

} // namespace

// The strips blur what lies behind them only with desktop composition on
// (never under Wine by itself), the skin's blur on and no alpha of the
// form's own; each strip gets its own region.
TEST(SkinFormLayersTest, TheStripsBlurBehindThemOnlyWithCompositionAndTheSkinsBlur) {
    using namespace testing_support;
    struct Case {
        const char* name;
        bool composition;
        bool skinBlur;
        bool formAlpha;
        bool blurs;
    };
    const Case cases[] = {
        {"composition on", true, true, false, true},
        {"composition off", false, true, false, false},
        {"the skin's blur off", true, false, false, false},
        {"the form has an alpha of its own", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestLibraryLoader loader(&skincore::SystemLibraryLoader());
        if (c.composition)
            loader.Override("DwmIsCompositionEnabled", reinterpret_cast<skincore::ProcAddress>(&CompositionIsOn));
        loader.Override("DwmEnableBlurBehindWindow", reinterpret_cast<skincore::ProcAddress>(&RecordBlurBehind));
        ScopedSkinUtils scope(loader);
        if (skincore::SkinUtils().DwmEnableBlurBehindWindow == nullptr) GTEST_SKIP() << "no dwmapi";
        blurCalls.clear();
        auto skin = LayerSkin({.BlurMask = true});
        skin->SetAeroBlurEnabled(c.skinBlur);
        wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
        auto* component = new TbsBusinessSkinForm(form.get());
        component->Fade().SetAlphaBlend(c.formAlpha);
        component->Fade().SetAlphaBlendValue(200);
        component->SetSkinData(skin.get());
        form->SetBounds(200, 150, 300, 200);
        form->Show();
        const skinforms::TbsFormLayerBorder& border = component->LayerBorder();
        ASSERT_TRUE(border.Visible());
        EXPECT_EQ(border.BlurRegions() != nullptr, c.blurs);
        EXPECT_EQ(!blurCalls.empty(), c.blurs);
        if (!c.blurs) continue;
        // The top strip, 320 wide: the band from the left corner to the
        // right one, 2 to 6 rows down, and the mask's black corner pixels.
        const int w = 300 + kLayerPictureWidth - kLayerClRect.Width();
        const int rtX = kLayerPictureWidth - kLayerCornerWidth;
        EXPECT_EQ(border.BlurRegions()->Top,
                  (std::vector<cl::TRect>{cl::Rect(kLayerCornerWidth, kLayerBlurOuter, w - 100 + rtX, kLayerBlurInner),
                                          cl::Rect(0, 0, 1, 1), cl::Rect(w - 1, 0, w, 1)}));
        EXPECT_EQ(border.BlurRegions()->Left,
                  (std::vector<cl::TRect>{cl::Rect(kLayerBlurOuter, 0, kLayerBlurInner, 200)}));
        for (LayerWindow strip : {LayerWindow::Top, LayerWindow::Bottom, LayerWindow::Left, LayerWindow::Right}) {
            HWND window = StripWindow(*component, strip);
            const bool blurred =
                std::any_of(blurCalls.begin(), blurCalls.end(), [&](const auto& call) { return call.first == window; });
            EXPECT_TRUE(blurred);
        }
        const auto topCall = std::find_if(blurCalls.begin(), blurCalls.end(), [&](const auto& call) {
            return call.first == StripWindow(*component, LayerWindow::Top);
        });
        EXPECT_EQ(topCall->second.left, 0);
        EXPECT_EQ(topCall->second.right, w);
        EXPECT_EQ(topCall->second.bottom, kLayerBlurInner);
    }
}

} // namespace skin_form_layers_test
