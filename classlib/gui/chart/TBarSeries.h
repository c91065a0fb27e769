// TBarSeries: the points of the bar chart, each a value, a label and a
// colour, in insertion order, and how the bars and their value marks look.
// The chart owns its series and is told (OnChange) when it changes.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/image/Color.h"

#include <functional>
#include <vector>

namespace cl {

enum class TGradientDirection { gdTopBottom, gdBottomTop, gdLeftRight, gdRightLeft };
using enum TGradientDirection;

enum class TChartListOrder { loNone, loAscending, loDescending };
using enum TChartListOrder;

class TBarSeries {
public:
    TBarSeries() = default;
    TBarSeries(const TBarSeries&) = delete;
    TBarSeries& operator=(const TBarSeries&) = delete;

    void Clear();
    // Between the two the changes are told once, at the last EndUpdate, so
    // that adding many points repaints the chart once.
    void BeginUpdate() noexcept { ++updateCount_; }
    void EndUpdate();
    // Adds a point; clDefault takes the series colour. Returns its index.
    // A point added without a label takes OnGetLabel's.
    int Add(double value, ustring label, TColor color = clDefault);
    int Count() const noexcept { return static_cast<int>(values_.size()); }
    // EListError when index is out of range.
    double Value(int index) const;
    ustring Label(int index) const;
    // The point's colour with clDefault resolved to the series colour.
    TColor PointColor(int index) const;
    const std::vector<double>& Values() const noexcept { return values_; }

    TColor SeriesColor() const noexcept { return seriesColor_; }
    void SetSeriesColor(TColor color) { Set(seriesColor_, color); }
    // Each bar runs from its colour to GradientEndColor in the direction.
    bool GradientVisible() const noexcept { return gradientVisible_; }
    void SetGradientVisible(bool value) { Set(gradientVisible_, value); }
    TGradientDirection GradientDirection() const noexcept { return gradientDirection_; }
    void SetGradientDirection(TGradientDirection value) { Set(gradientDirection_, value); }
    TColor GradientEndColor() const noexcept { return gradientEndColor_; }
    void SetGradientEndColor(TColor color) { Set(gradientEndColor_, color); }
    int BarWidthPercent() const noexcept { return barWidthPercent_; }
    void SetBarWidthPercent(int value) { Set(barWidthPercent_, value); }

    // Marks: each bar's value after its end, in ValueFormat.
    bool MarksVisible() const noexcept { return marksVisible_; }
    void SetMarksVisible(bool value) { Set(marksVisible_, value); }
    const ustring& ValueFormat() const noexcept { return valueFormat_; }
    void SetValueFormat(ustring mask) { Set(valueFormat_, std::move(mask)); }
    // Kept for a percentage style of marks; the value style does not use it.
    const ustring& PercentFormat() const noexcept { return percentFormat_; }
    void SetPercentFormat(ustring mask) { percentFormat_ = std::move(mask); }
    // The mark of a point: its value in ValueFormat with the locale's separators.
    ustring MarkText(int index) const;

    // The order values are kept in; loAscending here means insertion order.
    TChartListOrder ValuesOrder() const noexcept { return valuesOrder_; }
    void SetValuesOrder(TChartListOrder order) noexcept { valuesOrder_ = order; }

    cl::EventHandler<void()> OnChange{u"OnChange"};
    // The label of a point added without one, made when it is asked for: a
    // series of many thousands of points, of which the chart shows a page,
    // then makes the labels of the pages shown only.
    cl::EventHandler<ustring(int index)> OnGetLabel{u"OnGetLabel"};

private:
    template <class T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        Changed();
    }
    void Changed() {
        if (updateCount_ > 0)
            changedInUpdate_ = true;
        else
            CallOutLast(OnChange);
    }
    void CheckIndex(int index) const;

    std::vector<double> values_;
    // Up to the last point added with a label: a chart of many points whose
    // labels come from OnGetLabel keeps none.
    std::vector<ustring> labels_;
    std::vector<TColor> colors_;
    TColor seriesColor_ = MakeColor(64, 96, 200);
    bool gradientVisible_ = true;
    TGradientDirection gradientDirection_ = gdRightLeft;
    TColor gradientEndColor_ = MakeColor(200, 215, 255);
    int barWidthPercent_ = 70;
    bool marksVisible_ = true;
    ustring valueFormat_ = u"#,##0.0";
    ustring percentFormat_ = u"##0.0 %";
    TChartListOrder valuesOrder_ = loAscending;
    int updateCount_ = 0;
    bool changedInUpdate_ = false;
};

} // namespace cl
