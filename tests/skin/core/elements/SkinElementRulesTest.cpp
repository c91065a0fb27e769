// The element rules that go beyond reading a key: defaults that differ from
// the construction values, the restore hint, the menu marks, the user object,
// the up-down geometry and the window sections.
#include "classlib/core/Exception.h"
#include "classlib/io/MemIniFile.h"
#include "classlib/text/StringList.h"
#include "skin/core/barelements/TbsDataSkinAppMenu.h"
#include "skin/core/barelements/TbsDataSkinControlBar.h"
#include "skin/core/barelements/TbsDataSkinMainMenuBar.h"
#include "skin/core/barelements/TbsDataSkinTabControl.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"
#include "skin/core/elements/TbsDataSkinPanelControl.h"
#include "skin/core/elements/TbsDataSkinStdLabelControl.h"
#include "skin/core/listelements/TbsDataSkinCheckListBox.h"
#include "skin/core/listelements/TbsDataSkinComboBox.h"
#include "skin/core/listelements/TbsDataSkinTreeView.h"
#include "skin/core/listelements/TbsDataSkinUpDownControl.h"
#include "skin/core/objects/TbsDataSkinAnimate.h"
#include "skin/core/objects/TbsDataSkinCaption.h"
#include "skin/core/objects/TbsDataSkinMainMenuBarItem.h"
#include "skin/core/objects/TbsDataSkinMenuItem.h"
#include "skin/core/objects/TbsDataSkinStdButton.h"
#include "skin/core/objects/TbsDataUserObject.h"
#include "skin/core/sections/TbsDataSkinHintWindow.h"
#include "skin/core/sections/TbsDataSkinLayerFrame.h"
#include "skin/core/sections/TbsDataSkinPopupWindow.h"
#include "skin/core/sections/TbsSkinColors.h"
#include "skin/core/texteffects/TextEffectSize.h"

#include <gtest/gtest.h>

#include <memory>

using namespace skincore;

namespace {

// The text goes through a StringList because SetStrings takes lines, not one block of text. The
// result is held by unique_ptr, so a test can write *Ini(...) as a call argument: the temporary
// lives until the end of the full expression, which is after the load has returned.
std::unique_ptr<cl::MemIniFile> Ini(cl::ustring_view text) {
    auto ini = std::make_unique<cl::MemIniFile>();
    cl::StringList lines;
    lines.SetText(text);
    ini->SetStrings(lines);
    return ini;
}

// Each element is looked at in two states: as constructed, and after loading a file that lacks its
// section. The two differ on purpose. The button's FontHeight goes from 12 to 14, and the panel's
// GripperTransparentColor from 16711935 to 0. A change that makes both states share one table
// breaks these checks.
TEST(SkinControlElements, AMissingSectionGivesTheLoadDefaultsNotTheConstructionValues) {
    TbsDataSkinButtonControl button(u"button");
    EXPECT_EQ(button.FontHeight, 12);
    // The file is empty, yet the load still assigns the fields. If a load returned early when the
    // section is absent, FontHeight would stay at 12.
    button.LoadFromFile(cl::MemIniFile());
    EXPECT_EQ(button.PictureIndex, -1);
    EXPECT_TRUE(button.SkinRect.IsEmpty());
    EXPECT_EQ(button.FontName, u"Arial");
    EXPECT_EQ(button.FontHeight, 14);
    EXPECT_EQ(button.FontColor, 0);
    EXPECT_EQ(button.GlowLayerAlphaBlendValue, 255);
    EXPECT_EQ(button.AnimateInterval, 25);

    TbsDataSkinPanelControl panel(u"panel");
    EXPECT_EQ(panel.GripperTransparentColor, 16711935);
    panel.LoadFromFile(cl::MemIniFile());
    EXPECT_EQ(panel.GripperTransparentColor, 0);
    EXPECT_EQ(panel.Alignment, cl::taCenter);

    TbsDataSkinStdLabelControl label(u"stdlabel");
    label.LoadFromFile(cl::MemIniFile());
    EXPECT_EQ(label.ActiveFontColor, 16711680);

    TbsDataSkinTreeView tree(u"treeview");
    EXPECT_EQ(tree.BGColor, 16777215);
    tree.LoadFromFile(cl::MemIniFile());
    EXPECT_EQ(tree.BGColor, 0);
}

TEST(SkinControlElements, ListAndBarDefaults) {
    TbsDataSkinCheckListBox list(u"checklistbox");
    // The scroll bar names are load defaults: this one is empty until a load has run, even a load
    // from an empty file.
    EXPECT_EQ(list.BothScrollBarName, u"");
    list.LoadFromFile(cl::MemIniFile());
    EXPECT_EQ(list.VScrollBarName, u"vscrollbar");
    EXPECT_EQ(list.HScrollBarName, u"hscrollbar");
    EXPECT_EQ(list.BothScrollBarName, u"bothhscrollbar");

    TbsDataSkinComboBox combo(u"combobox");
    combo.LoadFromFile(cl::MemIniFile());
    EXPECT_EQ(combo.ListBoxName, u"");

    TbsDataSkinAppMenu menu(u"appmenu");
    menu.LoadFromFile(cl::MemIniFile());
    EXPECT_EQ(menu.ItemOffset1, 3);
    EXPECT_EQ(menu.ItemOffset2, 3);
    EXPECT_EQ(menu.PageItemOffset1, 10);
    EXPECT_EQ(menu.PageItemOffset2, 10);
    EXPECT_EQ(menu.FontPageHeight, 16);

    TbsDataSkinControlBar bar(u"controlbar");
    bar.LoadFromFile(cl::MemIniFile());
    EXPECT_EQ(bar.ItemOffset1, 3);

    TbsDataSkinTabControl tab(u"tab");
    // A clientrect exists only in [other], so the empty ClRect proves that the tab reads its own
    // section and nothing else. The lefttoppoint of [tab] arrives as (2,3), and the missing
    // up-down name becomes an empty string.
    tab.LoadFromFile(*Ini(u"[tab]\r\nlefttoppoint=2,3\r\nskinrect=0,0,50,20\r\n[other]\r\nclientrect=1,1,9,9\r\n"));
    EXPECT_EQ(tab.Cut.LTPoint, cl::Point(2, 3));
    EXPECT_TRUE(tab.Cut.ClRect.IsEmpty());
    EXPECT_EQ(tab.UpDown, u"");
}

TEST(SkinControlElements, TheMainMenuBarKeepsElementNamesUnchecked) {
    // No lookup happens at load time: a name that matches no element is stored as it stands, with
    // its letter case kept. Code that resolves these names later has to cope with one that leads
    // nowhere. A key that is absent, as for MaxButton, gives an empty name.
    TbsDataSkinMainMenuBar bar(u"mainmenubar");
    bar.LoadFromFile(*Ini(u"[mainmenubar]\r\nmenubaritem=nosuchitem\r\nclosebutton=MenuBarClose\r\n"));
    EXPECT_EQ(bar.MenuBarItem, u"nosuchitem");
    EXPECT_EQ(bar.CloseButton, u"MenuBarClose");
    EXPECT_EQ(bar.MaxButton, u"");
}

TEST(SkinControlElements, TheUpDownTakesNoNinePieceGeometry) {
    TbsDataSkinUpDownControl upDown(u"hupdown");
    // All three keys are present and well formed, so the zero geometry comes from the class and
    // not from a failed read. Only upbuttonrect reaches its field.
    upDown.LoadFromFile(*Ini(u"[hupdown]\r\nlefttoppoint=3,3\r\nclientrect=3,3,10,10\r\nupbuttonrect=1,2,3,4\r\n"));
    EXPECT_EQ(upDown.Cut.LTPoint, cl::TPoint{});
    EXPECT_TRUE(upDown.Cut.ClRect == cl::TRect{});
    EXPECT_EQ(upDown.UpButtonRect, cl::Rect(1, 2, 3, 4));
    // The field is set by hand so that the save has something to suppress. The keys are still
    // written, but as zeros: (5,5) comes out as 0,0 and not as 5,5.
    upDown.Cut.LTPoint = cl::Point(5, 5);
    cl::MemIniFile saved;
    upDown.SaveToFile(saved);
    EXPECT_EQ(saved.ReadString(u"hupdown", u"lefttoppoint", u""), u"0,0");
    EXPECT_EQ(saved.ReadString(u"hupdown", u"clientrect", u""), u"0,0,0,0");
}

// Loading is not all or nothing. Keys are read in a fixed order, and skinrect=1,2 has two fields
// where four are needed, so the exception leaves a half-loaded element. PictureIndex already holds
// 4, while FontHeight keeps its construction value 12, neither the 20 of the file nor the load
// default 14.
TEST(SkinControlElements, AMalformedRectangleRaisesAfterTheKeysBeforeIt) {
    TbsDataSkinButtonControl button(u"b");
    EXPECT_THROW(button.LoadFromFile(*Ini(u"[b]\r\npictureindex=4\r\nskinrect=1,2\r\nfontheight=20\r\n")),
                 cl::EConvertError);
    EXPECT_EQ(button.PictureIndex, 4);
    EXPECT_EQ(button.FontHeight, 12);
}

// A restore hint is filled in only when the hint text and the command belong together, and only
// when the section gives none of its own. The hint is compared with letter case: Maximize with
// cmmaximize gives Restore, maximize gives nothing. Roll Up counts for cmrollup, with or without
// its space, but not for cmminimize.
TEST(SkinObjectElements, StandardButtonsGetTheirRestoreHint) {
    struct Case {
        const char16_t* section;
        const char16_t* restoreHint;
        TbsStdCommand command;
    };
    // The last rows pin the command as well. An unknown word becomes cmMinimizeToTray, whereas a
    // missing key becomes cmDefault, so the two cases must not be merged.
    const Case cases[] = {
        {u"hint=Maximize\r\ncommand=cmmaximize\r\n", u"Restore", cmMaximize},
        {u"hint=maximize\r\ncommand=cmmaximize\r\n", u"", cmMaximize},
        {u"hint=Minimize\r\ncommand=cmminimize\r\n", u"Restore", cmMinimize},
        {u"hint=Roll Up\r\ncommand=cmrollup\r\n", u"Restore", cmRollUp},
        {u"hint=RollUp\r\ncommand=cmrollup\r\n", u"Restore", cmRollUp},
        {u"hint=Roll Up\r\ncommand=cmminimize\r\n", u"", cmMinimize},
        {u"hint=Maximize\r\ncommand=cmmaximize\r\nrestorehint=Back\r\n", u"Back", cmMaximize},
        {u"command=somethingelse\r\n", u"", cmMinimizeToTray},
        {u"hint=Close\r\n", u"", cmDefault},
    };
    for (const Case& c : cases) {
        TbsDataSkinStdButton button(u"b");
        // The conversion to cl::ustring is needed because two character pointers cannot be added;
        // with one string operand the plus joins the texts.
        button.LoadFromFile(*Ini(u"[b]\r\n" + cl::ustring(c.section)));
        EXPECT_EQ(button.RestoreHint, c.restoreHint);
        EXPECT_EQ(button.Command, c.command);
    }
}

TEST(SkinObjectElements, AnimatedObjectsNeverMorph) {
    TbsDataSkinAnimate animate(u"a");
    // The section asks for morphing, so the false below is forced by the class rather than a
    // default. The hint and command show that the restore hint rule of the standard button holds
    // here too.
    animate.LoadFromFile(*Ini(u"[a]\r\nmorphing=1\r\nhint=Maximize\r\ncommand=cmmaximize\r\n"));
    EXPECT_FALSE(animate.Morphing);
    EXPECT_EQ(animate.CountFrames, 1);
    EXPECT_EQ(animate.TimerInterval, 50);
    EXPECT_EQ(animate.RestoreHint, u"Restore");
}

TEST(SkinObjectElements, AnActiveMarkWithoutPictureShowsTheNormalOne) {
    TbsDataSkinMenuItem item(u"menuitem");
    // The three marks cover the three cases. The check mark has no active rectangle and takes the
    // normal one, the radio mark keeps its own 7,7,9,9, and the arrow has neither, so it stays
    // empty.
    item.LoadFromFile(*Ini(u"[menuitem]\r\ncheckimagerect=0,0,10,10\r\nradioimagerect=1,1,5,5\r\n"
                           u"activeradioimagerect=7,7,9,9\r\n"));
    EXPECT_EQ(item.ActiveCheckImageRect, cl::Rect(0, 0, 10, 10));
    EXPECT_EQ(item.ActiveRadioImageRect, cl::Rect(7, 7, 9, 9));
    EXPECT_TRUE(item.ActiveArrowImageRect.IsEmpty());
    cl::MemIniFile saved;
    // The fallback is stored in the field itself, so a save writes it out as an explicit key that
    // the loaded file did not have.
    item.SaveToFile(saved);
    EXPECT_EQ(saved.ReadString(u"menuitem", u"activecheckimagerect", u""), u"0,0,10,10");
}

TEST(SkinObjectElements, AUserObjectReadsOnlyItsRectangle) {
    TbsDataUserObject object(u"area");
    // The hint and the picture index are in the section but must be ignored: Hint stays empty and
    // ActivePictureIndex stays at -1, while SkinRect is taken.
    object.LoadFromFile(*Ini(u"[area]\r\nhint=Hello\r\nactivepictureindex=3\r\nskinrect=1,2,3,4\r\n"));
    EXPECT_EQ(object.Hint, u"");
    EXPECT_EQ(object.ActivePictureIndex, -1);
    EXPECT_EQ(object.SkinRect, cl::Rect(1, 2, 3, 4));
}

TEST(SkinObjectElements, KeysAreFoundWithoutRegardToCase) {
    TbsDataSkinMainMenuBarItem item(u"mainmenubaritem");
    // The section is spelled with capitals here and without them in the element's name, and still
    // has to match. The key is saved as unenabledfontColor, with its one capital, while the file
    // read above has it all in lower case.
    item.LoadFromFile(*Ini(u"[MainMenuBarItem]\r\nunenabledfontcolor=255\r\n"));
    EXPECT_EQ(item.UnEnabledFontColor, 255);
    cl::MemIniFile saved;
    item.SaveToFile(saved);
    cl::StringList keys;
    saved.ReadSection(u"mainmenubaritem", keys);
    EXPECT_GE(keys.IndexOf(u"unenabledfontColor"), 0);
}

// A glow as large as a skin's number asks for a picture as large on every
// paint of the caption: the size is held to what a text effect draws.
TEST(SkinObjectElements, ACaptionHoldsItsGlowSizeToWhatAnEffectDraws) {
    // The size is clamped at both ends: 7 and 100 pass unchanged, 100000 and the largest int come
    // down to 100, and -4 goes up to 0.
    const struct {
        const char16_t* text;
        int size;
    } cases[] = {{u"7", 7}, {u"100", 100}, {u"100000", 100}, {u"2147483647", 100}, {u"-4", 0}};
    // Ties the literal 100 in the table to the constant. Whoever changes the constant gets a build
    // error here and knows to adapt the rows.
    static_assert(kMaxTextEffectSize == 100);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        TbsDataSkinCaption caption(u"caption");
        // The offset is given a huge value to show that only the size is limited; GlowOffset must
        // come through as 1000000.
        caption.LoadFromFile(*Ini(u"[caption]\r\nglowsize=" + cl::ustring(c.text) + u"\r\nglowoffset=1000000\r\n"));
        EXPECT_EQ(caption.GlowSize, c.size);
        EXPECT_EQ(caption.GlowOffset, 1000000);
    }
}

TEST(SkinWindowSections, SkinColoursDefaultToTheSystemColours) {
    TbsSkinColors colors;
    EXPECT_EQ(colors.FcBtnFace, 0);
    // Before this load the colour is a plain 0. The missing section then gives system colours,
    // which are negative numbers: clBtnFace is -16777201. A file can name another one the same
    // way, as -16777211 below loads as clWindow.
    colors.LoadFromFile(cl::MemIniFile());
    EXPECT_EQ(colors.FcBtnFace, cl::clBtnFace);
    EXPECT_EQ(colors.FcBtnFace, -16777201);
    EXPECT_EQ(colors.FcBtnShadow, cl::clBtnShadow);
    EXPECT_EQ(colors.FcHighLightText, cl::clHighlightText);
    colors.LoadFromFile(*Ini(u"[SKINCOLORS]\r\ncwindow=16777215\r\ncbtnface=-16777211\r\n"));
    EXPECT_EQ(colors.FcWindow, 16777215);
    EXPECT_EQ(colors.FcBtnFace, cl::clWindow);
    // Puts in a value that is neither the loaded one nor the default, so that SetColorsToDefault
    // has something to replace without any file.
    colors.FcBtnFace = 5;
    colors.SetColorsToDefault();
    EXPECT_EQ(colors.FcBtnFace, cl::clBtnFace);
}

TEST(SkinWindowSections, AnAbsentLayerFrameHasNoPicture) {
    TbsDataSkinLayerFrame frame;
    // The fields get values unlike the defaults first; otherwise a load that left them untouched
    // could pass. Loading without the section must undo them: 4 becomes -1 and 10 becomes 255.
    frame.PictureIndex = 4;
    frame.AlphaBlendValue = 10;
    frame.BorderRect = cl::Rect(1, 1, 2, 2);
    frame.LoadFromFile(cl::MemIniFile());
    EXPECT_EQ(frame.PictureIndex, -1);
    EXPECT_EQ(frame.AlphaBlendValue, 255);
    EXPECT_EQ(frame.InActiveAlphaBlendValue, 255);
    EXPECT_TRUE(frame.BorderRect == cl::TRect{});
}

TEST(SkinWindowSections, TheHintFontIsTwelveUntilLoaded) {
    TbsDataSkinHintWindow hint;
    EXPECT_EQ(hint.FontHeight, 12);
    hint.LoadFromFile(cl::MemIniFile());
    EXPECT_EQ(hint.FontHeight, 14);
}

TEST(SkinWindowSections, SectionsAreErasedBeforeSavingExceptTheColours) {
    // Both sections start with a key that no class writes. The popup window erases its section
    // first, so stray disappears and its own keys remain. The colours write over what is there, so
    // stray survives.
    auto ini = Ini(u"[POPUPWINDOW]\r\nstray=1\r\n[SKINCOLORS]\r\nstray=1\r\n");
    TbsDataSkinPopupWindow().SaveToFile(*ini);
    TbsSkinColors().SaveToFile(*ini);
    EXPECT_FALSE(ini->ValueExists(u"POPUPWINDOW", u"stray"));
    EXPECT_TRUE(ini->ValueExists(u"POPUPWINDOW", u"itemsrect"));
    EXPECT_TRUE(ini->ValueExists(u"SKINCOLORS", u"stray"));
    // The colours were saved without a load or SetColorsToDefault, so the construction value 0 is
    // written and not the system colour.
    EXPECT_EQ(ini->ReadString(u"SKINCOLORS", u"cbtnface", u""), u"0");
}

} // namespace
