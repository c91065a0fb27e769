/*
 * Blends, tints and composes caption images through 32-bit pixel work. The first two functions
 * share one pattern: they copy an image into an effect bitmap, change the copy and draw it back
 * over the original. The other two belong together: one prepares an image with premultiplied
 * alpha, the other blends such an image onto a target.
 */
#include "skin/forms/form/caption/CaptionEffects.h"

#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/effects/MaskAlpha.h"
#include "skin/core/effects/TbsEffectBmp.h"

#include <windows.h>

namespace skinforms {

void BlendImages(skincore::TbsBitmap& from, const skincore::TbsBitmap& to, skincore::TbsMorphKind kind, double weight) {
    const auto a = skincore::TbsEffectBmp::CreateFromhWnd(from.Handle());
    const auto b = skincore::TbsEffectBmp::CreateFromhWnd(to.Handle());
    // When either copy can't be made, from keeps its pixels and the caller sees the unblended
    // image.
    if (!a || !b) return;
    switch (kind) {
    case skincore::mkGradient:
        a->MorphGrad(*b, weight);
        break;
    case skincore::mkLeftGradient:
        a->MorphLeftGrad(*b, weight);
        break;
    case skincore::mkRightGradient:
        a->MorphRightGrad(*b, weight);
        break;
    case skincore::mkLeftSlide:
        a->MorphLeftSlide(*b, weight);
        break;
    case skincore::mkRightSlide:
        a->MorphRightSlide(*b, weight);
        break;
    case skincore::mkPush:
        a->MorphPush(*b, weight);
        break;
    case skincore::mkDefault:
        a->Morph(*b, weight);
        break;
    }
    // The morph changed only the copy a, so nothing shows in from until this draw.
    a->Draw(from.DC(), 0, 0);
}

void ApplyInActiveEffect(skincore::TbsBitmap& image, skincore::TbsInActiveEffect effect) {
    const auto bitmap = skincore::TbsEffectBmp::CreateFromhWnd(image.Handle());
    if (!bitmap) return;
    switch (effect) {
    case skincore::ieBrightness:
        bitmap->ChangeBrightness(0.5);
        break;
    case skincore::ieDarkness:
        bitmap->ChangeDarkness(0.3);
        break;
    case skincore::ieGrayScale:
        bitmap->GrayScale();
        break;
    case skincore::ieNoise:
        bitmap->AddMonoNoise(50);
        break;
    case skincore::ieSplitBlur:
        bitmap->SplitBlur(1);
        break;
    case skincore::ieInvert:
        bitmap->Invert();
        break;
    }
    bitmap->Draw(image.DC(), 0, 0);
}

void MakeAlphaImage(skincore::TbsBitmap& image, const skincore::TbsSkinPicture& picture, const cl::TRect& rect,
                    const skincore::TbsSkinPicture* mask) {
    skincore::TbsBitmap whole;
    picture.AssignTo(whole);
    image.SetSize(rect.Width(), rect.Height());
    // Both modes are off so that the draw copies the pixels of rect as they are, without blending
    // or leaving out a key colour.
    whole.SetAlphaBlend(false);
    whole.SetTransparent(false);
    whole.Draw(image, 0, 0, rect);
    image.SetAlphaBlend(true);
    if (!mask || mask->Empty()) {
        image.SetAlpha(255);
        return;
    }
    skincore::TbsBitmap maskImage;
    maskImage.SetSize(rect.Width(), rect.Height());
    skincore::TbsBitmap maskPicture;
    mask->AssignTo(maskPicture);
    maskPicture.SetAlphaBlend(false);
    maskPicture.SetTransparent(false);
    maskPicture.Draw(maskImage, 0, 0);
    skincore::SetPremultipliedAlphaFromMask(image, maskImage);
}

void BlendOnto(skincore::TbsBitmap& target, const skincore::TbsBitmap& image, const cl::TRect& dest) {
    if (image.Empty() || target.Empty() || dest.IsEmpty()) return;
    // Colours count as already multiplied by their alpha: a channel of 100 at alpha 128 over 200
    // gives 100 + 200 * 127 / 255, about 200. The constant alpha of 255 adds no fading.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    ::GdiFlush();
    ::AlphaBlend(static_cast<HDC>(target.DC()), dest.Left, dest.Top, dest.Width(), dest.Height(),
                 static_cast<HDC>(image.DC()), 0, 0, image.Width(), image.Height(), blend);
}

} // namespace skinforms
