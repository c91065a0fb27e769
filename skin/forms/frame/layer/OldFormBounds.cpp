/*
 * Remembers a form's place on the screen, with or without its border, and works out the form's
 * rectangle from it later. Save must come before Restore, which reads the flag Save set.
 */
#include "skin/forms/frame/layer/OldFormBounds.h"

namespace skinframe {

void OldFormBounds::Save(const cl::TRect& form, bool fullBorder, const BorderSizes& sizes) noexcept {
    if (fullBorder) {
        bounds_ = cl::Rect(form.Left - sizes.Left, form.Top - sizes.Top, form.Right + sizes.Right,
                           form.Bottom + sizes.Bottom);
        fullBorder_ = 1;
    } else {
        bounds_ = form;
        fullBorder_ = 0;
    }
}

std::optional<cl::TRect> OldFormBounds::Restore(bool fullBorder, const BorderSizes& sizes, bool rolledUp,
                                                int rolledUpHeight) const noexcept {
    if (fullBorder_ < 0) return std::nullopt;
    // Applies to bounds saved without a border too: a left edge saved at 100 becomes 108 inside a
    // border of 8.
    if (fullBorder)
        return cl::Rect(bounds_.Left + sizes.Left, bounds_.Top + sizes.Top, bounds_.Right - sizes.Right,
                        bounds_.Bottom - sizes.Bottom);
    if (fullBorder_ != 1) return std::nullopt;
    cl::TRect restored = bounds_;
    if (rolledUp) restored.Bottom = restored.Top + rolledUpHeight;
    return restored;
}

} // namespace skinframe
