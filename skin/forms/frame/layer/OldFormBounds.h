// The form's bounds kept across a change of skin or of the layered border:
// saved with the full border's sizes when that border showed around the form,
// so that the form with its border takes the same place on the screen after
// the change whichever of the two carries the frame then.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "skin/forms/frame/geometry/BorderSizes.h"

#include <optional>

namespace skinframe {

class OldFormBounds {
public:
    // form: the form's window rectangle; fullBorder: a full layered border
    // shows around it, sizes thick.
    void Save(const cl::TRect& form, bool fullBorder, const BorderSizes& sizes) noexcept;

    // The form's window rectangle after the change: inside the full border
    // when one shows now, the saved outer place when one showed before and
    // none shows now (only the caption's height while rolled up); none when
    // nothing was saved or neither showed.
    std::optional<cl::TRect> Restore(bool fullBorder, const BorderSizes& sizes, bool rolledUp,
                                     int rolledUpHeight) const noexcept;

    // -1: nothing saved; 0: the form's own bounds; 1: with the full border.
    int FullBorder() const noexcept { return fullBorder_; }

private:
    cl::TRect bounds_;
    int fullBorder_ = -1;
};

} // namespace skinframe
