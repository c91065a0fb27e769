// The ribbon and its application menu painted from the synthetic skin's
// ribbon elements: which part of the skin's picture lands where, by pixel
// probes on off-screen renders (and the screen for the pages' scroll
// buttons, which lie in their non-client area).
#include "classlib/gui/handles/UniqueHandle.h"
#include "skin/core/barelements/TbsDataSkinTabControl.h"
#include "skin/core/capture/CaptureMessages.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinData.h"
#include "tests/skin/forms/ribbon/RibbonTestForm.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/skin/SkinPictureOf.h"
#include "tests/support/gui/skin/SyntheticRibbonSkin.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ribbon_skin_parts_test {

using testing_support::SkinPiece;
using testing_support::SkinState;
using testing_support::SyntheticColor;

namespace {

std::unique_ptr<skincore::TbsSkinData> RibbonSkin() {
    auto skin = testing_support::MakeSyntheticSkin();
    testing_support::AddSyntheticRibbon(*skin);
    return skin;
}

std::uint32_t FramePiece(SkinPiece piece) {
    return SyntheticColor(SkinState::Focused, piece);
}

// What a capture request paints of the window into a memory DC, and its answer.
struct PaintedToDC {
    LRESULT answer = 0;
    testing_support::ScreenCapture picture = testing_support::ScreenCapture::FromPixels(1, 1, {0});
};

PaintedToDC PaintToMemoryDC(HWND window, UINT msg, LPARAM lParam) {
    RECT box{};
    GetWindowRect(window, &box);
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    HDC screen = GetDC(nullptr);
    cl::UniqueMemoryDC dc(CreateCompatibleDC(screen));
    ReleaseDC(nullptr, screen);
    void* bits = nullptr;
    cl::UniqueBitmap dib = testing_support::CreateDib(dc.Get(), width, height, &bits);
    HGDIOBJ old = SelectObject(dc.Get(), dib.Get());
    PaintedToDC result;
    result.answer = SendMessageW(window, msg, reinterpret_cast<WPARAM>(dc.Get()), lParam);
    GdiFlush();
    const auto* first = static_cast<const uint32_t*>(bits);
    std::vector<uint32_t> pixels(first, first + size_t(width) * height);
    SelectObject(dc.Get(), old);
    result.picture = testing_support::ScreenCapture::FromPixels(width, height, pixels);
    return result;
}

} // namespace

// The page frame is the element's border parts around the page, from the
// bottom of the tab row to the ribbon's bottom edge; the tab row above it
// shows the skin's band.
TEST(RibbonSkinParts, TheFrameRoundThePageIsTheElementsBorderParts) {
    auto skin = RibbonSkin();
    ribbontest::RibbonForm f(400, 300, skin.get());
    ASSERT_NE(f.ribbon->FData(), nullptr);
    const testing_support::ScreenCapture shot = testing_support::RenderControl(*f.ribbon);
    shot.SavePng(testing_support::ScreenshotPath("skin_ribbon", "ribbon_synthetic_frame.png"));
    const int w = f.ribbon->Width();
    const int h = f.ribbon->Height();
    const int top = testing_support::kRibbonTabHeight + 1; // the frame starts below the tab row
    const struct {
        const char* where;
        int x, y;
        std::uint32_t colour;
    } probes[] = {
        {"tab row", w - 2, 2, testing_support::kRibbonBandColor},
        {"top-left corner", 1, top + 1, FramePiece(SkinPiece::TopLeft)},
        {"top", w / 2, top + 1, FramePiece(SkinPiece::Top)},
        {"top-right corner", w - 2, top + 1, FramePiece(SkinPiece::TopRight)},
        {"left", 1, top + 40, FramePiece(SkinPiece::Left)},
        {"right", w - 2, top + 40, FramePiece(SkinPiece::Right)},
        {"bottom-left corner", 1, h - 2, FramePiece(SkinPiece::BottomLeft)},
        {"bottom", w / 2, h - 2, FramePiece(SkinPiece::Bottom)},
        {"bottom-right corner", w - 2, h - 2, FramePiece(SkinPiece::BottomRight)},
    };
    for (const auto& p : probes) {
        SCOPED_TRACE(p.where);
        EXPECT_EQ(shot.Pixel(p.x, p.y), p.colour);
    }
}

namespace {

constexpr std::uint32_t kTopLeft = 0xD02020, kTopRight = 0x20D020, kBottomLeft = 0x2020D0, kBottomRight = 0xD0D020;

// A 10 x 10 page picture in four coloured quarters.
std::unique_ptr<skincore::TbsSkinPicture> QuarteredPicture() {
    cl::PixelBuffer pixels(10, 10, 0);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            pixels.SetPixel(
                x, y, 0xFF000000u | (y < 5 ? (x < 5 ? kTopLeft : kTopRight) : (x < 5 ? kBottomLeft : kBottomRight)));
    return testing_support::SkinPictureOf(pixels);
}

} // namespace

// The skin's page picture fills the page area of a ribbon without a visible
// tab and the background of a page alike: stretched over it, stretched along
// one side and repeated across the other, or tiled.
TEST(RibbonSkinParts, ThePagePictureIsStretchedByTheSkinsStretchType) {
    // A probe at a quarter of the face's width and height plus a few pixels.
    struct Probe {
        int quarterX, x, quarterY, y;
        std::uint32_t colour;
    };
    struct Case {
        const char* what;
        bool stretch;
        skincore::TbsStretchType type;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"whole",
         true,
         skincore::bsstFull,
         {{1, 0, 1, 0, kTopLeft}, {3, 0, 1, 0, kTopRight}, {1, 0, 3, 0, kBottomLeft}}},
        {"along the height, repeated across",
         true,
         skincore::bsstHorz,
         {{0, 2, 1, 0, kTopLeft}, {0, 7, 1, 0, kTopRight}, {0, 12, 1, 0, kTopLeft}, {0, 2, 3, 0, kBottomLeft}}},
        {"along the width, repeated down",
         true,
         skincore::bsstVert,
         {{1, 0, 0, 2, kTopLeft}, {1, 0, 0, 7, kBottomLeft}, {1, 0, 0, 12, kTopLeft}, {3, 0, 0, 2, kTopRight}}},
        {"tiled",
         false,
         skincore::bsstHorz,
         {{0, 2, 0, 2, kTopLeft},
          {0, 7, 0, 2, kTopRight},
          {0, 12, 0, 2, kTopLeft},
          {0, 2, 0, 7, kBottomLeft},
          {0, 17, 0, 17, kBottomRight}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto skin = RibbonSkin();
        auto& element = const_cast<skincore::TbsDataSkinTabControl&>(
            *skincore::SkinControlNamed<skincore::TbsDataSkinTabControl>(skin.get(), u"officetab"));
        element.BGPictureIndex = skin->FActivePictures.Add(QuarteredPicture());
        element.Cut.StretchEffect = c.stretch;
        element.Cut.StretchType = c.type;
        ribbontest::RibbonForm f(400, 300, skin.get());
        f.Show();
        const auto check = [&](const testing_support::ScreenCapture& shot, const cl::TRect& face) {
            for (const Probe& p : c.probes)
                EXPECT_EQ(shot.Pixel(face.Left + p.quarterX * face.Width() / 4 + p.x,
                                     face.Top + p.quarterY * face.Height() / 4 + p.y),
                          p.colour)
                    << p.quarterX << "/4 + " << p.x << ", " << p.quarterY << "/4 + " << p.y;
        };
        {
            SCOPED_TRACE("a page");
            const HWND page = f.ribbon->ActivePage()->Handle();
            const PaintedToDC painted = PaintToMemoryDC(page, WM_ERASEBKGND, 0);
            RECT client{};
            ::GetClientRect(page, &client);
            check(painted.picture, cl::Rect(0, 0, client.right, client.bottom));
        }
        {
            SCOPED_TRACE("the page area without a visible tab");
            for (int i = 0; i < f.ribbon->Tabs().Count(); ++i) f.ribbon->Tabs().Items(i).SetVisible(false);
            const testing_support::ScreenCapture shot = testing_support::RenderControl(*f.ribbon);
            shot.SavePng(testing_support::ScreenshotPath(
                "skin_ribbon", std::string("ribbon_page_picture_") + (c.stretch ? "stretched_" : "tiled_") +
                                   std::to_string(static_cast<int>(c.type)) + ".png"));
            check(shot, f.ribbon->GetPageRect());
        }
    }
}

// The tabs are measured and written in the skin element's font, or in the
// ribbon's own font without UseSkinFont.
TEST(RibbonSkinParts, TheTabsTakeTheSkinsFontOrTheRibbonsOwn) {
    auto skin = RibbonSkin();
    auto& element = const_cast<skincore::TbsDataSkinTabControl&>(
        *skincore::SkinControlNamed<skincore::TbsDataSkinTabControl>(skin.get(), u"officetab"));
    element.FontName = u"Arial";
    element.FontHeight = 30;
    ribbontest::RibbonForm f(600, 300, skin.get());
    f.ribbon->Font().SetName(u"Arial");
    f.ribbon->Font().SetHeight(11);
    const auto tabWidth = [&](const char* name) {
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*f.ribbon); // lays the tabs out
        shot.SavePng(testing_support::ScreenshotPath("skin_ribbon", std::string("ribbon_") + name + "_font.png"));
        return f.ribbon->Tabs().Items(1).Width;
    };
    const int skinFont = tabWidth("skin");
    f.ribbon->SetUseSkinFont(false);
    const int ownFont = tabWidth("own");
    // "Insert" plus the 30 pixels round every caption, in each font.
    EXPECT_GT(skinFont, ownFont + 20);
    EXPECT_GT(ownFont, 30);
}

// Squeezed tabs are divided by the skin's divider picture, its transparent
// colour left out: what lies below shows there instead.
TEST(RibbonSkinParts, TheTabDividerLeavesOutTheSkinsTransparentColour) {
    auto skin = RibbonSkin();
    ribbontest::RibbonForm f(170, 200, skin.get());
    const testing_support::ScreenCapture shot = testing_support::RenderControl(*f.ribbon);
    shot.SavePng(testing_support::ScreenshotPath("skin_ribbon", "ribbon_synthetic_dividers.png"));
    const cl::TRect r = f.ribbon->Tabs().Items(0).ItemRect;
    ASSERT_FALSE(r.IsEmpty());
    const int y = r.Bottom - 2;
    EXPECT_EQ(shot.Pixel(r.Right - 1, y), testing_support::kRibbonDividerColor);
    EXPECT_EQ(shot.Pixel(r.Right - 2, y), testing_support::kRibbonDividerColor);
    EXPECT_NE(shot.Pixel(r.Right - 3, y), testing_support::kRibbonTransparent);
    EXPECT_NE(shot.Pixel(r.Right - 4, y), testing_support::kRibbonTransparent);
}

// The application menu draws the skin's top line across its top edge.
TEST(RibbonSkinParts, TheApplicationMenuDrawsItsTopLine) {
    auto skin = RibbonSkin();
    ribbontest::RibbonForm f(400, 300, skin.get());
    f.Show();
    f.ribbon->ShowAppMenu();
    wintest::App().ProcessMessages();
    ASSERT_NE(f.menu->FIndex(), -1);
    const testing_support::ScreenCapture shot = testing_support::RenderControl(*f.menu);
    shot.SavePng(testing_support::ScreenshotPath("skin_ribbon", "appmenu_synthetic_top_line.png"));
    for (const int x : {0, f.menu->Width() / 2, f.menu->Width() - 1})
        for (int y = 0; y < testing_support::kRibbonTopLineHeight; ++y) {
            SCOPED_TRACE(testing::Message() << "(" << x << ", " << y << ")");
            EXPECT_EQ(shot.Pixel(x, y), testing_support::kRibbonTopLineColor);
        }
    f.ribbon->HideAppMenu(nullptr);
}

// A child beyond the active page's right edge: the page shows its scroll buttons.
wintest::ColorPanel* ChildBeyondThePage(ribbontest::RibbonForm& f) {
    skinforms::TbsRibbonPage* page = f.ribbon->ActivePage();
    auto* farChild = new wintest::ColorPanel(f.form.get());
    farChild->SetParent(page);
    farChild->SetBounds(400, 5, 100, 30);
    page->UpDateSize();
    return farChild;
}

// The page's scroll buttons are the "resizetoolbutton" element composed to
// their size: its corners keep their 4 pixels, not squeezed into the narrow button.
TEST(RibbonSkinParts, TheScrollButtonsKeepTheirElementsCorners) {
    auto skin = RibbonSkin();
    ribbontest::RibbonForm f(302, 300, skin.get());
    f.Show();
    ChildBeyondThePage(f);
    skinforms::TbsRibbonPage* page = f.ribbon->ActivePage();
    ASSERT_TRUE(page->ButtonsVisible());
    RedrawWindow(page->Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    wintest::App().ProcessMessages();
    RECT box{};
    GetWindowRect(page->Handle(), &box);
    const testing_support::ScreenCapture shot = testing_support::ScreenCapture::FromScreen(box);
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        const cl::TRect b = page->ButtonRect(index);
        ASSERT_FALSE(b.IsEmpty());
        EXPECT_EQ(shot.Pixel(b.Left + 3, b.Top + 3), SyntheticColor(SkinState::Normal, SkinPiece::TopLeft));
        EXPECT_EQ(shot.Pixel(b.Right - 4, b.Bottom - 4), SyntheticColor(SkinState::Normal, SkinPiece::BottomRight));
        EXPECT_EQ(shot.Pixel(b.Left + 1, b.Top + 10), SyntheticColor(SkinState::Normal, SkinPiece::Left));
    }
}

// A capture asks the page for what lies outside its client: the scroll
// buttons, painted into its device context; the frame-only request answers
// its tag whether or not there was anything to paint, and with another lParam
// it is no request of the page's.
TEST(RibbonSkinParts, ACaptureRequestPaintsThePagesScrollButtons) {
    auto skin = RibbonSkin();
    ribbontest::RibbonForm f(302, 300, skin.get());
    f.Show();
    wintest::ColorPanel* farChild = ChildBeyondThePage(f);
    skinforms::TbsRibbonPage* page = f.ribbon->ActivePage();
    ASSERT_TRUE(page->ButtonsVisible());
    struct Case {
        const char* what;
        UINT msg;
        LPARAM lParam;
        bool buttons; // the page shows its scroll buttons
        LRESULT answer;
        bool painted;
    };
    const Case cases[] = {
        {"paint to DC", skincore::WM_PAINTSKINTODC, 0, true, skincore::PaintedSkinToDCReply, true},
        {"frame only, tagged", skincore::WM_PAINTSKINTODC2, skincore::PaintSkinToDC2Tag, true,
         skincore::PaintSkinToDC2Tag, true},
        {"frame only, another lParam", skincore::WM_PAINTSKINTODC2, 5, true, 0, false},
        {"paint to DC, no buttons", skincore::WM_PAINTSKINTODC, 0, false, 0, false},
        {"frame only, tagged, no buttons", skincore::WM_PAINTSKINTODC2, skincore::PaintSkinToDC2Tag, false,
         skincore::PaintSkinToDC2Tag, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.buttons && page->ButtonsVisible()) {
            farChild->SetBounds(5, 5, 100, 30);
            page->UpDateSize();
            ASSERT_FALSE(page->ButtonsVisible());
        }
        const cl::TRect b = c.buttons ? page->ButtonRect(1) : cl::TRect{0, 0, 12, 20};
        const PaintedToDC painted = PaintToMemoryDC(page->Handle(), c.msg, c.lParam);
        EXPECT_EQ(painted.answer, c.answer);
        EXPECT_EQ(painted.picture.Pixel(b.Left + 3, b.Top + 3) == SyntheticColor(SkinState::Normal, SkinPiece::TopLeft),
                  c.painted);
    }
}

} // namespace ribbon_skin_parts_test
