/*
 * Computes which forms get a skin message, and in what order, without touching the platform.
 */
#include "skin/core/data/SkinFormMessenger.h"

#include <algorithm>

namespace skincore {

std::vector<void*> SkinMessageOrder(void* ownerForm, const std::vector<SkinMessageTarget>& forms,
                                    bool showLayeredBorders, bool layerFrameHasPicture) {
    const bool ownerFirst = ownerForm != nullptr && !showLayeredBorders;
    std::vector<void*> listed;
    for (const SkinMessageTarget& form : forms) {
        if (form.className == kLayerWindowClassName) continue;
        // Skipped here because it is inserted at the front below, which keeps it from being
        // messaged twice.
        if (ownerFirst && form.handle == ownerForm) continue;
        listed.push_back(form.handle);
    }
    // Forms A, B, C become C, B, A.
    if (showLayeredBorders && layerFrameHasPicture) std::reverse(listed.begin(), listed.end());
    if (ownerFirst) listed.insert(listed.begin(), ownerForm);
    return listed;
}

} // namespace skincore
