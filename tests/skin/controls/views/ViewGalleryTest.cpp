// Pictures for review under <build>/screenshots/skin_controls/: a skinned list
// view in report style (skinned header, check boxes, grid lines, a selected
// row, its skinned bar) and in icon style, and a skinned tree view with
// expanded nodes and a selected one, in the default look and each of the
// program's four skins (views_*.png).
#include "classlib/text/StrUtils.h"
#include "skin/controls/bars/TbsSkinScrollBar.h"
#include "skin/controls/views/TbsSkinCustomListView.h"
#include "skin/controls/views/TbsSkinCustomTreeView.h"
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

// Each picture is one form with three controls side by side, captured from the screen once it has
// stopped changing. SaveViewSheet calls the builders, which pass the form as both owner and
// parent, so nothing here frees a control by itself. A list or tree gets its columns, items or
// nodes first, then the skin, and its selection last. The same path runs with a null skin for the
// default look and then with each program skin.
TbsSkinScrollBar* GalleryBar(cl::TWinControl& parent, TbsSkinData* skin, int left, int top, int height) {
    auto* bar = new TbsSkinScrollBar(&parent);
    bar->SetKind(skinmodel::ScrollBarKind::Vertical);
    bar->SetSkinDataName(u"vscrollbar");
    bar->SetParent(&parent);
    bar->SetBounds(left, top, 16, height);
    bar->SetSkinData(skin);
    return bar;
}

// Only the left edge varies. The report list at 10 ends at 270 and its bar at 286, so the icon
// list at 290 clears both and ends at 550, short of the tree at 560.
TbsSkinCustomListView* GalleryList(cl::TWinControl& parent, TbsSkinData* skin, cl::TViewStyle style,
                                   cl::TCustomImageList* images, int left) {
    auto* list = new TbsSkinCustomListView(&parent);
    list->SetParent(&parent);
    list->SetBounds(left, 10, 260, 200);
    list->SetViewStyle(style);
    // Only one control can have the focus, so without this the selected row could be missing from
    // the picture.
    list->SetHideSelection(false);
    list->SetRowSelect(true);
    list->SetSmallImages(images);
    list->SetLargeImages(images);
    for (const char16_t* caption : {u"Name", u"Size", u"Modified"}) {
        cl::TListColumn* column = list->AddColumn();
        column->SetCaption(caption);
        column->SetWidth(80);
    }
    list->Columns(1)->SetAlignment(cl::taRightJustify);
    // The caption fills the first column and the two subitems the others. Item 4, for example,
    // reads survey4.sav, 40 KB, 2026-12-11 and takes image 1.
    for (int i = 0; i < 16; ++i) {
        cl::TListItem* item = list->AddItem();
        item->SetCaption(u"survey" + cl::IntToStr(i) + u".sav");
        item->SetImageIndex(i % 3);
        item->SubItems().Add(cl::IntToStr(12 + i * 7) + u" KB");
        item->SubItems().Add(u"2026-12-" + cl::IntToStr(10 + i % 3));
    }
    list->SetSkinData(skin);
    list->SetDrawSkin(true);
    // The bar is a sibling of the list, not its child: it sits on the form against the list's
    // right edge, at the same top and height.
    if (style == cl::vsReport) {
        list->SetCheckboxes(true);
        list->SetDrawSkinLines(true);
        list->Items(0)->SetChecked(true);
        list->SetVScrollBar(GalleryBar(parent, skin, left + 260, 10, 200));
    }
    // Row 2 is selected while row 0 is the checked one, so the two states show on different rows.
    list->SetItemIndex(2);
    return list;
}

TbsSkinCustomTreeView* GalleryTree(cl::TWinControl& parent, TbsSkinData* skin, cl::TCustomImageList* images) {
    auto* tree = new TbsSkinCustomTreeView(&parent);
    tree->SetParent(&parent);
    tree->SetBounds(560, 10, 190, 200);
    tree->SetHideSelection(false);
    tree->SetImages(images);
    cl::TTreeNode* root = tree->AddChild(nullptr, u"Projects");
    cl::TTreeNode* surveys = tree->AddChild(root, u"Surveys 2026");
    for (const char16_t* name : {u"Households", u"Schools", u"Clinics"}) tree->AddChild(surveys, name);
    cl::TTreeNode* archive = tree->AddChild(root, u"Archive");
    tree->AddChild(archive, u"2025");
    tree->AddChild(nullptr, u"Exports");
    // Images follow depth: Projects gets 0, Archive 1 and Schools 2. The remainder keeps the index
    // within the three images of the list.
    for (cl::TTreeNode* n = tree->GetFirstNode(); n != nullptr; n = n->GetNext()) n->SetImageIndex(n->Level() % 3);
    tree->SetSkinData(skin);
    tree->SetDrawSkin(true);
    tree->HandleNeeded();
    // False opens one level only, so Surveys needs its own call and Archive stays closed.
    root->Expand(false);
    surveys->Expand(false);
    // Children count from 0, so this is Schools, in view because both nodes above it are open.
    tree->SetSelected(surveys->Item(1));
    return tree;
}

void SaveViewSheet(TbsSkinData* skin, const std::string& name) {
    wintest::FormPtr form{wintest::MakeShownForm(760, 220)};
    const auto images = wintest::FlatImageList({cl::clNavy, cl::clTeal, cl::clMaroon});
    form->Show();
    GalleryList(*form, skin, cl::vsReport, images.get(), 10);
    GalleryList(*form, skin, cl::vsIcon, images.get(), 290);
    GalleryTree(*form, skin, images.get());
    EXPECT_TRUE(wintest::WaitUntilStill(form->Handle()));
    RECT client{};
    GetClientRect(form->Handle(), &client);
    // The capture reads the screen, so both corners of the client rectangle, taken as two points,
    // are turned into screen coordinates.
    MapWindowPoints(form->Handle(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    const testing_support::ScreenCapture shot = testing_support::ScreenCapture::FromScreen(client);
    EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin_controls", "views_" + name + ".png")));
}

TEST(ViewGallery, ListAndTreeViewsInTheDefaultLookAndEachSkin) {
    SaveViewSheet(nullptr, "default_look");
    for (int i = 0; i < testing_support::kProgramSkins; ++i)
        SaveViewSheet(&testing_support::ProgramSkin(i), "skin" + std::to_string(i));
}

} // namespace
