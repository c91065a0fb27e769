#include "skin/forms/mdi/TbsSkinFormMDI.h"

#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/gui/window/WindowSubclass.h"
#include "skin/controls/bars/TbsSkinScrollBar.h"
#include "skin/forms/form/SkinFormLookup.h"
#include "skin/forms/form/TbsBusinessSkinForm.h"
#include "skin/forms/frame/FrameGeometry.h"
#include "skin/forms/frame/MdiArrange.h"
#include "skin/forms/frame/MdiScrollExtents.h"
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
    clientHook_.reset();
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
    if (!child) {
        if (form_->FormStyle() == cl::fsMDIForm && form_->ClientHandle() && !clientHook_) HookClientWindow();
        return;
    }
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
        if (TbsSkinFormMDI* frame = FrameMDI()) frame->ChildMoved(nullptr);
        break;
    case WM_MOVE:
        if (TbsSkinFormMDI* frame = FrameMDI()) frame->ChildMoved(nullptr);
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
    frame->ChildMoved(nullptr);
}

void TbsSkinFormMDI::ChildHidden() {
    TbsSkinFormMDI* frame = FrameMDI();
    if (!frame || !listed_) return;
    listed_ = false;
    frame->ChildMoved(form_->HandleAllocated() ? form_->Handle() : nullptr);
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
    UpdateMDIScrollBars(true);
}

void TbsSkinFormMDI::ChildRestored() {
    if (menuBar_) menuBar_->MDIChildRestore();
    UpdateMDIScrollBars(true);
}

void TbsSkinFormMDI::ChildMoved(HWND hiding) {
    if (stopCheckChildMove_) return;
    changeVisibleChild_ = hiding;
    UpdateMDIScrollBars(true);
    changeVisibleChild_ = nullptr;
}

// --- the frame's scroll bars

// The client window has no frame of its own (the skinned bars stand in for
// its scroll bars) and tells the bars when its size changes.
void TbsSkinFormMDI::HookClientWindow() {
    clientHook_ = std::make_unique<cl::WindowSubclass>(
        form_->ClientHandle(),
        [this](cl::TMessage& message, const cl::TWndMethod& next) { ClientWindowProc(message, next); });
    ::SetWindowPos(form_->ClientHandle(), nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    CreateMDIScrollBars();
    UpdateMDIScrollBars(true);
}

void TbsSkinFormMDI::ClientWindowProc(cl::TMessage& message, const cl::TWndMethod& next) {
    switch (message.Msg) {
    case WM_NCCALCSIZE:
    case WM_NCPAINT:
        message.Result = 0;
        return;
    case WM_SIZE:
        next(message);
        UpdateMDIScrollBars(true);
        return;
    default:
        next(message);
        return;
    }
}

void TbsSkinFormMDI::CreateMDIScrollBars() {
    if (hBar_) return;
    hBar_ = new skincontrols::TbsSkinScrollBar(this);
    hBar_->SetKind(skinmodel::ScrollBarKind::Horizontal);
    hBar_->SetSkinDataName(u"hscrollbar");
    vBar_ = new skincontrols::TbsSkinScrollBar(this);
    vBar_->SetKind(skinmodel::ScrollBarKind::Vertical);
    vBar_->SetSkinDataName(u"vscrollbar");
    TbsBusinessSkinForm* component = GetSkinFormComponent(form_);
    for (skincontrols::TbsSkinScrollBar* bar : {hBar_, vBar_}) {
        bar->SetVisible(false);
        bar->SetBounds(0, 0, 17, 17);
        if (component) bar->SetSkinData(component->SkinData());
        bar->SetParent(form_);
    }
    hBar_->OnChange = [this](cl::TObject*) { ScrollChildren(true); };
    vBar_->OnChange = [this](cl::TObject*) { ScrollChildren(false); };
}

void TbsSkinFormMDI::ScrollChildren(bool horizontal) {
    skincontrols::TbsSkinScrollBar* bar = horizontal ? hBar_ : vBar_;
    int& old = horizontal ? oldHPosition_ : oldVPosition_;
    const int delta = old - bar->Position();
    old = bar->Position();
    if (delta == 0) return;
    stopCheckChildMove_ = true;
    for (cl::TCustomForm* child : ChildrenOf(*form_)) {
        if (!child->Visible()) continue;
        if (horizontal)
            child->SetBounds(child->Left() + delta, child->Top(), child->Width(), child->Height());
        else
            child->SetBounds(child->Left(), child->Top() + delta, child->Width(), child->Height());
    }
    stopCheckChildMove_ = false;
    UpdateMDIScrollBars(false);
}

void TbsSkinFormMDI::UpdateMDIScrollBars(bool updateRange) {
    if (!hBar_ || !vBar_ || !form_->ClientHandle()) return;
    RECT client{};
    ::GetClientRect(form_->ClientHandle(), &client);
    skinframe::MdiScrollInput input;
    input.Area = {client.right, client.bottom};
    input.HorizontalBarHeight = hBar_->Height();
    input.VerticalBarWidth = vBar_->Width();
    input.Suppressed = !ShowMDIScrollBars || GetMaximizedChild() != nullptr;
    for (cl::TCustomForm* child : ChildrenOf(*form_))
        if (child->Visible() && child->Handle() != changeVisibleChild_)
            input.Children.push_back(cl::Bounds(child->Left(), child->Top(), child->Width(), child->Height()));
    const skinframe::MdiScrollBars bars = skinframe::ComputeMdiScrollBars(input);
    const cl::TRect area = GetMDIClientArea();
    const int hHeight = hBar_->Height();
    const int vWidth = vBar_->Width();
    hBar_->SetBoth(bars.Vertical.Visible);
    hBar_->SetBounds(area.Left, area.Bottom - hHeight, area.Width(), hHeight);
    vBar_->SetBounds(area.Right - vWidth, area.Top, vWidth, area.Height() - (bars.Horizontal.Visible ? hHeight : 0));
    const std::pair<skincontrols::TbsSkinScrollBar*, const skinframe::MdiScrollRange*> pairs[] = {
        {hBar_, &bars.Horizontal}, {vBar_, &bars.Vertical}};
    for (const auto& [bar, range] : pairs) {
        if (range->Visible && updateRange) {
            bar->SetRange(0, range->Max, range->Position, range->Page);
            bar->SetLargeChange(range->Page);
            (bar == hBar_ ? oldHPosition_ : oldVPosition_) = range->Position;
        }
        bar->SetVisible(range->Visible);
        if (range->Visible) bar->BringToFront();
    }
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
