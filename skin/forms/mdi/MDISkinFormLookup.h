// The skinning components of the main form's MDI children that other parts
// reach: the maximized child's and the active child's.
#pragma once

namespace skinforms {

class TbsBusinessSkinForm;

// The component of the first MDI child of the main form whose component keeps
// it maximized, in the children's order; nullptr when none is. Children
// without a component are passed over.
TbsBusinessSkinForm* GetMaximizedMDIChildSkinForm();
// The component of the main form's active MDI child, or nullptr.
TbsBusinessSkinForm* GetActiveMDIChildSkinForm();

} // namespace skinforms
