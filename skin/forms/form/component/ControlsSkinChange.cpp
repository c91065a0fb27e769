#include "skin/forms/form/component/ControlsSkinChange.h"

#include "classlib/gui/window/TWinControl.h"
#include "skin/controls/base/TbsGraphicSkinControl.h"
#include "skin/controls/base/TbsSkinControl.h"
#include "skin/controls/views/TbsSkinCustomListView.h"
#include "skin/controls/views/TbsSkinCustomTreeView.h"

namespace skinforms {

void BeforeChangeControlsSkinData(skincore::TbsSkinData* skin, cl::TControl* control) {
    if (auto* skinned = dynamic_cast<skincontrols::TbsSkinControl*>(control))
        if (!skin || skinned->SkinData() == skin) skinned->BeforeChangeSkinData();
    auto* container = dynamic_cast<cl::TWinControl*>(control);
    if (!container) return;
    for (int i = 0; i < container->ControlCount(); ++i) {
        cl::TControl* child = container->Controls(i);
        if (child->IsWindowed()) {
            BeforeChangeControlsSkinData(skin, child);
        } else if (auto* graphic = dynamic_cast<skincontrols::TbsGraphicSkinControl*>(child)) {
            if (!skin || graphic->SkinData() == skin) graphic->BeforeChangeSkinData();
        }
    }
}

namespace {

// The per-control step of a skin change: the first class that matches decides.
// Edits, labels, tree and list views and bevels join here as they come, each
// through its own ChangeSkinData.
void ChangeOneControlSkin(skincore::TbsSkinData* skin, cl::TControl* control) {
    if (auto* windowed = dynamic_cast<skincontrols::TbsSkinControl*>(control)) {
        if (!skin || windowed->SkinData() == skin) windowed->ChangeSkinData();
        return;
    }
    if (auto* graphic = dynamic_cast<skincontrols::TbsGraphicSkinControl*>(control)) {
        if (!skin || graphic->SkinData() == skin) graphic->ChangeSkinData();
        return;
    }
    if (auto* list = dynamic_cast<skincontrols::TbsSkinCustomListView*>(control)) {
        if (!skin || list->SkinData() == skin) list->ChangeSkinData();
        return;
    }
    if (auto* tree = dynamic_cast<skincontrols::TbsSkinCustomTreeView*>(control)) {
        if (!skin || tree->SkinData() == skin) tree->ChangeSkinData();
        return;
    }
}

} // namespace

void ChangeControlsSkinData(skincore::TbsSkinData* skin, cl::TControl* control) {
    ChangeOneControlSkin(skin, control);
    auto* container = dynamic_cast<cl::TWinControl*>(control);
    if (!container) return;
    for (int i = 0; i < container->ControlCount(); ++i) {
        cl::TControl* child = container->Controls(i);
        if (child->IsWindowed())
            ChangeControlsSkinData(skin, child);
        else
            ChangeOneControlSkin(skin, child);
    }
}

} // namespace skinforms
