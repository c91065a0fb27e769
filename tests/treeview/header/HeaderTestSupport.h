// A shown form with a window tree of three captioned columns, and the header
// painted into an off-screen bitmap for pixel probes.
#pragma once

#include "tests/support/gui/ScreenCapture.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/tree/TVTWindowTree.h"

#include <memory>
#include <string>
#include <vector>

namespace cl {
class TForm;
}

namespace headertest {

// The tree keeps the form it lies on alive.
struct HeaderTree {
    HeaderTree(tv::TVTHeaderStyle style, int columnCount = 3);
    ~HeaderTree();
    HeaderTree(const HeaderTree&) = delete;
    HeaderTree& operator=(const HeaderTree&) = delete;

    tv::TVTWindowTree& operator*() { return *tree; }
    tv::TVTWindowTree* operator->() { return tree.get(); }
    tv::TVTreeColumn& Column(int index) { return tree->Header().Columns()[index]; }
    // Themes on or off for this tree (the classic path is forced off them).
    void UseThemes(bool themed);

    cl::TForm* form = nullptr;
    std::unique_ptr<tv::TVTWindowTree> tree;
};

// The whole header painted at its size (hOffset scrolls), or only part of it
// into a bitmap filled with fill first.
testing_support::ScreenCapture PaintHeader(tv::TVTWindowTree& tree, int hOffset = 0);
testing_support::ScreenCapture PaintHeaderPart(tv::TVTWindowTree& tree, const cl::TRect& part, std::uint32_t fill,
                                               int hOffset = 0);

constexpr std::uint32_t Rgb(int r, int g, int b) {
    return (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
}
// The system colour as a 0xRRGGBB probe value.
std::uint32_t SysRgb(int index);
// Whether a pixel is as dark as caption text.
inline bool IsDark(std::uint32_t pixel) {
    return ((pixel >> 16) & 0xFF) < 100 && ((pixel >> 8) & 0xFF) < 100 && (pixel & 0xFF) < 100;
}
// The bounding box of the dark pixels inside area (empty when there are none).
cl::TRect DarkBounds(const testing_support::ScreenCapture& shot, const cl::TRect& area);

// Several header pictures stacked into one PNG under the screenshots folder.
void SaveStacked(const std::vector<testing_support::ScreenCapture>& shots, const std::string& name);

} // namespace headertest
