/*
 * Ties one form to the parts that skin it: the constructor builds the parts, gives them lambdas
 * that read the form's current state, and hooks the window procedure. A skin change runs through
 * ApplySkinData, which copies the skin's frame values, rebuilds the caption buttons, has the
 * platform measure the frame again and then repaints. The setters for skin, frame and ribbon end
 * in that path, and the geometry, the painter and the mouse read what it leaves in skinFrame_ and
 * buttons_. Application handlers run along the way and may free the component, so a false result
 * means that no member may be touched any more.
 */
#include "skin/forms/form/component/TbsBusinessSkinForm.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/forms/MonitorArea.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/forms/TScreen.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/handles/SavedDC.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/handles/WinGeometry.h"
#include "classlib/gui/handles/WindowDC.h"
#include "skin/controls/bars/TbsSkinStatusBar.h"
#include "skin/controls/base/control/TbsGraphicSkinControl.h"
#include "skin/controls/base/control/TbsSkinControl.h"
#include "skin/controls/hints/TbsSkinHint.h"
#include "skin/controls/views/TbsSkinCustomListView.h"
#include "skin/controls/views/TbsSkinCustomTreeView.h"
#include "skin/core/capture/CaptureMessages.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/compose/SkinRegion.h"
#include "skin/core/data/SkinMessages.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/effects/TbsEffectBmp.h"
#include "skin/forms/form/caption/CaptionQuickButtons.h"
#include "skin/forms/form/caption/TbsQuickButtonItem.h"
#include "skin/forms/form/caption/TbsQuickButtonItems.h"
#include "skin/forms/form/component/ControlsSkinChange.h"
#include "skin/forms/form/component/SkinFormLookup.h"
#include "skin/forms/form/component/SkinFormMenus.h"
#include "skin/forms/form/component/SkinFormMessages.h"
#include "skin/forms/form/component/SkinFormRelays.h"
#include "skin/forms/form/component/SkinRibbonLink.h"
#include "skin/forms/form/component/TbsSkinComponent.h"
#include "skin/forms/form/layer/FullBorderCaption.h"
#include "skin/forms/form/layer/TbsFormLayerBorder.h"
#include "skin/forms/mdi/MDISkinFormLookup.h"
#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/TbsSkinMenu.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"

#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace skinforms {

namespace {

// A skin object that exists but has nothing loaded counts as no skin, so the form then gets the
// default look.
bool IsUsableSkin(const skincore::TbsSkinData* skin) noexcept {
    return skin && !skin->Empty;
}

} // namespace

// Any style without a case of its own, bsSizeable among them, maps to Sizeable.
skinframe::FormBorder BorderOfStyle(cl::TFormBorderStyle style) noexcept {
    switch (style) {
    case cl::bsNone:
        return skinframe::FormBorder::None;
    case cl::bsSingle:
        return skinframe::FormBorder::Single;
    case cl::bsDialog:
        return skinframe::FormBorder::Dialog;
    case cl::bsToolWindow:
        return skinframe::FormBorder::ToolWindow;
    case cl::bsSizeToolWin:
        return skinframe::FormBorder::SizeToolWin;
    default:
        return skinframe::FormBorder::Sizeable;
    }
}

namespace {

// The frame values the portable geometry reads, copied from the skin.
skinframe::FormSkinFrame FrameOfSkin(const skincore::TbsSkinData& skin) {
    // These are copies, so the geometry never reaches into the skin object. A value changed in the
    // skin later takes effect here when ApplySkinData copies the frame again.
    skinframe::FormSkinFrame frame;
    frame.PictureSize = {skin.FPicture.Width(), skin.FPicture.Height()};
    frame.Cut = skin.Cut;
    frame.CaptionRect = skin.CaptionRect;
    frame.ButtonsRect = skin.ButtonsRect;
    frame.ButtonsOffset = skin.ButtonsOffset;
    frame.CapButtonsInLeft = skin.CapButtonsInLeft;
    frame.MaskRectArea = skin.MaskRectArea;
    frame.HitTestLTPoint = skin.HitTestLTPoint;
    frame.HitTestRTPoint = skin.HitTestRTPoint;
    frame.HitTestLBPoint = skin.HitTestLBPoint;
    frame.HitTestRBPoint = skin.HitTestRBPoint;
    frame.BorderW = skin.BorderW;
    frame.FormMinWidth = skin.FormMinWidth;
    frame.FormMinHeight = skin.FormMinHeight;
    // The geometry learns just whether a mask exists; the mask picture itself stays with the skin.
    frame.HasMask = !skin.FMask.Empty();
    return frame;
}

cl::TSize WindowSizeOf(HWND window) noexcept {
    // Zeroed first, so that a failed GetWindowRect gives a size of 0 by 0 and not stray values.
    RECT r{};
    ::GetWindowRect(window, &r);
    return {r.right - r.left, r.bottom - r.top};
}

} // namespace

// Members are built in the order of their declaration, form_ first, because menus_ and
// inActiveClient_ take a reference to the form. The wiring lambdas capture the component alone and
// look its members up when called. That is what lets the mouse part be made here although
// quickCaption_ comes into being later, in the body.
TbsBusinessSkinForm::TbsBusinessSkinForm(cl::TComponent* owner)
    : cl::TComponent(owner), form_(&cl::RequireFormOwner(owner)), menus_(std::make_unique<SkinFormMenus>(*form_)),
      state_(std::make_unique<SkinFormWindowState>(*this, StateWiring())),
      fade_(std::make_unique<SkinFormFade>(*this, FadeForm{[this] { return form_; }})),
      tray_(std::make_unique<SkinFormTray>(*this)), inActiveClient_(std::make_unique<SkinFormInActiveClient>(*form_)),
      painter_(std::make_unique<SkinFormPainter>(*this, PainterWiring())),
      layers_(std::make_unique<SkinFormLayers>(*this, LayersForm{[this] { return form_; }})),
      mouse_(std::make_unique<SkinFormCaptionMouse>(*this, MouseWiring())),
      relays_(std::make_unique<SkinFormRelays>(*this, FrameWiring<RelaysForm>())),
      messages_(std::make_unique<SkinFormMessages>(*this)) {
    // The skin is asked for through a lambda, so a menu opened after SetSkinData or
    // SetMenusSkinData gets the new skin without the host being told.
    menus_->Host().ServeForm(*form_, [this] { return MenuSkin(); });
    quickButtons_ = std::make_unique<TbsQuickButtonItems>(this, [this] { RepaintFrame(); });
    // Reads OnPaintEvent at paint time, so a handler assigned long after construction is still
    // found.
    buttons_.OnPaintUser = [this](const std::u16string& idName, HDC dc, const cl::TRect& rect) {
        cl::CallOutLast(OnPaintEvent, idName, dc, rect);
    };
    buttons_.ScreenOrigin = [this] { return mouse_->ObjectsOrigin(); };
    // The form's icon at the small icon's size, for the system-menu button.
    buttons_.FormIcon = [this] { return painter_->FormIcon(); };
    // The quick buttons live in the caption but own no window; these entries lend them the form's
    // window, its painting and its menu host.
    QuickButtonsForm quickForm;
    quickForm.Window = [this] { return form_->Handle(); };
    quickForm.PaintFrame = [this] {
        // A form under a full layered border has its caption on that border, so the paint is also
        // due when HasFrame alone would say no.
        if (form_ && form_->HandleAllocated() && (HasFrame() || FullBorderInUse())) PaintFrameNow();
    };
    quickForm.MenuHost = [this]() -> SkinMenuHost& { return menus_->Host(); };
    quickForm.Sender = this;
    // Keeps a reference to *quickButtons_, which therefore has to be made before it and destroyed
    // after it.
    quickCaption_ = std::make_unique<CaptionQuickButtons>(*quickButtons_, std::move(quickForm));
    layerBorder_ = std::make_unique<TbsFormLayerBorder>(nullptr);
    ConnectLayerBorder();
    // The component draws the caption buttons itself.
    form_->SetBorderIcons({});
    // Moves the handler the form had into the relay, which keeps it for the destructor. From here
    // on shortcuts go to the component's own OnShortCut.
    relays_->TakeFormShortCut();
    // The hook comes after the parts it needs: once it is in place a message may arrive at any
    // moment and use the menus, the buttons or the layered border.
    link_ = cl::WindowProcLink(this, form_, [this](cl::TMessage& message, const cl::TWndMethod& next) {
        messages_->SkinFormWindowProc(message, next);
    });
    // The new procedure must see the frame's size asked for again.
    if (form_->HandleAllocated()) form_->RecreateWnd();
}

TbsBusinessSkinForm::~TbsBusinessSkinForm() {
    // The mark every call-out below the component watches ends first: a
    // message the teardown sends finds the component gone.
    BeforeDestruction();
    inActiveClient_.reset();
    layerBorder_->Hide();
    // Goes before the items it refers to. Notification can still run after this, which is why it
    // tests quickCaption_ before using it.
    quickCaption_.reset();
    quickButtons_.reset();
    // The window procedure is let go before the menus, the painter and the fade are destroyed,
    // since its handlers work through them.
    link_.Reset();
    menus_.reset();
    painter_.reset();
    fade_.reset();
    // Hands the form's OnShortCut back, and reads form_ to do so, so form_ must still hold its
    // value here.
    relays_.reset();
    Unwatch(skinData_);
    Unwatch(menusSkinData_);
    // A form that lives on without the component gets its plain rectangular window back. One that
    // is being destroyed, or is already gone, has no use for a new region.
    if (form_ && form_->HandleAllocated() && !form_->ComponentState().Contains(cl::csDestroying))
        ::SetWindowRgn(form_->Handle(), nullptr, TRUE);
}

void TbsBusinessSkinForm::PopupSysMenu(cl::TPoint screen) {
    if (menus_->DisableSystemMenu()) return;
    menus_->PopupSysMenu(screen, SystemMenuStateNow(), skinData_, MenuSkin());
}

// The menu's lines follow the component's own state.
SystemMenuState TbsBusinessSkinForm::SystemMenuStateNow() const {
    // A snapshot taken for one opening of the menu: minimized, maximized and rolled up are read
    // from the component's state, because the platform's own window state can differ from it.
    SystemMenuState state;
    state.Icons = borderIcons_;
    state.State = state_->StateNow();
    state.RolledUp = state_->RolledUp();
    state.Child = IsMDIChild();
    return state;
}

bool TbsBusinessSkinForm::PopupSysMenuAtButton() {
    // The false matters to the shortcut relay: Alt+Space then counts as not handled and is offered
    // to the main menu's shortcuts.
    if (menus_->DisableSystemMenu()) return false;
    for (const skinframe::CaptionObject& object : buttons_.Objects()) {
        // Takes the first system-menu button that is both visible and enabled; a skin without one
        // yields false below.
        if (object.Command != skinframe::StdCommand::SysMenu || !object.Visible || !object.Enabled) continue;
        RECT window{};
        ::GetWindowRect(form_->Handle(), &window);
        // Object rectangles count from the window's corner, not the client's. With the window at
        // (100, 50), a button at (4, 4)-(20, 20) becomes (104, 54)-(120, 70) on the screen.
        const cl::TRect& r = object.ObjectRect;
        menus_->PopupSysMenuRect(
            cl::TRect{r.Left + window.left, r.Top + window.top, r.Right + window.left, r.Bottom + window.top},
            SystemMenuStateNow(), skinData_, MenuSkin());
        return true;
    }
    return false;
}

// The bar's keyboard menu mode ends here too when no menu of it is open: a
// letter typed after a click elsewhere must not pick one of the bar's items.
// A frame with no menu open ends its active child's.
void TbsBusinessSkinForm::CloseSkinMenus() {
    mouse_->HideObjectHint();
    // Menu mode without an open menu means that the bar just listens for letters. Leaving that
    // mode is all there is to do, so the active child is not visited.
    if (menus_->InMainMenu() && !menus_->InMenu()) {
        menus_->LeaveMainMenu();
        return;
    }
    // A menu still opening (its fade waits for the messages before it) is
    // not ended by them.
    if (menus_->CloseOpenMenu()) return;
    if (form_->FormStyle() != cl::fsMDIForm || !form_->HandleAllocated() || !::IsWindowVisible(form_->Handle())) return;
    // The test against this keeps the call from recursing into itself without end.
    if (TbsBusinessSkinForm* child = GetActiveMDIChildSkinForm(); child && child != this) child->CloseSkinMenus();
}

void TbsBusinessSkinForm::Watch(skincore::TbsSkinData* value) {
    if (value) value->FreeNotification(this);
}

// The setters overwrite their field before calling this. If both fields name skin S and SkinData
// becomes T, S still equals menusSkinData_ and stays watched; when MenusSkinData changes as well,
// S matches neither field and the watch ends.
void TbsBusinessSkinForm::Unwatch(skincore::TbsSkinData* value) {
    // Still watched while the other field names it.
    if (value && value != skinData_ && value != menusSkinData_) value->RemoveFreeNotification(this);
}

// Giving the same skin again is allowed and applies it afresh: old still equals the field, so its
// watch is kept.
void TbsBusinessSkinForm::SetSkinData(skincore::TbsSkinData* value) {
    skincore::TbsSkinData* old = skinData_;
    skinData_ = value;
    Unwatch(old);
    Watch(value);
    // The skin decides whether its forms get the skinned frame; an MDI child
    // keeps its own setting.
    if (value && !IsMDIChild()) skinnableForm_ = value->SkinnableForm();
    // The result can be dropped because nothing after this line touches the component, which
    // OnChangeSkinData may have freed.
    static_cast<void>(ChangeSkinData());
}

// The form takes the default look at once: its frame and caption objects were
// drawn from the skin. A form that is going itself only lets go of the skin.
void TbsBusinessSkinForm::SkinFreed() {
    // With skinData_ already cleared by Notification, ApplySkinData finds no usable skin and
    // rebuilds the form in the default look.
    if (form_ && !form_->IsDestroying() && !IsDestroying()) {
        static_cast<void>(ApplySkinData(false));
        return;
    }
    // The short way for a form or component on its way out: no repaint, no window calls and no
    // events, just nothing left that was built from the skin.
    skinSupport_ = false;
    painter_->ForgetSkin();
    buttons_.Clear();
}

void TbsBusinessSkinForm::SetMenusSkinData(skincore::TbsSkinData* value) {
    skincore::TbsSkinData* old = menusSkinData_;
    menusSkinData_ = value;
    Unwatch(old);
    Watch(value);
}

void TbsBusinessSkinForm::Notification(cl::TComponent* component, cl::TOperation operation) {
    cl::TComponent::Notification(component, operation);
    if (operation != cl::opRemove) return;
    // A skin may be named by both fields (the message box does so): clear each.
    if (component == skinData_) {
        // Cleared before SkinFreed runs, so that the rebuild cannot read the skin that is being
        // destroyed.
        skinData_ = nullptr;
        SkinFreed();
    }
    if (component == menusSkinData_) menusSkinData_ = nullptr;
    if (quickCaption_ && component == quickCaption_->Images()) quickCaption_->SetImages(nullptr);
    if (quickCaption_ && component == quickCaption_->Hint()) quickCaption_->SetHint(nullptr);
    buttons_.UnlinkMenu(component);
    if (component == state_->StatusBar()) state_->SetStatusBar(nullptr);
    // The form may go before its component does. From here the lambdas that return form_ give
    // nullptr, and the many tests of form_ in this class rely on that.
    if (component == form_) {
        link_.Reset();
        form_ = nullptr;
    }
}

// Three things take the frame away: the platform's frame being in use, a borderless style, and a
// form placed inside another control.
bool TbsBusinessSkinForm::HasFrame() const noexcept {
    return skinnableForm_ && form_ && form_->BorderStyle() != cl::bsNone && form_->Parent() == nullptr;
}

skinframe::FrameInput TbsBusinessSkinForm::FrameInputNow(cl::TSize window) const {
    skinframe::FrameInput input;
    input.Window = window;
    // Without a frame of its own the form is measured as borderless, whatever its border style
    // says.
    input.Border = HasFrame() ? BorderOfStyle(form_->BorderStyle()) : skinframe::FormBorder::None;
    input.Skin = SkinFrameInUse();
    input.MaximizedChild = IsMaximizedMDIChild();
    return input;
}

// Computed from the window's size at each call and not cached, so it cannot lag behind a resize.
skinframe::FrameGeometry TbsBusinessSkinForm::Frame() const {
    return skinframe::ComputeFrame(FrameInputNow(WindowSizeOf(form_->Handle())));
}

bool TbsBusinessSkinForm::ChangeSkinData() {
    return ApplySkinData(true);
}

// told: the application hears of the change (OnChangeSkinData); a skin that
// went away under the form is no change the application asked for.
bool TbsBusinessSkinForm::ApplySkinData(bool told) {
    // A ribbon overrides the setting that SetSkinData has just taken from the skin.
    if (useRibbon_) skinnableForm_ = false;
    skinSupport_ = IsUsableSkin(skinData_);
    painter_->ForgetSkin();
    // Without a usable skin the old values stay in skinFrame_; skinSupport_ is what tells
    // SkinFrameInUse to return nullptr.
    if (skinSupport_) skinFrame_ = FrameOfSkin(*skinData_);
    if (skinnableForm_)
        buttons_.Build(skinSupport_ ? skinData_ : nullptr);
    else
        buttons_.Clear();
    // Build has made new button objects, so their visibility and hints are set again before
    // anything is painted.
    UpdateButtonStates();
    layerBorder_->ApplySkin(skinSupport_ && skinnableForm_ ? skinData_ : nullptr, form_);
    // Before the window exists the new values are merely stored. Neither OnActivate, OnDeActivate
    // nor OnChangeSkinData is called in that case, and the result is true because the component is
    // still there.
    if (!form_ || !form_->HandleAllocated()) return true;
    layers_->RestoreOldBounds();
    state_->KeepWithinSizeLimits();
    // The client area changes with the frame: ask for it again.
    ::SetWindowPos(form_->Handle(), nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Follows the frame change above, so that the region is made for the frame and size the window
    // has now.
    painter_->UpdateRegion();
    form_->Invalidate();
    RepaintFrame();
    // The handler called in there may free the component, so false leads straight out.
    if (!UpdateCaptionActive(::GetActiveWindow() == form_->Handle())) return false;
    if (told && !cl::CallOut(cl::Survival{this}, OnChangeSkinData, this)) return false;
    // Comes last, when the new frame is in force, because the window size that gives a certain
    // client size depends on the frame around it.
    state_->RestoreClientSize();
    return true;
}

// While the component draws the buttons the set stays empty. On the platform's frame, with
// Minimize on, Maximize off and the caption buttons hidden, it holds biMinimize alone.
void TbsBusinessSkinForm::SyncFormBorderIcons() {
    cl::TBorderIcons icons;
    if (!skinnableForm_) {
        if (!mouse_->HideCaptionButtons()) icons.Include(cl::TBorderIcon::biSystemMenu);
        if (borderIcons_.Minimize) icons.Include(cl::TBorderIcon::biMinimize);
        if (borderIcons_.Maximize) icons.Include(cl::TBorderIcon::biMaximize);
    }
    // UpdateButtonStates comes through here on each refresh, so the form is written to just when
    // the set really differs.
    if (!(form_->BorderIcons() == icons)) form_->SetBorderIcons(icons);
}

// Switching the frame: a maximized form comes back normal for the switch and
// is maximized again by whichever side owns its state now.
void TbsBusinessSkinForm::SetSkinnableForm(bool value) {
    // Noted even when the next line refuses the switch.
    formActive_ = form_->HandleAllocated() && ::GetActiveWindow() == form_->Handle();
    // An MDI parent keeps its frame as long as it has children open.
    if (form_->FormStyle() == cl::fsMDIForm && form_->MDIChildCount() > 0) return;
    const bool mdiParent = form_->FormStyle() == cl::fsMDIForm;
    const bool visible = form_->HandleAllocated() && ::IsWindowVisible(form_->Handle());
    bool wasMaximized = false;
    // Before the switch the maximized state belongs to the side that draws the frame: the
    // component when skinned, the form otherwise. It is read and reset through that side, and the
    // form is hidden meanwhile unless it is an MDI parent.
    if (skinnableForm_ && WindowState() == cl::wsMaximized) {
        wasMaximized = true;
        if (!mdiParent && visible) form_->Hide();
        SetWindowState(cl::wsNormal);
    } else if (!skinnableForm_ && form_->WindowState() == cl::wsMaximized) {
        wasMaximized = true;
        form_->SetWindowState(cl::wsNormal);
        if (!mdiParent && visible) form_->Hide();
    }
    // Kept because the assignment below overwrites it, and the window is recreated just for the
    // step from the skinned frame to the platform's.
    const bool wasSkinnable = skinnableForm_;
    skinnableForm_ = value && !useRibbon_;
    // On false the component is gone, so neither the controls nor the maximized state are dealt
    // with.
    if (!ChangeSkinData()) return;
    ChangeControlsSkinData(nullptr, form_);
    // The platform's frame is drawn anew from a fresh window.
    if (wasSkinnable && !skinnableForm_ && form_->HandleAllocated()) form_->RecreateWnd();
    if (wasMaximized) {
        if (skinnableForm_)
            SetWindowState(cl::wsMaximized);
        else
            form_->SetWindowState(cl::wsMaximized);
        // Shown again under the same condition that hid it above; a form that was invisible from
        // the start stays so.
        if (!mdiParent && visible) form_->Show();
    }
}

void TbsBusinessSkinForm::SetFormBorderStyle(cl::TFormBorderStyle value) {
    form_->SetBorderStyle(value);
    ChangeControlsSkinData(nullptr, form_);
}

void TbsBusinessSkinForm::SetFormStyle(cl::TFormStyle value) {
    // Other styles, the MDI ones among them, are ignored without an error.
    if (value != cl::fsNormal && value != cl::fsStayOnTop) return;
    form_->SetFormStyle(value);
    ChangeControlsSkinData(nullptr, form_);
}

void TbsBusinessSkinForm::SetUseRibbon(bool value) {
    // Stored first: if SetSkinnableForm refuses because MDI children are open, the next
    // ApplySkinData still turns the skinned frame off. Setting false does not bring the frame
    // back; that takes SetSkinnableForm(true) or a skin that asks for it.
    useRibbon_ = value;
    if (value) SetSkinnableForm(false);
}

// RDW_FRAME works only together with RDW_INVALIDATE, and RDW_UPDATENOW has the window painted
// before the call returns. The test of form_ matters because the quick buttons' change lambda may
// call this after the form has gone.
void TbsBusinessSkinForm::RepaintFrame() {
    if (form_ && form_->HandleAllocated())
        ::RedrawWindow(form_->Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
}

void TbsBusinessSkinForm::SetBorderIcons(const skinframe::BorderIcons& value) {
    borderIcons_ = value;
    UpdateButtonStates();
    RepaintFrame();
}

void TbsBusinessSkinForm::UpdateButtonStates() {
    skinframe::ButtonStateRules rules;
    rules.Icons = borderIcons_;
    rules.HideCaptionButtons = mouse_->HideCaptionButtons();
    rules.DisableSystemMenu = menus_->DisableSystemMenu();
    if (OnActivateCustomObject)
        rules.CustomObjectVisible = [this](const std::u16string& idName) {
            // Starts as false, so a handler that does not know the name leaves that button hidden.
            bool visible = false;
            cl::CallOutLast(OnActivateCustomObject, idName, visible);
            return visible;
        };
    buttons_.UpdateStates(rules);
    mouse_->UpdateHints();
    // The form's own icons follow last, and just while the form lives, since a skin may be dropped
    // after it.
    if (form_) SyncFormBorderIcons();
}

void TbsBusinessSkinForm::MakeDefaultObjects() {
    // Does nothing once buttons exist, so the painter can ask for them repeatedly without losing
    // their state.
    if (!buttons_.Empty()) return;
    buttons_.Build(nullptr);
    UpdateButtonStates();
}

bool TbsBusinessSkinForm::UpdateCaptionActive(bool active) {
    // In preview mode a deactivation is treated as an activation, so OnActivate is what gets
    // called.
    if (layers_->PreviewMode()) active = true;
    formActive_ = active;
    // The title compares with its own state: after a skin change it starts
    // inactive and plays its activation on an active form.
    if (buttons_.Title().Activate(active)) painter_->StartAnimateTimer();
    if (buttons_.Morphing()) painter_->StartMorphTimer();
    // An inactive form must not keep a quick button or caption object in its hot or pressed look,
    // so both parts are told.
    if (!active) {
        quickCaption_->FormDeactivated();
        mouse_->FormDeactivated();
    }
    // Every update tells the application, one that changes nothing too.
    return cl::CallOut(cl::Survival{this}, active ? OnActivate : OnDeActivate, this);
}

// Runs while the constructor is still building members, so it may only store lambdas and must not
// call them.
WindowStateForm TbsBusinessSkinForm::StateWiring() {
    auto wiring = FrameWiring<WindowStateForm>();
    wiring.IsMainForm = [this] { return IsMainForm(); };
    wiring.IsMDIChild = [this] { return IsMDIChild(); };
    wiring.SkinFrame = [this] { return SkinFrameInUse(); };
    return wiring;
}

PainterForm TbsBusinessSkinForm::PainterWiring() {
    auto wiring = FrameWiring<PainterForm>();
    wiring.StopPainting = [this] { return stopPainting_; };
    // Gives nullptr for the default look, unlike the mouse's SkinFrame, which is always a
    // reference.
    wiring.SkinFrame = [this] { return SkinFrameInUse(); };
    wiring.LayoutQuickButtons = [this] { LayoutQuickButtons(); };
    wiring.MakeDefaultObjects = [this] { MakeDefaultObjects(); };
    return wiring;
}

CaptionMouseForm TbsBusinessSkinForm::MouseWiring() {
    auto wiring = FrameWiring<CaptionMouseForm>();
    wiring.UpdateButtonStates = [this] { UpdateButtonStates(); };
    // Dereferenced at call time: quickCaption_ does not exist yet when the mouse part is built.
    wiring.QuickButtons = [this]() -> CaptionQuickButtons& { return *quickCaption_; };
    wiring.PassOn = [this](cl::TMessage& message, const cl::TWndMethod& oldProc) {
        return messages_->PassOn(message, oldProc);
    };
    wiring.SystemMenuStateNow = [this] { return SystemMenuStateNow(); };
    // Null as long as no full border's caption has been made.
    wiring.Band = [this] { return fullBorderCaption_.get(); };
    wiring.SkinFrame = [this]() -> const skinframe::FormSkinFrame& { return skinFrame_; };
    return wiring;
}

bool TbsBusinessSkinForm::IsMainForm() const noexcept {
    return cl::Application && cl::Application->MainForm() == form_;
}

void TbsBusinessSkinForm::SetSkinRibbon(SkinRibbonLink* value) {
    if (skinRibbon_ == value) return;
    // The old ribbon hears that it is unlinked before the new one is linked, so two ribbons never
    // both hold this component through this call.
    if (skinRibbon_) skinRibbon_->SkinFormLinked(nullptr);
    skinRibbon_ = value;
    if (skinRibbon_) skinRibbon_->SkinFormLinked(this);
}

// --- quick buttons in the caption

void TbsBusinessSkinForm::SetQuickImageList(cl::TCustomImageList* value) {
    // The old watch ends before the new one starts. In the other order, setting the same list
    // again would remove the watch just made.
    if (cl::TCustomImageList* old = quickCaption_->Images()) old->RemoveFreeNotification(this);
    quickCaption_->SetImages(value);
    if (value) value->FreeNotification(this);
    if (form_ && form_->HandleAllocated() && HasFrame()) RepaintFrame();
    // Checked whether or not the form has a frame, since the quick buttons can also sit in the
    // caption of a layered border.
    if (form_ && form_->HandleAllocated()) layers_->CheckAppLayeredBorders();
}

void TbsBusinessSkinForm::SetQuickButtonsShowDivider(bool value) {
    quickCaption_->SetShowDivider(value);
    if (form_ && form_->HandleAllocated() && HasFrame()) RepaintFrame();
    if (form_ && form_->HandleAllocated()) layers_->CheckAppLayeredBorders();
}

void TbsBusinessSkinForm::LayoutQuickButtons() {
    quickCaption_->Layout(buttons_.Title(), skinData_, formActive_);
}

skincontrols::TbsSkinHint* TbsBusinessSkinForm::SkinHint() const noexcept {
    return quickCaption_->Hint();
}

void TbsBusinessSkinForm::SetSkinHint(skincontrols::TbsSkinHint* value) {
    // The same order as for the image list, for the same reason. Notification clears the hint when
    // its component is freed.
    if (skincontrols::TbsSkinHint* old = quickCaption_->Hint()) old->RemoveFreeNotification(this);
    quickCaption_->SetHint(value);
    if (value) value->FreeNotification(this);
}

void TbsBusinessSkinForm::SetQuickButtonsShowHint(bool value) noexcept {
    quickCaption_->SetShowHint(value);
}

} // namespace skinforms
