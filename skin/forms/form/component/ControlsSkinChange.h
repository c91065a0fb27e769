// The walks that tell a form's skinned controls of a skin change: before it
// and after it, each control that uses the changed skin (every one when no
// skin is named), windowed children walked in turn.
#pragma once

namespace cl {
class TControl;
} // namespace cl

namespace skincore {
class TbsSkinData;
} // namespace skincore

namespace skinforms {

void BeforeChangeControlsSkinData(skincore::TbsSkinData* skin, cl::TControl* control);
void ChangeControlsSkinData(skincore::TbsSkinData* skin, cl::TControl* control);

} // namespace skinforms
