// The skinning components of the main form's MDI children that other parts
// reach: the maximized child's and the active child's.
#pragma once

namespace cl {
class TCustomForm;
} // namespace cl

namespace skinforms {

class TbsBusinessSkinForm;

// The child is among the frame's shown children: a child that hides (closed)
// or is being freed no longer counts, whatever state its component keeps.
bool ShownMDIChild(const cl::TCustomForm& child);
// The component of the first shown MDI child of the main form whose component
// keeps it maximized, in the children's order; nullptr when none is. Children
// without a component are passed over.
TbsBusinessSkinForm* GetMaximizedMDIChildSkinForm();
// The component of the main form's active MDI child, or nullptr.
TbsBusinessSkinForm* GetActiveMDIChildSkinForm();

} // namespace skinforms
