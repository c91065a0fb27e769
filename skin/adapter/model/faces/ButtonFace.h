// Which picture of a skin button element a subclassed button shows, with the
// matching caption colour, from the state the subclass keeps (pressed,
// pointer inside, focused) and the control's own (enabled, checked). Pictures
// the skin leaves empty are skipped.
#pragma once

namespace skinadapter {

enum class ButtonFace { Normal, Active, Down, Focused, Disabled, None };
enum class ButtonFontColor { Normal, Active, Down, Disabled };

// Which of the element's optional pictures are not empty.
struct ButtonFacePictures {
    bool Active = true;
    bool Down = true;
    bool Focused = true;
    bool Disabled = true;
};

struct ButtonState {
    bool Pressed = false;
    bool MouseInControl = false;
    bool Focused = false;
    bool Enabled = true;
};

struct ButtonFaceChoice {
    ButtonFace Face = ButtonFace::Normal;
    ButtonFontColor Color = ButtonFontColor::Normal;

    bool operator==(const ButtonFaceChoice&) const = default;
};

// A focused push button shows its focused picture whether or not it is
// enabled; a disabled one without a disabled picture shows the normal one.
ButtonFaceChoice ChoosePushButtonFace(const ButtonState& state, const ButtonFacePictures& pictures) noexcept;

// down: the speed button is down or held exclusively. A flat button shows no
// face in its normal and disabled looks.
ButtonFaceChoice ChooseSpeedButtonFace(bool down, bool flat, const ButtonState& state,
                                       const ButtonFacePictures& pictures) noexcept;

// The 1-based frame of a glyph strip of glyphCount frames.
int SpeedButtonGlyphFrame(bool down, bool mouseInControl, bool enabled, int glyphCount) noexcept;

enum class CheckImage { Check, UnCheck, ActiveCheck, ActiveUnCheck, DisabledCheck, DisabledUnCheck };
enum class CheckState { Unchecked, Checked, Indeterminate };

struct CheckImageChoice {
    CheckImage Image = CheckImage::UnCheck;
    // The indeterminate state shows the checked image lightened halfway to
    // white.
    bool Lightened = false;

    bool operator==(const CheckImageChoice&) const = default;
};

// haveActive / haveDisabled: the skin's hot and disabled images are not
// empty (for checked and unchecked alike).
CheckImageChoice ChooseCheckImage(CheckState state, bool mouseInControl, bool enabled, bool haveActive,
                                  bool haveDisabled) noexcept;

// One colour channel lightened halfway toward white.
int LightenHalfway(int channel) noexcept;

} // namespace skinadapter
