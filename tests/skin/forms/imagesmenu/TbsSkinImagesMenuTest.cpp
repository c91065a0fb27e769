#include "tests/support/gui/WinTestSupport.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/window/services/TTimer.h"
#include "skin/controls/buttons/TbsSkinMenuButton.h"
#include "skin/controls/hints/TbsSkinHint.h"
#include "skin/controls/hints/TbsSkinHintWindow.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/elements/TbsDataSkinLabelControl.h"
#include "skin/core/objects/TbsDataSkinMenuItem.h"
#include "skin/forms/imagesmenu/TbsImagesMenuItem.h"
#include "skin/forms/imagesmenu/TbsImagesMenuItems.h"
#include "skin/forms/imagesmenu/TbsSkinImagesMenu.h"
#include "skin/forms/imagesmenu/TbsSkinImagesMenuPopupWindow.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/skin/ProgramSkin.h"
#include "tests/support/gui/skin/SyntheticFormSkin.h"
#include "tests/support/gui/skin/SyntheticMenuSkin.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace cl;
using skinforms::TbsSkinImagesMenu;
using wintest::App;
using wintest::PumpUntil;

namespace {

// Hears when a component it watches is freed.
class FreeWatch : public TComponent {
public:
    bool freed = false;

protected:
    void Notification(TComponent* component, TOperation operation) override {
        TComponent::Notification(component, operation);
        if (operation == opRemove) freed = true;
    }
};

// An images menu of three columns over seven 16 x 16 images, each a colour of
// its own, with a record of its events.
struct ImagesMenuFixture {
    ComponentPtr<TCustomImageList> images;
    ComponentPtr<TbsSkinImagesMenu> menu;
    std::vector<std::string> events;

    ImagesMenuFixture() {
        App();
        images.reset(new TCustomImageList(nullptr, 16, 16));
        TBitmap strip;
        strip.SetSize(16 * 7, 16);
        for (int i = 0; i < 7; ++i) {
            strip.Canvas().Brush().SetColor(static_cast<TColor>(RGB(30 * i, 200 - 20 * i, 90)));
            strip.Canvas().FillRect(Bounds(16 * i, 0, 16, 16));
        }
        images->Add(strip, nullptr);
        menu.reset(new TbsSkinImagesMenu(nullptr));
        menu->SetImages(images.get());
        menu->SetColumnsCount(3);
        for (int i = 0; i < 7; ++i) menu->ImagesItems().AddItem()->SetImageIndex(i);
        menu->OnMenuClose = [this](TObject*) { events.push_back("close"); };
        menu->OnItemClick = [this](TObject*) { events.push_back("click"); };
        menu->OnChange = [this](TObject*) { events.push_back("change"); };
    }

    HWND PopupHandle() const { return menu->PopupWindow() ? menu->PopupWindow()->Handle() : nullptr; }

    RECT PopupRect() const {
        RECT r{};
        ::GetWindowRect(PopupHandle(), &r);
        return r;
    }

    // A message the application loop sees, as from the keyboard or mouse.
    void Post(UINT msg, WPARAM wParam, LPARAM lParam = 0) {
        ::PostMessageW(PopupHandle(), msg, wParam, lParam);
        App().ProcessMessages();
    }
};

} // namespace

TEST(TbsSkinImagesMenu, OpensBelowItsRectangleOrAboveItNearTheScreensBottom) {
    ImagesMenuFixture f;
    RECT work;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    struct Case {
        const char* name;
        TRect rect;
        bool above;
    };
    const Case cases[] = {
        {"room below", Rect(100, 100, 160, 120), false},
        {"near the bottom", Rect(100, work.bottom - 30, 160, work.bottom - 10), true},
    };
    for (const Case& c : cases) {
        f.menu->PopupFromRect(c.rect);
        ASSERT_NE(f.PopupHandle(), nullptr) << c.name;
        const RECT r = f.PopupRect();
        if (c.above)
            EXPECT_EQ(r.bottom, c.rect.Top) << c.name;
        else
            EXPECT_EQ(r.top, c.rect.Bottom) << c.name;
        EXPECT_EQ(r.left, c.rect.Left) << c.name;
        // Three columns of 26-pixel cells and a 5-pixel margin; rows 3, 3, 1.
        EXPECT_EQ(r.right - r.left, 3 * 26 + 10) << c.name;
        EXPECT_EQ(r.bottom - r.top, 3 * 26 + 2 + 10) << c.name;
        f.menu->Hide();
    }
}

TEST(TbsSkinImagesMenu, AltOrAnOutsideClickClosesWithoutASelection) {
    struct Case {
        const char* name;
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
    };
    const Case cases[] = {
        {"Alt", WM_SYSKEYDOWN, VK_MENU, LPARAM(1) << 29},
        {"Alt+F", WM_SYSCHAR, 'f', LPARAM(1) << 29},
        {"a click outside (the window holds the mouse)", WM_LBUTTONDOWN, MK_LBUTTON, 0},
        {"a right click", WM_RBUTTONDOWN, MK_RBUTTON, 0},
        {"Esc", WM_KEYDOWN, VK_ESCAPE, 0},
    };
    for (const Case& c : cases) {
        ImagesMenuFixture f;
        f.menu->SetItemIndex(2);
        f.menu->Popup(200, 200);
        ASSERT_NE(f.PopupHandle(), nullptr) << c.name;
        ::SetCursorPos(5, 5);
        f.Post(c.msg, c.wParam, c.lParam);
        EXPECT_EQ(f.menu->PopupWindow(), nullptr) << c.name;
        EXPECT_EQ(f.menu->ItemIndex(), 2) << c.name;
        EXPECT_EQ(f.events, std::vector<std::string>{"close"}) << c.name;
    }
}

TEST(TbsSkinImagesMenu, AClickOnAnItemSelectsItAndTheWindowOutlivesItsOwnHandler) {
    ImagesMenuFixture f;
    f.menu->Popup(200, 200);
    ASSERT_NE(f.PopupHandle(), nullptr);
    FreeWatch watch;
    f.menu->PopupWindow()->FreeNotification(&watch);
    // The fifth item: second row, middle column.
    const TRect item = f.menu->ImagesItems().Item(4)->ItemRect;
    const int x = (item.Left + item.Right) / 2;
    const int y = (item.Top + item.Bottom) / 2;
    const RECT window = f.PopupRect();
    ::SetCursorPos(window.left + x, window.top + y);
    const HWND popup = f.PopupHandle();
    ::SendMessageW(popup, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    ::SendMessageW(popup, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    ::SendMessageW(popup, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    EXPECT_EQ(f.menu->ItemIndex(), 4);
    EXPECT_EQ(f.events, (std::vector<std::string>{"close", "click", "change"}));
    EXPECT_EQ(f.menu->PopupWindow(), nullptr);
    // Closed from inside its own mouse handler, the window is freed only
    // after that handler has returned.
    EXPECT_FALSE(watch.freed);
    EXPECT_TRUE(PumpUntil([&] { return watch.freed; }));
    EXPECT_FALSE(::IsWindow(popup));
}

TEST(TbsSkinImagesMenu, ArrowKeysMoveAndEnterSelects) {
    ImagesMenuFixture f;
    ::SetCursorPos(5, 5); // the mouse chooses nothing
    f.menu->Popup(200, 200);
    ASSERT_NE(f.PopupHandle(), nullptr);
    for (WORD key : {VK_RIGHT, VK_RIGHT, VK_DOWN}) f.Post(WM_KEYDOWN, key);
    EXPECT_EQ(f.menu->PopupWindow()->MouseInItem(), 4);
    f.Post(WM_KEYDOWN, VK_RETURN);
    EXPECT_EQ(f.menu->ItemIndex(), 4);
    EXPECT_EQ(f.events, (std::vector<std::string>{"close", "click", "change"}));
}

// Enter or Space with no item chosen closes the popup as a selection of what
// was selected before: its item and the menu hear the click, but nothing
// changed; with nothing selected before, no click is heard either.
TEST(TbsSkinImagesMenu, EnterWithNothingChosenRepeatsTheSelectionWithoutAChange) {
    struct Case {
        const char* what;
        int selected;
        WORD key;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"Enter, an item selected", 2, VK_RETURN, {"close", "item 2", "click"}},
        {"Space, an item selected", 2, VK_SPACE, {"close", "item 2", "click"}},
        {"Enter, nothing selected", -1, VK_RETURN, {"close"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImagesMenuFixture f;
        for (int i = 0; i < 7; ++i)
            f.menu->ImagesItems().Item(i)->OnClick = [&f, i](TObject*) {
                f.events.push_back("item " + std::to_string(i));
            };
        f.menu->SetItemIndex(c.selected);
        ::SetCursorPos(5, 5); // the mouse chooses nothing
        f.menu->Popup(200, 200);
        ASSERT_NE(f.PopupHandle(), nullptr);
        ASSERT_EQ(f.menu->PopupWindow()->MouseInItem(), -1);
        f.Post(WM_KEYDOWN, c.key);
        EXPECT_EQ(f.PopupHandle(), nullptr);
        EXPECT_EQ(f.menu->ItemIndex(), c.selected);
        EXPECT_EQ(f.events, c.events);
    }
}

TEST(TbsSkinImagesMenu, OpeningAndClosingFiftyTimesInARow) {
    ImagesMenuFixture f;
    int closes = 0;
    f.menu->OnMenuClose = [&](TObject*) { ++closes; };
    for (int i = 0; i < 50; ++i) {
        f.menu->Popup(100 + i, 100);
        ASSERT_NE(f.PopupHandle(), nullptr) << i;
        if (i % 2 == 0)
            f.Post(WM_SYSKEYDOWN, VK_MENU, LPARAM(1) << 29);
        else
            f.menu->Popup(120, 120); // an open popup closes first
    }
    f.menu->Hide();
    App().ProcessMessages();
    EXPECT_EQ(closes, 50 + 25);
    EXPECT_EQ(f.menu->PopupWindow(), nullptr);
}

TEST(TbsSkinImagesMenu, ColumnsOutsideOneToFiftyAreRefused) {
    ImagesMenuFixture f;
    for (int value : {0, 51, -3}) {
        f.menu->SetColumnsCount(value);
        EXPECT_EQ(f.menu->ColumnsCount(), 3) << value;
    }
}

TEST(TbsSkinImagesMenu, PictureWithAHeaderAButtonRowAndTheSelection) {
    ImagesMenuFixture f;
    skinforms::TbsImagesMenuItem* header = f.menu->ImagesItems().Insert(0) ? f.menu->ImagesItems().Item(0) : nullptr;
    ASSERT_NE(header, nullptr);
    header->Header = true;
    header->SetCaption(u"Colours");
    skinforms::TbsImagesMenuItem* button = f.menu->ImagesItems().AddItem();
    button->Button = true;
    button->SetImageIndex(6);
    button->SetCaption(u"More colours...");
    f.menu->SetItemIndex(2);
    ::SetCursorPos(5, 5);
    f.menu->Popup(200, 200);
    ASSERT_NE(f.PopupHandle(), nullptr);
    f.Post(WM_KEYDOWN, VK_RIGHT); // the first image under the header is hot
    ::UpdateWindow(f.PopupHandle());
    const testing_support::ScreenCapture shot = testing_support::ScreenCapture::FromWindow(f.PopupHandle());
    EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin_forms", "images_menu_default.png")));
    // The selected cell has the pressed frame's face, the hot one the hovered face.
    const TRect selected = f.menu->ImagesItems().Item(2)->ItemRect;
    const TRect hot = f.menu->ImagesItems().Item(1)->ItemRect;
    EXPECT_EQ(shot.Pixel(selected.Left + 2, selected.Top + 2), 0x8593B5u);
    EXPECT_EQ(shot.Pixel(hot.Left + 2, hot.Top + 2), 0xB6BDD2u);
    f.menu->Hide();
}

// The selected cell has the pressed frame only while ShowSelectedItem is on;
// off, it looks like any other cell.
TEST(TbsSkinImagesMenu, ShowSelectedItemOffDrawsTheSelectionAsAPlainCell) {
    for (const bool showSelected : {true, false}) {
        SCOPED_TRACE(showSelected ? "shown" : "not shown");
        ImagesMenuFixture f;
        f.menu->ShowSelectedItem = showSelected;
        f.menu->SetItemIndex(2);
        ::SetCursorPos(5, 5);
        f.menu->Popup(200, 200);
        ASSERT_NE(f.PopupHandle(), nullptr);
        ::RedrawWindow(f.PopupHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        const TRect selected = f.menu->ImagesItems().Item(2)->ItemRect;
        const TRect plain = f.menu->ImagesItems().Item(3)->ItemRect;
        // Once the screen shows the popup painted.
        const auto shot = wintest::CaptureWhen(f.PopupHandle(), [&](const testing_support::ScreenCapture& s) {
            return s.Pixel(plain.Left + 2, plain.Top + 2) != 0;
        });
        const uint32_t plainFace = shot.Pixel(plain.Left + 2, plain.Top + 2);
        EXPECT_NE(plainFace, 0x8593B5u);
        EXPECT_EQ(shot.Pixel(selected.Left + 2, selected.Top + 2), showSelected ? 0x8593B5u : plainFace);
        EXPECT_EQ(f.menu->ItemIndex(), 2);
        f.menu->Hide();
    }
}

// OnMenuPopup comes before the popup is built, so what it changes shows, and
// it comes even when there is nothing to show.
TEST(TbsSkinImagesMenu, OnMenuPopupComesFirstAndAlsoWhenNothingOpens) {
    struct Case {
        const char* name;
        bool clearImages;
        bool opens;
    };
    const Case cases[] = {{"with images", false, true}, {"without images", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImagesMenuFixture f;
        if (c.clearImages) f.menu->SetImages(nullptr);
        bool windowThen = true;
        f.menu->OnMenuPopup = [&](TObject*) {
            windowThen = f.menu->PopupWindow() != nullptr;
            f.events.push_back("popup");
            f.menu->SetColumnsCount(7); // one row of seven
        };
        f.menu->Popup(200, 200);
        EXPECT_FALSE(windowThen) << "the popup was built before OnMenuPopup";
        EXPECT_EQ(f.events, std::vector<std::string>{"popup"});
        EXPECT_EQ(f.PopupHandle() != nullptr, c.opens);
        if (c.opens) {
            EXPECT_EQ(f.PopupRect().right - f.PopupRect().left, 7 * 26 + 10);
        }
        f.menu->Hide();
    }
}

namespace {

// An images menu whose third item has a hint, with a hint component of its own.
struct HintedImagesMenu : ImagesMenuFixture {
    HintedImagesMenu() {
        menu->SetSkinHint(hint.get());
        menu->ImagesItems().Item(2)->Hint = u"Third colour";
    }
    bool HintShown() const { return hint->Window().HandleAllocated() && ::IsWindowVisible(hint->Window().Handle()); }
    // The mouse moves onto an item of the open popup.
    void MouseOnto(int item) {
        const TRect rect = menu->ImagesItems().Item(item)->ItemRect;
        Post(WM_MOUSEMOVE, 0, MAKELPARAM(rect.Left + 3, rect.Top + 3));
    }

    ComponentPtr<skincontrols::TbsSkinHint> hint{new skincontrols::TbsSkinHint(nullptr)};
};

} // namespace

// An item's hint shows through the hint component only with ShowHints: off,
// none shows by the time a probe started after the hint's pause has ticked.
TEST(TbsSkinImagesMenu, ShowHintsOffShowsNoItemHint) {
    for (const bool showHints : {true, false}) {
        SCOPED_TRACE(showHints ? "hints on" : "hints off");
        HintedImagesMenu f;
        f.menu->ShowHints = showHints;
        ::SetCursorPos(5, 5);
        f.menu->Popup(200, 200);
        ASSERT_NE(f.PopupHandle(), nullptr);
        auto shown = [&] { return f.HintShown(); };
        f.MouseOnto(2);
        if (showHints) {
            EXPECT_TRUE(PumpUntil(shown, 3000));
        } else {
            bool probed = false;
            TTimer probe;
            probe.SetInterval(static_cast<unsigned>(2 * App().HintPause() + 100));
            probe.SetOnTimer([&](TObject*) {
                probe.SetEnabled(false);
                probed = true;
            });
            probe.SetEnabled(true);
            ASSERT_TRUE(PumpUntil([&] { return probed || shown(); }, 5000));
            EXPECT_FALSE(shown());
        }
        f.menu->Hide();
        f.menu->SetSkinHint(nullptr);
    }
}

TEST(TbsSkinImagesMenu, TheSkinsPopupFrameAroundTheGridInEachProgramSkin) {
    for (int index = 0; index < testing_support::kProgramSkins; ++index) {
        SCOPED_TRACE("skin " + std::to_string(index));
        ImagesMenuFixture f;
        f.menu->SetSkinData(&testing_support::ProgramSkin(index));
        f.menu->SetItemIndex(4);
        ::SetCursorPos(5, 5);
        f.menu->Popup(200, 200);
        ASSERT_NE(f.PopupHandle(), nullptr);
        ::UpdateWindow(f.PopupHandle());
        // The grid sits inside the frame, so the first cell does not start
        // at the plain look's margin unless the skin's items area does.
        const TRect first = f.menu->ImagesItems().Item(0)->ItemRect;
        const RECT window = f.PopupRect();
        EXPECT_GE(window.right - window.left, 3 * 26);
        EXPECT_LE(first.Left + 3 * 26, window.right - window.left);
        EXPECT_LE(f.menu->ImagesItems().Item(6)->ItemRect.Bottom, window.bottom - window.top);
        App().ProcessMessages();
        const testing_support::ScreenCapture shot = testing_support::ScreenCapture::FromScreen(window);
        EXPECT_TRUE(shot.SavePng(
            testing_support::ScreenshotPath("skin_forms", "images_menu_skin" + std::to_string(index) + ".png")));
        f.menu->Hide();
    }
}

// The popup's alpha: constant at AlphaBlendValue, or faded in from nothing
// by steps of 10 up to it.
TEST(TbsSkinImagesMenu, AlphaBlendGivesThePopupItsAlpha) {
    struct Case {
        const char* what;
        bool animate;
    };
    for (const Case& c : {Case{"constant", false}, Case{"faded in", true}}) {
        SCOPED_TRACE(c.what);
        ImagesMenuFixture f;
        f.menu->AlphaBlend = true;
        f.menu->AlphaBlendValue = 185;
        f.menu->AlphaBlendAnimation = c.animate;
        std::vector<int> steps;
        f.menu->OnFadeStep = [&](int alpha) { steps.push_back(alpha); };
        f.menu->Popup(200, 200);
        ASSERT_NE(f.PopupHandle(), nullptr);
        BYTE alpha = 0;
        DWORD flags = 0;
        ASSERT_TRUE(::GetLayeredWindowAttributes(f.PopupHandle(), nullptr, &alpha, &flags));
        EXPECT_EQ(alpha, 185);
        if (c.animate) {
            ASSERT_EQ(steps.size(), 19u);
            EXPECT_EQ(steps.front(), 10);
            EXPECT_EQ(steps[17], 180);
            EXPECT_EQ(steps.back(), 185);
        } else {
            EXPECT_TRUE(steps.empty());
        }
        f.menu->Hide();
    }
}

// In a skin with a popup frame, the hot and the selected item take the skin's
// resize-button frame in its hot and pressed pictures.
TEST(TbsSkinImagesMenu, ItemFramesComeFromTheSkinsButton) {
    using testing_support::SkinPiece;
    using testing_support::SkinState;
    auto skin = testing_support::MakeSyntheticSkin();
    testing_support::AddSyntheticMenus(*skin);
    ImagesMenuFixture f;
    f.menu->SetSkinData(skin.get());
    f.menu->SetItemIndex(4);
    ::SetCursorPos(5, 5);
    f.menu->Popup(200, 200);
    ASSERT_NE(f.PopupHandle(), nullptr);
    const TRect hot = f.menu->ImagesItems().Item(1)->ItemRect;
    f.Post(WM_MOUSEMOVE, 0, MAKELPARAM(hot.Left + 2, hot.Top + 2));
    ::RedrawWindow(f.PopupHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    App().ProcessMessages();
    const auto shot = testing_support::ScreenCapture::FromScreen(f.PopupRect());
    const TRect selected = f.menu->ImagesItems().Item(4)->ItemRect;
    const TRect plain = f.menu->ImagesItems().Item(0)->ItemRect;
    EXPECT_EQ(shot.Pixel(hot.Left + 1, hot.Top + 1),
              testing_support::SyntheticColor(SkinState::Hot, SkinPiece::TopLeft));
    EXPECT_EQ(shot.Pixel(selected.Left + 1, selected.Top + 1),
              testing_support::SyntheticColor(SkinState::Down, SkinPiece::TopLeft));
    EXPECT_NE(shot.Pixel(plain.Left + 1, plain.Top + 1),
              testing_support::SyntheticColor(SkinState::Normal, SkinPiece::TopLeft));
    EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin_menus", "images_menu_skin_frames_synthetic.png")));
    f.menu->Hide();
}

// An item with a hint shows it through the menu's hint component while the
// mouse is over it; another item without one, and closing, take it away.
TEST(TbsSkinImagesMenu, AnItemsHintShowsWhileTheMouseIsOverIt) {
    HintedImagesMenu f;
    ::SetCursorPos(5, 5);
    f.menu->Popup(200, 200);
    ASSERT_NE(f.PopupHandle(), nullptr);
    auto shown = [&] { return f.HintShown(); };
    f.MouseOnto(2);
    EXPECT_TRUE(PumpUntil(shown, 3000));
    f.MouseOnto(0);
    EXPECT_TRUE(PumpUntil([&] { return !shown(); }, 1000));
    f.MouseOnto(2);
    EXPECT_TRUE(PumpUntil(shown, 3000));
    f.menu->Hide();
    EXPECT_FALSE(shown());
    f.menu->SetSkinHint(nullptr);
}

// A header row takes the skin's "label" element: its height, its picture
// across the row and its font colour; without the element it is a cell high
// on the window.
TEST(TbsSkinImagesMenu, HeadersTakeTheSkinsLabel) {
    constexpr uint32_t kLabelColor = 0x5A7A3C;
    constexpr uint32_t kLabelTextColor = 0xC000C0; // red and blue equal: one value as TColor and RGB
    constexpr int kLabelHeight = 18;
    for (bool withLabel : {false, true}) {
        SCOPED_TRACE(withLabel ? "label" : "no label");
        auto skin = testing_support::MakeSyntheticSkin();
        testing_support::AddSyntheticMenus(*skin);
        if (withLabel) {
            auto label = std::make_unique<skincore::TbsDataSkinLabelControl>(u"label");
            label->PictureIndex =
                skin->FActivePictures.Add(testing_support::SolidPicture(40, kLabelHeight, kLabelColor));
            label->SkinRect = Rect(0, 0, 40, kLabelHeight);
            label->Cut.LTPoint = {4, 0};
            label->Cut.RTPoint = {36, 0};
            label->Cut.ClRect = Rect(4, 2, 36, 16);
            label->FontColor = static_cast<TColor>(kLabelTextColor);
            skin->CtrlList.Add(std::move(label));
        }
        ImagesMenuFixture f;
        f.menu->ImagesItems().Item(0)->Header = true;
        f.menu->ImagesItems().Item(0)->SetCaption(u"Colours");
        f.menu->SetSkinData(skin.get());
        ::SetCursorPos(5, 5);
        f.menu->Popup(200, 200);
        ASSERT_NE(f.PopupHandle(), nullptr);
        const TRect header = f.menu->ImagesItems().Item(0)->ItemRect;
        EXPECT_EQ(header.Height(), withLabel ? kLabelHeight : 16 + 10);
        ::RedrawWindow(f.PopupHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        App().ProcessMessages();
        const auto shot = testing_support::ScreenCapture::FromScreen(f.PopupRect());
        const bool labelled = shot.Pixel(header.Left + 1, header.Top + header.Height() / 2) == kLabelColor;
        EXPECT_EQ(labelled, withLabel);
        bool lettered = false;
        for (int y = header.Top; y < header.Bottom; ++y)
            for (int x = header.Left; x < header.Right; ++x) lettered = lettered || shot.Pixel(x, y) == kLabelTextColor;
        EXPECT_EQ(lettered, withLabel) << "the caption in the label's colour";
        f.menu->Hide();
    }
}

namespace {

// Red and blue equal: the same as a TColor and as 0xRRGGBB.
constexpr uint32_t kButtonTextColor = 0xC000C0;

} // namespace

// With the skin's button and menu line a button row's caption is drawn in
// the menu line's colour; in the plain look in the window's text colour.
TEST(TbsSkinImagesMenu, AButtonRowsCaptionTakesTheSkinsColourAndFont) {
    for (bool skinned : {true, false}) {
        SCOPED_TRACE(skinned ? "skinned" : "plain");
        auto skin = testing_support::MakeSyntheticSkin();
        testing_support::AddSyntheticMenus(*skin);
        for (int i = 0; i < skin->ObjectList.Count(); ++i)
            if (auto* line = dynamic_cast<skincore::TbsDataSkinMenuItem*>(skin->ObjectList[i]))
                line->FontColor = static_cast<TColor>(kButtonTextColor);
        ImagesMenuFixture f;
        if (skinned) f.menu->SetSkinData(skin.get());
        skinforms::TbsImagesMenuItem* button = f.menu->ImagesItems().AddItem();
        button->Button = true;
        button->SetCaption(u"More colours...");
        ::SetCursorPos(5, 5);
        f.menu->Popup(200, 200);
        ASSERT_NE(f.PopupHandle(), nullptr);
        const TRect r = button->ItemRect;
        auto count = [&](const testing_support::ScreenCapture& shot) {
            int n = 0;
            for (int y = r.Top; y < r.Bottom; ++y)
                for (int x = r.Left; x < r.Right; ++x) n += shot.Pixel(x, y) == kButtonTextColor ? 1 : 0;
            return n;
        };
        ::RedrawWindow(f.PopupHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        const auto shot = wintest::CaptureWhen(
            f.PopupHandle(), [&](const auto& s) { return count(s) > 0; }, skinned ? 1000 : 100);
        EXPECT_EQ(count(shot) > 0, skinned);
        if (skinned) {
            EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin/forms/imagesmenu", "button_row_skin.png")));
        }
        f.menu->Hide();
    }
}

// A skinned menu button opens the images menu from its face, is tracked while
// the grid shows, and once an item is picked by the keyboard it is up again
// and shows the picked item's image on its face.
TEST(TbsSkinImagesMenu, AMenuButtonOpensItAndShowsThePickedItem) {
    ImagesMenuFixture f;
    wintest::FormPtr form{wintest::MakeShownForm(300, 100)};
    form->Show();
    auto* button = new skincontrols::TbsSkinMenuButton(form.get());
    button->SetParent(form.get());
    button->SetBounds(10, 10, 120, 28);
    button->SetSkinImagesMenu(f.menu.get());
    button->SetUseImagesMenuImage(true);
    ::SetCursorPos(5, 5); // the mouse chooses nothing
    button->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 14));
    ASSERT_NE(f.PopupHandle(), nullptr) << "the button opened the grid";
    EXPECT_TRUE(button->MenuTracked());
    for (WORD key : {VK_RIGHT, VK_RIGHT, VK_DOWN}) f.Post(WM_KEYDOWN, key);
    f.Post(WM_KEYDOWN, VK_RETURN);
    EXPECT_EQ(f.menu->ItemIndex(), 4);
    EXPECT_FALSE(button->MenuTracked());
    EXPECT_FALSE(button->Down());
    const testing_support::ScreenCapture shot = testing_support::RenderControl(*button);
    shot.SavePng(testing_support::ScreenshotPath("controls", "menu_button_picked_image.png"));
    const uint32_t picked = (30u * 4) << 16 | (200u - 20 * 4) << 8 | 90u;
    bool shown = false;
    for (int y = 0; y < shot.Height() && !shown; ++y)
        for (int x = 0; x < shot.Width() && !shown; ++x) shown = shot.Pixel(x, y) == picked;
    EXPECT_TRUE(shown) << "the picked item's image on the face";
    button->SetSkinImagesMenu(nullptr);
}
