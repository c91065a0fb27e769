// The skinned list box's rows and background under Wine: rows in system
// colours without a skin, and from the synthetic skin's list box element as a
// strip of its item picture's height or stretched to the default row height;
// the background under the last row tiled from the element's client part,
// or the window colour when that part is empty.
#include "skin/controls/lists/TbsSkinListBox.h"

#include "skin/core/data/TbsSkinData.h"
#include "skin/core/listelements/TbsDataSkinListBox.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/StdControlTestSupport.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

using skincontrols::ListItemLook;
using skincontrols::TbsSkinListBox;
using skincore::TbsSkinData;
using testing_support::SkinPiece;
using testing_support::SkinState;
using testing_support::SyntheticColor;

namespace {

class ListBoxLooksTest : public ::testing::Test {
protected:
    TbsSkinListBox* AddList(TbsSkinData* skin, bool skinItemHeight = true) {
        auto* list = new TbsSkinListBox(form.get());
        list->SetParent(form.get());
        list->SetBounds(10, 10, 160, 120);
        list->SetUseSkinItemHeight(skinItemHeight);
        list->SetSkinData(skin);
        list->HandleNeeded();
        for (const char16_t* line : {u"Plain", u"Chosen", u"Plain again"}) list->Items().Add(line);
        list->SetItemIndex(1);
        return list;
    }
    // A pixel of the inner list, in its own coordinates, as the panel paints.
    static std::uint32_t ListPixel(TbsSkinListBox& list, int x, int y) {
        const testing_support::ScreenCapture shot = testing_support::RenderControl(list);
        return shot.Pixel(list.ListBox().Left() + x, list.ListBox().Top() + y);
    }

    wintest::FormPtr form{wintest::MakeShownForm(300, 300)};
    std::unique_ptr<TbsSkinData> skin = testing_support::MakeSyntheticSkin();
};

TEST_F(ListBoxLooksTest, EachLookDrawsPlainAndChosenRowsFromItsOwnPictures) {
    struct Case {
        const char* name;
        bool skinned;
        bool skinItemHeight;
        ListItemLook look;
        int itemHeight;
        std::uint32_t plain;
        std::uint32_t chosen;
    };
    const Case cases[] = {
        {"default", false, true, ListItemLook::Default, 20, stdtest::SysRgb(COLOR_WINDOW),
         stdtest::SysRgb(COLOR_HIGHLIGHT)},
        {"strip", true, true, ListItemLook::Strip, testing_support::kListItemHeight,
         SyntheticColor(SkinState::Disabled, SkinPiece::Client), SyntheticColor(SkinState::Hot, SkinPiece::Client)},
        {"stretched", true, false, ListItemLook::Stretched, 20, SyntheticColor(SkinState::Disabled, SkinPiece::Client),
         SyntheticColor(SkinState::Hot, SkinPiece::Client)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TbsSkinListBox* list = AddList(c.skinned ? skin.get() : nullptr, c.skinItemHeight);
        EXPECT_EQ(list->ItemLook(), c.look);
        EXPECT_EQ(list->ItemHeight(), c.itemHeight);
        EXPECT_EQ(ListPixel(*list, 1, c.itemHeight / 2), c.plain);
        EXPECT_EQ(ListPixel(*list, 1, c.itemHeight + c.itemHeight / 2), c.chosen);
        delete list;
    }
}

TEST_F(ListBoxLooksTest, TheBackgroundUnderTheRowsIsTheElementsClientPartOrTheWindowColour) {
    struct Case {
        const char* name;
        testing_support::SyntheticVariant variant;
        bool skinned;
        std::uint32_t background;
    };
    const Case cases[] = {
        {"no skin", testing_support::SyntheticVariant::Complete, false, stdtest::SysRgb(COLOR_WINDOW)},
        {"client part tiled", testing_support::SyntheticVariant::Complete, true,
         SyntheticColor(SkinState::Normal, SkinPiece::Client)},
        {"empty client part", testing_support::SyntheticVariant::EmptyListClient, true, stdtest::SysRgb(COLOR_WINDOW)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TbsSkinData> own = testing_support::MakeSyntheticSkin(c.variant);
        TbsSkinListBox* list = AddList(c.skinned ? own.get() : nullptr);
        const int below = 3 * list->ItemHeight() + 5;
        ASSERT_LT(below, list->ListBox().Height());
        EXPECT_EQ(ListPixel(*list, 30, below), c.background);
        delete list;
    }
}

// The element's caption buttons follow the panel's width (and the lower one
// its height) and show their hot picture under the pointer.
TEST_F(ListBoxLooksTest, TheElementsCaptionButtonsMoveWithTheSizeAndLightUpUnderThePointer) {
    TbsSkinListBox* list = AddList(skin.get());
    list->SetCaptionMode(true);
    const skinmodel::CaptionButtons buttons = list->CaptionButtonRects();
    const int dW = list->Width() - testing_support::kCellWidth;
    const int dH = list->Height() - testing_support::kCellHeight;
    EXPECT_EQ(buttons.Up.Left, testing_support::kCellWidth - testing_support::kCorner + 1 + dW);
    EXPECT_EQ(buttons.Up.Top, 0);
    EXPECT_EQ(buttons.Down.Top, testing_support::kCellHeight - testing_support::kCorner + 1 + dH);
    EXPECT_EQ(testing_support::RenderControl(*list).Pixel(buttons.Up.Left, buttons.Up.Top),
              SyntheticColor(SkinState::Normal, SkinPiece::TopRight));
    SendMessageW(list->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(buttons.Up.Left + 1, buttons.Up.Top + 1));
    EXPECT_EQ(testing_support::RenderControl(*list).Pixel(buttons.Up.Left, buttons.Up.Top),
              SyntheticColor(SkinState::Hot, SkinPiece::TopRight));
}

// Hidden caption buttons leave no hole: the element's picture for their place
// when it has one, else the top band stretched over them.
TEST_F(ListBoxLooksTest, HiddenCaptionButtonsAreCoveredByTheElementsPictureOrTheTopBand) {
    auto& element = dynamic_cast<skincore::TbsDataSkinListBox&>(*skin->CtrlList[skin->GetControlIndex(u"listbox")]);
    using testing_support::kCellWidth;
    using testing_support::kCorner;
    // A piece of the Down cell's client part.
    const cl::TRect downClient = cl::Bounds(2 * kCellWidth + kCorner, kCorner, 3, 3);
    struct Case {
        const char* name;
        bool show;
        cl::TRect disabledPicture;
        std::uint32_t atUpButton;
    };
    const Case cases[] = {
        {"buttons shown", true, {}, SyntheticColor(SkinState::Normal, SkinPiece::TopRight)},
        {"hidden, no picture for their place", false, {}, SyntheticColor(SkinState::Normal, SkinPiece::Top)},
        {"hidden, the element's picture", false, downClient, SyntheticColor(SkinState::Down, SkinPiece::Client)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        element.DisabledButtonsRect = c.disabledPicture;
        element.ButtonsArea = element.UpButtonRect;
        TbsSkinListBox* list = AddList(skin.get());
        list->SetShowCaptionButtons(c.show);
        const int dW = list->Width() - kCellWidth;
        const cl::TRect up = cl::OffsetRect(element.UpButtonRect, dW, 0);
        EXPECT_EQ(testing_support::RenderControl(*list).Pixel(up.Left + 1, up.Top + 1), c.atUpButton);
        delete list;
    }
}

// A row's tabs reach the stops read from TabWidths, counted from the row's
// left edge.
TEST_F(ListBoxLooksTest, TabsInARowReachTheStopsOfTabWidths) {
    TbsSkinListBox* list = AddList(nullptr);
    list->Items().Clear();
    list->SetTabWidths({u"70"});
    list->Items().Add(u"I\tWWW");
    const testing_support::ScreenCapture shot = testing_support::RenderControl(*list);
    auto darkIn = [&](int from, int to) {
        for (int x = from; x < to; ++x)
            for (int y = 2; y < list->ItemHeight() - 2; ++y)
                if ((shot.Pixel(list->ListBox().Left() + x, list->ListBox().Top() + y) & 0xFF) < 0x60) return true;
        return false;
    };
    const int tabAt = 70;
    EXPECT_FALSE(darkIn(20, tabAt - 1));
    EXPECT_TRUE(darkIn(tabAt, tabAt + 12));
}

} // namespace
