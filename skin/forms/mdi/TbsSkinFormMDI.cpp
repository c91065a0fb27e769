/*
 * One component class plays two roles, chosen by the style of the form that owns it: on an MDI
 * child it watches the window messages and reports to the frame, on the MDI frame it answers those
 * reports. Children reach the frame's instance directly through FrameMDI or by messages sent to
 * the main form's window. The frame keeps childMaximized_ and brings title, menu bar, ribbon and
 * scroll bars into step with it, while tabs and window menu follow the active child. The flags
 * inMaximizeAll_, inRestoreAll_ and stopCheckChildMove_ keep the frame's own bulk changes from
 * being handled as fresh reports.
 */
#include "skin/forms/mdi/TbsSkinFormMDI.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/gui/window/WindowSubclass.h"
#include "skin/controls/bars/TbsSkinScrollBar.h"
#include "skin/core/data/SkinMessages.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/forms/form/component/MDIMessages.h"
#include "skin/forms/form/component/SkinFormLookup.h"
#include "skin/forms/form/component/SkinRibbonLink.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/frame/bars/MdiArrange.h"
#include "skin/forms/frame/bars/MdiScrollExtents.h"
#include "skin/forms/frame/geometry/FrameGeometry.h"
#include "skin/forms/mdi/MDISkinFormLookup.h"
#include "skin/forms/mdi/RibbonMDIButtons.h"
#include "skin/forms/mdi/TbsSkinMDITabsBar.h"
#include "skin/forms/menubar/TbsSkinMainMenuBar.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace skinforms {

namespace {

// Marks the window menu's items that stand for children. An item's name is the child's name plus
// this suffix, so the name alone leads from child to item and back.
constexpr char16_t kChildItemSuffix[] = u"_BSFCHILDITEM";

// The state the child's component gave it, or the window's own when the
// platform minimized or maximized it.
cl::TWindowState StateOf(cl::TCustomForm& child) {
    // A window state other than normal wins. Only for a normal window is the component asked, so a
    // child that its component alone holds maximized still counts as maximized.
    if (child.WindowState() != cl::wsNormal) return child.WindowState();
    TbsBusinessSkinForm* component = GetSkinFormComponent(&child);
    return component ? component->WindowState() : cl::wsNormal;
}

// The child's component changes a skinned child's state; the platform's
// own state is set only where the platform holds one.
void SetStateOf(cl::TCustomForm& child, cl::TWindowState state) {
    TbsBusinessSkinForm* component = GetSkinFormComponent(&child);
    if (component) {
        component->SetWindowState(state);
        // Restoring also clears the component's roll-up, which is a flag apart from the window
        // state.
        if (state == cl::wsNormal && component->RollUpState()) component->SetRollUpState(false);
    }
    // Read after the component has acted. A child the platform minimized gets both calls, while
    // one that only its component maximized keeps its window state at normal throughout.
    if (!component || child.WindowState() != cl::wsNormal) child.SetWindowState(state);
}

// A skinned child's own icons stay empty: its component holds them.
bool CanMaximize(cl::TCustomForm& child) {
    if (const TbsBusinessSkinForm* component = GetSkinFormComponent(&child)) return component->BorderIcons().Maximize;
    return child.BorderIcons().Contains(cl::biMaximize);
}

// A child being destroyed is hidden first and no longer counts as maximized;
// nor does one that hides or is being freed.
bool ShownOnScreen(cl::TCustomForm& child) {
    // Asks the form and the window both, since the platform's answer also depends on the parent
    // windows being visible. The handle is tested first, so the platform is asked only about a
    // window that exists.
    return ShownMDIChild(child) && child.HandleAllocated() && ::IsWindowVisible(child.Handle());
}

// Takes a pointer and accepts nullptr, so it serves as the predicate of the list searches below
// and also for an active child that may be none.
bool ShownMaximized(cl::TCustomForm* child) {
    return child && ShownOnScreen(*child) && StateOf(*child) == cl::wsMaximized;
}

// Looks at the component alone and not at whether the child is shown: ChildHidden asks it about a
// child on its way out.
bool MaximizedByComponent(cl::TCustomForm& child) {
    const TbsBusinessSkinForm* component = GetSkinFormComponent(&child);
    return component && component->IsMaximizedMDIChild();
}

} // namespace

// The owner supplies form_, whose window procedure is then wrapped: FormWindowProc gets the
// messages first and passes them to the form through next.
TbsSkinFormMDI::TbsSkinFormMDI(cl::TComponent* owner) : cl::TComponent(owner), form_(&cl::RequireFormOwner(owner)) {
    link_ = cl::WindowProcLink(
        this, form_, [this](cl::TMessage& message, const cl::TWndMethod& next) { FormWindowProc(message, next); });
}

TbsSkinFormMDI::~TbsSkinFormMDI() {
    BeforeDestruction();
    // The hook's callback captures this, so it is taken off the client window while the members it
    // uses still exist.
    clientHook_.reset();
}

void TbsSkinFormMDI::Notification(cl::TComponent* component, cl::TOperation operation) {
    cl::TComponent::Notification(component, operation);
    if (operation != cl::opRemove) return;
    // The two bars are only referred to. Clearing the pointer when one is removed lets the null
    // tests elsewhere in this class tell whether it still exists.
    if (component == tabsBar_) tabsBar_ = nullptr;
    if (component == menuBar_) menuBar_ = nullptr;
}

void TbsSkinFormMDI::SetMDITabsBar(TbsSkinMDITabsBar* bar) {
    // The old bar's registration is dropped before the new one is made, so changing the bar or
    // setting nullptr leaves none behind.
    if (tabsBar_) tabsBar_->RemoveFreeNotification(this);
    tabsBar_ = bar;
    if (tabsBar_) tabsBar_->FreeNotification(this);
}

void TbsSkinFormMDI::SetMainMenuBar(TbsSkinMainMenuBar* bar) {
    if (menuBar_) menuBar_->RemoveFreeNotification(this);
    menuBar_ = bar;
    if (menuBar_) menuBar_->FreeNotification(this);
}

// Searches the components of the main form; the first match counts. A main form that is not an MDI
// frame gives nullptr, and the child handlers then leave the frame's menu and tabs alone.
TbsSkinFormMDI* TbsSkinFormMDI::FrameMDI() {
    cl::TCustomForm* main = cl::Application ? cl::Application->MainForm() : nullptr;
    if (!main || main->FormStyle() != cl::fsMDIForm) return nullptr;
    for (int i = 0; i < main->ComponentCount(); ++i)
        if (auto* mdi = dynamic_cast<TbsSkinFormMDI*>(main->Components(i))) return mdi;
    return nullptr;
}

// --- the child's messages

void TbsSkinFormMDI::FormWindowProc(cl::TMessage& message, const cl::TWndMethod& next) {
    const bool frame = form_->FormStyle() == cl::fsMDIForm;
    // Reports from children end here with their result set; the form's own procedure does not see
    // them.
    if (frame && HandleFrameMessage(message)) return;
    const bool child = form_->FormStyle() == cl::fsMDIChild;
    // Done before next, because the reports need the child's window handle. The other child
    // messages are handled after the form has processed them, so their handlers see the new state.
    if (child && message.Msg == WM_DESTROY) ChildDestroyed();
    next(message);
    if (!child) {
        // Tested after each message passed to the frame, so the hook goes in as soon as the client
        // window is there. Once set, clientHook_ prevents a second one.
        if (frame && form_->ClientHandle() && !clientHook_) HookClientWindow();
        if (frame && message.Msg == static_cast<unsigned>(skincore::WM_CHANGESKINDATA)) NotifyChildrenSkinChanged();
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
    case WM_NCACTIVATE:
        ChildActivationChanged();
        break;
    case WM_MOUSEACTIVATE:
        ChildMouseActivated();
        break;
    case WM_SETTEXT:
        ChildCaptionChanged();
        break;
    case WM_SIZE:
        ChildSized(message.WParam);
        // Sent for each size message, even when ChildSized found no change of state, because the
        // scroll extents depend on the child's size. The zero means that no child is on its way
        // out.
        TellFrame(WM_MDICHILDMOVED, 0);
        break;
    case WM_MOVE:
        TellFrame(WM_MDICHILDMOVED, 0);
        break;
    // Sent by NotifyChildrenSkinChanged, so it comes after a skin change and after a resize of the
    // client window alike.
    case WM_MDICHILDSKINCHANGED:
        ChildFitMaximized();
        break;
    default:
        break;
    }
}

void TbsSkinFormMDI::ChildShown() {
    TbsSkinFormMDI* frame = FrameMDI();
    // listed_ is true from here until ChildHidden. A repeated show in between is ignored, so the
    // child gets one menu item and at most one tab.
    if (!frame || listed_) return;
    listed_ = true;
    frame->AddChildToMenu(*form_);
    bool accept = true;
    // The handler runs foreign code, after which this component, the frame or the form may be
    // gone; on false none of them is touched. accept starts as true, so a tab is refused only when
    // a handler clears it.
    if (!cl::CallOut(cl::Survival{this, frame, form_}, OnAcceptToMDITabsBar, accept)) return;
    if (accept && frame->tabsBar_) frame->tabsBar_->AddTab(form_);
    // Comes after the menu item and the tab are made, so that the check mark and the active tab
    // can land on them.
    frame->ActiveChildChanged();
    TellFrame(WM_MDICHILDMOVED, 0);
    ChildTakeFramesMaximize();
}

// A child shown while the frame has a maximized one comes maximized too; a
// child its component kept maximized while it was hidden makes the frame's
// children maximized again.
void TbsSkinFormMDI::ChildTakeFramesMaximize() {
    // Only a frame with childMaximized_ set answers 1. The 0 that TellFrame gives without a frame
    // reads as not maximized.
    const bool frameMaximized = TellFrame(WM_MDICHILDMAXIMIZEDQUERY, 0) == 1;
    if (!frameMaximized && MaximizedByComponent(*form_)) {
        TellFrame(WM_MDICHILDMAXIMIZED, 0);
        return;
    }
    // A child that cannot be maximized keeps its own size, even in a frame whose other children
    // are maximized.
    if (!frameMaximized || !CanMaximize(*form_)) return;
    if (TbsBusinessSkinForm* component = GetSkinFormComponent(form_))
        component->SetWindowState(cl::wsMaximized);
    else
        form_->SetWindowState(cl::wsMaximized);
}

void TbsSkinFormMDI::ChildHidden() {
    TbsSkinFormMDI* frame = FrameMDI();
    // Reached by hiding and by destruction. Whichever comes first clears listed_, and the second
    // finds nothing left to do.
    if (!frame || !listed_) return;
    listed_ = false;
    // The handle goes along so that UpdateMDIScrollBars leaves this child out of the extents even
    // if it still counts as visible.
    TellFrame(WM_MDICHILDMOVED, form_->HandleAllocated() ? reinterpret_cast<WPARAM>(form_->Handle()) : 0);
    frame->DeleteChildFromMenu(*form_);
    if (frame->tabsBar_) frame->tabsBar_->DeleteTab(form_);
    // A maximized child that goes leaves the frame to its other children: the
    // frame's title, bar and ribbon stay maximized only while one is left.
    if (std::exchange(maximized_, false) || MaximizedByComponent(*form_)) TellFrame(WM_MDICHILDRESTORED, 0);
}

void TbsSkinFormMDI::ChildDestroyed() {
    // Returns early for a child that was hidden before or never listed, so both reports follow
    // here without condition. The frame can take them twice, since it works out its state from the
    // children each time.
    ChildHidden();
    TellFrame(WM_MDICHILDRESTORED, 0);
    TellFrame(WM_MDICHILDMOVED, reinterpret_cast<WPARAM>(form_->Handle()));
}

// The frame's client window changed its size or skin: a maximized child
// fills it again.
void TbsSkinFormMDI::ChildFitMaximized() {
    TbsBusinessSkinForm* component = GetSkinFormComponent(form_);
    // Only a child maximized by its component is resized here. In a client window of 800 by 600 it
    // gets the bounds 0, 0, 800, 600.
    if (!component || !component->IsMaximizedMDIChild()) return;
    RECT area{};
    if (HWND client = ::GetParent(form_->Handle())) ::GetClientRect(client, &area);
    form_->SetBounds(0, 0, area.right, area.bottom);
}

LRESULT TbsSkinFormMDI::TellFrame(unsigned message, WPARAM wParam) const {
    cl::TCustomForm* main = cl::Application ? cl::Application->MainForm() : nullptr;
    if (!main || main->FormStyle() != cl::fsMDIForm || !main->HandleAllocated()) return 0;
    // Sent and not posted: the frame has acted by the time this returns, and the maximized query
    // can bring back its answer.
    return ::SendMessageW(main->Handle(), message, wParam, 0);
}

void TbsSkinFormMDI::ChildActivated() {
    if (TbsSkinFormMDI* frame = FrameMDI()) frame->ActiveChildChanged();
}

// A maximized child's caption is the frame's title: the frame repaints it
// as the child's activation changes; the bar, the tabs and the window menu
// follow the active child.
void TbsSkinFormMDI::ChildActivationChanged() {
    TbsSkinFormMDI* frame = FrameMDI();
    // Outside the time between ChildShown and ChildHidden the frame has no menu item for this
    // child, so the message is ignored.
    if (!frame || !listed_) return;
    if (frame->childMaximized_) frame->UpdateFrameNC();
    frame->ActiveChildChanged();
}

void TbsSkinFormMDI::ChildMouseActivated() {
    cl::TCustomForm* main = cl::Application ? cl::Application->MainForm() : nullptr;
    if (!main || main->ActiveMDIChild() != form_) return;
    if (TbsBusinessSkinForm* component = GetSkinFormComponent(form_)) component->MDIChildMouseActivated();
}

void TbsSkinFormMDI::ChildCaptionChanged() {
    TbsSkinFormMDI* frame = FrameMDI();
    if (!frame || !listed_) return;
    frame->UpdateChildCaptionInMenu(*form_);
    if (frame->tabsBar_) frame->tabsBar_->Invalidate();
    // A maximized child's caption shows in the frame's title.
    if (frame->childMaximized_) frame->UpdateFrameNC();
}

// The platform's own maximize and restore of a child (its system commands
// without a skinning component) tell the frame as the component does.
void TbsSkinFormMDI::ChildSized(WPARAM kind) {
    const bool nowMaximized = kind == SIZE_MAXIMIZED;
    // maximized_ holds the state last reported. A plain resize, or minimizing a child that was not
    // maximized, leaves it false and ends here.
    if (nowMaximized == maximized_) return;
    maximized_ = nowMaximized;
    if (maximized_) {
        TellFrame(WM_MDICHILDMAXIMIZED, 0);
        return;
    }
    // With A and B maximized, restoring A leaves childMaximized_ true because of B, and the
    // message after this one restores B. Were A the only one, this message clears the flag and the
    // next does nothing.
    TellFrame(WM_MDICHILDRESTORED, 0);
    // The handle names the child to leave minimized; a general restore would turn it back to
    // normal at once.
    if (kind == SIZE_MINIMIZED)
        TellFrame(WM_MDIRESTOREALLEXCEPT, reinterpret_cast<WPARAM>(form_->Handle()));
    else
        TellFrame(WM_MDIRESTOREALL, 0);
}

// --- the frame's side

void TbsSkinFormMDI::ActiveChildChanged() {
    // Reads the active child from the form itself, so callers need not say which child it is.
    UpdateChildActiveInMenu();
    if (tabsBar_) tabsBar_->UpdateActiveTab();
    if (menuBar_) menuBar_->UpDateItems();
}

bool TbsSkinFormMDI::HandleFrameMessage(cl::TMessage& message) {
    switch (message.Msg) {
    case WM_MDICHILDMAXIMIZED:
        FrameChildMaximized();
        break;
    case WM_MDICHILDRESTORED:
        FrameChildRestored();
        break;
    case WM_MDICHILDMOVED:
        ChildMoved(reinterpret_cast<HWND>(message.WParam));
        break;
    case WM_MDIRESTOREALL:
        FrameRestoreAll(nullptr);
        break;
    case WM_MDIRESTOREALLEXCEPT:
        FrameRestoreAll(reinterpret_cast<HWND>(message.WParam));
        break;
    case WM_MDICHILDMAXIMIZEDQUERY:
        // Returns at once, as the common end below would overwrite the answer with 0.
        message.Result = childMaximized_ ? 1 : 0;
        return true;
    default:
        return false;
    }
    message.Result = 0;
    return true;
}

// One maximized child maximizes them all, as the platform's MDI does. The
// title names the child on top, which is maximized only now when the child
// maximized first was one behind it.
void TbsSkinFormMDI::FrameChildMaximized() {
    // Maximizing the other children makes them report in turn; those reports stop here while the
    // loop runs.
    if (inMaximizeAll_) return;
    // Set before the loop, so that a query arriving meanwhile is already answered with 1.
    childMaximized_ = true;
    if (menuBar_) menuBar_->MDIChildMaximize();
    if (RibbonMDIButtons* ribbon = LinkedRibbon()) ribbon->MDIChildMaximize();
    inMaximizeAll_ = true;
    MaximizeAll();
    inMaximizeAll_ = false;
    UpdateFrameNC();
    // Hides the bars, since childMaximized_ suppresses them.
    UpdateMDIScrollBars(true);
}

void TbsSkinFormMDI::FrameChildRestored() {
    if (inRestoreAll_) return;
    // Cleared only when no other shown child is maximized. The menu bar and the ribbon are told in
    // either case.
    if (childMaximized_ && !GetMaximizedChild()) childMaximized_ = false;
    UpdateFrameNC();
    if (menuBar_) menuBar_->MDIChildRestore();
    if (RibbonMDIButtons* ribbon = LinkedRibbon()) ribbon->MDIChildRestore();
    UpdateMDIScrollBars(true);
}

// A restored child restores the others; a minimized one (keep) stays as it
// is and the next child becomes the active one.
void TbsSkinFormMDI::FrameRestoreAll(HWND keep) {
    // childMaximized_ stays true until the loop is done, so inRestoreAll_ is what stops nested
    // calls.
    if (inRestoreAll_ || !childMaximized_) return;
    inRestoreAll_ = true;
    RestoreAllExcept(keep);
    inRestoreAll_ = false;
    // Must precede the updates below, because the scroll bars stay hidden as long as it is set.
    childMaximized_ = false;
    UpdateFrameNC();
    if (menuBar_) menuBar_->MDIChildRestore();
    if (RibbonMDIButtons* ribbon = LinkedRibbon()) ribbon->MDIChildRestore();
    UpdateMDIScrollBars(true);
    // keep is null for a plain restore, which leaves the activation as it is.
    if (keep) ActivateNextChild(keep);
}

// The child after the one that stays minimized, in the frame's order.
void TbsSkinFormMDI::ActivateNextChild(HWND after) {
    const std::vector<cl::TCustomForm*> children = form_->MDIChildList();
    const std::size_t count = children.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!children[i]->HandleAllocated() || children[i]->Handle() != after) continue;
        // Wraps round the end: with four children and the minimized one at index 2, the tries are
        // 3, 0 and 1. step stays below count, so the child itself is not tried, and a lone child
        // activates nothing.
        for (std::size_t step = 1; step < count; ++step) {
            cl::TCustomForm* next = children[(i + step) % count];
            if (!ShownOnScreen(*next)) continue;
            ::SendMessageW(form_->ClientHandle(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(next->Handle()), 0);
            return;
        }
    }
}

// The ribbon linked to the frame's skinning component, when it has MDI buttons.
RibbonMDIButtons* TbsSkinFormMDI::LinkedRibbon() const {
    TbsBusinessSkinForm* component = GetSkinFormComponent(form_);
    // The cast goes from the component's ribbon link to the MDI interface. A ribbon that does not
    // implement it, or no ribbon at all, gives nullptr.
    return component ? dynamic_cast<RibbonMDIButtons*>(component->SkinRibbon()) : nullptr;
}

void TbsSkinFormMDI::UpdateFrameNC() {
    if (TbsBusinessSkinForm* component = GetSkinFormComponent(form_)) component->UpdateFormNC();
}

// Without scroll bars the minimized children keep to the bottom row of the
// client window as it changes.
void TbsSkinFormMDI::NotifyChildrenSkinChanged() {
    const std::vector<cl::TCustomForm*> children = form_->MDIChildList();
    // A child with this component answers by ChildFitMaximized. Children without a window are left
    // out, as there is nothing to send to.
    for (cl::TCustomForm* child : children)
        if (child->HandleAllocated()) ::SendMessageW(child->Handle(), WM_MDICHILDSKINCHANGED, 0, 0);
    if (ShowMDIScrollBars) return;
    for (cl::TCustomForm* child : children)
        if (TbsBusinessSkinForm* component = GetSkinFormComponent(child))
            component->States().ArrangeMinimizedMDIChild();
}

void TbsSkinFormMDI::ChildMoved(HWND hiding) {
    // Set while ScrollChildren moves the children one by one; an update in between would measure a
    // half moved set.
    if (stopCheckChildMove_) return;
    // Held only for the length of this update, so that later ones count the window again. Null
    // leaves no child out.
    changeVisibleChild_ = hiding;
    UpdateMDIScrollBars(true);
    changeVisibleChild_ = nullptr;
}

// --- the frame's scroll bars

// The client window has no frame of its own (the skinned bars stand in for
// its scroll bars) and tells the bars when its size changes.
void TbsSkinFormMDI::HookClientWindow() {
    // Must be in place before SetWindowPos: SWP_FRAMECHANGED makes the platform send
    // WM_NCCALCSIZE, and ClientWindowProc has to answer it for the window to lose its frame.
    clientHook_ = std::make_unique<cl::WindowSubclass>(
        form_->ClientHandle(),
        [this](cl::TMessage& message, const cl::TWndMethod& next) { ClientWindowProc(message, next); });
    ::SetWindowPos(form_->ClientHandle(), nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The bars come before the update, which does nothing while there are none.
    CreateMDIScrollBars();
    UpdateMDIScrollBars(true);
}

void TbsSkinFormMDI::ClientWindowProc(cl::TMessage& message, const cl::TWndMethod& next) {
    switch (message.Msg) {
    // Answering WM_NCCALCSIZE without passing it on leaves the proposed rectangle as it is. The
    // client area then covers the whole window, and no frame remains for WM_NCPAINT to draw.
    case WM_NCCALCSIZE:
    case WM_NCPAINT:
        message.Result = 0;
        return;
    case WM_NCACTIVATE:
        // Lets the activation change go ahead without the default drawing of a frame.
        message.Result = 1;
        return;
    case WM_ERASEBKGND:
        PaintClientWindow(reinterpret_cast<HDC>(message.WParam));
        // Tells the platform that the background is done, so it does not erase it again.
        message.Result = 1;
        return;
    case WM_SIZE:
        // The platform reacts to the new size first. The scroll bars come last, because fitting
        // maximized children and arranging minimized ones changes the bounds they are computed
        // from.
        next(message);
        NotifyChildrenSkinChanged();
        InvalidateStretchedBackground();
        UpdateMDIScrollBars(true);
        return;
    default:
        next(message);
        return;
    }
}

// The skin's MDI picture, else the form's background, else the work-space
// colour; without a skinning component the platform paints.
void TbsSkinFormMDI::PaintClientWindow(HDC dc) {
    RECT client{};
    ::GetClientRect(form_->ClientHandle(), &client);
    if (TbsBusinessSkinForm* component = GetSkinFormComponent(form_)) {
        component->Painter().PaintClientBackground(dc, {client.right, client.bottom}, true);
        return;
    }
    ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_APPWORKSPACE));
}

// A stretched picture changes everywhere when the size does.
void TbsSkinFormMDI::InvalidateStretchedBackground() {
    TbsBusinessSkinForm* component = GetSkinFormComponent(form_);
    const skincore::TbsSkinData* skin = component && component->SkinSupport() ? component->SkinData() : nullptr;
    if (!skin) return;
    // The picture in use decides which stretch flag counts: the MDI one when its index is not
    // negative, else the form's own. Without stretching nothing is invalidated here.
    const bool mdiPicture = skin->MDIBGPictureIndex >= 0;
    if (mdiPicture ? skin->MDIBGStretchEffect : skin->Cut.StretchEffect)
        ::InvalidateRect(form_->ClientHandle(), nullptr, TRUE);
}

void TbsSkinFormMDI::CreateMDIScrollBars() {
    // Both bars are made in one go, so hBar_ alone tells whether they exist. This component is
    // their owner, while the form is the parent they show in.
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
        // Only a start: UpdateMDIScrollBars sets place and length, but keeps the thickness it
        // reads from the bar.
        bar->SetBounds(0, 0, 17, 17);
        // An arrow moves the children ten pixels, not one.
        bar->SetSmallChange(10);
        if (component) bar->SetSkinData(component->SkinData());
        bar->SetParent(form_);
    }
    // Attached after the set-up above, so none of its calls can reach ScrollChildren.
    hBar_->OnChange = [this](cl::TObject*) { ScrollChildren(true); };
    vBar_->OnChange = [this](cl::TObject*) { ScrollChildren(false); };
}

void TbsSkinFormMDI::ScrollChildren(bool horizontal) {
    skincontrols::TbsSkinScrollBar* bar = horizontal ? hBar_ : vBar_;
    int& old = horizontal ? oldHPosition_ : oldVPosition_;
    // Children move against the bar: from position 20 to 30 the delta is -10, and each visible
    // child goes ten pixels left or up.
    const int delta = old - bar->Position();
    old = bar->Position();
    if (delta == 0) return;
    stopCheckChildMove_ = true;
    for (cl::TCustomForm* child : form_->MDIChildList()) {
        if (!child->Visible()) continue;
        if (horizontal)
            child->SetBounds(child->Left() + delta, child->Top(), child->Width(), child->Height());
        else
            child->SetBounds(child->Left(), child->Top() + delta, child->Width(), child->Height());
    }
    stopCheckChildMove_ = false;
    // Places the bars and sets their visibility anew but keeps range and position, so the position
    // just scrolled to stays.
    UpdateMDIScrollBars(false);
}

void TbsSkinFormMDI::UpdateMDIScrollBars(bool updateRange) {
    // Also reached before HookClientWindow has made the bars, for instance by a size message
    // during the hooking.
    if (!hBar_ || !vBar_ || !form_->ClientHandle()) return;
    RECT client{};
    ::GetClientRect(form_->ClientHandle(), &client);
    skinframe::MdiScrollInput input;
    // The skinned bars lie over the client window and do not shrink it, so its full size goes in
    // together with the thickness of each bar.
    input.Area = {client.right, client.bottom};
    input.HorizontalBarHeight = hBar_->Height();
    input.VerticalBarWidth = vBar_->Width();
    // The frame repeats this on every move of a child: the children are
    // taken without a walk of the client's windows, their order aside.
    const std::vector<cl::TCustomForm*> children = form_->MDIChildForms();
    // Any one of three grounds hides the bars. The last catches a child that is maximized while
    // the frame's flag is not set.
    input.Suppressed =
        !ShowMDIScrollBars || childMaximized_ || std::any_of(children.begin(), children.end(), ShownMaximized);
    for (cl::TCustomForm* child : children)
        if (child->Visible() && child->Handle() != changeVisibleChild_)
            input.Children.push_back(cl::Bounds(child->Left(), child->Top(), child->Width(), child->Height()));
    const skinframe::MdiScrollBars bars = skinframe::ComputeMdiScrollBars(input);
    const cl::TRect area = GetMDIClientArea();
    const int hHeight = hBar_->Height();
    const int vWidth = vBar_->Width();
    hBar_->SetBoth(bars.Vertical.Visible);
    // The horizontal bar takes the full width and the vertical one ends above it. In an area of
    // 800 by 600 at 0, 0 with bars 17 thick, they get 0, 583, 800, 17 and 783, 0, 17, 583.
    hBar_->SetBounds(area.Left, area.Bottom - hHeight, area.Width(), hHeight);
    vBar_->SetBounds(area.Right - vWidth, area.Top, vWidth, area.Height() - (bars.Horizontal.Visible ? hHeight : 0));
    const std::pair<skincontrols::TbsSkinScrollBar*, const skinframe::MdiScrollRange*> pairs[] = {
        {hBar_, &bars.Horizontal}, {vBar_, &bars.Vertical}};
    for (const auto& [bar, range] : pairs) {
        // The remembered position is the base of the next delta in ScrollChildren, so it has to
        // change together with the bar's own.
        if (range->Visible && updateRange) {
            bar->SetRange(0, range->Max, range->Position, range->Page);
            bar->SetLargeChange(range->Page);
            (bar == hBar_ ? oldHPosition_ : oldVPosition_) = range->Position;
        }
        bar->SetVisible(range->Visible);
        // The bar shares its place with the client window and has to be raised above it to be
        // seen.
        if (range->Visible) bar->BringToFront();
    }
}

void TbsSkinFormMDI::AddChildToMenu(cl::TCustomForm& child) {
    cl::TMenuItem* windowMenu = form_->WindowMenu();
    if (!windowMenu) return;
    auto* item = new cl::TMenuItem(this);
    item->SetName(child.Name() + kChildItemSuffix);
    item->SetCaption(child.Caption());
    // Captures the item and not the child: the child is looked up by name at the click, so no item
    // holds a pointer to a form that may be gone.
    item->OnClick = [this, item](cl::TObject*) { MDIItemClick(*item); };
    windowMenu->Add(item);
}

void TbsSkinFormMDI::DeleteChildFromMenu(cl::TCustomForm& child) {
    cl::TMenuItem* windowMenu = form_->WindowMenu();
    if (!windowMenu) return;
    const cl::ustring name = child.Name() + kChildItemSuffix;
    // Runs backwards, so that a deletion does not shift the items still to be looked at.
    for (int i = windowMenu->Count() - 1; i >= 0; --i)
        if (windowMenu->Items(i)->Name() == name) windowMenu->Delete(i);
    // The last child gone, a child item left behind (a child renamed while
    // listed) goes too.
    const std::vector<cl::TCustomForm*> children = form_->MDIChildList();
    // The child that is leaving may still be in the list, so it does not count as one that
    // remains.
    if (std::any_of(children.begin(), children.end(), [&](const cl::TCustomForm* c) { return c != &child; })) return;
    for (int i = 0; i < windowMenu->Count(); ++i)
        if (windowMenu->Items(i)->Name().ends_with(kChildItemSuffix)) {
            windowMenu->Delete(i);
            return;
        }
}

void TbsSkinFormMDI::UpdateChildCaptionInMenu(cl::TCustomForm& child) {
    cl::TMenuItem* windowMenu = form_->WindowMenu();
    if (!windowMenu) return;
    // The name is the key and the caption only what is shown, so the item is found however often
    // the caption changes. A child without an item changes nothing.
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
        // The size test comes first, since the unsigned subtraction would wrap round for a shorter
        // name. Items without the suffix are not children and keep their check mark.
        if (name.size() < n || name.compare(name.size() - n, n, kChildItemSuffix) != 0) continue;
        // Set on each child item and not just on the active one, so the former check mark goes;
        // with no active child all of them are unchecked.
        item->SetChecked(active && name == activeName);
    }
}

void TbsSkinFormMDI::MDIItemClick(cl::TMenuItem& item) {
    cl::ustring name = item.Name();
    const std::size_t n = std::char_traits<char16_t>::length(kChildItemSuffix);
    // Undoes what AddChildToMenu appended: Form2_BSFCHILDITEM has 18 characters, the suffix 13,
    // and the 5 that stay are Form2.
    if (name.size() >= n) name.resize(name.size() - n);
    for (cl::TCustomForm* child : form_->MDIChildList()) {
        if (child->Name() != name) continue;
        // Restored before it is shown, so that the click brings up the window and not its
        // minimized form.
        if (StateOf(*child) == cl::wsMinimized) SetStateOf(*child, cl::wsNormal);
        child->Show();
        return;
    }
}

cl::TRect TbsSkinFormMDI::GetMDIClientArea() const {
    // Cuts from the form's client rectangle what visible aligned controls take at its edges. max
    // and min make the order of the controls irrelevant: two top bars ending at 30 and 55 give a
    // Top of 55 either way.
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
    // The active child is preferred; the others are searched only when it is not maximized.
    if (cl::TCustomForm* active = form_->ActiveMDIChild(); ShownMaximized(active)) return active;
    const std::vector<cl::TCustomForm*> any = form_->MDIChildForms();
    // A cheap test first: this list comes without a walk of the client's windows, and the ordered
    // one is fetched only when there is something to find.
    if (std::none_of(any.begin(), any.end(), ShownMaximized)) return nullptr;
    // The first in the client's order, as the frame's title names it.
    const std::vector<cl::TCustomForm*> children = form_->MDIChildList();
    const auto found = std::find_if(children.begin(), children.end(), ShownMaximized);
    return found == children.end() ? nullptr : *found;
}

void TbsSkinFormMDI::MinimizeAll() {
    for (cl::TCustomForm* child : form_->MDIChildList()) SetStateOf(*child, cl::wsMinimized);
}

void TbsSkinFormMDI::MaximizeAll() {
    // Called directly, the first child's report leads into FrameChildMaximized, whose nested run
    // does the rest; the state test then lets this loop pass over them. Children that cannot be
    // maximized keep their state.
    for (cl::TCustomForm* child : form_->MDIChildList())
        if (StateOf(*child) != cl::wsMaximized && CanMaximize(*child)) SetStateOf(*child, cl::wsMaximized);
}

void TbsSkinFormMDI::RestoreAll() {
    RestoreAllExcept(nullptr);
}

void TbsSkinFormMDI::RestoreAllExcept(HWND keep) {
    for (cl::TCustomForm* child : form_->MDIChildList()) {
        if (keep && child->HandleAllocated() && child->Handle() == keep) continue;
        // Minimized children are brought back too, not only maximized ones.
        if (StateOf(*child) != cl::wsNormal) SetStateOf(*child, cl::wsNormal);
    }
}

void TbsSkinFormMDI::CloseAll() {
    // A copy, so that closing a child does not disturb the loop when the form's own list changes.
    // The last child in the order is closed first.
    std::vector<cl::TCustomForm*> children = form_->MDIChildList();
    for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->Close();
}

void TbsSkinFormMDI::Tile() {
    if (form_->FormStyle() != cl::fsMDIForm || form_->MDIChildCount() == 0) return;
    // Comes before the list and the cells are taken, so that each child is in its normal state
    // when it gets its bounds.
    RestoreAll();
    RECT client{};
    ::GetClientRect(form_->ClientHandle(), &client);
    const cl::TSize area{client.right, client.bottom};
    const std::vector<cl::TCustomForm*> children = form_->MDIChildList();
    const int count = static_cast<int>(children.size());
    const std::vector<cl::TRect> cells =
        TileMode == cl::tbHorizontal ? skinframe::TileHorizontal(count, area) : skinframe::TileVertical(count, area);
    // Cells and children are matched by index, so the tiling functions must return one rectangle
    // for each child.
    for (int i = 0; i < count; ++i) {
        const cl::TRect& r = cells[static_cast<std::size_t>(i)];
        children[static_cast<std::size_t>(i)]->SetBounds(r.Left, r.Top, r.Width(), r.Height());
    }
}

// The smallest size the frame's skinning allows a form, as it answers the
// platform's own question; nothing without a skinning component.
cl::TSize TbsSkinFormMDI::FrameMinSize() const {
    if (!GetSkinFormComponent(form_) || !form_->HandleAllocated()) return {};
    // Zeroed beforehand, so a size that no handler fills in comes back as 0.
    MINMAXINFO info{};
    ::SendMessageW(form_->Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    return {info.ptMinTrackSize.x, info.ptMinTrackSize.y};
}

void TbsSkinFormMDI::Cascade() {
    if (form_->FormStyle() != cl::fsMDIForm || form_->MDIChildCount() == 0) return;
    RestoreAll();
    RECT client{};
    ::GetClientRect(form_->ClientHandle(), &client);
    const std::vector<cl::TCustomForm*> children = form_->MDIChildList();
    skinframe::CascadeParams params;
    params.Area = {client.right, client.bottom};
    TbsBusinessSkinForm* component = GetSkinFormComponent(form_);
    // A step as high as the frame's top part leaves the caption of the child beneath in sight.
    // With a skin that is where the client rectangle begins, without one the default caption
    // height plus 3.
    params.Step = component && component->SkinSupport()
                      ? component->Frame().Cut.ClRect.Top
                      : skinframe::DefaultCaptionHeight(skinframe::FormBorder::Sizeable) + 3;
    params.MinSize = FrameMinSize();
    std::vector<skinframe::CascadeChild> cascade;
    // The current size goes along with the border kind, so this has to follow RestoreAll; before
    // it, a maximized child would pass on its filled size.
    for (cl::TCustomForm* child : children)
        cascade.push_back({child->BorderStyle() == cl::bsSingle, {child->Width(), child->Height()}});
    const std::vector<cl::TRect> places = skinframe::Cascade(cascade, params);
    // Places are matched to children by index. A child with this component reports its move to the
    // frame, so the scroll bars follow without a call here.
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->SetBounds(places[i].Left, places[i].Top, places[i].Width(), places[i].Height());
}

} // namespace skinforms
