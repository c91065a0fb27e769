// Menus on the synthetic skin's colour-coded menu elements: header lines drawn
// from the skin's header element, and the scroll areas of a window taller
// than its items allow, with their arrows at rest and while scrolling, in the
// skinned and the plain look.
#include "skin/forms/menus/MenuLineDrawing.h"
#include "skin/forms/menus/MenuLineSkin.h"
#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"
#include "skin/forms/menus/TbsSkinPopupWindow.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/gui/menus/TPopupMenu.h"
#include "classlib/gui/window/WindowProcLink.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/objects/TbsDataSkinMenuItem.h"
#include "tests/skin/forms/menus/MenuPixels.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SyntheticMenuSkin.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using menu_test::CountColour;
using namespace testing_support;

namespace {

std::unique_ptr<skincore::TbsSkinData> MenuSkin(SyntheticMenuParts parts = {}) {
    auto skin = std::make_unique<skincore::TbsSkinData>(nullptr);
    AddSyntheticMenus(*skin, parts);
    return skin;
}

int CountShotColour(const ScreenCapture& shot, const cl::TRect& r, std::uint32_t rgb) {
    int count = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) count += (shot.Pixel(x, y) & 0xFFFFFFu) == rgb ? 1 : 0;
    return count;
}

TEST(SyntheticMenuSkinTest, AHeaderLineIsDrawnFromTheSkinsHeaderElement) {
    struct Case {
        const char* name;
        bool header;
        bool skinSize;
        int height;
        std::uint32_t middle; // at the line's left end, half-way down
        bool text;
    };
    const Case cases[] = {
        {"header at its own height, centred", true, true, kMenuLineHeight, kMenuHeaderColor, true},
        {"header stretched to the line", true, false, 2 * kMenuLineHeight, kMenuHeaderColor, true},
        {"no header element: the line alone", false, true, kMenuLineHeight, kMenuLineColor, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto skin = MenuSkin({true, c.header});
        const skinforms::MenuLineSkin lineSkin(skin.get());
        ASSERT_TRUE(lineSkin.Usable());
        cl::TMenuItem item;
        item.SetCaption(u"-WWWW-");
        item.SetEnabled(false);
        cl::TBitmap bitmap;
        bitmap.SetSize(160, c.height);
        const cl::TRect r = cl::Rect(0, 0, 160, c.height);
        skinforms::DrawSkinMenuLine(bitmap.Canvas(), skinforms::MenuLinePaint{&item, r, 19, false, nullptr}, lineSkin,
                                    c.skinSize);
        EXPECT_EQ(menu_test::RgbAt(bitmap, 1, c.height / 2), c.middle);
        if (c.skinSize && c.header) {
            // A 16-pixel header centred on a 20-pixel line leaves the line's
            // picture above it.
            EXPECT_EQ(menu_test::RgbAt(bitmap, 1, 0), kMenuLineColor);
        }
        EXPECT_EQ(CountColour(bitmap, r, kMenuHeaderFontColor) > 0, c.text);
    }
}

enum class LineKind { Separator, Header, Image, CheckedImage, GreyedImage };
enum class LineLook { Plain, SkinSize, Stretched };

// TColor is 0x00BBGGRR; the probes read 0xRRGGBB.
constexpr cl::TColor kLineImage = static_cast<cl::TColor>(0x0000C0);
constexpr std::uint32_t kLineImageRgb = 0xC00000;

cl::TMenuItem* MakeLine(cl::TPopupMenu& menu, LineKind kind) {
    auto* item = new cl::TMenuItem();
    menu.Items().Add(item);
    item->SetCaption(kind == LineKind::Separator ? u"-" : kind == LineKind::Header ? u"-Head-" : u"");
    if (kind == LineKind::Header || kind == LineKind::GreyedImage) item->SetEnabled(false);
    if (kind == LineKind::Image || kind == LineKind::CheckedImage || kind == LineKind::GreyedImage)
        item->SetImageIndex(0);
    if (kind == LineKind::CheckedImage) item->SetChecked(true);
    return item;
}

// The kinds of line beside the marks (separators, headers, pictures, framed
// when checked and greyed when disabled) in each look and state, on the
// synthetic skin's colour-coded lines.
TEST(SyntheticMenuSkinTest, EveryOtherKindOfLineInEveryLookAndState) {
    auto skin = MenuSkin();
    const skinforms::MenuLineSkin lineSkin(skin.get());
    const skinforms::MenuLineSkin plain;
    cl::TCustomImageList images(nullptr, 16, 16);
    images.SetMasked(false);
    cl::TBitmap picture;
    picture.SetSize(16, 16);
    picture.Canvas().Brush().SetColor(kLineImage);
    picture.Canvas().FillRect(cl::Rect(0, 0, 16, 16));
    images.Add(picture, nullptr);
    const std::uint32_t shadow = menu_test::RgbOf(::GetSysColor(COLOR_BTNSHADOW));
    const std::uint32_t windowText = menu_test::RgbOf(::GetSysColor(COLOR_WINDOWTEXT));
    for (LineLook look : {LineLook::Plain, LineLook::SkinSize, LineLook::Stretched}) {
        for (LineKind kind :
             {LineKind::Separator, LineKind::Header, LineKind::Image, LineKind::CheckedImage, LineKind::GreyedImage}) {
            for (bool active : {false, true}) {
                SCOPED_TRACE(::testing::Message() << "look " << static_cast<int>(look) << " kind "
                                                  << static_cast<int>(kind) << " active " << active);
                cl::TPopupMenu menu(nullptr);
                menu.SetImages(&images);
                cl::TMenuItem* item = MakeLine(menu, kind);
                const bool skinned = look != LineLook::Plain;
                int height = kind == LineKind::Separator ? kMenuDividerHeight : kMenuLineHeight;
                if (look == LineLook::Stretched) height *= 2;
                cl::TBitmap bitmap;
                bitmap.SetSize(160, 60);
                const cl::TRect r = cl::Rect(10, 5, 150, 5 + height);
                skinforms::DrawSkinMenuLine(bitmap.Canvas(), skinforms::MenuLinePaint{item, r, 19, active, nullptr},
                                            skinned ? lineSkin : plain, look != LineLook::Stretched);
                const int middle = r.Top + height / 2;
                const cl::TRect glyphs = cl::Rect(r.Left, r.Top, r.Left + 24, r.Bottom);
                switch (kind) {
                case LineKind::Separator:
                    EXPECT_EQ(menu_test::RgbAt(bitmap, r.Left + 30, middle), skinned ? kMenuDividerColor : shadow);
                    break;
                case LineKind::Header:
                    EXPECT_EQ(menu_test::RgbAt(bitmap, r.Left + 1, middle), skinned ? kMenuHeaderColor : shadow);
                    break;
                case LineKind::Image:
                case LineKind::CheckedImage: {
                    EXPECT_EQ(CountColour(bitmap, glyphs, kLineImageRgb), 16 * 16);
                    std::uint32_t font = windowText;
                    if (skinned) font = active ? kMenuActiveFontColor : kMenuFontColor;
                    // The frame of a checked picture in the state's font colour.
                    EXPECT_EQ(CountColour(bitmap, glyphs, font) >= 4 * 17, kind == LineKind::CheckedImage);
                    break;
                }
                case LineKind::GreyedImage:
                    EXPECT_EQ(CountColour(bitmap, glyphs, kLineImageRgb), 0);
                    EXPECT_GT(CountColour(bitmap, glyphs, shadow), 0);
                    break;
                }
            }
        }
    }
}

class MenuScrollAreasTest : public ::testing::Test {
protected:
    void SetUp() override {
        form->Show();
        menu->SetHost(&host);
        for (int i = 0; i < 10; ++i) {
            auto* item = new cl::TMenuItem();
            item->SetCaption(u"Line");
            menu->Items().Add(item);
        }
        host.Engine().MaxMenuItemsInWindow = 3;
    }
    void TearDown() override {
        host.CloseMenu();
        ParkPointer();
        wintest::PumpUntil([this] { return host.Engine().TopWindow() == nullptr; });
    }
    skinforms::TbsSkinPopupWindow& Top() { return *host.Engine().TopWindow(); }
    // The window as the screen shows it, once it shows what the window paints.
    ScreenCapture Shot() { return wintest::CaptureAsPainted(Top()); }
    // The pointer brought to a screen point where the menu scrolls, and the
    // look while it scrolls, taken where the window paints its first step: a
    // late look on a busy machine could find the scroll over and its arrow out.
    std::optional<ScreenCapture> FirstScrollStepLook(cl::TPoint pointer) {
        std::optional<ScreenCapture> scrolling;
        bool rendering = false;
        cl::WindowProcLink firstStep(nullptr, &Top(), [&](cl::TMessage& m, const cl::TWndMethod& next) {
            next(m);
            if (m.Msg != WM_PAINT || rendering || scrolling || Top().Level().VisibleStart() == 0) return;
            rendering = true;
            scrolling = RenderControl(Top());
            rendering = false;
        });
        InjectMouse(pointer);
        EXPECT_TRUE(wintest::PumpUntil([&] { return scrolling.has_value(); }, 5000)) << "the menu never scrolled";
        return scrolling;
    }

    wintest::FormPtr form{wintest::MakeShownForm(400, 300)};
    skinforms::SkinMenuHost host{form.get()};
    skinforms::TbsSkinPopupMenu* menu = new skinforms::TbsSkinPopupMenu(form.get());
};

TEST_F(MenuScrollAreasTest, TheArrowsLightWhileTheirDirectionScrolls) {
    auto skin = MenuSkin();
    struct Case {
        const char* name;
        skincore::TbsSkinData* skin;
        int inset; // of the scroll areas from the window's sides
        int bottomInset;
        std::uint32_t rest;
        std::uint32_t scrolling;
    };
    const std::uint32_t shadow = menu_test::RgbOf(::GetSysColor(COLOR_BTNSHADOW));
    const std::uint32_t text = menu_test::RgbOf(::GetSysColor(COLOR_BTNTEXT));
    const Case cases[] = {
        {"skinned", skin.get(), kMenuFrameBorder, kMenuFrameBorder, kMenuScrollMarkerColor,
         kMenuScrollMarkerActiveColor},
        {"plain", nullptr, 3, 3, shadow, text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        menu->SetSkinData(c.skin);
        const cl::TPoint origin = form->ClientToScreen({20, 20});
        menu->Popup(origin.X, origin.Y);
        ASSERT_TRUE(Top().Level().Scroll());
        const int w = Top().Width();
        const int h = Top().Height();
        // Kept clear of the lines: the plain look's first line starts a pixel
        // inside the upper area.
        const cl::TRect up = cl::Rect(c.inset, c.inset, w - c.inset, c.inset + 9);
        const cl::TRect down = cl::Rect(c.inset, h - c.bottomInset - 9, w - c.inset, h - c.bottomInset);
        ScreenCapture shot = Shot();
        EXPECT_GT(CountShotColour(shot, up, c.rest), 0);
        EXPECT_GT(CountShotColour(shot, down, c.rest), 0);
        EXPECT_EQ(CountShotColour(shot, down, c.scrolling), 0);
        if (c.skin) {
            // The areas lie on the line's normal picture.
            EXPECT_EQ(shot.Pixel(up.Left, up.Top), kMenuLineColor);
            EXPECT_EQ(shot.Pixel(down.Left, down.Bottom - 1), kMenuLineColor);
        }
        RECT r{};
        ::GetWindowRect(Top().Handle(), &r);
        const std::optional<ScreenCapture> scrolling =
            FirstScrollStepLook({(r.left + r.right) / 2, r.bottom - c.bottomInset - 4});
        ASSERT_TRUE(scrolling.has_value());
        EXPECT_GT(CountShotColour(*scrolling, down, c.scrolling), 0);
        ASSERT_TRUE(wintest::PumpUntil([this] { return !Top().Level().CanScrollDown(); }, 2000));
        // The arrow goes out at the scroll's tick that finds the end.
        shot = wintest::CaptureWhen(
            Top().Handle(), [&](const ScreenCapture& s) { return CountShotColour(s, down, c.scrolling) == 0; }, 2000);
        EXPECT_EQ(CountShotColour(shot, down, c.scrolling), 0) << "stopped at the end";
        EXPECT_GT(CountShotColour(shot, down, c.rest), 0);
        EXPECT_TRUE(shot.SavePng(ScreenshotPath("skin_menus", std::string("scroll_areas_") + c.name + ".png")));
        host.CloseMenu();
        ParkPointer();
        wintest::PumpUntil([this] { return host.Engine().TopWindow() == nullptr; });
    }
}

// Without a maximum of lines, a menu taller than the work area takes its
// whole height and scrolls the same way.
TEST_F(MenuScrollAreasTest, AMenuTallerThanTheWorkAreaFillsItAndScrolls) {
    auto skin = MenuSkin();
    menu->SetSkinData(skin.get());
    host.Engine().MaxMenuItemsInWindow = 0;
    for (int i = 0; i < 90; ++i) {
        auto* item = new cl::TMenuItem();
        item->SetCaption(u"More");
        menu->Items().Add(item);
    }
    const cl::TPoint origin = form->ClientToScreen({20, 20});
    menu->Popup(origin.X, origin.Y);
    ASSERT_TRUE(Top().Level().Scroll());
    const cl::TRect& work = host.Engine().WorkArea();
    RECT r{};
    ::GetWindowRect(Top().Handle(), &r);
    EXPECT_EQ(r.top, work.Top);
    EXPECT_EQ(r.bottom - r.top, work.Height());
    const int w = Top().Width();
    const int h = Top().Height();
    const cl::TRect down =
        cl::Rect(kMenuFrameBorder, h - kMenuFrameBorder - 9, w - kMenuFrameBorder, h - kMenuFrameBorder);
    EXPECT_GT(CountShotColour(Shot(), down, kMenuScrollMarkerColor), 0);
    const std::optional<ScreenCapture> scrolling =
        FirstScrollStepLook({(r.left + r.right) / 2, r.bottom - kMenuFrameBorder - 4});
    ASSERT_TRUE(scrolling.has_value());
    EXPECT_GT(CountShotColour(*scrolling, down, kMenuScrollMarkerActiveColor), 0);
    EXPECT_TRUE(wintest::PumpUntil([this] { return Top().Level().VisibleStart() > 1; }, 5000));
}

} // namespace

namespace {

// The skin's check, radio and arrow pictures: parts of the line picture that
// straddle two of its colour bands, so that the lower band (the part's
// bottom-left colour) is transparent and the upper one shows. The normal
// parts show the active line's colour, the active parts the divider's.
constexpr int kMarkWidth = 8;
constexpr cl::TRect kNormalMark{0, 2 * kMenuLineHeight - 4, kMarkWidth, 2 * kMenuLineHeight + 2};
constexpr cl::TRect kActiveMark{0, 2 * kMenuLineHeight + kMenuDividerHeight - 4, kMarkWidth,
                                2 * kMenuLineHeight + kMenuDividerHeight + 2};

TEST(SyntheticMenuSkinTest, CheckedRadioAndParentLinesShowTheSkinsMarkPictures) {
    struct Case {
        const char* name;
        bool radio;
        bool parent; // has a submenu: the arrow, no check
        bool pictures; // the element has the mark pictures
        bool active;
    };
    const Case cases[] = {
        {"check picture", false, false, true, false},
        {"check picture, active", false, false, true, true},
        {"radio picture", true, false, true, false},
        {"arrow picture", false, true, true, false},
        {"no pictures: the default marks", false, false, false, false},
        {"no pictures: the default arrow", false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto skin = MenuSkin();
        auto* e = dynamic_cast<skincore::TbsDataSkinMenuItem*>(skin->ObjectList[0]);
        ASSERT_NE(e, nullptr);
        if (c.pictures) {
            e->CheckImageRect = e->RadioImageRect = e->ArrowImageRect = kNormalMark;
            e->ActiveCheckImageRect = e->ActiveRadioImageRect = e->ActiveArrowImageRect = kActiveMark;
        }
        const skinforms::MenuLineSkin lineSkin(skin.get());
        ASSERT_TRUE(lineSkin.Usable());
        cl::TMenuItem item;
        item.SetCaption(u"Line");
        if (c.parent) {
            auto* sub = new cl::TMenuItem();
            sub->SetCaption(u"Inner");
            item.Add(sub);
        } else {
            item.SetRadioItem(c.radio);
            item.SetChecked(true);
        }
        cl::TBitmap bitmap;
        bitmap.SetSize(160, kMenuLineHeight);
        const cl::TRect r = cl::Rect(0, 0, 160, kMenuLineHeight);
        skinforms::DrawSkinMenuLine(bitmap.Canvas(), skinforms::MenuLinePaint{&item, r, 19, c.active, nullptr},
                                    lineSkin, true);
        // The check area at the text area's left, the arrow at its right.
        const cl::TRect area = c.parent ? cl::Rect(160 - kMenuLineMargin - kMarkWidth - 6, 0, 160, kMenuLineHeight)
                                        : cl::Rect(kMenuLineMargin, 0, kMenuLineMargin + 16, kMenuLineHeight);
        const std::uint32_t shown = c.active ? kMenuDividerColor : kMenuActiveLineColor;
        EXPECT_EQ(CountColour(bitmap, area, shown), c.pictures ? kMarkWidth * 4 : 0);
        const std::uint32_t font = c.active ? kMenuActiveFontColor : kMenuFontColor;
        EXPECT_EQ(CountColour(bitmap, area, font) > 0, !c.pictures) << "the default mark in the font colour";
    }
}

} // namespace
