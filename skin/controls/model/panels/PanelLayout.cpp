/*
 * Computes a panel's client rectangle and the top of its caption text. PanelClientRect takes the
 * skinned or the default rules by HasElement alone.
 */
#include "skin/controls/model/panels/PanelLayout.h"

namespace skinmodel {

namespace {

cl::TRect PanelDefaultClient(const PanelClientInput& in) noexcept {
    cl::TRect r = in.Inherited;
    if (in.Border != PanelBorder::None) r = cl::InflateRect(r, -1, -1);
    if (!in.CaptionMode) return r;
    if (in.RibbonStyle)
        r.Bottom -= in.DefaultCaptionHeight;
    else
        r.Top += in.DefaultCaptionHeight;
    return r;
}

cl::TRect PanelSkinnedClient(const PanelClientInput& in) noexcept {
    cl::TRect r = in.Inherited;
    // With resize mode 1 and neither border nor caption, the children get the whole inherited
    // rectangle.
    const bool usesClient = in.Border != PanelBorder::None || in.CaptionMode || in.ResizeMode != 1;
    if (!in.HasBackgroundPicture && usesClient) r = in.NewClRect;
    // Measured from the inherited edge, not the element's, so the default caption height replaces
    // the skin's on that side.
    if (!in.UseSkinSize && in.CaptionMode) {
        if (in.RibbonStyle)
            r.Bottom = in.Inherited.Bottom - in.DefaultCaptionHeight;
        else
            r.Top = in.Inherited.Top + in.DefaultCaptionHeight;
    }
    return r;
}

} // namespace

cl::TRect PanelClientRect(const PanelClientInput& in) noexcept {
    return in.HasElement ? PanelSkinnedClient(in) : PanelDefaultClient(in);
}

int PanelCaptionTextTop(const cl::TRect& band, int textHeight, int fontHeight, bool skinned) noexcept {
    const int top = band.Top + band.Height() / 2 - textHeight / 2;
    // A 22 high band at 0 with text 13 high gives 5, or 4 when moved up. Comparing with 0 also
    // catches negative odd heights.
    return skinned && fontHeight % 2 != 0 ? top - 1 : top;
}

} // namespace skinmodel
