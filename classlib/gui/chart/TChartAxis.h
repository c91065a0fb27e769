// TChartAxis: how one axis of the bar chart looks: its line, ticks and
// labels. The chart owns its axes and is told (OnChange) when one changes.
#pragma once

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/graphics/TFont.h"

#include <functional>
#include <memory>

namespace cl {

class TChartAxis {
public:
    TChartAxis();
    TChartAxis(const TChartAxis&) = delete;
    TChartAxis& operator=(const TChartAxis&) = delete;
    ~TChartAxis();

    bool Visible() const noexcept { return visible_; }
    void SetVisible(bool value) { Set(visible_, value); }
    // The first point at the top (left axis) instead of the bottom.
    bool Inverted() const noexcept { return inverted_; }
    void SetInverted(bool value) { Set(inverted_, value); }
    bool LabelsVisible() const noexcept { return labelsVisible_; }
    void SetLabelsVisible(bool value) { Set(labelsVisible_, value); }
    // Labels may hold several lines, separated by the chart's line separator.
    bool LabelsMultiLine() const noexcept { return labelsMultiLine_; }
    void SetLabelsMultiLine(bool value) { Set(labelsMultiLine_, value); }
    // Width of the label area in pixels.
    int LabelsSize() const noexcept { return labelsSize_; }
    void SetLabelsSize(int value) { Set(labelsSize_, value); }
    // Smallest gap between labels; 0 draws every label.
    int LabelsSeparation() const noexcept { return labelsSeparation_; }
    void SetLabelsSeparation(int value) { Set(labelsSeparation_, value); }
    int TickLength() const noexcept { return tickLength_; }
    void SetTickLength(int value) { Set(tickLength_, value); }
    bool MinorTicksVisible() const noexcept { return minorTicksVisible_; }
    void SetMinorTicksVisible(bool value) { Set(minorTicksVisible_, value); }
    bool GridVisible() const noexcept { return gridVisible_; }
    void SetGridVisible(bool value) { Set(gridVisible_, value); }
    // Pixels kept free after the end of the longest bar (value axis).
    int MaximumOffset() const noexcept { return maximumOffset_; }
    void SetMaximumOffset(int value) { Set(maximumOffset_, value); }
    TFont& LabelsFont() noexcept { return *labelsFont_; }

    cl::EventHandler<void()> OnChange{u"OnChange"};

private:
    template <class T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        cl::CallOutLast(OnChange);
    }

    bool visible_ = true;
    bool inverted_ = false;
    bool labelsVisible_ = true;
    bool labelsMultiLine_ = false;
    int labelsSize_ = 0;
    int labelsSeparation_ = 10;
    int tickLength_ = 4;
    bool minorTicksVisible_ = true;
    bool gridVisible_ = true;
    int maximumOffset_ = 0;
    std::unique_ptr<TFont> labelsFont_;
};

} // namespace cl
