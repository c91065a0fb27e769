/*
 * Runs a windowless button by passing presses, group rules, fades and drawing to the shared core,
 * and keeps for itself what that core leaves open: transparency, the caption width and the
 * tracked-menu flag. Transparency is the absence of csOpaque in the control style, so the mouse,
 * down and loading code all switch that one flag. Mouse input goes through the base control first,
 * then to the core's behaviour, whose state comes back through PaintState. Painting reads the skin
 * first, then chooses between bare content over the parent, the base control's painting without a
 * skin element, and a skinned face composed off screen.
 */
#include "skin/controls/buttons/TbsSkinSpeedButton.h"

#include "classlib/gui/actions/TControlActionLink.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/window/TWinControl.h"
#include "skin/controls/bars/TbsSkinToolBar.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/data/TbsSkinData.h"

#include <windows.h>

namespace skincontrols {

TbsSkinSpeedButton::TbsSkinSpeedButton(cl::TComponent* owner)
    : TbsGraphicSkinCustomControl(owner),
      SkinButtonProperties(*this, {skinmodel::FaceOrder::SpeedButton, false, true, 0}) {
    SetSkinDataName(u"toolbutton");
    SetBounds(0, 0, 25, 25);
    // Capture keeps moves and the release coming here when the pointer is dragged off during a
    // press, so the press can end.
    IncludeControlStyle(cl::csCaptureMouse);
    IncludeControlStyle(cl::csDoubleClicks);
    IncludeControlStyle(cl::csSetCaption);
    // The behaviour and the group rules click; the class library must not.
    ExcludeControlStyle(cl::csClickEvents);
}

TbsSkinSpeedButton::~TbsSkinSpeedButton() {
    BeforeDestruction();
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

// Switches the style without the repaint SetTransparent would ask for; SetDown, MouseEnter and
// MouseLeave invalidate once themselves after their other changes.
void TbsSkinSpeedButton::SimpleSetTransparent(bool value) {
    stopDraw_ = true;
    SetTransparent(value);
    stopDraw_ = false;
}

// Checked mode is held as group index -1, so switching it on overwrites a group set before: group
// 3 becomes -1, and switching off then gives 0, not 3. A group index set while the mode is on
// survives switching it off.
void TbsSkinSpeedButton::SetCheckedMode(bool value) {
    skinmodel::ButtonDownRules& rules = Core().Rules();
    if (value == rules.CheckedMode()) return;
    rules.SetCheckedMode(value);
    if (value)
        rules.SetGroupIndex(-1);
    else if (rules.GroupIndex() == -1)
        rules.SetGroupIndex(0);
}

void TbsSkinSpeedButton::SetDown(bool value) {
    Core().StoreDown(value);
    // A flat button put up while the pointer is elsewhere is idle again.
    if (flat_ && !value && !Transparent() && !MouseIn()) SimpleSetTransparent(true);
    Invalidate();
    // Comes last, when this button's own down state is already stored.
    if (Core().Rules().ReleasesGroup(value)) Core().ReleaseGroup();
}

void TbsSkinSpeedButton::SetShowCaption(bool value) {
    if (value == showCaption_) return;
    showCaption_ = value;
    // Both widths must be positive: with 80 and 25, showing the caption sets 80 and hiding it sets
    // 25. With either left at 0 the width stays and only the face is redrawn.
    if (widthWithCaption_ > 0 && widthWithoutCaption_ > 0)
        SetWidth(value ? widthWithCaption_ : widthWithoutCaption_);
    else
        Invalidate();
}

void TbsSkinSpeedButton::SetUseSkinSize(bool value) {
    Core().StoreUseSkinSize(value);
    ChangeSkinData();
}

void TbsSkinSpeedButton::SetMenuTracked(bool value) {
    menuTracked_ = value;
    Invalidate();
}

void TbsSkinSpeedButton::Notification(cl::TComponent* component, cl::TOperation operation) {
    TbsGraphicSkinCustomControl::Notification(component, operation);
    Core().Notification(component, operation);
}

// --- state

bool TbsSkinSpeedButton::ShowsPressed() const {
    const ButtonBehaviour& behaviour = Core().Behaviour();
    // A button that is down but in no group shows pressed only while hot; a grouped one shows it
    // wherever the pointer is. An open menu or a held press is enough alone.
    return menuTracked_ || behaviour.Pressed() || (Down() && (Core().Rules().Grouped() || behaviour.Hot()));
}

nx::ControlState TbsSkinSpeedButton::PaintState() const {
    nx::ControlState state = Core().Behaviour().State();
    // The behaviour's own state is overridden here: being down is told through Pressed, so Checked
    // stays false.
    state.Enabled = Enabled();
    state.Focused = false;
    state.Pressed = ShowsPressed();
    state.Checked = false;
    return state;
}

void TbsSkinSpeedButton::Loaded() {
    TbsGraphicSkinCustomControl::Loaded();
    // Neither SetFlat(true) nor SetDown(true) makes a pressed flat button opaque, so it is settled
    // here, once both properties are loaded.
    if (flat_ && Transparent() && Down()) SimpleSetTransparent(false);
}

void TbsSkinSpeedButton::ChangeSkinData() {
    // Effects stop before the base changes the skin data, and the core settles only afterwards, on
    // the new data.
    Core().StopEffects();
    TbsGraphicSkinCustomControl::ChangeSkinData();
    Core().SettleAfterSkinChange();
}

// --- clicks

void TbsSkinSpeedButton::ButtonClick() {
    Click();
}

// --- skin

void TbsSkinSpeedButton::GetSkinData() {
    TbsGraphicSkinCustomControl::GetSkinData();
    Core().ReadSkin();
}

cl::TColor TbsSkinSpeedButton::IdleFontColor() const {
    const skincore::TbsSkinData* skin = SkinData();
    if (FIndex() == -1 || skin == nullptr) return Core().FontColor(false, false);
    if (!Enabled()) return skin->SkinColors().FcBtnShadow;
    if (UseSkinFontColor()) return skin->SkinColors().FcBtnText;
    return const_cast<TbsSkinSpeedButton*>(this)->DefaultFont().Color();
}

// --- painting

SkinButtonHost::BarImages TbsSkinSpeedButton::ToolBarImages(bool down, bool mouseIn) const {
    const auto* bar = dynamic_cast<const TbsSkinToolBar*>(Parent());
    if (bar == nullptr) return {};
    BarImages pick{bar->Images(), Enabled()};
    // A disabled-image list goes with true although the button is disabled, since its pictures
    // already show that state. Without such a list the ordinary images go with the false flag.
    if (!Enabled() && bar->DisabledImages() != nullptr)
        pick = {bar->DisabledImages(), true};
    else if ((down || mouseIn) && bar->HotImages() != nullptr)
        pick.List = bar->HotImages();
    const int index = ImageIndex();
    // The index is checked against the list picked, with no way back to the ordinary one: index 5
    // in a hot list of 5 images gives no image.
    if (pick.List == nullptr || index < 0 || index >= pick.List->Count()) return {};
    return pick;
}

void TbsSkinSpeedButton::DrawDefaultImage(skincore::TbsBitmap& target) {
    ButtonFace::DefaultLook look = flat_ ? ButtonFace::DefaultLook::Flat : ButtonFace::DefaultLook::Plain;
    if (ShowsPressed())
        look = ButtonFace::DefaultLook::Pressed;
    else if (MouseIn())
        look = ButtonFace::DefaultLook::Hot;
    Core().DrawDefaultFace(target, look, Core().FontColor(Down(), MouseIn()));
}

void TbsSkinSpeedButton::DrawButtonImage(skincore::TbsBitmap& target, const cl::TRect& rect, bool down, bool mouseIn) {
    Core().DrawButtonImage(target, rect, down, mouseIn);
}

// Idle and transparent: no picture, only the content over the parent.
void TbsSkinSpeedButton::PaintContentOnly() {
    cl::TRect r = cl::Rect(0, 0, Width(), Height());
    if (FIndex() != -1) r = RealClientRect();
    Core().DrawContent(Canvas(), r, IdleFontColor(), false, false);
}

void TbsSkinSpeedButton::Paint() {
    if (Width() <= 0 || Height() <= 0) return;
    // Must come first: FIndex, the sizing and the face below depend on the skin data read here.
    GetSkinData();
    if (FIndex() != -1) Binding().Sizing().CalcSize({Width(), Height()});
    const skinmodel::FacePick face = CurrentFace();
    const bool idle = face.Face == skinmodel::StateFace::Normal || face.Face == skinmodel::StateFace::Disabled;
    if (idle && Transparent()) {
        PaintContentOnly();
        return;
    }
    if (FIndex() == -1) {
        TbsGraphicSkinCustomControl::Paint();
        return;
    }
    skincore::TbsBitmap picture;
    picture.SetSize(Width(), Height());
    Core().DrawFace(picture, PaintState());
    picture.Draw(Canvas().Handle(), 0, 0);
}

// --- input

void TbsSkinSpeedButton::VisibleChanging() {
    TbsGraphicSkinCustomControl::VisibleChanging();
    Core().VisibleChanging();
}

void TbsSkinSpeedButton::MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    // Handlers run by the base may destroy the button, so no member is touched afterwards until
    // this guard has been asked.
    const cl::Survival alive{this};
    TbsGraphicSkinCustomControl::MouseDown(button, shift, x, y);
    if (!alive) return;
    Core().Frames().Stop();
    Core().MouseDown(button, x, y);
}

void TbsSkinSpeedButton::MouseMove(cl::TShiftState shift, int x, int y) {
    const cl::Survival alive{this};
    TbsGraphicSkinCustomControl::MouseMove(shift, x, y);
    if (alive) Core().Behaviour().MouseMove(x, y);
}

void TbsSkinSpeedButton::MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    const cl::Survival alive{this};
    TbsGraphicSkinCustomControl::MouseUp(button, shift, x, y);
    if (alive) (void)Core().MouseUp(button, x, y);
}

void TbsSkinSpeedButton::MouseEnter() {
    // A grouped button that is down keeps its look under the pointer, so it neither changes
    // transparency nor fades. The behaviour is still told of the pointer, which keeps MouseIn
    // right.
    const bool mayChange = Enabled() && (!Core().Rules().Grouped() || !Down());
    if (flat_ && mayChange) SimpleSetTransparent(false);
    if (CanAnimate() && mayChange) Core().Frames().Start(true);
    Core().Behaviour().MouseEnter();
    Invalidate();
}

void TbsSkinSpeedButton::MouseLeave() {
    const bool mayChange = Enabled() && (!Core().Rules().Grouped() || !Down());
    if (flat_ && mayChange) SimpleSetTransparent(true);
    if (CanAnimate() && mayChange) Core().Frames().Start(false);
    Core().Behaviour().MouseLeave();
    // What lies behind a now transparent button shows again.
    Invalidate();
}

void TbsSkinSpeedButton::EnabledChanged() {
    Core().EnabledChanged();
}

void TbsSkinSpeedButton::WndProc(cl::TMessage& m) {
    switch (m.Msg) {
    case cl::CM_DIALOGCHAR:
        // The accelerator is looked for in Caption, so it works even while ShowCaption is off.
        // After the click only the message is touched, not the button.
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
        if (m.WParam == static_cast<WPARAM>(cl::apImageIndex)) Core().ActionImageChanged();
        // Action changes end here and don't reach the base; only a changed image index has an
        // effect.
        return;
    default:
        break;
    }
    TbsGraphicSkinCustomControl::WndProc(m);
}

} // namespace skincontrols
