/*
 * Checks which face and picture rectangle a button paints for a given state and a skin that may
 * lack some pictures. Short letter strings are turned into picture rectangles and state flags, and
 * Check hands both to PickStateFace with a paint order and a morph weight. The push button and
 * speed button tables share that path, so a state whose result differs between them shows a rule
 * of the order itself. The last test looks at the picture fallbacks alone, through
 * ApplyStateFallbacks.
 */
#include "skin/controls/model/StateFace.h"

#include <gtest/gtest.h>

#include <string>

using namespace skinmodel;

namespace {

// Five 75 x 25 state pictures stacked in one skin picture.
const cl::TRect kNormal = cl::Bounds(0, 0, 75, 25);
const cl::TRect kActive = cl::Bounds(0, 25, 75, 25);
const cl::TRect kDown = cl::Bounds(0, 50, 75, 25);
const cl::TRect kDisabled = cl::Bounds(0, 75, 75, 25);
const cl::TRect kFocused = cl::Bounds(0, 100, 75, 25);

// missing: the letters of the pictures the skin leaves out (a active, d down,
// x disabled, f focused).
StateRects Rects(const std::string& missing) {
    // A letter that is not found keeps its picture, so an empty string means a complete skin. A
    // left-out picture becomes an empty rectangle, which is how the model is told that the skin
    // has none.
    const auto present = [&](char letter, const cl::TRect& r) {
        return missing.find(letter) == std::string::npos ? r : cl::TRect{};
    };
    // The values are positional, so they must stay in the order normal, active, down, disabled,
    // focused. The normal picture has no letter because the other pictures finally fall back to
    // it.
    return {kNormal, present('a', kActive), present('d', kDown), present('x', kDisabled), present('f', kFocused)};
}

// state: the letters of the flags set (e enabled, f focused, h hot, p pressed,
// c checked, d default).
ControlState State(const std::string& flags) {
    const auto has = [&](char letter) { return flags.find(letter) != std::string::npos; };
    // Also positional: swapping two letters here would still compile and silently test another
    // state.
    return {has('e'), has('f'), has('h'), has('p'), has('c'), has('d')};
}

struct Case {
    const char* state;
    const char* missing;
    double morphWeight;
    StateFace face;
    cl::TRect rect;
    bool down;
    bool mouseIn;
};

void Check(FaceOrder order, const Case& c) {
    const FacePick pick = PickStateFace(Rects(c.missing), State(c.state), order, c.morphWeight);
    const std::string where = std::string("state '") + c.state + "' missing '" + c.missing + "'";
    EXPECT_EQ(pick.Face, c.face) << where;
    EXPECT_EQ(pick.Rect, c.rect) << where;
    EXPECT_EQ(pick.Down, c.down) << where;
    EXPECT_EQ(pick.MouseIn, c.mouseIn) << where;
}

} // namespace

// A missing active or down picture changes only the rectangle, but a missing focused or disabled
// picture changes the face too: "ef" without f becomes Hot, and "c" without x becomes Down.
// MouseIn follows the face rather than the pointer, so "ec" and "ef" expect it without the h flag.
TEST(StateFace, PushButtonPaintStates) {
    using enum StateFace;
    const Case cases[] = {
        {"e", "", 0, Normal, kNormal, false, false},
        {"eh", "", 0, Hot, kActive, false, true},
        {"eh", "a", 0, Hot, kNormal, false, true},
        {"ehp", "", 0, Down, kDown, true, true},
        {"ehp", "d", 0, Down, kActive, true, true},
        {"ehp", "ad", 0, Down, kNormal, true, true},
        {"ec", "", 0, Down, kDown, true, true},
        {"ef", "", 0, Focused, kFocused, false, true},
        {"efh", "", 0, Focused, kFocused, false, true},
        {"ef", "f", 0, Hot, kActive, false, true},
        {"ef", "af", 0, Hot, kNormal, false, true},
        {"efp", "", 0, Down, kDown, true, true},
        {"ed", "", 0, Hot, kActive, false, true},
        {"ed", "a", 0, Hot, kNormal, false, true},
        {"", "", 0, Disabled, kDisabled, false, false},
        {"c", "", 0, Disabled, kDisabled, false, false},
        {"", "x", 0, Normal, kNormal, false, false},
        {"c", "x", 0, Down, kDown, true, true},
        // The hot picture stays while a fade back has not begun.
        {"e", "", 1.0, Hot, kActive, false, true},
        {"e", "", 0.6, Normal, kNormal, false, false},
    };
    for (const Case& c : cases) Check(FaceOrder::PushButton, c);
}

// Here a missing disabled picture keeps the Disabled face and borrows only the normal rectangle,
// where the push button turns to Normal.
TEST(StateFace, SpeedButtonPaintStates) {
    using enum StateFace;
    const Case cases[] = {
        {"e", "", 0, Normal, kNormal, false, false},
        {"eh", "", 0, Hot, kActive, false, true},
        {"eh", "a", 0, Hot, kNormal, false, true},
        {"ehp", "d", 0, Down, kActive, true, true},
        {"ec", "ad", 0, Down, kNormal, true, true},
        // No focus and no default role: both leave the normal picture.
        {"ef", "", 0, Normal, kNormal, false, false},
        {"ed", "", 0, Normal, kNormal, false, false},
        {"", "", 0, Disabled, kDisabled, false, false},
        {"", "x", 0, Disabled, kNormal, false, false},
        // Pressed before disabled, unlike the push button.
        {"c", "", 0, Down, kDown, true, true},
        {"e", "", 1.0, Hot, kActive, false, true},
    };
    for (const Case& c : cases) Check(FaceOrder::SpeedButton, c);
}

// Down borrows the active rectangle after active has had its own fallback. With both missing,
// active becomes normal first and down then takes normal; in the reverse order down would be left
// with an empty rectangle.
TEST(StateFace, FallbacksChainThroughTheHotPicture) {
    struct FallbackCase {
        const char* missing;
        cl::TRect active;
        cl::TRect down;
    };
    const FallbackCase cases[] = {
        {"", kActive, kDown},
        {"a", kNormal, kDown},
        {"d", kActive, kActive},
        {"ad", kNormal, kNormal},
    };
    for (const FallbackCase& c : cases) {
        const StateRects r = ApplyStateFallbacks(Rects(c.missing));
        EXPECT_EQ(r.ActiveSkinRect, c.active) << c.missing;
        EXPECT_EQ(r.DownSkinRect, c.down) << c.missing;
        EXPECT_EQ(r.SkinRect, kNormal) << c.missing;
    }
}
