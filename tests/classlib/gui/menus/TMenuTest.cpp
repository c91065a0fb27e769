/*
 * Builds trees of menu items and checks ownership, radio groups, separator lines, popup menus,
 * command dispatch and merging of main menus. Most tests collect the captions of clicked items in
 * a vector and compare it afterwards. Popups run in a real platform menu: PopupWithKeys leaves the
 * keys in g_menuKeys, and a timer callback posts them to the menu once it is visible.
 */
#include "tests/support/gui/WinTestSupport.h"

#include "classlib/core/Exception.h"
#include "classlib/gui/menus/TMainMenu.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/gui/menus/TPopupMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace cl;
using wintest::App;

namespace {

// Creates the item without an owner and hands it to the parent. With a clicks vector given, each
// click appends the caption as it reads at that moment. The handler keeps a pointer to the vector,
// so the vector must still exist whenever the item is clicked.
TMenuItem* AddItem(TMenuItem& parent, const char16_t* caption, std::vector<std::u16string>* clicks = nullptr) {
    auto* item = new TMenuItem();
    item->SetCaption(caption);
    if (clicks) item->OnClick = [clicks, item](TObject*) { clicks->push_back(item->Caption()); };
    parent.Add(item);
    return item;
}

// Keys for the next platform menu: posted to the menu window from a timer
// once the menu's modal loop runs.
std::vector<WORD> g_menuKeys;

// #32768 is the window class of platform menus. While no such window is visible the callback
// returns with the timer still running, so the next tick tries again. Once the menu is found the
// timer is killed first, which keeps the keys from being posted twice.
void CALLBACK PostMenuKeys(HWND, UINT, UINT_PTR timer, DWORD) {
    const HWND menu = ::FindWindowW(L"#32768", nullptr);
    if (!menu || !::IsWindowVisible(menu)) return;
    ::KillTimer(nullptr, timer);
    ::UpdateWindow(menu); // painted before the keys close it
    for (WORD key : g_menuKeys) {
        ::PostMessageW(menu, WM_KEYDOWN, key, 1);
        ::PostMessageW(menu, WM_KEYUP, key, 0xC0000001);
    }
}

// The keys and the timer have to be in place before Popup, which returns only after the menu has
// closed. The timer has no window, so its ticks are delivered by the message loop of the menu
// itself.
void PopupWithKeys(TPopupMenu& menu, std::vector<WORD> keys) {
    g_menuKeys = std::move(keys);
    ::SetTimer(nullptr, 0, 10, PostMenuKeys);
    menu.Popup(100, 100);
}

} // namespace

TEST(MenuItem, OwnsItsChildrenAndLetsFreedOnesGo) {
    TComponent owner;
    TMenuItem root;
    TMenuItem* a = AddItem(root, u"&Plik");
    TMenuItem* b = AddItem(root, u"Edycja");
    auto* owned = new TMenuItem(&owner);
    owned->SetCaption(u"Widok");
    // Goes between the two existing children, giving Plik, Widok, Edycja.
    root.Insert(1, owned);
    AddItem(*b, u"Kopiuj");
    ASSERT_EQ(root.Count(), 3);
    EXPECT_EQ(root[1], owned);
    // The ampersand that marks the access key is ignored on both sides: "Plik" finds "&Plik", and
    // "&Widok" finds "Widok".
    EXPECT_EQ(root.Find(u"Plik"), a);
    EXPECT_EQ(root.Find(u"&Widok"), owned);
    EXPECT_EQ(b->Items(0)->Parent(), b);
    // The command belongs to a grandchild of root, so the search has to descend into submenus.
    EXPECT_EQ(root.FindCommand(b->Items(0)->Command()), b->Items(0));
    EXPECT_NE(a->Command(), b->Command());

    FreeComponent(owned); // its owner's list and its parent both let it go
    EXPECT_EQ(root.Count(), 2);
    EXPECT_EQ(owner.ComponentCount(), 0);
    // Both insertions would close a loop in the tree: root inside itself, and b below its own
    // child. They are refused with an exception.
    EXPECT_THROW(root.Insert(0, &root), EListError);
    EXPECT_THROW(b->Items(0)->Add(b), EListError);
    EXPECT_THROW(root.Items(5), EListError);
    // Removes Plik, so Edycja moves from index 1 to index 0.
    root.Delete(0);
    EXPECT_EQ(root[0], b);
    root.Clear();
    EXPECT_EQ(root.Count(), 0);
}

TEST(MenuItem, RadioItemsOfAGroupCheckOneAndDefaultIsUnique) {
    TMenuItem root;
    std::vector<TMenuItem*> radios;
    for (const char16_t* c : {u"a", u"b", u"c", u"d"}) {
        radios.push_back(AddItem(root, c));
        radios.back()->SetRadioItem(true);
        radios.back()->SetGroupIndex(3);
    }
    // Leaves a, b and c in group 3 and puts d alone in group 4. Checking b later therefore clears
    // a but leaves d checked.
    radios[3]->SetGroupIndex(4);
    radios[0]->SetChecked(true);
    radios[3]->SetChecked(true);
    radios[1]->SetChecked(true);
    EXPECT_FALSE(radios[0]->Checked());
    EXPECT_TRUE(radios[1]->Checked());
    EXPECT_TRUE(radios[3]->Checked());

    radios[0]->SetDefault(true);
    radios[2]->SetDefault(true);
    EXPECT_FALSE(radios[0]->Default());
    EXPECT_TRUE(radios[2]->Default());

    // With AutoCheck on, the click itself checks c, and the group rule then clears b.
    radios[2]->SetAutoCheck(true);
    radios[2]->Click();
    EXPECT_TRUE(radios[2]->Checked());
    EXPECT_FALSE(radios[1]->Checked());
}

TEST(MenuItem, RethinkLinesHidesLeadingTrailingAndDoubledLines) {
    struct Case {
        const char* layout; // one letter per item: '-' a line, 'x' an item, 'h' a hidden item
        const char* shown;
    } cases[] = {
        {"-x-x-", "x-x"}, {"x--x", "x-x"}, {"x-h-x", "x-x"}, {"--", ""}, {"x-h", "x"}, {"x", "x"},
    };
    // In "x-h-x" the hidden item no longer separates the two lines, so one of them goes and "x-x"
    // remains. In "x-h" the line becomes the last thing visible and goes as well.
    for (const Case& c : cases) {
        TMenuItem root;
        for (const char* p = c.layout; *p; ++p) {
            TMenuItem* item = AddItem(root, *p == '-' ? cLineCaption : u"item");
            item->SetVisible(*p != 'h');
        }
        // Called once the whole layout stands, because whether a line shows depends on the visible
        // items on both sides of it.
        root.RethinkLines();
        std::string shown;
        for (int i = 0; i < root.Count(); ++i)
            if (root[i]->Shown()) shown += root[i]->IsLine() ? '-' : 'x';
        EXPECT_EQ(shown, c.shown) << c.layout;
    }
}

TEST(PopupMenu, OpensThroughThePlatformAndClicksTheChosenItem) {
    App();
    TPopupMenu menu;
    std::vector<std::u16string> clicks;
    AddItem(menu.Items(), cLineCaption); // reduced away
    AddItem(menu.Items(), u"&Otwórz", &clicks);
    TMenuItem* disabled = AddItem(menu.Items(), u"Zablokowany", &clicks);
    disabled->SetEnabled(false);
    AddItem(menu.Items(), cLineCaption);
    TMenuItem* grouped = AddItem(menu.Items(), u"Grupuj", &clicks);
    int popups = 0;
    menu.OnPopup = [&](TObject*) { ++popups; };

    // Up from nothing selected lands on the last entry.
    PopupWithKeys(menu, {VK_UP, VK_RETURN});
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(clicks, std::vector<std::u16string>{u"Grupuj"});
    EXPECT_EQ(menu.LastChosen(), grouped);

    clicks.clear();
    // Down from nothing selected lands on the first entry. The leading line is hidden, so that
    // entry is "&Otwórz", and its caption is logged with the ampersand.
    PopupWithKeys(menu, {VK_DOWN, VK_RETURN});
    EXPECT_EQ(clicks, std::vector<std::u16string>{u"&Otwórz"});

    // An item with its own drawing is measured and drawn through its events.
    int measured = 0, drawn = 0;
    grouped->OnMeasureItem = [&](TObject*, TCanvas&, int& width, int& height) {
        ++measured;
        width = 120;
        height = 20;
    };
    grouped->OnDrawItem = [&](TObject* sender, TCanvas& canvas, TRect rect, bool) {
        EXPECT_EQ(sender, grouped);
        // The height set in OnMeasureItem comes back as the height of the rectangle to draw in.
        EXPECT_EQ(rect.Height(), 20);
        canvas.Brush().SetColor(clRed);
        canvas.FillRect(rect);
        ++drawn;
    };
    clicks.clear();
    // Escape closes the menu without a choice, so LastChosen must drop the item left from the
    // previous popup. The counts are only required to be above zero, since the platform decides
    // how often it measures and paints.
    PopupWithKeys(menu, {VK_ESCAPE});
    EXPECT_GT(measured, 0);
    EXPECT_GT(drawn, 0);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(menu.LastChosen(), nullptr);
}

TEST(PopupMenu, DispatchesCommandsToItemsOfSubmenus) {
    TPopupMenu menu;
    std::vector<std::u16string> clicks;
    TMenuItem* sub = AddItem(menu.Items(), u"Więcej");
    TMenuItem* deep = AddItem(*sub, u"Głęboko", &clicks);
    EXPECT_TRUE(menu.DispatchCommand(deep->Command()));
    // Zero names no item: the call reports false and adds no click.
    EXPECT_FALSE(menu.DispatchCommand(0));
    EXPECT_EQ(clicks, std::vector<std::u16string>{u"Głęboko"});
    // The menu is reached by climbing from the item through its submenu.
    EXPECT_EQ(deep->GetParentMenu(), &menu);
}

TEST(MainMenu, ShortCutsClickItemsAndMergeReplacesGroups) {
    TMainMenu main;
    TMainMenu other;
    std::vector<std::u16string> clicks;
    TMenuItem* file = AddItem(main.Items(), u"Plik");
    TMenuItem* save = AddItem(*file, u"Zapisz", &clicks);
    save->SetShortCut(ShortCut('S', TShiftState{ssAlt}));
    // Help, with group 9, is deliberately added ahead of edit, with group 2, so that the order
    // after a merge differs from the order of adding.
    TMenuItem* help = AddItem(main.Items(), u"Pomoc");
    help->SetGroupIndex(9);
    TMenuItem* edit = AddItem(main.Items(), u"Edycja");
    edit->SetGroupIndex(2);
    TMenuItem* otherEdit = AddItem(other.Items(), u"Edycja 2");
    otherEdit->SetGroupIndex(2);
    TMenuItem* tools = AddItem(other.Items(), u"Narzędzia");
    tools->SetGroupIndex(5);

    // Bit 29 of the LParam is set while Alt is held, which makes this message Alt+S, the shortcut
    // given to save.
    TMessage key{WM_SYSKEYDOWN, 'S', LPARAM(1) << 29, 0};
    EXPECT_TRUE(main.IsShortCut(key));
    EXPECT_EQ(clicks, std::vector<std::u16string>{u"Zapisz"});
    key.WParam = 'Q';
    EXPECT_FALSE(main.IsShortCut(key));

    ASSERT_NE(main.Handle(), nullptr);
    // Only top-level items count here; save sits in the submenu of file.
    EXPECT_EQ(::GetMenuItemCount(main.Handle()), 3);
    main.Merge(&other);
    // Items of the same group are replaced: otherEdit takes the place of edit in group 2. Tools,
    // in group 5, falls between groups 2 and 9.
    EXPECT_EQ(main.ShownItems(), (std::vector<TMenuItem*>{file, otherEdit, tools, help}));
    EXPECT_EQ(::GetMenuItemCount(main.Handle()), 4);
    main.UnMerge(&other);
    // Taking the other menu out brings edit back and restores the order in which the items were
    // added.
    EXPECT_EQ(main.ShownItems(), (std::vector<TMenuItem*>{file, help, edit}));
}
