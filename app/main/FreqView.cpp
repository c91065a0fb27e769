#include "app/main/FreqView.h"

#include "app/main/BusyWait.h"
#include "app/model/freq/AxisLabelWrapper.h"
#include "app/model/freq/FreqTable.h"
#include "base/XWLang.h"
#include "base/spss/TXWSPSS.h"
#include "base/spss/TXWSPSSVar.h"
#include "base/spss/TXWSPSSVarList.h"
#include "classlib/core/ScopeGuard.h"
#include "classlib/gui/chart/TBarChart.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TFont.h"
#include "classlib/image/Color.h"
#include "questions/TZyrProject.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"
#include "treeview/text/TVStringTree.h"

#include <algorithm>
#include <cstdint>
#include <memory>

using namespace tv;
using xw::TXWSPSSFreq;

namespace zyr {

namespace {

const TXWSPSSFreq* FreqRowOf(const TVStringTree& tree, PVNode node) {
    auto* const* slot = tree.GetNodeDataAs<const TXWSPSSFreq*>(node);
    return slot ? *slot : nullptr;
}

} // namespace

FreqView::FreqView(TVStringTree& table, cl::TBarChart& chart, cl::TControl& varLabel, ProjectAccess project,
                   CaseSensitivity caseSens)
    : table_(table), chart_(chart), varLabel_(varLabel), project_(std::move(project)), caseSens_(std::move(caseSens)) {}

void FreqView::Configure() {
    ConfigureTable();
    ConfigureColumns();
    ConfigureChart();
}

void FreqView::ConfigureColumns() {
    TVTHeader& header = table_.Header();
    struct ColumnLook {
        const char16_t* title;
        int width;
        cl::TAlignment alignment;
    };
    // The language switch sets the first title.
    constexpr ColumnLook kFreqColumns[] = {
        {u"Value", 154, cl::taLeftJustify}, {u"#", 55, cl::taRightJustify}, {u"%", 55, cl::taRightJustify}};
    for (const ColumnLook& look : kFreqColumns) {
        TVTreeColumn& column = header.Columns().Add();
        column.SetText(look.title);
        column.SetWidth(look.width);
        column.SetAlignment(look.alignment);
    }
    header.SetMainColumn(0);
    header.SetAutoSizeIndex(0);
    header.SetStyle(TVTHeaderStyle::hsXPStyle);
    TVTHeaderOptions options = header.Options();
    options.Include(hoVisible);
    options.Include(hoAutoResize);
    header.SetOptions(options);
}

void FreqView::ConfigureTable() {
    table_.SetNodeDataSize(static_cast<int>(sizeof(void*)));
    table_.Font().SetName(u"Courier New");
    table_.Font().SetSize(8);
    table_.Font().SetColor(cl::clNavy);
    table_.SetIndent(0);
    table_.SetBorderStyle(TVTBorderStyle::bsNone);
    TVTColors& colors = table_.Colors();
    colors.SetFocusedSelectionColor(15461355);
    colors.SetUnfocusedSelectionColor(15461355);
    colors.SetFocusedSelectionBorderColor(13224393);
    colors.SetUnfocusedSelectionBorderColor(13224393);
    TStringTreeOptions& options = table_.TreeOptions();
    options.SetPaintOptions({toHideFocusRect, toThemeAware, toShowHorzGridLines});
    options.SetSelectionOptions({toFullRowSelect, toRightClickSelect});
    table_.OnGetText = [this](TBaseVTree&, PVNode node, TColumnIndex column, TVSTTextType, cl::ustring& text) {
        text = CellText(FreqRowOf(table_, node), column);
    };
    table_.OnPaintText = [this](TBaseVTree&, cl::TCanvas& canvas, PVNode node, TColumnIndex, TVSTTextType) {
        const TXWSPSSFreq* row = FreqRowOf(table_, node);
        canvas.Font().SetColor(row != nullptr && FreqTable::IsMissingRow(*row) ? cl::clMaroon : cl::clNavy);
    };
}

namespace {

// The band below the bars that the page text takes.
constexpr int kPageTextRoom = 20;

} // namespace

void FreqView::ConfigureChart() {
    chart_.SetGradient(15000804, cl::clWhite);
    chart_.SetBorderColor(16744576);
    chart_.BottomAxis().SetLabelsVisible(false);
    chart_.BottomAxis().SetGridVisible(false);
    chart_.BottomAxis().SetMaximumOffset(15);
    cl::TChartAxis& left = chart_.LeftAxis();
    left.SetInverted(true);
    left.SetGridVisible(false);
    left.SetMinorTicksVisible(false);
    left.SetTickLength(3);
    left.SetLabelsMultiLine(true);
    left.SetLabelsSize(70);
    left.SetLabelsSeparation(0);
    chart_.SetScaleLastPage(false);
    cl::TBarSeries& series = chart_.Series1();
    series.SetGradientVisible(true);
    series.SetGradientDirection(cl::gdRightLeft);
    series.SetMarksVisible(true);
    series.SetValueFormat(u"#,##0.0");
    series.SetPercentFormat(u"##0.0 %");
    series.SetValuesOrder(cl::loAscending);
    // The page text sits at the lower left whatever the chart's height, in
    // a band of its own below the bars, so it never overprints the labels
    // of the last row.
    cl::ChartMargins margins = chart_.MarginsInPixels();
    margins.Bottom = kPageTextRoom + 2;
    chart_.SetMarginsInPixels(margins);
    PlacePageText();
    chart_.OnResize = [this](cl::TObject*) { PlacePageText(); };
    chart_.PageTool().SetTransparent(true);
    chart_.PageTool().SetFrameVisible(false);
    series.OnGetLabel = [this](int index) { return model_.Label(index); };
    chart_.OnGetAxisLabel = [this](cl::TChartAxis* axis, cl::TBarSeries*, int, cl::ustring& text) {
        if (axis == &chart_.LeftAxis() && axis->LabelsMultiLine()) text = AxisLabel(text);
    };
    // The chart turns its own pages; the model follows so that what it
    // reports is what is shown.
    chart_.OnPageChange = [this](cl::TObject*) { model_.ShowPage(chart_.Page()); };
}

void FreqView::PlacePageText() {
    chart_.PageTool().SetPosition(5, std::max(0, chart_.ClientHeight() - kPageTextRoom));
}

int FreqView::Records() const {
    const xw::TXWSPSS* spss = project_().SPSS();
    return spss ? spss->FSAVRecsCount : 0;
}

// The count runs aside while the window waits for it, so that a long one can
// say so; the rows it made replace the variable's only here, as the table,
// which paints meanwhile, still shows the old ones.
void FreqView::ShowFreq(xw::TXWSPSSVar& var) {
    if (xw::TXWSPSS* spss = project_().SPSS()) {
        spss->RequireDATCopy();
        const cl::ustring copy = spss->DATCopyFileName();
        const cl::CodePage& codePage = spss->TextCodePage();
        const bool caseSens = caseSens_();
        std::unique_ptr<xw::TXWSPSSFreqList> rows;
        WaitShowingBusy(
            [&] {
                if (countingHook_) countingHook_();
                rows = var.CountFreq(copy, caseSens, codePage);
            },
            [&] {
                varLabel_.SetCaption(FreqTable::CountingText(xw::CurrentLang));
                varLabel_.SetHint(FreqTable::CountingHint(var.ID(), xw::CurrentLang));
                varLabel_.Repaint();
            });
        if (rows) var.FFreqList = std::move(rows);
    }
    ShowCounted(var);
}

void FreqView::ShowCounted(const xw::TXWSPSSVar& var) {
    model_.Fill(var.FFreqList.get(), Records());
    FillTable(var);
    FillChart();
    varLabel_.SetCaption(var.ID());
    varLabel_.SetHint(var.ID());
    shown_ = &var;
    if (!chart_.Visible()) chart_.SetVisible(true);
}

void FreqView::FillTable(const xw::TXWSPSSVar& var) {
    table_.BeginUpdate();
    const cl::ScopeGuard endUpdate([this] { table_.EndUpdate(); });
    table_.Clear();
    // The rows are made at once, then given their frequency rows in order
    // (each is initialised when first shown): adding them one by one would
    // update the tree's counts and heights for each of many thousands.
    const xw::TXWSPSSFreqList* list = var.FFreqList.get();
    if (list == nullptr) return;
    table_.SetRootNodeCount(static_cast<std::uint32_t>(list->Count()));
    int index = 0;
    for (PVNode node = table_.RootNode()->FirstChild; node != nullptr; node = node->NextSibling)
        *table_.GetNodeDataAs<const TXWSPSSFreq*>(node) = list->FreqAt(index++);
}

void FreqView::FillChart() {
    cl::TBarSeries& series = chart_.Series1();
    series.Clear();
    chart_.SetMaxPointsPerPage(model_.PointsPerPage());
    series.BeginUpdate();
    {
        const cl::ScopeGuard endUpdate([&series] { series.EndUpdate(); });
        // The labels come from the model as their page is painted.
        for (const FreqChartModel::Point& point : model_.Points()) series.Add(point.value, cl::ustring());
    }
    chart_.SetPage(1);
}

void FreqView::Recount() {
    if (shown_ == nullptr) return;
    const xw::TXWSPSS* spss = project_().SPSS();
    if (spss == nullptr || spss->VarList() == nullptr) return;
    // The variable itself, not its name: a data file may repeat a name, and
    // the first of that name is not the one on display. It counts only while
    // the data file still holds it.
    const int index = spss->VarList()->IndexOf(shown_);
    if (index >= 0) ShowFreq(*spss->VarList()->VarAt(index));
}

void FreqView::Clear() {
    table_.Clear();
    chart_.Series1().Clear();
    model_.Clear();
    shown_ = nullptr;
    varLabel_.SetCaption(cl::ustring());
    varLabel_.SetHint(cl::ustring());
    chart_.SetVisible(false);
}

cl::ustring FreqView::AxisLabel(cl::ustring_view label) {
    const AxisLabelWrapper wrapper([this](cl::ustring_view text) { return chart_.MultiLineTextWidth(text); },
                                   chart_.LeftAxis().LabelsSize());
    return wrapper.WrapAxisLabel(label, model_.LinesAllowed());
}

cl::ustring FreqView::CellText(const void* row, int column) const {
    const auto* freq = static_cast<const TXWSPSSFreq*>(row);
    if (freq == nullptr) return {};
    switch (column) {
    case 0:
        return FreqTable::ValueCell(*freq);
    case 1:
        return FreqTable::CountCell(*freq);
    default:
        return FreqTable::PercentCell(*freq, Records());
    }
}

} // namespace zyr
