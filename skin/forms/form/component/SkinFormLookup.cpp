/*
 * Searches a form's own components by dynamic_cast, so a component derived from the skinning class
 * is found as well.
 */
#include "skin/forms/form/component/SkinFormLookup.h"

#include "classlib/gui/forms/TCustomForm.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"

namespace skinforms {

TbsBusinessSkinForm* GetSkinFormComponent(const cl::TCustomForm* form) {
    if (!form) return nullptr;
    for (int i = 0; i < form->ComponentCount(); ++i)
        if (auto* skinForm = dynamic_cast<TbsBusinessSkinForm*>(form->Components(i))) return skinForm;
    return nullptr;
}

} // namespace skinforms
