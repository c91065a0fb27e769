#include "skin/controls/buttons/TbsSkinSpeedButton.h"

#include "classlib/gui/actions/TControlActionLink.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/window/TWinControl.h"
#include "skin/controls/bars/TbsSkinToolBar.h"
#include "skin/controls/buttons/ActionImage.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/drawing/win/SkinDrawing.h"

#include <windows.h>

namespace skincontrols {

TbsSkinSpeedButton::TbsSkinSpeedButton(cl::TComponent* owner) : TbsGraphicSkinCustomControl(owner) {
    SetSkinDataName(u"toolbutton");
    SetBounds(0, 0, 25, 25);
    IncludeControlStyle(cl::csCaptureMouse);
    IncludeControlStyle(cl::csDoubleClicks);
    IncludeControlStyle(cl::csSetCaption);
    // The behaviour and the group rules click; the class library must not.
    ExcludeControlStyle(cl::csClickEvents);
    behaviour_.OnChange = [this] { StartMorphOrRepaint(); };
    morph_.TowardsHot = [this] { return behaviour_.Hot(); };
    morph_.OnRepaint = [this] { Repaint(); };
    frames_.OnRepaint = [this] { Repaint(); };
    behaviour_.OnClick = [this] { BehaviourClick(); };
}

TbsSkinSpeedButton::~TbsSkinSpeedButton() {
    BeforeDestruction();
    if (images_ != nullptr) images_->RemoveFreeNotification(this);
}

// --- properties

void TbsSkinSpeedButton::SetFlat(bool value) {
    flat_ = value;
    SetTransparent(value);
}

void TbsSkinSpeedButton::SetTransparent(bool value) {
    if (value)
        ExcludeControlStyle(cl::csOpaque);
    else
        IncludeControlStyle(cl::csOpaque);
    if (!stopDraw_) Invalidate();
}

void TbsSkinSpeedButton::SimpleSetTransparent(bool value) {
    stopDraw_ = true;
    SetTransparent(value);
    stopDraw_ = false;
}

void TbsSkinSpeedButton::SetCheckedMode(bool value) {
    if (value == rules_.CheckedMode()) return;
    rules_.SetCheckedMode(value);
    if (value)
        rules_.SetGroupIndex(-1);
    else if (rules_.GroupIndex() == -1)
        rules_.SetGroupIndex(0);
}

void TbsSkinSpeedButton::SetDown(bool value) {
    down_ = value;
    // A flat button put up while the pointer is elsewhere is idle again.
    if (flat_ && !value && !Transparent() && !behaviour_.Hot()) SimpleSetTransparent(true);
    Invalidate();
    if (rules_.ReleasesGroup(value)) UpdateGroup();
}

void TbsSkinSpeedButton::SetShowCaption(bool value) {
    if (value == showCaption_) return;
    showCaption_ = value;
    if (widthWithCaption_ > 0 && widthWithoutCaption_ > 0)
        SetWidth(value ? widthWithCaption_ : widthWithoutCaption_);
    else
        Invalidate();
}

void TbsSkinSpeedButton::SetImageList(cl::TCustomImageList* value) {
    if (images_ != nullptr) images_->RemoveFreeNotification(this);
    images_ = value;
    if (value != nullptr) value->FreeNotification(this);
    Invalidate();
}

void TbsSkinSpeedButton::SetGlyph(const cl::TBitmap& glyph) {
    glyph_.SetGlyph(glyph);
    Invalidate();
}

void TbsSkinSpeedButton::SetNumGlyphs(int value) {
    if (glyph_.SetNumGlyphs(value)) Invalidate();
}

void TbsSkinSpeedButton::SetLayout(skincore::TbsButtonLayout value) {
    glyph_.SetLayout(value);
    Invalidate();
}

void TbsSkinSpeedButton::SetMargin(int value) {
    if (glyph_.SetMargin(value)) Invalidate();
}

void TbsSkinSpeedButton::SetSpacing(int value) {
    glyph_.SetSpacing(value);
    Invalidate();
}

void TbsSkinSpeedButton::SetImageIndex(int value) {
    imageIndex_ = value;
    Invalidate();
}

void TbsSkinSpeedButton::SetUseSkinSize(bool value) {
    useSkinSize_ = value;
    Binding().Sizing().SetUseSkinSize(value);
    ChangeSkinData();
}

void TbsSkinSpeedButton::SetMenuTracked(bool value) {
    menuTracked_ = value;
    Invalidate();
}

void TbsSkinSpeedButton::UpdateGroup() {
    if (Parent() == nullptr) return;
    for (int i = 0; i < Parent()->ControlCount(); ++i) {
        auto* other = dynamic_cast<TbsSkinSpeedButton*>(Parent()->Controls(i));
        if (other != nullptr && other != this && other->GroupIndex() == GroupIndex() && other->down_)
            other->SetDown(false);
    }
}

void TbsSkinSpeedButton::Notification(cl::TComponent* component, cl::TOperation operation) {
    TbsGraphicSkinCustomControl::Notification(component, operation);
    if (operation == cl::opRemove && component == images_) images_ = nullptr;
}

// --- state

bool TbsSkinSpeedButton::ShowsPressed() const {
    return menuTracked_ || behaviour_.Pressed() || (down_ && (rules_.Grouped() || behaviour_.Hot()));
}

nx::ControlState TbsSkinSpeedButton::PaintState() const {
    nx::ControlState state = behaviour_.State();
    state.Enabled = Enabled();
    state.Focused = false;
    state.Pressed = ShowsPressed();
    state.Checked = false;
    return state;
}

skinmodel::FacePick TbsSkinSpeedButton::CurrentFace() const {
    const double weight = CanMorphing() ? morph_.Weight() : 0.0;
    return skinmodel::PickStateFace(face_.Rects(), PaintState(), skinmodel::FaceOrder::SpeedButton, weight);
}

bool TbsSkinSpeedButton::CanAnimate() const {
    return FIndex() != -1 && SkinData() != nullptr && SkinData()->EnableSkinEffects && frames_.HasStrip() && !flat_;
}

bool TbsSkinSpeedButton::CanMorphing() const {
    return face_.Morphing() && FIndex() != -1 && SkinData() != nullptr && SkinData()->EnableSkinEffects &&
           !Transparent() && !flat_;
}

void TbsSkinSpeedButton::StartMorphOrRepaint() {
    if (CanMorphing()) morph_.Start();
    Invalidate();
}

void TbsSkinSpeedButton::Loaded() {
    TbsGraphicSkinCustomControl::Loaded();
    if (flat_ && Transparent() && down_) SimpleSetTransparent(false);
}

void TbsSkinSpeedButton::ChangeSkinData() {
    morph_.Stop();
    frames_.Stop();
    TbsGraphicSkinCustomControl::ChangeSkinData();
    morph_.Settle(CanMorphing() && behaviour_.Hot());
}

void TbsSkinSpeedButton::RefreshButton() {
    behaviour_.MouseLeave();
    down_ = false;
    morph_.Settle(false);
    frames_.Stop();
    Invalidate();
}

cl::TBasicAction* TbsSkinSpeedButton::Action() const noexcept {
    return actionLink_ ? actionLink_->Action() : nullptr;
}

void TbsSkinSpeedButton::SetAction(cl::TBasicAction* action) {
    if (!action && !actionLink_) return;
    if (!actionLink_) actionLink_ = std::make_unique<cl::TControlActionLink>(this);
    actionLink_->SetAction(action);
}

// A button without a glyph of its own shows the linked action's image.
void TbsSkinSpeedButton::TakeActionImage() {
    if (!glyph_.Empty()) return;
    const std::optional<ActionImage> image = ActionImageOf(Action());
    if (!image) return;
    SetImageList(image->Images);
    SetImageIndex(image->Index);
}

// --- clicks

void TbsSkinSpeedButton::ButtonClick() {
    Click();
}

void TbsSkinSpeedButton::BehaviourClick() {
    if (rules_.Grouped() && inMouseUp_) return;
    ButtonClick();
}

void TbsSkinSpeedButton::Apply(const skinmodel::DownChange& change) {
    if (change.Down) SetDown(*change.Down);
    if (change.Click) ButtonClick();
}

// --- skin

void TbsSkinSpeedButton::GetSkinData() {
    TbsGraphicSkinCustomControl::GetSkinData();
    face_.Read(Binding(), frames_, false);
}

cl::TColor TbsSkinSpeedButton::FontColorFor(bool down, bool mouseIn) const {
    if (!Enabled()) return FIndex() == -1 ? cl::clBtnShadow : face_.DisabledFontColor();
    if (!useSkinFontColor_ || FIndex() == -1) return const_cast<TbsSkinSpeedButton*>(this)->DefaultFont().Color();
    return face_.StateFontColor(down, mouseIn);
}

cl::TColor TbsSkinSpeedButton::IdleFontColor() const {
    const skincore::TbsSkinData* skin = SkinData();
    if (FIndex() == -1 || skin == nullptr) return FontColorFor(false, false);
    if (!Enabled()) return skin->SkinColors().FcBtnShadow;
    if (useSkinFontColor_) return skin->SkinColors().FcBtnText;
    return const_cast<TbsSkinSpeedButton*>(this)->DefaultFont().Color();
}

// --- painting

TbsSkinSpeedButton::BarImages TbsSkinSpeedButton::ToolBarImages(bool down, bool mouseIn) const {
    const auto* bar = dynamic_cast<const TbsSkinToolBar*>(Parent());
    if (bar == nullptr) return {};
    BarImages pick{bar->Images(), Enabled()};
    if (!Enabled() && bar->DisabledImages() != nullptr)
        pick = {bar->DisabledImages(), true};
    else if ((down || mouseIn) && bar->HotImages() != nullptr)
        pick.List = bar->HotImages();
    if (pick.List == nullptr || imageIndex_ < 0 || imageIndex_ >= pick.List->Count()) return {};
    return pick;
}

// The glyph first; without one the tool bar's lists, then the button's own.
void TbsSkinSpeedButton::DrawContent(cl::TCanvas& canvas, const cl::TRect& r, cl::TColor color, bool down,
                                     bool mouseIn) {
    face_.SetFont(canvas, UseSkinFont() && FIndex() != -1, DefaultFont(), color);
    canvas.Brush().SetStyle(cl::bsClear);
    // The picture or the parent behind the caption shows through.
    SetBkMode(canvas.Handle(), TRANSPARENT);
    if (OnPaint) {
        bool drawDefault = true;
        OnPaint(this, canvas, r, down, mouseIn, drawDefault);
        if (!drawDefault) return;
    }
    const cl::ustring caption = showCaption_ ? Caption() : cl::ustring();
    if (imagesMenu_.Draw(glyph_, canvas, r, caption, Enabled())) return;
    if (glyph_.Empty()) {
        if (const BarImages bar = ToolBarImages(down, mouseIn); bar.List != nullptr) {
            glyph_.DrawImage(canvas, r, caption, *bar.List, imageIndex_, bar.Enabled);
            return;
        }
        if (images_ != nullptr && imageIndex_ >= 0 && imageIndex_ < images_->Count()) {
            glyph_.DrawImage(canvas, r, caption, *images_, imageIndex_, Enabled());
            return;
        }
    }
    glyph_.Draw(canvas, r, caption, down, mouseIn, Enabled());
}

void TbsSkinSpeedButton::SetSkinImagesMenu(SkinImagesPopup* value) {
    imagesMenu_.Attach(
        value, [this] { Invalidate(); }, [this] { ImagesMenuClosed(); });
    Invalidate();
}

void TbsSkinSpeedButton::SetUseImagesMenuImage(bool value) {
    imagesMenu_.UseImage = value;
    Invalidate();
}

void TbsSkinSpeedButton::SetUseImagesMenuCaption(bool value) {
    imagesMenu_.UseCaption = value;
    Invalidate();
}

void TbsSkinSpeedButton::DrawDefaultImage(skincore::TbsBitmap& target) {
    cl::TCanvas& canvas = target.Canvas();
    const cl::TRect r = cl::Rect(0, 0, target.Width(), target.Height());
    if (ShowsPressed())
        ButtonFace::DrawDefault(canvas, r, ButtonFace::DefaultLook::Pressed);
    else if (behaviour_.Hot())
        ButtonFace::DrawDefault(canvas, r, ButtonFace::DefaultLook::Hot);
    else
        ButtonFace::DrawDefault(canvas, r, flat_ ? ButtonFace::DefaultLook::Flat : ButtonFace::DefaultLook::Plain);
    DrawContent(canvas, r, FontColorFor(down_, behaviour_.Hot()), down_, behaviour_.Hot());
}

void TbsSkinSpeedButton::DrawButtonImage(skincore::TbsBitmap& target, const cl::TRect& rect, bool down, bool mouseIn) {
    DrawContent(target.Canvas(), ComposeFace(target, rect), FontColorFor(down, mouseIn), down, mouseIn);
}

cl::TRect TbsSkinSpeedButton::ComposeFace(skincore::TbsBitmap& target, const cl::TRect& rect) {
    return ButtonFace::Compose(Binding(), target, rect, {Width(), Height()}, useSkinSize_);
}

// Idle and transparent: no picture, only the content over the parent.
void TbsSkinSpeedButton::PaintContentOnly() {
    cl::TRect r = cl::Rect(0, 0, Width(), Height());
    if (FIndex() != -1) r = RealClientRect();
    DrawContent(Canvas(), r, IdleFontColor(), false, false);
}

void TbsSkinSpeedButton::Paint() {
    if (Width() <= 0 || Height() <= 0) return;
    GetSkinData();
    if (FIndex() != -1) Binding().Sizing().CalcSize({Width(), Height()});
    const skinmodel::FacePick face = CurrentFace();
    const bool idle = face.Face == skinmodel::StateFace::Normal || face.Face == skinmodel::StateFace::Disabled;
    if (FIndex() == -1) {
        if (idle && Transparent())
            PaintContentOnly();
        else
            TbsGraphicSkinCustomControl::Paint();
        return;
    }
    if (idle && Transparent()) {
        PaintContentOnly();
        return;
    }
    skincore::TbsBitmap picture;
    picture.SetSize(Width(), Height());
    if (CanMorphing() && morph_.Blending() && Enabled()) {
        const skinmodel::StateRects r = skinmodel::ApplyStateFallbacks(face_.Rects());
        DrawButtonImage(picture, r.SkinRect, false, false);
        skincore::TbsBitmap hot;
        hot.SetSize(Width(), Height());
        DrawButtonImage(hot, r.ActiveSkinRect, false, true);
        morph_.Blend(picture, hot, face_.MorphKind());
    } else {
        DrawButtonImage(picture, face.Rect, face.Down, face.MouseIn);
    }
    picture.Draw(Canvas().Handle(), 0, 0);
}

// --- input

void TbsSkinSpeedButton::MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    TbsGraphicSkinCustomControl::MouseDown(button, shift, x, y);
    frames_.Stop();
    behaviour_.MouseDown(button, x, y);
    if (button == cl::mbLeft) Apply(rules_.Press(down_));
}

void TbsSkinSpeedButton::MouseMove(cl::TShiftState shift, int x, int y) {
    TbsGraphicSkinCustomControl::MouseMove(shift, x, y);
    behaviour_.MouseMove(x, y);
}

void TbsSkinSpeedButton::MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    TbsGraphicSkinCustomControl::MouseUp(button, shift, x, y);
    inMouseUp_ = true;
    if (button == cl::mbLeft) Apply(rules_.Release(down_, behaviour_.Hot()));
    behaviour_.MouseUp(button, x, y);
    inMouseUp_ = false;
}

void TbsSkinSpeedButton::MouseEnter() {
    if (flat_ && Enabled() && (!rules_.Grouped() || !down_)) SimpleSetTransparent(false);
    if (CanAnimate() && Enabled() && (!rules_.Grouped() || !down_)) frames_.Start(true);
    behaviour_.MouseEnter();
    Invalidate();
}

void TbsSkinSpeedButton::MouseLeave() {
    if (flat_ && Enabled() && (!rules_.Grouped() || !down_)) SimpleSetTransparent(true);
    if (CanAnimate() && Enabled() && (!rules_.Grouped() || !down_)) frames_.Start(false);
    behaviour_.MouseLeave();
    // What lies behind a now transparent button shows again.
    Invalidate();
}

void TbsSkinSpeedButton::EnabledChanged() {
    morph_.Settle(false);
    behaviour_.EnabledChanged();
    Invalidate();
}

void TbsSkinSpeedButton::WndProc(cl::TMessage& m) {
    switch (m.Msg) {
    case cl::CM_DIALOGCHAR:
        if (cl::IsAccel(static_cast<WORD>(m.WParam), Caption()) && Enabled() && Visible() && Parent() != nullptr &&
            Parent()->Showing()) {
            ButtonClick();
            m.Result = 1;
            return;
        }
        break;
    case cl::CM_TEXTCHANGED:
        Invalidate();
        break;
    case cl::CM_ACTIONCHANGE:
        if (m.WParam == static_cast<WPARAM>(cl::apImageIndex)) TakeActionImage();
        return;
    default:
        break;
    }
    TbsGraphicSkinCustomControl::WndProc(m);
}

} // namespace skincontrols
