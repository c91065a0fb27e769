/*
 * Runs a number field with two arrows: the child edit takes the typing, value_ holds the number,
 * and held_ tracks the arrow under the mouse. Typed text goes through EditChanged into value_, and
 * ShowText writes the model's text back where the two differ. Arrows, keys and wheel all end in
 * Step, where button 0 is up and 1 is down, the same index as in rects_ and held_. Applying a skin
 * sets the edit's font first and then lays out rects_ and the edit, which painting and hit testing
 * rely on. Events may free the control, so code that goes on after one checks Survival.
 */
#include "skin/controls/edits/TbsSkinSpinEdit.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/text/FormatSettings.h"
#include "skin/controls/base/faces/ResizedButtonFace.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/PixelCopy.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/listelements/TbsDataSkinSpinEditControl.h"

#include <windows.h>

#include <algorithm>

namespace skincontrols {

namespace {

constexpr UINT_PTR kSpinRepeatTimer = 1;
// The button elements a spin edit at a size of its own composes its buttons
// from, the first the skin has.
constexpr const char16_t* kSpinButtonElements[] = {u"editbutton", u"combobutton", u"resizebutton"};

// The pointer moving between the spin edit and its edit stays over the control.
bool SpinPointerOver(cl::TWinControl& control) {
    // WindowFromPoint gives the innermost window, so over the child edit it names the edit and not
    // the spin edit. That is why each of the two asks about the other's window when the pointer
    // leaves it.
    POINT p{};
    return control.HandleAllocated() && ::GetCursorPos(&p) && ::WindowFromPoint(p) == control.Handle();
}

cl::TRect SpinMovedRight(const cl::TRect& r, int dx) {
    return cl::OffsetRect(r, dx, 0);
}

} // namespace

TbsSkinSpinEdit::TbsSkinSpinEdit(cl::TComponent* owner) : TbsSkinCustomControl(owner), held_(*this, kSpinRepeatTimer) {
    SetSkinDataName(u"spinedit");
    held_.OnClick = [this](int button) { ArrowClicked(button); };
    held_.OnRepeat = [this](int button) { RepeatStep(button); };
    held_.OnChange = [this] { Repaint(); };
    // The control raises no click event of its own; clicks on the arrows are reported by
    // ClickStep.
    ExcludeControlStyle(cl::csClickEvents);
    value_.SetSeparator(cl::CurrentFormatSettings().DecimalSeparator);
    value_.OnChange = [this] { cl::CallOutLast(OnChange, this); };
    // The control is the edit's owner, so edit_ is not deleted here; Notification clears the
    // pointer if the edit goes first.
    edit_ = new TbsSkinNumEdit(this);
    edit_->SetParent(this);
    edit_->SetColor(defaultColor_);
    edit_->OnChange = [this](cl::TObject*) { EditChanged(); };
    edit_->OnUpClick = [this](cl::TObject*) { ClickStep(0); };
    edit_->OnDownClick = [this](cl::TObject*) { ClickStep(1); };
    edit_->OnKeyDown = [this](cl::TObject*, WORD& key, cl::TShiftState shift) {
        cl::CallOutLast(OnEditKeyDown, this, key, shift);
    };
    edit_->OnKeyPress = [this](cl::TObject*, char16_t& key) { cl::CallOutLast(OnEditKeyPress, this, key); };
    edit_->OnKeyUp = [this](cl::TObject*, WORD& key, cl::TShiftState shift) {
        cl::CallOutLast(OnEditKeyUp, this, key, shift);
    };
    edit_->OnEnter = [this](cl::TObject*) {
        // The handler runs before any state changes. If it frees the control, CallOut returns
        // false and no member may be touched any more.
        if (!cl::CallOut(cl::Survival{this}, OnEditEnter, this)) return;
        editFocused_ = true;
        ApplyFontColor();
        Repaint();
    };
    edit_->OnExit = [this](cl::TObject*) {
        if (!cl::CallOut(cl::Survival{this}, OnEditExit, this)) return;
        editFocused_ = false;
        ApplyFontColor();
        Repaint();
        value_.EditExit();
        ShowText();
    };
    edit_->OnMouseEnter = [this](cl::TObject*) { SetMouseIn(true); };
    edit_->OnMouseLeave = [this](cl::TObject*) {
        // Moving from the edit onto the arrows or the frame is no leave, so the hot look stays
        // without a flicker.
        if (!SpinPointerOver(*this)) SetMouseIn(false);
    };
    SetBounds(0, 0, 120, 20);
    ShowText();
}

TbsSkinSpinEdit::~TbsSkinSpinEdit() {
    BeforeDestruction();
    // The callback captures this; cleared, it can't raise OnChange on a half-destroyed control
    // while the members are torn down.
    value_.OnChange = nullptr;
}

void TbsSkinSpinEdit::ShowText() {
    if (edit_ == nullptr || edit_->Text() == value_.Text()) return;
    // A new text puts the caret at its start: a number clamped while typed
    // would take the next digits in front of it ("000999").
    const bool typing = edit_->Focused();
    // Setting the text can come back through the edit's OnChange into EditChanged; the flag keeps
    // the model's own text from being parsed as typing.
    showing_ = true;
    edit_->SetText(value_.Text());
    showing_ = false;
    if (typing) edit_->SetSelStart(static_cast<int>(edit_->Text().size()));
}

// Each value change fires OnChange, whose handler may free the control.
void TbsSkinSpinEdit::EditChanged() {
    if (showing_) return;
    const cl::Survival alive{this};
    value_.TextTyped(edit_->Text());
    if (alive) ShowText();
}

void TbsSkinSpinEdit::SetValue(double value) {
    const cl::Survival alive{this};
    value_.SetValue(value);
    if (alive) ShowText();
}

void TbsSkinSpinEdit::SetMinValue(double value) {
    const cl::Survival alive{this};
    value_.SetMinValue(value);
    if (alive) ShowText();
}

void TbsSkinSpinEdit::SetMaxValue(double value) {
    const cl::Survival alive{this};
    value_.SetMaxValue(value);
    if (alive) ShowText();
}

void TbsSkinSpinEdit::SetValueType(skinmodel::TbsValueType kind) {
    value_.SetValueType(kind);
    // The edit's key filter has its own copy of the kind: Float decides whether the decimal
    // separator may be typed, so both must change together.
    if (edit_ != nullptr) edit_->Float = kind == skinmodel::TbsValueType::vtFloat;
}

// Changes the value by one step and shows it. False means that an OnChange handler freed the
// control, and the caller must then return without touching it.
bool TbsSkinSpinEdit::Step(int button) {
    const cl::Survival alive{this};
    if (button == 0)
        value_.StepUp();
    else
        value_.StepDown();
    if (!alive) return false;
    ShowText();
    return true;
}

void TbsSkinSpinEdit::ClickStep(int button) {
    // OnChange comes first, from within Step, and the button's own event last. A held arrow's
    // repeats call Step directly and so raise no button event.
    if (Step(button)) cl::CallOutLast(button == 0 ? OnUpButtonClick : OnDownButtonClick, this);
}

// Once the control was hidden, disabled or left by the focus while an arrow
// was held, the arrow neither steps nor clicks.
void TbsSkinSpinEdit::ArrowClicked(int button) {
    if (reach_.Reachable(*this)) ClickStep(button);
}

void TbsSkinSpinEdit::RepeatStep(int button) {
    // Asked at each timer tick, since the control can become unreachable between two ticks;
    // letting go then ends the hold.
    if (reach_.Reachable(*this))
        (void)Step(button);
    else
        held_.LetGo();
}

void TbsSkinSpinEdit::SetUseSkinSize(bool value) {
    useSkinSize_ = value;
    Binding().Sizing().SetUseSkinSize(value);
    if (HandleAllocated()) ChangeSkinData();
}

const skincore::TbsDataSkinSpinEditControl* TbsSkinSpinEdit::Element() const {
    return Binding().ElementAs<skincore::TbsDataSkinSpinEditControl>();
}

void TbsSkinSpinEdit::SetSkinData(skincore::TbsSkinData* value) {
    TbsSkinCustomControl::SetSkinData(value);
    // With no skin left, this gives the edit its own colour and default font again and lays the
    // parts out for the default look.
    if (value == nullptr) ChangeSkinData();
}

void TbsSkinSpinEdit::Notification(cl::TComponent* component, cl::TOperation operation) {
    // Noted before the base call, which may drop the skin and leave nothing to compare with. The
    // default look is restored only after that call, and not while the control is itself being
    // destroyed.
    const bool skinGoes = operation == cl::opRemove && component != nullptr && component == SkinData();
    // A handler of the edit's own events may release it: the buttons step on
    // without it.
    if (operation == cl::opRemove && component != nullptr && component == edit_) edit_ = nullptr;
    TbsSkinCustomControl::Notification(component, operation);
    if (skinGoes && !ComponentState().Contains(cl::csDestroying)) ChangeSkinData();
}

void TbsSkinSpinEdit::GetSkinData() {
    TbsSkinCustomControl::GetSkinData();
    stretchButton_.SetSkinData(SkinData());
    // Stops at the first name the skin knows. If it knows none, the lookup stays without an
    // element and DrawStretchedButtons has no face to draw.
    for (const char16_t* name : kSpinButtonElements) {
        stretchButton_.SetSkinDataName(name);
        if (stretchButton_.Lookup()) break;
    }
}

bool TbsSkinSpinEdit::Active() const {
    const auto* e = Element();
    // A skin without an active picture keeps the normal frame under the pointer or focus, though
    // ApplyFontColor still switches to the active font colour.
    return e != nullptr && (mouseIn_ || editFocused_) && !e->ActiveSkinRect.IsEmpty();
}

void TbsSkinSpinEdit::SetMouseIn(bool value) {
    if (mouseIn_ == value) return;
    mouseIn_ = value;
    ApplyFontColor();
    // The default frame looks the same with and without the pointer, so only a skinned control is
    // repainted.
    if (Element() != nullptr) Repaint();
}

void TbsSkinSpinEdit::MouseEnter() {
    SetMouseIn(true);
}

void TbsSkinSpinEdit::ApplyEditFont() {
    if (edit_ == nullptr) return;
    const auto* e = Element();
    if (e == nullptr || !UseSkinFont()) {
        edit_->Font().Assign(&DefaultFont());
    } else {
        edit_->Font().SetName(e->FontName);
        edit_->Font().SetStyle(e->FontStyle);
        edit_->Font().SetHeight(e->FontHeight);
    }
    // Comes last, because assigning the default font can bring that font's own colour, which is
    // wrong for a disabled or hot edit.
    ApplyFontColor();
}

void TbsSkinSpinEdit::ApplyFontColor() {
    if (edit_ == nullptr) return;
    const auto* e = Element();
    cl::TColor color = DefaultFont().Color();
    // Disabled wins over hot and focused: a disabled edit under the pointer takes
    // DisabledFontColor, or clGrayText without an element.
    if (!Enabled())
        color = e != nullptr ? e->DisabledFontColor : cl::clGrayText;
    else if (e != nullptr)
        color = mouseIn_ || editFocused_ ? e->ActiveFontColor : e->FontColor;
    edit_->Font().SetColor(color);
}

// With an element the text area lies over the skin's picture, so the edit
// shows it through; without, the edit has a colour of its own.
void TbsSkinSpinEdit::ChangeSkinData() {
    TbsSkinCustomControl::ChangeSkinData();
    GetSkinData();
    const auto* e = Element();
    if (edit_ != nullptr) {
        edit_->SetEditTransparent(e != nullptr);
        if (e == nullptr) edit_->SetColor(defaultColor_);
    }
    // Must precede CalcRects, since PlaceEdit takes the edit's height from this font.
    ApplyEditFont();
    if (e != nullptr && useSkinSize_ && Height() != e->SkinRect.Height())
        SetBounds(Left(), Top(), Width(), e->SkinRect.Height());
    // Needed even when the size stays the same: another skin or font moves the arrows and the edit
    // without a WM_SIZE.
    CalcRects();
    Repaint();
}

void TbsSkinSpinEdit::SetDefaultColor(cl::TColor value) {
    defaultColor_ = value;
    GetSkinData();
    if (Element() == nullptr && edit_ != nullptr) edit_->SetColor(value);
}

void TbsSkinSpinEdit::CalcRects() {
    if (const auto* e = Element()) {
        CalcSkinRects(*e);
        return;
    }
    // The arrows fill a column 15 pixels wide inside a margin of 2, split at half the height. At
    // 120 by 20, up is (103,2)-(118,10), down is (103,10)-(118,18), and the edit's area is
    // (2,2)-(103,18).
    const int w = Width(), h = Height();
    rects_[0] = cl::Rect(w - 17, 2, w - 2, h / 2);
    rects_[1] = cl::Rect(w - 17, h / 2, w - 2, h - 2);
    PlaceEdit(cl::Rect(2, 2, w - 17, h - 2));
}

// Buttons right of the frame's right end keep their distance from the right
// edge; at a size of its own the pair shares the grown height.
void TbsSkinSpinEdit::CalcSkinRects(const skincore::TbsDataSkinSpinEditControl& e) {
    // How far the control outgrows the skin's picture. With a picture 100 wide and a control 120
    // wide, dW is 20, and an arrow starting at 84, right of a frame end at 80, moves to 104. The
    // height counts only when the skin doesn't fix it.
    const int dW = Width() - e.SkinRect.Width();
    const int dH = useSkinSize_ ? 0 : Height() - e.SkinRect.Height();
    const int rightEnd = e.Cut.RTPoint.X;
    cl::TRect up = e.UpButtonRect.Left > rightEnd ? SpinMovedRight(e.UpButtonRect, dW) : e.UpButtonRect;
    cl::TRect down = e.DownButtonRect.Left > rightEnd ? SpinMovedRight(e.DownButtonRect, dW) : e.DownButtonRect;
    if (dH != 0) {
        if (down.Bottom >= up.Bottom) {
            const cl::TRect t = cl::Rect(up.Left, up.Top, down.Right, down.Bottom + dH);
            const int y = t.Top + t.Bottom / 2;
            up = cl::Rect(t.Left, t.Top, t.Right, y);
            down = cl::Rect(t.Left, y, t.Right, t.Bottom);
        } else {
            up.Bottom += dH;
            down.Bottom += dH;
        }
    }
    rects_ = {up, down};
    // The text area keeps its left and top and takes up the whole growth at its right and bottom.
    cl::TRect area = e.Cut.ClRect;
    area.Right += dW;
    area.Bottom += dH;
    PlaceEdit(area);
}

// The edit is as high as its font and centred in the area.
void TbsSkinSpinEdit::PlaceEdit(const cl::TRect& area) {
    if (edit_ == nullptr) return;
    // A one-pixel bitmap lends a canvas to measure the font on, so this also works before the
    // control has a window.
    skincore::TbsBitmap measure;
    measure.SetSize(1, 1);
    measure.Canvas().Font().Assign(&edit_->Font());
    // Capped at the area, so a tall font can't push the edit over the frame. In an area from 2 to
    // 18, a text height of 14 puts the top at 2 + 8 - 7 = 3.
    const int editHeight = std::min(area.Height(), measure.Canvas().TextHeight(u"0"));
    edit_->SetBounds(area.Left, area.Top + area.Height() / 2 - editHeight / 2, area.Width(), editHeight);
}

void TbsSkinSpinEdit::DrawDefaultImage(skincore::TbsBitmap& target) {
    cl::TCanvas& canvas = target.Canvas();
    // Filling the whole area with the shadow colour and then all but its outer pixel with the face
    // colour leaves a one-pixel border.
    canvas.Brush().SetColor(cl::clBtnShadow);
    canvas.FillRect(cl::Rect(0, 0, Width(), Height()));
    canvas.Brush().SetColor(cl::clBtnFace);
    canvas.FillRect(cl::Rect(1, 1, Width() - 1, Height() - 1));
    for (int i = 0; i < 2; ++i) {
        const cl::TRect r = rects_[i];
        // Idle, the button has no frame of its own.
        DrawDefaultHeldButton(canvas, r, held_[i], cl::clBtnFace);
        skincore::DrawArrow(canvas, r, cl::clBlack,
                            i == 0 ? skincore::ArrowDirection::Up : skincore::ArrowDirection::Down);
    }
}

void TbsSkinSpinEdit::DrawSkinImage(skincore::TbsBitmap& target) {
    const auto* e = Element();
    const skincore::TbsSkinPicture* picture = Binding().Picture();
    if (e == nullptr || picture == nullptr) return;
    // The arrows are drawn into rects_, so these are brought up to date with the current element
    // and size first.
    CalcRects();
    const cl::TRect state = Active() ? e->ActiveSkinRect : e->SkinRect;
    if (!useSkinSize_) {
        target.SetSize(Width(), Height());
        const cl::TRect c = e->Cut.ClRect;
        // At a free size the frame is stretched from the skin's picture, and the arrows are drawn
        // afterwards, as the stretch would cover them.
        skincore::CreateStretchImage(target, skincore::ViewOf(picture->Pixels()), state,
                                     cl::Rect(c.Left + 2, c.Top + 1, c.Right - 2, c.Bottom - 1), true);
        DrawStretchedButtons(target);
        return;
    }
    if (!Binding().Compose(target, state, {Width(), Height()})) return;
    DrawSkinButtons(target, *e);
}

// The normal buttons are part of the frame's picture; the active and pressed
// ones are copied over them.
void TbsSkinSpinEdit::DrawSkinButtons(skincore::TbsBitmap& target, const skincore::TbsDataSkinSpinEditControl& e) {
    const skincore::TbsSkinPicture* picture = Binding().Picture();
    const std::array<cl::TRect, 2> active = {e.ActiveUpButtonRect, e.ActiveDownButtonRect};
    // A skin may lack pressed pictures; the active one then stands in, so a pressed arrow still
    // differs from an idle one.
    const std::array<cl::TRect, 2> pressed = {e.DownUpButtonRect.IsEmpty() ? e.ActiveUpButtonRect : e.DownUpButtonRect,
                                              e.DownDownButtonRect.IsEmpty() ? e.ActiveDownButtonRect
                                                                             : e.DownDownButtonRect};
    for (int i = 0; i < 2; ++i) {
        const HeldButtonPair::Button& b = held_[i];
        // An arrow held while the pointer is off it counts as idle: the source stays empty and the
        // frame's own picture shows.
        const cl::TRect source = b.MouseIn && b.Down ? pressed[i] : b.MouseIn ? active[i] : cl::TRect{};
        if (!source.IsEmpty())
            skincore::CopyPixels(skincore::ViewOf(target), rects_[i], skincore::ViewOf(picture->Pixels()), source);
    }
}

// Without a button element to compose from, the frame's picture shows.
void TbsSkinSpinEdit::DrawStretchedButtons(skincore::TbsBitmap& target) {
    for (int i = 0; i < 2; ++i) {
        const HeldButtonPair::Button& b = held_[i];
        cl::TColor color = cl::clBlack;
        if (!DrawResizedButtonFace(stretchButton_, target, rects_[i], {b.MouseIn, b.Down, Enabled()}, color)) return;
        cl::TRect arrow = rects_[i];
        // Only the left and top edges move in, so the middle of the arrow's area shifts one pixel
        // right and down while pressed.
        if (b.MouseIn && b.Down) {
            arrow.Left += 2;
            arrow.Top += 2;
        }
        skincore::DrawArrow(target.Canvas(), arrow, color,
                            i == 0 ? skincore::ArrowDirection::Up : skincore::ArrowDirection::Down);
    }
}

int TbsSkinSpinEdit::ButtonAt(int x, int y) const noexcept {
    for (int i = 0; i < 2; ++i)
        if (rects_[i].Contains({x, y})) return i;
    return -1;
}

void TbsSkinSpinEdit::MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    // Told of the press before held_ can start stepping, because ArrowClicked and RepeatStep ask
    // reach_ first.
    reach_.Pressed();
    held_.MouseDown(button, ButtonAt(x, y));
    TbsSkinCustomControl::MouseDown(button, shift, x, y);
}

void TbsSkinSpinEdit::MouseMove(cl::TShiftState shift, int x, int y) {
    TbsSkinCustomControl::MouseMove(shift, x, y);
    held_.Hover(ButtonAt(x, y));
}

void TbsSkinSpinEdit::MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    const cl::Survival alive{this};
    // The release can end in ArrowClicked and so in the user's handlers, which may free the
    // control; the base class is called only if it survived.
    held_.Release();
    if (alive) TbsSkinCustomControl::MouseUp(button, shift, x, y);
}

void TbsSkinSpinEdit::MouseLeave() {
    held_.Leave();
    // Entering the child edit also counts as leaving this window, but the pointer is then still
    // over the control, so the hot state stays.
    if (edit_ == nullptr || !SpinPointerOver(*edit_)) SetMouseIn(false);
    Repaint();
}

void TbsSkinSpinEdit::PaintSkinTo(cl::TCanvas& canvas, int x, int y, const cl::ustring& text) {
    if (Width() <= 0 || Height() <= 0) return;
    GetSkinData();
    skincore::TbsBitmap picture;
    // Everything is composed in an off-screen picture and copied out once. The passed text is
    // drawn where the edit lies, and the edit's own text is left alone.
    DrawLook(picture);
    if (edit_ == nullptr) {
        picture.Draw(canvas.Handle(), x, y);
        return;
    }
    cl::TCanvas& c = picture.Canvas();
    c.SetFont(edit_->Font());
    c.Brush().SetStyle(cl::bsClear);
    // The text is drawn 2 pixels in from the edit's sides: an edit at 2 with a width of 101 gives
    // 4 to 101.
    RECT r{edit_->Left() + 2, edit_->Top(), edit_->Left() + edit_->Width() - 2, edit_->Top() + edit_->Height()};
    ::DrawTextW(c.TextHandle(), reinterpret_cast<LPCWSTR>(text.c_str()), static_cast<int>(text.size()), &r,
                DT_LEFT | DT_TOP);
    picture.Draw(canvas.Handle(), x, y);
}

// Hidden, the control may never hear of the release of a held button.
void TbsSkinSpinEdit::VisibleChanging() {
    TbsSkinCustomControl::VisibleChanging();
    if (Visible()) held_.LetGo();
}

void TbsSkinSpinEdit::EnabledChanged() {
    TbsSkinCustomControl::EnabledChanged();
    if (!Enabled()) held_.LetGo();
    // The edit is a window of its own and would go on taking keys if only the control were
    // disabled.
    if (edit_ != nullptr) edit_->SetEnabled(Enabled());
    ApplyFontColor();
    Repaint();
}

void TbsSkinSpinEdit::WndProc(cl::TMessage& m) {
    const cl::Survival alive{this};
    // The base class handles the message first and may run handlers that free the control, so
    // held_ and the layout follow only if it is still alive.
    TbsSkinCustomControl::WndProc(m);
    if (!alive) return;
    held_.Follow(m);
    if (m.Msg == WM_SIZE) CalcRects();
}

} // namespace skincontrols
