#include "skin/controls/edits/TbsSkinEdit.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/handles/WindowDC.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/capture/CaptureMessages.h"
#include "skin/core/compose/PixelCopy.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/listelements/TbsDataSkinEditControl.h"

#include <windows.h>

namespace skincontrols {

namespace {

constexpr cl::TColor kEditNavy = 0x800000;
constexpr cl::TColor kEditPressedFill = 0xB59385;
constexpr cl::TColor kEditHotFill = 0xD2BDB6;
// What a window that painted its frame into the given DC answers.
constexpr LRESULT kEditPaintedToDc = 12851;
constexpr int kEditDefaultHeight = 20;

int EditROffset(const skincore::TbsDataSkinEditControl& e) {
    return e.SkinRect.Width() - e.Cut.RTPoint.X;
}

void EditFramedFill(cl::TCanvas& canvas, const cl::TRect& r, cl::TColor frame, cl::TColor fill) {
    canvas.Brush().SetColor(frame);
    canvas.FillRect(r);
    canvas.Brush().SetColor(fill);
    canvas.FillRect(cl::Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1));
}

} // namespace

TbsSkinEdit::TbsSkinEdit(cl::TComponent* owner) : TbsCustomEdit(owner) {
    binding_.SetSkinDataName(u"edit");
    SetBorderStyle(cl::TBorderStyle::bsNone);
    Font().SetName(u"Arial");
    Font().SetHeight(14);
    Font().SetColor(cl::clBlack);
    SetBounds(Left(), Top(), Width(), kEditDefaultHeight);
}

TbsSkinEdit::~TbsSkinEdit() {
    binding_.Unlink(*this);
}

void TbsSkinEdit::SetSkinData(skincore::TbsSkinData* value) {
    binding_.Link(*this, value);
    ChangeSkinData();
}

void TbsSkinEdit::Notification(cl::TComponent* component, cl::TOperation operation) {
    TbsCustomEdit::Notification(component, operation);
    if (operation != cl::opRemove || component == nullptr || component != SkinData()) return;
    binding_.SetSkinData(nullptr);
    if (!ComponentState().Contains(cl::csDestroying)) ChangeSkinData();
}

void TbsSkinEdit::SetSkinDataName(cl::ustring value) {
    binding_.SetSkinDataName(std::move(value));
    ChangeSkinData();
}

void TbsSkinEdit::SetButtonMode(bool value) {
    buttonMode_ = value;
    if (HandleAllocated()) RecreateWnd();
}

void TbsSkinEdit::SetUseSkinFont(bool value) {
    useSkinFont_ = value;
    ChangeSkinData();
}

void TbsSkinEdit::SetDefaultColor(cl::TColor value) {
    defaultColor_ = value;
    if (Element() == nullptr) SetColor(value);
}

// An element of another kind under the name gives the default look.
const skincore::TbsDataSkinEditControl* TbsSkinEdit::Element() const {
    return binding_.ElementAs<skincore::TbsDataSkinEditControl>();
}

void TbsSkinEdit::CreateParams(cl::TCreateParams& params) {
    TbsCustomEdit::CreateParams(params);
    params.ExStyle &= ~static_cast<DWORD>(WS_EX_TRANSPARENT);
    params.Style &= ~static_cast<DWORD>(WS_BORDER);
}

bool TbsSkinEdit::Active() const {
    return mouseIn_ || Focused();
}

void TbsSkinEdit::ApplyFontColor() {
    const auto* e = Element();
    if (e != nullptr) Font().SetColor(Active() ? e->ActiveFontColor : e->FontColor);
}

void TbsSkinEdit::ChangeSkinData() {
    binding_.Lookup();
    const auto* e = Element();
    if (e == nullptr) {
        SetColor(defaultColor_);
    } else if (useSkinFont_) {
        Font().SetName(e->FontName);
        Font().SetStyle(e->FontStyle);
        Font().SetHeight(e->FontHeight);
        SetBounds(Left(), Top(), Width(), e->SkinRect.Height());
    }
    ApplyFontColor();
    if (HandleAllocated()) RecreateWnd();
}

void TbsSkinEdit::SetBounds(int left, int top, int width, int height) {
    binding_.Lookup();
    const auto* e = Element();
    if (e != nullptr && useSkinFont_) height = e->SkinRect.Height();
    TbsCustomEdit::SetBounds(left, top, width, height);
    if (HandleAllocated()) RepaintFrame();
}

void TbsSkinEdit::CalcEditRects() {
    const auto* e = Element();
    if (e == nullptr) {
        buttonRect_ = buttonMode_ ? cl::Rect(Width() - Height(), 0, Width(), Height()) : cl::TRect{};
        editRect_ = cl::Rect(2, 2, buttonMode_ ? buttonRect_.Left - 2 : Width() - 2, Height() - 2);
        return;
    }
    const cl::TRect client = e->Cut.ClRect;
    const int skinWidth = e->SkinRect.Width();
    editRect_ = cl::Rect(client.Left, client.Top, Width() + client.Right - skinWidth, client.Bottom);
    buttonRect_ = e->ButtonRect;
    if (buttonRect_.Left >= skinWidth - EditROffset(*e))
        buttonRect_ = cl::OffsetRect(buttonRect_, Width() - skinWidth, 0);
    if (!useSkinFont_) {
        const int dH = Height() - e->SkinRect.Height();
        editRect_.Bottom += dH;
        buttonRect_.Bottom += dH;
    }
}

cl::TRect TbsSkinEdit::EditRect() {
    binding_.Lookup();
    CalcEditRects();
    return editRect_;
}

cl::TRect TbsSkinEdit::ButtonRect() {
    binding_.Lookup();
    CalcEditRects();
    return buttonRect_;
}

void TbsSkinEdit::WndProc(cl::TMessage& m) {
    switch (m.Msg) {
    case WM_NCCALCSIZE:
        HandleNcCalcSize(m);
        return;
    case WM_NCPAINT:
        HandleNcPaint(m);
        return;
    case WM_NCHITTEST:
        HandleNcHitTest(m);
        return;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        HandleNcButtonDown(m);
        return;
    case WM_NCLBUTTONUP:
        HandleNcButtonUp(m);
        return;
    case WM_NCMOUSEMOVE:
        HandleNcMouseMove(m);
        return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        HandleFocus(m);
        return;
    case cl::CM_MOUSELEAVE:
        TbsCustomEdit::WndProc(m);
        mouseIn_ = false;
        buttonActive_ = buttonDown_ = false;
        ApplyFontColor();
        RepaintFrame();
        return;
    case skincore::WM_PAINTSKINTODC:
        HandlePaintSkinToDc(m);
        return;
    default:
        break;
    }
    TbsCustomEdit::WndProc(m);
}

void TbsSkinEdit::HandleNcCalcSize(cl::TMessage& m) {
    binding_.Lookup();
    auto& r = *reinterpret_cast<RECT*>(m.LParam);
    const auto* e = Element();
    if (e == nullptr) {
        r.left += 2;
        r.top += 2;
        r.right -= buttonMode_ ? Height() + 2 : 2;
        r.bottom -= 2;
    } else {
        const cl::TRect client = e->Cut.ClRect;
        r.left += client.Left;
        r.top += client.Top;
        r.right += client.Right - e->SkinRect.Width();
        r.bottom += client.Bottom - e->SkinRect.Height();
    }
    m.Result = 0;
}

void TbsSkinEdit::HandleNcPaint(cl::TMessage& m) {
    const cl::WindowDC dc(Handle());
    CalcEditRects();
    ::ExcludeClipRect(dc.Handle(), editRect_.Left, editRect_.Top, editRect_.Right, editRect_.Bottom);
    PaintFrame(dc.Handle());
    m.Result = 0;
}

void TbsSkinEdit::PaintFrame(HDC dc) {
    if (Width() <= 0 || Height() <= 0) return;
    binding_.Lookup();
    CalcEditRects();
    skincore::TbsBitmap picture;
    picture.SetSize(Width(), Height());
    if (const auto* e = Element())
        DrawSkinFrame(picture, *e);
    else
        DrawDefaultFrame(picture);
    picture.Draw(dc, 0, 0);
}

void TbsSkinEdit::DrawDefaultFrame(skincore::TbsBitmap& target) {
    cl::TCanvas& canvas = target.Canvas();
    const int buttonWidth = buttonMode_ ? Width() - buttonRect_.Left : 0;
    const cl::TRect r = cl::Rect(0, 0, Width() - buttonWidth, Height());
    EditFramedFill(canvas, r, cl::clBtnShadow, cl::clBtnFace);
    canvas.Brush().SetColor(defaultColor_);
    canvas.FillRect(cl::Rect(2, 2, r.Right - 2, r.Bottom - 2));
    if (!buttonMode_) return;
    if (buttonDown_ && buttonActive_)
        EditFramedFill(canvas, buttonRect_, kEditNavy, kEditPressedFill);
    else if (buttonActive_)
        EditFramedFill(canvas, buttonRect_, kEditNavy, kEditHotFill);
    else
        EditFramedFill(canvas, buttonRect_, cl::clBtnShadow, cl::clBtnFace);
}

void TbsSkinEdit::DrawSkinFrame(skincore::TbsBitmap& target, const skincore::TbsDataSkinEditControl& e) {
    const skincore::TbsSkinPicture* picture = binding_.Picture();
    if (picture == nullptr) return;
    const skincore::ConstSkinPixels pixels = skincore::ViewOf(picture->Pixels());
    const bool active = Active() && !e.ActiveSkinRect.IsEmpty();
    const cl::TRect state = active ? e.ActiveSkinRect : e.SkinRect;
    if (useSkinFont_) {
        skincore::CreateHSkinImage(e.Cut.LTPoint.X, EditROffset(e), target, pixels, state, Width(), Height(),
                                   e.Cut.StretchEffect);
    } else {
        skincore::CreateStretchImage(target, pixels, state, e.Cut.ClRect, false);
    }
    if (!buttonMode_) return;
    cl::TRect source;
    if (!Enabled() && !e.UnEnabledButtonRect.IsEmpty())
        source = e.UnEnabledButtonRect;
    else if (buttonDown_ && buttonActive_)
        source = e.DownButtonRect.IsEmpty() ? e.ActiveButtonRect : e.DownButtonRect;
    else if (buttonActive_)
        source = e.ActiveButtonRect;
    if (source.IsEmpty()) return;
    skincore::CopyPixels(skincore::ViewOf(target), buttonRect_, pixels, source);
}

void TbsSkinEdit::HandleNcHitTest(cl::TMessage& m) {
    if (!mouseIn_) {
        mouseIn_ = true;
        ApplyFontColor();
        RepaintFrame();
        if (OnMouseEnter) OnMouseEnter(this);
    }
    if (buttonMode_) {
        const cl::TPoint screen{static_cast<short>(LOWORD(m.LParam)), static_cast<short>(HIWORD(m.LParam))};
        RECT window{};
        ::GetWindowRect(Handle(), &window);
        const cl::TPoint p{screen.X - window.left, screen.Y - window.top};
        CalcEditRects();
        if (buttonRect_.Contains(p)) {
            m.Result = kHitButton;
            return;
        }
        if (!editRect_.Contains(p)) {
            m.Result = kHitFrame;
            return;
        }
    }
    TbsCustomEdit::WndProc(m);
}

void TbsSkinEdit::HandleNcButtonDown(cl::TMessage& m) {
    if (buttonMode_ && m.WParam == static_cast<WPARAM>(kHitButton)) {
        buttonDown_ = true;
        RepaintFrame();
        return;
    }
    TbsCustomEdit::WndProc(m);
}

void TbsSkinEdit::HandleNcButtonUp(cl::TMessage& m) {
    if (buttonMode_ && m.WParam == static_cast<WPARAM>(kHitButton)) {
        buttonDown_ = false;
        RepaintFrame();
        if (!Focused() && CanFocus()) SetFocus();
        if (OnButtonClick) OnButtonClick(this);
        return;
    }
    DefaultHandler(m);
}

void TbsSkinEdit::HandleNcMouseMove(cl::TMessage& m) {
    if (buttonMode_) {
        const bool over = m.WParam == static_cast<WPARAM>(kHitButton);
        if (over != buttonActive_) {
            buttonActive_ = over;
            RepaintFrame();
        }
        if (over) return;
    }
    DefaultHandler(m);
}

void TbsSkinEdit::HandleFocus(cl::TMessage& m) {
    TbsCustomEdit::WndProc(m);
    if (!mouseIn_) ApplyFontColor();
    RepaintFrame();
}

// Control capture asks whether the window paints its own frame: a DC gets
// the whole window picture; none gets nothing.
void TbsSkinEdit::HandlePaintSkinToDc(cl::TMessage& m) {
    if (m.WParam == 0) {
        m.Result = 0;
        return;
    }
    PaintFrame(reinterpret_cast<HDC>(m.WParam));
    m.Result = kEditPaintedToDc;
}

void TbsSkinEdit::RepaintFrame() {
    if (!HandleAllocated() || Parent() == nullptr) return;
    ::SendMessageW(Handle(), WM_NCPAINT, 0, 0);
}

} // namespace skincontrols
