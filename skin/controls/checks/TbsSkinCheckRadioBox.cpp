/*
 * Runs and draws a check box or radio button whose state sits in state_. Input handlers and
 * property setters change that object, and the outcome it returns goes through Apply, which
 * repaints, unchecks the group and fires OnClick. Changes of pointer and focus go through
 * UpdateHotLook, which starts the fade in morph_ or repaints at once. Paint reloads the element's
 * fields and then draws either the flat look by DrawFlat or the framed one through the base
 * class's off-screen painting, for which DrawSkinImage and DrawDefaultImage make the picture.
 * PaintSkinTo uses the same drawing code with shownState_ set over the real state.
 */
#include "skin/controls/checks/TbsSkinCheckRadioBox.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/actions/TControlActionLink.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/window/Messages.h"
#include "classlib/gui/window/ParentBackground.h"
#include "skin/controls/base/control/SkinControlMessages.h"
#include "skin/controls/base/presses/PressFocus.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/effects/TbsEffectBmp.h"
#include "skin/core/elements/TbsDataSkinCheckRadioControl.h"

#include <windows.h>
#include <algorithm>

namespace skincontrols {

namespace {

constexpr int kCheckBoxMark = 14;
constexpr cl::TColor kCheckNavy = 0x800000;

// The halves are taken apart, so odd sizes round down: an area 15 wide from 0 and a picture 10
// wide give 7 - 5 = 2. A picture larger than its area stays centred and overhangs both sides.
cl::TRect CheckCentred(const cl::TRect& area, const cl::TRect& picture) {
    const int left = area.Left + area.Width() / 2 - picture.Width() / 2;
    const int top = area.Top + area.Height() / 2 - picture.Height() / 2;
    return cl::Bounds(left, top, picture.Width(), picture.Height());
}

} // namespace

TbsSkinCheckRadioBox::TbsSkinCheckRadioBox(cl::TComponent* owner) : TbsSkinCustomControl(owner) {
    SetSkinDataName(u"checkbox");
    SetTabStop(false);
    SetBounds(Left(), Top(), 150, 25);
    // The fade asks for its direction through this call, so Start needs no argument and a fade
    // follows the pointer and focus as they change.
    morph_.TowardsHot = [this] { return LooksHot(); };
    morph_.OnRepaint = [this] { Repaint(); };
}

TbsSkinCheckRadioBox::~TbsSkinCheckRadioBox() {
    // The callbacks given to morph_ capture this, so the fade ends before anything else is torn
    // down.
    morph_.Stop();
    if (images_ != nullptr) images_->RemoveFreeNotification(this);
}

void TbsSkinCheckRadioBox::SetWordWrap(bool value) {
    if (wordWrap_ == value) return;
    wordWrap_ = value;
    // Only the flat look wraps its text, so a framed box has nothing to redraw.
    if (flat_) Repaint();
}

void TbsSkinCheckRadioBox::SetImages(cl::TCustomImageList* value) {
    // Leaving the old list before joining the new one also covers setting the same list twice: the
    // box ends up registered with it.
    if (images_ != nullptr) images_->RemoveFreeNotification(this);
    images_ = value;
    if (value != nullptr) value->FreeNotification(this);
    Repaint();
}

void TbsSkinCheckRadioBox::SetImageIndex(int value) {
    imageIndex_ = value;
    Repaint();
}

void TbsSkinCheckRadioBox::SetUseSkinFontColor(bool value) {
    useSkinFontColor_ = value;
    Repaint();
}

void TbsSkinCheckRadioBox::Notification(cl::TComponent* component, cl::TOperation operation) {
    TbsSkinCustomControl::Notification(component, operation);
    // The list is not owned. Once it is gone HasImage answers false, and the flat look draws
    // without an image.
    if (operation == cl::opRemove && component == images_) images_ = nullptr;
}

// --- properties

void TbsSkinCheckRadioBox::SetRadio(bool value) {
    state_.SetRadio(value);
    SetSkinDataName(value ? u"radiobox" : u"checkbox");
    // This overwrites an index set earlier, so a group of one's own must be set after SetRadio.
    // Index 0 means no group: Apply then unchecks no siblings.
    groupIndex_ = value ? 1 : 0;
    Repaint();
}

void TbsSkinCheckRadioBox::SetAllowGrayed(bool value) {
    state_.SetAllowGrayed(value);
    Repaint();
}

void TbsSkinCheckRadioBox::SetFlat(bool value) {
    flat_ = value;
    Repaint();
}

void TbsSkinCheckRadioBox::SetCanFocused(bool value) {
    canFocused_ = value;
    SetTabStop(value);
}

void TbsSkinCheckRadioBox::SetState(skinmodel::CheckState value) {
    Apply(state_.SetState(value));
}

void TbsSkinCheckRadioBox::SetChecked(bool value) {
    Apply(state_.SetChecked(value));
}

void TbsSkinCheckRadioBox::Toggle() {
    Apply(state_.Toggle());
}

// The order matters: the siblings are unchecked before OnClick, so the handler finds the group
// already settled. The click comes last because a handler may do anything to the box, and nothing
// here touches a member after it.
void TbsSkinCheckRadioBox::Apply(const skinmodel::CheckOutcome& outcome) {
    if (outcome.Repaint) Repaint();
    if (outcome.UncheckGroup && groupIndex_ != 0) UncheckGroup();
    if (outcome.Click) cl::CallOutLast(OnClick);
}

cl::TBasicAction* TbsSkinCheckRadioBox::Action() const noexcept {
    return actionLink_ ? actionLink_->Action() : nullptr;
}

void TbsSkinCheckRadioBox::SetAction(cl::TBasicAction* action) {
    // Clearing an action that was never set makes no link. Once made, the link is kept and reused,
    // also when its action is set to null.
    if (!action && !actionLink_) return;
    if (!actionLink_) actionLink_ = std::make_unique<cl::TControlActionLink>(this);
    actionLink_->SetAction(action);
}

// Only the siblings under the same parent: a group on another panel is
// another group.
void TbsSkinCheckRadioBox::UncheckGroup() {
    cl::TWinControl* parent = Parent();
    if (parent == nullptr) return;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        auto* other = dynamic_cast<TbsSkinCheckRadioBox*>(parent->Controls(i));
        // SetChecked may fire OnClick even when nothing changes, so siblings already unchecked are
        // passed over. Radio is not asked: a check box given the same nonzero index is unchecked
        // too.
        if (other != nullptr && other != this && other->groupIndex_ == groupIndex_ && other->Checked())
            other->SetChecked(false);
    }
}

// --- hot look and its fade

bool TbsSkinCheckRadioBox::LooksHot() const {
    return state_.Hot() || (Focused() && canFocused_);
}

// The flat look frames the focus around its text or image. A box with
// neither (a bare mark beside a row of other controls) shows its focus by
// the mark's hot picture instead, else a keyboard user could not see it.
bool TbsSkinCheckRadioBox::FlatMarkLooksHot() const {
    if (Caption().empty() && !HasImage()) return LooksHot();
    return state_.Hot();
}

// A fade needs an element, loaded skin data and the skin's effects switched on. The flat look is
// ruled out by elementMorphing_, which GetSkinData works out anew at each paint.
bool TbsSkinCheckRadioBox::CanMorph() const {
    return elementMorphing_ && FIndex() != -1 && SkinData() != nullptr && !SkinData()->Empty &&
           SkinData()->EnableSkinEffects;
}

void TbsSkinCheckRadioBox::UpdateHotLook() {
    if (CanMorph())
        morph_.Start();
    else
        Repaint();
}

// --- skin

void TbsSkinCheckRadioBox::GetSkinData() {
    TbsSkinCustomControl::GetSkinData();
    const auto* e = Binding().ElementAs<skincore::TbsDataSkinCheckRadioControl>();
    // Without an element of this type the fields keep their last values, so the drawing code tests
    // FIndex() before it relies on them.
    if (e == nullptr) return;
    fontName_ = e->FontName;
    fontStyle_ = e->FontStyle;
    fontHeight_ = e->FontHeight;
    fontColor_ = e->FontColor;
    activeFontColor_ = e->ActiveFontColor;
    frameFontColor_ = e->FrameFontColor;
    unEnabledFontColor_ = e->UnEnabledFontColor;
    skinRect_ = e->SkinRect;
    // Optional pictures the skin leaves empty are replaced here by their normal counterparts, so
    // the drawing code can use these fields without testing them.
    activeSkinRect_ = e->ActiveSkinRect.IsEmpty() ? e->SkinRect : e->ActiveSkinRect;
    checkImageArea_ = e->CheckImageArea;
    textArea_ = e->TextArea;
    checkImageRect_ = e->CheckImageRect;
    unCheckImageRect_ = e->UnCheckImageRect;
    activeCheckImageRect_ = e->ActiveCheckImageRect.IsEmpty() ? e->CheckImageRect : e->ActiveCheckImageRect;
    activeUnCheckImageRect_ = e->ActiveUnCheckImageRect.IsEmpty() ? e->UnCheckImageRect : e->ActiveUnCheckImageRect;
    unEnabledCheckImageRect_ = e->UnEnabledCheckImageRect.IsEmpty() ? e->CheckImageRect : e->UnEnabledCheckImageRect;
    unEnabledUnCheckImageRect_ =
        e->UnEnabledUnCheckImageRect.IsEmpty() ? e->UnCheckImageRect : e->UnEnabledUnCheckImageRect;
    grayedCheckImageRect_ = e->GrayedCheckImageRect;
    activeGrayedCheckImageRect_ = e->ActiveGrayedCheckImageRect;
    // The flat look never fades.
    elementMorphing_ = e->Morphing && !flat_;
    morphKind_ = e->MorphKind;
}

// The fade stops first so that it does not run on between pictures of two skins. Settle comes last
// because CanMorph reads values that belong to the new skin only after the reload; it puts the
// weight at the end that fits the present look.
void TbsSkinCheckRadioBox::ChangeSkinData() {
    morph_.Stop();
    if (flat_) {
        GetSkinData();
        Repaint();
    } else {
        TbsSkinCustomControl::ChangeSkinData();
    }
    morph_.Settle(CanMorph() && LooksHot());
}

void TbsSkinCheckRadioBox::CheckParentBackground() {
    if (flat_) Repaint();
}

// --- painting

void TbsSkinCheckRadioBox::Paint() {
    if (Width() <= 0 || Height() <= 0) return;
    GetSkinData();
    if (flat_)
        PaintFlat();
    else
        PaintOffScreen();
}

// Disabled goes before hot, and grayed before both. With no grayed picture in the skin, a disabled
// grayed box gets the disabled check picture, lightened; with one, the grayed picture serves
// whether the box is enabled or not.
TbsSkinCheckRadioBox::CheckPictureChoice TbsSkinCheckRadioBox::CheckPicture(bool pointerOver) const {
    const skinmodel::CheckState s = ShownState();
    const bool checked = s == skinmodel::CheckState::Checked;
    const cl::TRect& check = !Enabled()    ? unEnabledCheckImageRect_
                             : pointerOver ? activeCheckImageRect_
                                           : checkImageRect_;
    if (s == skinmodel::CheckState::Grayed) {
        if (grayedCheckImageRect_.IsEmpty()) return {check, true};
        return {pointerOver && !activeGrayedCheckImageRect_.IsEmpty() ? activeGrayedCheckImageRect_
                                                                      : grayedCheckImageRect_};
    }
    if (!Enabled()) return {checked ? unEnabledCheckImageRect_ : unEnabledUnCheckImageRect_};
    if (pointerOver) return {checked ? activeCheckImageRect_ : activeUnCheckImageRect_};
    return {checked ? checkImageRect_ : unCheckImageRect_};
}

// The stand-in for a grayed picture is the check picture halfway to white.
void TbsSkinCheckRadioBox::DrawCheckPicture(cl::TCanvas& canvas, const CheckPictureChoice& picture, int x, int y) {
    skincore::TbsBitmap piece;
    if (!Binding().CopyPiece(piece, picture.Rect)) return;
    if (!picture.Lightened) {
        piece.Draw(canvas.Handle(), x, y);
        return;
    }
    const auto light = skincore::TbsEffectBmp::CreateFromhWnd(piece.Handle());
    if (light == nullptr) return;
    light->ChangeBrightness(0.5);
    light->Draw(canvas.Handle(), x, y);
}

void TbsSkinCheckRadioBox::DrawText(cl::TCanvas& canvas, cl::TRect r) {
    // A clear brush keeps the text from filling a box of background over the picture.
    canvas.Brush().SetStyle(cl::bsClear);
    skincore::DrawSingleLineText(canvas, Caption(), r);
}

skinmodel::CheckState TbsSkinCheckRadioBox::ShownState() const noexcept {
    return shownState_.value_or(state_.State());
}

void TbsSkinCheckRadioBox::PaintSkinTo(cl::TCanvas& canvas, int x, int y, bool checked) {
    if (Width() <= 0 || Height() <= 0) return;
    GetSkinData();
    if (!flat_ && FIndex() == -1) return;
    shownState_ = checked ? skinmodel::CheckState::Checked : skinmodel::CheckState::Unchecked;
    // The override lasts only for this call. The guard takes it back on every way out, so later
    // paints show the real state again. state_ itself is not touched, hence no OnClick and no
    // change in the group.
    const auto restore = cl::MakeScopeGuard([this] { shownState_.reset(); });
    skincore::TbsBitmap picture;
    picture.SetSize(Width(), Height());
    if (flat_)
        DrawFlat(picture);
    else
        DrawSkinImage(picture);
    picture.Draw(canvas.Handle(), x, y);
}

void TbsSkinCheckRadioBox::PaintFlat() {
    // The whole look is built in a bitmap and copied in one step, so the parent's background is
    // not seen flashing before the mark and text.
    skincore::TbsBitmap picture;
    picture.SetSize(Width(), Height());
    DrawFlat(picture);
    picture.Draw(Canvas().Handle(), 0, 0);
}

// The parent's picture, then only the mark, the image and the text.
void TbsSkinCheckRadioBox::DrawFlat(skincore::TbsBitmap& picture) {
    cl::TCanvas& canvas = picture.Canvas();
    cl::PaintParentBackground(*this, canvas);
    // The default mark spans 3 to 17, which leaves 5 pixels before the text. With an element the
    // start follows the picture: one 13 wide ends at 16 and the text starts at 20.
    int x0 = 22;
    int imageStep = 5;
    if (FIndex() != -1) {
        // The height of the checked picture places the mark in every state, so the mark keeps its
        // top edge when the state changes.
        DrawCheckPicture(canvas, CheckPicture(FlatMarkLooksHot()), 3, Height() / 2 - checkImageRect_.Height() / 2);
        x0 = checkImageRect_.Width() + 7;
        imageStep = 8;
        ApplyElementFont(canvas, fontName_, fontHeight_, fontStyle_);
        canvas.Font().SetColor(!Enabled()          ? unEnabledFontColor_
                               : useSkinFontColor_ ? frameFontColor_
                                                   : DefaultFont().Color());
    } else {
        DrawFlatDefaultMark(canvas, FlatMarkLooksHot());
        canvas.Font().Assign(&DefaultFont());
        // Assign brings the default font's own colour along, so the disabled colour has to be set
        // after it.
        if (!Enabled()) canvas.Font().SetColor(cl::clBtnShadow);
    }
    DrawFlatContent(canvas, x0, imageStep);
}

bool TbsSkinCheckRadioBox::HasImage() const {
    return images_ != nullptr && imageIndex_ >= 0 && imageIndex_ < images_->Count();
}

void TbsSkinCheckRadioBox::DrawFlatContent(cl::TCanvas& canvas, int x0, int imageStep) {
    const bool image = HasImage();
    const int imageWidth = image ? images_->Width() : 0;
    const cl::ustring& text = Caption();
    // Measuring selects the canvas's font and colour into its device context
    // for the wrapped text drawn straight on it below.
    const int lineHeight = canvas.TextHeight(text);
    const HDC dc = canvas.Handle();
    cl::TRect r;
    if (wordWrap_) {
        RECT measured{x0 + imageWidth, 0, Width() - 2, Height()};
        ::DrawTextW(dc, reinterpret_cast<LPCWSTR>(text.c_str()), static_cast<int>(text.size()), &measured,
                    DT_CALCRECT | DT_EXPANDTABS | DT_WORDBREAK);
        const int h = measured.bottom - measured.top;
        // Text taller than the box starts at the top instead of above it: with a height of 25 and
        // 32 of text, 12 - 16 = -4 becomes 0.
        r = cl::Rect(x0, std::max(0, Height() / 2 - h / 2), measured.right, 0);
        r.Bottom = r.Top + h;
    } else {
        const int w = canvas.TextWidth(text);
        r = cl::Rect(x0, Height() / 2 - lineHeight / 2, x0 + w, Height() / 2 - lineHeight / 2 + lineHeight);
    }
    r.Right = std::min(r.Right, Width() - 2);
    cl::TRect imageRect;
    if (image) {
        imageRect = cl::Bounds(r.Left, Height() / 2 - images_->Height() / 2, images_->Width(), images_->Height());
        images_->Draw(canvas, imageRect.Left, imageRect.Top, imageIndex_, Enabled());
        // The image takes the place where the text would start, and the text moves past it: from
        // x0 = 20, an image 16 wide and a step of 8 put the text at 44.
        r = cl::OffsetRect(r, imageWidth + imageStep, 0);
        r.Right = std::min(r.Right, Width() - 2);
    }
    canvas.Brush().SetStyle(cl::bsClear);
    if (wordWrap_) {
        RECT place{r.Left, r.Top, r.Right, r.Bottom};
        ::DrawTextW(dc, reinterpret_cast<LPCWSTR>(text.c_str()), static_cast<int>(text.size()), &place,
                    DT_EXPANDTABS | DT_WORDBREAK);
    } else {
        // The line is drawn in the box's full height, while r keeps the measured extent of the
        // text for the focus frame below.
        skincore::DrawSingleLineText(canvas, text, cl::Rect(r.Left, 0, Width() - 2, Height()));
    }
    if (!Focused() || !canFocused_) return;
    cl::TRect focus = cl::Rect(r.Left - 2, r.Top - 1, r.Right + 3, r.Bottom + 1);
    // With no caption the frame goes around the image. With neither there is nothing to frame, and
    // the mark's hot picture shows the focus, as FlatMarkLooksHot arranges.
    if (text.empty() && image) focus = cl::InflateRect(imageRect, 1, 1);
    if (text.empty() && !image) return;
    // The text drawing above left the brush clear, so style and colour are both set again for the
    // frame.
    canvas.Brush().SetStyle(cl::bsSolid);
    canvas.Brush().SetColor(FIndex() != -1 && SkinData() != nullptr ? SkinData()->SkinColors().FcBtnFace
                                                                    : cl::clBtnFace);
    skincore::DrawSkinFocusRect(canvas, focus);
}

void TbsSkinCheckRadioBox::DrawFlatDefaultMark(cl::TCanvas& canvas, bool pointerOver) {
    // The box is 14 pixels each way around the middle line: a height of 25 gives 12 - 7 = 5 to 12
    // + 7 = 19. The marks below use fixed offsets from the same middle, so box and marks must be
    // changed together.
    const cl::TRect box = cl::Rect(3, Height() / 2 - 7, 3 + kCheckBoxMark, Height() / 2 + 7);
    const cl::TColor frame = pointerOver ? kCheckNavy : cl::clBtnShadow;
    skincore::DrawFrame3D(canvas, box, frame, frame);
    const skinmodel::CheckState s = ShownState();
    // A grayed radio button fails this test and the next one, so it shows an empty frame.
    if (s == skinmodel::CheckState::Grayed && !Radio()) {
        skincore::DrawCheckMark(canvas, 7, Height() / 2 - 4, cl::clGrayText);
        return;
    }
    if (s != skinmodel::CheckState::Checked) return;
    const cl::TColor mark = Enabled() ? 0 : cl::clBtnShadow;
    if (Radio())
        skincore::DrawRadioMark(canvas, 7, Height() / 2 - 3, mark);
    else
        skincore::DrawCheckMark(canvas, 7, Height() / 2 - 4, mark);
}

void TbsSkinCheckRadioBox::DrawDefaultImage(skincore::TbsBitmap& target) {
    TbsSkinCustomControl::DrawDefaultImage(target);
    cl::TCanvas& canvas = target.Canvas();
    // The outer frame answers to focus as well as to the pointer, while the mark's frame below
    // answers to the pointer alone.
    if (LooksHot()) skincore::DrawFrame3D(canvas, cl::Rect(0, 0, Width(), Height()), cl::clBtnShadow, cl::clBtnShadow);
    DrawFlatDefaultMark(canvas, state_.Hot());
    canvas.Font().Assign(&DefaultFont());
    if (!Enabled()) canvas.Font().SetColor(cl::clBtnShadow);
    DrawText(canvas, cl::Rect(19, 0, Width(), Height()));
}

void TbsSkinCheckRadioBox::DrawSkinImage(skincore::TbsBitmap& target) {
    // During a fade both end pictures are drawn in full, the normal one into target and the hot
    // one beside it, and Blend mixes them by the present weight. At rest one picture is enough.
    if (CanMorph() && morph_.Blending()) {
        DrawFramedState(target, skinRect_, false);
        skincore::TbsBitmap hot;
        hot.SetSize(target.Width(), target.Height());
        DrawFramedState(hot, activeSkinRect_, true);
        morph_.Blend(target, hot, morphKind_);
        return;
    }
    const bool hot = LooksHot();
    DrawFramedState(target, hot ? activeSkinRect_ : skinRect_, hot);
}

void TbsSkinCheckRadioBox::DrawFramedState(skincore::TbsBitmap& target, const cl::TRect& stateRect, bool hot) {
    Binding().Compose(target, stateRect, {Width(), Height()});
    // The element is stretched by dW, and the areas follow. With a skin 100 wide and a box 150
    // wide, dW is 50: a text area from 20 to 95 becomes 20 to 145. A check area that ends right of
    // the text moves by 50 and so keeps its distance from the right edge; one on the left stays
    // put.
    const int dW = Width() - skinRect_.Width();
    cl::TRect text = textArea_;
    text.Right += dW;
    cl::TRect area = checkImageArea_;
    if (textArea_.Right < checkImageArea_.Right) area = cl::OffsetRect(area, dW, 0);
    const cl::TRect place = CheckCentred(area, checkImageRect_);
    cl::TCanvas& canvas = target.Canvas();
    // The mark follows the pointer and not the hot argument, so both pictures of a fade carry the
    // same mark, and only the frame and the text colour blend.
    DrawCheckPicture(canvas, CheckPicture(state_.Hot() && Enabled()), place.Left,
                     place.Top + place.Height() / 2 - checkImageRect_.Height() / 2);
    ApplyElementFont(canvas, fontName_, fontHeight_, fontStyle_);
    canvas.Font().SetColor(!Enabled() ? unEnabledFontColor_ : hot ? activeFontColor_ : fontColor_);
    DrawText(canvas, text);
}

// --- input

void TbsSkinCheckRadioBox::MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    if (button == cl::mbLeft) {
        // The press is recorded before the base class runs, so that CancelPress below has a press
        // to undo if the handler hides or disables the box.
        state_.MouseDown();
        UpdateHotLook();
    }
    // The handler may also destroy the box; self tells so, and no member is touched afterwards in
    // that case.
    const cl::Survival self{this};
    TbsSkinCustomControl::MouseDown(button, shift, x, y);
    // OnMouseDown took the box or its container away: the release that
    // follows toggles nothing.
    if (self && button == cl::mbLeft && !TakesInput()) CancelPress();
}

void TbsSkinCheckRadioBox::MouseMove(cl::TShiftState shift, int x, int y) {
    TbsSkinCustomControl::MouseMove(shift, x, y);
    // Width and height themselves count as inside. MouseLeave is ignored during a press, so it is
    // this test that tells the state of a drag out of the box.
    const bool inside = x >= 0 && y >= 0 && x <= Width() && y <= Height();
    if (state_.MouseMove(inside)) UpdateHotLook();
}

void TbsSkinCheckRadioBox::MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    // OnMouseUp may destroy, hide or disable the box, so both are checked after the base class
    // returns and before the release counts as a click.
    const cl::Survival self{this};
    TbsSkinCustomControl::MouseUp(button, shift, x, y);
    if (!self || button != cl::mbLeft) return;
    if (!TakesInput()) return CancelPress();
    Apply(state_.MouseUp());
}

// Hiding or disabling a container tells the box nothing: it asks its chain.
bool TbsSkinCheckRadioBox::TakesInput() const {
    for (const cl::TControl* c = this; c != nullptr; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

// Drops the press without an outcome to apply, so neither the checked state nor OnClick is
// involved.
void TbsSkinCheckRadioBox::CancelPress() {
    state_.CancelPress();
    UpdateHotLook();
}

void TbsSkinCheckRadioBox::MouseEnter() {
    state_.MouseEnter();
    UpdateHotLook();
}

void TbsSkinCheckRadioBox::MouseLeave() {
    // The pointer may leave while the button is held; the press has to last until its release, so
    // the leave is not passed on.
    if (state_.Down()) return;
    state_.MouseLeave();
    UpdateHotLook();
}

void TbsSkinCheckRadioBox::KeyUp(WORD& key, cl::TShiftState shift) {
    // Acting on the key's release makes a held space bar, which repeats its key-down message,
    // toggle only once.
    if (key == VK_SPACE && canFocused_ && Focused()) Apply(state_.SpaceKey());
    TbsSkinCustomControl::KeyUp(key, shift);
}

void TbsSkinCheckRadioBox::FocusChanged(bool focused) {
    TbsSkinCustomControl::FocusChanged(focused);
    if (canFocused_) UpdateHotLook();
}

void TbsSkinCheckRadioBox::EnabledChanged() {
    TbsSkinCustomControl::EnabledChanged();
    morph_.Stop();
    // The fade is set straight to the normal look instead of running there. The state is told of a
    // leave directly, past the check for a held button in MouseLeave, so a box disabled during a
    // press does not stay hot.
    morph_.Settle(false);
    state_.MouseLeave();
    Repaint();
}

void TbsSkinCheckRadioBox::WndProc(cl::TMessage& m) {
    switch (m.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // A refused focus ends the message here, so the base class sees no press. The double click
        // is listed too because the second of two quick presses arrives under that message.
        if (canFocused_ && PressFocusRefused(*this, m.Msg)) return;
        break;
    case cl::CM_TEXTCHANGED:
        // The base class handles the change first, so that the repaint shows the new caption.
        TbsSkinCustomControl::WndProc(m);
        Repaint();
        return;
    case cl::CM_ACTIONCHANGE:
        if (m.WParam == static_cast<WPARAM>(cl::TActionProperty::apChecked)) {
            // The action's checked state takes the same way as an assignment, so it also unchecks
            // the group and may fire OnClick.
            SetChecked(m.LParam != 0);
        }
        return;
    case cl::CM_DIALOGCHAR:
        // The caption's accelerator focuses the box and toggles it.
        if (cl::IsAccel(static_cast<WORD>(m.WParam), Caption()) && canFocused_ && CanFocus()) {
            SetFocus();
            Toggle();
            // A nonzero result tells the sender that the character was used.
            m.Result = 1;
            return;
        }
        break;
    case WM_MOVE:
        TbsSkinCustomControl::WndProc(m);
        // A flat box shows the part of the parent behind it, and a move puts another part there.
        if (flat_) Invalidate();
        return;
    default:
        break;
    }
    TbsSkinCustomControl::WndProc(m);
}

} // namespace skincontrols
