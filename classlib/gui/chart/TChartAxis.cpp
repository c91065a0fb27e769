/*
 * Gives an axis its own label font and passes the font's changes on through OnChange.
 */
#include "classlib/gui/chart/TChartAxis.h"

#include "classlib/core/components/CallOut.h"
namespace cl {

TChartAxis::TChartAxis() : labelsFont_(std::make_unique<TFont>()) {
    labelsFont_->OnChange = [this] { cl::CallOutLast(OnChange); };
}

TChartAxis::~TChartAxis() = default;

} // namespace cl
