// A picture for review: tool buttons with a glyph and a caption in each of
// the four layouts (glyph left, right, top, bottom), then the same button
// hot, pressed and disabled (its second frame), one row for the default look
// and one for each of the program's four skins, as
// <build>/screenshots/skin_controls/speed_glyphs.png.
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/window/Messages.h"
#include "skin/controls/buttons/TbsSkinSpeedButton.h"
#include "skin/core/data/TbsSkinData.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/ProgramSkin.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

using skincontrols::TbsSkinSpeedButton;
using skincore::TbsButtonLayout;

namespace {

// Each cell of the sheet is a form of this size, in pixels. The button sits 4 pixels in from every
// edge, so it is 76 by 48, and the seven cells make a row 588 pixels wide.
constexpr int kGlyphCellWidth = 84;
constexpr int kGlyphCellHeight = 56;
constexpr int kGlyph = 16;

// Two frames: a green disc, and the same disc grey for the disabled look, on
// white (the glyph's transparent colour).
std::unique_ptr<cl::TBitmap> DiscGlyph() {
    // The frames lie side by side in a 32 by 16 strip, the second starting at x = 16, which is why
    // the button is later told it has two glyphs.
    auto strip = std::make_unique<cl::TBitmap>(2 * kGlyph, kGlyph);
    cl::TCanvas& canvas = strip->Canvas();
    canvas.Brush().SetColor(cl::clWhite);
    canvas.FillRect(cl::Rect(0, 0, 2 * kGlyph, kGlyph));
    // Each disc keeps one pixel clear of its frame's edges (1 to 15, then 17 to 31), so neither
    // runs into the other frame. The outline is black, so only the filling has the green that the
    // test counts.
    for (const auto& [left, colour] : {std::pair{0, cl::MakeColor(0x20, 0xA0, 0x40)}, std::pair{kGlyph, cl::clGray}}) {
        canvas.Brush().SetColor(colour);
        canvas.Pen().SetColor(cl::clBlack);
        canvas.Ellipse(cl::Rect(left + 1, 1, left + kGlyph - 1, kGlyph - 1));
    }
    return strip;
}

struct Cell {
    TbsButtonLayout layout;
    std::function<void(TbsSkinSpeedButton&)> look;
};

// The first cell has to stay a plain, enabled button, because the test looks for the green disc in
// column 0 only.
std::vector<Cell> Cells() {
    auto none = [](TbsSkinSpeedButton&) {};
    return {
        {TbsButtonLayout::blGlyphLeft, none},
        {TbsButtonLayout::blGlyphRight, none},
        {TbsButtonLayout::blGlyphTop, none},
        {TbsButtonLayout::blGlyphBottom, none},
        {TbsButtonLayout::blGlyphLeft, [](TbsSkinSpeedButton& b) { b.Perform(cl::CM_MOUSEENTER, 0, 0); }},
        {TbsButtonLayout::blGlyphLeft,
         [](TbsSkinSpeedButton& b) {
             // The pressed look needs no held mouse button: the button joins group 1 and is then
             // set down, so it is still down when the panel is rendered.
             b.Perform(cl::CM_MOUSEENTER, 0, 0);
             b.SetGroupIndex(1);
             b.SetDown(true);
         }},
        {TbsButtonLayout::blGlyphLeft, [](TbsSkinSpeedButton& b) { b.SetEnabled(false); }},
    };
}

TEST(SpeedGlyphGallery, GlyphsInEachLayoutInTheDefaultLookAndEachSkin) {
    // The null entry gives row 0 the default look, so skin i is drawn in row i + 1.
    std::vector<skincore::TbsSkinData*> skins{nullptr};
    for (int i = 0; i < testing_support::kProgramSkins; ++i) skins.push_back(&testing_support::ProgramSkin(i));
    const std::vector<Cell> cells = Cells();
    const int width = kGlyphCellWidth * static_cast<int>(cells.size());
    const int height = kGlyphCellHeight * static_cast<int>(skins.size());
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0xFFFFFF);
    const std::unique_ptr<cl::TBitmap> glyph = DiscGlyph();
    for (std::size_t row = 0; row < skins.size(); ++row)
        for (std::size_t column = 0; column < cells.size(); ++column) {
            // A new form for each cell keeps hover, group and down state from reaching the next
            // one. The form owns the panel and the button, which go with it at the end of the
            // pass.
            wintest::FormPtr form{wintest::MakeShownForm(kGlyphCellWidth, kGlyphCellHeight)};
            form->Show();
            auto* panel = new wintest::ColorPanel(form.get(), cl::clWhite);
            panel->SetParent(form.get());
            panel->SetBounds(0, 0, kGlyphCellWidth, kGlyphCellHeight);
            auto* button = new TbsSkinSpeedButton(form.get());
            button->SetParent(panel);
            button->SetUseSkinSize(false);
            button->SetBounds(4, 4, kGlyphCellWidth - 8, kGlyphCellHeight - 8);
            button->SetSkinData(skins[row]);
            button->SetCaption(u"Save");
            button->SetGlyph(*glyph);
            button->SetNumGlyphs(2);
            button->SetLayout(cells[column].layout);
            // The look is applied last, on a button that already has its skin, glyph and layout.
            cells[column].look(*button);
            // The panel is rendered, not the button, so the picture includes the white margin and
            // its coordinates start at the cell's corner.
            const testing_support::ScreenCapture cell = testing_support::RenderControl(*panel);
            // Copies the cell to its place in the row-major sheet: pixel (5, 3) of row 1, column 2
            // goes to (56 + 3) * 588 + 168 + 5 = 34865.
            for (int y = 0; y < kGlyphCellHeight; ++y)
                for (int x = 0; x < kGlyphCellWidth; ++x)
                    pixels[static_cast<std::size_t>(row * kGlyphCellHeight + y) * width + column * kGlyphCellWidth +
                           x] = cell.Pixel(x, y);
        }
    const auto sheet = testing_support::ScreenCapture::FromPixels(width, height, pixels);
    // The sheet is saved before the colour check, so the picture is there to look at even when a
    // row fails.
    EXPECT_TRUE(sheet.SavePng(testing_support::ScreenshotPath("skin_controls", "speed_glyphs.png")));
    // Every row shows the disc's green in its first cell.
    for (std::size_t row = 0; row < skins.size(); ++row) {
        // Only exact matches of the disc's colour count, within the first 84 columns of the row's
        // 56 lines.
        int green = 0;
        for (int y = 0; y < kGlyphCellHeight; ++y)
            for (int x = 0; x < kGlyphCellWidth; ++x)
                green += sheet.Pixel(x, static_cast<int>(row) * kGlyphCellHeight + y) == 0x20A040u ? 1 : 0;
        EXPECT_GT(green, 20) << "row " << row;
    }
}

} // namespace
