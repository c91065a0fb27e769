// Menu lines drawn from the skin's menu-item element on a memory canvas.
#include "skin/forms/menus/MenuLineSkin.h"
#include "skin/forms/menus/MenuLineDrawing.h"
#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"
#include "skin/forms/menus/TbsSkinPopupWindow.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/gui/window/WindowProcLink.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/objects/TbsDataSkinMenuItem.h"

#include "tests/skin/forms/menus/MenuPixels.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SkinPictureOf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

using menu_test::CountColour;
using menu_test::RgbAt;
using menu_test::RgbOf;

namespace {

constexpr std::uint32_t kNormalLine = 0xC03020u;
constexpr std::uint32_t kActiveLine = 0x20A040u;
constexpr cl::TColor kSkinFont = 0x00FF00; // the same in either byte order
constexpr cl::TColor kSkinActiveFont = 0xFF00FF; // likewise
constexpr int kLineWidth = 40;
constexpr int kLineHeight = 20;

// A picture whose upper half is the normal line and lower half the active one.
std::unique_ptr<skincore::TbsSkinPicture> MenuLinePicture() {
    cl::PixelBuffer pixels(kLineWidth, 2 * kLineHeight, 0xFF000000u | kNormalLine);
    for (int y = kLineHeight; y < 2 * kLineHeight; ++y)
        for (int x = 0; x < kLineWidth; ++x) pixels.SetPixel(x, y, 0xFF000000u | kActiveLine);
    return testing_support::SkinPictureOf(pixels);
}

std::unique_ptr<skincore::TbsSkinData> MenuLineSkinData(int pictureIndex) {
    auto skin = std::make_unique<skincore::TbsSkinData>(nullptr);
    skin->FActivePictures.Add(MenuLinePicture());
    auto item = std::make_unique<skincore::TbsDataSkinMenuItem>(u"menuitem");
    item->ActivePictureIndex = pictureIndex;
    item->SkinRect = cl::Rect(0, 0, kLineWidth, kLineHeight);
    item->ActiveSkinRect = cl::Rect(0, kLineHeight, kLineWidth, 2 * kLineHeight);
    item->ItemLO = 4;
    item->ItemRO = 4;
    item->FontColor = kSkinFont;
    item->ActiveFontColor = kSkinActiveFont;
    skin->ObjectList.Add(std::move(item));
    skin->Empty = false;
    return skin;
}

struct SkinLineCase {
    const char* name;
    bool active;
    bool skinSize;
    int height; // of the line on the canvas
    std::uint32_t expected;
};

TEST(MenuLineSkinTest, TheStatesPictureFillsTheLineAtTheSkinsSizeOrStretched) {
    const SkinLineCase cases[] = {
        {"normal at skin size", false, true, kLineHeight, kNormalLine},
        {"active at skin size", true, true, kLineHeight, kActiveLine},
        {"normal stretched", false, false, 2 * kLineHeight, kNormalLine},
        {"active stretched", true, false, 2 * kLineHeight, kActiveLine},
    };
    auto skin = MenuLineSkinData(0);
    const skinforms::MenuLineSkin lineSkin(skin.get());
    ASSERT_TRUE(lineSkin.Usable());
    cl::TMenuItem item;
    item.SetCaption(u"");
    for (const SkinLineCase& c : cases) {
        SCOPED_TRACE(c.name);
        cl::TBitmap canvas;
        canvas.SetSize(120, 60);
        const cl::TRect line = cl::Rect(10, 5, 110, 5 + c.height);
        skinforms::DrawSkinMenuLine(canvas.Canvas(), skinforms::MenuLinePaint{&item, line, 19, c.active}, lineSkin,
                                    c.skinSize);
        EXPECT_EQ(RgbAt(canvas, line.Left + 1, line.Top + 1), c.expected);
        EXPECT_EQ(RgbAt(canvas, line.Right - 2, line.Bottom - 2), c.expected);
    }
}

enum class MarkKind { None, Check, Radio, Arrow, CloseGlyph };
enum class Look { Plain, SkinSize, Stretched };

void MakeKind(cl::TMenuItem& item, MarkKind kind) {
    item.SetCaption(u"");
    if (kind == MarkKind::Check || kind == MarkKind::Radio) item.SetChecked(true);
    if (kind == MarkKind::Radio) item.SetRadioItem(true);
    if (kind == MarkKind::Arrow) {
        auto* sub = new cl::TMenuItem();
        sub->SetCaption(u"Inner");
        item.Add(sub);
    }
    if (kind == MarkKind::CloseGlyph) item.SetName(u"BSF_CLOSE");
}

// Each mark is drawn in the state's font colour where it belongs (the glyph
// column at the left, the arrow at the right) in every look, and a line
// without one has none there.
TEST(MenuLineSkinTest, EveryMarkInEveryLookAndStateInTheStatesFontColour) {
    auto skin = MenuLineSkinData(0);
    const skinforms::MenuLineSkin lineSkin(skin.get());
    const skinforms::MenuLineSkin plain;
    for (Look look : {Look::Plain, Look::SkinSize, Look::Stretched}) {
        for (MarkKind kind :
             {MarkKind::None, MarkKind::Check, MarkKind::Radio, MarkKind::Arrow, MarkKind::CloseGlyph}) {
            for (bool active : {false, true}) {
                SCOPED_TRACE(::testing::Message() << "look " << static_cast<int>(look) << " kind "
                                                  << static_cast<int>(kind) << " active " << active);
                cl::TMenuItem item;
                MakeKind(item, kind);
                cl::TBitmap canvas;
                canvas.SetSize(140, 60);
                const int height = look == Look::Stretched ? 2 * kLineHeight : kLineHeight;
                const cl::TRect line = cl::Rect(10, 5, 130, 5 + height);
                skinforms::DrawSkinMenuLine(canvas.Canvas(), skinforms::MenuLinePaint{&item, line, 19, active},
                                            look == Look::Plain ? plain : lineSkin, look != Look::Stretched);
                std::uint32_t font = 0; // clWindowText in the plain look
                if (look != Look::Plain) font = active ? kSkinActiveFont : kSkinFont;
                const int glyph = CountColour(canvas, cl::Rect(line.Left, line.Top, line.Left + 16, line.Bottom), font);
                const int arrow =
                    CountColour(canvas, cl::Rect(line.Right - 12, line.Top, line.Right, line.Bottom), font);
                const bool wantGlyph =
                    kind == MarkKind::Check || kind == MarkKind::Radio || kind == MarkKind::CloseGlyph;
                EXPECT_EQ(glyph > 0, wantGlyph) << glyph;
                EXPECT_EQ(arrow > 0, kind == MarkKind::Arrow) << arrow;
            }
        }
    }
}

// The glyph column of a plain line named name, checked or not.
std::vector<std::uint32_t> GlyphColumn(const char16_t* name, bool checked) {
    cl::TMenuItem item;
    item.SetCaption(u"Line");
    item.SetName(name);
    item.SetChecked(checked);
    cl::TBitmap canvas;
    canvas.SetSize(140, 30);
    const cl::TRect line = cl::Rect(10, 5, 130, 5 + kLineHeight);
    skinforms::DrawSkinMenuLine(canvas.Canvas(), skinforms::MenuLinePaint{&item, line, 19, false},
                                skinforms::MenuLineSkin{}, true);
    std::vector<std::uint32_t> column;
    for (int y = line.Top; y < line.Bottom; ++y)
        for (int x = line.Left; x < line.Left + 16; ++x) column.push_back(RgbAt(canvas, x, y));
    return column;
}

// The tray menu's restore line shows the restore glyph of the system menu's
// restore line, checked or not, and the tray's close line the close glyph:
// the two glyphs differ, and neither is a check mark.
TEST(MenuLineSkinTest, TheTrayMenusLinesShowTheSystemMenusGlyphs) {
    const auto restore = GlyphColumn(u"BSF_RESTORE", false);
    const auto close = GlyphColumn(u"BSF_CLOSE", false);
    ASSERT_NE(restore, close);
    ASSERT_NE(restore, GlyphColumn(u"", false)) << "the restore glyph draws nothing";
    struct Case {
        const char* what;
        const char16_t* name;
        bool checked;
        const std::vector<std::uint32_t>& glyph;
    };
    const Case cases[] = {{"tray restore", u"TRAY_BSF_RESTORE", false, restore},
                          {"tray restore, checked", u"TRAY_BSF_RESTORE", true, restore},
                          {"tray close", u"TRAY_BSF_CLOSE", false, close},
                          {"tray close, checked", u"TRAY_BSF_CLOSE", true, close}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GlyphColumn(c.name, c.checked), c.glyph);
    }
    EXPECT_NE(GlyphColumn(u"", true), restore) << "a checked plain line shows its check mark";
}

// In the plain look a disabled line whose caption is a word between hyphens
// is a header: the whole line in the shadow colour and the word centred in
// the highlight colour. Enabled, or without the hyphens, it is a plain line
// with its glyph column.
TEST(MenuLineSkinTest, APlainHeaderLineOnlyForADisabledWordBetweenHyphens) {
    struct Case {
        const char* name;
        const char16_t* caption;
        bool enabled;
        bool header;
    };
    const skinforms::MenuLineSkin plain;
    const std::uint32_t shadow = RgbOf(cl::ColorToRGB(cl::clBtnShadow));
    const std::uint32_t highlight = RgbOf(cl::ColorToRGB(cl::clBtnHighlight));
    const std::uint32_t face = RgbOf(cl::ColorToRGB(cl::clBtnFace));
    for (const Case& c :
         {Case{"disabled word between hyphens", u"-Header-", false, true},
          Case{"enabled word between hyphens", u"-Header-", true, false},
          Case{"disabled word", u"Header", false, false}, Case{"disabled separator", u"-", false, false}}) {
        SCOPED_TRACE(c.name);
        cl::TMenuItem item;
        item.SetCaption(c.caption);
        item.SetEnabled(c.enabled);
        cl::TBitmap canvas;
        canvas.SetSize(140, 40);
        const cl::TRect line = cl::Rect(10, 5, 130, 5 + kLineHeight);
        skinforms::DrawSkinMenuLine(canvas.Canvas(), skinforms::MenuLinePaint{&item, line, 19, false}, plain, true);
        EXPECT_EQ(RgbAt(canvas, line.Left + 1, line.Top + 1) == shadow, c.header);
        EXPECT_EQ(RgbAt(canvas, line.Right - 2, line.Bottom - 2) == shadow, c.header);
        EXPECT_EQ(RgbAt(canvas, line.Left + 2, line.Top + 2) == face, !c.header) << "the glyph column";
        if (!c.header) continue;
        int left = line.Right;
        int right = line.Left;
        for (int y = line.Top; y < line.Bottom; ++y)
            for (int x = line.Left; x < line.Right; ++x)
                if (RgbAt(canvas, x, y) == highlight) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        ASSERT_LT(left, right) << "the word is written";
        EXPECT_LE(std::abs((left + right + 1) / 2 - (line.Left + line.Right) / 2), 2) << "centred on the line";
    }
}

// The element is shared by every menu of the skin: a picture index that leads
// nowhere leaves it as it is and the line falls back to the plain look.
TEST(MenuLineSkinTest, AnUnusablePictureDrawsPlainAndLeavesTheSharedElementAlone) {
    auto skin = MenuLineSkinData(7);
    const skinforms::MenuLineSkin lineSkin(skin.get());
    EXPECT_FALSE(lineSkin.Usable());
    cl::TMenuItem item;
    item.SetCaption(u"Open");
    cl::TBitmap canvas;
    canvas.SetSize(120, 40);
    skinforms::DrawSkinMenuLine(canvas.Canvas(), skinforms::MenuLinePaint{&item, cl::Rect(0, 0, 120, 20), 19, false},
                                lineSkin, true);
    EXPECT_EQ(RgbAt(canvas, 2, 2), RgbOf(cl::ColorToRGB(cl::clBtnFace))); // the plain glyph column
    const auto* element = dynamic_cast<const skincore::TbsDataSkinMenuItem*>(skin->ObjectList[0]);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->SkinRect, cl::Rect(0, 0, kLineWidth, kLineHeight));
    EXPECT_EQ(element->ActiveSkinRect, cl::Rect(0, kLineHeight, kLineWidth, 2 * kLineHeight));
}

// Strictly between the normal and the active colour in every channel; the
// form's own colour under a window not yet painted is not.
bool IsBlend(std::uint32_t colour) {
    for (int shift : {0, 8, 16}) {
        const int c = static_cast<int>((colour >> shift) & 0xFF);
        const int a = static_cast<int>((kNormalLine >> shift) & 0xFF);
        const int b = static_cast<int>((kActiveLine >> shift) & 0xFF);
        if (c <= std::min(a, b) || c >= std::max(a, b)) return false;
    }
    return true;
}

// With morphing on, the highlighted first line of a new menu fades from the
// normal picture to the active one in five 20 ms steps: four blends between
// them, and then the full active picture.
TEST(MenuLineSkinTest, TheActiveLineFadesToItsFullPictureInFiveTicks) {
    auto skin = MenuLineSkinData(0);
    dynamic_cast<skincore::TbsDataSkinMenuItem*>(skin->ObjectList[0])->Morphing = true;
    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
    form->Show();
    skinforms::SkinMenuHost host(form.get());
    auto* menu = new skinforms::TbsSkinPopupMenu(form.get());
    menu->SetHost(&host);
    menu->SetSkinData(skin.get());
    auto* open = new cl::TMenuItem();
    open->SetCaption(u"");
    menu->Items().Add(open);
    const cl::TPoint origin = form->ClientToScreen({10, 10});
    menu->Popup(origin.X, origin.Y);
    ASSERT_EQ(host.Engine().LevelCount(), 1);
    // Each look is taken where the window paints it: a tick only marks the
    // window for painting, and its paint comes before the next tick, so a
    // late look on a busy machine cannot skip a blend.
    skinforms::TbsSkinPopupWindow& window = *host.Engine().TopWindow();
    const cl::TRect line = window.LineScreenRect(0);
    const cl::TPoint probe = window.ScreenToClient({line.Left + 1, line.Top + 1});
    std::vector<std::uint32_t> blends;
    std::uint32_t colour = 0;
    bool rendering = false;
    const cl::WindowProcLink watch(nullptr, &window, [&](cl::TMessage& m, const cl::TWndMethod& next) {
        next(m);
        if (m.Msg != WM_PAINT || rendering) return;
        rendering = true;
        colour = testing_support::RenderControl(window).Pixel(probe.X, probe.Y);
        rendering = false;
        if (IsBlend(colour) && (blends.empty() || blends.back() != colour)) blends.push_back(colour);
    });
    EXPECT_TRUE(wintest::PumpUntil([&] { return colour == kActiveLine; }, 2000)) << std::hex << colour;
    EXPECT_EQ(blends.size(), 4u) << "a blend at each of the four ticks before the last";
    host.CloseMenu();
}

} // namespace
