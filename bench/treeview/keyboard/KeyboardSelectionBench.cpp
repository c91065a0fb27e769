// Costs of selecting with the keyboard in a tree window: Shift+End from the
// first row and Ctrl+A, sent as real key messages. Each size doubles the
// last, so time per row that stays flat (or grows by a logarithm) shows the
// selection stays O(n log n). Runs under Wine; prints one line per size.
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "treeview/tree/TVTWindowTree.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

using namespace tv;

namespace {

void SendKey(HWND window, WORD key, bool shift, bool ctrl) {
    BYTE state[256] = {};
    state[VK_SHIFT] = state[VK_LSHIFT] = shift ? 0x80 : 0;
    state[VK_CONTROL] = state[VK_LCONTROL] = ctrl ? 0x80 : 0;
    ::SetKeyboardState(state);
    const LPARAM scan = static_cast<LPARAM>(::MapVirtualKeyW(key, MAPVK_VK_TO_VSC) & 0xFF) << 16;
    ::SendMessageW(window, WM_KEYDOWN, key, 1 | scan);
    ::SendMessageW(window, WM_KEYUP, key, 1 | scan | LPARAM{3} << 30);
    BYTE released[256] = {};
    ::SetKeyboardState(released);
}

// Best of a few runs, in milliseconds; prepare runs untimed before each.
double BestOf(int runs, const std::function<void()>& prepare, const std::function<void()>& work) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

void Report(const char* name, std::uint32_t rows, double ms, int selected) {
    std::printf("%-10s %7u rows %9.2f ms %8.1f ns/row  selected %d\n", name, rows, ms, ms * 1e6 / rows, selected);
}

} // namespace

int main() {
    auto* app = new cl::TApplication();
    app->Initialize();
    auto* form = new cl::TForm(app);
    form->SetBounds(40, 40, 400, 300);
    form->Show();

    for (std::uint32_t rows : {2500u, 5000u, 10000u, 20000u}) {
        TVTWindowTree tree;
        tree.SetBounds(0, 0, 300, 250);
        tree.SetParent(form);
        tree.TreeOptions().SetSelectionOptions({toMultiSelect});
        tree.SetRootNodeCount(rows);
        HWND window = tree.Handle();
        const double ms = BestOf(
            5,
            [&] {
                tree.ClearSelection();
                tree.SetFocusedNode(tree.GetFirst());
                tree.SetSelected(tree.GetFirst(), true);
            },
            [&] { SendKey(window, VK_END, true, false); });
        Report("Shift+End", rows, ms, tree.SelectedCount());
        tree.SetParent(nullptr);
    }
    for (std::uint32_t rows : {20000u, 40000u, 80000u, 160000u}) {
        TVTWindowTree tree;
        tree.SetBounds(0, 0, 300, 250);
        tree.SetParent(form);
        tree.TreeOptions().SetSelectionOptions({toMultiSelect});
        tree.SetRootNodeCount(rows);
        tree.SetFocusedNode(tree.GetFirst());
        HWND window = tree.Handle();
        const double ms = BestOf(
            5, [&] { tree.ClearSelection(); }, [&] { SendKey(window, 'A', false, true); });
        Report("Ctrl+A", rows, ms, tree.SelectedCount());
        tree.SetParent(nullptr);
    }
    delete form;
    return 0;
}
