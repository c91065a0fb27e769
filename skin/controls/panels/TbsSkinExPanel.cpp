#include "skin/controls/panels/TbsSkinExPanel.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/window/Messages.h"
#include "classlib/image/PixelBuffer.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/effects/TbsEffectBmp.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"
#include "skin/core/elements/TbsDataSkinExPanelControl.h"
#include "skin/core/texteffects/win/TextEffects.h"

#include <windows.h>
#include <algorithm>
#include <cstdint>

namespace skincontrols {

namespace {

constexpr cl::TColor kExPanelNavy = 0x800000;
constexpr cl::TColor kExPanelPressedFill = 0xB59385;
constexpr cl::TColor kExPanelHotFill = 0xD2BDB6;

// An empty active picture takes the normal one, an empty down picture the
// active one.
template <class Pictures>
Pictures ExPanelButtonPictures(cl::TRect normal, cl::TRect active, cl::TRect down) {
    if (active.IsEmpty()) active = normal;
    if (down.IsEmpty()) down = active;
    return Pictures{normal, active, down};
}

int ExPanelPointX(LPARAM l) {
    return static_cast<short>(LOWORD(l));
}

int ExPanelPointY(LPARAM l) {
    return static_cast<short>(HIWORD(l));
}

} // namespace

TbsSkinExPanel::TbsSkinExPanel(cl::TComponent* owner) : TbsSkinCustomControl(owner) {
    IncludeControlStyle(cl::csAcceptsControls);
    SetForcebackGround(true);
    SetSkinDataName(u"expanel");
    SetBounds(Left(), Top(), 150, 100);
}

TbsSkinExPanel::~TbsSkinExPanel() {
    image_.Unlink(*this);
}

void TbsSkinExPanel::SetGlyph(const cl::TBitmap& glyph) {
    image_.SetGlyph(glyph);
    Repaint();
}

void TbsSkinExPanel::SetNumGlyphs(int value) {
    image_.SetNumGlyphs(value);
    Repaint();
}

void TbsSkinExPanel::SetSpacing(int value) {
    image_.SetSpacing(value);
    Repaint();
}

void TbsSkinExPanel::SetCaptionImageList(cl::TCustomImageList* value) {
    image_.SetImageList(*this, value);
    Repaint();
}

void TbsSkinExPanel::SetCaptionImageIndex(int value) {
    if (image_.SetImageIndex(value)) Repaint();
}

void TbsSkinExPanel::Notification(cl::TComponent* component, cl::TOperation operation) {
    TbsSkinCustomControl::Notification(component, operation);
    if (operation == cl::opRemove) image_.Forget(component);
}

// --- roll state

// The rolled panel is as high (wide) as the element's rolled picture.
int TbsSkinExPanel::RollExtent() {
    GetSkinData();
    if (!SkinSized() || !HasRolledPicture()) return defaultCaptionHeight_;
    return roll_.Kind() == skinmodel::TbsExPanelRollKind::rkRollVertical ? rollVSkinRect_.Height()
                                                                         : rollHSkinRect_.Width();
}

bool TbsSkinExPanel::HasRolledPicture() const {
    return !(roll_.Kind() == skinmodel::TbsExPanelRollKind::rkRollVertical ? rollVSkinRect_ : rollHSkinRect_).IsEmpty();
}

bool TbsSkinExPanel::SkinSized() const {
    return useSkinSize_ && Binding().ElementAs<skincore::TbsDataSkinExPanelControl>() != nullptr;
}

void TbsSkinExPanel::GetSkinData() {
    TbsSkinCustomControl::GetSkinData();
    const auto* e = Binding().ElementAs<skincore::TbsDataSkinExPanelControl>();
    if (e == nullptr) return;
    skinRect_ = e->SkinRect;
    rollHSkinRect_ = e->RollHSkinRect;
    rollVSkinRect_ = e->RollVSkinRect;
    rollLeftOffset_ = e->RollLeftOffset;
    rollRightOffset_ = e->RollRightOffset;
    rollTopOffset_ = e->RollTopOffset;
    rollBottomOffset_ = e->RollBottomOffset;
    captionRect_ = e->CaptionRect;
    rollVCaptionRect_ = e->RollVCaptionRect;
    rollHCaptionRect_ = e->RollHCaptionRect;
    close_ =
        ExPanelButtonPictures<ButtonPictures>(e->CloseButtonRect, e->CloseButtonActiveRect, e->CloseButtonDownRect);
    hRoll_ =
        ExPanelButtonPictures<ButtonPictures>(e->HRollButtonRect, e->HRollButtonActiveRect, e->HRollButtonDownRect);
    hRestore_ = ExPanelButtonPictures<ButtonPictures>(e->HRestoreButtonRect, e->HRestoreButtonActiveRect,
                                                      e->HRestoreButtonDownRect);
    vRoll_ =
        ExPanelButtonPictures<ButtonPictures>(e->VRollButtonRect, e->VRollButtonActiveRect, e->VRollButtonDownRect);
    vRestore_ = ExPanelButtonPictures<ButtonPictures>(e->VRestoreButtonRect, e->VRestoreButtonActiveRect,
                                                      e->VRestoreButtonDownRect);
    fontName_ = e->FontName;
    fontStyle_ = e->FontStyle;
    fontHeight_ = e->FontHeight;
    fontColor_ = e->FontColor;
    buttonsTransparent_ = e->ButtonsTransparent;
    buttonsTransparentColor_ = e->ButtonsTransparentColor;
}

bool TbsSkinExPanel::StripLayout() const {
    return roll_.Rolled() && roll_.Kind() == skinmodel::TbsExPanelRollKind::rkRollHorizontal;
}

void TbsSkinExPanel::ShowChildren(bool show) {
    for (int i = 0; i < ControlCount(); ++i) Controls(i)->SetVisible(show);
}

void TbsSkinExPanel::SetRollState(bool value) {
    if (roll_.Rolled() == value) return;
    stopCheckSize_ = true;
    cl::TSizeConstraints& c = Constraints();
    skinmodel::SizeConstraints limits{c.MinWidth(), c.MaxWidth(), c.MinHeight(), c.MaxHeight()};
    cl::TSize size{Width(), Height()};
    if (value) {
        SetForcebackGround(false);
        size = roll_.RollUp(size, RollExtent(), limits);
        c.SetMinWidth(0);
        c.SetMaxWidth(0);
        c.SetMinHeight(0);
        c.SetMaxHeight(0);
        DisableAlign();
        ShowChildren(false);
        SetBounds(Left(), Top(), size.cx, size.cy);
    } else {
        SetForcebackGround(true);
        size = roll_.Unroll(size, limits);
        c.SetMinWidth(limits.MinWidth);
        c.SetMaxWidth(limits.MaxWidth);
        c.SetMinHeight(limits.MinHeight);
        c.SetMaxHeight(limits.MaxHeight);
        SetBounds(Left(), Top(), size.cx, size.cy);
        ShowChildren(true);
        EnableAlign();
    }
    stopCheckSize_ = false;
    Repaint();
    if (!ComponentState().Contains(cl::csDesigning)) cl::CallOutLast(OnChangeRollState);
}

void TbsSkinExPanel::SetBounds(int left, int top, int width, int height) {
    if (roll_.Rolled() && !stopCheckSize_) {
        const cl::TSize kept = roll_.Constrain({width, height}, RollExtent());
        width = kept.cx;
        height = kept.cy;
    }
    TbsSkinCustomControl::SetBounds(left, top, width, height);
}

void TbsSkinExPanel::ChangeSkinData() {
    TbsSkinCustomControl::ChangeSkinData();
    if (!roll_.Rolled())
        Realign();
    else
        SetBounds(Left(), Top(), Width(), Height());
}

// --- properties

void TbsSkinExPanel::SetRollKind(skinmodel::TbsExPanelRollKind value) {
    roll_.SetKind(value);
    Repaint();
}

void TbsSkinExPanel::SetDefaultCaptionHeight(int value) {
    defaultCaptionHeight_ = value;
    if (FIndex() == -1 || !useSkinSize_) {
        Repaint();
        Realign();
    }
}

void TbsSkinExPanel::SetShowRollButton(bool value) {
    showRollButton_ = value;
    Repaint();
}

void TbsSkinExPanel::SetShowCloseButton(bool value) {
    showCloseButton_ = value;
    Repaint();
}

void TbsSkinExPanel::Close() {
    SetVisible(false);
    if (!ComponentState().Contains(cl::csDesigning)) cl::CallOutLast(OnClose);
}

// --- layout

void TbsSkinExPanel::AdjustClientRect(cl::TRect& rect) {
    TbsSkinCustomControl::AdjustClientRect(rect);
    if (FIndex() != -1 && !ComponentState().Contains(cl::csDesigning)) {
        const cl::TRect inherited = rect;
        rect = RealClientRect();
        if (!useSkinSize_) rect.Top = inherited.Top + defaultCaptionHeight_;
        return;
    }
    rect.Top += defaultCaptionHeight_;
    rect.Left += 1;
    rect.Right -= 1;
    rect.Bottom -= 1;
}

// The close button comes first at the bar's end, the roll button next to it;
// a hidden close button leaves an empty rectangle there.
void TbsSkinExPanel::LayoutDefaultButtons() {
    const int h = defaultCaptionHeight_;
    cl::TRect close, rollButton;
    if (!StripLayout()) {
        close = cl::Rect(Width() - h + 4, 3, Width() - 2, h - 3);
        if (!showCloseButton_) close = cl::Rect(Width() - 2, 3, Width() - 2, h - 3);
        rollButton = cl::Rect(close.Left - h + 6, 3, close.Left, h - 3);
    } else {
        close = cl::Rect(3, 3, h - 3, h - 3);
        if (!showCloseButton_) close = cl::Rect(3, 3, h - 3, 3);
        rollButton = cl::Rect(3, close.Bottom, h - 3, close.Bottom + h - 6);
    }
    buttons_[kCloseButton].Rect = showCloseButton_ ? close : cl::TRect{};
    buttons_[kRollButton].Rect = showRollButton_ ? rollButton : cl::TRect{};
}

cl::TRect TbsSkinExPanel::ButtonRect(int index) {
    LayoutButtons();
    return buttons_[index].Rect;
}

void TbsSkinExPanel::LayoutButtons() {
    GetSkinData();
    if (SkinSized() && HasButtonPictures())
        LayoutSkinnedButtons();
    else if (BorrowsLooks())
        LayoutBorrowedButtons();
    else
        LayoutDefaultButtons();
}

bool TbsSkinExPanel::BorrowsLooks() const {
    return !useSkinSize_ && Binding().ElementAs<skincore::TbsDataSkinExPanelControl>() != nullptr;
}

// Square buttons filling the band but for a pixel round them.
void TbsSkinExPanel::LayoutBorrowedButtons() {
    const int h = defaultCaptionHeight_;
    cl::TRect close, rollButton;
    if (!StripLayout()) {
        close = showCloseButton_ ? cl::Rect(Width() - h + 1, 1, Width() - 1, h - 1)
                                 : cl::Rect(Width() - 1, 1, Width() - 1, h - 1);
        rollButton = cl::Rect(close.Left - h + 2, 1, close.Left, h - 1);
    } else {
        close = showCloseButton_ ? cl::Rect(1, 1, h - 1, h - 1) : cl::Rect(1, 1, h - 1, 1);
        rollButton = cl::Rect(1, close.Bottom, h - 1, close.Bottom + h - 2);
    }
    buttons_[kCloseButton].Rect = showCloseButton_ ? close : cl::TRect{};
    buttons_[kRollButton].Rect = showRollButton_ ? rollButton : cl::TRect{};
}

void TbsSkinExPanel::Paint() {
    if (Width() <= 0 || Height() <= 0) return;
    GetSkinData();
    if (BorrowsLooks())
        PaintBorrowedLook();
    else
        TbsSkinCustomControl::Paint();
}

void TbsSkinExPanel::PaintBorrowedLook() {
    skincore::TbsBitmap picture;
    picture.SetSize(Width(), Height());
    SkinElementBinding panel;
    panel.SetSkinData(SkinData());
    panel.SetSkinDataName(u"panel");
    cl::TRect client = cl::Rect(0, 0, Width(), Height());
    if (panel.Lookup()) {
        panel.Sizing().CalcSize({Width(), Height()});
        panel.Compose(picture, panel.Sizing().Cut().SkinRect, {Width(), Height()});
        client = panel.Sizing().Sized().ClRect;
    } else {
        DrawDefaultImage(picture);
    }
    const int h = defaultCaptionHeight_;
    skincore::TbsBitmap band;
    const cl::TRect from = cl::OffsetRect(captionRect_, skinRect_.Left, skinRect_.Top);
    if (Binding().CopyPiece(band, from)) {
        if (StripLayout())
            DrawTurnedBand(picture, band, client);
        else
            band.Draw(picture, cl::Bounds(client.Left, client.Top, client.Width(), h - client.Top - 1),
                      cl::Rect(0, 0, band.Width(), band.Height()));
    }
    cl::TCanvas& canvas = picture.Canvas();
    const skincore::TbsSkinColors& colors = SkinData()->SkinColors();
    if (!roll_.Rolled())
        skincore::DrawFrame3D(canvas, cl::Rect(client.Left, h - 1, client.Right, h + 1), colors.FcBtnHighLight,
                              colors.FcBtnShadow);
    LayoutBorrowedButtons();
    DrawBorrowedButton(picture, kCloseButton);
    DrawBorrowedButton(picture, kRollButton);
    const cl::TRect area =
        BesideButtons(StripLayout() ? client : cl::Rect(client.Left, client.Top, client.Right, h - 1));
    canvas.Font().Assign(&DefaultFont());
    canvas.Font().SetColor(fontColor_);
    DrawCaptionContent(canvas, area, true);
    picture.Draw(Canvas().Handle(), 0, 0);
}

// The strip's caption runs upwards: the band turns a quarter counter-clockwise
// and fills the strip.
void TbsSkinExPanel::DrawTurnedBand(skincore::TbsBitmap& picture, const skincore::TbsBitmap& band,
                                    const cl::TRect& to) {
    const auto source = skincore::TbsEffectBmp::CreateFromhWnd(band.Handle());
    if (source == nullptr || to.IsEmpty()) return;
    skincore::TbsEffectBmp turned(source->Height(), source->Width());
    source->Rotate90_1(turned);
    turned.Stretch(picture.Canvas().Handle(), to.Left, to.Top, to.Width(), to.Height());
}

// The skin's tool button composed at the button's size in its state, the
// glyph in that state's colour; without the element only the glyph.
void TbsSkinExPanel::DrawBorrowedButton(skincore::TbsBitmap& target, int index) {
    const CaptionButton& b = buttons_[index];
    if (b.Rect.IsEmpty()) return;
    const bool pressed = b.Pressed && b.Hot;
    SkinElementBinding tool;
    tool.SetSkinData(SkinData());
    tool.SetSkinDataName(u"resizetoolbutton");
    cl::TColor glyph = SkinData()->SkinColors().FcBtnText;
    if (tool.Lookup()) {
        const auto* e = tool.ElementAs<skincore::TbsDataSkinButtonControl>();
        cl::TRect state = e != nullptr ? e->SkinRect : tool.Sizing().Cut().SkinRect;
        if (e != nullptr) {
            const cl::TRect active = e->ActiveSkinRect.IsEmpty() ? e->SkinRect : e->ActiveSkinRect;
            const cl::TRect down = e->DownSkinRect.IsEmpty() ? active : e->DownSkinRect;
            state = pressed ? down : b.Hot ? active : e->SkinRect;
            glyph = !Enabled() ? e->DisabledFontColor
                    : pressed  ? e->DownFontColor
                    : b.Hot    ? e->ActiveFontColor
                               : e->FontColor;
        }
        skincore::TbsBitmap face;
        if (tool.Compose(face, state, {b.Rect.Width(), b.Rect.Height()})) face.Draw(target, b.Rect.Left, b.Rect.Top);
    }
    cl::TCanvas& canvas = target.Canvas();
    if (index == kCloseButton) {
        skincore::DrawCloseGlyphCentered(canvas, b.Rect, glyph);
        return;
    }
    const bool horizontal = roll_.Kind() == skinmodel::TbsExPanelRollKind::rkRollHorizontal;
    const bool rolled = roll_.Rolled();
    skincore::DrawArrow(canvas, b.Rect, glyph,
                        horizontal ? (rolled ? skincore::ArrowDirection::Right : skincore::ArrowDirection::Left)
                                   : (rolled ? skincore::ArrowDirection::Down : skincore::ArrowDirection::Up));
}

bool TbsSkinExPanel::HasButtonPictures() const {
    return !close_.Normal.IsEmpty() || !vRoll_.Normal.IsEmpty() || !hRoll_.Normal.IsEmpty();
}

// The close button sits in the caption area's end corner, the roll button
// beside it (below it in the strip), 2 apart while the close button shows.
// The element's caption area of the picture now shown, at the panel's size.
cl::TRect TbsSkinExPanel::SkinnedCaptionArea() const {
    const bool vertical = roll_.Kind() == skinmodel::TbsExPanelRollKind::rkRollVertical;
    const bool rolled = roll_.Rolled() && HasRolledPicture();
    cl::TRect area = captionRect_;
    if (!rolled) {
        area.Right += Width() - skinRect_.Width();
    } else if (vertical) {
        area = rollVCaptionRect_;
        area.Right += Width() - rollVSkinRect_.Width();
    } else {
        area = rollHCaptionRect_;
        area.Bottom += Height() - rollHSkinRect_.Height();
    }
    return area;
}

cl::TRect TbsSkinExPanel::LayoutSkinnedButtons() {
    const bool vertical = roll_.Kind() == skinmodel::TbsExPanelRollKind::rkRollVertical;
    const bool strip = roll_.Rolled() && HasRolledPicture() && !vertical;
    cl::TRect area = SkinnedCaptionArea();
    const bool restore = roll_.Rolled();
    const ButtonPictures& rollPictures = vertical ? (restore ? vRestore_ : vRoll_) : (restore ? hRestore_ : hRoll_);
    const cl::TSize closeSize =
        showCloseButton_ ? cl::TSize{close_.Normal.Width(), close_.Normal.Height()} : cl::TSize{0, 0};
    const cl::TSize rollSize{rollPictures.Normal.Width(), rollPictures.Normal.Height()};
    const int gap = showCloseButton_ ? 2 : 0;
    cl::TRect close, rollButton;
    if (!strip) {
        close = cl::Bounds(area.Right - closeSize.cx, area.Top, closeSize.cx, closeSize.cy);
        rollButton = cl::Bounds(close.Left - gap - rollSize.cx, area.Top, rollSize.cx, rollSize.cy);
        area.Right = (showRollButton_ ? rollButton.Left : close.Left) - (showRollButton_ ? 0 : gap);
    } else {
        close = cl::Bounds(area.Left, area.Top, closeSize.cx, closeSize.cy);
        rollButton = cl::Bounds(area.Left, close.Bottom + gap, rollSize.cx, rollSize.cy);
        area.Top = (showRollButton_ ? rollButton.Bottom : close.Bottom) + (showRollButton_ ? 0 : gap);
    }
    buttons_[kCloseButton].Rect = showCloseButton_ ? close : cl::TRect{};
    buttons_[kRollButton].Rect = showRollButton_ ? rollButton : cl::TRect{};
    return area;
}

// --- painting

void TbsSkinExPanel::DrawDefaultImage(skincore::TbsBitmap& target) {
    cl::TCanvas& canvas = target.Canvas();
    const int h = defaultCaptionHeight_;
    canvas.Brush().SetStyle(cl::bsSolid);
    canvas.Brush().SetColor(cl::clBtnFace);
    canvas.FillRect(cl::Rect(0, 0, Width(), Height()));
    LayoutDefaultButtons();
    cl::TRect area;
    if (!StripLayout()) {
        skincore::DrawFrame3D(canvas, cl::Rect(0, 0, Width(), Height()), cl::clBtnShadow, cl::clBtnShadow);
        const cl::TRect band = cl::Rect(0, 0, Width(), h);
        skincore::DrawFrame3D(canvas, band, cl::clBtnShadow, cl::clBtnShadow);
        skincore::DrawFrame3D(canvas, cl::InflateRect(band, -1, -1), cl::clBtnHighlight, cl::clBtnFace);
        const int used = buttons_[kCloseButton].Rect.Width() + buttons_[kRollButton].Rect.Width();
        area = cl::Rect(2, 0, Width() - used - 2, h);
    } else {
        skincore::DrawFrame3D(canvas, cl::Rect(0, 0, Width(), Height()), cl::clBtnShadow, cl::clBtnShadow);
        skincore::DrawFrame3D(canvas, cl::Rect(1, 1, Width() - 1, Height() - 1), cl::clBtnHighlight, cl::clBtnFace);
        const int used = buttons_[kCloseButton].Rect.Height() + buttons_[kRollButton].Rect.Height();
        area = cl::Rect(0, used + 2, Width(), Height());
    }
    canvas.Font().Assign(&DefaultFont());
    DrawCaptionContent(canvas, area, true);
    DrawButton(canvas, kCloseButton);
    DrawButton(canvas, kRollButton);
}

void TbsSkinExPanel::DrawSkinImage(skincore::TbsBitmap& target) {
    if (!SkinSized()) {
        TbsSkinCustomControl::DrawSkinImage(target);
        LayoutDefaultButtons();
        DrawButton(target.Canvas(), kCloseButton);
        DrawButton(target.Canvas(), kRollButton);
        return;
    }
    if (roll_.Rolled() && HasRolledPicture())
        DrawRolledPicture(target);
    else
        TbsSkinCustomControl::DrawSkinImage(target);
    if (HasButtonPictures()) {
        const cl::TRect area = LayoutSkinnedButtons();
        DrawSkinnedButton(target, kCloseButton);
        DrawSkinnedButton(target, kRollButton);
        DrawSkinnedCaption(target, area);
        return;
    }
    // The program's skins draw the panel but not its buttons: the default
    // buttons stand on the skinned caption.
    LayoutDefaultButtons();
    DrawButton(target.Canvas(), kCloseButton);
    DrawButton(target.Canvas(), kRollButton);
    DrawSkinnedCaption(target, BesideButtons(SkinnedCaptionArea()));
}

// A rolled panel shows the element's rolled picture: a bar stretched across
// with fixed ends, or a strip stretched down.
void TbsSkinExPanel::DrawRolledPicture(skincore::TbsBitmap& target) {
    const skincore::TbsSkinPicture* picture = Binding().Picture();
    if (picture == nullptr) return;
    const skincore::ConstSkinPixels pixels = skincore::ViewOf(picture->Pixels());
    if (roll_.Kind() == skinmodel::TbsExPanelRollKind::rkRollVertical)
        skincore::CreateHSkinImage(rollLeftOffset_, rollRightOffset_, target, pixels, rollVSkinRect_, Width(),
                                   rollVSkinRect_.Height(), true);
    else
        skincore::CreateVSkinImage(rollTopOffset_, rollBottomOffset_, target, pixels, rollHSkinRect_,
                                   rollHSkinRect_.Width(), Height(), true);
}

// The state's picture stretched into the button, its key colour left out
// when the element asks for transparent buttons.
void TbsSkinExPanel::DrawSkinnedButton(skincore::TbsBitmap& target, int index) {
    const CaptionButton& b = buttons_[index];
    const skincore::TbsSkinPicture* picture = Binding().Picture();
    if (b.Rect.IsEmpty() || picture == nullptr) return;
    const bool vertical = roll_.Kind() == skinmodel::TbsExPanelRollKind::rkRollVertical;
    const bool rolled = roll_.Rolled();
    const ButtonPictures& set = index == kCloseButton ? close_
                                : vertical            ? (rolled ? vRestore_ : vRoll_)
                                                      : (rolled ? hRestore_ : hRoll_);
    const cl::TRect piece = b.Pressed && b.Hot ? set.Down : b.Hot ? set.Active : set.Normal;
    if (piece.IsEmpty()) return;
    const std::uint32_t key = cl::ColorToPixel(buttonsTransparentColor_) & 0xFFFFFFu;
    const skincore::SkinPixels out = skincore::ViewOf(target);
    const cl::PixelBuffer& source = picture->Pixels();
    for (int y = 0; y < b.Rect.Height(); ++y)
        for (int x = 0; x < b.Rect.Width(); ++x) {
            const int tx = b.Rect.Left + x;
            const int ty = b.Rect.Top + y;
            if (tx < 0 || ty < 0 || tx >= out.Width || ty >= out.Height) continue;
            const std::uint32_t pixel = source.Pixel(piece.Left + x * piece.Width() / b.Rect.Width(),
                                                     piece.Top + y * piece.Height() / b.Rect.Height());
            if (!buttonsTransparent_ || (pixel & 0xFFFFFFu) != key) out.Row(ty)[tx] = pixel | 0xFF000000u;
        }
}

void TbsSkinExPanel::DrawSkinnedCaption(skincore::TbsBitmap& target, const cl::TRect& area) {
    cl::TCanvas& canvas = target.Canvas();
    ApplyElementFont(canvas, fontName_, fontHeight_, fontStyle_);
    canvas.Font().SetColor(fontColor_);
    DrawCaptionContent(canvas, area, false);
}

cl::TRect TbsSkinExPanel::BesideButtons(cl::TRect area) const {
    for (const CaptionButton& b : buttons_) {
        if (b.Rect.IsEmpty()) continue;
        if (StripLayout())
            area.Top = std::max(area.Top, b.Rect.Bottom + 2);
        else
            area.Right = std::min(area.Right, b.Rect.Left - 2);
    }
    return area;
}

void TbsSkinExPanel::DrawCaptionContent(cl::TCanvas& canvas, cl::TRect area, bool margins) {
    const cl::TSize image = image_.Size();
    canvas.Brush().SetStyle(cl::bsClear);
    if (!StripLayout()) {
        if (image.cx > 0) {
            image_.Draw(canvas, area.Left, area.Top + area.Height() / 2 - image.cy / 2, Enabled());
            area.Left += image.cx + image_.Spacing();
        }
        skincore::DrawVCenteredText(canvas, Caption(), cl::Rect(area.Left + 2, area.Top, area.Right, area.Bottom));
        return;
    }
    // The strip reads upwards from its bottom, the image first.
    const int margin = margins ? 2 : 0;
    int start = area.Bottom - margin;
    if (image.cx > 0) {
        image_.Draw(canvas, area.Left + area.Width() / 2 - image.cx / 2, start - image.cy, Enabled());
        start -= image.cy + image_.Spacing() + margin;
    }
    canvas.Font().SetOrientation(900);
    const int x = area.Left + area.Width() / 2 - canvas.TextHeight(Caption()) / 2;
    const cl::CanvasState saved = canvas.Save();
    canvas.IntersectClip(area);
    canvas.TextOut(x, start, Caption());
}

void TbsSkinExPanel::DrawButton(cl::TCanvas& canvas, int index) {
    const CaptionButton& b = buttons_[index];
    if (b.Rect.IsEmpty()) return;
    cl::TRect r = b.Rect;
    const bool pressed = b.Pressed && b.Hot;
    canvas.Brush().SetStyle(cl::bsSolid);
    canvas.Brush().SetColor(cl::clBtnFace);
    canvas.FillRect(r);
    if (pressed || b.Hot) {
        skincore::DrawFrame3D(canvas, r, kExPanelNavy, kExPanelNavy);
        canvas.Brush().SetColor(pressed ? kExPanelPressedFill : kExPanelHotFill);
        canvas.FillRect(cl::InflateRect(r, -1, -1));
    }
    if (pressed) r = cl::OffsetRect(r, 2, 2);
    if (index == kCloseButton) {
        skincore::DrawCloseGlyphCentered(canvas, r, 0);
        return;
    }
    const bool horizontal = roll_.Kind() == skinmodel::TbsExPanelRollKind::rkRollHorizontal;
    const bool rolled = roll_.Rolled();
    const skincore::ArrowDirection d = horizontal
                                           ? (rolled ? skincore::ArrowDirection::Right : skincore::ArrowDirection::Left)
                                           : (rolled ? skincore::ArrowDirection::Down : skincore::ArrowDirection::Up);
    skincore::DrawArrow(canvas, r, 0, d);
}

// --- moving and sizing

cl::TRect TbsSkinExPanel::DragArea() {
    GetSkinData();
    if (!SkinSized()) return cl::Rect(2, 2, Width() - 2, defaultCaptionHeight_ - 1);
    return SkinnedCaptionArea();
}

int TbsSkinExPanel::HitTest(cl::TPoint p) {
    LayoutButtons();
    const cl::TRect caption = DragArea();
    const bool inCaption = p.X >= caption.Left && p.X <= caption.Right && p.Y >= caption.Top && p.Y <= caption.Bottom;
    if (moveable_ && inCaption && ButtonAt(p.X, p.Y) == -1) {
        if (activeButton_ != -1) {
            buttons_[activeButton_].Hot = false;
            activeButton_ = -1;
            Repaint();
        }
        return HTCAPTION;
    }
    if (!sizeable_ || roll_.Rolled()) return HTNOWHERE;
    const cl::TRect client = FIndex() != -1 ? RealClientRect() : cl::Rect(0, 0, Width() - 2, Height() - 2);
    const bool right = p.X >= client.Right;
    const bool below = p.Y >= client.Bottom;
    if (right && below) return HTBOTTOMRIGHT;
    if (below) return HTBOTTOM;
    if (right) return HTRIGHT;
    return HTNOWHERE;
}

void TbsSkinExPanel::WndProc(cl::TMessage& m) {
    if (m.Msg == WM_NCHITTEST && (moveable_ || sizeable_) && !ComponentState().Contains(cl::csDesigning)) {
        const int hit = HitTest(ScreenToClient(cl::TPoint{ExPanelPointX(m.LParam), ExPanelPointY(m.LParam)}));
        if (hit != HTNOWHERE) {
            m.Result = hit;
            return;
        }
    }
    TbsSkinCustomControl::WndProc(m);
    if ((m.Msg == WM_SIZE || m.Msg == WM_SIZING) && sizeable_) Realign();
    // The caption band shows the text: a new one shows at once.
    if (m.Msg == cl::CM_TEXTCHANGED) Invalidate();
}

// --- mouse

int TbsSkinExPanel::ButtonAt(int x, int y) const {
    for (int i = 0; i < 2; ++i)
        if (buttons_[i].Rect.Contains({x, y})) return i;
    return -1;
}

void TbsSkinExPanel::HoverTest(int x, int y) {
    LayoutButtons();
    const int over = ButtonAt(x, y);
    if (captureButton_ != -1 && over != captureButton_) {
        buttons_[captureButton_].Hot = false;
        activeButton_ = -1;
        return;
    }
    activeButton_ = over;
    for (int i = 0; i < 2; ++i) buttons_[i].Hot = i == over;
}

void TbsSkinExPanel::MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    HoverTest(x, y);
    if (button == cl::mbLeft && activeButton_ != -1) {
        captureButton_ = activeButton_;
        buttons_[captureButton_].Hot = true;
        buttons_[captureButton_].Pressed = true;
        Repaint();
    }
    TbsSkinCustomControl::MouseDown(button, shift, x, y);
}

void TbsSkinExPanel::MouseMove(cl::TShiftState shift, int x, int y) {
    const cl::Survival alive{this};
    TbsSkinCustomControl::MouseMove(shift, x, y);
    if (alive) HoverTest(x, y);
}

// A captured button acts only when released over it.
void TbsSkinExPanel::MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    const cl::Survival alive{this};
    TbsSkinCustomControl::MouseUp(button, shift, x, y);
    if (!alive || captureButton_ == -1) return;
    const int released = captureButton_;
    captureButton_ = -1;
    buttons_[released].Pressed = false;
    HoverTest(x, y);
    const bool over = buttons_[released].Hot;
    // Either button's handler may free the panel.
    if (over && released == kCloseButton) Close();
    if (over && released == kRollButton && alive) SetRollState(!roll_.Rolled());
    if (!alive) return;
    HoverTest(x, y);
    Repaint();
}

void TbsSkinExPanel::MouseLeave() {
    for (CaptionButton& b : buttons_) b.Hot = false;
    Repaint();
}

} // namespace skincontrols
