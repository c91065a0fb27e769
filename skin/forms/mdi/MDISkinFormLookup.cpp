/*
 * Goes from the application's main form to the skinning component of one of its MDI children,
 * chosen either by its maximized state or by being active. Nothing is cached: each call asks the
 * main form again, and without an application or a main form the answer is nullptr.
 */
#include "skin/forms/mdi/MDISkinFormLookup.h"

#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "skin/forms/form/component/SkinFormLookup.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"

namespace skinforms {

bool ShownMDIChild(const cl::TCustomForm& child) {
    return child.Visible() && !child.ComponentState().Contains(cl::csDestroying);
}

TbsBusinessSkinForm* GetMaximizedMDIChildSkinForm() {
    cl::TCustomForm* main = cl::Application ? cl::Application->MainForm() : nullptr;
    if (!main) return nullptr;
    for (cl::TCustomForm* child : main->MDIChildList()) {
        // A hidden child is dropped before its component is even looked up.
        TbsBusinessSkinForm* component = ShownMDIChild(*child) ? GetSkinFormComponent(child) : nullptr;
        if (component && component->WindowState() == cl::wsMaximized) return component;
    }
    return nullptr;
}

TbsBusinessSkinForm* GetActiveMDIChildSkinForm() {
    cl::TCustomForm* main = cl::Application ? cl::Application->MainForm() : nullptr;
    return main ? GetSkinFormComponent(main->ActiveMDIChild()) : nullptr;
}

} // namespace skinforms
