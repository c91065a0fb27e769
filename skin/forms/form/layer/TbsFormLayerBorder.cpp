/*
 * Surrounds a form with four layered windows cut from one skin picture. InitFrame has to find that
 * picture before anything can show; then a frame rectangle derived from the form's bounds drives
 * BuildImages, which fills images_, and PlaceWindows, which pushes them into windows_. Later calls
 * work from frame_, active_ and alpha_: a move shifts the windows, an alpha change pushes the same
 * pictures again, and a size change rebuilds them. Steps that pump messages check afterwards that
 * the border still exists.
 */
#include "skin/forms/form/layer/TbsFormLayerBorder.h"

#include "classlib/core/components/ReleaseHold.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/core/components/LibraryPumpScope.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/handles/WinGeometry.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/win/SkinRegionHandles.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/drawing/PlatformVersion.h"
#include "skin/core/effects/MaskAlpha.h"
#include "skin/core/monitors/win/MonitorRoutines.h"
#include "skin/core/platform/SkinUtilsPlatform.h"
#include "skin/forms/form/layer/LayerCaptionBand.h"
#include "skin/forms/form/layer/TbsFormLayerWindow.h"
#include "skin/forms/form/tray/FormTrayIcon.h"

#include <windows.h>

#include <algorithm>

namespace skinforms {

namespace {

using skinframe::LayerWindow;

constexpr LayerWindow kLayerStripsInOrder[] = {LayerWindow::Left, LayerWindow::Top, LayerWindow::Right,
                                               LayerWindow::Bottom};
constexpr int kLayerFadeSteps = 15;
constexpr DWORD kLayerFadeStepMs = 5;

// The border's own pump while it comes up with its form: a free asked for
// meanwhile waits until the pump has ended.
void PumpLayerMessages() {
    const cl::LibraryPumpScope pump;
    if (cl::Application) cl::Application->ProcessMessages();
}

std::size_t LayerStripIndex(LayerWindow strip) noexcept {
    return static_cast<std::size_t>(strip);
}

// A copy of picture index of the skin with its alpha from the mask picture;
// nullptr when the skin has no such picture.
std::unique_ptr<skincore::TbsBitmap> LayerPictureOf(const skincore::TbsSkinData& skin, int index, int maskIndex) {
    const int count = skin.FActivePictures.Count();
    if (index < 0 || index >= count) return nullptr;
    auto bitmap = std::make_unique<skincore::TbsBitmap>();
    skin.FActivePictures[index]->AssignTo(*bitmap);
    // A mask index outside the list, such as -1, leaves the picture with the alpha it came with.
    if (maskIndex >= 0 && maskIndex < count) {
        skincore::TbsBitmap mask;
        skin.FActivePictures[maskIndex]->AssignTo(mask);
        skincore::SetAlphaFromMask(*bitmap, mask);
    }
    bitmap->CheckingAlphaBlend();
    // The strips copy the pixels as they are, alpha included.
    bitmap->SetAlphaBlend(false);
    bitmap->SetTransparent(false);
    return bitmap;
}

// The picture size comes from the loaded picture, while the other values are taken over from the
// skin's record.
skinframe::LayerFrameData LayerDataOf(const skincore::TbsDataSkinLayerFrame& f, cl::TSize picture) {
    skinframe::LayerFrameData d;
    d.PictureSize = picture;
    d.Cut = f.Cut;
    d.BorderRect = f.BorderRect;
    d.CaptionRect = f.CaptionRect;
    d.HitTestLTPoint = f.HitTestLTPoint;
    d.HitTestRTPoint = f.HitTestRTPoint;
    d.HitTestLBPoint = f.HitTestLBPoint;
    d.HitTestRBPoint = f.HitTestRBPoint;
    d.HitTestSize = f.HitTestSize;
    d.HitTestEnable = f.HitTestEnable;
    d.AlphaBlendValue = f.AlphaBlendValue;
    d.InActiveAlphaBlendValue = f.InActiveAlphaBlendValue;
    d.FullBorder = f.FullBorder;
    d.FullStretch = f.FullStretch;
    d.RollUpFormHeight = f.RollUpFormHeight;
    d.LeftOffset = f.LeftOffset;
    d.TopOffset = f.TopOffset;
    d.WidthOffset = f.WidthOffset;
    d.HeightOffset = f.HeightOffset;
    d.ButtonsRect = f.ButtonsRect;
    d.SysMenuButtonRect = f.SysMenuButtonRect;
    d.ButtonsTopOffset = f.ButtonsTopOffset;
    d.SysButtonTopOffset = f.SysButtonTopOffset;
    d.BlurMaskPictureIndex = f.BlurMaskPictureIndex;
    d.IntersectBlurMaskRect = f.IntersectBlurMaskRect;
    d.ExcludeBlurMaskRect = f.ExcludeBlurMaskRect;
    return d;
}

// An empty size gives a picture without pixels, not a null pointer, and callers test it with
// Empty(). The clearing leaves parts that no source piece covers fully transparent.
std::unique_ptr<skincore::TbsBitmap> NewLayerStrip(cl::TSize size) {
    auto bitmap = std::make_unique<skincore::TbsBitmap>();
    if (size.cx > 0 && size.cy > 0) {
        bitmap->SetSize(size.cx, size.cy);
        bitmap->Clear(0);
    }
    return bitmap;
}

// Position, size and picture change in one call. The constant alpha scales the alpha of each
// pixel: a pixel of 128 pushed with 128 shows at about 64.
void PushLayerPicture(HWND window, const skincore::TbsBitmap& bitmap, const cl::TRect& at, int alpha) {
    POINT position{at.Left, at.Top};
    SIZE size{at.Width(), at.Height()};
    POINT source{0, 0};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, static_cast<BYTE>(std::clamp(alpha, 0, 255)), AC_SRC_ALPHA};
    ::UpdateLayeredWindow(window, nullptr, &position, &size, static_cast<HDC>(bitmap.DC()), &source, 0, &blend,
                          ULW_ALPHA);
}

} // namespace

TbsFormLayerBorder::TbsFormLayerBorder(cl::TComponent* owner) : cl::TComponent(owner) {}

TbsFormLayerBorder::~TbsFormLayerBorder() {
    // Its mark ends first: a pump of the border watches it.
    BeforeDestruction();
}

void TbsFormLayerBorder::InitFrame(skincore::TbsSkinData* skin, cl::TCustomForm* form) {
    form_ = form;
    skin_ = skin;
    // Cleared first and set again only at the end, so a skin without a layer frame or without its
    // picture leaves a border that Show, SetBounds and the moves ignore.
    hasFrame_ = false;
    blurMask_ = cl::PixelBuffer();
    blurApplies_ = false;
    if (skin == nullptr || skin->Empty || !skin->LayerFrame || skin->LayerFrame->PictureIndex == -1) return;
    const skincore::TbsDataSkinLayerFrame& f = *skin->LayerFrame;
    source_ = LayerPictureOf(*skin, f.PictureIndex, f.MaskPictureIndex);
    if (!source_) return;
    inactiveSource_ = LayerPictureOf(*skin, f.InActivePictureIndex, f.InActiveMaskPictureIndex);
    data_ = LayerDataOf(f, {source_->Width(), source_->Height()});
    alpha_ = {data_.AlphaBlendValue, data_.InActiveAlphaBlendValue};
    sizes_ = skinframe::DeriveLayerSizes(data_, sizes_);
    aeroEnabled_ = skincore::IsWindowsVistaOrLater() && skincore::IsCompositionEnabled();
    // An index outside the picture list leaves the mask empty, and BlurApplies then answers false.
    const int maskIndex = f.BlurMaskPictureIndex;
    if (maskIndex >= 0 && maskIndex < skin->FActivePictures.Count())
        blurMask_ = skin->FActivePictures[maskIndex]->Pixels();
    hasFrame_ = true;
}

// Without an inactive picture the active one serves both states. source_ must be loaded by now,
// which hasFrame_ vouches for.
skincore::TbsBitmap& TbsFormLayerBorder::SourceNow() noexcept {
    return active_ || !inactiveSource_ ? *source_ : *inactiveSource_;
}

int TbsFormLayerBorder::AlphaNow() const noexcept {
    return active_ ? alpha_.Active : alpha_.Inactive;
}

const skincore::TbsBitmap* TbsFormLayerBorder::Image(LayerWindow strip) const noexcept {
    return images_[LayerStripIndex(strip)].get();
}

TbsFormLayerWindow* TbsFormLayerBorder::Window(LayerWindow strip) const noexcept {
    return windows_[LayerStripIndex(strip)].get();
}

// --- the strip pictures

void TbsFormLayerBorder::BuildImages(cl::TSize frame) {
    skincore::TbsBitmap& source = SourceNow();
    const skinframe::LayerStrips strips = skinframe::LayerStripSizes(data_, frame);
    BuildTop(source, strips);
    BuildBottom(source, strips);
    BuildSide(source, strips, true);
    BuildSide(source, strips, false);
    for (auto& image : images_) image->CheckRGBA();
    // Comes last because it reads the width and heights of the finished strips.
    BuildBlurRegions();
}

// --- the blur behind the strips

bool TbsFormLayerBorder::BlurApplies() const {
    // Composition is looked up in InitFrame, while the skin's blur setting and the form's alpha
    // are asked anew at each build. An unset FormAlphaBlend counts as no constant alpha.
    return aeroEnabled_ && !blurMask_.Empty() && skin_ && skin_->AeroBlurEnabled() &&
           !(FormAlphaBlend && FormAlphaBlend());
}

void TbsFormLayerBorder::BuildBlurRegions() {
    // Kept in a member so that ApplyBlur acts on the same decision the regions were built under.
    blurApplies_ = BlurApplies();
    if (!blurApplies_) return;
    const skincore::TbsBitmap* top = Image(LayerWindow::Top);
    const skincore::TbsBitmap* left = Image(LayerWindow::Left);
    const skincore::TbsBitmap* right = Image(LayerWindow::Right);
    // How much wider the top strip is than the skin picture: a strip of 500 from a picture of 200
    // gives 300.
    const int growth = (top ? top->Width() : 0) - data_.PictureSize.cx;
    blurRegions_ = skinframe::LayerBlurRegionRects(data_, blurMask_, growth, left ? left->Height() : 0,
                                                   right ? right->Height() : 0);
}

// The platform copies the region: ours goes when the call returns.
void TbsFormLayerBorder::ApplyBlur(LayerWindow strip, void* window) const {
    if (!blurApplies_) return;
    const std::vector<cl::TRect>* rects = nullptr;
    switch (strip) {
    case LayerWindow::Top:
        rects = &blurRegions_.Top;
        break;
    case LayerWindow::Bottom:
        rects = &blurRegions_.Bottom;
        break;
    case LayerWindow::Left:
        rects = &blurRegions_.Left;
        break;
    case LayerWindow::Right:
        rects = &blurRegions_.Right;
        break;
    }
    if (!rects || rects->empty()) return;
    const cl::UniqueRegion region = skincore::RegionFromRects(*rects);
    skincore::SetBlurBehind(static_cast<HWND>(window), true, region.Get());
}

// The two ends keep their size and the middle takes up the difference. With a source width of 200,
// cuts at 40 and 160 and a strip of 500, the ends land at 0 to 40 and 460 to 500, and the 120
// columns between the cuts fill 40 to 460.
void TbsFormLayerBorder::BuildTop(skincore::TbsBitmap& source, const skinframe::LayerStrips& strips) {
    auto image = NewLayerStrip(strips.Top);
    const int w = strips.Top.cx;
    const int h = strips.Top.cy;
    const int sw = source.Width();
    const int lt = data_.Cut.LTPoint.X;
    const int rt = data_.Cut.RTPoint.X;
    source.Draw(*image, cl::Rect(0, 0, lt, h), cl::Rect(0, 0, lt, h));
    source.Draw(*image, cl::Rect(w - (sw - rt), 0, w, h), cl::Rect(rt, 0, sw, h));
    source.Draw(*image, cl::Rect(lt, 0, w - (sw - rt), h), cl::Rect(lt, 0, rt, h));
    // The caption goes on top of the finished background. The second argument is the growth in
    // width, 300 in the example above.
    if (data_.FullBorder && CaptionBand && !image->Empty()) CaptionBand->PaintBand(*image, w - sw);
    images_[LayerStripIndex(LayerWindow::Top)] = std::move(image);
}

// Split in three like the top, but with the bottom cut points and with the source rows from
// BottomSourceTop down to the picture's last row.
void TbsFormLayerBorder::BuildBottom(skincore::TbsBitmap& source, const skinframe::LayerStrips& strips) {
    auto image = NewLayerStrip(strips.Bottom);
    const int w = strips.Bottom.cx;
    const int h = strips.Bottom.cy;
    const int sw = source.Width();
    const int top = strips.BottomSourceTop;
    const int bottom = source.Height();
    const int lb = data_.Cut.LBPoint.X;
    const int rb = data_.Cut.RBPoint.X;
    source.Draw(*image, cl::Rect(0, 0, lb, h), cl::Rect(0, top, lb, bottom));
    source.Draw(*image, cl::Rect(w - (sw - rb), 0, w, h), cl::Rect(rb, top, sw, bottom));
    source.Draw(*image, cl::Rect(lb, 0, w - (sw - rb), h), cl::Rect(lb, top, rb, bottom));
    images_[LayerStripIndex(LayerWindow::Bottom)] = std::move(image);
}

// A band without rows stays an empty picture: it can be neither tiled nor stretched.
void TbsFormLayerBorder::BuildSide(skincore::TbsBitmap& source, const skinframe::LayerStrips& strips, bool left) {
    const cl::TSize size = left ? strips.Left : strips.Right;
    auto image = NewLayerStrip(size);
    const LayerWindow strip = left ? LayerWindow::Left : LayerWindow::Right;
    if (image->Empty() || strips.SideBand <= 0) {
        images_[LayerStripIndex(strip)] = std::move(image);
        return;
    }
    // The right strip is taken from the picture's last columns: a strip 10 wide from a picture 200
    // wide starts at column 190.
    const int first = source.Width() - size.cx;
    const int srcLeft = left ? 0 : first;
    const int bandTop = strips.Top.cy;
    const int band = strips.SideBand;
    const cl::TRect bandRect = cl::Rect(srcLeft, bandTop, srcLeft + size.cx, bandTop + band);
    if (data_.FullStretch) {
        source.Draw(*image, cl::Rect(0, 0, size.cx, size.cy), bandRect);
    } else {
        for (int i = 0; i < strips.SideTiles; ++i) {
            const int y = band * i;
            // The last tile is cut, not squeezed: a strip 250 high with a band of 100 gets 100,
            // 100 and 50 rows, and the source rectangle is shortened by the same amount.
            const int rows = std::min(band, size.cy - y);
            if (rows <= 0) break;
            source.Draw(*image, cl::Rect(0, y, size.cx, y + rows),
                        cl::Rect(bandRect.Left, bandTop, bandRect.Right, bandTop + rows));
        }
    }
    images_[LayerStripIndex(strip)] = std::move(image);
}

// --- the windows

cl::TRect TbsFormLayerBorder::FrameRectOf(const cl::TRect& formBounds) const {
    // An unset callback counts as a form that is not rolled up.
    const bool collapsed = Collapsed && Collapsed();
    return skinframe::LayerFrameRect(data_, formBounds, collapsed);
}

cl::TRect TbsFormLayerBorder::FrameRectOfForm() const {
    // A form without a window counts as an empty rectangle at (0, 0).
    RECT r{};
    if (form_ && form_->HandleAllocated()) ::GetWindowRect(form_->Handle(), &r);
    return FrameRectOf(cl::FromRECT(r));
}

// Sizes come from the pictures, so these must be built first. For a frame from (100, 100) to (600,
// 500) with a top 30 high, a bottom 20 high and a right side 10 wide, the bottom starts at y 480
// and the right side at (590, 130).
cl::TRect TbsFormLayerBorder::StripRect(LayerWindow strip, const cl::TRect& frame) const {
    const skincore::TbsBitmap* image = Image(strip);
    const int w = image ? image->Width() : 0;
    const int h = image ? image->Height() : 0;
    const int top = Image(LayerWindow::Top) ? Image(LayerWindow::Top)->Height() : 0;
    switch (strip) {
    case LayerWindow::Top:
        return cl::Bounds(frame.Left, frame.Top, w, h);
    case LayerWindow::Bottom:
        return cl::Bounds(frame.Left, frame.Bottom - h, w, h);
    case LayerWindow::Left:
        return cl::Bounds(frame.Left, frame.Top + top, w, h);
    case LayerWindow::Right:
        return cl::Bounds(frame.Right - w, frame.Top + top, w, h);
    }
    return {};
}

void TbsFormLayerBorder::CreateWindows() {
    const bool clickThrough = data_.BorderRect.IsEmpty();
    // Read only when the windows are created, so a changed form style reaches the strips with the
    // next Show.
    const bool stayOnTop = form_->FormStyle() == cl::fsStayOnTop;
    for (LayerWindow strip : kLayerStripsInOrder)
        windows_[LayerStripIndex(strip)] =
            std::make_unique<TbsFormLayerWindow>(*this, *form_, strip, clickThrough, stayOnTop);
}

void TbsFormLayerBorder::PlaceWindows(const cl::TRect& frame, bool show) {
    for (LayerWindow strip : kLayerStripsInOrder) {
        TbsFormLayerWindow* window = Window(strip);
        const skincore::TbsBitmap* image = Image(strip);
        if (!window) continue;
        HWND handle = window->Handle();
        if (!image || image->Empty()) {
            // A side with no rows left between the bands shows nothing.
            ::ShowWindow(handle, SW_HIDE);
            continue;
        }
        const cl::TRect at = StripRect(strip, frame);
        // The picture goes in before the window is shown below, so a strip does not come up
        // without content.
        PushLayerPicture(handle, *image, at, AlphaNow());
        ApplyBlur(strip, handle);
        window->SetBoundsRect(at);
        if (show && !::IsWindowVisible(handle))
            ::SetWindowPos(handle, nullptr, 0, 0, 0, 0,
                           SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }
}

void TbsFormLayerBorder::Show(const cl::TRect& frame) {
    if (!hasFrame_ || !form_) return;
    // The old windows must go through Hide: CreateWindows assigns over windows_, which would
    // destroy a strip whose own message is still under way.
    Hide();
    frame_ = frame;
    // The pictures come before PlaceWindows, which takes the strip sizes from them.
    BuildImages({frame.Width(), frame.Height()});
    CreateWindows();
    visible_ = true;
    PlaceWindows(frame, true);
}

void TbsFormLayerBorder::Hide() {
    for (auto& window : windows_) {
        if (!window) continue;
        // A strip whose own message is still under way (its drag sized the
        // form, whose OnResize hid it) would return into freed memory: it
        // retires and goes once that message is done.
        if (cl::ReleaseHold::OutermostHolding(window.get()) != cl::ReleaseHold::kNone) {
            window->Retire();
            // The owning pointer lets go first, so that resetting or reassigning windows_ cannot
            // free the strip a second time.
            window.release()->Release();
        } else {
            window.reset();
        }
    }
    visible_ = false;
}

void TbsFormLayerBorder::SetBounds(const cl::TRect& frame) {
    if (!hasFrame_ || !visible_) return;
    frame_ = frame;
    BuildImages({frame.Width(), frame.Height()});
    PlaceWindows(frame, true);
}

// Renews the pictures for a changed look, such as a caption button lighting up; strips that are
// hidden stay hidden.
void TbsFormLayerBorder::Update(const cl::TRect& frame) {
    if (!hasFrame_ || !visible_) return;
    BuildImages({frame.Width(), frame.Height()});
    PlaceWindows(frame_, false);
}

void TbsFormLayerBorder::ShowWithForm() {
    if (hasFrame_) Show(FrameRectOfForm());
}

void TbsFormLayerBorder::UpdateBorder() {
    if (hasFrame_ && visible_) Update(FrameRectOfForm());
}

void TbsFormLayerBorder::SetBoundsWithForm() {
    if (hasFrame_ && visible_) SetBounds(FrameRectOfForm());
}

// Works from the bounds handed in, not from the window's present rectangle as SetBoundsWithForm
// does.
void TbsFormLayerBorder::SetBoundsWithForm3(const cl::TRect& formBounds) {
    if (hasFrame_ && visible_) SetBounds(FrameRectOf(formBounds));
}

void TbsFormLayerBorder::MoveWithForm() {
    if (!hasFrame_ || !visible_) return;
    const cl::TRect frame = FrameRectOfForm();
    // Turns the frame's corner back into the form's, because MoveWithForm2 applies the offsets
    // itself. With ClRect.Left 8, LeftOffset 2 and a frame at 94, this passes 94 + 8 - 2 = 100,
    // and MoveWithForm2 returns to 100 + 2 - 8 = 94.
    MoveWithForm2(
        {frame.Left + data_.Cut.ClRect.Left - data_.LeftOffset, frame.Top + data_.Cut.ClRect.Top - data_.TopOffset});
}

// Only the windows move: the pictures stay as they are.
void TbsFormLayerBorder::MoveWithForm2(cl::TPoint formTopLeft) {
    if (!hasFrame_ || !visible_) return;
    const int x = formTopLeft.X + data_.LeftOffset - data_.Cut.ClRect.Left;
    const int y = formTopLeft.Y + data_.TopOffset - data_.Cut.ClRect.Top;
    frame_ = cl::Bounds(x, y, frame_.Width(), frame_.Height());
    for (LayerWindow strip : kLayerStripsInOrder) {
        TbsFormLayerWindow* window = Window(strip);
        if (!window) continue;
        const cl::TRect at = StripRect(strip, frame_);
        ::SetWindowPos(window->Handle(), nullptr, at.Left, at.Top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        window->SetBoundsRect(at);
    }
}

// Pushes the existing pictures again with the present alpha. A strip with an empty picture is
// skipped, as PlaceWindows keeps it hidden.
void TbsFormLayerBorder::SetAlphaBlend() {
    if (!hasFrame_ || !visible_) return;
    for (LayerWindow strip : kLayerStripsInOrder) {
        TbsFormLayerWindow* window = Window(strip);
        const skincore::TbsBitmap* image = Image(strip);
        if (window && image && !image->Empty())
            PushLayerPicture(window->Handle(), *image, StripRect(strip, frame_), AlphaNow());
    }
}

void TbsFormLayerBorder::SetAlphaBlend2() {
    if (!hasFrame_ || !visible_) return;
    SetAlphaBlend();
    // Beyond the new alpha, this brings the strips to the form's present rectangle and shows those
    // that were hidden.
    PlaceWindows(FrameRectOfForm(), true);
}

void TbsFormLayerBorder::CheckFormAlpha(int formAlpha, bool update) {
    if (!hasFrame_) return;
    // Stored even when nothing is pushed, so a caller can set alpha 0 before the border shows and
    // have it come up transparent, as ShowForFade does.
    alpha_ = skinframe::CheckFormAlpha(data_, formAlpha);
    if (update) SetAlphaBlend();
}

void TbsFormLayerBorder::SetActive(bool value, bool update) {
    if (!hasFrame_) return;
    // Kept while the border is hidden too, so the next show starts with the right picture and
    // alpha.
    active_ = value;
    if (!visible_) return;
    // Another picture only when the skin gives one; the alpha changes anyway.
    if (data_.FullBorder || inactiveSource_) SetBoundsWithForm();
    if (update) SetAlphaBlend2();
}

void TbsFormLayerBorder::ShowWithFormAnimation() {
    if (!hasFrame_ || !form_) return;
    const int target = alpha_.Active;
    // The border is shown at 0 and raised in steps below; the value to reach is saved first.
    alpha_.Active = 0;
    ShowWithForm();
    const cl::Survival border{this};
    PumpLayerMessages();
    // A handler run by the pump may have freed the border or hidden it, so the mark is tested
    // before any member is read.
    if (!border || !visible_) return;
    // At least 1, or a target below 15 would not advance. A target of 255 gives steps of 17 and
    // arrives after 15 of them; 100 gives steps of 6 and arrives at the 17th, cut to the target by
    // the min below.
    const int step = std::max(1, target / kLayerFadeSteps);
    // Set back by 6 ms so that the first step runs without waiting.
    DWORD last = ::GetTickCount() - kLayerFadeStepMs - 1;
    do {
        // In this loop continue goes to the condition at the end, so the wait keeps polling the
        // tick counter and handles no messages meanwhile.
        if (::GetTickCount() - last <= kLayerFadeStepMs) continue;
        last = ::GetTickCount();
        alpha_.Active = std::min(alpha_.Active + step, target);
        SetAlphaBlend();
    } while (alpha_.Active < target);
}

// --- following the form

void TbsFormLayerBorder::ApplySkin(skincore::TbsSkinData* skin, cl::TCustomForm* form) {
    // The strips refer to this border and its data, so they go before InitFrame replaces the
    // pictures.
    Hide();
    InitFrame(skin, form);
    if (UsedNow() && form_->HandleAllocated() && ::IsWindowVisible(form_->Handle())) ShowWithForm();
}

void TbsFormLayerBorder::ShowAfterFormShow() {
    if (!UsedNow()) return;
    const cl::Survival border{this};
    PumpLayerMessages();
    // Everything is asked again after the pump: its messages may have ended the border, put it out
    // of use or hidden the form.
    if (!border || !UsedNow() || !form_->HandleAllocated() || !::IsWindowVisible(form_->Handle())) return;
    SetActiveFlag(true);
    ShowWithForm();
}

void TbsFormLayerBorder::ShowForFade() {
    if (!UsedNow() || Visible()) return;
    SetActiveFlag(true);
    // No update is asked for, as no strip is up yet. The fade then raises the alpha step by step
    // through CheckFormAlpha.
    CheckFormAlpha(0, false);
    ShowWithForm();
}

// A full border carries the caption and stays.
bool TbsFormLayerBorder::AwayWhileMaximized() {
    const bool maximized = FormMaximized && FormMaximized();
    if (maximized && Visible() && !FullBorder()) {
        Hide();
        // Remembers that maximizing took the border away, so that leaving that state does not
        // bring back a border hidden for another reason.
        hiddenByMaximize_ = true;
        return true;
    }
    // False lets FollowForm carry on; true tells it that the border was just hidden or dealt with
    // here.
    if (maximized || !hiddenByMaximize_) return false;
    hiddenByMaximize_ = false;
    if (UsedNow() && ::IsWindowVisible(form_->Handle())) ShowWithForm();
    return true;
}

void TbsFormLayerBorder::FollowForm(const WINDOWPOS& pos) {
    if (AwayWhileMaximized()) return;
    // From here a size change rebuilds the pictures, even if the form moved as well, while a pure
    // move only shifts the windows.
    if (!Visible()) return;
    // While a strip sizes the form, the strips move with the new size only.
    if ((pos.flags & SWP_NOSIZE) == 0)
        SetBoundsWithForm();
    else if ((pos.flags & SWP_NOMOVE) == 0 && !sizing_)
        MoveWithForm2({pos.x, pos.y});
}

void TbsFormLayerBorder::FormActivation(bool active) {
    // Cleared before the test below, so an activation change ends the sizing state even while the
    // border is out of use.
    sizing_ = false;
    if (!UsedNow()) return;
    // A hidden form loses its border, except one tagged as restored from the tray: the fade's
    // PrepareAtShow may have shown that border before the form's window is visible.
    if (::IsWindowVisible(form_->Handle()))
        SetActive(active, true);
    else if (form_->Tag() != kRestoredFromTrayTag)
        Hide();
}

void TbsFormLayerBorder::LayeredWhileFormHides() {
    if (!Visible() || !skincore::IsWindowsVistaOrLater()) return;
    HWND window = form_->Handle();
    const LONG_PTR style = ::GetWindowLongPtrW(window, GWL_EXSTYLE);
    // The style is not taken off here. The next show does that, or keeps it for a fade-in.
    if ((style & WS_EX_LAYERED) == 0) ::SetWindowLongPtrW(window, GWL_EXSTYLE, style | WS_EX_LAYERED);
}

// The platform brought the window back, its border comes with it.
void TbsFormLayerBorder::ShowAfterRestoreCommand(UINT command, bool mainFormOnTaskBar) {
    if (command != SC_RESTORE || !mainFormOnTaskBar || !UsedNow()) return;
    // Show begins with Hide, so a border that is already up is built anew, not doubled.
    ShowWithForm();
}

void TbsFormLayerBorder::RenewBlur() {
    if (!UsedNow() || !Visible()) return;
    // ApplyBlur only turns blur on and does nothing when it no longer applies, so the windows are
    // replaced to let go of an old blur.
    Hide();
    ShowWithForm();
}

} // namespace skinforms
