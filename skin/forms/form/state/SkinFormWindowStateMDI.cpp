// The window state of an MDI child: maximized, minimized and restored inside
// its parent's client window, telling the main form by the private MDI
// messages.
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/handles/WinGeometry.h"
#include "skin/forms/form/component/MDIMessages.h"
#include "skin/forms/form/component/SkinFormLookup.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/form/state/SkinFormWindowState.h"

#include <vector>

namespace skinforms {

namespace {

// The children's messages go to the main form when it is an MDI parent.
LRESULT TellMDIMainForm(unsigned message, WPARAM wParam) {
    cl::TCustomForm* main = cl::Application ? cl::Application->MainForm() : nullptr;
    if (!main || main->FormStyle() != cl::fsMDIForm || !main->HandleAllocated()) return 0;
    return ::SendMessageW(main->Handle(), message, wParam, 0);
}

} // namespace

bool SkinFormWindowState::IsMaximizedMDIChild() const noexcept {
    return form_.IsMDIChild() && state_ == cl::wsMaximized;
}

// The child fills its parent's client window and loses its frame there; its
// caption goes to the parent's title and its buttons to the parent's bar.
void SkinFormWindowState::DoMaximizeMDIChild() {
    cl::TCustomForm& form = *form_.Form();
    RECT area{};
    if (HWND client = ::GetParent(form.Handle())) ::GetClientRect(client, &area);
    form.SetBounds(0, 0, area.right, area.bottom);
    MDIChildFrameChanged();
    if (!cl::CallOut(cl::Survival{&owner_}, OnMaximize, &owner_)) return;
    TellMDIMainForm(WM_MDICHILDMAXIMIZED, 0);
}

void SkinFormWindowState::MDIChildMinimized() {
    MDIChildFrameChanged();
    TellMDIMainForm(WM_MDICHILDRESTORED, 0);
    TellMDIMainForm(WM_MDIRESTOREALLEXCEPT, reinterpret_cast<WPARAM>(form_.Form()->Handle()));
}

void SkinFormWindowState::MDIChildRestored() {
    MDIChildFrameChanged();
    TellMDIMainForm(WM_MDICHILDRESTORED, 0);
    TellMDIMainForm(WM_MDIRESTOREALL, 0);
}

cl::TPoint SkinFormWindowState::MDIChildMinimizedPosition() const {
    cl::TCustomForm* form = form_.Form();
    RECT area{};
    if (HWND client = ::GetParent(form->Handle())) ::GetClientRect(client, &area);
    std::vector<cl::TPoint> taken;
    cl::TCustomForm* main = cl::Application ? cl::Application->MainForm() : nullptr;
    for (cl::TCustomForm* other : main ? main->MDIChildForms() : std::vector<cl::TCustomForm*>{}) {
        if (other == form || !other->Visible()) continue;
        const TbsBusinessSkinForm* skinned = GetSkinFormComponent(other);
        if (skinned && skinned->WindowState() == cl::wsMinimized) taken.push_back({other->Left(), other->Top()});
    }
    const skinframe::SizeLimits limits = SizeLimitsNow();
    return skinframe::MinimizedPosition(cl::FromRECT(area), {limits.GetMinWidth(), limits.GetMinHeight()}, taken);
}

void SkinFormWindowState::ArrangeMinimizedMDIChild() {
    cl::TCustomForm& form = *form_.Form();
    if (!form_.IsMDIChild() || state_ != cl::wsMinimized || !form.HandleAllocated()) return;
    const cl::TPoint at = MDIChildMinimizedPosition();
    form.SetBounds(at.X, at.Y, form.Width(), form.Height());
}

// The client area grows over the frame or gives it back.
void SkinFormWindowState::MDIChildFrameChanged() {
    cl::TCustomForm& form = *form_.Form();
    if (!form.HandleAllocated()) return;
    ::SetWindowPos(form.Handle(), nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    owner_.Painter().UpdateRegion();
    form_.RepaintFrame();
}

} // namespace skinforms
