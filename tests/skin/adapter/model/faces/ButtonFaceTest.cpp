// The face table of the subclassed buttons: which picture and caption colour
// each state shows, the speed button's glyph frame, and the check images.
#include "skin/adapter/model/faces/ButtonFace.h"

#include <gtest/gtest.h>

using namespace skinadapter;

// The state braces read pressed, hovered, focused, enabled. The cases fix the order of the checks:
// pressed counts only with the pointer inside, focus wins over disabled, and disabled wins over
// hover.
TEST(ButtonFaceTest, PushButtonFaces) {
    struct Case {
        const char* name;
        ButtonState state;
        ButtonFacePictures pictures;
        ButtonFaceChoice expected;
    };
    const ButtonFacePictures all;
    // Each copy lacks one picture, to show what replaces it.
    ButtonFacePictures noDown = all;
    noDown.Down = false;
    ButtonFacePictures noFocused = all;
    noFocused.Focused = false;
    ButtonFacePictures noDisabled = all;
    noDisabled.Disabled = false;
    // A missing picture does not always change the colour in the same way. Without the down
    // picture a pressed button falls back to the hovered face and takes its caption colour too.
    // Without the disabled picture the face becomes normal, but the caption keeps the disabled
    // colour, so the state can still be seen.
    const Case cases[]{
        {"pressed and hovered: down", {true, true, false, true}, all, {ButtonFace::Down, ButtonFontColor::Down}},
        {"pressed, pointer outside: normal",
         {true, false, false, true},
         all,
         {ButtonFace::Normal, ButtonFontColor::Normal}},
        {"pressed and hovered without down picture",
         {true, true, false, true},
         noDown,
         {ButtonFace::Active, ButtonFontColor::Active}},
        {"focused", {false, false, true, true}, all, {ButtonFace::Focused, ButtonFontColor::Active}},
        {"focused even when disabled",
         {false, false, true, false},
         all,
         {ButtonFace::Focused, ButtonFontColor::Active}},
        {"focused without focused picture",
         {false, false, true, true},
         noFocused,
         {ButtonFace::Active, ButtonFontColor::Active}},
        {"hovered", {false, true, false, true}, all, {ButtonFace::Active, ButtonFontColor::Active}},
        {"hovered but disabled", {false, true, false, false}, all, {ButtonFace::Disabled, ButtonFontColor::Disabled}},
        {"disabled without disabled picture",
         {false, false, false, false},
         noDisabled,
         {ButtonFace::Normal, ButtonFontColor::Disabled}},
    };
    for (const Case& c : cases) EXPECT_EQ(ChoosePushButtonFace(c.state, c.pictures), c.expected) << c.name;
}

TEST(ButtonFaceTest, SpeedButtonFacesAndGlyphFrames) {
    const ButtonFacePictures all;
    const ButtonState normal;
    ButtonState hovered;
    hovered.MouseInControl = true;
    // Down is checked first. The second flag removes the face at rest, giving None, until the
    // pointer enters; without that flag the button at rest shows its normal face.
    EXPECT_EQ(ChooseSpeedButtonFace(true, false, normal, all),
              (ButtonFaceChoice{ButtonFace::Down, ButtonFontColor::Down}));
    EXPECT_EQ(ChooseSpeedButtonFace(false, true, normal, all).Face, ButtonFace::None);
    EXPECT_EQ(ChooseSpeedButtonFace(false, true, hovered, all).Face, ButtonFace::Active);
    EXPECT_EQ(ChooseSpeedButtonFace(false, false, normal, all).Face, ButtonFace::Normal);

    struct Case {
        const char* name;
        bool down, mouseIn, enabled;
        int glyphs, expected;
    };
    // Frames count from 1, and a state may use its frame only if the strip is long enough:
    // disabled needs 2 frames, down 3 and hot 4. Otherwise frame 1 is shown, so a button held down
    // with two frames gets 1 and not the disabled picture in frame 2.
    const Case cases[]{
        {"down with three frames", true, false, true, 3, 3},     {"down with two frames", true, false, true, 2, 1},
        {"hot with four frames", false, true, true, 4, 4},       {"hot with three frames", false, true, true, 3, 1},
        {"disabled with two frames", false, false, false, 2, 2}, {"disabled with one frame", false, false, false, 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpeedButtonGlyphFrame(c.down, c.mouseIn, c.enabled, c.glyphs), c.expected) << c.name;
}

TEST(ButtonFaceTest, CheckImages) {
    struct Case {
        const char* name;
        CheckState state;
        bool mouseIn, enabled, haveActive, haveDisabled;
        CheckImageChoice expected;
    };
    // The second value of the result asks for lightening, and only the indeterminate state sets
    // it; that state has no image of its own and borrows the checked ones. A disabled box takes
    // the disabled image even under the pointer. If that image is missing the hover rule still
    // applies, so a disabled box can show the hot image. Without a hot image the plain one is
    // used.
    const Case cases[]{
        {"indeterminate: checked, lightened",
         CheckState::Indeterminate,
         false,
         true,
         true,
         true,
         {CheckImage::Check, true}},
        {"indeterminate hovered", CheckState::Indeterminate, true, true, true, true, {CheckImage::ActiveCheck, true}},
        {"checked disabled", CheckState::Checked, true, false, true, true, {CheckImage::DisabledCheck, false}},
        {"checked disabled without disabled image, hovered",
         CheckState::Checked,
         true,
         false,
         true,
         false,
         {CheckImage::ActiveCheck, false}},
        {"unchecked hovered", CheckState::Unchecked, true, true, true, true, {CheckImage::ActiveUnCheck, false}},
        {"unchecked hovered without hot image",
         CheckState::Unchecked,
         true,
         true,
         false,
         true,
         {CheckImage::UnCheck, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseCheckImage(c.state, c.mouseIn, c.enabled, c.haveActive, c.haveDisabled), c.expected) << c.name;
}

TEST(ButtonFaceTest, IndeterminateLightensHalfwayToWhite) {
    // The mean with 255 is rounded down: (100 + 255) / 2 = 177. White stays at 255, so a channel
    // can't overflow.
    const int channels[][2]{{0, 127}, {100, 177}, {255, 255}};
    for (const auto& c : channels) EXPECT_EQ(LightenHalfway(c[0]), c[1]) << c[0];
}
