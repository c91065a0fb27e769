/*
 * Calls one step of the skin-change interface, before or after the change, on whatever implements
 * it. The four public functions differ only in the member pointer they pass and in the walk they
 * choose: down the control tree from one control, or over the components an owner holds. Nothing
 * is stored between the two steps, so the caller runs the before walk, changes the skin, then runs
 * the after walk.
 */
#include "skin/forms/form/component/ControlsSkinChange.h"

#include "classlib/gui/window/TWinControl.h"
#include "skin/controls/base/control/SkinChangeListener.h"

namespace skinforms {

namespace {

using skincontrols::SkinChangeListener;
using ListenerStep = void (SkinChangeListener::*)();

void TellControl(skincore::TbsSkinData* skin, cl::TControl* control, ListenerStep step) {
    auto* listener = dynamic_cast<SkinChangeListener*>(control);
    // A null skin matches every listener; otherwise listeners on another skin are skipped, though
    // the walk still goes on into their children.
    if (listener && (!skin || listener->SkinData() == skin)) (listener->*step)();
}

// The control itself first, then its children in their order; what lies
// inside a control without a window of its own is never looked at.
void TellControls(skincore::TbsSkinData* skin, cl::TControl* control, ListenerStep step) {
    TellControl(skin, control, step);
    auto* container = dynamic_cast<cl::TWinControl*>(control);
    if (!container) return;
    for (int i = 0; i < container->ControlCount(); ++i) {
        cl::TControl* child = container->Controls(i);
        if (child->IsWindowed())
            TellControls(skin, child, step);
        else
            TellControl(skin, child, step);
    }
}

void TellComponents(cl::TComponent& owner, ListenerStep step) {
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        cl::TComponent* component = owner.Components(i);
        // Controls are left to the tree walk, so a listener that is a control is not told from
        // here.
        if (dynamic_cast<cl::TControl*>(component)) continue;
        if (auto* listener = dynamic_cast<SkinChangeListener*>(component)) (listener->*step)();
    }
}

} // namespace

void BeforeChangeControlsSkinData(skincore::TbsSkinData* skin, cl::TControl* control) {
    TellControls(skin, control, &SkinChangeListener::BeforeChangeSkinData);
}

void ChangeControlsSkinData(skincore::TbsSkinData* skin, cl::TControl* control) {
    TellControls(skin, control, &SkinChangeListener::ChangeSkinData);
}

void BeforeChangeSkinComponents(cl::TComponent& owner) {
    TellComponents(owner, &SkinChangeListener::BeforeChangeSkinData);
}

void ChangeSkinComponents(cl::TComponent& owner) {
    TellComponents(owner, &SkinChangeListener::ChangeSkinData);
}

} // namespace skinforms
