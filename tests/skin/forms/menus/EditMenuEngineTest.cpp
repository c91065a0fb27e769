// The skinned edit's context menu with the real menu engine behind it: opened
// from the keyboard it shows the editing commands at the edit's centre, with
// the skin's captions, and a command chosen runs on the edit.
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/text/StringList.h"
#include "skin/controls/edits/TbsSkinEdit.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/strings/TbsResourceStrData.h"
#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The host ties a popup menu to its engine, the edit gets that menu with the skin and the strings,
// and a sent WM_CONTEXTMENU returns only once handled, so the checks can read the engine and the
// items straight after it.
TEST(EditMenuEngineTest, AKeyboardOpenedContextMenuShowsTheSkinsCaptionsAtTheEditsCentre) {
    wintest::FormPtr form{wintest::MakeShownForm(400, 200)};
    form->Show();
    std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    skinforms::SkinMenuHost host(form.get());
    auto* menu = new skinforms::TbsSkinPopupMenu(form.get());
    menu->SetHost(&host);
    menu->SetSkinData(skin.get());
    skincore::TbsResourceStrData strings;
    cl::StringList lines;
    // Only two captions are replaced; "Paste" has no entry here and must keep its default text.
    lines.Add(u"EDIT_COPY=Kopieren");
    lines.Add(u"EDIT_SELECTALL=Alles markieren");
    strings.SetResStrings(lines);

    auto* edit = new skincontrols::TbsSkinEdit(form.get());
    edit->SetParent(form.get());
    edit->SetBounds(20, 20, 160, 20);
    edit->SetSkinData(skin.get());
    edit->SetMenuPopup(menu);
    edit->SetResourceStrings(&strings);
    edit->SetText(u"abc");
    // One of three characters is selected, so selecting all visibly changes the length from 1 to
    // 3.
    edit->SetSelStart(0);
    edit->SetSelLength(1);

    ::SendMessageW(edit->Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(edit->Handle()), MAKELPARAM(-1, -1));
    ASSERT_EQ(host.Engine().LevelCount(), 1);
    EXPECT_EQ(host.Engine().PopupCtrl(), edit);
    // The position -1, -1 marks a keyboard request, so the point comes from the edit: 160 by 20
    // gives (80, 10) in client coordinates.
    EXPECT_EQ(menu->PopupPoint(), edit->ClientToScreen({edit->Width() / 2, edit->Height() / 2}));
    // Asserted, since the lines below index up to 7.
    ASSERT_EQ(menu->Items().Count(), 8);
    EXPECT_EQ(menu->Items()[1]->Caption(), u"-");
    EXPECT_EQ(menu->Items()[3]->Caption(), u"Kopieren");
    EXPECT_EQ(menu->Items()[4]->Caption(), u"Paste");
    EXPECT_EQ(menu->Items()[7]->Caption(), u"Alles markieren");
    EXPECT_TRUE(menu->Items()[7]->Enabled());

    menu->Items()[7]->Click();
    EXPECT_EQ(edit->SelStart(), 0);
    EXPECT_EQ(edit->SelLength(), 3);
    // Click ran the item directly, not through the popup window, so the test closes the menu
    // itself.
    host.CloseMenu();
    EXPECT_TRUE(wintest::PumpUntil([&] { return host.Engine().LevelCount() == 0; }, 1000));
}

} // namespace
