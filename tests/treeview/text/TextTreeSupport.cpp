/*
 * Sets up a text tree on a shown form and paints single cells of it into memory. The fixture
 * answers the tree's text event from a map that Add fills, so columns must be added before nodes.
 * The painter selects a 32-bit bitmap into a memory DC, lends that DC to a canvas and has the tree
 * paint one cell there. Capture and InkRange then read the pixels of the latest Paint straight
 * from the bitmap's memory.
 */
#include "tests/treeview/text/TextTreeSupport.h"

#include "classlib/gui/graphics/TFont.h"
#include "tests/support/gui/WinTestSupport.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"

#include <algorithm>
#include <cstring>

using namespace tv;

namespace texttree {

Fixture::Fixture() : form(wintest::MakeShownForm(400, 300)), tree(std::make_unique<TVStringTree>()) {
    tree->SetBounds(10, 10, 360, 260);
    tree->SetParent(form.get());
    tree->Font().SetName(u"Tahoma");
    tree->Font().SetHeight(-11);
    form->Show();
    tree->HandleNeeded();
    tree->OnGetText = [this](TBaseVTree&, PVNode node, TColumnIndex column, TVSTTextType type, cl::ustring& text) {
        ++getTextCalls;
        // Static text is left unanswered, and so is a cell missing from the map, which then shows
        // the tree's default text.
        if (type != ttNormal) return;
        const auto found = texts.find({node, column});
        if (found != texts.end()) text = found->second;
    };
}

Fixture::~Fixture() {
    tree->SetParent(nullptr);
    // Destroyed here while the map is still alive: as a later member it would otherwise go before
    // the tree whose handler reads it.
    tree.reset();
}

void Fixture::AddColumns(const std::vector<std::pair<std::u16string, int>>& columns) {
    for (const auto& [caption, width] : columns) {
        TVTreeColumn& column = tree->Header().Columns().Add();
        column.SetText(caption);
        column.SetWidth(width);
    }
    tree->Header().SetMainColumn(0);
}

PVNode Fixture::Add(PVNode parent, std::vector<std::u16string> cellTexts) {
    PVNode node = tree->AddChild(parent);
    // Without columns every text gets the key NoColumn, so the last one given wins.
    const bool useColumns = tree->Header().UseColumns();
    for (std::size_t i = 0; i < cellTexts.size(); ++i)
        texts[{node, useColumns ? static_cast<TColumnIndex>(i) : NoColumn}] = std::move(cellTexts[i]);
    return node;
}

CellPainter::CellPainter(int width, int height) : width_(width), height_(height) {
    dc_.Reset(::CreateCompatibleDC(nullptr));
    bitmap_ = testing_support::CreateDib(dc_.Get(), width, height, &bits_);
    previous_ = ::SelectObject(dc_.Get(), bitmap_.Get());
    canvas_.SetHandle(dc_.Get());
}

CellPainter::~CellPainter() {
    // The canvas lets go of the DC before the old bitmap is selected back and the members free
    // both handles.
    canvas_.SetHandle(nullptr);
    ::SelectObject(dc_.Get(), previous_);
}

void CellPainter::Paint(TCustomVStringTree& tree, PVNode node, TColumnIndex column, TAlignment alignment,
                        TVTInternalPaintOptions options, std::uint32_t background) {
    background_ = background;
    // Wipes the previous paint, so one painter can serve several calls.
    std::fill_n(static_cast<std::uint32_t*>(bits_), static_cast<std::size_t>(width_) * height_, background);
    TVTPaintInfo info;
    info.Canvas = &canvas_;
    info.PaintOptions = options;
    info.Node = node;
    info.Column = column;
    info.CellRect = {0, 0, width_, height_};
    info.ContentRect = info.CellRect;
    info.Alignment = alignment;
    info.NodeWidth = tree.NodeContentWidth(node, column, &canvas_);
    // GDI may queue drawing calls; the flush after this makes sure the pixels are in memory before
    // they are read.
    tree.PaintNodeContent(info);
    ::GdiFlush();
}

testing_support::ScreenCapture CellPainter::Capture() const {
    std::vector<uint32_t> pixels(static_cast<std::size_t>(width_) * height_);
    std::memcpy(pixels.data(), bits_, pixels.size() * 4);
    return testing_support::ScreenCapture::FromPixels(width_, height_, pixels);
}

std::pair<int, int> CellPainter::InkRange() const {
    const auto* pixels = static_cast<const uint32_t*>(bits_);
    int first = -1;
    int last = -1;
    // Goes column by column and leaves a column at its first ink. The mask drops the unused top
    // byte, so the background must have it zero.
    for (int x = 0; x < width_; ++x)
        for (int y = 0; y < height_; ++y)
            if ((pixels[static_cast<std::size_t>(y) * width_ + x] & 0xFFFFFF) != background_) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

} // namespace texttree
