#include "skin/controls/buttons/TbsSkinButton.h"

#include "classlib/gui/actions/TControlActionLink.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "skin/controls/base/SkinControlMessages.h"
#include "skin/controls/buttons/ActionImage.h"
#include "skin/controls/model/ButtonGlyphs.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"

#include <windows.h>

namespace skincontrols {

TbsSkinButton::TbsSkinButton(cl::TComponent* owner) : TbsSkinCustomControl(owner) {
    SetSkinDataName(u"button");
    SetBounds(0, 0, 75, 25);
    SetTabStop(true);
    IncludeControlStyle(cl::csSetCaption);
    // The behaviour and the group rules click; the class library must not.
    ExcludeControlStyle(cl::csClickEvents);
    behaviour_.OnChange = [this] { StartMorphOrRepaint(); };
    morph_.TowardsHot = [this] { return behaviour_.Hot() || (Focused() && canFocused_); };
    morph_.OnRepaint = [this] { Repaint(); };
    frames_.OnRepaint = [this] { Repaint(); };
    behaviour_.OnClick = [this] { BehaviourClick(); };
}

TbsSkinButton::~TbsSkinButton() {
    BeforeDestruction();
    if (images_ != nullptr) images_->RemoveFreeNotification(this);
}

// --- properties

void TbsSkinButton::SetCheckedMode(bool value) {
    if (value == rules_.CheckedMode()) return;
    rules_.SetCheckedMode(value);
    if (value)
        SetGroupIndex(-1);
    else if (rules_.GroupIndex() == -1)
        SetGroupIndex(0);
}

void TbsSkinButton::SetGroupIndex(int value) {
    rules_.SetGroupIndex(value);
    if (value != 0) SetCanFocused(false);
}

void TbsSkinButton::SetDown(bool value) {
    down_ = value;
    Invalidate();
    if (rules_.ReleasesGroup(value)) UpdateGroup();
}

void TbsSkinButton::SetDownState(bool value) {
    downState_ = value;
    Invalidate();
}

void TbsSkinButton::SetCanFocused(bool value) {
    canFocused_ = value;
    SetTabStop(value);
}

void TbsSkinButton::SetDefault(bool value) {
    default_ = value;
    if (!HandleAllocated() || !canFocused_) return;
    // Every button of the form works out again which one Enter reaches.
    if (cl::TCustomForm* form = GetParentForm())
        form->Perform(cl::CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(form->ActiveControl()));
}

void TbsSkinButton::SetUseSkinFontColor(bool value) {
    useSkinFontColor_ = value;
    Invalidate();
}

void TbsSkinButton::SetUseSkinSize(bool value) {
    useSkinSize_ = value;
    Binding().Sizing().SetUseSkinSize(value);
    if (HandleAllocated()) ChangeSkinData();
}

void TbsSkinButton::SetGlyph(const cl::TBitmap& glyph) {
    glyph_.SetGlyph(glyph);
    Invalidate();
}

void TbsSkinButton::SetNumGlyphs(int value) {
    if (glyph_.SetNumGlyphs(value)) Invalidate();
}

void TbsSkinButton::SetLayout(skincore::TbsButtonLayout value) {
    glyph_.SetLayout(value);
    Invalidate();
}

void TbsSkinButton::SetMargin(int value) {
    if (glyph_.SetMargin(value)) Invalidate();
}

void TbsSkinButton::SetSpacing(int value) {
    glyph_.SetSpacing(value);
    Invalidate();
}

void TbsSkinButton::SetImageList(cl::TCustomImageList* value) {
    if (images_ != nullptr) images_->RemoveFreeNotification(this);
    images_ = value;
    if (value != nullptr) value->FreeNotification(this);
    Invalidate();
}

void TbsSkinButton::SetImageIndex(int value) {
    imageIndex_ = value;
    Invalidate();
}

void TbsSkinButton::Notification(cl::TComponent* component, cl::TOperation operation) {
    TbsSkinCustomControl::Notification(component, operation);
    if (operation == cl::opRemove && component == images_) images_ = nullptr;
}

void TbsSkinButton::UpdateGroup() {
    if (Parent() == nullptr) return;
    for (int i = 0; i < Parent()->ControlCount(); ++i) {
        auto* other = dynamic_cast<TbsSkinButton*>(Parent()->Controls(i));
        if (other != nullptr && other != this && other->GroupIndex() == GroupIndex() && other->down_)
            other->SetDown(false);
    }
}

// --- state

bool TbsSkinButton::ShowsDefault() const {
    return default_ && canFocused_ && active_ && !Focused();
}

nx::ControlState TbsSkinButton::PaintState() const {
    nx::ControlState state = ButtonPaintState(behaviour_, down_ || downState_, ShowsDefault());
    state.Enabled = Enabled();
    state.Focused = state.Focused && canFocused_;
    return state;
}

skinmodel::FacePick TbsSkinButton::CurrentFace() const {
    const double weight = CanMorphing() ? morph_.Weight() : 0.0;
    return skinmodel::PickStateFace(face_.Rects(), PaintState(), skinmodel::FaceOrder::PushButton, weight);
}

bool TbsSkinButton::CanAnimate() const {
    return FIndex() != -1 && SkinData() != nullptr && SkinData()->EnableSkinEffects && frames_.HasStrip();
}

bool TbsSkinButton::CanMorphing() const {
    return face_.Morphing() && FIndex() != -1 && SkinData() != nullptr && SkinData()->EnableSkinEffects;
}

void TbsSkinButton::StartMorphOrRepaint() {
    if (CanMorphing()) morph_.Start();
    Invalidate();
}

void TbsSkinButton::ChangeSkinData() {
    morph_.Stop();
    frames_.Stop();
    TbsSkinCustomControl::ChangeSkinData();
    morph_.Settle(CanMorphing() && (behaviour_.Hot() || (Focused() && canFocused_)));
    if (behaviour_.Hot()) PostToSelf(WM_SHOWGLOWLAYER);
}

void TbsSkinButton::BeforeChangeSkinData() {
    TbsSkinCustomControl::BeforeChangeSkinData();
    glow_.HideNow();
}

// --- glow frame

ButtonGlow::Placement TbsSkinButton::GlowPlacement() {
    ButtonGlow::Placement at;
    at.skin = SkinData();
    at.element = Binding().ElementAs<skincore::TbsDataSkinButtonControl>();
    at.mode = Binding().Sizing().Mode();
    at.useSkinSize = useSkinSize_;
    at.alwaysShow = alwaysShowGlow_;
    const cl::TCustomForm* form = GetParentForm();
    at.topMost = form != nullptr && form->FormStyle() == cl::fsStayOnTop;
    at.size = {Width(), Height()};
    at.screenOrigin = ClientOrigin();
    return at;
}

void TbsSkinButton::ShowLayer() {
    GetSkinData();
    glow_.Show(GlowPlacement());
}

void TbsSkinButton::HideLayer() {
    GetSkinData();
    glow_.Hide(GlowPlacement());
}

void TbsSkinButton::PostToSelf(unsigned message) {
    if (HandleAllocated()) PostMessageW(Handle(), message, 0, 0);
}

void TbsSkinButton::RefreshButton() {
    behaviour_.MouseLeave();
    down_ = false;
    morph_.Settle(false);
    frames_.Stop();
    Invalidate();
}

cl::TBasicAction* TbsSkinButton::Action() const noexcept {
    return actionLink_ ? actionLink_->Action() : nullptr;
}

void TbsSkinButton::SetAction(cl::TBasicAction* action) {
    if (!action && !actionLink_) return;
    if (!actionLink_) actionLink_ = std::make_unique<cl::TControlActionLink>(this);
    actionLink_->SetAction(action);
}

// A button without a glyph of its own shows the linked action's image.
void TbsSkinButton::TakeActionImage() {
    if (!glyph_.Empty()) return;
    const std::optional<ActionImage> image = ActionImageOf(Action());
    if (!image) return;
    SetImageList(image->Images);
    SetImageIndex(image->Index);
}

// --- clicks

void TbsSkinButton::ButtonClick() {
    if (canFocused_)
        if (cl::TCustomForm* form = GetParentForm()) form->SetModalResult(modalResult_);
    Click();
}

// A grouped or checked-mode button clicks when it goes down, not on release.
void TbsSkinButton::BehaviourClick() {
    if (Grouped() && inMouseUp_) return;
    ButtonClick();
}

void TbsSkinButton::Apply(const skinmodel::DownChange& change) {
    if (change.Down) SetDown(*change.Down);
    if (change.Click) ButtonClick();
}

// --- skin

void TbsSkinButton::GetSkinData() {
    TbsSkinCustomControl::GetSkinData();
    face_.Read(Binding(), frames_, true);
}

bool TbsSkinButton::WantsRegion() const {
    return useSkinSize_;
}

cl::TColor TbsSkinButton::SkinFontColor(bool down, bool mouseIn) const {
    if (!Enabled()) return face_.DisabledFontColor();
    if (!useSkinFontColor_) return const_cast<TbsSkinButton*>(this)->DefaultFont().Color();
    return face_.StateFontColor(down, mouseIn);
}

// --- painting

void TbsSkinButton::DrawCaption(cl::TCanvas& canvas, const cl::TRect& r, cl::TColor color, bool down, bool mouseIn) {
    face_.SetFont(canvas, UseSkinFont() && FIndex() != -1, DefaultFont(), color);
    canvas.Brush().SetStyle(cl::bsClear);
    // The picture behind the caption shows through.
    SetBkMode(canvas.Handle(), TRANSPARENT);
    if (OnPaint) {
        bool drawDefault = true;
        OnPaint(this, canvas, r, down, mouseIn, drawDefault);
        if (!drawDefault) return;
    }
    if (imagesMenu_.Draw(glyph_, canvas, r, Caption(), Enabled())) return;
    if (images_ != nullptr && imageIndex_ >= 0 && imageIndex_ < images_->Count()) {
        glyph_.DrawImage(canvas, r, Caption(), *images_, imageIndex_, Enabled());
        return;
    }
    glyph_.Draw(canvas, r, Caption(), down, mouseIn, Enabled());
}

void TbsSkinButton::SetSkinImagesMenu(SkinImagesPopup* value) {
    imagesMenu_.Attach(
        value, [this] { Invalidate(); }, [this] { ImagesMenuClosed(); });
    Invalidate();
}

void TbsSkinButton::SetUseImagesMenuImage(bool value) {
    imagesMenu_.UseImage = value;
    Invalidate();
}

void TbsSkinButton::SetUseImagesMenuCaption(bool value) {
    imagesMenu_.UseCaption = value;
    Invalidate();
}

void TbsSkinButton::DrawDefaultImage(skincore::TbsBitmap& target) {
    cl::TCanvas& canvas = target.Canvas();
    const cl::TRect r = cl::Rect(0, 0, target.Width(), target.Height());
    const nx::ControlState state = PaintState();
    if (state.Pressed || state.Checked)
        ButtonFace::DrawDefault(canvas, r, ButtonFace::DefaultLook::Pressed);
    else if (state.Hot || state.Focused || state.Default)
        ButtonFace::DrawDefault(canvas, r, ButtonFace::DefaultLook::Hot);
    else
        ButtonFace::DrawDefault(canvas, r, ButtonFace::DefaultLook::Plain);
    DrawCaption(canvas, r, Enabled() ? DefaultFont().Color() : cl::clBtnShadow, down_, behaviour_.Hot());
}

void TbsSkinButton::DrawSkinImage(skincore::TbsBitmap& target) {
    if (CanMorphing() && morph_.Blending() && Enabled()) {
        const skinmodel::StateRects r = skinmodel::ApplyStateFallbacks(face_.Rects());
        DrawButtonImage(target, r.SkinRect, false, false);
        skincore::TbsBitmap hot;
        hot.SetSize(target.Width(), target.Height());
        DrawButtonImage(hot, r.ActiveSkinRect, false, true);
        morph_.Blend(target, hot, face_.MorphKind());
        return;
    }
    const skinmodel::FacePick face = CurrentFace();
    DrawButtonImage(target, face.Rect, face.Down, face.MouseIn);
}

void TbsSkinButton::DrawButtonImage(skincore::TbsBitmap& target, const cl::TRect& rect, bool down, bool mouseIn) {
    DrawFaceContent(target, ComposeFace(target, rect), down, mouseIn);
}

cl::TRect TbsSkinButton::ComposeFace(skincore::TbsBitmap& target, const cl::TRect& rect) {
    return ButtonFace::Compose(Binding(), target, rect, {Width(), Height()}, useSkinSize_);
}

void TbsSkinButton::DrawFaceContent(skincore::TbsBitmap& target, const cl::TRect& client, bool down, bool mouseIn) {
    const auto* e = Binding().ElementAs<skincore::TbsDataSkinButtonControl>();
    const cl::TColor color = SkinFontColor(down, mouseIn);
    if (e != nullptr && e->ShowFocus && Focused() && canFocused_) {
        target.Canvas().Font().SetColor(color);
        skincore::DrawSkinFocusRect(target.Canvas(), client);
    }
    DrawCaption(target.Canvas(), client, color, down, mouseIn);
}

void TbsSkinButton::CreateHandleDone() {
    TbsSkinCustomControl::CreateHandleDone();
    active_ = default_;
}

// --- input

void TbsSkinButton::MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    frames_.Stop();
    if (canFocused_ && !Focused() && CanFocus()) SetFocus();
    behaviour_.MouseDown(button, x, y);
    if (button == cl::mbLeft) Apply(rules_.Press(down_));
    TbsSkinCustomControl::MouseDown(button, shift, x, y);
}

void TbsSkinButton::MouseMove(cl::TShiftState shift, int x, int y) {
    behaviour_.MouseMove(x, y);
    TbsSkinCustomControl::MouseMove(shift, x, y);
}

void TbsSkinButton::MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    inMouseUp_ = true;
    if (button == cl::mbLeft) Apply(rules_.Release(down_, behaviour_.Hot()));
    behaviour_.MouseUp(button, x, y);
    inMouseUp_ = false;
    TbsSkinCustomControl::MouseUp(button, shift, x, y);
}

void TbsSkinButton::MouseEnter() {
    if (CanAnimate() && !(Focused() && canFocused_)) frames_.Start(true);
    behaviour_.MouseEnter();
    PostToSelf(WM_SHOWGLOWLAYER);
}

void TbsSkinButton::MouseLeave() {
    if (CanAnimate() && !(Focused() && canFocused_)) frames_.Start(false);
    behaviour_.MouseLeave();
    PostToSelf(WM_HIDEGLOWLAYER);
}

void TbsSkinButton::FocusChanged(bool focused) {
    if (CanAnimate() && canFocused_ && !downState_) frames_.Start(focused);
    behaviour_.FocusChanged(focused);
}

void TbsSkinButton::EnabledChanged() {
    morph_.Settle(false);
    behaviour_.EnabledChanged();
    Invalidate();
}

void TbsSkinButton::KeyDown(WORD& key, cl::TShiftState shift) {
    if (key == VK_SPACE && canFocused_) {
        frames_.Stop();
        behaviour_.KeyDown(key);
    }
    TbsSkinCustomControl::KeyDown(key, shift);
}

void TbsSkinButton::KeyUp(WORD& key, cl::TShiftState shift) {
    const WORD released = key;
    TbsSkinCustomControl::KeyUp(key, shift);
    if (canFocused_) behaviour_.KeyUp(released);
}

void TbsSkinButton::WndProc(cl::TMessage& m) {
    switch (m.Msg) {
    case WM_CAPTURECHANGED:
        TbsSkinCustomControl::WndProc(m);
        behaviour_.HoldChanged();
        return;
    case cl::CM_DIALOGKEY:
        HandleDialogKey(m);
        if (m.Result != 0) return;
        break;
    case cl::CM_DIALOGCHAR:
        HandleDialogChar(m);
        if (m.Result != 0) return;
        break;
    case cl::CM_FOCUSCHANGED:
        HandleFocusChanged(m);
        break;
    case cl::CM_TEXTCHANGED:
        Invalidate();
        break;
    case WM_SHOWGLOWLAYER:
        ShowLayer();
        return;
    case WM_HIDEGLOWLAYER:
        HideLayer();
        return;
    case cl::CM_ACTIONCHANGE:
        if (m.WParam == static_cast<WPARAM>(cl::apImageIndex)) TakeActionImage();
        return;
    default:
        break;
    }
    TbsSkinCustomControl::WndProc(m);
}

void TbsSkinButton::HandleDialogKey(cl::TMessage& m) {
    const cl::TShiftState shift = cl::KeyDataToShiftState(m.LParam);
    const bool noShift = !shift.Contains(cl::ssShift) && !shift.Contains(cl::ssCtrl) && !shift.Contains(cl::ssAlt);
    const bool enter = m.WParam == VK_RETURN && active_ && Enabled();
    const bool escape = m.WParam == VK_ESCAPE && cancel_ && canFocused_ && CanFocus() && noShift;
    m.Result = 0;
    if (enter || escape) {
        ButtonClick();
        m.Result = 1;
    }
}

void TbsSkinButton::HandleDialogChar(cl::TMessage& m) {
    m.Result = 0;
    if (cl::IsAccel(static_cast<WORD>(m.WParam), Caption()) && canFocused_ && CanFocus()) {
        SetFocus();
        ButtonClick();
        m.Result = 1;
    }
}

void TbsSkinButton::HandleFocusChanged(cl::TMessage& m) {
    auto* focused = reinterpret_cast<cl::TWinControl*>(m.LParam);
    if (dynamic_cast<TbsSkinButton*>(focused))
        active_ = focused == this;
    else
        active_ = default_;
    Invalidate();
}

} // namespace skincontrols
