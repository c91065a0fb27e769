// The form skinning component's MDI side: whether the form is a child, and
// the parent's title that shows its maximized child's caption.
#include "skin/forms/form/component/TbsBusinessSkinForm.h"

#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "skin/forms/form/component/SkinFormLookup.h"
#include "skin/forms/mdi/MDISkinFormLookup.h"

#include <algorithm>
#include <vector>

namespace skinforms {

namespace {

bool ShowsMaximized(cl::TCustomForm* child) {
    if (!child || !ShownMDIChild(*child)) return false;
    const TbsBusinessSkinForm* component = GetSkinFormComponent(child);
    return (component && component->IsMaximizedMDIChild()) || child->WindowState() == cl::wsMaximized;
}

} // namespace

bool TbsBusinessSkinForm::IsMDIChild() const noexcept {
    return form_ && form_->FormStyle() == cl::fsMDIChild;
}

cl::ustring TbsBusinessSkinForm::FrameCaption() const {
    cl::ustring text = form_->Caption();
    if (form_->FormStyle() != cl::fsMDIForm) return text;
    cl::TCustomForm* child = form_->ActiveMDIChild();
    // Found without a walk of the client's windows, the common case; the
    // first in the client's order otherwise.
    const auto anyMaximized = [this] {
        const std::vector<cl::TCustomForm*> children = form_->MDIChildForms();
        return std::any_of(children.begin(), children.end(), ShowsMaximized);
    };
    if (!ShowsMaximized(child) && anyMaximized()) {
        const std::vector<cl::TCustomForm*> children = form_->MDIChildList();
        const auto found = std::find_if(children.begin(), children.end(), ShowsMaximized);
        child = found == children.end() ? nullptr : *found;
    }
    if (ShowsMaximized(child)) text += u" - [" + child->Caption() + u"]";
    return text;
}

void TbsBusinessSkinForm::MDIChildMouseActivated() {
    if (formActive_) return;
    if (!UpdateCaptionActive(!IsMaximizedMDIChild())) return;
    if (HasFrame()) PaintFrameNow();
}

} // namespace skinforms
