/*
 * Composes a picture and its mask into one alpha bitmap, shows it in a fresh layered window and
 * raises the window's alpha from timer ticks. Show builds everything at alpha 0 and starts the
 * timer, FadeStep runs until the target alpha is reached, and Hide takes it all down again. The
 * bitmap is kept between ticks because each step hands it to the window anew.
 */
#include "skin/core/layered/win/TbsLayerManager.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/window/services/TTimer.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/drawing/PlatformVersion.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/layered/win/TbsLayerWindow.h"
#include "skin/core/monitors/MaskedAlpha.h"
#include "skin/core/monitors/win/MonitorRoutines.h"

#include <algorithm>

namespace skincore {

namespace {

constexpr unsigned kFadeInterval = 25;

} // namespace

TbsLayerManager::TbsLayerManager(cl::TComponent* owner)
    : cl::TComponent(owner), timer_(std::make_unique<cl::TTimer>()) {
    timer_->SetEnabled(false);
    timer_->SetInterval(kFadeInterval);
    timer_->SetOnTimer([this](cl::TObject*) { FadeStep(); });
}

// The timer goes first, since its handler uses the window and the bitmap. The destructor is
// defined here, where the types behind the unique_ptr members are complete.
TbsLayerManager::~TbsLayerManager() {
    timer_.reset();
    layerWindow_.reset();
    bmp_.reset();
}

void TbsLayerManager::Show(int x, int y, cl::TBitmap& image, cl::TBitmap& mask, int alpha) {
    if (!IsWindows2000OrLater()) return;
    // The alpha comes from a skin's file: outside a byte it would wrap when
    // given to the window (300 showing almost nothing, -5 almost opaque).
    alpha = std::clamp(alpha, 0, 255);
    // Hide also stops the old fade, so no earlier tick can act on the new glow.
    if (layerWindow_) Hide();
    isVisible_ = true;
    layerWindow_ = std::make_unique<TbsLayerWindow>();
    layerWindow_->SetVisible(false);
    layerWindow_->SetBounds(x, y, image.Width(), image.Height());
    // The layered style has to be on before the first bitmap is handed over, as Windows accepts
    // per-pixel alpha only for windows with WS_EX_LAYERED.
    const HWND window = layerWindow_->Handle();
    ::SetWindowLongPtrW(window, GWL_EXSTYLE, ::GetWindowLongPtrW(window, GWL_EXSTYLE) | WS_EX_LAYERED);
    bmp_ = std::make_unique<TbsBitmap>();
    TbsBitmap picture;
    TbsBitmap maskPicture;
    picture.Assign(&image);
    maskPicture.Assign(&mask);
    MakeMaskedAlphaBitmap(ViewOf(picture), ViewOf(maskPicture), *bmp_);
    // Alpha 0 goes in before PlaceOnTop shows the window, otherwise the glow could flash before
    // its fade.
    UpdateLayeredWindowBitmap(*bmp_, 0, *layerWindow_);
    PlaceOnTop(x, y);
    endAlphaBlendValue_ = alpha;
    // Alpha 200 gives steps of 20 and ten ticks; 255 gives steps of 25 and an eleventh, shorter
    // one. Alpha 5 divides to 0, and the minimum of 1 keeps the fade moving.
    stepAlphaBlendValue_ = std::max(alpha / 10, 1);
    StartTimer();
}

void TbsLayerManager::Hide() {
    if (!IsWindows2000OrLater()) return;
    StopTimer();
    bmp_.reset();
    isVisible_ = false;
    if (!layerWindow_) return;
    ::SetWindowPos(layerWindow_->Handle(), nullptr, 0, 0, 0, 0,
                   SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
    layerWindow_.reset();
}

// SetTopMostMode only stores its flag, so a change reaches a shown glow through this call.
void TbsLayerManager::Update() {
    if (!isVisible_ || !layerWindow_) return;
    PlaceOnTop(layerWindow_->Left(), layerWindow_->Top());
}

// Starting again during a glow replays the fade from 0 with the same target and step.
void TbsLayerManager::StartTimer() {
    beginAlphaBlendValue_ = 0;
    timer_->SetEnabled(true);
}

void TbsLayerManager::StopTimer() {
    timer_->SetEnabled(false);
}

void TbsLayerManager::FadeStep() {
    // StartTimer is public and may run with no glow up; such ticks do nothing.
    if (!bmp_ || !layerWindow_) return;
    // Held to the target so that the equality test below is sure to be met. The target lies within
    // 0 to 255, so the cast to a byte loses nothing.
    beginAlphaBlendValue_ = std::min(beginAlphaBlendValue_ + stepAlphaBlendValue_, endAlphaBlendValue_);
    UpdateLayeredWindowBitmap(*bmp_, static_cast<std::uint8_t>(beginAlphaBlendValue_), *layerWindow_);
    if (beginAlphaBlendValue_ == endAlphaBlendValue_) StopTimer();
}

void TbsLayerManager::PlaceOnTop(int x, int y) {
    ::SetWindowPos(layerWindow_->Handle(), topMostMode_ ? HWND_TOPMOST : HWND_NOTOPMOST, x, y, 0, 0,
                   SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOSIZE);
}

} // namespace skincore
