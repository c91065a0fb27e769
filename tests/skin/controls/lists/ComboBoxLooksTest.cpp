// The skinned combo box's pictures under Wine: the tool-button look the
// program's combo boxes use, in system colours and from the synthetic skin's
// tool-button element, closed, hot and open; its marker cut from the button
// element's own picture; the default tool-button look where the skin has no
// tool-button element; the boxed look's parts from the combo box element, and
// its disabled text; the edit style's text colour by the box's state.
#include "skin/controls/lists/TbsSkinComboBox.h"

#include "classlib/gui/stdctrls/TEdit.h"
#include "classlib/gui/window/Messages.h"
#include "classlib/text/StrUtils.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"
#include "skin/core/listelements/TbsDataSkinComboBox.h"
#include "skin/core/listelements/TbsDataSkinEditControl.h"
#include "tests/skin/controls/PixelCount.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/StdControlTestSupport.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using skincontrols::TbsSkinComboBox;
using skincore::TbsSkinData;
using testing_support::SkinPiece;
using testing_support::SkinState;
using testing_support::SyntheticColor;

namespace {

constexpr std::uint32_t kNavy = 0x000080;
constexpr std::uint32_t kPressedFill = 0x8593B5;
constexpr std::uint32_t kHotFill = 0xB6BDD2;

class ComboBoxLooksTest : public ::testing::Test {
protected:
    TbsSkinComboBox* AddCombo(TbsSkinData* skin, bool toolButton = true) {
        auto* combo = new TbsSkinComboBox(form.get());
        combo->SetParent(form.get());
        combo->SetToolButtonStyle(toolButton);
        combo->SetBounds(10, 10, 140, 22);
        combo->SetSkinData(skin);
        for (const char16_t* item : {u"Apple", u"Avocado", u"Banana"}) combo->Items().Add(item);
        combo->SetItemIndex(0);
        return combo;
    }
    template <class E>
    E& Element(TbsSkinData& skin, const char16_t* name) {
        return dynamic_cast<E&>(*skin.CtrlList[skin.GetControlIndex(name)]);
    }

    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
    std::unique_ptr<TbsSkinData> skin = testing_support::MakeSyntheticSkin();
};

// The first column, from the left, whose pixels hold dark text.
std::optional<int> FirstTextColumn(const testing_support::ScreenCapture& shot, int from, int to) {
    for (int x = from; x < to; ++x)
        for (int y = 3; y < shot.Height() - 3; ++y)
            if ((shot.Pixel(x, y) & 0xFF) < 0x40 && ((shot.Pixel(x, y) >> 16) & 0xFF) < 0x40) return x;
    return std::nullopt;
}

TEST_F(ComboBoxLooksTest, TheToolButtonLookFollowsHoverAndTheOpenList) {
    struct Case {
        const char* name;
        bool skinned;
        std::function<void(TbsSkinComboBox&)> setUp;
        std::uint32_t frame; // the pixel at (0, 0)
        std::uint32_t fill; // a pixel of the face left of the text
    };
    const std::uint32_t shadow = stdtest::SysRgb(COLOR_BTNSHADOW);
    const Case cases[] = {
        {"default, closed", false, [](TbsSkinComboBox&) {}, shadow, stdtest::SysRgb(COLOR_BTNFACE)},
        {"default, hot", false, [](TbsSkinComboBox& c) { c.Perform(cl::CM_MOUSEENTER, 0, 0); }, kNavy, kHotFill},
        {"default, open", false, [](TbsSkinComboBox& c) { c.DropDown(); }, kNavy, kPressedFill},
        {"skinned, closed", true, [](TbsSkinComboBox&) {}, SyntheticColor(SkinState::Normal, SkinPiece::TopLeft),
         SyntheticColor(SkinState::Normal, SkinPiece::Client)},
        {"skinned, hot", true, [](TbsSkinComboBox& c) { c.Perform(cl::CM_MOUSEENTER, 0, 0); },
         SyntheticColor(SkinState::Hot, SkinPiece::TopLeft), SyntheticColor(SkinState::Hot, SkinPiece::Client)},
        {"skinned, open", true, [](TbsSkinComboBox& c) { c.DropDown(); },
         SyntheticColor(SkinState::Down, SkinPiece::TopLeft), SyntheticColor(SkinState::Down, SkinPiece::Client)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TbsSkinComboBox* combo = AddCombo(c.skinned ? skin.get() : nullptr);
        c.setUp(*combo);
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*combo);
        EXPECT_EQ(shot.Pixel(0, 0), c.frame);
        EXPECT_EQ(shot.Pixel(5, 5), c.fill);
        combo->CloseUp(false);
        delete combo;
    }
}

// The default look moves text and marker 2 pixels right and down while open.
TEST_F(ComboBoxLooksTest, TheOpenDefaultToolButtonDrawsItsTextTwoPixelsFurther) {
    TbsSkinComboBox* combo = AddCombo(nullptr);
    const std::optional<int> closed = FirstTextColumn(testing_support::RenderControl(*combo), 1, 60);
    combo->DropDown();
    const std::optional<int> open = FirstTextColumn(testing_support::RenderControl(*combo), 1, 60);
    ASSERT_TRUE(closed && open);
    EXPECT_EQ(*open, *closed + 2);
    combo->CloseUp(false);
}

// The marker comes from the tool-button element's own picture even when the
// combo box element draws from another one.
TEST_F(ComboBoxLooksTest, TheMarkerIsCutFromTheButtonElementsPicture) {
    Element<skincore::TbsDataSkinComboBox>(*skin, u"combobox").PictureIndex = 2; // the flat glow picture
    TbsSkinComboBox* combo = AddCombo(skin.get());
    const testing_support::ScreenCapture shot = testing_support::RenderControl(*combo);
    const int centreX = combo->Width() - 15 + 15 / 2;
    const int centreY = combo->Height() / 2;
    EXPECT_EQ(shot.Pixel(centreX, centreY), testing_support::SyntheticMarkerColor(SkinState::Normal));
}

TEST_F(ComboBoxLooksTest, ASkinWithoutToolButtonElementsDrawsTheDefaultToolButton) {
    std::unique_ptr<TbsSkinData> bare =
        testing_support::MakeSyntheticSkin(testing_support::SyntheticVariant::NoToolButtons);
    TbsSkinComboBox* combo = AddCombo(bare.get());
    ASSERT_NE(combo->FIndex(), -1);
    const testing_support::ScreenCapture shot = testing_support::RenderControl(*combo);
    EXPECT_EQ(shot.Pixel(0, 0), stdtest::SysRgb(COLOR_BTNSHADOW));
    EXPECT_EQ(shot.Pixel(5, 5), stdtest::SysRgb(COLOR_BTNFACE));
    EXPECT_EQ(shot.Pixel(combo->Width() / 2, 1), stdtest::SysRgb(COLOR_BTNFACE));
}

// A disabled box in the default look draws its arrow in the shadow colour.
TEST_F(ComboBoxLooksTest, ADisabledDefaultBoxGreysItsArrow) {
    TbsSkinComboBox* combo = AddCombo(nullptr, false);
    const cl::TRect button = combo->ButtonRect();
    auto arrowPixels = [&](std::uint32_t colour) {
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*combo);
        int count = 0;
        for (int y = button.Top + 1; y < button.Bottom - 1; ++y)
            for (int x = button.Left + 1; x < button.Right - 1; ++x)
                if (shot.Pixel(x, y) == colour) ++count;
        return count;
    };
    EXPECT_GT(arrowPixels(0x000000), 0);
    combo->SetEnabled(false);
    EXPECT_EQ(arrowPixels(0x000000), 0);
    EXPECT_GT(arrowPixels(stdtest::SysRgb(COLOR_BTNSHADOW)), 0);
}

// Disabled, the boxed look at the skin's size writes its item in the
// disabled colour of the skin's "edit" element (the system's grey text
// without one); stretched to a size of its own it keeps the element's colour.
TEST_F(ComboBoxLooksTest, ADisabledBoxWritesInTheEditElementsDisabledColourAtTheSkinsSize) {
    auto& edit = Element<skincore::TbsDataSkinEditControl>(*skin, u"edit");
    edit.DisabledFontColor = cl::MakeColor(0xA0, 0x30, 0x30);
    const auto& element = Element<skincore::TbsDataSkinComboBox>(*skin, u"combobox");
    struct Case {
        const char* name;
        bool useSkinSize;
        const char16_t* editName;
        std::uint32_t ink;
    };
    const Case cases[] = {
        {"at the skin's size", true, u"edit", 0xA03030},
        {"at the skin's size, no edit element", true, u"noedit", stdtest::SysRgb(COLOR_GRAYTEXT)},
        {"at a size of its own", false, u"edit", wintest::Rgb(element.FontColor)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit.IDName = c.editName;
        TbsSkinComboBox* combo = AddCombo(skin.get(), false);
        combo->SetUseSkinSize(c.useSkinSize);
        combo->SetBounds(10, 10, 140, 30);
        combo->SetEnabled(false);
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*combo);
        EXPECT_GT(skintest::CountIn(shot, combo->ItemRect(), c.ink), 5);
        delete combo;
    }
    edit.IDName = u"edit";
}

// In the edit style the edit writes in the element's colour, in its hot
// colour while the pointer is over the box or the edit has the focus (the box
// then wears its hot picture), and disabled in the "edit" element's disabled
// colour.
TEST_F(ComboBoxLooksTest, TheEditStylesTextTakesTheColourOfTheBoxsState) {
    auto& edit = Element<skincore::TbsDataSkinEditControl>(*skin, u"edit");
    edit.DisabledFontColor = cl::MakeColor(0xA0, 0x30, 0x30);
    const auto& element = Element<skincore::TbsDataSkinComboBox>(*skin, u"combobox");
    form->Show();
    ::SetForegroundWindow(form->Handle());
    auto* away = new cl::TEdit(form.get());
    away->SetParent(form.get());
    away->SetBounds(10, 100, 80, 22);
    TbsSkinComboBox* combo = AddCombo(skin.get(), false);
    combo->SetStyle(skincontrols::TbsComboBoxStyle::Edit);
    ASSERT_NE(combo->Edit(), nullptr);
    const auto colour = [&] { return combo->Edit()->Font().Color(); };
    const auto focus = [&](cl::TWinControl& control) {
        control.SetFocus();
        return wintest::PumpUntil([&] { return control.Focused(); }, 2000);
    };
    ASSERT_TRUE(focus(*away));
    EXPECT_EQ(colour(), element.FontColor) << "idle";
    combo->Perform(cl::CM_MOUSEENTER, 0, 0);
    EXPECT_EQ(colour(), element.ActiveFontColor) << "under the pointer";
    combo->Perform(cl::CM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(colour(), element.FontColor) << "the pointer gone";
    ASSERT_TRUE(focus(*combo->Edit()));
    EXPECT_EQ(colour(), element.ActiveFontColor) << "with the focus";
    EXPECT_EQ(testing_support::RenderControl(*combo).Pixel(0, 0), SyntheticColor(SkinState::Hot, SkinPiece::TopLeft))
        << "the hot picture while the edit has the focus";
    combo->Perform(cl::CM_MOUSEENTER, 0, 0);
    combo->Perform(cl::CM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(colour(), element.ActiveFontColor) << "the pointer gone, the focus kept";
    combo->SetEnabled(false);
    EXPECT_EQ(colour(), edit.DisabledFontColor) << "disabled";
    combo->SetEnabled(true);
    ASSERT_TRUE(focus(*away));
    EXPECT_EQ(colour(), element.FontColor) << "enabled again, the focus elsewhere";
}

// In the edit style the edit shows the text over the box's own picture: the
// item picture is not drawn under it, at the skin's size or its own.
TEST_F(ComboBoxLooksTest, UnderTheEditStylesEditNoItemPictureIsDrawn) {
    for (const bool useSkinSize : {true, false}) {
        SCOPED_TRACE(useSkinSize ? "the skin's size" : "a size of its own");
        TbsSkinComboBox* combo = AddCombo(skin.get(), false);
        combo->SetUseSkinSize(useSkinSize);
        combo->SetBounds(10, 10, 140, 30);
        const cl::TRect item = combo->ItemRect();
        const cl::TPoint probe{item.Right - 5, item.Top + 2}; // clear of the text at the left
        const testing_support::ScreenCapture fixed = testing_support::RenderControl(*combo);
        EXPECT_EQ(fixed.Pixel(probe.X, probe.Y), SyntheticColor(SkinState::Disabled, SkinPiece::Client))
            << "the fixed style's item picture";
        combo->SetStyle(skincontrols::TbsComboBoxStyle::Edit);
        const testing_support::ScreenCapture edited = testing_support::RenderControl(*combo);
        EXPECT_EQ(edited.Pixel(probe.X, probe.Y), SyntheticColor(SkinState::Normal, SkinPiece::Client))
            << "the box's own picture under the edit";
        delete combo;
    }
}

// Both skinned looks write the chosen item in the element's font colour
// (black in the synthetic skin, whose pictures hold no black) inside the
// text room, also when the skin comes after the item was chosen.
TEST_F(ComboBoxLooksTest, TheSkinnedLooksDrawTheChosenItemsText) {
    for (const bool toolButton : {false, true}) {
        SCOPED_TRACE(toolButton ? "tool button" : "boxed");
        TbsSkinComboBox* combo = AddCombo(nullptr, toolButton);
        combo->SetSkinData(skin.get());
        const cl::TRect room =
            toolButton ? cl::Rect(2, 2, combo->Width() - 17, combo->Height() - 2) : combo->ItemRect();
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*combo);
        int ink = 0;
        for (int y = room.Top; y < room.Bottom; ++y)
            for (int x = room.Left; x < room.Right; ++x)
                if (shot.Pixel(x, y) == 0x000000) ++ink;
        EXPECT_GT(ink, 10);
        delete combo;
    }
}

// The boxed look from the combo box element: its body, its button's hot
// picture under the pointer, and the item picture strip under the text.
TEST_F(ComboBoxLooksTest, TheBoxedSkinLookDrawsButtonAndItemFromTheElement) {
    TbsSkinComboBox* combo = AddCombo(skin.get(), false);
    const cl::TRect button = combo->ButtonRect();
    const cl::TRect item = combo->ItemRect();
    EXPECT_EQ(button.Right, combo->Width() - testing_support::kCorner);
    EXPECT_EQ(button.Width(), testing_support::kComboButtonWidth);
    testing_support::ScreenCapture shot = testing_support::RenderControl(*combo);
    EXPECT_EQ(shot.Pixel(0, 0), SyntheticColor(SkinState::Normal, SkinPiece::TopLeft));
    EXPECT_EQ(shot.Pixel(button.Left + 1, button.Top + 1), SyntheticColor(SkinState::Normal, SkinPiece::Client));
    EXPECT_EQ(shot.Pixel(item.Left + 1, item.Top + 1), SyntheticColor(SkinState::Disabled, SkinPiece::Client));
    SendMessageW(combo->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(button.Left + 2, button.Top + 2));
    shot = testing_support::RenderControl(*combo);
    EXPECT_EQ(shot.Pixel(button.Left + 1, button.Top + 1), SyntheticColor(SkinState::Hot, SkinPiece::Client));
    ::SetFocus(combo->Handle());
    ASSERT_TRUE(combo->Focused());
    shot = testing_support::RenderControl(*combo);
    EXPECT_EQ(shot.Pixel(item.Left + 1, item.Top + 1), SyntheticColor(SkinState::Focused, SkinPiece::Client));
}

// At a size of its own the boxed look stretches the element over the whole
// control, composes its button from the skin's button element at the
// button's size, in the hot picture under the pointer, and stretches the item
// picture over the item area.
TEST_F(ComboBoxLooksTest, AtASizeOfItsOwnTheBoxedLookStretchesAndComposesItsButton) {
    struct Case {
        const char* name;
        bool hot;
        std::uint32_t buttonCorner;
    };
    for (const Case c : {Case{"idle", false, SyntheticColor(SkinState::Normal, SkinPiece::TopLeft)},
                         Case{"hot button", true, SyntheticColor(SkinState::Hot, SkinPiece::TopLeft)}}) {
        SCOPED_TRACE(c.name);
        TbsSkinComboBox* combo = AddCombo(skin.get(), false);
        combo->SetUseSkinSize(false);
        combo->SetBounds(10, 10, 150, 36);
        const cl::TRect button = combo->ButtonRect();
        const cl::TRect item = combo->ItemRect();
        // Both grow with the height.
        EXPECT_EQ(button.Bottom, 36 - testing_support::kCorner);
        EXPECT_EQ(item.Bottom, 36 - testing_support::kCorner);
        if (c.hot)
            SendMessageW(combo->Handle(), WM_MOUSEMOVE, 0,
                         MAKELPARAM(button.Left + button.Width() / 2, button.Top + button.Height() / 2));
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*combo);
        // The pointer over the control lights the whole box up.
        const SkinState body = c.hot ? SkinState::Hot : SkinState::Normal;
        EXPECT_EQ(shot.Pixel(0, 0), SyntheticColor(body, SkinPiece::TopLeft));
        EXPECT_EQ(shot.Pixel(149, 35), SyntheticColor(body, SkinPiece::BottomRight));
        EXPECT_EQ(shot.Pixel(button.Left, button.Top), c.buttonCorner);
        const SkinState itemState =
            combo->Focused() ? SkinState::Focused : (c.hot ? SkinState::Hot : SkinState::Disabled);
        EXPECT_EQ(shot.Pixel(item.Right - 3, item.Bottom - 3), SyntheticColor(itemState, SkinPiece::Client));
        EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin_controls", c.hot ? "combo_boxed_any_size_hot.png"
                                                                                        : "combo_boxed_any_size.png")));
        delete combo;
    }
}

// At a size of its own the boxed look takes its button from the first of
// "combobutton", "editbutton" and "resizebutton" the skin has (here the last,
// with its marker); a skin with none of them draws no separate button.
TEST_F(ComboBoxLooksTest, AtASizeOfItsOwnASkinWithoutButtonElementsDrawsNoSeparateButton) {
    struct Case {
        const char* name;
        testing_support::SyntheticVariant variant;
        bool button;
    };
    for (const Case c : {Case{"a resize button", testing_support::SyntheticVariant::Complete, true},
                         Case{"no button element", testing_support::SyntheticVariant::NoToolButtons, false}}) {
        SCOPED_TRACE(c.name);
        skin = testing_support::MakeSyntheticSkin(c.variant);
        TbsSkinComboBox* combo = AddCombo(skin.get(), false);
        combo->SetUseSkinSize(false);
        combo->SetBounds(10, 10, 150, 36);
        const cl::TRect button = combo->ButtonRect();
        ASSERT_FALSE(button.IsEmpty());
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*combo);
        EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath(
            "skin_controls", c.button ? "combo_any_size_button.png" : "combo_any_size_no_button.png")));
        EXPECT_EQ(skintest::CountIn(shot, button, SyntheticColor(SkinState::Normal, SkinPiece::TopLeft)) > 0, c.button)
            << "the button's own corner";
        EXPECT_EQ(skintest::CountIn(shot, button, testing_support::SyntheticMarkerColor(SkinState::Normal)) > 0,
                  c.button)
            << "the button's marker";
        EXPECT_EQ(shot.Pixel(0, 0), SyntheticColor(SkinState::Normal, SkinPiece::TopLeft)) << "the box itself";
        delete combo;
    }
}

// A focused box with nothing chosen shows its plain field with a focus frame,
// never the focused picture (a bare bar of the selection colour), in every
// boxed look. The frame is drawn in the font colour, black here, which
// neither the system's window colour nor the synthetic skin's pictures hold.
TEST_F(ComboBoxLooksTest, AFocusedBoxWithNothingChosenShowsThePlainFieldWithAFocusFrame) {
    struct Case {
        const char* name;
        bool skinned;
        bool useSkinSize;
        std::uint32_t plain; // the field's centre
        const char* picture;
    };
    const Case cases[] = {
        {"default", false, true, stdtest::SysRgb(COLOR_WINDOW), "combo_empty_focused_default.png"},
        {"at the skin's size", true, true, SyntheticColor(SkinState::Disabled, SkinPiece::Client),
         "combo_empty_focused_skin_size.png"},
        {"at a size of its own", true, false, SyntheticColor(SkinState::Disabled, SkinPiece::Client),
         "combo_empty_focused_any_size.png"},
    };
    form->Show();
    ::SetForegroundWindow(form->Handle());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TbsSkinComboBox* combo = AddCombo(c.skinned ? skin.get() : nullptr, false);
        combo->SetUseSkinSize(c.useSkinSize);
        combo->SetBounds(10, 10, 140, 30);
        combo->SetItemIndex(-1);
        combo->SetFocus();
        ASSERT_TRUE(wintest::PumpUntil([&] { return combo->Focused(); }, 2000));
        const cl::TRect item = combo->ItemRect();
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*combo);
        EXPECT_EQ(shot.Pixel(item.Left + item.Width() / 2, item.Top + item.Height() / 2), c.plain);
        EXPECT_GT(skintest::CountIn(shot, item, 0x000000), 10) << "the focus frame";
        EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin_controls", c.picture)));
        delete combo;
    }
}

} // namespace
