// The face the push and speed buttons (and the menu buttons' parts) draw,
// written once: the state pictures and caption fonts read from the button
// element, the state picture composed at the button's size, the caption font
// set on a canvas, and the default look's framed face.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "classlib/gui/graphics/TFont.h"
#include "classlib/image/Color.h"
#include "skin/controls/model/StateFace.h"
#include "skin/core/ini/SkinKeywords.h"

namespace cl {
class TCanvas;
}

namespace skincore {
class TbsBitmap;
class TbsDataSkinButtonControl;
} // namespace skincore

namespace skincontrols {

class ButtonFrames;
class SkinElementBinding;

class ButtonFace {
public:
    // The default look's faces: pressed and hot framed in navy, plain framed
    // in the shadow colour, flat in the face colour only.
    enum class DefaultLook { Pressed, Hot, Plain, Flat };

    // Reads the button element binding found: its state pictures (the focused
    // one only withFocused), fonts and fade, and hands its frame strip to
    // frames. Without an element, frames get no strip and nothing fades.
    void Read(const SkinElementBinding& binding, ButtonFrames& frames, bool withFocused);
    const skinmodel::StateRects& Rects() const noexcept { return rects_; }
    // The element asks to fade between the normal and hot pictures.
    bool Morphing() const noexcept { return morphing_; }
    skincore::TbsMorphKind MorphKind() const noexcept { return morphKind_; }

    // The skin's font colour of a state: pressed under the mouse, under the
    // mouse, or normal.
    cl::TColor StateFontColor(bool down, bool mouseIn) const noexcept;
    // The skin's disabled colour; grey where the skin gives the normal one.
    cl::TColor DisabledFontColor() const noexcept { return disabledFontColor_; }
    // The caption font: the skin's with skinFont, else defaultFont; in color.
    void SetFont(cl::TCanvas& canvas, bool skinFont, const cl::TFont& defaultFont, cl::TColor color) const;

    // The state picture rect at size into target: composed where the size is
    // the skin's or the element stretches both ways, else stretched whole.
    // Answers the client rectangle at that size.
    static cl::TRect Compose(SkinElementBinding& binding, skincore::TbsBitmap& target, const cl::TRect& rect,
                             cl::TSize size, bool useSkinSize);
    static void DrawDefault(cl::TCanvas& canvas, const cl::TRect& r, DefaultLook look);

private:
    void ReadElement(const skincore::TbsDataSkinButtonControl& e, bool withFocused);
    // While frames play, a frame takes the place of the hot or normal
    // picture, and the focused picture gives way to it.
    void ShowFrame(const ButtonFrames& frames, const skincore::TbsDataSkinButtonControl& e);

    bool morphing_ = false;
    skincore::TbsMorphKind morphKind_ = skincore::mkDefault;
    skinmodel::StateRects rects_;
    cl::ustring fontName_ = u"Arial";
    cl::TFontStyles fontStyle_;
    int fontHeight_ = 14;
    cl::TColor fontColor_ = 0;
    cl::TColor activeFontColor_ = 0;
    cl::TColor downFontColor_ = 0;
    cl::TColor disabledFontColor_ = 0;
};

} // namespace skincontrols
