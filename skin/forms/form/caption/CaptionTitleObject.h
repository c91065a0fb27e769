// The form's title in the skin's caption object: the caption's own pictures at
// the title's width (ends kept, middle stretched or tiled), their fade and the
// strip of frames played on activation, the skin's inactive look, the text in
// the skin's font with its light, shadow, glow, glass glow or reflection and
// the text frame behind it; on a full layered border the letters drawn into
// the band with its alpha kept around them. Bound to the skin's first caption
// object while a skin with one is applied.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "skin/controls/model/MorphStepper.h"
#include "skin/forms/frame/caption/CaptionAnimation.h"
#include "skin/forms/frame/caption/CaptionObjects.h"
#include "skin/forms/frame/caption/CaptionTitle.h"

#include <functional>
#include <optional>
#include <string>

#include <windows.h>

namespace cl {
class TCanvas;
class TFont;
} // namespace cl

namespace skincore {
class TbsBitmap;
class TbsDataSkinCaption;
class TbsSkinData;
} // namespace skincore

namespace skinforms {

class SkinPictureBitmaps;

class CaptionTitleObject {
public:
    // pictures: the skin's pictures as bitmaps, shared with the other caption
    // objects (not owned).
    explicit CaptionTitleObject(SkinPictureBitmaps& pictures) noexcept : pictures_(pictures) {}
    CaptionTitleObject(const CaptionTitleObject&) = delete;
    CaptionTitleObject& operator=(const CaptionTitleObject&) = delete;

    // object: the caption object's portable state, where the layout places it
    // (not owned; it outlives the binding).
    void Bind(const skincore::TbsSkinData& skin, const skincore::TbsDataSkinCaption& element,
              const skinframe::CaptionObject& object);
    void Clear() noexcept;
    // The caption object the title is bound to, and its element; nullptr: none.
    const skinframe::CaptionObject* Object() const noexcept { return object_; }
    const skincore::TbsDataSkinCaption* Element() const noexcept { return element_; }
    // The objects were last laid out in a full layered border's band.
    void SetOnLayeredBand(bool value) noexcept { onLayeredBand_ = value; }

    // Into the frame's top strip; while the activation animation shows a
    // frame, on that frame and in the colours of the state being left. Quick
    // buttons at the caption's left move the title past them.
    void Draw(skincore::TbsBitmap& frame, const std::u16string& title, bool formActive, int quickButtons = 0,
              int quickImageWidth = 0) const;
    // Into the full border's band: the letters and their effect opaque, the
    // band's alpha kept around them; quickSpace: what the quick buttons and
    // their divider take at the title's left.
    void DrawAlpha(skincore::TbsBitmap& band, const std::u16string& title, bool formActive, int quickSpace,
                   bool centred) const;

    // May draw the title instead of the skin's text: dc is the frame being
    // composed, rect the title's place, active the look it stands for;
    // answers whether it drew.
    cl::EventHandler<bool(HDC dc, const cl::TRect& rect, bool active)> OnCaptionPaint{u"OnCaptionPaint"};
    // Set, the title is drawn in this font's name, style and height (and its
    // character set when the skin's strings name none) instead of the skin's.
    const cl::TFont* Font = nullptr; // not owned

    // The activation animation: none unless the skin's caption has a strip
    // of frames and the skin allows effects. Activate answers whether the
    // animation timer must run (a title with its own images fades to the new
    // look, Morphing tells); Tick whether it keeps running, and sets repaint
    // when a new frame is to be shown.
    bool Animates() const noexcept { return animation_.has_value(); }
    bool Activate(bool active) noexcept;
    bool Tick(bool& repaint) noexcept;
    const skinframe::CaptionAnimation* Animation() const noexcept { return animation_ ? &*animation_ : nullptr; }
    // The fade between the inactive and the active images: 0 inactive, 1 active.
    double MorphWeight() const noexcept { return morph_.Weight(); }
    bool Morphing() const noexcept { return morph_.Running(); }
    bool TickMorph() noexcept;

private:
    // OnCaptionPaint's answer, from a copy of the handler run as a call-out.
    bool PaintedByApplication(HDC dc, const cl::TRect& rect, bool active) const;
    bool Morphs() const noexcept;
    bool ThroughImage(bool active) const noexcept;
    bool RenderInActive() const noexcept;
    void DrawAnimationFrame(skincore::TbsBitmap& frame) const;
    void DrawImage(skincore::TbsBitmap& frame, const std::u16string& title, bool active, int quickButtons,
                   int quickImageWidth) const;
    void MakeImage(skincore::TbsBitmap& image, const std::u16string& title, bool active, int quickButtons,
                   int quickImageWidth, bool inactiveEffect) const;
    skinframe::TitlePlacement Place(HDC dc, const std::u16string& title, const cl::TPoint& origin, int quickButtons,
                                    int quickImageWidth) const;
    void SetFont(cl::TCanvas& canvas, bool active) const;
    void DrawTextFrame(skincore::TbsBitmap& frame, const skinframe::TitlePlacement& place, bool active,
                       cl::TPoint origin) const;
    // white: the letters and their effect all in white (the band's alpha mask).
    void DrawLetters(cl::TCanvas& canvas, const skinframe::TitlePlacement& place, bool active, bool layered = false,
                     bool white = false) const;
    void DrawLettersAlpha(skincore::TbsBitmap& band, const skinframe::TitlePlacement& place, bool active) const;

    SkinPictureBitmaps& pictures_;
    const skincore::TbsSkinData* skin_ = nullptr; // not owned
    const skincore::TbsDataSkinCaption* element_ = nullptr; // not owned
    const skinframe::CaptionObject* object_ = nullptr; // not owned
    std::optional<skinframe::CaptionAnimation> animation_;
    skinmodel::MorphStepper morph_;
    bool active_ = false;
    bool shown_ = false; // the title showed a look since the skin came
    bool onLayeredBand_ = false;
};

} // namespace skinforms
