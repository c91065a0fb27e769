// The skinned form's painting: the frame from the skin's frame picture (or
// the default look) into a given device context, the title the application
// draws itself, the window's region from the skin's mask, the client's and
// the MDI client window's background with its logo, the drop shadow, and the
// two timers that step the caption buttons' fades and the caption's
// animations.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "skin/forms/frame/geometry/FrameGeometry.h"
#include "skin/forms/frame/geometry/HitTest.h"

#include <functional>
#include <memory>

#include <windows.h>

namespace cl {
class TCustomForm;
class TBitmap;
class TFont;
} // namespace cl

namespace skincore {
class TbsBitmap;
} // namespace skincore

namespace skinforms {

class TbsBusinessSkinForm;

// What the painter needs of the form beyond its public face: the form itself
// (nullptr once it is being freed), whether it draws a frame of its own and
// that frame drawn again, whether its painting stops for a skin change under
// way, the applied skin's frame values (nullptr without a skin), and the
// quick buttons and the default look's buttons made ready for a paint.
struct PainterForm {
    std::function<cl::TCustomForm*()> Form;
    std::function<bool()> HasFrame;
    std::function<void()> RepaintFrame;
    std::function<bool()> StopPainting;
    std::function<const skinframe::FormSkinFrame*()> SkinFrame;
    std::function<void()> LayoutQuickButtons;
    std::function<void()> MakeDefaultObjects;
};

// The form's own timer that steps the caption buttons' fades.
constexpr unsigned kMorphTimerId = 3;
// The form's own timer that steps the caption title's activation animation.
constexpr unsigned kAnimateTimerId = 4;

class SkinFormPainter {
public:
    SkinFormPainter(TbsBusinessSkinForm& owner, PainterForm form);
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
    // After a size change: a stretched background is painted again and the
    // form's controls are told that what lies behind them changed.
    void StretchedBackgroundResized() const;

    // Draws the caption's title instead of the component: dc is the frame
    // being composed, in window coordinates, rect the title's place and
    // active the look it stands for.
    cl::EventHandler<void(HDC dc, const cl::TRect& rect, bool active)> OnCaptionPaint{u"OnCaptionPaint"};
    // The default look's caption text on an active and on an inactive form:
    // Arial, bold, 14 pixels, in the button text and the shadow colour. A
    // change repaints a frame in the default look; a skin keeps its own font.
    const cl::TFont& DefCaptionFont() const noexcept { return *defCaptionFont_; }
    void SetDefCaptionFont(const cl::TFont& value);
    const cl::TFont& DefInActiveCaptionFont() const noexcept { return *defInActiveCaptionFont_; }
    void SetDefInActiveCaptionFont(const cl::TFont& value);
    // The skin's caption draws its title in the skin's font (on by default);
    // off, in DefCaptionFont's name, style and height.
    bool UseSkinFontInCaption() const noexcept { return useSkinFontInCaption_; }
    void SetUseSkinFontInCaption(bool value);
    // The system-menu button shows the form's icon (the form's, else the
    // application's, else the system's) at the small icon's size, in the
    // default look and where the skin's system-menu button is a picture of
    // its own.
    bool ShowIcon() const noexcept;
    void SetShowIcon(bool value);
    // The form's icon at the small icon's size, made once.
    HICON FormIcon();
    static cl::TSize IconSize() noexcept;

    // A picture centred on the client's background, over the skin's; empty:
    // none. Drawn without its transparent colour when LogoBitMapTransparent.
    cl::TBitmap& LogoBitMap();
    bool HasLogo() const noexcept;
    bool LogoBitMapTransparent() const noexcept { return logoTransparent_; }
    void SetLogoBitMapTransparent(bool value) noexcept { logoTransparent_ = value; }
    // The platform's drop shadow under the form (a style of its window class;
    // only a compositor shows it). hideFormBefore hides a visible form while
    // the style changes and shows it again.
    bool ShowShadow() const noexcept { return showShadow_; }
    void EnableShadow(bool showShadow, bool hideFormBefore);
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
    void DrawLogo(HDC dc, cl::TSize client) const;
    void DrawCaptionText(HDC dc, const cl::TRect& caption);
    void ApplyCaptionOptions();

    TbsBusinessSkinForm& owner_;
    PainterForm form_;
    // The skin's frame pictures as skin bitmaps, made once per skin.
    std::unique_ptr<skincore::TbsBitmap> activeBitmap_;
    std::unique_ptr<skincore::TbsBitmap> inactiveBitmap_;
    // The skin's mask strips at the size they were last made for.
    skinframe::MaskStrips maskStrips_;
    cl::TSize maskStripsSize_{-1, -1};
    bool morphTimer_ = false; // the caption buttons' fade timer runs
    bool animateTimer_ = false; // the caption animation's timer runs
    std::unique_ptr<cl::TBitmap> logo_;
    bool logoTransparent_ = false;
    bool showShadow_ = false;
    std::unique_ptr<cl::TFont> defCaptionFont_;
    std::unique_ptr<cl::TFont> defInActiveCaptionFont_;
    bool useSkinFontInCaption_ = true;
    HICON icon_ = nullptr; // owned, made on first use
};

} // namespace skinforms
