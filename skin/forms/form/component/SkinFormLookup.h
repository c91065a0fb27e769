// Finds the form skinning component of a form, so that neighbours reach the
// component of another form.
#pragma once

namespace cl {
class TCustomForm;
} // namespace cl

namespace skinforms {

class TbsBusinessSkinForm;

// The first skinning component among the components the form owns directly,
// in index order; nullptr for no form or none.
TbsBusinessSkinForm* GetSkinFormComponent(const cl::TCustomForm* form);

} // namespace skinforms
