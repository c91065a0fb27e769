// Pictures for review under <build>/screenshots/skin_controls/: a tool bar of
// speed buttons and a plain edit, once fitting and once too narrow, with its
// arrows, and a status bar with its size grip, in the default look and each
// of the program's four skins (bars_*.png).
#include "classlib/gui/stdctrls/TEdit.h"
#include "skin/controls/bars/TbsSkinStatusBar.h"
#include "skin/controls/bars/TbsSkinToolBar.h"
#include "skin/controls/buttons/TbsSkinSpeedButton.h"
#include "skin/core/data/TbsSkinData.h"
#include "tests/support/TestSupport.h"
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

// Builds one bar whose contents are the same whatever its width: the last button spans 148 to 182
// and the edit 190 to 280. A bar 400 wide therefore holds everything, while one 200 wide cuts into
// the edit and has to scroll. A null skin gives the default look.
TbsSkinToolBar* GalleryToolBar(cl::TWinControl& parent, TbsSkinData* skin, int top, int width) {
    auto* bar = new TbsSkinToolBar(&parent);
    bar->SetParent(&parent);
    bar->SetCanScroll(true);
    bar->SetSkinData(skin);
    bar->SetBounds(0, top, width, 30);
    for (int i = 0; i < 5; ++i) {
        auto* button = new TbsSkinSpeedButton(&parent);
        button->SetParent(bar);
        button->SetBounds(4 + i * 36, 3, 34, 24);
        // A, C and E are flat, B and D are not, so one picture shows both styles side by side.
        button->SetFlat(i % 2 == 0);
        button->SetCaption(std::u16string(1, static_cast<char16_t>(u'A' + i)));
        button->SetSkinData(skin);
    }
    auto* edit = new cl::TEdit(&parent);
    edit->SetParent(bar);
    edit->SetBounds(190, 0, 90, 21);
    bar->SetBounds(0, top, width, 30);
    return bar;
}

void SaveBarSheet(TbsSkinData* skin, const std::string& name) {
    wintest::FormPtr form{wintest::MakeShownForm(420, 160)};
    form->Show();
    GalleryToolBar(*form, skin, 0, 400);
    TbsSkinToolBar* narrow = GalleryToolBar(*form, skin, 50, 200);
    auto* status = new TbsSkinStatusBar(form.get());
    status->SetParent(form.get());
    status->SetSizeGrip(true);
    status->SetSkinData(skin);
    // The picture is read from the screen, so the form must have finished painting first. A failed
    // wait is recorded but the picture is still taken.
    EXPECT_TRUE(wintest::WaitUntilStill(form->Handle()));
    RECT client{};
    GetClientRect(form->Handle(), &client);
    // Two points are mapped, the rectangle's corners, because the capture wants screen coordinates
    // and GetClientRect starts at 0, 0.
    MapWindowPoints(form->Handle(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    const testing_support::ScreenCapture shot = testing_support::ScreenCapture::FromScreen(client);
    EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin_controls", "bars_" + name + ".png")));
    // Contents reaching 280 do not fit in 200, so this bar must be showing its arrows.
    EXPECT_TRUE(narrow->ArrowsShown());
}

TEST(BarGallery, ToolBarsAndAStatusBarInTheDefaultLookAndEachSkin) {
    SaveBarSheet(nullptr, "default_look");
    // The index goes into the file name, so no skin overwrites another's picture.
    for (int i = 0; i < testing_support::kProgramSkins; ++i)
        SaveBarSheet(&testing_support::ProgramSkin(i), "skin" + std::to_string(i));
}

} // namespace
