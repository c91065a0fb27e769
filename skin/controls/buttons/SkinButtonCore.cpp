/*
 * Runs a button's state from mouse input to painted face on behalf of a host, which supplies the
 * binding, fonts and events and may override steps such as SetDown, ButtonClick and
 * DrawButtonImage. Mouse input goes to the behaviour for hot and held and to the down rules for
 * the down state and clicks; changes then start the fade or a repaint. Painting picks a state
 * picture, composes it and puts the content on top. Handlers called on the way may free the
 * button, so code that goes on after a click first asks a Survival made before it. While a press
 * is held, a hook on the window holding the mouse notices when that hold is lost.
 */
#include "skin/controls/buttons/SkinButtonCore.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/actions/TControlActionLink.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/window/TWinControl.h"
#include "skin/controls/base/control/SkinElementBinding.h"
#include "skin/controls/base/presses/MouseHoldLost.h"
#include "skin/controls/buttons/ActionImage.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"

#include <windows.h>

namespace skincontrols {

SkinButtonCore::SkinButtonCore(SkinButtonHost& host, cl::TControl& control, Kind kind)
    : host_(host), control_(control), kind_(kind), behaviour_(control), imageIndex_(kind.ImageIndex) {
    // These callbacks capture this and live in members of the same object, which is why the class
    // cannot be copied.
    behaviour_.OnChange = [this] { StartMorphOrRepaint(); };
    behaviour_.OnClick = [this] { BehaviourClick(); };
    morph_.TowardsHot = [this] { return host_.TowardsHot(); };
    morph_.OnRepaint = [this] { control_.Repaint(); };
    frames_.OnRepaint = [this] { control_.Repaint(); };
}

SkinButtonCore::~SkinButtonCore() {
    // Ends the life mark before anything else goes, so a Survival still waiting further up the
    // stack sees that the core is gone.
    life_.End();
    if (images_ != nullptr) images_->RemoveFreeNotification(&control_);
}

// --- properties

void SkinButtonCore::StoreUseSkinSize(bool value) {
    useSkinSize_ = value;
    host_.HostBinding().Sizing().SetUseSkinSize(value);
}

void SkinButtonCore::SetUseSkinFontColor(bool value) {
    useSkinFontColor_ = value;
    control_.Invalidate();
}

void SkinButtonCore::SetGlyph(const cl::TBitmap& glyph) {
    glyph_.SetGlyph(glyph);
    control_.Invalidate();
}

void SkinButtonCore::SetNumGlyphs(int value) {
    // Repaints only when the glyph answers true; SetMargin does the same.
    if (glyph_.SetNumGlyphs(value)) control_.Invalidate();
}

void SkinButtonCore::SetLayout(skincore::TbsButtonLayout value) {
    glyph_.SetLayout(value);
    control_.Invalidate();
}

void SkinButtonCore::SetMargin(int value) {
    if (glyph_.SetMargin(value)) control_.Invalidate();
}

void SkinButtonCore::SetSpacing(int value) {
    glyph_.SetSpacing(value);
    control_.Invalidate();
}

void SkinButtonCore::SetSkinImagesMenu(SkinImagesPopup* value) {
    imagesMenu_.Attach(
        value, [this] { control_.Invalidate(); }, [this] { host_.ImagesMenuClosed(); });
    control_.Invalidate();
}

void SkinButtonCore::SetUseImagesMenuImage(bool value) {
    imagesMenu_.UseImage = value;
    control_.Invalidate();
}

void SkinButtonCore::SetUseImagesMenuCaption(bool value) {
    imagesMenu_.UseCaption = value;
    control_.Invalidate();
}

void SkinButtonCore::SetImageList(cl::TCustomImageList* value) {
    // The old list's notification goes first and the new one's is added last, so setting the same
    // list again leaves it registered.
    if (images_ != nullptr) images_->RemoveFreeNotification(&control_);
    images_ = value;
    if (value != nullptr) value->FreeNotification(&control_);
    control_.Invalidate();
}

void SkinButtonCore::SetImageIndex(int value) {
    imageIndex_ = value;
    control_.Invalidate();
}

void SkinButtonCore::Notification(cl::TComponent* component, cl::TOperation operation) {
    // The list is being destroyed, so the pointer is only cleared; no call is made on it.
    if (operation == cl::opRemove && component == images_) images_ = nullptr;
}

cl::TBasicAction* SkinButtonCore::Action() const noexcept {
    return actionLink_ ? actionLink_->Action() : nullptr;
}

void SkinButtonCore::SetAction(cl::TBasicAction* action) {
    // Clearing an action that was never set does not create a link. Once made, the link is kept
    // and only its action changes.
    if (!action && !actionLink_) return;
    if (!actionLink_) actionLink_ = std::make_unique<cl::TControlActionLink>(&control_);
    actionLink_->SetAction(action);
}

// A button without a glyph of its own shows the linked action's image.
void SkinButtonCore::ActionImageChanged() {
    if (!glyph_.Empty()) return;
    const std::optional<ActionImage> image = ActionImageOf(Action());
    if (!image) return;
    SetImageList(image->Images);
    SetImageIndex(image->Index);
}

// --- state

bool SkinButtonCore::CanMorphing() const {
    const skincore::TbsSkinData* skin = host_.HostBinding().SkinData();
    // The fade needs an element that asks for it, a skin with effects enabled and the host's
    // consent. If one is missing, PickFace uses weight 0 and DrawFace draws a single picture.
    return face_.Morphing() && HasElement() && skin != nullptr && skin->EnableSkinEffects && host_.MayFade();
}

bool SkinButtonCore::CanAnimate() const {
    const skincore::TbsSkinData* skin = host_.HostBinding().SkinData();
    return HasElement() && skin != nullptr && skin->EnableSkinEffects && frames_.HasStrip() && host_.MayAnimate();
}

skinmodel::FacePick SkinButtonCore::PickFace(const nx::ControlState& state) const {
    const double weight = CanMorphing() ? morph_.Weight() : 0.0;
    return skinmodel::PickStateFace(face_.Rects(), state, kind_.Order, weight);
}

void SkinButtonCore::StartMorphOrRepaint() {
    if (CanMorphing()) morph_.Start();
    control_.Invalidate();
}

// Writes down_ directly instead of through host_.SetDown, so the reset makes no click and leaves
// the rest of the group alone.
void SkinButtonCore::RefreshButton() {
    behaviour_.MouseLeave();
    down_ = false;
    morph_.Settle(false);
    frames_.Stop();
    control_.Invalidate();
}

void SkinButtonCore::StopEffects() {
    morph_.Stop();
    frames_.Stop();
}

void SkinButtonCore::SettleAfterSkinChange() {
    // CanMorphing is asked against the new skin; where that cannot fade, the morph settles at the
    // normal end.
    morph_.Settle(CanMorphing() && host_.TowardsHot());
}

void SkinButtonCore::EnabledChanged() {
    morph_.Settle(false);
    behaviour_.EnabledChanged();
    // A disabled button may not see the release, so the rules forget the press here and do not
    // wait for it.
    if (!control_.Enabled()) rules_.PressLost();
    control_.Invalidate();
}

// --- clicks

// A grouped or checked-mode button clicks when it goes down, not on release.
void SkinButtonCore::BehaviourClick() {
    if (rules_.Grouped() && inMouseUp_) return;
    host_.ButtonClick();
}

// Goes through all controls of the parent. SiblingCore answers nullptr for those that have no core
// to offer, and the button itself is skipped, so the one just pressed stays down.
void SkinButtonCore::ReleaseGroup() {
    cl::TWinControl* parent = control_.Parent();
    if (parent == nullptr) return;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        SkinButtonCore* other = host_.SiblingCore(parent->Controls(i));
        if (other != nullptr && other != this && other->rules_.GroupIndex() == rules_.GroupIndex() && other->down_)
            other->host_.SetDown(false);
    }
}

// The down state changes before the click, so a click handler already finds the new value. After
// false no member may be touched.
bool SkinButtonCore::Apply(const skinmodel::DownChange& change) {
    if (change.Down) host_.SetDown(*change.Down);
    if (!change.Click) return true;
    const cl::Survival alive{{&control_}, {&life_}};
    host_.ButtonClick();
    return alive.Alive();
}

void SkinButtonCore::MouseDown(cl::TMouseButton button, int x, int y) {
    behaviour_.MouseDown(button, x, y);
    if (behaviour_.MouseHeld()) WatchHold();
    // Last step on purpose: the click may free the button, and the answer can be ignored because
    // nothing follows.
    if (button == cl::mbLeft) Apply(rules_.Press(down_));
}

bool SkinButtonCore::MouseUp(cl::TMouseButton button, int x, int y) {
    // Only the release of the button's own press moves it: not one whose
    // press began elsewhere, nor one after the press lost its hold or its
    // container went away.
    const bool ownPress = behaviour_.MouseHeld() && behaviour_.Acting();
    const cl::Survival alive{{&control_}, {&life_}};
    // While this is set, BehaviourClick drops the click of a grouped button, which had its click
    // through the rules. An ungrouped button still clicks from behaviour_.MouseUp below. The early
    // returns leave the flag alone, as the object is gone by then.
    inMouseUp_ = true;
    if (button == cl::mbLeft && ownPress && !Apply(rules_.Release(down_, behaviour_.Hot()))) return false;
    behaviour_.MouseUp(button, x, y);
    if (!alive) return false;
    inMouseUp_ = false;
    return true;
}

// --- the mouse's hold

cl::TWinControl* SkinButtonCore::Holder() const noexcept {
    // A windowed control is its own holder; a windowless one depends on its parent, so the answer
    // is nullptr while it has none.
    if (auto* windowed = dynamic_cast<cl::TWinControl*>(&control_)) return windowed;
    return control_.Parent();
}

void SkinButtonCore::WatchHold() {
    cl::TWinControl* holder = Holder();
    // One hook serves all later presses. It is replaced only when the holder differs, as after a
    // windowless button moved to another parent.
    if (holder == nullptr || holdWatch_.Target() == holder) return;
    holdWatch_ = cl::WindowProcLink(nullptr, holder, [this](cl::TMessage& m, const cl::TWndMethod& next) {
        // The message goes on first, and its handling may destroy the button. The mark is
        // therefore taken before, and this is used afterwards only if it still lives.
        const cl::Survival alive{{&life_}};
        next(m);
        if (alive) HolderHandled(m.Msg);
    });
}

// The class library ends a windowed control's press when its window loses
// the mouse; a windowless control's parent only forgets whom it held the
// mouse for, so the press of a windowless button is ended here once the
// parent no longer holds it. Either way the button lets go only once the
// library's press is over: the library gives the mouse back before it hands
// on a release, which must still click.
void SkinButtonCore::HolderHandled(UINT message) {
    if (!behaviour_.MouseHeld()) return;
    cl::TWinControl* holder = Holder();
    const bool windowless = holder != &control_;
    // A message alone does not end the press: while the parent still has the capture, the
    // windowless button keeps it.
    if (windowless && (message == WM_CAPTURECHANGED || message == WM_CANCELMODE) &&
        (holder == nullptr || !holder->HandleAllocated() || ::GetCapture() != holder->Handle()))
        host_.EndLibraryPress();
    if (MouseHoldLost(control_, message)) EndPress();
}

void SkinButtonCore::EndPress() {
    behaviour_.HoldChanged();
    // The rules are told only if the behaviour really let go, so a press that is still held keeps
    // its pending release.
    if (!behaviour_.MouseHeld()) rules_.PressLost();
}

void SkinButtonCore::VisibleChanging() {
    // Runs before Visible changes: a control still visible here is about to hide, while one about
    // to show has nothing to let go.
    if (!control_.Visible() || !behaviour_.MouseHeld()) return;
    cl::TWinControl* holder = Holder();
    // Giving the mouse back loses the hold, which ends the press.
    if (holder != nullptr && holder->HandleAllocated() && ::GetCapture() == holder->Handle()) ::ReleaseCapture();
    // ReleaseCapture sends WM_CAPTURECHANGED at once, so the hook may have ended the press
    // already. These calls also end it when the holder did not have the capture.
    host_.EndLibraryPress();
    EndPress();
}

// --- skin and face

void SkinButtonCore::ReadSkin() {
    face_.Read(host_.HostBinding(), frames_, kind_.Focusable);
}

cl::TColor SkinButtonCore::FontColor(bool down, bool mouseIn) const {
    // Disabled comes first, so the element's disabled colour is used even when UseSkinFontColor is
    // off.
    if (!control_.Enabled()) return HasElement() ? face_.DisabledFontColor() : cl::clBtnShadow;
    if (!useSkinFontColor_ || !HasElement()) return host_.HostDefaultFont().Color();
    return face_.StateFontColor(down, mouseIn);
}

void SkinButtonCore::DrawFace(skincore::TbsBitmap& target, const nx::ControlState& state) {
    // A disabled button skips the blend and gets its state picture at once.
    if (CanMorphing() && morph_.Blending() && control_.Enabled()) {
        const skinmodel::StateRects r = skinmodel::ApplyStateFallbacks(face_.Rects());
        // Both ends of the fade are drawn complete with their content, the first as not hot and
        // the second as hot, so caption and glyph fade along with the picture. Neither is drawn as
        // pressed.
        host_.DrawButtonImage(target, r.SkinRect, false, false);
        skincore::TbsBitmap hot;
        // Sized after the first draw, to match the size target has by then.
        hot.SetSize(target.Width(), target.Height());
        host_.DrawButtonImage(hot, r.ActiveSkinRect, false, true);
        morph_.Blend(target, hot, face_.MorphKind());
        return;
    }
    const skinmodel::FacePick face = PickFace(state);
    host_.DrawButtonImage(target, face.Rect, face.Down, face.MouseIn);
}

void SkinButtonCore::DrawButtonImage(skincore::TbsBitmap& target, const cl::TRect& rect, bool down, bool mouseIn) {
    DrawFaceContent(target, ComposeFace(target, rect), down, mouseIn);
}

cl::TRect SkinButtonCore::ComposeFace(skincore::TbsBitmap& target, const cl::TRect& rect) {
    return ButtonFace::Compose(host_.HostBinding(), target, rect, {control_.Width(), control_.Height()}, useSkinSize_);
}

void SkinButtonCore::DrawFaceContent(skincore::TbsBitmap& target, const cl::TRect& client, bool down, bool mouseIn) {
    const auto* e = host_.HostBinding().ElementAs<skincore::TbsDataSkinButtonControl>();
    const cl::TColor color = FontColor(down, mouseIn);
    if (e != nullptr && e->ShowFocus && host_.ShowsFocusFrame()) {
        // The content sets up the font later, so the colour has to be on the canvas before the
        // focus frame is drawn.
        target.Canvas().Font().SetColor(color);
        skincore::DrawSkinFocusRect(target.Canvas(), client);
    }
    DrawContent(target.Canvas(), client, color, down, mouseIn);
}

void SkinButtonCore::DrawDefaultFace(skincore::TbsBitmap& target, ButtonFace::DefaultLook look, cl::TColor color) {
    cl::TCanvas& canvas = target.Canvas();
    const cl::TRect r = cl::Rect(0, 0, target.Width(), target.Height());
    ButtonFace::DrawDefault(canvas, r, look);
    // Takes pressed and hot from the live state, unlike the skinned path, where the caller passes
    // them.
    DrawContent(canvas, r, color, down_, behaviour_.Hot());
}

void SkinButtonCore::DrawContent(cl::TCanvas& canvas, const cl::TRect& r, cl::TColor color, bool down, bool mouseIn) {
    face_.SetFont(canvas, host_.HostUseSkinFont() && HasElement(), host_.HostDefaultFont(), color);
    canvas.Brush().SetStyle(cl::bsClear);
    // The picture or the parent behind the caption shows through.
    SetBkMode(canvas.Handle(), TRANSPARENT);
    bool drawDefault = true;
    // The font and the clear background are set before the event, so a handler draws with them
    // too. When CallOut answers false, or the handler clears drawDefault, nothing more is drawn
    // and no member is read.
    if (!cl::CallOut(cl::Survival{&control_}, host_.HostPaintEvent(), &control_, canvas, r, down, mouseIn,
                     drawDefault) ||
        !drawDefault)
        return;
    const cl::ustring caption = host_.FaceCaption();
    // The first source that draws wins, and each one draws the caption too: images menu, then list
    // image, then glyph. With GlyphFirst a glyph that is set keeps the list image out; the last
    // line also serves a button with a caption alone.
    if (imagesMenu_.Draw(glyph_, canvas, r, caption, control_.Enabled())) return;
    if ((!kind_.GlyphFirst || glyph_.Empty()) && DrawListImage(canvas, r, caption, down, mouseIn)) return;
    glyph_.Draw(canvas, r, caption, down, mouseIn, control_.Enabled());
}

bool SkinButtonCore::DrawListImage(cl::TCanvas& canvas, const cl::TRect& r, const cl::ustring& caption, bool down,
                                   bool mouseIn) {
    // A tool bar's list goes before the button's own and brings its own enabled flag. imageIndex_
    // is passed on unchecked here, so -1 reaches DrawImage.
    if (const SkinButtonHost::BarImages bar = host_.ToolBarImages(down, mouseIn); bar.List != nullptr) {
        glyph_.DrawImage(canvas, r, caption, *bar.List, imageIndex_, bar.Enabled);
        return true;
    }
    // Valid indexes run from 0 to Count() - 1: with 3 images, 2 is drawn, while 3 and the default
    // -1 answer false and leave the caption to the glyph.
    if (images_ == nullptr || imageIndex_ < 0 || imageIndex_ >= images_->Count()) return false;
    glyph_.DrawImage(canvas, r, caption, *images_, imageIndex_, control_.Enabled());
    return true;
}

} // namespace skincontrols
