// Times the text tree's exports (8-bit and UTF-16 text, HTML, RTF) of trees of
// 25,000 to 100,000 rows: a question per ten variables, two columns. Prints
// the best of five runs and the time per row; a linear export keeps the time
// per row flat as the tree grows.
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"
#include "treeview/core/VTreeHelpers.h"
#include "treeview/text/TVStringTree.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

using namespace tv;

namespace {

void MakeRows(TVStringTree& tree, int rows) {
    tree.BeginUpdate();
    for (int i = 0; i < rows / 10; ++i) {
        PVNode question = tree.AddChild(nullptr);
        for (int j = 0; j < 9; ++j) tree.AddChild(question);
    }
    tree.FullExpand();
    tree.EndUpdate();
}

double BestMilliseconds(const std::function<std::size_t()>& run, std::size_t& bytes) {
    double best = 1e300;
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        bytes = run();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

} // namespace

int main() {
    std::printf("%-8s %8s %10s %12s %10s\n", "export", "rows", "ms", "ns per row", "bytes");
    for (const int rows : {25000, 50000, 100000}) {
        TVStringTree tree;
        TVTreeColumn& name = tree.Header().Columns().Add();
        name.SetText(u"Name");
        name.SetWidth(120);
        TVTreeColumn& label = tree.Header().Columns().Add();
        label.SetText(u"Label");
        label.SetWidth(240);
        tree.Header().SetMainColumn(0);
        // Texts from the node's own place, in constant time per cell.
        tree.OnGetText = [&tree](TBaseVTree&, PVNode node, TColumnIndex column, TVSTTextType, cl::ustring& text) {
            const std::string place = node->Parent == tree.RootNode() ? std::to_string(NodeIndex(node))
                                                                      : std::to_string(NodeIndex(node->Parent)) + "." +
                                                                            std::to_string(NodeIndex(node));
            const std::u16string index(place.begin(), place.end());
            text = column == 0 ? u"v" + index : u"Label of variable \"" + index + u"\" & <more>";
        };
        MakeRows(tree, rows);
        const std::pair<const char*, std::function<std::size_t()>> exports[] = {
            {"text", [&] { return tree.ContentToText(tstAll, ';').size(); }},
            {"unicode", [&] { return tree.ContentToUnicode(tstAll, u';').size() * 2; }},
            {"html", [&] { return tree.ContentToHTML(tstAll).size(); }},
            {"rtf", [&] { return tree.ContentToRTF(tstAll).size(); }},
        };
        for (const auto& [what, run] : exports) {
            std::size_t bytes = 0;
            const double ms = BestMilliseconds(run, bytes);
            std::printf("%-8s %8d %10.1f %12.0f %10zu\n", what, rows, ms, ms * 1e6 / rows, bytes);
        }
    }
    return 0;
}
