// The caption title's looks from the skin (light, shadow, italic, underline,
// the text frame, glow, glass glow, reflection), the application drawing the
// title itself in the skin's look and in the default one, the logo on the
// client's background and the drop-shadow style: each painted into a memory
// DC from the synthetic skin and read pixel by pixel. A contact sheet of the
// looks goes to the screenshots.
#include "skin/forms/form/component/TbsBusinessSkinForm.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/image/PixelBuffer.h"
#include "skin/core/capture/CaptureMessages.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/objects/TbsDataSkinCaption.h"
#include "skin/forms/form/layer/FormShadow.h"
#include "tests/skin/forms/form/PaintedFrame.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SkinPictureOf.h"
#include "tests/support/gui/skin/SyntheticFormSkin.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using skincore::TbsSkinData;
using skinforms::TbsBusinessSkinForm;
using testing_support::ScreenCapture;

namespace {

constexpr int kWidth = 300;
// 0xRRGGBB as read back; the skin's TColor is 0x00BBGGRR.
constexpr uint32_t kLight = 0xFFFF00;
constexpr uint32_t kShadow = 0x00FF00;
constexpr uint32_t kFramePicture = 0xFF00FF;

cl::TColor ColorOf(uint32_t rgb) {
    return static_cast<cl::TColor>((rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF));
}

using painted_frame::PaintBackground;
using painted_frame::PaintFrame;

// Pixels of a colour in the caption's title part.
int CountInTitle(const ScreenCapture& shot, uint32_t rgb) {
    int n = 0;
    for (int y = 0; y < testing_support::kFormCaptionHeight; ++y)
        for (int x = 0; x < testing_support::kTitleRight + 10; ++x) n += shot.Pixel(x, y) == rgb;
    return n;
}

int DifferingInTitle(const ScreenCapture& a, const ScreenCapture& b) {
    int n = 0;
    for (int y = 0; y < testing_support::kFormCaptionHeight; ++y)
        for (int x = 0; x < testing_support::kTitleRight + 10; ++x) n += a.Pixel(x, y) != b.Pixel(x, y);
    return n;
}

// The longest run of one colour along a row of the title part.
int LongestRun(const ScreenCapture& shot, uint32_t rgb) {
    int best = 0;
    for (int y = 0; y < testing_support::kFormCaptionHeight; ++y) {
        int run = 0;
        for (int x = 0; x < testing_support::kTitleRight + 10; ++x) {
            run = shot.Pixel(x, y) == rgb ? run + 1 : 0;
            best = std::max(best, run);
        }
    }
    return best;
}

} // namespace

class CaptionLooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::AddSyntheticFormFrame(*skin, true, false);
        for (int i = 0; i < skin->ObjectList.Count(); ++i)
            if (auto* caption = dynamic_cast<skincore::TbsDataSkinCaption*>(skin->ObjectList[i])) title = caption;
        ASSERT_NE(title, nullptr);
        // A picture of the text frame: 30 wide, the text room 6..24.
        title->ActivePictureIndex = skin->FActivePictures.Add(
            testing_support::SkinPictureOf(cl::PixelBuffer(30, 16, 0xFF000000u | kFramePicture)));
        form->Show();
        form->SetCaption(u"Survey");
        component = new TbsBusinessSkinForm(form.get());
        ::SetWindowPos(form->Handle(), nullptr, 0, 0, kWidth, 160, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    void TearDown() override {
        if (component) component->SetSkinData(nullptr);
    }

    // The title painted with the skin after change has set the caption up.
    ScreenCapture Look(const std::function<void(skincore::TbsDataSkinCaption&)>& change) {
        change(*title);
        component->SetSkinData(nullptr);
        component->SetSkinData(skin.get());
        ::SendMessageW(form->Handle(), WM_NCACTIVATE, TRUE, 0);
        return PaintFrame(form->Handle());
    }

    wintest::FormPtr form{wintest::MakeShownForm(280, 120)};
    std::unique_ptr<TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    skincore::TbsDataSkinCaption* title = nullptr;
    TbsBusinessSkinForm* component = nullptr;
};

TEST_F(CaptionLooksTest, TheTitleTakesEachLookOfTheSkin) {
    const ScreenCapture plain = Look([](skincore::TbsDataSkinCaption&) {});
    ASSERT_GT(CountInTitle(plain, testing_support::kTitleColor), 20) << "the plain title shows";
    EXPECT_LT(LongestRun(plain, testing_support::kTitleColor), 30);

    struct Case {
        const char* name;
        std::function<void(skincore::TbsDataSkinCaption&)> change;
        std::function<void(const ScreenCapture&)> check;
    };
    const Case cases[] = {
        {"light",
         [](auto& t) {
             t.Light = true;
             t.ActiveLightColor = ColorOf(kLight);
         },
         [](const ScreenCapture& s) { EXPECT_GT(CountInTitle(s, kLight), 10); }},
        {"shadow",
         [](auto& t) {
             t.Shadow = true;
             t.ActiveShadowColor = ColorOf(kShadow);
         },
         [](const ScreenCapture& s) { EXPECT_GT(CountInTitle(s, kShadow), 10); }},
        {"italic",
         [](auto& t) {
             t.FontStyle = {cl::TFontStyle::fsBold, cl::TFontStyle::fsItalic};
         },
         [&](const ScreenCapture& s) {
             EXPECT_GT(CountInTitle(s, testing_support::kTitleColor), 20);
             EXPECT_GT(DifferingInTitle(s, plain), 20);
         }},
        {"underline",
         [](auto& t) {
             t.FontStyle = {cl::TFontStyle::fsBold, cl::TFontStyle::fsUnderline};
         },
         // One line under the whole word.
         [](const ScreenCapture& s) { EXPECT_GT(LongestRun(s, testing_support::kTitleColor), 35); }},
        {"text frame",
         [](auto& t) {
             t.FrameRect = cl::Rect(0, 0, 30, 16);
             t.FrameTextRect = cl::Rect(6, 1, 24, 15);
             t.FrameLeftOffset = 6;
             t.FrameRightOffset = 6;
         },
         [](const ScreenCapture& s) {
             // Wider than the picture: it grew to the text.
             EXPECT_GT(LongestRun(s, kFramePicture), 40);
             EXPECT_GT(CountInTitle(s, testing_support::kTitleColor), 20);
         }},
        {"glow",
         [](auto& t) {
             t.GlowEffect = true;
             t.GlowSize = 3;
             t.GlowActiveColor = ColorOf(kLight);
         },
         [&](const ScreenCapture& s) { EXPECT_GT(DifferingInTitle(s, plain), 20); }},
        {"glass glow",
         [](auto& t) {
             t.VistaGlowEffect = true;
             t.GlowActiveColor = ColorOf(0xFFFFFF);
         },
         [&](const ScreenCapture& s) { EXPECT_GT(DifferingInTitle(s, plain), 20); }},
        {"reflection",
         [](auto& t) {
             t.ReflectionEffect = true;
             t.ReflectionOffset = 0;
             t.ReflectionActiveColor = ColorOf(0xFFFFFF);
         },
         [&](const ScreenCapture& s) { EXPECT_GT(DifferingInTitle(s, plain), 20); }},
    };
    const int bandHeight = testing_support::kFormCaptionHeight + 4;
    std::vector<uint32_t> sheet;
    auto addToSheet = [&](const ScreenCapture& s) {
        for (int y = 0; y < bandHeight; ++y)
            for (int x = 0; x < kWidth; ++x) sheet.push_back(x < s.Width() ? s.Pixel(x, y) : 0xFFFFFF);
    };
    addToSheet(plain);
    // Back to the plain title for the next look.
    const auto plainTitle = [](skincore::TbsDataSkinCaption& t) {
        t.Light = t.Shadow = t.GlowEffect = t.VistaGlowEffect = t.ReflectionEffect = false;
        t.FontStyle = {cl::TFontStyle::fsBold};
        t.FrameRect = {};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScreenCapture shot = Look(c.change);
        c.check(shot);
        addToSheet(shot);
        plainTitle(*title);
    }
    ScreenCapture::FromPixels(kWidth, static_cast<int>(sheet.size()) / kWidth, sheet)
        .SavePng(testing_support::ScreenshotPath("forms", "caption_title_looks.png"));
}

// The application's handler draws the title in both looks: it gets the
// title's place and the form's activation, and the component draws no text.
TEST_F(CaptionLooksTest, TheApplicationDrawsTheTitleWhenItAsks) {
    struct Call {
        cl::TRect rect;
        bool active = false;
        int count = 0;
    } call;
    constexpr uint32_t kPainted = 0x336699;
    component->Painter().OnCaptionPaint = [&](HDC dc, const cl::TRect& rect, bool active) {
        call = {rect, active, call.count + 1};
        const cl::UniqueBrush brush(::CreateSolidBrush(ColorOf(kPainted)));
        const RECT r{rect.Left, rect.Top, rect.Left + 10, rect.Bottom};
        ::FillRect(dc, &r, brush.Get());
    };
    for (const bool skinned : {true, false}) {
        SCOPED_TRACE(skinned ? "skin" : "default look");
        component->SetSkinData(skinned ? skin.get() : nullptr);
        ::SendMessageW(form->Handle(), WM_NCACTIVATE, FALSE, 0);
        call = {};
        const ScreenCapture shot = PaintFrame(form->Handle());
        EXPECT_GE(call.count, 1);
        EXPECT_FALSE(call.active);
        EXPECT_FALSE(call.rect.IsEmpty());
        EXPECT_EQ(shot.Pixel(call.rect.Left + 2, (call.rect.Top + call.rect.Bottom) / 2), kPainted);
        EXPECT_EQ(CountInTitle(shot, testing_support::kInactiveTitleColor), 0);
        if (!skinned) {
            // The default caption bar, right of its system-menu button.
            EXPECT_GE(call.rect.Left, 3);
            EXPECT_LE(call.rect.Bottom, 3 + 19);
        }
    }
    component->Painter().OnCaptionPaint = nullptr; // it holds this test's locals
}

// The logo sits centred on the client's background in the default look and
// on the skin's client picture; one larger than the client starts at its corner.
TEST_F(CaptionLooksTest, TheLogoIsCentredOnTheBackground) {
    constexpr uint32_t kLogo = 0x884422;
    struct Case {
        const char* name;
        bool skinned;
        int width;
        int height;
    };
    const Case cases[] = {
        {"default look", false, 40, 20},
        {"skin", true, 40, 20},
        {"larger than the client", false, 600, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cl::TBitmap& logo = component->Painter().LogoBitMap();
        logo.SetSize(c.width, c.height);
        logo.Canvas().Brush().SetColor(ColorOf(kLogo));
        logo.Canvas().FillRect(cl::Rect(0, 0, c.width, c.height));
        component->SetSkinData(c.skinned ? skin.get() : nullptr);
        const ScreenCapture shot = PaintBackground(form->Handle());
        const int x = std::max(0, shot.Width() / 2 - c.width / 2);
        const int y = std::max(0, shot.Height() / 2 - c.height / 2);
        EXPECT_EQ(shot.Pixel(x, y), kLogo);
        EXPECT_EQ(
            shot.Pixel(std::min(shot.Width() - 1, x + c.width - 1), std::min(shot.Height() - 1, y + c.height - 1)),
            kLogo);
        if (x > 0) {
            EXPECT_NE(shot.Pixel(x - 1, y), kLogo);
        }
        if (y > 0) {
            EXPECT_NE(shot.Pixel(x, y - 1), kLogo);
        }
        shot.SavePng(testing_support::ScreenshotPath("forms", std::string("logo_") + (c.skinned ? "skin" : "default") +
                                                                  "_" + std::to_string(c.width) + ".png"));
    }
    component->Painter().LogoBitMap().SetSize(0, 0);
    const ScreenCapture none = PaintBackground(form->Handle());
    EXPECT_NE(none.Pixel(none.Width() / 2, none.Height() / 2), kLogo);
}

// The drop shadow is a style of the form's window class: set and cleared on
// request, a visible form hidden for the change comes back; no compositor
// here draws it, so the style is what can be seen.
TEST_F(CaptionLooksTest, TheDropShadowStyleFollowsEnableShadow) {
    HWND window = form->Handle();
    const bool before = skinforms::HasDropShadow(window);
    component->Painter().EnableShadow(true, true);
    EXPECT_TRUE(component->Painter().ShowShadow());
    EXPECT_TRUE(skinforms::HasDropShadow(window));
    EXPECT_TRUE(::IsWindowVisible(window));
    component->Painter().EnableShadow(false, false);
    EXPECT_FALSE(skinforms::HasDropShadow(window));
    // The same value again changes nothing, even when the class changed meanwhile.
    skinforms::SetDropShadow(window, true);
    component->Painter().EnableShadow(false, false);
    EXPECT_TRUE(skinforms::HasDropShadow(window));
    skinforms::SetDropShadow(window, before);
}
