// The image a linked action offers a button that has no glyph of its own: an
// image of its action list's images, at the action's image index.
#pragma once

#include <optional>

namespace cl {
class TBasicAction;
class TCustomImageList;
} // namespace cl

namespace skincontrols {

struct ActionImage {
    cl::TCustomImageList* Images = nullptr; // the action list's, not owned
    int Index = -1;
};

// None for an action that is no custom action, has no list or list images,
// or an index outside them.
std::optional<ActionImage> ActionImageOf(const cl::TBasicAction* action);

} // namespace skincontrols
