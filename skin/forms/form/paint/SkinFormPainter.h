// The skinned form's painting: the frame from the skin's frame picture (or
// the default look) into a given device context, the window's region from
// the skin's mask, the client's and the MDI client window's background, and
// the two timers that step the caption buttons' fades and the caption's
// animations.
#pragma once

#include "skin/forms/frame/geometry/FrameGeometry.h"
#include "skin/forms/frame/geometry/HitTest.h"

#include <memory>

#include <windows.h>

namespace skincore {
class TbsBitmap;
} // namespace skincore

namespace skinforms {

class TbsBusinessSkinForm;

// The form's own timer that steps the caption buttons' fades.
constexpr unsigned kMorphTimerId = 3;
// The form's own timer that steps the caption title's activation animation.
constexpr unsigned kAnimateTimerId = 4;

class SkinFormPainter {
public:
    explicit SkinFormPainter(TbsBusinessSkinForm& owner) noexcept;
    SkinFormPainter(const SkinFormPainter&) = delete;
    SkinFormPainter& operator=(const SkinFormPainter&) = delete;
    ~SkinFormPainter();

    // The frame into dc, in window coordinates; PaintFrameNow into the
    // window's own DC (a full layered border draws its caption band instead).
    void PaintFrame(HDC dc);
    void PaintFrameNow();
    // The window's region: the skin's mask, a rectangle, or none.
    void UpdateRegion();
    // The client background from the form's skin, or the MDI client window's.
    void PaintClientBackground(HDC dc, cl::TSize size, bool mdiClient) const;
    // The skin's mask strips at the window's size, made again only when the
    // size changed; null without a mask.
    const skinframe::MaskStrips* MaskStripsAt(const skinframe::FrameGeometry& frame);
    // The pictures made from the old skin go.
    void ForgetSkin() noexcept;

    void StartMorphTimer();
    void MorphTick();
    void StartAnimateTimer();
    void AnimateTick();

private:
    void PaintSkinnedFrame(HDC dc, const skinframe::FrameGeometry& frame);
    void PaintDefaultFrame(HDC dc, const skinframe::FrameGeometry& frame);

    TbsBusinessSkinForm& owner_;
    // The skin's frame pictures as skin bitmaps, made once per skin.
    std::unique_ptr<skincore::TbsBitmap> activeBitmap_;
    std::unique_ptr<skincore::TbsBitmap> inactiveBitmap_;
    // The skin's mask strips at the size they were last made for.
    skinframe::MaskStrips maskStrips_;
    cl::TSize maskStripsSize_{-1, -1};
    bool morphTimer_ = false; // the caption buttons' fade timer runs
    bool animateTimer_ = false; // the caption animation's timer runs
};

} // namespace skinforms
