// The frequency side of the main window: the table of the variable on display
// (values, counts, percentages), its paged bar chart with wrapped axis labels,
// and the label naming the variable. The table and chart are components of the
// window; this class sets them up, fills them and answers their events. The
// rows point into the variable's frequency list, which the variable owns.
#pragma once

#include "app/model/freq/FreqChartModel.h"
#include "classlib/core/Types.h"

#include <functional>

namespace cl {
class TBarChart;
class TCanvas;
class TControl;
} // namespace cl
namespace qs {
class TZyrProject;
}
namespace tv {
class TVStringTree;
}
namespace xw {
class TXWSPSSVar;
}

namespace zyr {

class FreqView {
public:
    using ProjectAccess = std::function<qs::TZyrProject&()>;
    using CaseSensitivity = std::function<bool()>;

    // None of the parts is owned; project and caseSens are asked each time.
    FreqView(tv::TVStringTree& table, cl::TBarChart& chart, cl::TControl& varLabel, ProjectAccess project,
             CaseSensitivity caseSens);

    // Columns, colours and events; once the window is loaded, so that the
    // table places its columns.
    void Configure();

    // Counts the variable's values in the data file's copy and shows them. A
    // count that takes long enough to notice says so in the label, with the
    // wait cursor, until the table shows.
    void ShowFreq(xw::TXWSPSSVar& var);
    // Shows the rows the variable holds, as last counted.
    void ShowCounted(const xw::TXWSPSSVar& var);
    // The variable on display counted again (the case option changed); nothing
    // when none is on display.
    void Recount();
    // Empties the table, the chart and the label and hides the chart.
    void Clear();

    const FreqChartModel& Chart() const { return model_; }
    // Run by the count on its own thread before it reads the copy: tests hold
    // the count there to see the window while it runs.
    void SetCountingHook(std::function<void()> hook) { countingHook_ = std::move(hook); }
    // The label the chart draws for a bar: the bar's label wrapped to the
    // lines its page size allows.
    cl::ustring AxisLabel(cl::ustring_view label);

private:
    void ConfigureTable();
    void ConfigureColumns();
    void ConfigureChart();
    void PlacePageText();
    void FillTable(const xw::TXWSPSSVar& var);
    void FillChart();
    int Records() const;
    cl::ustring CellText(const void* row, int column) const;

    tv::TVStringTree& table_;
    cl::TBarChart& chart_;
    cl::TControl& varLabel_;
    ProjectAccess project_;
    CaseSensitivity caseSens_;
    FreqChartModel model_;
    std::function<void()> countingHook_;
    // The variable on display, not owned; held so that a recount finds it
    // again whatever its name; nullptr when none is shown.
    const xw::TXWSPSSVar* shown_ = nullptr;
};

} // namespace zyr
