// What a menu line shows beside its caption and marks, on the synthetic
// skin's colour-coded pictures: a line its menu item draws itself, a header
// stretched to another height in the engine's font, and the frames of the
// hover animation, drawn and played in a menu window.
#include "skin/forms/menus/MenuLineDrawing.h"
#include "skin/forms/menus/MenuLineSkin.h"
#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"
#include "skin/forms/menus/TbsSkinPopupWindow.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TFont.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/gui/window/WindowProcLink.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/objects/TbsDataSkinMenuItem.h"
#include "tests/skin/forms/menus/MenuPixels.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SyntheticMenuSkin.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using menu_test::CountColour;
using namespace testing_support;

namespace {

std::unique_ptr<skincore::TbsSkinData> LineEffectsMenuSkin() {
    auto skin = std::make_unique<skincore::TbsSkinData>(nullptr);
    AddSyntheticMenus(*skin);
    return skin;
}

skincore::TbsDataSkinMenuItem& LineElement(skincore::TbsSkinData& skin) {
    return *dynamic_cast<skincore::TbsDataSkinMenuItem*>(skin.ObjectList[0]);
}

// The rows of r in which some pixel has the colour: first and one past the last.
std::pair<int, int> RowsWith(cl::TBitmap& bitmap, const cl::TRect& r, std::uint32_t rgb) {
    int first = -1;
    int last = -1;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            if (menu_test::RgbAt(bitmap, x, y) == rgb) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return {first, last + 1};
}

ScreenCapture ShotOf(cl::TBitmap& bitmap) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) pixels.push_back(menu_test::RgbAt(bitmap, x, y));
    return ScreenCapture::FromPixels(bitmap.Width(), bitmap.Height(), pixels);
}

constexpr std::uint32_t kOwnMark = 0x0000FF; // blue, what the item's own drawing puts down

// A line whose menu item has its own drawing shows the state's picture and
// then only what the item draws, over the element's text area, in the
// state's font colour.
TEST(MenuLineEffectsTest, ALineItsItemDrawsShowsOnlyThatOverTheStatesPicture) {
    struct Case {
        const char* name;
        bool skinSize;
        bool active;
        int height;
    };
    const Case cases[] = {
        {"at the skin's height", true, false, kMenuLineHeight},
        {"at the skin's height, active", true, true, kMenuLineHeight},
        {"stretched", false, false, 2 * kMenuLineHeight},
        {"stretched, active", false, true, 2 * kMenuLineHeight},
    };
    auto skin = LineEffectsMenuSkin();
    const skinforms::MenuLineSkin lineSkin(skin.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cl::TMenuItem item;
        item.SetCaption(u"WWWW");
        item.SetChecked(true);
        int calls = 0;
        cl::TRect drawnIn;
        bool selected = false;
        cl::TColor fontColor = 0;
        item.OnDrawItem = [&](cl::TObject* sender, cl::TCanvas& canvas, cl::TRect rect, bool isSelected) {
            ++calls;
            EXPECT_EQ(sender, &item);
            drawnIn = rect;
            selected = isSelected;
            fontColor = canvas.Font().Color();
            canvas.Brush().SetStyle(cl::bsSolid);
            canvas.Brush().SetColor(static_cast<cl::TColor>(0xFF0000)); // TColor is 0x00BBGGRR
            canvas.FillRect(cl::Rect(rect.Left, rect.Top, rect.Left + 4, rect.Top + 4));
        };
        cl::TBitmap bitmap;
        bitmap.SetSize(180, 60);
        const cl::TRect r = cl::Rect(10, 5, 170, 5 + c.height);
        skinforms::DrawSkinMenuLine(bitmap.Canvas(), skinforms::MenuLinePaint{&item, r, 19, c.active, nullptr},
                                    lineSkin, c.skinSize);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(drawnIn, cl::Rect(r.Left + kMenuLineMargin, r.Top, r.Right - kMenuLineMargin, r.Bottom));
        EXPECT_EQ(selected, c.active);
        const std::uint32_t font = c.active ? kMenuActiveFontColor : kMenuFontColor;
        EXPECT_EQ(menu_test::RgbOf(cl::ColorToRGB(fontColor)), font);
        EXPECT_EQ(CountColour(bitmap, r, kOwnMark), 16);
        // No caption, no check mark: only the picture and the item's drawing.
        EXPECT_EQ(CountColour(bitmap, r, font), 0);
        const std::uint32_t picture = c.active ? kMenuActiveLineColor : kMenuLineColor;
        EXPECT_EQ(CountColour(bitmap, r, picture), r.Width() * r.Height() - 16);
    }
}

// A header at the skin's own height writes in the header element's font; one
// stretched to another height writes in the engine's font, centred on it.
TEST(MenuLineEffectsTest, AStretchedHeaderWritesInTheEnginesFont) {
    auto skin = LineEffectsMenuSkin();
    const skinforms::MenuLineSkin lineSkin(skin.get());
    cl::TFont engineFont;
    engineFont.SetName(u"Arial");
    engineFont.SetHeight(26);
    cl::TMenuItem item;
    item.SetCaption(u"-HHHH-");
    item.SetEnabled(false);
    struct Case {
        const char* name;
        bool skinSize;
        const cl::TFont* font;
    };
    const Case cases[] = {
        {"own height: the element's font", true, &engineFont},
        {"stretched: the engine's font", false, &engineFont},
    };
    int heights[2] = {};
    for (int i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        cl::TBitmap bitmap;
        const int height = c.skinSize ? kMenuLineHeight : 3 * kMenuLineHeight;
        bitmap.SetSize(200, height);
        const cl::TRect r = cl::Rect(0, 0, 200, height);
        skinforms::MenuLinePaint line{&item, r, 19, false, nullptr};
        line.DefaultFont = c.font;
        skinforms::DrawSkinMenuLine(bitmap.Canvas(), line, lineSkin, c.skinSize);
        const auto [top, bottom] = RowsWith(bitmap, r, kMenuHeaderFontColor);
        ASSERT_GE(top, 0);
        heights[i] = bottom - top;
        // Centred on the line (the header's client rectangle fills its height).
        EXPECT_NEAR((top + bottom) / 2, height / 2, 3);
        EXPECT_TRUE(ShotOf(bitmap).SavePng(
            ScreenshotPath("menus", std::string("header_font_") + (c.skinSize ? "own" : "stretched") + ".png")));
    }
    // The letters' height follows the font: 12 pixels against 26.
    EXPECT_LT(heights[0], 11);
    EXPECT_GT(heights[1], 15);
}

TEST(MenuLineEffectsTest, AHoverFrameStandsInForTheStatesPicture) {
    auto skin = LineEffectsMenuSkin();
    LineElement(*skin).AnimateSkinRect = MenuAnimateStrip();
    LineElement(*skin).FrameCount = 2;
    const skinforms::MenuLineSkin lineSkin(skin.get());
    cl::TMenuItem item;
    item.SetCaption(u"Line");
    struct Case {
        int frame;
        bool active;
        std::uint32_t shown;
    };
    const Case cases[] = {
        {1, true, kMenuFirstFrameColor}, {2, true, kMenuSecondFrameColor}, {1, false, kMenuFirstFrameColor},
        {0, true, kMenuActiveLineColor}, {0, false, kMenuLineColor},
    };
    for (bool skinSize : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message()
                         << "frame " << c.frame << " active " << c.active << " skin size " << skinSize);
            cl::TBitmap bitmap;
            const int height = skinSize ? kMenuLineHeight : 2 * kMenuLineHeight;
            bitmap.SetSize(120, height);
            skinforms::MenuLinePaint line{&item, cl::Rect(0, 0, 120, height), 19, c.active, nullptr};
            line.Frame = c.frame;
            skinforms::DrawSkinMenuLine(bitmap.Canvas(), line, lineSkin, skinSize);
            EXPECT_EQ(menu_test::RgbAt(bitmap, 1, 1), c.shown);
            EXPECT_EQ(menu_test::RgbAt(bitmap, 118, height - 2), c.shown);
        }
    }
}

class MenuWindowEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        form->Show();
        menu->SetHost(&host);
        for (const char16_t* caption : {u"&One", u"&Two", u"T&hree"}) {
            auto* item = new cl::TMenuItem();
            item->SetCaption(caption);
            menu->Items().Add(item);
        }
    }
    void TearDown() override {
        host.CloseMenu();
        ParkPointer();
        wintest::PumpUntil([this] { return host.Engine().TopWindow() == nullptr; });
    }
    skinforms::TbsSkinPopupWindow& Top() { return *host.Engine().TopWindow(); }
    void Key(WORD key) {
        ::PostMessageW(form->Handle(), WM_KEYDOWN, key, 1);
        ::PostMessageW(form->Handle(), WM_KEYUP, key, 0xC0000001);
        wintest::App().ProcessMessages();
    }
    void Open() {
        const cl::TPoint origin = form->ClientToScreen({20, 20});
        menu->Popup(origin.X, origin.Y);
        ASSERT_EQ(host.Engine().LevelCount(), 1);
    }
    // The frames a line passes through, each taken where the window paints
    // it: a tick only marks the window for painting, and its paint comes
    // before the next tick, so a late look on a busy machine cannot skip one.
    std::vector<int> FramesOf(int line, int until, int timeoutMs = 5000) {
        skinforms::TbsSkinPopupWindow& window = Top();
        std::vector<int> seen{window.LineFrame(line)};
        const cl::WindowProcLink watch(nullptr, &window, [&](cl::TMessage& m, const cl::TWndMethod& next) {
            if (m.Msg == WM_PAINT && window.LineFrame(line) != seen.back()) seen.push_back(window.LineFrame(line));
            next(m);
        });
        wintest::PumpUntil([&] { return seen.back() == until && seen.size() > 1; }, timeoutMs);
        return seen;
    }

    wintest::FormPtr form{wintest::MakeShownForm(400, 300)};
    skinforms::SkinMenuHost host{form.get()};
    skinforms::TbsSkinPopupMenu* menu = new skinforms::TbsSkinPopupMenu(form.get());
};

// The line the window chooses first plays its frames up to its active
// picture; a line the keyboard leaves goes back at once, or plays its frames
// back when the element asks for that. A skin without effects plays nothing.
TEST_F(MenuWindowEffectsTest, ALitLinePlaysItsFramesAndALineLeftGoesBack) {
    struct Case {
        const char* name;
        bool effects;
        bool inActiveAnimation;
    };
    const Case cases[] = {
        {"back at once", true, false},
        {"played back", true, true},
        {"the skin's effects off", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto skin = LineEffectsMenuSkin();
        skin->EnableSkinEffects = c.effects;
        skincore::TbsDataSkinMenuItem& e = LineElement(*skin);
        e.AnimateSkinRect = MenuAnimateStrip();
        e.FrameCount = 2;
        e.AnimateInterval = 250; // long beside a pump, so that no frame passes unseen
        e.InActiveAnimation = c.inActiveAnimation;
        menu->SetSkinData(skin.get());
        Open();
        if (!c.effects) {
            // A pause the check needs: no frame of the animation comes.
            wintest::PumpFor(200);
            EXPECT_EQ(Top().LineFrame(0), 0);
            const ScreenCapture shot = wintest::CaptureWhen(Top().Handle(), [](const ScreenCapture& s) {
                return s.Pixel(kMenuFrameBorder + 1, kMenuFrameBorder + 1) == kMenuActiveLineColor;
            });
            EXPECT_EQ(shot.Pixel(kMenuFrameBorder + 1, kMenuFrameBorder + 1), kMenuActiveLineColor);
            host.CloseMenu();
            continue;
        }
        EXPECT_EQ(FramesOf(0, 0), (std::vector<int>{0, 1, 2, 0})) << "the first line lights";
        const ScreenCapture lit = wintest::CaptureWhen(Top().Handle(), [](const ScreenCapture& s) {
            return s.Pixel(kMenuFrameBorder + 1, kMenuFrameBorder + 1) == kMenuActiveLineColor;
        });
        EXPECT_EQ(lit.Pixel(kMenuFrameBorder + 1, kMenuFrameBorder + 1), kMenuActiveLineColor);
        Key(VK_DOWN);
        // Left, the line shows its own picture until the first frame back.
        if (c.inActiveAnimation)
            EXPECT_EQ(FramesOf(0, 0), (std::vector<int>{0, 2, 1, 0})) << "the line left";
        else
            EXPECT_EQ(Top().LineFrame(0), 0) << "the line left";
        const ScreenCapture shot = wintest::CaptureWhen(
            Top().Handle(),
            [](const ScreenCapture& s) {
                return s.Pixel(kMenuFrameBorder + 1, kMenuFrameBorder + 1) == kMenuLineColor &&
                       s.Pixel(kMenuFrameBorder + 1, kMenuFrameBorder + kMenuLineHeight + 1) == kMenuActiveLineColor;
            },
            3000);
        EXPECT_EQ(shot.Pixel(kMenuFrameBorder + 1, kMenuFrameBorder + 1), kMenuLineColor);
        EXPECT_EQ(shot.Pixel(kMenuFrameBorder + 1, kMenuFrameBorder + kMenuLineHeight + 1), kMenuActiveLineColor);
        host.CloseMenu();
        wintest::PumpUntil([this] { return host.Engine().TopWindow() == nullptr; });
    }
}

// A frame stays on the screen while the window waits for the next one.
TEST_F(MenuWindowEffectsTest, PictureOfAFrameOnTheScreen) {
    auto skin = LineEffectsMenuSkin();
    skincore::TbsDataSkinMenuItem& e = LineElement(*skin);
    e.AnimateSkinRect = MenuAnimateStrip();
    e.FrameCount = 2;
    e.AnimateInterval = 400;
    menu->SetSkinData(skin.get());
    Open();
    const cl::TPoint at{kMenuFrameBorder + 1, kMenuFrameBorder + 1};
    const ScreenCapture first = wintest::CaptureWhen(
        Top().Handle(), [&](const ScreenCapture& s) { return s.Pixel(at.X, at.Y) == kMenuFirstFrameColor; }, 3000);
    EXPECT_EQ(first.Pixel(at.X, at.Y), kMenuFirstFrameColor);
    EXPECT_TRUE(first.SavePng(ScreenshotPath("menus", "menu_line_first_frame.png")));
}

// The windows of a see-through menu are layered at the engine's alpha, the
// first one faded in up to it, its submenus at once; an opaque menu's are
// not layered.
TEST_F(MenuWindowEffectsTest, ASeeThroughMenusWindowsTakeTheEnginesAlpha) {
    auto* sub = new cl::TMenuItem();
    sub->SetCaption(u"Inner");
    menu->Items().Items(0)->Add(sub);
    struct Case {
        const char* name;
        bool alphaBlend;
        bool animation;
    };
    const Case cases[] = {{"opaque", false, false}, {"see-through", true, false}, {"faded in", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        skinforms::TbsSkinMenu& engine = host.Engine();
        engine.AlphaBlend = c.alphaBlend;
        engine.AlphaBlendAnimation = c.animation;
        engine.AlphaBlendValue = 120;
        Open();
        const HWND first = Top().Handle();
        Key(VK_RIGHT); // the submenu of the first line
        ASSERT_EQ(engine.LevelCount(), 2);
        for (const HWND window : {first, Top().Handle()}) {
            const bool layered = (::GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
            EXPECT_EQ(layered, c.alphaBlend);
            if (!c.alphaBlend) continue;
            BYTE alpha = 0;
            DWORD flags = 0;
            ASSERT_TRUE(::GetLayeredWindowAttributes(window, nullptr, &alpha, &flags));
            EXPECT_EQ(alpha, 120);
            EXPECT_TRUE(flags & LWA_ALPHA);
        }
        host.CloseMenu();
        wintest::PumpUntil([this] { return host.Engine().TopWindow() == nullptr; });
    }
    host.Engine().AlphaBlend = false;
}

} // namespace
