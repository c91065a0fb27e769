/*
 * Turns the live state of the program's visible forms into a plain ScenarioDump. Take walks the
 * components once and sends each to the describers that fit it, so one component can add to
 * several sections: a named tree appears both as a component and with its rows. Types are found by
 * dynamic cast, and a property a component lacks stays unset rather than getting a made-up value.
 * Progress, clipboard and dialog records come from shared state outside the forms and are added
 * after the walk. Cell backgrounds are had by running the tree's own paint handler on a small
 * bitmap in memory.
 */
#include <windows.h>

#include "tests/app/runner/ScenarioProbe.h"

#include "tests/app/runner/ScenarioComponents.h"
#include "tests/app/runner/ScenarioDialogHost.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/core/dialogs/DialogAnswerQueue.h"
#include "classlib/gui/actions/TCustomAction.h"
#include "classlib/gui/buttons/TButtonControl.h"
#include "classlib/gui/chart/TBarChart.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/forms/TScreen.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TFont.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/gui/ole/TClipboard.h"
#include "classlib/gui/stdctrls/TCustomComboBox.h"
#include "classlib/gui/stdctrls/TCustomListBox.h"
#include "classlib/gui/stdctrls/TCustomMemo.h"
#include "classlib/image/Color.h"
#include "classlib/text/Numbers.h"
#include "classlib/text/StrUtils.h"
#include "skin/controls/buttons/TbsSkinSpeedButton.h"
#include "skin/controls/checks/TbsSkinCheckRadioBox.h"
#include "skin/controls/edits/TbsSkinNumericEdit.h"
#include "skin/controls/edits/TbsSkinSpinEdit.h"
#include "skin/controls/lists/TbsSkinComboBox.h"
#include "skin/controls/lists/TbsSkinListBox.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/strings/TbsResourceStrData.h"
#include "tests/support/gui/ScreenCapture.h"
#include "treeview/text/TVStringTree.h"

namespace scenario {

namespace {

// Takes a reference and gives a pointer, so a null result means "not of this type" and the caller
// can go on to the next candidate.
template <typename T>
T* ProbedAs(cl::TComponent& c) {
    return dynamic_cast<T*>(&c);
}

// An empty result means the component has no on/off state, which is different from false. For a
// speed button, being down counts as checked.
std::optional<bool> CheckedOf(cl::TComponent& c) {
    if (auto* b = ProbedAs<cl::TButtonControl>(c)) return b->Checked();
    if (auto* b = ProbedAs<skincontrols::TbsSkinCheckRadioBox>(c)) return b->Checked();
    if (auto* b = ProbedAs<skincontrols::TbsSkinSpeedButton>(c)) return b->Down();
    if (auto* a = ProbedAs<cl::TCustomAction>(c)) return a->Checked();
    if (auto* m = ProbedAs<cl::TMenuItem>(c)) return m->Checked();
    return std::nullopt;
}

// Numbers and item indexes are both returned as text, so one field serves all kinds. The first
// cast that succeeds decides.
std::optional<cl::ustring> ValueOf(cl::TComponent& c) {
    if (auto* e = ProbedAs<skincontrols::TbsSkinSpinEdit>(c)) return cl::FloatToStr(e->Value());
    if (auto* e = ProbedAs<skincontrols::TbsSkinNumericEdit>(c)) return cl::FloatToStr(e->Value());
    if (auto* b = ProbedAs<skincontrols::TbsSkinComboBox>(c)) return cl::IntToStr(b->ItemIndex());
    if (auto* b = ProbedAs<skincontrols::TbsSkinListBox>(c)) return cl::IntToStr(b->ItemIndex());
    if (auto* b = ProbedAs<cl::TCustomComboBox>(c)) return cl::IntToStr(b->ItemIndex());
    if (auto* b = ProbedAs<cl::TCustomListBox>(c)) return cl::IntToStr(b->ItemIndex());
    // A skin's UI strings: the name of the string set it takes them from.
    if (auto* skin = ProbedAs<skincore::TbsSkinData>(c))
        return skin->ResourceStrData() ? skin->ResourceStrData()->Name() : cl::ustring();
    return std::nullopt;
}

// A template because the list controls need not share one type of item list; Count() and
// operator[] are all it asks for.
template <typename Strings>
std::vector<cl::ustring> Listed(Strings& items) {
    std::vector<cl::ustring> texts;
    for (int i = 0; i < items.Count(); ++i) texts.push_back(items[i]);
    return texts;
}

// A list control without items gives an empty list, while a component that is no list gives
// nullopt.
std::optional<std::vector<cl::ustring>> ItemsOf(cl::TComponent& c) {
    if (auto* b = ProbedAs<skincontrols::TbsSkinComboBox>(c)) return Listed(b->Items());
    if (auto* b = ProbedAs<skincontrols::TbsSkinListBox>(c)) return Listed(b->Items());
    if (auto* b = ProbedAs<cl::TCustomComboBox>(c)) return Listed(b->Items());
    if (auto* b = ProbedAs<cl::TCustomListBox>(c)) return Listed(b->Items());
    return std::nullopt;
}

void DescribeControl(cl::TControl& control, DumpComponent& d) {
    d.Text = control.Caption();
    // For a skinned combo box the text in its box replaces the caption read above, so this has to
    // come second.
    if (auto* combo = ProbedAs<skincontrols::TbsSkinComboBox>(control)) d.Text = combo->Text();
    d.Hint = control.Hint();
    d.Enabled = control.Enabled();
    d.Visible = control.Visible();
    d.Bounds = DumpRect{control.Left(), control.Top(), control.Width(), control.Height()};
    auto* windowed = ProbedAs<cl::TWinControl>(control);
    // A client area can be measured only on an existing window. Without a handle, Client stays
    // unset.
    if (windowed && windowed->HandleAllocated()) {
        RECT client{};
        ::GetClientRect(windowed->Handle(), &client);
        // GetClientRect returns a rectangle whose left and top are 0, so right and bottom are the
        // width and height.
        d.Client = DumpRect{0, 0, client.right, client.bottom};
    }
}

// Controls, actions and menu items have no common base with these properties here, so each gets
// its own branch. Anything else, such as an action list, keeps the defaults of DumpComponent for
// text, hint and flags.
DumpComponent Describe(cl::TComponent& c) {
    DumpComponent d;
    d.Name = c.Name();
    d.Class = c.ClassName();
    if (auto* control = ProbedAs<cl::TControl>(c)) {
        DescribeControl(*control, d);
    } else if (auto* action = ProbedAs<cl::TCustomAction>(c)) {
        d.Text = action->Caption();
        d.Hint = action->Hint();
        d.Enabled = action->Enabled();
        d.Visible = action->Visible();
    } else if (auto* item = ProbedAs<cl::TMenuItem>(c)) {
        d.Text = item->Caption();
        d.Hint = item->Hint();
        d.Enabled = item->Enabled();
        d.Visible = item->Visible();
    }
    // These three run for every kind of component and not just controls: a skin's data component,
    // for one, gets its value here.
    d.Checked = CheckedOf(c);
    d.Value = ValueOf(c);
    d.Items = ItemsOf(c);
    return d;
}

// The columns to read for each row, in the header's order. A tree without columns gives the single
// entry NoColumn, so its rows still yield one text; a tree whose columns are all hidden gives an
// empty list and rows without texts.
std::vector<tv::TColumnIndex> VisibleColumns(tv::TCustomVStringTree& tree) {
    std::vector<tv::TColumnIndex> columns;
    auto& all = tree.Header().Columns();
    if (all.Count() == 0) return {tv::NoColumn};
    for (tv::TColumnIndex c = all.GetFirstVisibleColumn(); c >= 0; c = all.GetNextVisibleColumn(c))
        columns.push_back(c);
    return columns;
}

// The colour the row's before-paint handler fills a cell with, if any.
std::optional<std::uint32_t> CellBackground(tv::TCustomVStringTree& tree, tv::PVNode node, tv::TColumnIndex column) {
    if (!tree.OnBeforeCellPaint) return std::nullopt;
    // A marker colour laid down first: if it is still there after the handler ran, the cell was
    // not painted. A handler that filled with exactly RGB(1, 2, 3) would count as not painting.
    constexpr COLORREF unpainted = RGB(1, 2, 3);
    cl::UniqueMemoryDC dc(::CreateCompatibleDC(nullptr));
    void* bits = nullptr;
    const cl::UniqueBitmap bitmap = testing_support::CreateDib(dc.Get(), 8, 8, &bits);
    // Declared after the DC and the bitmap, so it is destroyed before them; GDI does not delete a
    // bitmap that is still selected into a DC.
    const cl::ObjectSelection selection(dc.Get(), bitmap.Get());
    const cl::UniqueBrush brush(::CreateSolidBrush(unpainted));
    const RECT all{0, 0, 8, 8};
    ::FillRect(dc.Get(), &all, brush.Get());
    {
        cl::TCanvas canvas;
        canvas.SetHandle(dc.Get());
        const cl::TRect cell{0, 0, 8, 8};
        // A separate copy, since the handler takes a cell and a content rectangle as two
        // arguments.
        cl::TRect content = cell;
        cl::CallOutLast(tree.OnBeforeCellPaint, tree, canvas, node, column, tv::cpmPaint, cell, content);
        // The canvas lets go of the DC before it is destroyed, as the DC belongs to this function
        // and is read again below.
        canvas.SetHandle(nullptr);
    }
    // One pixel in the middle of the 8 by 8 cell stands for the whole of it, so a handler that
    // draws just a border or a thin strip reports no background.
    const COLORREF painted = ::GetPixel(dc.Get(), 4, 4);
    if (painted == unpainted) return std::nullopt;
    return static_cast<std::uint32_t>(painted);
}

// Texts follow the given columns one for one. Font, background and state image are asked for the
// main column and stand for the row.
DumpTreeRow DescribeRow(tv::TCustomVStringTree& tree, tv::PVNode node, const std::vector<tv::TColumnIndex>& columns) {
    DumpTreeRow row;
    row.Level = static_cast<int>(tree.GetNodeLevel(node));
    for (tv::TColumnIndex c : columns) row.Texts.push_back(tree.Text(node, c));
    cl::TFont font;
    cl::TRect r;
    cl::ustring text;
    // Called for the font, which it fills in for this node; the rectangle and the text it also
    // returns are not used.
    tree.GetTextInfo(node, tree.Header().MainColumn(), font, r, text);
    row.FontColor = static_cast<std::uint32_t>(cl::ColorToRGB(font.Color()));
    row.Bold = font.Style().Contains(cl::fsBold);
    row.Background = CellBackground(tree, node, tree.Header().MainColumn());
    if (tree.OnGetImageIndex) {
        bool ghosted = false;
        // Stays -1 when the handler runs but sets no image. Without a handler the row keeps its
        // default StateImage.
        int index = -1;
        cl::CallOutLast(tree.OnGetImageIndex, tree, node, tv::ikState, tree.Header().MainColumn(), ghosted, index);
        row.StateImage = index;
    }
    row.Expanded = tree.Expanded(node);
    row.Selected = tree.Selected(node);
    row.Focused = tree.FocusedNode() == node;
    return row;
}

DumpTree DescribeTree(tv::TCustomVStringTree& tree) {
    DumpTree d;
    d.Name = tree.Name();
    const auto columns = VisibleColumns(tree);
    for (tv::TColumnIndex c : columns)
        if (c >= 0) d.Columns.push_back(tree.Header().Columns()[c].Text());
    for (tv::PVNode node = tree.GetFirst(); node; node = tree.GetNext(node))
        d.Rows.push_back(DescribeRow(tree, node, columns));
    return d;
}

// Points holds the whole series, LabelsDrawn just the axis labels of the current page, which may
// differ from the full labels, for example by a line break.
DumpChart DescribeChart(cl::TBarChart& chart) {
    DumpChart d;
    d.Name = chart.Name();
    cl::TBarSeries& series = chart.Series1();
    for (int i = 0; i < series.Count(); ++i) d.Points.push_back({series.MarkText(i), series.Label(i)});
    d.PointsPerPage = chart.MaxPointsPerPage();
    d.Page = chart.Page();
    d.PageText = chart.PageTool().Text(chart.Page(), chart.NumPages());
    // A page size of 0 means no paging, so the whole series counts as one page.
    const int perPage = d.PointsPerPage > 0 ? d.PointsPerPage : series.Count();
    // Pages count from 1. With 25 points, 10 to a page and page 3, first is 20 and the loop takes
    // points 20 to 24, stopping at the end of the series.
    const int first = (d.Page - 1) * perPage;
    for (int i = first; i < series.Count() && i < first + perPage; ++i) d.LabelsDrawn.push_back(chart.AxisLabel(i));
    return d;
}

cl::ustring WindowText(HWND window) {
    const int length = ::GetWindowTextLengthW(window);
    // One character more than the text, for the terminating null that GetWindowTextW writes; the
    // resize below cuts it off again.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    ::GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return cl::ustring(text.begin(), text.end());
}

DumpMemo DescribeMemo(const cl::ustring& name, HWND window) {
    DumpMemo memo{name, WindowText(window), {}};
    DWORD start = 0;
    DWORD end = 0;
    ::SendMessageW(window, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // Equal ends are a bare caret, which leaves Selection unset. Otherwise the end is turned into
    // a length: 5 to 9 becomes (5, 4).
    if (start < end) memo.Selection = std::pair<int, int>(static_cast<int>(start), static_cast<int>(end - start));
    return memo;
}

// The class name catches memos that do not derive from TCustomMemo. The match is case-sensitive
// and accepts "Memo" anywhere in the name.
bool IsMemo(cl::TComponent& c) {
    return ProbedAs<cl::TCustomMemo>(c) || c.ClassName().find(u"Memo") != cl::ustring_view::npos;
}

} // namespace

// Reads the state as it is at the call and processes no messages of its own, so the caller has to
// let the program settle first.
ScenarioDump ScenarioProbe::Take() {
    ScenarioDump dump;
    for (cl::TComponent* c : ScenarioComponents::OnVisibleForms()) {
        if (auto* form = ProbedAs<cl::TCustomForm>(*c)) dump.Windows.push_back(form->Caption());
        // Unnamed components are left out of this list alone; an unnamed form, tree, chart or memo
        // still reaches its own section.
        if (!c->Name().empty()) dump.Components.push_back(Describe(*c));
        if (auto* tree = ProbedAs<tv::TCustomVStringTree>(*c)) dump.Trees.push_back(DescribeTree(*tree));
        auto* chart = ProbedAs<cl::TBarChart>(*c);
        if (chart && chart->Visible()) dump.Charts.push_back(DescribeChart(*chart));
        auto* windowed = ProbedAs<cl::TWinControl>(*c);
        // A memo's text and selection are read through its window, so one whose handle does not
        // exist yet is skipped.
        if (windowed && IsMemo(*c) && windowed->HandleAllocated())
            dump.Memos.push_back(DescribeMemo(c->Name(), windowed->Handle()));
    }
    const ProgressSeen& progress = ScenarioDialogHost::LastProgress();
    dump.Progress = {progress.Windows, progress.Lines, static_cast<int>(progress.Bar)};
    // Without text on the clipboard the field stays empty, so the dump does not tell "no text"
    // from an empty text.
    if (::IsClipboardFormatAvailable(CF_UNICODETEXT)) dump.Clipboard = cl::Clipboard().AsText();
    // Copies all records held so far and removes none, so a later dump repeats the boxes of an
    // earlier one as long as the queue keeps them.
    for (const auto& record : cl::DialogAnswerQueue::Records())
        dump.Messages.push_back(DumpMessage{record.Kind, record.Caption, record.Text});
    return dump;
}

} // namespace scenario
