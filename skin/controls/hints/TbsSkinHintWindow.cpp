/*
 * Sizes, places, shapes and paints a hint window, using the governing skin's picture or, without
 * one, a plain filled box with a frame. ActivateHint and ActivateHintEx record whether the hint is
 * extended and which image it has, then hand over to Show. Show sets the font, measures the texts,
 * has the frame worked out from those sizes, and only then moves, shapes and shows the window.
 * Painting reuses the sizes and frame that Show stored, so both must use the same fonts and
 * strings. The governing component is looked up anew on each use and not kept.
 */
#include "skin/controls/hints/TbsSkinHintWindow.h"

#include "classlib/gui/forms/MonitorArea.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/handles/ClientDC.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/window/services/TTimer.h"
#include "skin/controls/base/text/TextInk.h"
#include "skin/controls/hints/TbsSkinHint.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/SkinDivision.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/compose/win/SkinRegionHandles.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/drawing/win/SkinPlatform.h"

#include <windows.h>
#include <algorithm>

namespace skincontrols {

namespace {

constexpr unsigned kHintFadeIntervalMs = 10;
// Pixels between title, image and text, and the left inset of a skinned extended hint.
// HintFrameFor is not passed this value, so changing it here moves the drawing without resizing
// the window.
constexpr int kHintTitleGap = 5;

const skincore::TbsDataSkinHintWindow* SkinHintElement(TbsSkinHint& governor) {
    skincore::TbsSkinData* skin = governor.SkinData();
    // A picture index of -1 makes the whole element count as absent, so its font and colour are
    // not used either.
    if (skin == nullptr || skin->Empty || !skin->HintWindow || skin->HintWindow->WindowPictureIndex == -1)
        return nullptr;
    return skin->HintWindow.get();
}

// The hint picture of the governing skin; null for the default look (also
// when the element names a picture the skin does not have).
const skincore::TbsSkinPicture* SkinHintPicture(TbsSkinHint& governor) {
    const skincore::TbsDataSkinHintWindow* element = SkinHintElement(governor);
    if (element == nullptr) return nullptr;
    return skincore::SkinActivePicture(governor.SkinData(), element->WindowPictureIndex);
}

skinmodel::HintPicture HintGeometry(const skincore::TbsDataSkinHintWindow& element,
                                    const skincore::TbsSkinPicture& picture) {
    const skincore::TbsNinePieceCut& cut = element.Cut;
    // The order of the fields matters: here the client rectangle comes before the corner points,
    // in TbsSkinDivision it comes after them.
    return {{picture.Width(), picture.Height()}, cut.ClRect, cut.LTPoint, cut.RTPoint, cut.LBPoint, cut.RBPoint};
}

skincore::TbsSkinDivision StoredHintDivision(const skincore::TbsDataSkinHintWindow& element) {
    const skincore::TbsNinePieceCut& cut = element.Cut;
    return {cut.LTPoint, cut.RTPoint, cut.LBPoint, cut.RBPoint, cut.ClRect};
}

// The same division after scaling to the window's size; StoredHintDivision gives it in the
// picture's own coordinates. SetShape needs both to fit the mask to the window.
skincore::TbsSkinDivision FreshHintDivision(const skinmodel::HintFrame& frame) {
    return {frame.NewLT, frame.NewRT, frame.NewLB, frame.NewRB, frame.NewClRect};
}

void HintTextOut(HDC dc, const cl::ustring& text, RECT place) {
    // Format 0 breaks lines only at line breaks in the text and clips to the rectangle.
    // MeasureText adds nothing but DT_CALCRECT, so both lay the text out alike.
    DrawTextW(dc, reinterpret_cast<LPCWSTR>(text.c_str()), static_cast<int>(text.size()), &place, 0);
}

} // namespace

TbsSkinHintWindow::TbsSkinHintWindow(cl::TComponent* owner) : THintWindow(owner) {}

// Defined here because the header only forward-declares TTimer, and unique_ptr needs the complete
// type to delete it.
TbsSkinHintWindow::~TbsSkinHintWindow() = default;

// The picture (or the default look's frame) reaches the window's edges, so
// the platform's border goes.
void TbsSkinHintWindow::CreateParams(cl::TCreateParams& params) {
    THintWindow::CreateParams(params);
    params.Style &= ~static_cast<DWORD>(WS_BORDER);
    params.ClassStyle |= CS_DROPSHADOW;
    // Layered and transparent, the mouse passes through the hint to the
    // control under it: the hit test's answer alone is not passed on to
    // another window everywhere, and the hint took the clicks meant for
    // the button it covered.
    params.ExStyle |= WS_EX_LAYERED | WS_EX_TRANSPARENT;
}

// The maximum width is ignored, as the text is not wrapped to a width. A text of 100 by 13 gives
// 104 by 17, but Show takes just the top left corner of the rectangle it is handed and works out
// the size itself.
cl::TRect TbsSkinHintWindow::CalcHintRect(int, const cl::ustring& hint, void*) {
    TbsSkinHint* governor = TbsSkinHint::Governing();
    const cl::ustring separator = governor ? governor->LineSeparator() : cl::ustring{};
    const cl::TSize text = MeasureText(skinmodel::HintLines(hint, separator), false);
    return cl::Rect(0, 0, text.cx + 4, text.cy + 4);
}

// An empty text measures 0 by 0, so a missing title takes no height. The bold style goes on a copy
// of the font, just as DrawTitle does it, so the window's own font stays as it is.
cl::TSize TbsSkinHintWindow::MeasureText(const cl::ustring& text, bool bold) {
    if (text.empty()) return {};
    cl::TFont font;
    font.Assign(&Font());
    if (bold) font.SetStyle(font.Style() + cl::TFontStyles{cl::fsBold});
    RECT r{0, 0, 0, 0};
    const cl::ClientDC screen = cl::ClientDC::TryGet();
    const cl::ObjectSelection selected(screen.Handle(), font.Handle());
    DrawTextW(screen.Handle(), reinterpret_cast<LPCWSTR>(text.c_str()), static_cast<int>(text.size()), &r, DT_CALCRECT);
    return {TextInkRight(font.Handle(), text, SIZE{r.right, r.bottom}, 0), r.bottom};
}

void TbsSkinHintWindow::ActivateHint(cl::TRect rect, const cl::ustring& hint) {
    TbsSkinHint* governor = TbsSkinHint::Governing();
    if (governor == nullptr) return;
    if (!governor->HintTitle().empty() || governor->HintImageList() != nullptr) {
        ActivateHintEx(rect, governor->HintTitle(), hint, governor->HintImageIndex(), governor->HintImageList());
        return;
    }
    // The window is reused from hint to hint, so what an extended hint left behind is cleared
    // before a plain one.
    extended_ = false;
    images_ = nullptr;
    Show(rect, {}, hint);
}

void TbsSkinHintWindow::ActivateHintEx(cl::TRect rect, const cl::ustring& title, const cl::ustring& hint,
                                       int imageIndex, cl::TCustomImageList* images) {
    TbsSkinHint* governor = TbsSkinHint::Governing();
    // Show dereferences the governing component without a check, so both ways into it return early
    // when there is none.
    if (governor == nullptr) return;
    extended_ = true;
    images_ = images;
    imageIndex_ = imageIndex;
    Show(rect, title, hint);
}

// Show reserves room and DrawContent draws by this same test, so the two agree. With three images,
// indexes 0 to 2 pass. The list is not owned and must live as long as the hint can be painted.
bool TbsSkinHintWindow::HasImage() const {
    return extended_ && images_ != nullptr && imageIndex_ >= 0 && imageIndex_ < images_->Count();
}

void TbsSkinHintWindow::DrawImage(HDC dc, cl::TPoint at) {
    cl::TCanvas canvas;
    canvas.SetHandle(dc);
    images_->Draw(canvas, at.X, at.Y, imageIndex_, true);
    // The canvas only borrows the paint buffer's DC, so the handle is taken out again before the
    // canvas goes.
    canvas.SetHandle(nullptr);
}

void TbsSkinHintWindow::Show(cl::TRect rect, const cl::ustring& title, const cl::ustring& hint) {
    TbsSkinHint& governor = *TbsSkinHint::Governing();
    const skincore::TbsDataSkinHintWindow* element = SkinHintElement(governor);
    // The font has to be set before anything is measured. With UseSkinFont off the default font is
    // taken, but the text keeps the skin's colour if there is an element.
    if (element != nullptr && governor.UseSkinFont()) {
        Font().SetName(element->FontName);
        Font().SetHeight(element->FontHeight);
        Font().SetStyle(element->FontStyle);
        Font().SetColor(element->FontColor);
    } else {
        Font().Assign(&governor.DefaultFont());
        Font().SetColor(element != nullptr ? element->FontColor : cl::clInfoText);
    }
    title_ = title;
    const cl::ustring text = skinmodel::HintLines(hint, governor.LineSeparator());
    // DrawHintText draws the caption, so it must hold the same line-broken text that is measured
    // below.
    SetCaption(text);
    // Starts from empty sizes, or a hint without an image would keep the image size of the one
    // before.
    content_ = {};
    content_.Text = MeasureText(text, false);
    content_.Extended = extended_;
    content_.Title = MeasureText(title, true);
    if (HasImage()) content_.Image = {images_->Width(), images_->Height()};
    const skincore::TbsSkinPicture* picture = SkinHintPicture(governor);
    // An element can exist while its picture does not; the hint then has the element's font on the
    // default look. A picture implies an element, which the dereference below relies on.
    skinned_ = picture != nullptr;
    skinmodel::HintPicture geometry;
    if (skinned_) geometry = HintGeometry(*element, *picture);
    frame_ = skinmodel::HintFrameFor(content_, skinned_ ? &geometry : nullptr);
    const cl::TPoint at = rect.TopLeft();
    const cl::TRect placed = skinmodel::PlaceHint(at, frame_.Size, cl::MonitorAreaAt(at, true));
    SetBoundsRect(placed);
    SetShape(skinned_ ? element : nullptr, picture);
    // Comes before the window is shown, or a fading hint would first appear at the alpha of the
    // last one.
    ApplyTranslucency(governor);
    // SWP_NOACTIVATE leaves the focus where the user has it; the zero size is ignored because of
    // SWP_NOSIZE.
    SetWindowPos(Handle(), HWND_TOPMOST, placed.Left, placed.Top, 0, 0, SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOSIZE);
    TControl::SetVisible(true);
    Repaint();
    if (governor.AlphaBlend() && governor.AlphaBlendAnimation()) {
        fadeTarget_ = governor.AlphaBlendValue();
        fadeTimer_ = std::make_unique<cl::TTimer>();
        fadeTimer_->SetInterval(kHintFadeIntervalMs);
        fadeTimer_->SetOnTimer([this](cl::TObject*) { FadeStep(); });
        fadeTimer_->SetEnabled(true);
    }
}

// A region handed to the window belongs to it: replacing or removing it only
// forgets the handle here.
void TbsSkinHintWindow::SetShape(const skincore::TbsDataSkinHintWindow* element,
                                 const skincore::TbsSkinPicture* picture) {
    const skincore::TbsSkinPicture* mask =
        element == nullptr
            ? nullptr
            : skincore::SkinActivePicture(TbsSkinHint::Governing()->SkinData(), element->MaskPictureIndex);
    if (mask == nullptr || picture == nullptr) {
        if (regionSet_) SetWindowRgn(Handle(), nullptr, TRUE);
        regionSet_ = false;
        return;
    }
    cl::UniqueRegion region =
        skincore::CreateSkinRegion(StoredHintDivision(*element), FreshHintDivision(frame_),
                                   skincore::ViewOf(mask->Pixels()), frame_.Size.cx, frame_.Size.cy);
    // Read before Release empties the handle. If no region could be made, null is passed on, which
    // removes any earlier shape.
    regionSet_ = static_cast<bool>(region);
    SetWindowRgn(Handle(), region.Release(), TRUE);
}

void TbsSkinHintWindow::ApplyTranslucency(TbsSkinHint& governor) {
    // Ends a fade still running from the last hint, whose ticks would otherwise go on changing the
    // new alpha.
    fadeTimer_.reset();
    // Always layered (see CreateParams): without translucency fully opaque.
    if (!governor.AlphaBlend())
        alpha_ = 255;
    else
        alpha_ = governor.AlphaBlendAnimation() ? 0 : governor.AlphaBlendValue();
    skincore::SetLayeredAlpha(Handle(), alpha_);
}

// One step of the fade on the timer, so the program keeps answering while
// the hint fades in.
void TbsSkinHintWindow::FadeStep() {
    // A target of 200 rises by 20 in ten ticks; a target of 5 would give a step of 0, so it is
    // raised to 1. The sum is an int cut to the target: 250 + 25 becomes 255 and does not wrap.
    const int step = std::max(1, fadeTarget_ / 10);
    alpha_ = static_cast<std::uint8_t>(std::min<int>(alpha_ + step, fadeTarget_));
    if (HandleAllocated()) skincore::SetLayeredAlpha(Handle(), alpha_);
    // The timer is only switched off, not destroyed, because this runs inside its own callback.
    if (alpha_ >= fadeTarget_ && fadeTimer_) fadeTimer_->SetEnabled(false);
}

// The whole window is drawn off screen, then copied at once.
void TbsSkinHintWindow::Paint() {
    TbsSkinHint* governor = TbsSkinHint::Governing();
    if (governor == nullptr) return;
    // The skin may have lost its picture since Show. DrawBackground dereferences element and
    // picture while skinned_ is set, so this check must come first.
    if (skinned_ && SkinHintPicture(*governor) == nullptr) skinned_ = false;
    skincore::TbsBitmap buffer;
    buffer.SetSize(Width(), Height());
    DrawBackground(buffer);
    const HDC dc = buffer.Canvas().Handle();
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, static_cast<COLORREF>(cl::ColorToRGB(Font().Color())));
    DrawContent(dc);
    buffer.Draw(Canvas().Handle(), 0, 0);
}

void TbsSkinHintWindow::DrawBackground(skincore::TbsBitmap& buffer) {
    TbsSkinHint& governor = *TbsSkinHint::Governing();
    if (skinned_) {
        const skincore::TbsDataSkinHintWindow& element = *SkinHintElement(governor);
        const skincore::TbsSkinPicture& picture = *SkinHintPicture(governor);
        skincore::CreateSkinImage2(element.Cut, FreshHintDivision(frame_), buffer, skincore::ViewOf(picture.Pixels()),
                                   cl::Rect(0, 0, picture.Width(), picture.Height()), Width(), Height());
        return;
    }
    cl::TCanvas& canvas = buffer.Canvas();
    const cl::TRect whole = cl::Rect(0, 0, Width(), Height());
    canvas.Brush().SetStyle(cl::bsSolid);
    canvas.Brush().SetColor(cl::clInfoBk);
    canvas.FillRect(whole);
    // FrameRect draws with the brush, so the colour changes only after the fill.
    canvas.Brush().SetColor(cl::clBtnShadow);
    canvas.FrameRect(whole);
}

void TbsSkinHintWindow::DrawTitle(HDC dc, cl::TPoint at) {
    cl::TFont bold;
    bold.Assign(&Font());
    bold.SetStyle(bold.Style() + cl::TFontStyles{cl::fsBold});
    const cl::ObjectSelection selected(dc, bold.Handle());
    HintTextOut(dc, title_, RECT{at.X, at.Y, Width(), Height()});
}

void TbsSkinHintWindow::DrawHintText(HDC dc, cl::TRect place) {
    const cl::ObjectSelection selected(dc, Font().Handle());
    HintTextOut(dc, Caption(), RECT{place.Left, place.Top, place.Right, place.Bottom});
}

void TbsSkinHintWindow::DrawContent(HDC dc) {
    const bool titled = extended_ && !title_.empty();
    const int titleHeight = titled ? content_.Title.cy : 0;
    const cl::TSize image = HasImage() ? content_.Image : cl::TSize{};
    if (!skinned_) {
        cl::TRect inner = cl::Rect(2, 2, Width() - 2, Height() - 2);
        if (titled) DrawTitle(dc, inner.TopLeft());
        if (HasImage()) {
            // Without a title the image is centred: in a window 40 high, an image of 16 starts at
            // 2 + 18 - 8 = 12. Under a title 13 high it starts at 13 + 5 = 18.
            const int imageTop = titled ? titleHeight + kHintTitleGap : inner.Top + inner.Height() / 2 - image.cy / 2;
            DrawImage(dc, {inner.Left, imageTop});
            inner.Left += image.cx + kHintTitleGap;
        }
        // An extended hint without a title still moves its text down by the gap, to 2 + 0 + 5 = 7.
        if (extended_) inner.Top += titleHeight + kHintTitleGap;
        DrawHintText(dc, inner);
        return;
    }
    const cl::TRect& client = frame_.NewClRect;
    const cl::TSize text = content_.Text;
    const int centredTop = client.Top + client.Height() / 2 - text.cy / 2;
    if (!extended_) {
        // The text is centred as one block; its lines stay left-aligned within it.
        const int left = client.Left + client.Width() / 2 - text.cx / 2;
        DrawHintText(dc, cl::Rect(left, centredTop, left + text.cx, centredTop + text.cy));
        return;
    }
    int left = client.Left + kHintTitleGap;
    if (titled) DrawTitle(dc, {left, client.Top});
    // With the client area at 10 and a title 13 high, text and image start at 10 + 13 + 5 = 28.
    // Without a title each is centred on its own height, so their middles line up.
    const int top = titled ? client.Top + titleHeight + kHintTitleGap : centredTop;
    if (HasImage()) {
        DrawImage(dc, {left, titled ? top : client.Top + client.Height() / 2 - image.cy / 2});
        left += image.cx + kHintTitleGap;
    }
    DrawHintText(dc, cl::Rect(left, top, left + text.cx, top + text.cy));
}

void TbsSkinHintWindow::WndProc(cl::TMessage& m) {
    switch (m.Msg) {
    // There is no frame to paint, and Paint covers the whole client area, so erasing it first
    // would only flicker.
    case WM_NCPAINT:
        return;
    case WM_ERASEBKGND:
        m.Result = 1;
        return;
    default:
        break;
    }
    THintWindow::WndProc(m);
}

} // namespace skincontrols
