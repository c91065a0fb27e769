#include "skin/forms/mdi/TbsSkinFormMDI.h"

#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "skin/forms/form/SkinFormLookup.h"
#include "skin/forms/form/TbsBusinessSkinForm.h"
#include "skin/forms/frame/FrameGeometry.h"
#include "skin/forms/frame/MdiArrange.h"
#include "skin/forms/mdi/TbsSkinMDITabsBar.h"
#include "skin/forms/menubar/TbsSkinMainMenuBar.h"

#include <vector>

namespace skinforms {

namespace {

constexpr char16_t kChildItemSuffix[] = u"_BSFCHILDITEM";

std::vector<cl::TCustomForm*> ChildrenOf(const cl::TCustomForm& frame) {
    std::vector<cl::TCustomForm*> children;
    for (int i = 0; i < frame.MDIChildCount(); ++i)
        if (cl::TCustomForm* child = frame.MDIChildren(i)) children.push_back(child);
    return children;
}

// The state the child's component gave it, or the window's own when the
// platform minimized or maximized it.
cl::TWindowState StateOf(cl::TCustomForm& child) {
    if (child.WindowState() != cl::wsNormal) return child.WindowState();
    TbsBusinessSkinForm* component = GetSkinFormComponent(&child);
    return component ? component->WindowState() : cl::wsNormal;
}

void SetStateOf(cl::TCustomForm& child, cl::TWindowState state) {
    if (TbsBusinessSkinForm* component = GetSkinFormComponent(&child)) {
        component->SetWindowState(state);
        if (state == cl::wsNormal && component->RollUpState()) component->SetRollUpState(false);
    }
    child.SetWindowState(state);
}

} // namespace

TbsSkinFormMDI::TbsSkinFormMDI(cl::TComponent* owner) : cl::TComponent(owner), form_(&cl::RequireFormOwner(owner)) {
    link_ = cl::WindowProcLink(
        this, form_, [this](cl::TMessage& message, const cl::TWndMethod& next) { FormWindowProc(message, next); });
}

TbsSkinFormMDI::~TbsSkinFormMDI() {
    BeforeDestruction();
}

void TbsSkinFormMDI::Notification(cl::TComponent* component, cl::TOperation operation) {
    cl::TComponent::Notification(component, operation);
    if (operation != cl::opRemove) return;
    if (component == tabsBar_) tabsBar_ = nullptr;
    if (component == menuBar_) menuBar_ = nullptr;
}

void TbsSkinFormMDI::SetMDITabsBar(TbsSkinMDITabsBar* bar) {
    if (tabsBar_) tabsBar_->RemoveFreeNotification(this);
    tabsBar_ = bar;
    if (tabsBar_) tabsBar_->FreeNotification(this);
}

void TbsSkinFormMDI::SetMainMenuBar(TbsSkinMainMenuBar* bar) {
    if (menuBar_) menuBar_->RemoveFreeNotification(this);
    menuBar_ = bar;
    if (menuBar_) menuBar_->FreeNotification(this);
}

TbsSkinFormMDI* TbsSkinFormMDI::FrameMDI() {
    cl::TCustomForm* main = cl::Application ? cl::Application->MainForm() : nullptr;
    if (!main || main->FormStyle() != cl::fsMDIForm) return nullptr;
    for (int i = 0; i < main->ComponentCount(); ++i)
        if (auto* mdi = dynamic_cast<TbsSkinFormMDI*>(main->Components(i))) return mdi;
    return nullptr;
}

// --- the child's messages

void TbsSkinFormMDI::FormWindowProc(cl::TMessage& message, const cl::TWndMethod& next) {
    const bool child = form_->FormStyle() == cl::fsMDIChild;
    if (child && message.Msg == WM_DESTROY) ChildHidden();
    next(message);
    if (!child) return;
    switch (message.Msg) {
    case WM_SHOWWINDOW:
        if (message.WParam)
            ChildShown();
        else
            ChildHidden();
        break;
    case WM_MDIACTIVATE:
        ChildActivated();
        break;
    case WM_SETTEXT:
        ChildCaptionChanged();
        break;
    case WM_SIZE:
        ChildSized(message.WParam);
        break;
    default:
        break;
    }
}

void TbsSkinFormMDI::ChildShown() {
    TbsSkinFormMDI* frame = FrameMDI();
    if (!frame || listed_) return;
    listed_ = true;
    frame->AddChildToMenu(*form_);
    bool accept = true;
    if (OnAcceptToMDITabsBar) OnAcceptToMDITabsBar(accept);
    if (accept && frame->tabsBar_) frame->tabsBar_->AddTab(form_);
    frame->ActiveChildChanged();
}

void TbsSkinFormMDI::ChildHidden() {
    TbsSkinFormMDI* frame = FrameMDI();
    if (!frame || !listed_) return;
    listed_ = false;
    frame->DeleteChildFromMenu(*form_);
    if (frame->tabsBar_) frame->tabsBar_->DeleteTab(form_);
    if (maximized_) {
        maximized_ = false;
        frame->ChildRestored();
    }
}

void TbsSkinFormMDI::ChildActivated() {
    if (TbsSkinFormMDI* frame = FrameMDI()) frame->ActiveChildChanged();
}

void TbsSkinFormMDI::ChildCaptionChanged() {
    TbsSkinFormMDI* frame = FrameMDI();
    if (!frame || !listed_) return;
    frame->UpdateChildCaptionInMenu(*form_);
    if (frame->tabsBar_) frame->tabsBar_->Invalidate();
}

void TbsSkinFormMDI::ChildSized(WPARAM kind) {
    TbsSkinFormMDI* frame = FrameMDI();
    if (!frame) return;
    const bool nowMaximized = kind == SIZE_MAXIMIZED;
    if (nowMaximized == maximized_) return;
    maximized_ = nowMaximized;
    if (maximized_)
        frame->ChildMaximized();
    else
        frame->ChildRestored();
}

// --- the frame's side

void TbsSkinFormMDI::ActiveChildChanged() {
    UpdateChildActiveInMenu();
    if (tabsBar_) tabsBar_->UpdateActiveTab();
    if (menuBar_) menuBar_->UpDateItems();
}

void TbsSkinFormMDI::ChildMaximized() {
    if (menuBar_) menuBar_->MDIChildMaximize();
}

void TbsSkinFormMDI::ChildRestored() {
    if (menuBar_) menuBar_->MDIChildRestore();
}

void TbsSkinFormMDI::AddChildToMenu(cl::TCustomForm& child) {
    cl::TMenuItem* windowMenu = form_->WindowMenu();
    if (!windowMenu) return;
    auto* item = new cl::TMenuItem(this);
    item->SetName(child.Name() + kChildItemSuffix);
    item->SetCaption(child.Caption());
    item->OnClick = [this, item](cl::TObject*) { MDIItemClick(*item); };
    windowMenu->Add(item);
}

void TbsSkinFormMDI::DeleteChildFromMenu(cl::TCustomForm& child) {
    cl::TMenuItem* windowMenu = form_->WindowMenu();
    if (!windowMenu) return;
    const cl::ustring name = child.Name() + kChildItemSuffix;
    for (int i = windowMenu->Count() - 1; i >= 0; --i)
        if (windowMenu->Items(i)->Name() == name) windowMenu->Delete(i);
}

void TbsSkinFormMDI::UpdateChildCaptionInMenu(cl::TCustomForm& child) {
    cl::TMenuItem* windowMenu = form_->WindowMenu();
    if (!windowMenu) return;
    const cl::ustring name = child.Name() + kChildItemSuffix;
    for (int i = 0; i < windowMenu->Count(); ++i)
        if (windowMenu->Items(i)->Name() == name) {
            windowMenu->Items(i)->SetCaption(child.Caption());
            return;
        }
}

void TbsSkinFormMDI::UpdateChildActiveInMenu() {
    cl::TMenuItem* windowMenu = form_->WindowMenu();
    if (!windowMenu) return;
    cl::TCustomForm* active = form_->ActiveMDIChild();
    const cl::ustring activeName = active ? active->Name() + kChildItemSuffix : cl::ustring();
    for (int i = 0; i < windowMenu->Count(); ++i) {
        cl::TMenuItem* item = windowMenu->Items(i);
        const cl::ustring& name = item->Name();
        const std::size_t n = std::char_traits<char16_t>::length(kChildItemSuffix);
        if (name.size() < n || name.compare(name.size() - n, n, kChildItemSuffix) != 0) continue;
        item->SetChecked(active && name == activeName);
    }
}

void TbsSkinFormMDI::MDIItemClick(cl::TMenuItem& item) {
    cl::ustring name = item.Name();
    const std::size_t n = std::char_traits<char16_t>::length(kChildItemSuffix);
    if (name.size() >= n) name.resize(name.size() - n);
    for (cl::TCustomForm* child : ChildrenOf(*form_)) {
        if (child->Name() != name) continue;
        if (StateOf(*child) == cl::wsMinimized) SetStateOf(*child, cl::wsNormal);
        child->Show();
        return;
    }
}

cl::TRect TbsSkinFormMDI::GetMDIClientArea() const {
    cl::TRect area = form_->ClientRect();
    for (int i = 0; i < form_->ControlCount(); ++i) {
        cl::TControl* c = form_->Controls(i);
        if (!c->Visible()) continue;
        switch (c->Align()) {
        case cl::alLeft:
            area.Left = std::max(area.Left, c->Left() + c->Width());
            break;
        case cl::alTop:
            area.Top = std::max(area.Top, c->Top() + c->Height());
            break;
        case cl::alRight:
            area.Right = std::min(area.Right, c->Left());
            break;
        case cl::alBottom:
            area.Bottom = std::min(area.Bottom, c->Top());
            break;
        default:
            break;
        }
    }
    return area;
}

cl::TCustomForm* TbsSkinFormMDI::GetMaximizedChild() const {
    if (cl::TCustomForm* active = form_->ActiveMDIChild(); active && StateOf(*active) == cl::wsMaximized) return active;
    for (cl::TCustomForm* child : ChildrenOf(*form_))
        if (StateOf(*child) == cl::wsMaximized) return child;
    return nullptr;
}

void TbsSkinFormMDI::MinimizeAll() {
    for (cl::TCustomForm* child : ChildrenOf(*form_)) SetStateOf(*child, cl::wsMinimized);
}

void TbsSkinFormMDI::MaximizeAll() {
    for (cl::TCustomForm* child : ChildrenOf(*form_))
        if (child->BorderIcons().Contains(cl::biMaximize)) SetStateOf(*child, cl::wsMaximized);
}

void TbsSkinFormMDI::RestoreAll() {
    for (cl::TCustomForm* child : ChildrenOf(*form_))
        if (StateOf(*child) != cl::wsNormal) SetStateOf(*child, cl::wsNormal);
}

void TbsSkinFormMDI::CloseAll() {
    std::vector<cl::TCustomForm*> children = ChildrenOf(*form_);
    for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->Close();
}

void TbsSkinFormMDI::Tile() {
    if (form_->FormStyle() != cl::fsMDIForm || form_->MDIChildCount() == 0) return;
    RestoreAll();
    RECT client{};
    ::GetClientRect(form_->ClientHandle(), &client);
    const cl::TSize area{client.right, client.bottom};
    const std::vector<cl::TCustomForm*> children = ChildrenOf(*form_);
    const int count = static_cast<int>(children.size());
    const std::vector<cl::TRect> cells =
        TileMode == cl::tbHorizontal ? skinframe::TileHorizontal(count, area) : skinframe::TileVertical(count, area);
    for (int i = 0; i < count; ++i) {
        const cl::TRect& r = cells[static_cast<std::size_t>(i)];
        children[static_cast<std::size_t>(i)]->SetBounds(r.Left, r.Top, r.Width(), r.Height());
    }
}

void TbsSkinFormMDI::Cascade() {
    if (form_->FormStyle() != cl::fsMDIForm || form_->MDIChildCount() == 0) return;
    RestoreAll();
    RECT client{};
    ::GetClientRect(form_->ClientHandle(), &client);
    const std::vector<cl::TCustomForm*> children = ChildrenOf(*form_);
    skinframe::CascadeParams params;
    params.Area = {client.right, client.bottom};
    TbsBusinessSkinForm* component = GetSkinFormComponent(form_);
    params.Step = component && component->SkinSupport()
                      ? component->Frame().ClRect.Top
                      : skinframe::DefaultCaptionHeight(skinframe::FormBorder::Sizeable) + 3;
    std::vector<skinframe::CascadeChild> cascade;
    for (cl::TCustomForm* child : children)
        cascade.push_back({child->BorderStyle() == cl::bsSingle, {child->Width(), child->Height()}});
    const std::vector<cl::TRect> places = skinframe::Cascade(cascade, params);
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->SetBounds(places[i].Left, places[i].Top, places[i].Width(), places[i].Height());
}

} // namespace skinforms
