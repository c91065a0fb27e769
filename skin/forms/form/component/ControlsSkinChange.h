// The walks that tell a form's skinned controls and skin components of a skin
// change, before it and after it. Both find what to tell through the one
// skin-change interface: a control is told when it follows the changed skin
// (every one when no skin is named), windowed children walked in turn; a
// component the form owns is told whatever skin it follows.
#pragma once

namespace cl {
class TComponent;
class TControl;
} // namespace cl

namespace skincore {
class TbsSkinData;
} // namespace skincore

namespace skinforms {

void BeforeChangeControlsSkinData(skincore::TbsSkinData* skin, cl::TControl* control);
void ChangeControlsSkinData(skincore::TbsSkinData* skin, cl::TControl* control);
// The components owner owns that are no controls: the controls among them are
// reached through their parents, or not at all while they have none.
void BeforeChangeSkinComponents(cl::TComponent& owner);
void ChangeSkinComponents(cl::TComponent& owner);

} // namespace skinforms
