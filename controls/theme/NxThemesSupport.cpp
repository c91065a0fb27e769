/*
 * Keeps one process-wide list of control pointers that callers add to and remove from, and hands
 * it out read-only.
 */
#include "controls/theme/NxThemesSupport.h"

#include <algorithm>

namespace nx {

namespace {

std::vector<cl::TControl*>& SchemeControlList() {
    static std::vector<cl::TControl*> list; // not owned: each control leaves when it goes
    return list;
}

} // namespace

void RegisterSchemeControl(cl::TControl* control) {
    SchemeControlList().push_back(control);
}

void UnregisterSchemeControl(cl::TControl* control) {
    auto& list = SchemeControlList();
    // Drops every entry equal to control; a control that isn't listed leaves the list unchanged.
    list.erase(std::remove(list.begin(), list.end(), control), list.end());
}

const std::vector<cl::TControl*>& SchemeControls() {
    return SchemeControlList();
}

} // namespace nx
