// The scale question dialog without its window: the range, the box option,
// grouping and "hard to say", their defaults from the first selected variable,
// when Accept is allowed, and the preview over the selected variables.
#pragma once

#include "base/spss/TXWSPSSVarList.h"
#include "questions/kinds/TZyrQScale.h"

#include <cstdint>

namespace zyr {

// The settings every question made takes, and whether the averages are grouped.
class ScaleDialogModel : public qs::ScaleSettings {
public:
    ScaleDialogModel() : qs::ScaleSettings{.FUpper = 5, .FLower = 1} {}

    const qs::ScaleSettings& Settings() const { return *this; }
    // The largest code every one of the variables holds in its width: all
    // nines in the whole digits (the width less the decimals and their point),
    // at most the largest 32-bit integer.
    static int HighestPoint(const xw::TXWSPSSVarList& selected);
    // Most points a scale may have: the VAR text's scale names and codes
    // have room for no more.
    static constexpr std::int64_t kMostPoints = 1000;

    // The first variable's first and last value labels give the bottom and
    // the top point (kept within what the variables hold); a string
    // variable's labels count only where their texts are whole numbers.
    // Without such labels the points stay 1 and 5. The highest point becomes
    // the variables'.
    void SetDefaults(const xw::TXWSPSSVarList& selected);
    // Both points at least 0, different, within the highest point, at most
    // kMostPoints apart, and the boxes no wider than the scale.
    bool CanAccept() const { return Refusal().empty(); }
    // Why Accept is not allowed, in the current language; empty when it is.
    cl::ustring Refusal() const;
    // Top and bottom change places.
    void Switch();
    // Rebuilds PreviewQList over SelectedVarList with these settings and
    // returns its VAR text without the header, below the reason when Accept
    // refuses the settings. A range of more points than a scale may have, or
    // beyond what the variables hold, is not built (it would be as long as
    // the range): the text is then the reason alone.
    cl::ustring UpdatePreview() const;

    bool FGroup = false;
    int FHighestPoint = INT32_MAX;
};

} // namespace zyr
