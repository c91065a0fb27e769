// The scale question dialog without its window: the range, the box option,
// grouping and "hard to say", their defaults from the first selected variable,
// when Accept is allowed, and the preview over the selected variables.
#pragma once

#include "base/spss/TXWSPSSVarList.h"
#include "questions/kinds/TZyrQScale.h"

namespace zyr {

// The settings every question made takes, and whether the averages are grouped.
class ScaleDialogModel : public qs::ScaleSettings {
public:
    ScaleDialogModel() : qs::ScaleSettings{.FUpper = 5, .FLower = 1} {}

    const qs::ScaleSettings& Settings() const { return *this; }
    // The first variable's first and last value labels give the bottom and
    // the top point; without labels the points stay 1 and 5.
    void SetDefaults(const xw::TXWSPSSVarList& selected);
    // Both points at least 0 and different.
    bool CanAccept() const;
    // Top and bottom change places.
    void Switch();
    // Rebuilds PreviewQList over SelectedVarList with these settings and
    // returns its VAR text without the header.
    cl::ustring UpdatePreview() const;

    bool FGroup = false;
};

} // namespace zyr
