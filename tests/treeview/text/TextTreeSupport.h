// A text tree on a shown form with a fixed font and small fixtures, and a
// cell painter that runs the tree's content painting into a 32-bit bitmap,
// so tests probe the pixels of one cell and keep a PNG of it.
#pragma once

#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "tests/support/gui/ScreenCapture.h"
#include "treeview/text/TVStringTree.h"

#include <windows.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace texttree {

// The tree and its form; texts come from a map of (node, column) to text.
struct Fixture {
    Fixture();
    ~Fixture();
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    // Adds columns with the given captions and widths (the first is main).
    void AddColumns(const std::vector<std::pair<std::u16string, int>>& columns);
    tv::PVNode Add(tv::PVNode parent, std::vector<std::u16string> texts);

    std::unique_ptr<cl::TForm> form;
    std::unique_ptr<tv::TVStringTree> tree;
    std::map<std::pair<tv::PVNode, tv::TColumnIndex>, std::u16string> texts;
    int getTextCalls = 0;
};

// One cell painted alone into a white bitmap of the cell's size.
class CellPainter {
public:
    CellPainter(int width, int height);
    ~CellPainter();
    CellPainter(const CellPainter&) = delete;
    CellPainter& operator=(const CellPainter&) = delete;

    // Paints the node's cell in the column with the alignment; the node width
    // is what the tree reports as the cell's content width, as the painter
    // of rows hands it over.
    void Paint(tv::TCustomVStringTree& tree, tv::PVNode node, tv::TColumnIndex column,
               tv::TAlignment alignment = tv::taLeftJustify, tv::TVTInternalPaintOptions options = {},
               std::uint32_t background = 0xFFFFFF);
    testing_support::ScreenCapture Capture() const;
    // The leftmost and rightmost columns holding a pixel other than the
    // background; -1 when the cell is blank.
    std::pair<int, int> InkRange() const;
    cl::TCanvas& Canvas() { return canvas_; }

private:
    int width_;
    int height_;
    void* bits_ = nullptr;
    std::uint32_t background_ = 0xFFFFFF;
    cl::UniqueMemoryDC dc_;
    cl::UniqueBitmap bitmap_;
    HGDIOBJ previous_ = nullptr;
    cl::TCanvas canvas_;
};

} // namespace texttree
