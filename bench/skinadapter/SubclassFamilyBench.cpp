// The per-control kinds' paint cost: a tool bar of 12 buttons, a status bar
// of three parts, a panel, a drop-down list combo box and a list view header
// of four columns, each hooked by the skin adapter in the program's first
// skin and painted into a memory device context; the median of several runs.
//   wine skin_adapter_subclass_bench.exe [runs]
#include "bench/MedianTiming.h"
#include "classlib/gui/comctrls/TStatusBar.h"
#include "classlib/gui/comctrls/TToolBar.h"
#include "classlib/gui/extctrls/TPanel.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/stdctrls/TComboBox.h"
#include "classlib/gui/views/TListColumn.h"
#include "classlib/gui/views/TListView.h"
#include "skin/adapter/hooks/TbsaSkinAdapter.h"
#include "skin/adapter/subclasses/base/SubclassFamily.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/skins/win/ProgramSkinResources.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Builds five controls on one form, hooks each under its own kind, and times how long each window
// takes to answer a paint message that carries a memory device context. The kinds are registered
// before the adapter is asked for their lists. The list view's header is hooked by a separate
// step, through a notification sent to the list view. All the timings draw into one shared bitmap,
// one control after the other.
constexpr int kPaintsPerRun = 200;

template <class C>
C& PlaceBenchControl(cl::TForm& form, const char16_t* name, int x, int y, int w, int h) {
    auto* control = new C(&form);
    control->SetName(name);
    control->SetParent(&form);
    // An aligned control takes its place from its parent's edges, so the alignment is cleared
    // before the bounds are set; otherwise the size being measured might not be the one asked for.
    control->SetAlign(cl::alNone);
    control->SetBounds(x, y, w, h);
    return *control;
}

// The kind's name selects the list that the adapter keeps for it, and adding the control to that
// list is what hooks it.
void Hook(skinadapter::TbsaSkinAdapter& adapter, cl::ustring_view kind, cl::TControl& control) {
    adapter.AddControl(&control, adapter.KindList(kind));
}

// The device context travels in wParam, so the control draws into the bitmap and not on the
// screen. The message is a parameter because the header is painted with a different one from the
// other controls.
double PaintCost(int runs, HWND window, HDC dc, UINT message) {
    return bench::MedianPerOperation<std::micro>(runs, kPaintsPerRun, [&] {
        for (int i = 0; i < kPaintsPerRun; ++i) SendMessageW(window, message, reinterpret_cast<WPARAM>(dc), 0);
    });
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    cl::TApplication app;
    skincore::TbsSkinData skin;
    if (!skincore::LoadProgramSkin(0, skin)) return 2;
    skinadapter::RegisterSubclassFamily();
    auto& form = *new cl::TForm(&app); // owned by the application
    form.SetBounds(0, 0, 800, 500);
    auto* adapter = new skinadapter::TbsaSkinAdapter(&form);
    adapter->SetSkinData(&skin);
    auto& tools = PlaceBenchControl<cl::TToolBar>(form, u"BenchTools", 0, 0, 600, 30);
    tools.SetShowCaptions(true);
    // Entries 3, 7 and 11 are separators, so the twelve entries hold nine push buttons in three
    // groups.
    for (int i = 0; i < 12; ++i) tools.AddButton(u"Tool", -1, i % 4 == 3 ? cl::tbsSeparator : cl::tbsButton);
    auto& status = PlaceBenchControl<cl::TStatusBar>(form, u"BenchStatus", 0, 400, 800, 22);
    for (const char16_t* part : {u"Ready", u"Line 12", u"A longer part of the status bar"}) status.AddPanel(part, 200);
    auto& panel = PlaceBenchControl<cl::TPanel>(form, u"BenchPanel", 0, 40, 300, 200);
    panel.SetCaption(u"Panel");
    auto& combo = PlaceBenchControl<cl::TComboBox>(form, u"BenchCombo", 320, 40, 200, 24);
    combo.SetStyle(cl::csDropDownList);
    for (const char16_t* item : {u"Alpha", u"Beta", u"Gamma"}) combo.Items().Add(item);
    // Items count from zero, so this selects Beta and gives the closed box a text to draw.
    combo.SetItemIndex(1);
    auto& list = PlaceBenchControl<cl::TListView>(form, u"BenchView", 320, 80, 400, 200);
    // Column headings belong to the report view, so without this style there would be no header to
    // measure.
    list.SetViewStyle(cl::vsReport);
    for (const char16_t* caption : {u"Name", u"Size", u"Type", u"A column caption that does not fit"}) {
        cl::TListColumn* column = list.AddColumn();
        column->SetCaption(caption);
        // Four columns of 90 take 360 of the view's 400 pixels, so the whole header is in sight.
        column->SetWidth(90);
    }
    form.Show();
    Hook(*adapter, skinadapter::kToolBarKind, tools);
    Hook(*adapter, skinadapter::kStatusBarKind, status);
    Hook(*adapter, skinadapter::kPanelKind, panel);
    Hook(*adapter, skinadapter::kComboBoxKind, combo);
    Hook(*adapter, skinadapter::kListViewKind, list);
    const HWND header = ListView_GetHeader(list.Handle());
    // The header is a child window that the list view makes for itself, with no control object
    // here to hand to Hook. The notification is filled in as if the header had sent it to its
    // parent. Because it is sent and not posted, the hook is in place before the timings start;
    // without it the last figure would be that of a plain header.
    NMHDR note{header, 0, NM_RELEASEDCAPTURE};
    SendMessageW(list.Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&note)); // hooks the header

    const cl::UniqueMemoryDC dc{CreateCompatibleDC(nullptr)};
    // As large as the form, so the widest control, the status bar at 800 pixels, is drawn without
    // being cut off.
    const cl::UniqueBitmap bitmap{CreateBitmap(800, 500, 1, 32, nullptr)};
    const HGDIOBJ old = SelectObject(dc.Get(), bitmap.Get());
    std::printf("skin adapter's per-control kinds, median of %d runs, us per paint\n", runs);
    std::printf("tool bar, 12 buttons:          %.1f\n", PaintCost(runs, tools.Handle(), dc.Get(), WM_PAINT));
    std::printf("status bar, 3 parts:           %.1f\n", PaintCost(runs, status.Handle(), dc.Get(), WM_PAINT));
    std::printf("panel 300 x 200:               %.1f\n", PaintCost(runs, panel.Handle(), dc.Get(), WM_PAINT));
    std::printf("drop-down list combo box:      %.1f\n", PaintCost(runs, combo.Handle(), dc.Get(), WM_PAINT));
    // The header is asked through WM_PRINTCLIENT, the platform's request to draw the client area
    // into a given device context, so this figure takes another message path than the four above.
    std::printf("list view header, 4 columns:   %.1f\n", PaintCost(runs, header, dc.Get(), WM_PRINTCLIENT));
    // Takes the bitmap out of the device context before both are destroyed, bitmap first.
    SelectObject(dc.Get(), old);
    return 0;
}
