/*
 * Draws a horizontal bar chart split into pages and turns the pages by key, wheel and mouse. The
 * series, the axes and the page tool belong to the chart and report through OnChange to Changed,
 * which brings the page back into range and asks for a repaint. Paint takes a fresh ChartLayout
 * from Layout each time and hands the same one to the painters, so no geometry is kept that could
 * go stale.
 */
#include "classlib/gui/chart/TBarChart.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/UniqueHandle.h"

#include <algorithm>

namespace cl {

namespace {

// Empty pieces are kept, so the result has at least one line: an empty text gives one empty line,
// and a separator at the end adds another. The views point into the caller's text, which must
// outlive them.
std::vector<ustring_view> SplitLines(ustring_view text) {
    std::vector<ustring_view> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(TBarChart::LineSeparator, start);
        lines.push_back(text.substr(start, end == ustring_view::npos ? ustring_view::npos : end - start));
        if (end == ustring_view::npos) return lines;
        start = end + 1;
    }
}

// A screen-compatible canvas for measuring text without a window.
class MeasureCanvas : public TCanvas {
public:
    MeasureCanvas() : dc_(::CreateCompatibleDC(nullptr)) { SetHandle(dc_.Get()); }
    // The body runs before dc_ is destroyed, so the canvas lets go of the DC while it still
    // exists.
    ~MeasureCanvas() override { SetHandle(nullptr); }

private:
    UniqueMemoryDC dc_;
};

constexpr TColor kAxisColor = clBlack;
// Pixels between a bar and its mark. Layout reserves room with it and PaintBars draws with it, so
// both must use the same value.
constexpr int kMarkGap = 3;

} // namespace

TBarChart::TBarChart(TComponent* owner)
    : TCustomControl(owner), series_(std::make_unique<TBarSeries>()), leftAxis_(std::make_unique<TChartAxis>()),
      bottomAxis_(std::make_unique<TChartAxis>()), pageTool_(std::make_unique<TPageNumberTool>()) {
    series_->OnChange = [this] { Changed(); };
    leftAxis_->OnChange = [this] { Changed(); };
    bottomAxis_->OnChange = [this] { Changed(); };
    pageTool_->OnChange = [this] { Changed(); };
    SetBounds(0, 0, 400, 250);
    SetTabStop(true);
    SetDoubleBuffered(true);
    // Holds because PaintBackground fills the whole client area, with either the gradient or the
    // plain colour.
    IncludeControlStyle(csOpaque);
}

TBarChart::~TBarChart() {
    BeforeDestruction();
}

void TBarChart::Changed() {
    // Fewer points or larger pages can leave page_ past the end: page 4 becomes 2 when two pages
    // remain. OnPageChange is not called for this. Pages count from 1, and std::clamp needs
    // NumPages() to be at least 1.
    page_ = std::clamp(page_, 1, NumPages());
    Invalidate();
}

void TBarChart::SetMaxPointsPerPage(int value) {
    if (value == maxPointsPerPage_) return;
    // A negative limit is stored as 0.
    maxPointsPerPage_ = std::max(value, 0);
    Changed();
}

int TBarChart::NumPages() const {
    return ChartLayout::PageCount(series_->Count(), maxPointsPerPage_);
}

// A page out of range becomes the nearest one, so NextPage on the last page and PreviousPage on
// the first end at the comparison, without a repaint or an event.
void TBarChart::SetPage(int page) {
    page = std::clamp(page, 1, NumPages());
    if (page == page_) return;
    page_ = page;
    Invalidate();
    // Comes after page_ is stored, so a handler reads the new page; nothing here touches the chart
    // after it.
    cl::CallOutLast(OnPageChange, this);
}

void TBarChart::NextPage() {
    SetPage(page_ + 1);
}

void TBarChart::PreviousPage() {
    SetPage(page_ - 1);
}

void TBarChart::SetScaleLastPage(bool value) {
    if (value == scaleLastPage_) return;
    scaleLastPage_ = value;
    Changed();
}

void TBarChart::SetGradient(TColor start, TColor end) {
    gradientStart_ = start;
    gradientEnd_ = end;
    Changed();
}

void TBarChart::SetGradientVisible(bool value) {
    if (value == gradientVisible_) return;
    gradientVisible_ = value;
    Changed();
}

void TBarChart::SetBorderColor(TColor color) {
    if (color == borderColor_) return;
    borderColor_ = color;
    Changed();
}

void TBarChart::SetBorderVisible(bool value) {
    if (value == borderVisible_) return;
    borderVisible_ = value;
    Changed();
}

void TBarChart::SetMarginsInPixels(const ChartMargins& margins) {
    margins_ = margins;
    Changed();
}

int TBarChart::MultiLineTextWidth(ustring_view text) {
    // Measures off-screen, so it needs no window of the chart, and uses the font in which
    // PaintLabels draws.
    MeasureCanvas canvas;
    canvas.SetFont(leftAxis_->LabelsFont());
    int width = 0;
    for (ustring_view line : SplitLines(text)) width = std::max(width, canvas.TextWidth(line));
    return width;
}

ustring TBarChart::AxisLabel(int valueIndex) {
    ustring text = series_->Label(valueIndex);
    // The series' label is already in text when the handler is called, and whatever text holds
    // afterwards is drawn.
    cl::CallOutLast(OnGetAxisLabel, leftAxis_.get(), series_.get(), valueIndex, text);
    return text;
}

// Works in up to two passes. The first layout tells which rows are on the page; when marks are
// shown, a second one is made with room for the widest of them. Since just the rows of this page
// are measured, the room after the longest bar can differ between pages.
ChartLayout TBarChart::Layout() {
    ChartLayoutParams params;
    params.Width = ClientWidth();
    params.Height = ClientHeight();
    params.Margins = margins_;
    // A hidden axis, or hidden labels, pass 0 here and so reserve no room.
    params.LabelsSize = leftAxis_->Visible() && leftAxis_->LabelsVisible() ? leftAxis_->LabelsSize() : 0;
    params.TickLength = leftAxis_->Visible() ? leftAxis_->TickLength() : 0;
    params.MaximumOffset = bottomAxis_->MaximumOffset();
    params.BarWidthPercent = series_->BarWidthPercent();
    params.PointsPerPage = maxPointsPerPage_;
    params.Page = page_;
    params.ScaleLastPage = scaleLastPage_;
    const ChartLayout first(params, series_->Values());
    if (!series_->MarksVisible() || first.VisibleCount() == 0) return first;
    // The room after the longest bar grows when a mark would not fit in it
    // and the right margin, so that no value is cut off at the border.
    MeasureCanvas canvas;
    canvas.SetFont(Font());
    int widest = 0;
    for (int row = 0; row < first.VisibleCount(); ++row)
        widest = std::max(widest, canvas.TextWidth(series_->MarkText(first.FirstIndex() + row)));
    const int marginRoom = margins_.Right - 2; // the border and a clear pixel before it
    // With a right margin of 10, marginRoom is 8, and a widest mark of 40 pixels needs 3 + 40 - 8
    // = 35. A larger offset set on the axis is kept.
    params.MaximumOffset = std::max(params.MaximumOffset, kMarkGap + widest - marginRoom);
    return ChartLayout(params, series_->Values());
}

// Measures the text of the current page, so the frame in PaintPageTool and the hit test in
// MouseDown use the same rectangle.
TRect TBarChart::PageToolRect() {
    MeasureCanvas canvas;
    canvas.SetFont(pageTool_->Font());
    const TSize size = canvas.TextExtent(pageTool_->Text(page_, NumPages()));
    return Bounds(pageTool_->Left(), pageTool_->Top(), size.cx, size.cy);
}

void TBarChart::Paint() {
    TCanvas& canvas = Canvas();
    // The order below is back to front: the background covers everything drawn before it, and the
    // border comes last so that nothing paints over it.
    const ChartLayout layout = Layout();
    PaintBackground(canvas);
    PaintAxes(canvas, layout);
    PaintBars(canvas, layout);
    PaintLabels(canvas, layout);
    PaintPageTool(canvas, layout);
    PaintBorder(canvas);
}

void TBarChart::PaintBackground(TCanvas& canvas) {
    const TRect client = ClientRect();
    if (!gradientVisible_) {
        canvas.Brush().SetColor(Color());
        canvas.FillRect(client);
        return;
    }
    const TColor start = ColorToRGB(gradientStart_);
    const TColor end = ColorToRGB(gradientEnd_);
    // The span is the offset of the last row, not the height: at a height of 100 the offsets run
    // from 0 to 99 over a span of 99, so the last row reaches the end colour.
    const int span = std::max(client.Height() - 1, 0);
    for (int y = client.Top; y < client.Bottom; ++y) {
        canvas.Brush().SetColor(BlendColor(start, end, y - client.Top, span));
        canvas.FillRect(Rect(client.Left, y, client.Right, y + 1));
    }
}

void TBarChart::PaintBorder(TCanvas& canvas) {
    if (!borderVisible_) return;
    const TRect client = ClientRect();
    LOGBRUSH brush{BS_SOLID, static_cast<COLORREF>(ColorToRGB(borderColor_)), 0};
    UniquePen pen(::ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND, 1, &brush, 0, nullptr));
    HDC dc = canvas.Handle();
    canvas.Refresh();
    // Declared after pen and so destroyed before it: the selection ends before the pen is deleted,
    // as GDI requires.
    ObjectSelection selection(dc, pen.Get());
    // Right and Bottom lie one past the last pixel, hence the - 1. The first corner is repeated
    // because Polyline does not close the figure.
    const POINT corners[] = {{client.Left, client.Top},
                             {client.Right - 1, client.Top},
                             {client.Right - 1, client.Bottom - 1},
                             {client.Left, client.Bottom - 1},
                             {client.Left, client.Top}};
    ::Polyline(dc, corners, 5);
}

void TBarChart::PaintAxes(TCanvas& canvas, const ChartLayout& layout) {
    const TRect plot = layout.PlotRect();
    canvas.Pen().SetColor(kAxisColor);
    if (leftAxis_->Visible()) {
        canvas.MoveTo(plot.Left, plot.Top);
        canvas.LineTo(plot.Left, plot.Bottom);
        for (int row = 0; row < layout.VisibleCount(); ++row) {
            const int y = layout.RowCentre(row);
            // The tick lies left of the plot, in the room Layout reserved with the same
            // TickLength.
            canvas.MoveTo(plot.Left - leftAxis_->TickLength(), y);
            canvas.LineTo(plot.Left, y);
        }
    }
    if (bottomAxis_->Visible()) {
        canvas.MoveTo(plot.Left, plot.Bottom);
        canvas.LineTo(plot.Right, plot.Bottom);
    }
}

void TBarChart::PaintLabels(TCanvas& canvas, const ChartLayout& layout) {
    if (!leftAxis_->Visible() || !leftAxis_->LabelsVisible()) return;
    canvas.SetFont(leftAxis_->LabelsFont());
    // With a clear brush the text leaves the background visible around it. The brush is solid
    // again at the end, for the painters that follow.
    canvas.Brush().SetStyle(bsClear);
    const int lineHeight = canvas.TextHeight(u"Wg");
    for (int row = 0; row < layout.VisibleCount(); ++row) {
        const ustring text = AxisLabel(layout.FirstIndex() + row);
        // The views refer to text, which lives until the end of this row. Without LabelsMultiLine
        // the whole label is one line, separators included.
        const std::vector<ustring_view> lines =
            leftAxis_->LabelsMultiLine() ? SplitLines(text) : std::vector<ustring_view>{text};
        const TRect area = layout.LabelRect(row);
        // Centres the block of lines on the row: 3 lines of 12 pixels around 100 start at 100 - 36
        // / 2 = 82 and end at 118.
        int y = layout.RowCentre(row) - static_cast<int>(lines.size()) * lineHeight / 2;
        for (ustring_view line : lines) {
            // Each line is set flush right by its own width.
            const int x = area.Right - canvas.TextWidth(line);
            canvas.TextOut(x, y, line);
            y += lineHeight;
        }
    }
    canvas.Brush().SetStyle(bsSolid);
}

void TBarChart::PaintBars(TCanvas& canvas, const ChartLayout& layout) {
    canvas.SetFont(Font());
    canvas.Brush().SetStyle(bsSolid);
    const int lineHeight = canvas.TextHeight(u"0");
    for (int row = 0; row < layout.VisibleCount(); ++row) {
        const int index = layout.FirstIndex() + row;
        const TRect bar = layout.BarRect(row);
        const TColor color = ColorToRGB(series_->PointColor(index));
        // An empty bar paints no columns, but its mark is still drawn below.
        if (!bar.IsEmpty()) {
            const TColor end = ColorToRGB(series_->GradientEndColor());
            const bool gradient = series_->GradientVisible();
            // A bar 50 pixels wide has a span of 49: its right column has distance 0 and its left
            // one 49, which is the full way to the series' gradient end colour.
            const int span = std::max(bar.Width() - 1, 0);
            for (int x = bar.Left; x < bar.Right; ++x) {
                // Right to left: the point's colour at the right end.
                const int fromRight = bar.Right - 1 - x;
                canvas.Brush().SetColor(gradient ? BlendColor(color, end, fromRight, span) : color);
                canvas.FillRect(Rect(x, bar.Top, x + 1, bar.Bottom));
            }
        }
        if (!series_->MarksVisible()) continue;
        canvas.Brush().SetStyle(bsClear);
        // The larger of the two keeps the mark from starting left of the axis when the bar ends
        // there or is empty.
        canvas.TextOut(std::max(bar.Right, layout.AxisX()) + kMarkGap, layout.RowCentre(row) - lineHeight / 2,
                       series_->MarkText(index));
        canvas.Brush().SetStyle(bsSolid);
    }
}

void TBarChart::PaintPageTool(TCanvas& canvas, const ChartLayout& layout) {
    if (!pageTool_->Visible()) return;
    canvas.SetFont(pageTool_->Font());
    const ustring text = pageTool_->Text(layout.Page(), layout.NumPages());
    canvas.Brush().SetColor(Color());
    canvas.Brush().SetStyle(pageTool_->Transparent() ? bsClear : bsSolid);
    canvas.TextOut(pageTool_->Left(), pageTool_->Top(), text);
    canvas.Brush().SetStyle(bsSolid);
    if (pageTool_->FrameVisible()) {
        // The frame takes its colour from the brush, not from the pen.
        canvas.Brush().SetColor(kAxisColor);
        canvas.FrameRect(PageToolRect());
    }
}

void TBarChart::WndProc(TMessage& message) {
    if (message.Msg == WM_GETDLGCODE) {
        // Tells the dialog keyboard handling to send arrow keys to the chart instead of moving the
        // focus with them.
        message.Result = DLGC_WANTARROWS;
        return;
    }
    TCustomControl::WndProc(message);
}

void TBarChart::KeyDown(WORD& key, TShiftState shift) {
    if (key == VK_NEXT) {
        NextPage();
        // The base class is still called, but with 0, so it does not act on the page key a second
        // time.
        key = 0;
    } else if (key == VK_PRIOR) {
        PreviousPage();
        key = 0;
    }
    TCustomControl::KeyDown(key, shift);
}

bool TBarChart::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) {
    // The base class goes first, and a wheel message it handles turns no page. Otherwise one
    // message moves one page, whatever the size of its delta.
    if (TCustomControl::DoMouseWheel(shift, wheelDelta, mousePos)) return true;
    if (wheelDelta < 0)
        NextPage();
    else if (wheelDelta > 0)
        PreviousPage();
    // Counts as handled even on the first or last page, where SetPage changes nothing.
    return true;
}

void TBarChart::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (CanFocus()) SetFocus();
    // A left click on the page number wraps round, with 3 pages 1, 2, 3 and 1 again, whereas keys
    // and wheel stop at the ends.
    if (button == mbLeft && pageTool_->Visible() && PageToolRect().Contains(Point(x, y)))
        SetPage(page_ < NumPages() ? page_ + 1 : 1);
    TCustomControl::MouseDown(button, shift, x, y);
}

} // namespace cl
