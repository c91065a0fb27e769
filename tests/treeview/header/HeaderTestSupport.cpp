/*
 * Puts a tree with a styled header on a shown form and lets tests look at the header's pixels
 * without reading the screen. The fixture switches to the classic look at the end of its setup,
 * and a test may switch themes on afterwards. Painting goes through TVTHeaderPainter into a 32-bit
 * memory bitmap, whose pixels are copied out as 0xRRGGBB values for the probe helpers. The themed
 * or classic choice is kept in the shared theme services and not in the tree, so the fixture's
 * destructor has to undo it.
 */
#include "tests/treeview/header/HeaderTestSupport.h"

#include "classlib/gui/handles/ClientDC.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/window/TThemeServices.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/WinTestSupport.h"
#include "treeview/columns/TVTreeColumns.h"
#include "treeview/header/TVTHeaderPainter.h"

#include <algorithm>
#include <vector>

using namespace tv;

namespace headertest {

HeaderTree::HeaderTree(TVTHeaderStyle style, int columnCount) {
    form = wintest::MakeShownForm(500, 300);
    tree = std::make_unique<TVTWindowTree>();
    tree->SetBounds(10, 10, 420, 200);
    tree->SetParent(form);
    TVTHeader& header = tree->Header();
    header.SetStyle(style);
    header.SetFont({cl::clWindowText, -11, u"Tahoma", fpDefault, {cl::fsBold}});
    const char16_t* captions[] = {u"Alpha", u"Beta", u"Gamma", u"Delta"};
    const int widths[] = {100, 120, 80, 60};
    // Captions and widths repeat after four columns: a fifth column would again be "Alpha" with a
    // width of 100.
    for (int i = 0; i < columnCount; ++i) {
        TVTreeColumn& column = header.Columns().Add();
        column.SetText(captions[i % 4]);
        column.SetWidth(widths[i % 4]);
    }
    header.SetOptions({hoVisible, hoColumnResize, hoDrag, hoShowSortGlyphs});
    tree->HandleNeeded();
    form->Show();
    UseThemes(false);
}

HeaderTree::~HeaderTree() {
    // The forced classic look would otherwise outlast this tree and reach later tests. The tree is
    // taken off the form and destroyed before the form it lies on is deleted.
    cl::ThemeServices().SetForcedClassic(false);
    tree->SetParent(nullptr);
    tree.reset();
    delete form;
}

void HeaderTree::UseThemes(bool themed) {
    // The message comes after the flag, so that the tree already finds the new setting when it
    // handles the theme change.
    cl::ThemeServices().SetForcedClassic(!themed);
    ::SendMessageW(tree->Handle(), WM_THEMECHANGED, 0, 0);
}

std::uint32_t SysRgb(int index) {
    // A COLORREF keeps red in its lowest byte, while the probes expect red in the highest of
    // three, so the channels are taken apart and put together again.
    const COLORREF c = ::GetSysColor(index);
    return Rgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

testing_support::ScreenCapture PaintHeaderPart(TVTWindowTree& tree, const cl::TRect& part, std::uint32_t fill,
                                               int hOffset) {
    const int width = tree.HeaderRect().Width();
    const int height = tree.HeaderRect().Height();
    const cl::ClientDC screen;
    void* bits = nullptr;
    // The bitmap has the size of the whole header even when only a part is painted. Pixels outside
    // the part can then be checked for still holding the fill colour.
    const cl::UniqueBitmap dib = testing_support::CreateDib(screen.Handle(), width, height, &bits);
    const cl::UniqueMemoryDC dc(::CreateCompatibleDC(screen.Handle()));
    const cl::ObjectSelection selection(dc.Get(), dib.Get());
    auto* pixels = static_cast<std::uint32_t*>(bits);
    std::fill(pixels, pixels + std::size_t(width) * height, fill);
    TVTHeaderPainter(tree).PaintHeader(dc.Get(), part, hOffset);
    ::GdiFlush();
    // GDI may batch drawing calls, so the flush has to come before the bitmap's memory is read
    // directly. The copy lets the result outlive the bitmap.
    std::vector<std::uint32_t> copy(pixels, pixels + std::size_t(width) * height);
    // The top byte is no part of the colour and would make comparisons with 0xRRGGBB values fail.
    for (auto& p : copy) p &= 0xFFFFFF;
    return testing_support::ScreenCapture::FromPixels(width, height, copy);
}

testing_support::ScreenCapture PaintHeader(TVTWindowTree& tree, int hOffset) {
    // The magenta fill does not count as dark for IsDark, because its red is 255, so spots the
    // painter leaves out cannot widen a DarkBounds result.
    return PaintHeaderPart(tree, {0, 0, tree.HeaderRect().Width(), tree.HeaderRect().Height()}, 0xFF00FF, hOffset);
}

cl::TRect DarkBounds(const testing_support::ScreenCapture& shot, const cl::TRect& area) {
    // The box starts inside out, with its left at the area's right, so the first dark pixel sets
    // all four sides. Right and bottom are exclusive: a single dark pixel at (5, 7) gives 5, 7, 6,
    // 8.
    cl::TRect found{area.Right, area.Bottom, area.Left, area.Top};
    for (int y = std::max(area.Top, 0); y < std::min(area.Bottom, shot.Height()); ++y)
        for (int x = std::max(area.Left, 0); x < std::min(area.Right, shot.Width()); ++x)
            if (IsDark(shot.Pixel(x, y))) {
                found.Left = std::min(found.Left, x);
                found.Top = std::min(found.Top, y);
                found.Right = std::max(found.Right, x + 1);
                found.Bottom = std::max(found.Bottom, y + 1);
            }
    return found.IsEmpty() ? cl::TRect{} : found;
}

void SaveStacked(const std::vector<testing_support::ScreenCapture>& shots, const std::string& name) {
    int width = 0;
    int height = 0;
    for (const auto& shot : shots) {
        width = std::max(width, shot.Width());
        // Four white rows follow each picture. Heights of 20 and 24 make an image 48 rows high,
        // with the second picture starting at row 24.
        height += shot.Height() + 4;
    }
    std::vector<std::uint32_t> pixels(std::size_t(width) * height, 0xFFFFFF);
    int top = 0;
    for (const auto& shot : shots) {
        for (int y = 0; y < shot.Height(); ++y)
            for (int x = 0; x < shot.Width(); ++x) pixels[std::size_t(top + y) * width + x] = shot.Pixel(x, y);
        top += shot.Height() + 4;
    }
    testing_support::ScreenCapture::FromPixels(width, height, pixels)
        .SavePng(testing_support::ScreenshotPath("treeview/" + name));
}

} // namespace headertest
