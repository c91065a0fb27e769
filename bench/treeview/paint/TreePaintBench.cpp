// One full-client paint of a 1,000,000-row tree with five columns (about 40
// rows on screen), at the top and on the last page. Once the position cache
// is valid, finding the first row of the last page costs a cache lookup and a
// short walk, so both paints must cost about the same; the same paints with
// the cache switched off show what the cache saves.
//   wine treeview_paint_bench.exe [repetitions]
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/core/VTreeHelpers.h"
#include "treeview/tree/TVTWindowTree.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace tv;

namespace {

constexpr std::uint32_t Rows = 1000000;
constexpr int ClientWidth = 600;
constexpr int ClientHeight = 40 * 18;

void Pump(cl::TApplication& app) {
    app.ProcessMessages();
    ::Sleep(2);
}

bool WaitForCache(cl::TApplication& app, TVTWindowTree& tree) {
    const DWORD start = ::GetTickCount();
    while (!tree.TreeStates().Contains(tsUseCache)) {
        if (::GetTickCount() - start > 60000) return false;
        Pump(app);
    }
    return true;
}

// Median milliseconds of one paint of the client-sized window at top.
double MedianPaint(TVTWindowTree& tree, cl::TBitmap& target, int top, int repetitions) {
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        const auto start = std::chrono::steady_clock::now();
        tree.PaintTree(target.Canvas(), {0, top, ClientWidth, top + ClientHeight}, {0, 0}, WindowPaintOptions);
        ::GdiFlush();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    cl::TApplication app;
    app.Initialize();
    auto* form = new cl::TForm(&app);
    form->SetClientSize(ClientWidth + 20, ClientHeight + 60);
    form->Show();

    auto tree = std::make_unique<TVTWindowTree>();
    tree->SetBorderStyle(bsNone);
    tree->SetBounds(0, 0, ClientWidth, ClientHeight);
    tree->SetParent(form);
    tree->ScrollBarOptions().SetScrollBars(ssNone);
    TVTHeader& header = tree->Header();
    for (int i = 0; i < 5; ++i) {
        TVTreeColumn& column = header.Columns().Add();
        column.SetWidth(120);
        if (i % 2 == 0) {
            column.SetOptions(column.Options() - TVTColumnOptions{coParentColor});
            column.SetColor(0xF0F0F0);
        }
    }
    tree->TreeOptions().SetPaintOptions(tree->TreeOptions().PaintOptions() +
                                        TVTPaintOptions{toShowHorzGridLines, toShowVertGridLines});
    tree->TreeOptions().SetSelectionOptions({toFullRowSelect, toMultiSelect});
    tree->HandleNeeded();
    tree->SetRootNodeCount(Rows);
    for (PVNode node = tree->GetFirst(); node != nullptr && NodeIndex(node) < 2000; node = tree->GetNextSibling(node))
        if (NodeIndex(node) % 7 == 0) tree->SetSelected(node, true);
    for (PVNode node = tree->GetLast(); node != nullptr && NodeIndex(node) > Rows - 2000;
         node = tree->GetPreviousSibling(node))
        if (NodeIndex(node) % 7 == 0) tree->SetSelected(node, true);

    if (!WaitForCache(app, *tree)) {
        std::fprintf(stderr, "the position cache did not become valid\n");
        return 1;
    }
    cl::TBitmap target(ClientWidth, ClientHeight, cl::pf32bit);
    const int lastPage = static_cast<int>(tree->RangeY()) - ClientHeight;
    // One paint each first, so that both pages have measured their rows.
    MedianPaint(*tree, target, 0, 1);
    MedianPaint(*tree, target, lastPage, 1);
    const double top = MedianPaint(*tree, target, 0, repetitions);
    const double last = MedianPaint(*tree, target, lastPage, repetitions);
    std::printf("rows %u, client %d x %d, 5 columns, median of %d\n", Rows, ClientWidth, ClientHeight, repetitions);
    std::printf("cache valid:  top page %.3f ms, last page %.3f ms\n", top, last);

    tree->DoStateChange({}, {tsUseCache});
    const double topNoCache = MedianPaint(*tree, target, 0, std::max(1, repetitions / 10));
    const double lastNoCache = MedianPaint(*tree, target, lastPage, std::max(1, repetitions / 10));
    std::printf("cache off:    top page %.3f ms, last page %.3f ms\n", topNoCache, lastNoCache);

    tree.reset();
    delete form;
    return 0;
}
