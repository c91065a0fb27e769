// The form skinning component's MDI side: a child maximized, minimized and
// restored inside its parent's client window, telling the main form by the
// private MDI messages, and the parent's title and client background.
#include "skin/forms/form/component/TbsBusinessSkinForm.h"

#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/handles/WinGeometry.h"
#include "skin/forms/form/component/MDIMessages.h"
#include "skin/forms/form/component/SkinFormLookup.h"
#include "skin/forms/frame/states/WindowStates.h"

#include <vector>

namespace skinforms {

namespace {

// The children's messages go to the main form when it is an MDI parent.
LRESULT TellMDIMainForm(unsigned message, WPARAM wParam) {
    cl::TCustomForm* main = cl::Application ? cl::Application->MainForm() : nullptr;
    if (!main || main->FormStyle() != cl::fsMDIForm || !main->HandleAllocated()) return 0;
    return ::SendMessageW(main->Handle(), message, wParam, 0);
}

bool ShowsMaximized(cl::TCustomForm* child) {
    if (!child) return false;
    const TbsBusinessSkinForm* component = GetSkinFormComponent(child);
    return (component && component->IsMaximizedMDIChild()) || child->WindowState() == cl::wsMaximized;
}

} // namespace

bool TbsBusinessSkinForm::IsMDIChild() const noexcept {
    return form_ && form_->FormStyle() == cl::fsMDIChild;
}

bool TbsBusinessSkinForm::IsMaximizedMDIChild() const noexcept {
    return IsMDIChild() && windowState_ == cl::wsMaximized;
}

cl::ustring TbsBusinessSkinForm::FrameCaption() const {
    cl::ustring text = form_->Caption();
    if (form_->FormStyle() != cl::fsMDIForm) return text;
    cl::TCustomForm* child = form_->ActiveMDIChild();
    for (int i = 0; !ShowsMaximized(child) && i < form_->MDIChildCount(); ++i) child = form_->MDIChildren(i);
    if (ShowsMaximized(child)) text += u" - [" + child->Caption() + u"]";
    return text;
}

void TbsBusinessSkinForm::PaintMDIBackground(HDC dc, cl::TSize size) const {
    if (dc) PaintClientBackground(dc, size, true);
}

// The child fills its parent's client window and loses its frame there; its
// caption goes to the parent's title and its buttons to the parent's bar.
void TbsBusinessSkinForm::DoMaximizeMDIChild() {
    RECT area{};
    if (HWND client = ::GetParent(form_->Handle())) ::GetClientRect(client, &area);
    form_->SetBounds(0, 0, area.right, area.bottom);
    MDIChildFrameChanged();
    if (OnMaximize) OnMaximize(this);
    TellMDIMainForm(WM_MDICHILDMAXIMIZED, 0);
}

void TbsBusinessSkinForm::MDIChildMinimized() {
    MDIChildFrameChanged();
    TellMDIMainForm(WM_MDICHILDRESTORED, 0);
    TellMDIMainForm(WM_MDIRESTOREALLEXCEPT, reinterpret_cast<WPARAM>(form_->Handle()));
}

void TbsBusinessSkinForm::MDIChildRestored() {
    MDIChildFrameChanged();
    TellMDIMainForm(WM_MDICHILDRESTORED, 0);
    TellMDIMainForm(WM_MDIRESTOREALL, 0);
}

cl::TPoint TbsBusinessSkinForm::MDIChildMinimizedPosition() const {
    RECT area{};
    if (HWND client = ::GetParent(form_->Handle())) ::GetClientRect(client, &area);
    std::vector<cl::TPoint> taken;
    cl::TCustomForm* main = cl::Application ? cl::Application->MainForm() : nullptr;
    for (int i = 0; main && i < main->MDIChildCount(); ++i) {
        cl::TCustomForm* other = main->MDIChildren(i);
        if (!other || other == form_ || !other->Visible()) continue;
        const TbsBusinessSkinForm* skinned = GetSkinFormComponent(other);
        if (skinned && skinned->WindowState() == cl::wsMinimized) taken.push_back({other->Left(), other->Top()});
    }
    const skinframe::SizeLimits limits = SizeLimitsNow();
    return skinframe::MinimizedPosition(cl::FromRECT(area), {limits.GetMinWidth(), limits.GetMinHeight()}, taken);
}

void TbsBusinessSkinForm::MDIChildMouseActivated() {
    if (formActive_) return;
    UpdateCaptionActive(!IsMaximizedMDIChild());
    if (HasFrame()) PaintFrameNow();
}

void TbsBusinessSkinForm::ArrangeMinimizedMDIChild() {
    if (!IsMDIChild() || windowState_ != cl::wsMinimized || !form_->HandleAllocated()) return;
    const cl::TPoint at = MDIChildMinimizedPosition();
    form_->SetBounds(at.X, at.Y, form_->Width(), form_->Height());
}

// The client area grows over the frame or gives it back.
void TbsBusinessSkinForm::MDIChildFrameChanged() {
    if (!form_->HandleAllocated()) return;
    ::SetWindowPos(form_->Handle(), nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    UpdateRegion();
    RepaintFrame();
}

} // namespace skinforms
