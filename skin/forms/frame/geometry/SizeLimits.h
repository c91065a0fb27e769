// The smallest and largest size a skinned form may take, from its own limits,
// the skin's frame and its state. The tracking limits and the skinned dialogs'
// own sizing both ask here.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "skin/forms/frame/geometry/FormSkinFrame.h"

namespace skinframe {

bool IsSizeable(FormBorder border, bool alwaysResize) noexcept;

struct SizeLimits {
    // The form's own limits; 0 means none.
    int MinWidth = 0;
    int MinHeight = 0;
    int MaxWidth = 0;
    int MaxHeight = 0;
    FormBorder Border = FormBorder::Sizeable;
    const FormSkinFrame* Skin = nullptr; // the applied skin's frame (not owned); nullptr without one
    bool LayeredFullBorder = false; // the layered border is in use with a full-border frame
    bool Minimized = false;
    bool RolledUp = false;
    // The monitor area the form maximizes into: the work area, or the whole
    // monitor when the form maximizes to full screen.
    cl::TSize MonitorArea;

    int GetMinWidth() const noexcept;
    int GetMinHeight() const noexcept;
    int GetMaxWidth() const noexcept;
    int GetMaxHeight() const noexcept;
};

} // namespace skinframe
