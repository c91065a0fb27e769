// Pictures for review under <build>/screenshots/skin_controls/: list boxes in
// their strip (with a caption strip) and stretched item looks and combo boxes in the tool-button
// look (closed, under the pointer, open with its list) and the boxed look, in
// the default look and each of the program's four skins (lists_*.png).
#include "classlib/text/StrUtils.h"
#include "skin/controls/lists/TbsSkinComboBox.h"
#include "skin/controls/lists/TbsSkinListBox.h"
#include "skin/core/data/TbsSkinData.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/FlatImages.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/ProgramSkin.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <string>

using namespace skincontrols;
using skincore::TbsSkinData;

namespace {

TbsSkinListBox* GalleryList(cl::TWinControl& parent, TbsSkinData* skin, int left, bool skinItemHeight) {
    auto* list = new TbsSkinListBox(&parent);
    list->SetParent(&parent);
    list->SetBounds(left, 10, 150, 150);
    list->SetUseSkinItemHeight(skinItemHeight);
    list->SetSkinData(skin);
    for (int i = 1; i <= 12; ++i) list->Items().Add(u"Message line " + cl::IntToStr(i));
    list->SetItemIndex(2);
    return list;
}

TbsSkinComboBox* GalleryCombo(cl::TWinControl& parent, TbsSkinData* skin, int top, bool toolButton) {
    auto* combo = new TbsSkinComboBox(&parent);
    combo->SetParent(&parent);
    combo->SetToolButtonStyle(toolButton);
    combo->SetBounds(330, top, 150, 22);
    combo->SetSkinData(skin);
    for (const char16_t* item : {u"Apple", u"Avocado", u"Banana", u"Cherry", u"Damson"}) combo->Items().Add(item);
    combo->SetItemIndex(1);
    return combo;
}

void SaveListSheet(TbsSkinData* skin, const std::string& name) {
    wintest::FormPtr form{wintest::MakeShownForm(500, 300)};
    form->Show();
    TbsSkinListBox* captioned = GalleryList(*form, skin, 10, true);
    captioned->SetCaption(u"Messages");
    captioned->SetCaptionMode(true);
    GalleryList(*form, skin, 170, false);
    GalleryCombo(*form, skin, 10, true);
    GalleryCombo(*form, skin, 40, true)->Perform(cl::CM_MOUSEENTER, 0, 0);
    GalleryCombo(*form, skin, 70, false);
    TbsSkinComboBox* open = GalleryCombo(*form, skin, 100, true);
    open->DropDown();
    EXPECT_TRUE(wintest::WaitUntilStill(form->Handle()));
    RECT client{};
    GetClientRect(form->Handle(), &client);
    MapWindowPoints(form->Handle(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    const testing_support::ScreenCapture shot = testing_support::ScreenCapture::FromScreen(client);
    EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin_controls", "lists_" + name + ".png")));
    EXPECT_TRUE(open->DroppedDown());
    open->CloseUp(false);
}

TEST(ListGallery, ListAndComboBoxesInTheDefaultLookAndEachSkin) {
    SaveListSheet(nullptr, "default_look");
    for (int i = 0; i < testing_support::kProgramSkins; ++i)
        SaveListSheet(&testing_support::ProgramSkin(i), "skin" + std::to_string(i));
}

// A list with an image on each row and rows wider than itself (the sideways
// bar scrolled a little), a list in two columns under its flat bar, a combo
// box in the edit style and a boxed one at a size of its own.
void SaveMoreListsSheet(TbsSkinData* skin, const std::string& name) {
    wintest::FormPtr form{wintest::MakeShownForm(500, 300)};
    form->Show();
    const auto images = wintest::FlatImageList({cl::clRed, cl::clLime, cl::clBlue}, 12);
    TbsSkinListBox* wide = GalleryList(*form, skin, 10, true);
    wide->SetImages(images.get());
    wide->SetHorizontalExtent(true);
    wide->Items().Add(u"A message line far too long for the list to show at once");
    wide->HScrollBar().SetPosition(12);
    TbsSkinListBox* columns = GalleryList(*form, skin, 170, true);
    columns->SetColumns(2);
    TbsSkinComboBox* edit = GalleryCombo(*form, skin, 10, false);
    edit->SetStyle(TbsComboBoxStyle::Edit);
    TbsSkinComboBox* tall = GalleryCombo(*form, skin, 40, false);
    tall->SetUseSkinSize(false);
    tall->SetBounds(tall->Left(), tall->Top(), 150, 30);
    EXPECT_TRUE(wintest::WaitUntilStill(form->Handle()));
    RECT client{};
    GetClientRect(form->Handle(), &client);
    MapWindowPoints(form->Handle(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    const testing_support::ScreenCapture shot = testing_support::ScreenCapture::FromScreen(client);
    EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin_controls", "lists_more_" + name + ".png")));
    wide->SetImages(nullptr);
}

TEST(ListGallery, ImagesColumnsTheEditStyleAndAnySizeInTheDefaultLookAndEachSkin) {
    SaveMoreListsSheet(nullptr, "default_look");
    for (int i = 0; i < testing_support::kProgramSkins; ++i)
        SaveMoreListsSheet(&testing_support::ProgramSkin(i), "skin" + std::to_string(i));
}

} // namespace
