/*
 * Checks how the caption's buttons and title are shown, placed, hinted and drawn. The two layout
 * tests build a list of objects, let UpdateButtonStates set which are visible and enabled, then
 * place them in a frame from ComputeFrame. That order matters, because a hidden button takes no
 * room and leaves the title longer. ListOf gives the functions access to the test's own vector, so
 * the results are read back from the same objects. Restore state, button picture and hints are
 * checked from plain input values, without a window.
 */
#include "skin/forms/frame/caption/CaptionObjects.h"
#include "tests/skin/forms/frame/SyntheticFrame.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace skinframe;
using skinframe_test::SyntheticFrame;

namespace {

// Makes a standard button whose picture starts at the origin, so width and height alone fix its
// size. Tests that need another kind or style change the returned object.
CaptionObject Button(StdCommand command, const char16_t* name, int width, int height) {
    CaptionObject o;
    o.Kind = CaptionObjectKind::StdButton;
    o.Command = command;
    o.IDName = name;
    o.SkinRect = cl::Rect(0, 0, width, height);
    // Only the size matters to the layout tests; the position at the origin is replaced when the
    // object is placed.
    o.ObjectRect = o.SkinRect;
    // Decides what happens to a button the form does not want: with a picture of its own it
    // disappears, while one drawn in the frame picture stays visible and is disabled.
    o.SkinRectInAPicture = true;
    return o;
}

// The synthetic skin's objects: the caption title lies in the frame picture,
// the buttons in pictures of their own.
std::vector<CaptionObject> SkinObjects(bool withDialogClose) {
    // The order counts. The layout fills the row in list order, so the close button gets the
    // outermost place, and Shown() prints the names in the same order, which the expected strings
    // rely on.
    std::vector<CaptionObject> objects = {
        Button(StdCommand::Close, u"closebutton", 16, 14),     Button(StdCommand::Maximize, u"maxbutton", 16, 14),
        Button(StdCommand::Minimize, u"minbutton", 16, 14),    Button(StdCommand::RollUp, u"rollupbutton", 16, 14),
        Button(StdCommand::SysMenu, u"sysmenubutton", 16, 14), Button(StdCommand::Default, u"help", 12, 12),
    };
    CaptionObject title;
    title.Kind = CaptionObjectKind::Caption;
    title.IDName = u"caption";
    title.SkinRect = cl::Rect(10, 4, 150, 20);
    objects.push_back(title);
    // A second object with the Close command. The border icons decide which of the two shows, so
    // tests tell them apart by name and not by command.
    if (withDialogClose) objects.push_back(Button(StdCommand::Close, u"dialogclosebutton", 14, 14));
    return objects;
}

// Turns the state of the buttons into one string, so that a single comparison covers which show,
// in what order and which are disabled. Hidden ones are left out and the title is skipped, since
// it is no button. The names are narrowed character by character, which fits the ASCII names used
// here.
std::string Shown(const std::vector<CaptionObject>& objects) {
    std::string names;
    for (const CaptionObject& o : objects) {
        if (o.Kind == CaptionObjectKind::Caption || !o.Visible) continue;
        if (!names.empty()) names += ' ';
        names += std::string(o.IDName.begin(), o.IDName.end());
        if (!o.Enabled) names += "(disabled)";
    }
    return names;
}

// Returns the first object of that name, as a reference into the caller's vector, so it must not
// be kept past a change to that vector. A name that is not in the list throws and so fails the
// test.
const CaptionObject& Named(const std::vector<CaptionObject>& objects, const std::u16string& name) {
    for (const CaptionObject& o : objects)
        if (o.IDName == name) return o;
    throw std::runtime_error("no such object");
}

constexpr BorderIcons kNone{};
constexpr BorderIcons kSystemMenu{.SystemMenu = true};
// The only one of the three sets with minimize and maximize. Having them is also what makes the
// ordinary close button win over the dialog one.
constexpr BorderIcons kMain{.SystemMenu = true, .Minimize = true, .Maximize = true};

} // namespace

// Runs the visibility rules over the whole list for each set of icons. The dialog close button
// replaces the ordinary one only on a form without minimize and maximize, and only when the skin
// has it. The roll-up button shows in none of these cases.
TEST(CaptionObjects, ButtonsShownForTheBorderIcons) {
    struct Case {
        const char* name;
        BorderIcons icons;
        bool dialogClose;
        bool hideButtons;
        bool customHandler;
        const char* shown;
    };
    const Case cases[] = {
        {"no icons, dialog close button", kNone, true, false, false, "dialogclosebutton"},
        {"system menu, dialog close button", kSystemMenu, true, false, false, "sysmenubutton dialogclosebutton"},
        {"main window, dialog close button", kMain, true, false, false,
         "closebutton maxbutton minbutton sysmenubutton"},
        // No icons at all and no dialog close button in the skin: the
        // ordinary close button.
        {"no icons", kNone, false, false, false, "closebutton"},
        {"system menu", kSystemMenu, false, false, false, "closebutton sysmenubutton"},
        {"main window", kMain, false, false, false, "closebutton maxbutton minbutton sysmenubutton"},
        {"custom button with a handler that shows it", kSystemMenu, false, false, true,
         "closebutton sysmenubutton help"},
        {"custom button on a form without icons", kNone, false, false, true, "closebutton help"},
        {"hidden caption buttons", kMain, false, true, false, ""},
    };
    for (const Case& c : cases) {
        std::vector<CaptionObject> objects = SkinObjects(c.dialogClose);
        ButtonStateRules rules;
        rules.Icons = c.icons;
        rules.HideCaptionButtons = c.hideButtons;
        // Without this handler a custom button stays hidden: "help" is missing from the cases that
        // leave it unset.
        if (c.customHandler) rules.CustomObjectVisible = [](const std::u16string& name) { return name == u"help"; };
        UpdateButtonStates(ListOf(objects), rules);
        EXPECT_EQ(Shown(objects), c.shown) << c.name;
    }
}

TEST(CaptionObjects, FramePictureButtonsStayVisibleButDisabled) {
    std::vector<CaptionObject> objects = SkinObjects(false);
    // Moves every button into the frame picture. Its image is then part of the caption's
    // background and cannot be taken away, so the rules can only disable it.
    for (CaptionObject& o : objects) o.SkinRectInAPicture = false;
    ButtonStateRules rules;
    rules.Icons = kSystemMenu;
    // The system menu icon is still set, so the disabled system menu button below comes from this
    // flag alone.
    rules.DisableSystemMenu = true;
    UpdateButtonStates(ListOf(objects), rules);
    EXPECT_EQ(Shown(objects), "closebutton maxbutton(disabled) minbutton(disabled) rollupbutton(disabled) "
                              "sysmenubutton(disabled)");
    // The same objects go through the rules a second time, so the new states have to replace those
    // of the first call. "help" is absent from the first list, having no handler to show it, but
    // appears here as disabled.
    rules.HideCaptionButtons = true;
    UpdateButtonStates(ListOf(objects), rules);
    EXPECT_EQ(Shown(objects), "closebutton(disabled) maxbutton(disabled) minbutton(disabled) "
                              "rollupbutton(disabled) sysmenubutton(disabled) help(disabled)");
}

// Each kind of object follows the rules of its kind: the border icons and
// the hidden caption buttons rule the objects that carry a standard command
// (the icons an animated object's only in button style); those take the
// command's hint and line up in the buttons row; buttons, and animated
// objects in button style, are pressed as buttons and drop linked menus.
TEST(CaptionObjects, EachKindFollowsTheRulesOfItsKind) {
    struct Case {
        const char* name;
        CaptionObjectKind kind;
        bool buttonStyle;
        bool ruledByIcons; // hidden on a form without the maximize icon
        bool ruledByHiding; // disabled while the caption buttons are hidden
        // Takes the hint text that belongs to its command.
        bool hinted;
        bool inRow;
        // What ActsAsButton answers; it needs no earlier state or layout step.
        bool actsAsButton;
    };
    const Case cases[] = {
        {"standard button", CaptionObjectKind::StdButton, false, true, true, true, true, true},
        {"plain button", CaptionObjectKind::Button, false, false, false, false, false, true},
        {"animated object", CaptionObjectKind::Animate, false, false, true, true, true, false},
        {"animated object in button style", CaptionObjectKind::Animate, true, true, true, true, true, true},
        {"user object", CaptionObjectKind::User, false, false, false, false, false, false},
        {"caption title", CaptionObjectKind::Caption, false, false, false, false, false, false},
    };
    FormSkinFrame skin = SyntheticFrame();
    FrameInput in;
    in.Window = {400, 300};
    in.Skin = &skin;
    const FrameGeometry frame = ComputeFrame(in);
    for (const Case& c : cases) {
        CaptionObject object = Button(StdCommand::Maximize, u"object", 16, 14);
        object.Kind = c.kind;
        object.ButtonStyle = c.buttonStyle;
        // Works on a copy, so each set of rules meets a fresh object and the two checks cannot
        // affect each other.
        const auto ruled = [&](const ButtonStateRules& rules) {
            std::vector<CaptionObject> objects{object};
            UpdateButtonStates(ListOf(objects), rules);
            return objects[0];
        };
        ButtonStateRules noMaximize;
        noMaximize.Icons = kSystemMenu;
        EXPECT_EQ(!ruled(noMaximize).Visible, c.ruledByIcons) << c.name;
        ButtonStateRules hidden;
        // All icons are on here, so an object that ends up disabled can only owe it to the hidden
        // caption buttons.
        hidden.Icons = kMain;
        hidden.HideCaptionButtons = true;
        EXPECT_EQ(!ruled(hidden).Enabled, c.ruledByHiding) << c.name;
        std::vector<CaptionObject> objects{object};
        // Hands back the built-in text, as if the skin had no string of its own. An object that
        // takes no hint from its command keeps an empty one and fails the comparison below.
        UpdateObjectHints(ListOf(objects), [](const ObjectHintText& t) { return std::u16string(t.Text); });
        EXPECT_EQ(objects[0].Hint == u"Maximize", c.hinted) << c.name;
        LayoutSkinnedObjects(ListOf(objects), skin, frame, {});
        // This is the first place of the buttons row, the one the close button takes in
        // SkinnedLayout. The object is alone in its list, so it lands there if its kind lines up
        // in the row at all.
        EXPECT_EQ(objects[0].ObjectRect == cl::Rect(376, 4, 392, 18), c.inRow) << c.name;
        EXPECT_EQ(ActsAsButton(object), c.actsAsButton) << c.name;
    }
}

// Places the buttons in a 400 by 300 window. They stand 2 pixels apart: from the right, close
// starts at 376, maximize at 376 - 2 - 16 = 358 and minimize at 340. The title takes what is left:
// with buttons in the caption itself it ends at 292, where the minimize button starts, and with a
// separate buttons row it runs on to 390.
TEST(CaptionObjects, SkinnedLayout) {
    struct Case {
        const char* name;
        bool buttonsRow; // the skin has a buttons rectangle
        bool inLeft;
        bool showIcon;
        bool custom;
        cl::TRect close, max, min, sysMenu, caption;
        cl::TRect help;
    };
    const Case cases[] = {
        {"right, in the buttons row",
         true,
         false,
         false,
         false,
         cl::Rect(376, 4, 392, 18),
         cl::Rect(358, 4, 374, 18),
         cl::Rect(340, 4, 356, 18),
         cl::Rect(24, 5, 40, 19),
         cl::Rect(40, 4, 390, 20),
         {}},
        {"right, custom button after the standard ones", true, false, false, true, cl::Rect(376, 4, 392, 18),
         cl::Rect(358, 4, 374, 18), cl::Rect(340, 4, 356, 18), cl::Rect(24, 5, 40, 19), cl::Rect(40, 4, 390, 20),
         cl::Rect(326, 4, 338, 16)},
        {"right, in the caption: the title ends before the buttons",
         false,
         false,
         false,
         false,
         cl::Rect(328, 4, 344, 18),
         cl::Rect(310, 4, 326, 18),
         cl::Rect(292, 4, 308, 18),
         cl::Rect(24, 5, 40, 19),
         cl::Rect(40, 4, 292, 20),
         {}},
        {"left, in the caption: the system menu follows in the row",
         false,
         true,
         false,
         false,
         cl::Rect(24, 4, 40, 18),
         cl::Rect(42, 4, 58, 18),
         cl::Rect(60, 4, 76, 18),
         cl::Rect(78, 4, 94, 18),
         cl::Rect(98, 4, 390, 20),
         {}},
        {"right, the icon's size for the system menu, centred",
         true,
         false,
         true,
         false,
         cl::Rect(376, 4, 392, 18),
         cl::Rect(358, 4, 374, 18),
         cl::Rect(340, 4, 356, 18),
         cl::Rect(24, 2, 44, 22),
         cl::Rect(44, 4, 390, 20),
         {}},
    };
    for (const Case& c : cases) {
        FormSkinFrame skin = SyntheticFrame();
        // Without a buttons rectangle the buttons go into the caption and share its width with the
        // title. The skin has to be changed before ComputeFrame, so that the frame and the layout
        // work from the same values.
        if (!c.buttonsRow) skin.ButtonsRect = {};
        skin.CapButtonsInLeft = c.inLeft;
        FrameInput in;
        in.Window = {400, 300};
        in.Skin = &skin;
        const FrameGeometry frame = ComputeFrame(in);
        // The dialog close button is in the list but hidden by the main window icons. The ordinary
        // close button still gets the first place, so a hidden object leaves no gap.
        std::vector<CaptionObject> objects = SkinObjects(true);
        ButtonStateRules rules;
        rules.Icons = kMain;
        // Says yes to every name, yet only "help" gains a place: it starts at 340 - 2 - 12 = 326,
        // right beside the minimize button, with no room left for a roll-up button between them.
        if (c.custom) rules.CustomObjectVisible = [](const std::u16string&) { return true; };
        UpdateButtonStates(ListOf(objects), rules);
        // The 20 by 20 icon size counts only when the icon is shown. The system menu button then
        // grows from 16 by 14 to that size about the same middle: 5 to 19 becomes 2 to 22, both
        // centred on 12.
        LayoutSkinnedObjects(ListOf(objects), skin, frame, {c.showIcon, {20, 20}});
        if (!c.close.IsEmpty()) {
            EXPECT_EQ(Named(objects, u"closebutton").ObjectRect, c.close) << c.name;
        }
        EXPECT_EQ(Named(objects, u"maxbutton").ObjectRect, c.max) << c.name;
        EXPECT_EQ(Named(objects, u"minbutton").ObjectRect, c.min) << c.name;
        EXPECT_EQ(Named(objects, u"sysmenubutton").ObjectRect, c.sysMenu) << c.name;
        EXPECT_EQ(Named(objects, u"caption").ObjectRect, c.caption) << c.name;
        if (c.custom) {
            EXPECT_EQ(Named(objects, u"help").ObjectRect, c.help) << c.name;
        }
    }
}

// Lays out the look without a skin, where the buttons touch. In the 300 wide main window close
// starts at 280, and two more buttons of 17 pixels move the title's end to 280 - 2 * 17 = 246.
// With only the close button it ends at 280.
TEST(CaptionObjects, DefaultLayout) {
    struct Case {
        const char* name;
        FormBorder border;
        int width;
        BorderIcons icons;
        bool showIcon;
        const char* shown;
        cl::TRect close; // empty when it does not show
        cl::TRect sysMenu; // empty when it does not show
        cl::TRect caption;
    };
    const Case cases[] = {
        {"main window", FormBorder::Sizeable, 300, kMain, false, "closebutton maxbutton minbutton sysmenubutton",
         cl::Rect(280, 4, 297, 21), cl::Rect(3, 4, 20, 21), cl::Rect(20, 3, 246, 19)},
        {"dialog with a system menu", FormBorder::Dialog, 300, kSystemMenu, false, "closebutton sysmenubutton",
         cl::Rect(280, 4, 297, 21), cl::Rect(3, 4, 20, 21), cl::Rect(20, 3, 280, 19)},
        // The default look has no dialog close button: without icons the
        // ordinary one shows.
        {"dialog without icons",
         FormBorder::Dialog,
         300,
         kNone,
         false,
         "closebutton",
         cl::Rect(280, 4, 297, 21),
         {},
         cl::Rect(3, 3, 280, 19)},
        {"tool window without icons",
         FormBorder::ToolWindow,
         200,
         kNone,
         false,
         "closebutton",
         cl::Rect(184, 4, 197, 17),
         {},
         cl::Rect(3, 3, 184, 15)},
        {"icon for the system menu", FormBorder::Sizeable, 300, kSystemMenu, true, "closebutton sysmenubutton",
         cl::Rect(280, 4, 297, 21), cl::Rect(3, 4, 19, 20), cl::Rect(19, 3, 280, 19)},
    };
    for (const Case& c : cases) {
        FrameInput in;
        in.Window = {c.width, 200};
        // No skin is set on the input, so ComputeFrame works from the border style; the tool
        // window gets smaller buttons, 13 pixels instead of 17.
        in.Border = c.border;
        const FrameGeometry frame = ComputeFrame(in);
        std::vector<CaptionObject> objects = DefaultCaptionObjects();
        ButtonStateRules rules;
        rules.Icons = c.icons;
        UpdateButtonStates(ListOf(objects), rules);
        EXPECT_EQ(Shown(objects), c.shown) << c.name;
        // This layout returns the title's rectangle, while the skinned one stores it in the
        // caption object. With the icon shown, the system menu is 16 wide instead of 17, so the
        // title starts at 19 and not 20.
        EXPECT_EQ(LayoutDefaultObjects(ListOf(objects), frame, {c.showIcon, {16, 16}}), c.caption) << c.name;
        if (!c.close.IsEmpty()) {
            EXPECT_EQ(Named(objects, u"closebutton").ObjectRect, c.close) << c.name;
        }
        // A hidden button's rectangle means nothing, so an empty expectation skips the check; its
        // absence is already covered by the list of shown names.
        if (!c.sysMenu.IsEmpty()) {
            EXPECT_EQ(Named(objects, u"sysmenubutton").ObjectRect, c.sysMenu) << c.name;
        }
    }
}

namespace {

// Each command looks only at the form state it undoes: a form that is minimized and rolled up does
// not put the maximize button into its restore state. Close has no such state, even with all three
// flags set. The minimize button of a minimized main form is excluded as well.
TEST(CaptionObjects, RestoreStateByCommandAndFormState) {
    struct Case {
        StdCommand command;
        RestoreStateInput state;
        bool restore;
    };
    const Case cases[] = {
        {StdCommand::Maximize, {.Maximized = true}, true},
        {StdCommand::Maximize, {}, false},
        {StdCommand::Maximize, {.Minimized = true, .RolledUp = true}, false},
        {StdCommand::Minimize, {.Minimized = true}, true},
        {StdCommand::Minimize, {.Minimized = true, .MainForm = true}, false},
        {StdCommand::RollUp, {.RolledUp = true}, true},
        {StdCommand::RollUp, {.Maximized = true}, false},
        {StdCommand::Close, {.Maximized = true, .Minimized = true, .RolledUp = true}, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(InRestoreState(cases[i].command, cases[i].state), cases[i].restore) << "case " << i;
}

// Follows the choice of picture. Pressed counts only with the mouse on the button, and Hot wins
// over an inactive form. In the restore state the order differs: there the inactive form wins even
// over a pressed button.
TEST(CaptionObjects, ButtonImageByStateAndRestore) {
    const ButtonImageSet all{true, true, true, true, true, true, true};
    // Leaves every optional picture out. The normal one has no flag because it is the fallback for
    // whatever is missing.
    const ButtonImageSet plainOnly{};
    // Only the fourth flag is off, the plain restore picture. A hot button then uses Active and
    // not RestoreActive, so without that picture the ordinary set is used.
    const ButtonImageSet noRestore{true, true, true, false, true, true, true};
    struct Case {
        const char* name;
        ButtonImageSet images;
        ButtonDrawState state;
        ButtonImage image;
    };
    const Case cases[] = {
        {"normal", all, {}, ButtonImage::Normal},
        {"hot", all, {.Hot = true}, ButtonImage::Active},
        {"pressed on it", all, {.Hot = true, .Pressed = true}, ButtonImage::Down},
        {"pressed, mouse off", all, {.Pressed = true}, ButtonImage::Active},
        {"inactive form", all, {.FormActive = false}, ButtonImage::InActive},
        {"inactive form, hot", all, {.FormActive = false, .Hot = true}, ButtonImage::Active},
        {"no pictures but the normal one",
         plainOnly,
         {.FormActive = false, .Hot = true, .Pressed = true},
         ButtonImage::Normal},
        {"restore", all, {.RestoreState = true}, ButtonImage::Restore},
        {"restore hot", all, {.Hot = true, .RestoreState = true}, ButtonImage::RestoreActive},
        {"restore pressed", all, {.Hot = true, .Pressed = true, .RestoreState = true}, ButtonImage::RestoreDown},
        {"restore inactive wins over pressed",
         all,
         {.FormActive = false, .Hot = true, .Pressed = true, .RestoreState = true},
         ButtonImage::RestoreInActive},
        {"restore state without a restore picture",
         noRestore,
         {.Hot = true, .RestoreState = true},
         ButtonImage::Active},
    };
    for (const Case& c : cases) EXPECT_EQ(ChooseButtonImage(c.images, c.state), c.image) << c.name;
}

} // namespace

// Each button's hint by its command, from the skin's strings when it has the
// name, else the built-in text; a custom button keeps its own; the restore
// hint shows on a standard or animated button while the form is in the state
// its click undoes, the main form minimized too.
TEST(CaptionObjects, HintsByCommandFromTheSkinsStringsOrBuiltIn) {
    std::vector<CaptionObject> objects = SkinObjects(false);
    for (CaptionObject& o : objects)
        if (o.IDName == u"help") o.Hint = u"Help";
    // The std::pair wrappers turn both names into pointers. The bare literals could not share one
    // element type in a braced list.
    for (const auto& [command, name] :
         {std::pair{StdCommand::Maximize, u"animatedmax"}, std::pair{StdCommand::Minimize, u"animatedmin"}}) {
        CaptionObject animated = Button(command, name, 16, 14);
        animated.Kind = CaptionObjectKind::Animate;
        animated.ButtonStyle = true;
        objects.push_back(animated);
    }
    const std::u16string polishClose = u"Zamknij";
    // Stands in for the skin's string table: two names are translated and the others fall back to
    // the built-in text. Each return gives a std::u16string, because a lambda without a declared
    // return type needs the same type in all of them.
    const auto strings = [&](const ObjectHintText& t) {
        if (std::u16string(t.Name) == u"CLOSEBUTTON_HINT") return polishClose;
        if (std::u16string(t.Name) == u"RESTORE_HINT") return std::u16string(u"Przywróć");
        return std::u16string(t.Text);
    };
    // Runs once for all cases. The form's state is passed only to HintShown, so a button changes
    // between its own and the restore hint without a new update.
    UpdateObjectHints(ListOf(objects), strings);
    const struct {
        const char16_t* name;
        RestoreStateInput state;
        std::u16string hint;
    } cases[] = {
        {u"closebutton", {}, polishClose},
        {u"maxbutton", {}, u"Maximize"},
        {u"maxbutton", {.Maximized = true}, u"Przywróć"},
        {u"minbutton", {}, u"Minimize"},
        {u"minbutton", {.Minimized = true}, u"Przywróć"},
        {u"minbutton", {.Minimized = true, .MainForm = true}, u"Przywróć"},
        {u"animatedmax", {}, u"Maximize"},
        {u"animatedmax", {.Maximized = true}, u"Przywróć"},
        {u"animatedmin", {.Minimized = true, .MainForm = true}, u"Przywróć"},
        {u"rollupbutton", {}, u"Roll Up"},
        {u"rollupbutton", {.RolledUp = true}, u"Przywróć"},
        {u"sysmenubutton", {.Maximized = true}, u"System menu"},
        {u"help", {}, u"Help"},
    };
    // A minimized main form shows the restore hint on its minimize button, although InRestoreState
    // answers false for that same state. The hint and the picture therefore follow different rules
    // and must not be merged.
    for (const auto& c : cases)
        EXPECT_TRUE(HintShown(Named(objects, c.name), c.state) == c.hint) << std::string(c.hint.begin(), c.hint.end());
    EXPECT_TRUE(Named(objects, u"caption").Hint.empty());
}
