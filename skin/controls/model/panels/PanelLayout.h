// Where a skinned panel's children and caption go: the client rectangle the
// panel hands its children, and the top of the caption text in its band.
// Pure arithmetic; the panel control feeds it its element and properties.
#pragma once

#include "classlib/geometry/Geometry.h"

namespace skinmodel {

enum class PanelBorder { Frame, Raised, Lowered, None };

struct PanelClientInput {
    cl::TRect Inherited; // (0, 0, client width, client height)
    PanelBorder Border = PanelBorder::Frame;
    bool CaptionMode = false;
    bool RibbonStyle = false; // the caption band sits at the bottom
    int DefaultCaptionHeight = 22;
    // Skinned only: the element was found and these describe it.
    bool HasElement = false;
    bool UseSkinSize = true;
    bool HasBackgroundPicture = false;
    int ResizeMode = 0;
    cl::TRect NewClRect; // the element's client part at the panel's size
};

// The rectangle the children are laid out in.
cl::TRect PanelClientRect(const PanelClientInput& in) noexcept;

// The caption text's top in the band: centred by the text's height, one pixel
// higher for a skinned caption whose font height is odd, so that the glyphs sit
// on the band's optical middle rather than its pixel middle.
int PanelCaptionTextTop(const cl::TRect& band, int textHeight, int fontHeight, bool skinned) noexcept;

} // namespace skinmodel
