/*
 * Follows a linked action to its list, the list's images and its own index, and gives a result
 * only when each step holds.
 */
#include "skin/controls/buttons/ActionImage.h"

#include "classlib/gui/actions/TActionList.h"
#include "classlib/gui/actions/TCustomAction.h"
#include "classlib/gui/graphics/TCustomImageList.h"

namespace skincontrols {

std::optional<ActionImage> ActionImageOf(const cl::TBasicAction* action) {
    const auto* custom = dynamic_cast<const cl::TCustomAction*>(action);
    if (custom == nullptr || custom->ActionList() == nullptr) return std::nullopt;
    cl::TCustomImageList* images = custom->ActionList()->Images();
    const int index = custom->ImageIndex();
    // With 4 images, index 3 is the last one accepted; 4 and -1 give none.
    if (images == nullptr || index < 0 || index >= images->Count()) return std::nullopt;
    return ActionImage{images, index};
}

} // namespace skincontrols
