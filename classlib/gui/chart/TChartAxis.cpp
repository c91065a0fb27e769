#include "classlib/gui/chart/TChartAxis.h"

namespace cl {

TChartAxis::TChartAxis() : labelsFont_(std::make_unique<TFont>()) {
    labelsFont_->OnChange = [this] {
        if (OnChange) OnChange();
    };
}

TChartAxis::~TChartAxis() = default;

} // namespace cl
