#include "skin/forms/form/component/TbsBusinessSkinForm.h"

#include "classlib/gui/forms/MonitorArea.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/forms/TScreen.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/handles/SavedDC.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/handles/WinGeometry.h"
#include "classlib/gui/handles/WindowDC.h"
#include "skin/controls/base/TbsGraphicSkinControl.h"
#include "skin/controls/base/TbsSkinControl.h"
#include "skin/controls/hints/TbsSkinHint.h"
#include "skin/controls/views/TbsSkinCustomListView.h"
#include "skin/controls/views/TbsSkinCustomTreeView.h"
#include "skin/core/capture/CaptureMessages.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/compose/SkinRegion.h"
#include "skin/core/data/SkinMessages.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/effects/TbsEffectBmp.h"
#include "skin/core/strings/TbsResourceStrData.h"
#include "skin/forms/form/caption/CaptionQuickButtons.h"
#include "skin/forms/form/caption/TbsQuickButtonItem.h"
#include "skin/forms/form/caption/TbsQuickButtonItems.h"
#include "skin/forms/form/component/SkinFormLookup.h"
#include "skin/forms/form/component/SkinFormMenus.h"
#include "skin/forms/form/component/SkinRibbonLink.h"
#include "skin/forms/form/component/TbsSkinComponent.h"
#include "skin/forms/form/layer/FormShadow.h"
#include "skin/forms/form/layer/FullBorderCaption.h"
#include "skin/forms/form/layer/TbsFormLayerBorder.h"
#include "skin/forms/frame/geometry/LogoPlacement.h"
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

constexpr unsigned kMorphIntervalMs = 25;
constexpr unsigned kAnimateIntervalMs = skinframe::CaptionAnimation::kTick;

bool IsUsableSkin(const skincore::TbsSkinData* skin) noexcept {
    return skin && !skin->Empty;
}

skinframe::FormBorder BorderOf(cl::TFormBorderStyle style) noexcept {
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

// The frame values the portable geometry reads, copied from the skin.
skinframe::FormSkinFrame FrameOfSkin(const skincore::TbsSkinData& skin) {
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
    frame.HasMask = !skin.FMask.Empty();
    return frame;
}

cl::TSize WindowSizeOf(HWND window) noexcept {
    RECT r{};
    ::GetWindowRect(window, &r);
    return {r.right - r.left, r.bottom - r.top};
}

void FillRect(HDC dc, const cl::TRect& r, int sysColor) {
    const RECT rect = cl::ToRECT(r);
    ::FillRect(dc, &rect, ::GetSysColorBrush(sysColor));
}

// One-pixel frame: top and left in one colour, bottom and right in another.
void DrawBevel(HDC dc, const cl::TRect& r, int topLeft, int bottomRight) {
    FillRect(dc, {r.Left, r.Top, r.Right, r.Top + 1}, topLeft);
    FillRect(dc, {r.Left, r.Top, r.Left + 1, r.Bottom}, topLeft);
    FillRect(dc, {r.Left, r.Bottom - 1, r.Right, r.Bottom}, bottomRight);
    FillRect(dc, {r.Right - 1, r.Top, r.Right, r.Bottom}, bottomRight);
}

// The client background: the skin's background picture, or else the client
// part of the frame picture; left empty when the skin has neither (or names a
// picture it does not have).
void BackgroundPicture(const skincore::TbsSkinData& skin, skincore::TbsBitmap& target) {
    const int index = skin.BGPictureIndex;
    if (index >= 0) {
        if (index < skin.FActivePictures.Count() && !skin.FActivePictures[index]->Empty())
            skin.FActivePictures[index]->AssignTo(target);
        return;
    }
    const cl::TRect r = skin.Cut.ClRect;
    if (r.IsEmpty() || skin.FPicture.Empty()) return;
    skincore::TbsBitmap whole;
    skin.FPicture.AssignTo(whole);
    target.SetSize(r.Width(), r.Height());
    ::BitBlt(static_cast<HDC>(target.DC()), 0, 0, r.Width(), r.Height(), static_cast<HDC>(whole.DC()), r.Left, r.Top,
             SRCCOPY);
}

// Stretched over the client, or tiled from its top-left corner.
void FillWithPicture(HDC dc, const skincore::TbsBitmap& picture, cl::TSize client, bool stretch) {
    HDC source = static_cast<HDC>(picture.DC());
    const int w = picture.Width();
    const int h = picture.Height();
    if (stretch) {
        ::SetStretchBltMode(dc, COLORONCOLOR);
        ::StretchBlt(dc, 0, 0, client.cx, client.cy, source, 0, 0, w, h, SRCCOPY);
        return;
    }
    for (int y = 0; y < client.cy; y += h)
        for (int x = 0; x < client.cx; x += w) ::BitBlt(dc, x, y, w, h, source, 0, 0, SRCCOPY);
}

// The rectangle inside the mask joined with the inside runs of the mask's four
// strips composed for the window's size.
HRGN MaskRegion(const skincore::TbsSkinData& skin, const skinframe::FrameGeometry& frame) {
    skincore::TbsBitmap mask;
    skin.FMask.AssignTo(mask);
    const skincore::TbsSkinDivision fresh = frame.Cut.Division();
    skincore::TbsBitmap top, left, right, bottom;
    skincore::CreateSkinMaskImages(skin.Cut.Division(), fresh, skincore::ViewOf(mask), top, left, right, bottom,
                                   frame.Window.cx, frame.Window.cy);
    std::vector<cl::TRect> runs{frame.MaskRectArea};
    const std::pair<skincore::TbsBitmap*, cl::TPoint> strips[] = {
        {&top, frame.MaskTopAt}, {&left, frame.MaskLeftAt}, {&right, frame.MaskRightAt}, {&bottom, frame.MaskBottomAt}};
    for (const auto& [strip, at] : strips)
        if (!strip->Empty()) skincore::AppendMaskRuns(skincore::ViewOf(*strip), at.X, at.Y, runs);
    const std::vector<std::uint8_t> data = skincore::RegionDataOf(runs, {0, 0, frame.Window.cx, frame.Window.cy});
    return ::ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), reinterpret_cast<const RGNDATA*>(data.data()));
}

// An inactive form without an inactive picture: its frame through the skin's effect.
void RenderInactive(skincore::TbsBitmap& frame, skincore::TbsInActiveEffect effect) {
    const auto bitmap = skincore::TbsEffectBmp::CreateFromhWnd(frame.Handle());
    if (!bitmap) return;
    switch (effect) {
    case skincore::ieBrightness:
        bitmap->ChangeBrightness(0.5);
        break;
    case skincore::ieDarkness:
        bitmap->ChangeDarkness(0.3);
        break;
    case skincore::ieGrayScale:
        bitmap->GrayScale();
        break;
    case skincore::ieNoise:
        bitmap->AddMonoNoise(50);
        break;
    case skincore::ieSplitBlur:
        bitmap->SplitBlur(1);
        break;
    case skincore::ieInvert:
        bitmap->Invert();
        break;
    }
    bitmap->Draw(frame.DC(), 0, 0);
}

} // namespace

TbsBusinessSkinForm::TbsBusinessSkinForm(cl::TComponent* owner)
    : cl::TComponent(owner), form_(&cl::RequireFormOwner(owner)), menus_(std::make_unique<SkinFormMenus>(*form_)) {
    menus_->Host().ServeForm(*form_, [this] { return MenuSkin(); });
    quickButtons_ = std::make_unique<TbsQuickButtonItems>(this, [this] { RepaintFrame(); });
    buttons_.OnPaintUser = [this](const std::u16string& idName, void* dc, const cl::TRect& rect) {
        if (OnPaintEvent) OnPaintEvent(idName, static_cast<HDC>(dc), rect);
    };
    WireObjectEvents();
    buttons_.OnCaptionPaint = [this](void* dc, const cl::TRect& rect, bool active) {
        if (!OnCaptionPaint) return false;
        OnCaptionPaint(static_cast<HDC>(dc), rect, active);
        return true;
    };
    QuickButtonsForm quickForm;
    quickForm.Window = [this] { return form_->Handle(); };
    quickForm.PaintFrame = [this] {
        if (form_ && form_->HandleAllocated() && HasFrame()) PaintFrameNow();
    };
    quickForm.MenuHost = [this]() -> SkinMenuHost& { return menus_->Host(); };
    quickForm.Sender = this;
    quickCaption_ = std::make_unique<CaptionQuickButtons>(*quickButtons_, std::move(quickForm));
    layerBorder_ = std::make_unique<TbsFormLayerBorder>(nullptr);
    ConnectLayerBorder();
    // The component draws the caption buttons itself.
    form_->SetBorderIcons({});
    TakeFormShortCut();
    link_ = cl::WindowProcLink(
        this, form_, [this](cl::TMessage& message, const cl::TWndMethod& next) { SkinFormWindowProc(message, next); });
    // The new procedure must see the frame's size asked for again.
    if (form_->HandleAllocated()) form_->RecreateWnd();
}

TbsBusinessSkinForm::~TbsBusinessSkinForm() {
    *alive_ = false;
    inActivePanel_.reset();
    layerBorder_->Hide();
    quickCaption_.reset();
    quickButtons_.reset();
    link_.Reset();
    menus_.reset();
    if (morphTimer_ && form_ && form_->HandleAllocated()) ::KillTimer(form_->Handle(), kMorphTimerId);
    if (animateTimer_ && form_ && form_->HandleAllocated()) ::KillTimer(form_->Handle(), kAnimateTimerId);
    if (fadePending_ && form_ && form_->HandleAllocated()) ::KillTimer(form_->Handle(), kFadeTimerId);
    GiveBackFormShortCut();
    GiveBackAppRestore();
    Unwatch(skinData_);
    Unwatch(menusSkinData_);
    if (form_ && form_->HandleAllocated() && !form_->ComponentState().Contains(cl::csDestroying))
        ::SetWindowRgn(form_->Handle(), nullptr, TRUE);
}

void TbsBusinessSkinForm::TakeFormShortCut() {
    formShortCut_ = std::move(form_->OnShortCut);
    form_->OnShortCut = ShortCutRelay{this};
}

void TbsBusinessSkinForm::GiveBackFormShortCut() noexcept {
    // A handler assigned after ours stays.
    if (!form_) return;
    const auto* relay = form_->OnShortCut.target<ShortCutRelay>();
    if (relay && relay->owner == this) form_->OnShortCut = std::move(formShortCut_);
}

void TbsBusinessSkinForm::GiveBackAppRestore() noexcept {
    // A handler the application took since stays.
    if (!cl::Application) return;
    const auto* relay = cl::Application->OnRestore.target<AppRestoreRelay>();
    if (relay && relay->owner == this) cl::Application->OnRestore = nullptr;
}

// The application restored from the task bar: the frame shows again as the
// form left it.
void TbsBusinessSkinForm::AppRestoreHandler() {
    if (form_ && form_->HandleAllocated() && HasFrame()) RepaintFrame();
    if (form_ && form_->HandleAllocated()) CheckAppLayeredBorders();
}

void TbsBusinessSkinForm::ShortCutHandler(MSG& msg, bool& handled) {
    if (OnShortCut) OnShortCut(msg, handled);
    if (handled) return;
    const bool altOnly =
        (msg.message == WM_SYSKEYDOWN) && ::GetKeyState(VK_SHIFT) >= 0 && ::GetKeyState(VK_CONTROL) >= 0;
    if (altOnly && msg.wParam == VK_SPACE) handled = PopupSysMenuAtButton();
}

void TbsBusinessSkinForm::PopupSysMenu(cl::TPoint screen) {
    menus_->PopupSysMenu(screen, SystemMenuStateNow(), skinData_, MenuSkin());
}

// The menu's lines follow the component's own state.
SystemMenuState TbsBusinessSkinForm::SystemMenuStateNow() const {
    SystemMenuState state;
    state.Icons = borderIcons_;
    state.State = StateNow();
    state.RolledUp = rollUp_.RolledUp();
    state.Child = IsMDIChild();
    return state;
}

bool TbsBusinessSkinForm::PopupSysMenuAtButton() {
    const std::vector<skinframe::CaptionObject>& objects = buttons_.Objects();
    for (const skinframe::CaptionObject& object : objects) {
        if (object.Command != skinframe::StdCommand::SysMenu || !object.Visible || !object.Enabled) continue;
        RECT window{};
        ::GetWindowRect(form_->Handle(), &window);
        const cl::TRect& r = object.ObjectRect;
        menus_->PopupSysMenuRect(
            cl::TRect{r.Left + window.left, r.Top + window.top, r.Right + window.left, r.Bottom + window.top},
            SystemMenuStateNow(), skinData_, MenuSkin());
        return true;
    }
    return false;
}

void TbsBusinessSkinForm::Watch(skincore::TbsSkinData* value) {
    if (value) value->FreeNotification(this);
}

void TbsBusinessSkinForm::Unwatch(skincore::TbsSkinData* value) {
    // Still watched while the other field names it.
    if (value && value != skinData_ && value != menusSkinData_) value->RemoveFreeNotification(this);
}

void TbsBusinessSkinForm::SetSkinData(skincore::TbsSkinData* value) {
    skincore::TbsSkinData* old = skinData_;
    skinData_ = value;
    Unwatch(old);
    Watch(value);
    ChangeSkinData();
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
    if (component == skinData_) skinData_ = nullptr;
    if (component == menusSkinData_) menusSkinData_ = nullptr;
    if (quickCaption_ && component == quickCaption_->Images()) quickCaption_->SetImages(nullptr);
    if (quickCaption_ && component == quickCaption_->Hint()) quickCaption_->SetHint(nullptr);
    buttons_.UnlinkMenu(component);
    if (component == form_) {
        link_.Reset();
        form_ = nullptr;
    }
}

bool TbsBusinessSkinForm::HasFrame() const noexcept {
    return form_ && form_->BorderStyle() != cl::bsNone && form_->Parent() == nullptr;
}

skinframe::FrameInput TbsBusinessSkinForm::FrameInputNow(cl::TSize window) const {
    skinframe::FrameInput input;
    input.Window = window;
    input.Border = HasFrame() ? BorderOf(form_->BorderStyle()) : skinframe::FormBorder::None;
    input.Skin = skinSupport_ ? &skinFrame_ : nullptr;
    input.MaximizedChild = IsMaximizedMDIChild();
    return input;
}

skinframe::FrameGeometry TbsBusinessSkinForm::Frame() const {
    return skinframe::ComputeFrame(FrameInputNow(WindowSizeOf(form_->Handle())));
}

void TbsBusinessSkinForm::ChangeSkinData() {
    skinSupport_ = IsUsableSkin(skinData_);
    buttons_.Build(skinSupport_ ? skinData_ : nullptr);
    activeBitmap_.reset();
    inactiveBitmap_.reset();
    maskStripsSize_ = {-1, -1};
    if (skinSupport_) skinFrame_ = FrameOfSkin(*skinData_);
    UpdateButtonStates();
    layerBorder_->ApplySkin(skinSupport_ ? skinData_ : nullptr, form_);
    if (!form_ || !form_->HandleAllocated()) return;
    RestoreOldBounds();
    KeepWithinSizeLimits();
    // The client area changes with the frame: ask for it again.
    ::SetWindowPos(form_->Handle(), nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    UpdateRegion();
    form_->Invalidate();
    RepaintFrame();
    UpdateCaptionActive(::GetActiveWindow() == form_->Handle());
    if (OnChangeSkinData) OnChangeSkinData(this);
}

// A form smaller than the new skin allows is brought up to its minimum; a
// rolled-up or minimized one takes its caption's size.
void TbsBusinessSkinForm::KeepWithinSizeLimits() {
    const skinframe::SizeLimits limits = SizeLimitsNow();
    const bool minimized = StateNow() == skinframe::WindowState::Minimized;
    const bool collapsed = minimized || rollUp_.RolledUp();
    int width = form_->Width();
    int height = form_->Height();
    width = minimized ? limits.GetMinWidth() : std::max(width, limits.GetMinWidth());
    height = collapsed ? limits.GetMinHeight() : std::max(height, limits.GetMinHeight());
    if (minimized && ::IsIconic(form_->Handle())) return; // the platform holds the main form's place
    if (width != form_->Width() || height != form_->Height())
        form_->SetBounds(form_->Left(), form_->Top(), width, height);
}

void TbsBusinessSkinForm::SaveOldBounds() {
    if (!form_->HandleAllocated()) return;
    const cl::TRect bounds = cl::Bounds(form_->Left(), form_->Top(), form_->Width(), form_->Height());
    oldFormBounds_.Save(bounds, layerBorder_->Visible() && layerBorder_->FullBorder(), layerBorder_->Sizes().Border);
}

// The form with its full border takes the place the form had with or without
// one before the change.
void TbsBusinessSkinForm::RestoreOldBounds() {
    const std::optional<cl::TRect> bounds =
        oldFormBounds_.Restore(layerBorder_->Visible() && layerBorder_->FullBorder(), layerBorder_->Sizes().Border,
                               rollUp_.RolledUp(), SizeLimitsNow().GetMinHeight());
    if (!bounds || StateNow() != skinframe::WindowState::Normal) return;
    form_->SetBounds(bounds->Left, bounds->Top, bounds->Width(), bounds->Height());
}

void TbsBusinessSkinForm::UpdateRegion() {
    const skinframe::FrameGeometry frame = Frame();
    HWND window = form_->Handle();
    if (FullBorderInUse()) {
        // The whole window is client area: its frame lies around it.
        ::SetWindowRgn(window, nullptr, TRUE);
        return;
    }
    if (frame.Region == skinframe::RegionKind::Remove || frame.RegionRect.IsEmpty()) {
        ::SetWindowRgn(window, nullptr, TRUE);
        return;
    }
    // The window owns the region from here on.
    const cl::TRect& r = frame.RegionRect;
    HRGN region = frame.Region == skinframe::RegionKind::Mask ? MaskRegion(*skinData_, frame)
                                                              : ::CreateRectRgn(r.Left, r.Top, r.Right, r.Bottom);
    ::SetWindowRgn(window, region, TRUE);
}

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
    if (OnActivateCustomObject)
        rules.CustomObjectVisible = [this](const std::u16string& idName) {
            bool visible = false;
            OnActivateCustomObject(idName, visible);
            return visible;
        };
    buttons_.UpdateStates(rules);
    if (!useDefaultObjectHint_ || !skinData_) return;
    const skincore::TbsResourceStrData* strings = skinData_->ResourceStrData();
    buttons_.UpdateHints([strings](const skinframe::ObjectHintText& text) {
        return strings ? strings->GetResStr(text.Name) : cl::ustring(text.Text);
    });
}

void TbsBusinessSkinForm::LinkMenu(const std::u16string& idName, TbsSkinPopupMenu* menu, bool popupUp) {
    if (menu) menu->FreeNotification(this);
    buttons_.LinkMenu(idName, menu, popupUp);
}

// The pressed object's linked menu drops beside it; the object shows pressed
// until the menu closes.
bool TbsBusinessSkinForm::PopupLinkedMenu(int index) {
    const CaptionButtons::LinkedMenu link = buttons_.LinkedMenuOf(index);
    if (!link.Menu) return false;
    PaintFrameNow();
    TbsSkinPopupMenu& menu = *link.Menu;
    if (!menu.Host()) menu.SetHost(&menus_->Host());
    RECT window{};
    ::GetWindowRect(form_->Handle(), &window);
    const cl::TRect& r = buttons_.Objects()[static_cast<std::size_t>(index)].ObjectRect;
    auto released = [this] {
        buttons_.SetPressed(-1);
        buttons_.SetHot(-1);
        if (HasFrame()) PaintFrameNow();
    };
    menu.PopupFromRect(cl::OffsetRect(r, window.left, window.top), link.PopupUp);
    TbsSkinMenu& engine = menu.Host()->Engine();
    if (!engine.Visible()) {
        released();
        return true;
    }
    engine.OnMenuClose = [alive = alive_, released, previous = std::move(engine.OnMenuClose)](cl::TObject* sender) {
        if (previous) previous(sender);
        if (*alive) released();
    };
    return true;
}

void TbsBusinessSkinForm::SetUseDefaultObjectHint(bool value) {
    useDefaultObjectHint_ = value;
    UpdateButtonStates();
}

// The objects' events reach the component's own, and their hints its hint.
void TbsBusinessSkinForm::WireObjectEvents() {
    buttons_.OnMouseEnterEvent = [this](const std::u16string& idName) {
        if (OnMouseEnterEvent) OnMouseEnterEvent(idName);
    };
    buttons_.OnMouseLeaveEvent = [this](const std::u16string& idName) {
        if (OnMouseLeaveEvent) OnMouseLeaveEvent(idName);
    };
    buttons_.OnMouseMoveEvent = [this](const std::u16string& idName, cl::TPoint at, const cl::TRect& rect) {
        if (OnMouseMoveEvent) OnMouseMoveEvent(idName, at, rect);
    };
    buttons_.OnMouseDownEvent = [this](const std::u16string& idName, cl::TPoint at, const cl::TRect& rect,
                                       cl::TMouseButton button) {
        if (OnMouseDownEvent) OnMouseDownEvent(idName, at, rect, button);
    };
    buttons_.OnMouseUpEvent = [this](const std::u16string& idName, cl::TPoint at, const cl::TRect& rect,
                                     cl::TMouseButton button) {
        if (OnMouseUpEvent) OnMouseUpEvent(idName, at, rect, button);
    };
    buttons_.OnObjectHint = [this](const std::u16string& hint) { ShowObjectHintText(hint); };
}

void TbsBusinessSkinForm::ShowObjectHintText(const std::u16string& hint) {
    skincontrols::TbsSkinHint* skinHint = SkinHint();
    if (!showObjectHint_ || !skinHint) return;
    if (hint.empty())
        skinHint->HideHint();
    else
        skinHint->ActivateHint2(hint);
}

void TbsBusinessSkinForm::UpdateCaptionActive(bool active) {
    const bool changed = active != formActive_;
    formActive_ = active;
    // The title compares with its own state: after a skin change it starts
    // inactive and plays its activation on an active form.
    if (buttons_.ActivateAnimation(active)) StartAnimateTimer();
    if (!active) quickCaption_->FormDeactivated();
    if (!changed) return;
    if (active && OnActivate) OnActivate(this);
    if (!active && OnDeActivate) OnDeActivate(this);
}

// --- the window state

// The component's state; the main form, which the application minimizes,
// counts as minimized while the platform shows it so.
skinframe::WindowState TbsBusinessSkinForm::StateNow() const {
    if (windowState_ == cl::wsMinimized || (form_->HandleAllocated() && ::IsIconic(form_->Handle())))
        return skinframe::WindowState::Minimized;
    if (windowState_ == cl::wsMaximized) return skinframe::WindowState::Maximized;
    return skinframe::WindowState::Normal;
}

// The platform's and the system menu's state commands, as every other way
// in, go through the component's state; false leaves the command to the
// platform (a main form the application minimized comes back by it).
bool TbsBusinessSkinForm::RunStateCommand(UINT command) {
    if (!HasFrame() || IsMDIChild()) return false;
    HWND window = form_->Handle();
    switch (command) {
    case SC_MINIMIZE:
        SetWindowState(cl::wsMinimized);
        return true;
    case SC_MAXIMIZE:
        if (::IsIconic(window)) ::ShowWindow(window, SW_RESTORE);
        SetWindowState(cl::wsMaximized);
        return true;
    case SC_RESTORE:
        // A form rolled up in the normal state, or while maximized, rolls down first.
        if (!::IsIconic(window) &&
            (rollUp_.RolledUpWhileMaximized() || (rollUp_.RolledUp() && windowState_ == cl::wsNormal))) {
            SetRollUpState(false);
            return true;
        }
        if (::IsIconic(window) || windowState_ == cl::wsNormal) return false;
        SetWindowState(cl::wsNormal);
        return true;
    case kSysCommandRollUp:
        SetRollUpState(true);
        return true;
    case kSysCommandMinimizeToTray:
        MinimizeToTray();
        return true;
    default:
        return false;
    }
}

skinframe::RestoreStateInput TbsBusinessSkinForm::RestoreStateNow() const {
    const skinframe::WindowState state = StateNow();
    skinframe::RestoreStateInput input;
    input.Maximized = state == skinframe::WindowState::Maximized;
    input.Minimized = state == skinframe::WindowState::Minimized;
    input.RolledUp = rollUp_.RolledUp();
    input.MainForm = IsMainForm();
    return input;
}

bool TbsBusinessSkinForm::IsMainForm() const noexcept {
    return cl::Application && cl::Application->MainForm() == form_;
}

void TbsBusinessSkinForm::SetWindowState(cl::TWindowState value) {
    if (!form_->HandleAllocated()) return;
    if (!skinSupport_ && form_->BorderStyle() == cl::bsNone) {
        form_->SetWindowState(value);
        return;
    }
    if (value == windowState_) return;
    const cl::TWindowState previous = windowState_;
    // The application minimizes the main form; its state here stays.
    if (value != cl::wsMinimized || !IsMainForm()) windowState_ = value;
    switch (value) {
    case cl::wsNormal:
        if (previous == cl::wsMaximized && rollUp_.RolledUp() && !rollUpBeforeMaximize_) SetRollUpState(false);
        rollUpBeforeMaximize_ = false;
        DoRestore();
        break;
    case cl::wsMinimized:
        DoMinimize();
        break;
    case cl::wsMaximized:
        rollUpBeforeMaximize_ = rollUp_.RolledUp();
        DoMaximize();
        break;
    }
}

void TbsBusinessSkinForm::DoMinimize() {
    if (IsMainForm()) {
        cl::Application->Minimize();
    } else {
        if (!oldBounds_) oldBounds_ = form_->BoundsRect();
        const skinframe::SizeLimits limits = SizeLimitsNow();
        const cl::TPoint at = MinimizedPosition();
        form_->SetBounds(at.X, at.Y, limits.GetMinWidth(), limits.GetMinHeight());
        if (IsMDIChild()) MDIChildMinimized();
    }
    if (OnMinimize) OnMinimize(this);
}

cl::TPoint TbsBusinessSkinForm::MinimizedPosition() const {
    if (IsMDIChild()) return MDIChildMinimizedPosition();
    const skinframe::SizeLimits limits = SizeLimitsNow();
    const cl::TRect work = cl::MonitorAreaOf(form_->Handle(), true);
    std::vector<cl::TPoint> taken;
    for (int i = 0; cl::Screen && i < cl::Screen->FormCount(); ++i) {
        cl::TCustomForm* other = cl::Screen->Forms(i);
        if (other == form_ || (cl::Application && other == cl::Application->MainForm()) || !other->Visible()) continue;
        const TbsBusinessSkinForm* skinned = GetSkinFormComponent(other);
        if (skinned && skinned->WindowState() == cl::wsMinimized) taken.push_back({other->Left(), other->Top()});
    }
    return skinframe::MinimizedPosition(work, {limits.GetMinWidth(), limits.GetMinHeight()}, taken);
}

void TbsBusinessSkinForm::DoMaximize() {
    if (!oldBounds_) oldBounds_ = form_->BoundsRect();
    if (IsMDIChild()) {
        DoMaximizeMDIChild();
        return;
    }
    const cl::TRect area = cl::MonitorAreaOf(form_->Handle(), true);
    form_->SetBounds(area.Left, area.Top, area.Width(), area.Height());
    RepaintFrame();
    if (OnMaximize) OnMaximize(this);
}

// The platform maximized the window behind the component's back (its own
// show command): the component takes the state over, the platform keeps none.
void TbsBusinessSkinForm::TakeOverPlatformMaximize() {
    if (!HasFrame() || IsMDIChild() || !::IsZoomed(form_->Handle())) return;
    ::ShowWindow(form_->Handle(), SW_RESTORE);
    windowState_ = cl::wsNormal;
    SetWindowState(cl::wsMaximized);
}

void TbsBusinessSkinForm::DoRestore() {
    rollUp_.ClearMaximized();
    if (IsMainForm() && ::IsIconic(form_->Handle())) cl::Application->Restore();
    if (oldBounds_) {
        const cl::TRect r = *oldBounds_;
        oldBounds_.reset();
        form_->SetBounds(r.Left, r.Top, r.Width(), r.Height());
    }
    RepaintFrame();
    if (IsMDIChild()) MDIChildRestored();
    if (OnRestore) OnRestore(this);
}

void TbsBusinessSkinForm::HandleCaptionDoubleClick() {
    skinframe::CaptionState s;
    s.Sizeable = skinframe::IsSizeable(BorderOf(form_->BorderStyle()), false);
    s.State = StateNow();
    s.RolledUp = rollUp_.RolledUp();
    s.RolledUpWhileMaximized = rollUp_.RolledUpWhileMaximized();
    s.MaximizeIcon = borderIcons_.Maximize;
    switch (skinframe::CaptionDoubleClick(s)) {
    case skinframe::DoubleClickAction::Restore:
        SetWindowState(cl::wsNormal);
        break;
    case skinframe::DoubleClickAction::Maximize:
        SetWindowState(cl::wsMaximized);
        break;
    case skinframe::DoubleClickAction::ToggleRollUp:
        SetRollUpState(!rollUp_.RolledUp());
        break;
    }
}

void TbsBusinessSkinForm::SetRollUpState(bool value) {
    if (!form_->HandleAllocated() || value == rollUp_.RolledUp()) return;
    skinframe::RollUpContext context;
    context.RollUpIcon = borderIcons_.RollUp;
    context.State = StateNow();
    context.Height = form_->Height();
    skinframe::SizeLimits limits = SizeLimitsNow();
    limits.RolledUp = true;
    context.MinHeight = limits.GetMinHeight();
    std::vector<skinframe::HeightStep> steps;
    if (!rollUp_.Set(value, context, steps)) return;
    for (const skinframe::HeightStep& step : steps) {
        if (step.What == skinframe::HeightStep::Kind::ClientHeight)
            form_->SetClientHeight(step.Value);
        else
            form_->SetHeight(step.Value);
    }
    RepaintFrame();
}

void TbsBusinessSkinForm::SetSkinRibbon(SkinRibbonLink* value) {
    if (skinRibbon_ == value) return;
    if (skinRibbon_) skinRibbon_->SkinFormLinked(nullptr);
    skinRibbon_ = value;
    if (skinRibbon_) skinRibbon_->SkinFormLinked(this);
}

void TbsBusinessSkinForm::MoveWithinLimits(RECT& dragRect) {
    RECT* rect = &dragRect;
    HWND window = form_->Handle();
    RECT bounds{};
    ::GetWindowRect(window, &bounds);
    // A maximized window stays where it is.
    if (windowState_ == cl::wsMaximized && form_->Parent() == nullptr) {
        *rect = bounds;
        return;
    }
    if (!magnetic_) return;
    const int w = bounds.right - bounds.left;
    const int h = bounds.bottom - bounds.top;
    const cl::TRect work = cl::MonitorAreaOf(window, true);
    POINT cursor{};
    ::GetCursorPos(&cursor);
    int x = rect->left;
    int y = rect->top;
    snap_.Position(x, y, w, h, work, {cursor.x, cursor.y}, nullptr);
    *rect = {x, y, x + w, y + h};
}

cl::TPoint TbsBusinessSkinForm::WindowPointOf(cl::TPoint screenPoint) const {
    RECT r{};
    ::GetWindowRect(form_->Handle(), &r);
    return {screenPoint.X - r.left, screenPoint.Y - r.top};
}

void TbsBusinessSkinForm::TrackHot(cl::TPoint screenPoint) {
    int over = buttons_.ObjectAt(WindowPointOf(screenPoint));
    // While a button is held only that one lights up.
    if (buttons_.Pressed() >= 0 && over != buttons_.Pressed()) over = -1;
    if (!buttons_.SetHot(over)) return;
    PaintFrameNow();
    if (buttons_.Morphing()) StartMorphTimer();
    if (buttons_.ObjectsAnimating()) StartAnimateTimer();
}

void TbsBusinessSkinForm::StartAnimateTimer() {
    if (!animateTimer_ && form_->HandleAllocated())
        animateTimer_ = ::SetTimer(form_->Handle(), kAnimateTimerId, kAnimateIntervalMs, nullptr) != 0;
}

void TbsBusinessSkinForm::StartMorphTimer() {
    if (!morphTimer_) morphTimer_ = ::SetTimer(form_->Handle(), kMorphTimerId, kMorphIntervalMs, nullptr) != 0;
}

void TbsBusinessSkinForm::MorphTick() {
    const bool running = buttons_.TickMorph();
    if (HasFrame()) PaintFrameNow();
    if (running) return;
    ::KillTimer(form_->Handle(), kMorphTimerId);
    morphTimer_ = false;
}

void TbsBusinessSkinForm::AnimateTick() {
    bool repaint = false;
    const bool running = buttons_.TickAnimation(repaint);
    if (repaint && HasFrame()) PaintFrameNow();
    if (running) return;
    ::KillTimer(form_->Handle(), kAnimateTimerId);
    animateTimer_ = false;
}

// A button only asks for its command: the form is never closed or freed
// inside its own window procedure.
void TbsBusinessSkinForm::RunButton(int index) {
    HWND window = form_->Handle();
    switch (buttons_.Objects()[static_cast<std::size_t>(index)].Command) {
    case skinframe::StdCommand::Close:
        ::PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    case skinframe::StdCommand::Minimize:
        SetWindowState(cl::wsMinimized);
        break;
    case skinframe::StdCommand::Maximize:
        SetWindowState(windowState_ == cl::wsMaximized ? cl::wsNormal : cl::wsMaximized);
        break;
    case skinframe::StdCommand::RollUp:
        SetRollUpState(!rollUp_.RolledUp());
        break;
    case skinframe::StdCommand::MinimizeToTray:
        MinimizeToTray();
        break;
    case skinframe::StdCommand::SysMenu:
        PopupSysMenuAtButton();
        break;
    default:
        break;
    }
}

// --- quick buttons in the caption

cl::TCustomImageList* TbsBusinessSkinForm::QuickImageList() const noexcept {
    return quickCaption_->Images();
}

void TbsBusinessSkinForm::SetQuickImageList(cl::TCustomImageList* value) {
    if (cl::TCustomImageList* old = quickCaption_->Images()) old->RemoveFreeNotification(this);
    quickCaption_->SetImages(value);
    if (value) value->FreeNotification(this);
    if (form_ && form_->HandleAllocated() && HasFrame()) RepaintFrame();
    if (form_ && form_->HandleAllocated()) CheckAppLayeredBorders();
}

bool TbsBusinessSkinForm::QuickButtonsShowDivider() const noexcept {
    return quickCaption_->ShowDivider();
}

void TbsBusinessSkinForm::SetQuickButtonsShowDivider(bool value) {
    quickCaption_->SetShowDivider(value);
    if (form_ && form_->HandleAllocated() && HasFrame()) RepaintFrame();
    if (form_ && form_->HandleAllocated()) CheckAppLayeredBorders();
}

void TbsBusinessSkinForm::LayoutQuickButtons() {
    for (const skinframe::CaptionObject& o : buttons_.Objects())
        if (o.Kind == skinframe::CaptionObjectKind::Caption)
            return quickCaption_->Layout(o.ObjectRect, skinData_, formActive_);
}

skincontrols::TbsSkinHint* TbsBusinessSkinForm::SkinHint() const noexcept {
    return quickCaption_->Hint();
}

void TbsBusinessSkinForm::SetSkinHint(skincontrols::TbsSkinHint* value) {
    if (skincontrols::TbsSkinHint* old = quickCaption_->Hint()) old->RemoveFreeNotification(this);
    quickCaption_->SetHint(value);
    if (value) value->FreeNotification(this);
}

bool TbsBusinessSkinForm::QuickButtonsShowHint() const noexcept {
    return quickCaption_->ShowHint();
}

void TbsBusinessSkinForm::SetQuickButtonsShowHint(bool value) noexcept {
    quickCaption_->SetShowHint(value);
}

// The quick buttons take the mouse where the form draws its own caption.
bool TbsBusinessSkinForm::QuickButtonsShow() const {
    return CaptionPartsShow() && skinSupport_ && quickCaption_->InUse();
}

int TbsBusinessSkinForm::HitTestAt(cl::TPoint screenPoint) {
    const skinframe::FrameGeometry frame = Frame();
    RECT r{};
    ::GetWindowRect(form_->Handle(), &r);
    const skinframe::HitContext context = HitContextOf(frame);
    return static_cast<int>(skinframe::FrameHitTest(frame, context, screenPoint, cl::FromRECT(r)));
}

skinframe::HitContext TbsBusinessSkinForm::HitContextOf(const skinframe::FrameGeometry& frame) {
    HWND window = form_->Handle();
    skinframe::HitContext context;
    skinframe::HitState& state = context.State;
    state.Maximized = windowState_ == cl::wsMaximized;
    state.Minimized = ::IsIconic(window) != FALSE || windowState_ == cl::wsMinimized;
    state.Sizeable = skinframe::IsSizeable(BorderOf(form_->BorderStyle()), false);
    state.RolledUp = rollUp_.RolledUp();
    state.ObjectActive = buttons_.Hot() >= 0;
    state.SizeMove = sizeMove_;
    if (frame.Look == skinframe::FrameLook::Default) {
        context.DefaultCaption = buttons_.LayoutDefault(frame);
        return context;
    }
    buttons_.Layout(skinFrame_, frame);
    for (const skinframe::CaptionObject& o : buttons_.Objects()) {
        if (o.Kind == skinframe::CaptionObjectKind::Caption)
            context.CaptionObjectRect = o.ObjectRect;
        else if (o.Visible)
            context.ObjectRects.push_back(o.ObjectRect);
    }
    context.BorderW = skinFrame_.BorderW;
    context.QuickButtonsWidth = quickCaption_->Width();
    context.Mask = MaskStripsAt(frame);
    return context;
}

namespace {

skinframe::MaskStrip MaskStripOf(const skincore::TbsBitmap& strip) {
    skinframe::MaskStrip result;
    if (strip.Empty()) return result;
    const skincore::ConstSkinPixels pixels = skincore::ViewOf(strip);
    if (pixels.Empty()) return result;
    result.Width = pixels.Width;
    result.Height = pixels.Height;
    result.Black.reserve(static_cast<std::size_t>(result.Width) * static_cast<std::size_t>(result.Height));
    for (int y = 0; y < result.Height; ++y) {
        const std::uint32_t* row = pixels.Bits + static_cast<std::ptrdiff_t>(y) * pixels.Width;
        for (int x = 0; x < result.Width; ++x) result.Black.push_back((row[x] & 0xFFFFFFu) == 0 ? 1 : 0);
    }
    return result;
}

} // namespace

// Made again only when the window's size changed.
const skinframe::MaskStrips* TbsBusinessSkinForm::MaskStripsAt(const skinframe::FrameGeometry& frame) {
    if (!skinSupport_ || skinData_->FMask.Empty()) return nullptr;
    if (maskStripsSize_ == frame.Window) return &maskStrips_;
    skincore::TbsBitmap mask;
    skinData_->FMask.AssignTo(mask);
    const skincore::TbsSkinDivision fresh = frame.Cut.Division();
    skincore::TbsBitmap top, left, right, bottom;
    skincore::CreateSkinMaskImages(skinData_->Cut.Division(), fresh, skincore::ViewOf(mask), top, left, right, bottom,
                                   frame.Window.cx, frame.Window.cy);
    maskStrips_ = {MaskStripOf(top), MaskStripOf(left), MaskStripOf(right), MaskStripOf(bottom)};
    maskStripsSize_ = frame.Window;
    return &maskStrips_;
}

skinframe::SizeLimits TbsBusinessSkinForm::SizeLimitsNow() const {
    const cl::TSizeConstraints& own = form_->Constraints();
    skinframe::SizeLimits limits;
    limits.MinWidth = own.MinWidth();
    limits.MinHeight = own.MinHeight();
    limits.MaxWidth = own.MaxWidth();
    limits.MaxHeight = own.MaxHeight();
    limits.Border = BorderOf(form_->BorderStyle());
    limits.Skin = skinSupport_ ? &skinFrame_ : nullptr;
    limits.Minimized = windowState_ == cl::wsMinimized || (form_->HandleAllocated() && ::IsIconic(form_->Handle()));
    limits.RolledUp = rollUp_.RolledUp();
    if (form_->HandleAllocated()) {
        const cl::TRect work = cl::MonitorAreaOf(form_->Handle(), true);
        limits.MonitorArea = {work.Width(), work.Height()};
    }
    return limits;
}

void TbsBusinessSkinForm::HandleGetMinMaxInfo(cl::TWMGetMinMaxInfo view) {
    MINMAXINFO* info = view.MinMaxInfo();
    const skinframe::SizeLimits limits = SizeLimitsNow();
    info->ptMinTrackSize = {limits.GetMinWidth(), limits.GetMinHeight()};
    info->ptMaxTrackSize = {limits.GetMaxWidth(), limits.GetMaxHeight()};
    // A maximized form covers the work area of its monitor, no more.
    info->ptMaxSize = {limits.MonitorArea.cx, limits.MonitorArea.cy};
    if (form_->Parent() == nullptr) {
        const cl::TRect monitor = cl::MonitorAreaOf(form_->Handle(), false);
        const cl::TRect work = cl::MonitorAreaOf(form_->Handle(), true);
        info->ptMaxPosition = {work.Left - monitor.Left, work.Top - monitor.Top};
    }
    view.Message.Result = 0;
}

// An MDI client window takes the skin's MDI picture when it has one, and the
// work-space colour where a form takes the face colour.
void TbsBusinessSkinForm::PaintClientBackground(HDC dc, cl::TSize size, bool mdiClient) const {
    skincore::TbsBitmap picture;
    bool stretch = skinSupport_ && skinData_->Cut.StretchEffect;
    const int mdiIndex = skinSupport_ && mdiClient ? skinData_->MDIBGPictureIndex : -1;
    if (mdiIndex >= 0 && mdiIndex < skinData_->FActivePictures.Count() &&
        !skinData_->FActivePictures[mdiIndex]->Empty()) {
        skinData_->FActivePictures[mdiIndex]->AssignTo(picture);
        stretch = skinData_->MDIBGStretchEffect;
    } else if (skinSupport_) {
        BackgroundPicture(*skinData_, picture);
    }
    if (picture.Empty() || picture.Width() <= 0 || picture.Height() <= 0) {
        const RECT client{0, 0, size.cx, size.cy};
        ::FillRect(dc, &client, ::GetSysColorBrush(mdiClient ? COLOR_APPWORKSPACE : COLOR_BTNFACE));
        // A skin without a client picture shows the plain face alone.
        if (!skinSupport_) DrawLogo(dc, size);
        return;
    }
    FillWithPicture(dc, picture, size, stretch);
    DrawLogo(dc, size);
}

cl::TBitmap& TbsBusinessSkinForm::LogoBitMap() {
    if (!logo_) logo_ = std::make_unique<cl::TBitmap>();
    return *logo_;
}

void TbsBusinessSkinForm::DrawLogo(HDC dc, cl::TSize client) const {
    if (!logo_ || logo_->Empty()) return;
    if (logo_->Transparent() != logoTransparent_) logo_->SetTransparent(logoTransparent_);
    const cl::TPoint at = skinframe::LogoPosition(client, {logo_->Width(), logo_->Height()});
    cl::TCanvas canvas;
    canvas.SetHandle(dc);
    canvas.Draw(at.X, at.Y, *logo_);
    canvas.SetHandle(nullptr);
}

void TbsBusinessSkinForm::EnableShadow(bool showShadow, bool hideFormBefore) {
    if (showShadow == showShadow_) return;
    showShadow_ = showShadow;
    if (!form_->HandleAllocated()) return;
    HWND window = form_->Handle();
    const bool hide = hideFormBefore && ::IsWindowVisible(window);
    if (hide) ::ShowWindow(window, SW_HIDE);
    SetDropShadow(window, showShadow);
    if (hide) ::ShowWindow(window, SW_SHOWNA);
}

void TbsBusinessSkinForm::HandleSkinMessage(cl::TMessage& message) {
    auto* skin = reinterpret_cast<skincore::TbsSkinData*>(message.WParam);
    switch (message.Msg) {
    case skincore::WM_BEFORECHANGESKINDATA:
        OnBeforeChange(skin);
        break;
    case skincore::WM_CHANGESKINDATA:
        OnChange(skin);
        break;
    default:
        if (OnAfterChangeSkinData) OnAfterChangeSkinData(this);
        break;
    }
}

void TbsBusinessSkinForm::OnBeforeChange(skincore::TbsSkinData* skin) {
    if (skin != skinData_ || !skin) return;
    SaveOldBounds();
    stopPainting_ = true;
    skinSupport_ = false;
    layerBorder_->Hide();
    buttons_.Clear();
    activeBitmap_.reset();
    inactiveBitmap_.reset();
    maskStripsSize_ = {-1, -1};
    BeforeChangeControlsSkinData(skin, form_);
    ForEachSkinComponent([](TbsSkinComponent& component) { component.BeforeChangeSkinData(); });
    if (OnBeforeChangeSkinData) OnBeforeChangeSkinData(this);
}

void TbsBusinessSkinForm::OnChange(skincore::TbsSkinData* skin) {
    stopPainting_ = false;
    if (skin && skin == skinData_) ChangeSkinData();
    // Controls of this form that use the changed skin, whichever skin the form uses.
    ChangeControlsSkinData(skin, form_);
    ForEachSkinComponent([](TbsSkinComponent& component) { component.ChangeSkinData(); });
}

void TbsBusinessSkinForm::ForEachSkinComponent(const std::function<void(TbsSkinComponent&)>& step) const {
    for (int i = 0; i < form_->ComponentCount(); ++i)
        if (auto* component = dynamic_cast<TbsSkinComponent*>(form_->Components(i))) step(*component);
}

// --- the walks over the controls

void TbsBusinessSkinForm::BeforeChangeControlsSkinData(skincore::TbsSkinData* skin, cl::TControl* control) {
    if (auto* skinned = dynamic_cast<skincontrols::TbsSkinControl*>(control))
        if (!skin || skinned->SkinData() == skin) skinned->BeforeChangeSkinData();
    auto* container = dynamic_cast<cl::TWinControl*>(control);
    if (!container) return;
    for (int i = 0; i < container->ControlCount(); ++i) {
        cl::TControl* child = container->Controls(i);
        if (child->IsWindowed()) {
            BeforeChangeControlsSkinData(skin, child);
        } else if (auto* graphic = dynamic_cast<skincontrols::TbsGraphicSkinControl*>(child)) {
            if (!skin || graphic->SkinData() == skin) graphic->BeforeChangeSkinData();
        }
    }
}

namespace {

// The per-control step of a skin change: the first class that matches decides.
// Edits, labels, tree and list views and bevels join here as they come, each
// through its own ChangeSkinData.
void ChangeOneControlSkin(skincore::TbsSkinData* skin, cl::TControl* control) {
    if (auto* windowed = dynamic_cast<skincontrols::TbsSkinControl*>(control)) {
        if (!skin || windowed->SkinData() == skin) windowed->ChangeSkinData();
        return;
    }
    if (auto* graphic = dynamic_cast<skincontrols::TbsGraphicSkinControl*>(control)) {
        if (!skin || graphic->SkinData() == skin) graphic->ChangeSkinData();
        return;
    }
    if (auto* list = dynamic_cast<skincontrols::TbsSkinCustomListView*>(control)) {
        if (!skin || list->SkinData() == skin) list->ChangeSkinData();
        return;
    }
    if (auto* tree = dynamic_cast<skincontrols::TbsSkinCustomTreeView*>(control)) {
        if (!skin || tree->SkinData() == skin) tree->ChangeSkinData();
        return;
    }
}

} // namespace

void TbsBusinessSkinForm::ChangeControlsSkinData(skincore::TbsSkinData* skin, cl::TControl* control) {
    ChangeOneControlSkin(skin, control);
    auto* container = dynamic_cast<cl::TWinControl*>(control);
    if (!container) return;
    for (int i = 0; i < container->ControlCount(); ++i) {
        cl::TControl* child = container->Controls(i);
        if (child->IsWindowed())
            ChangeControlsSkinData(skin, child);
        else
            ChangeOneControlSkin(skin, child);
    }
}

// --- painting

void TbsBusinessSkinForm::PaintFrameNow() {
    if (stopPainting_ && !skinSupport_) return;
    if (FullBorderInUse()) {
        // The caption shows in the layered border's top strip.
        layerBorder_->UpdateBorder();
        return;
    }
    cl::WindowDC own(form_->Handle());
    PaintFrame(own.Handle());
}

void TbsBusinessSkinForm::PaintFrame(HDC dc) {
    if (stopPainting_ && !skinSupport_) return;
    if (FullBorderInUse()) return;
    const skinframe::FrameGeometry frame = Frame();
    if (frame.Look == skinframe::FrameLook::None) return;
    if (skinSupport_ && (frame.Window.cx < skinFrame_.FormMinWidth || frame.Window.cy < skinFrame_.FormMinHeight))
        return;
    cl::SavedDC saved(dc);
    if (!frame.Client.IsEmpty())
        ::ExcludeClipRect(dc, frame.Client.Left, frame.Client.Top, frame.Client.Right, frame.Client.Bottom);
    if (frame.Look == skinframe::FrameLook::Skinned)
        PaintSkinnedFrame(dc, frame);
    else
        PaintDefaultFrame(dc, frame);
}

void TbsBusinessSkinForm::PaintSkinnedFrame(HDC dc, const skinframe::FrameGeometry& frame) {
    const bool inactivePicture = !formActive_ && !skinData_->FInActivePicture.Empty();
    std::unique_ptr<skincore::TbsBitmap>& made = inactivePicture ? inactiveBitmap_ : activeBitmap_;
    // Made once per skin.
    if (!made) {
        made = std::make_unique<skincore::TbsBitmap>();
        (inactivePicture ? skinData_->FInActivePicture : skinData_->FPicture).AssignTo(*made);
    }
    skincore::TbsBitmap& picture = *made;
    const skincore::TbsSkinDivision fresh = frame.Cut.Division();
    // Four strips, the caption objects drawn into the top one, four blits.
    skincore::TbsBitmap left, top, right, bottom;
    skincore::CreateSkinBorderImages(skinData_->Cut, fresh, left, top, right, bottom, skincore::ViewOf(picture),
                                     {0, 0, picture.Width(), picture.Height()}, frame.Window.cx, frame.Window.cy);
    buttons_.Layout(skinFrame_, frame);
    LayoutQuickButtons();
    if (!top.Empty()) {
        buttons_.Draw(top, formActive_, RestoreStateNow());
        quickCaption_->Draw(top, skinData_);
        buttons_.DrawTitle(top, FrameCaption(), formActive_, quickCaption_->InUse() ? quickCaption_->Count() : 0,
                           quickCaption_->InUse() ? quickCaption_->Images()->Width() : 0);
    }
    const bool render = !formActive_ && !inactivePicture && skinData_->AutoRenderingInActiveImage;
    const int topHeight = top.Empty() ? 0 : top.Height();
    const std::pair<skincore::TbsBitmap*, cl::TPoint> strips[] = {
        {&top, {0, 0}},
        {&left, {0, topHeight}},
        {&right, {frame.Window.cx - right.Width(), topHeight}},
        {&bottom, {0, frame.Window.cy - bottom.Height()}},
    };
    for (const auto& [strip, at] : strips) {
        if (strip->Empty()) continue;
        if (render) RenderInactive(*strip, skinData_->InActiveEffect);
        ::BitBlt(dc, at.X, at.Y, strip->Width(), strip->Height(), static_cast<HDC>(strip->DC()), 0, 0, SRCCOPY);
    }
}

void TbsBusinessSkinForm::PaintDefaultFrame(HDC dc, const skinframe::FrameGeometry& frame) {
    const int w = frame.Window.cx;
    const int h = frame.Window.cy;
    const int b = skinframe::kDefaultBorder;
    const cl::TRect bar{b, b, w - b, b + frame.CaptionHeight};
    FillRect(dc, bar, COLOR_BTNFACE);
    const cl::TRect left = buttons_.LayoutDefault(frame);
    const cl::TRect caption{std::max(bar.Left, left.Left), bar.Top, std::min(bar.Right, left.Right), bar.Bottom};
    // Stripes alternate light and shadow behind the caption text.
    for (int i = 0; i < frame.CaptionHeight - 4; ++i)
        FillRect(dc, {caption.Left + 2, caption.Top + 2 + i, caption.Right - 2, caption.Top + 3 + i},
                 i % 2 == 0 ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW);
    const cl::ustring text = FrameCaption();
    if (OnCaptionPaint) {
        OnCaptionPaint(dc, caption, formActive_);
    } else if (!text.empty()) {
        SIZE extent{};
        const auto* chars = reinterpret_cast<const wchar_t*>(text.c_str());
        ::GetTextExtentPoint32W(dc, chars, static_cast<int>(text.size()), &extent);
        const int x = caption.Left + caption.Width() / 2 - extent.cx / 2;
        FillRect(dc, {x - 2, caption.Top, x + extent.cx + 2, caption.Bottom}, COLOR_BTNFACE);
        ::SetBkMode(dc, TRANSPARENT);
        ::SetTextColor(dc, ::GetSysColor(formActive_ ? COLOR_BTNTEXT : COLOR_BTNSHADOW));
        ::TextOutW(dc, x, caption.Top + (caption.Height() - extent.cy) / 2, chars, static_cast<int>(text.size()));
    }
    buttons_.DrawDefault(dc);
    DrawBevel(dc, {0, 0, w, h}, COLOR_3DLIGHT, COLOR_3DDKSHADOW);
    DrawBevel(dc, {1, 1, w - 1, h - 1}, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
    DrawBevel(dc, {2, 2, w - 2, h - 2}, COLOR_BTNFACE, COLOR_BTNFACE);
}

} // namespace skinforms
