// The about box under Wine: the version record's texts over our own logo,
// decoded through GDI+, and closing with Esc or a click.
#include "app/about/TXWSplashMainForm.h"
#include "app/main/MainSkins.h"
#include "app/main/ZyrAppForm.h"
#include "base/TXWAppVersion.h"
#include "base/project/XWSkin.h"
#include "classlib/gui/extctrls/TImage.h"
#include "classlib/gui/forms/TScreen.h"
#include "classlib/gui/graphics/TPicture.h"
#include "classlib/text/Utf8.h"
#include "gdiplus/images/TGDIPPicture.h"
#include "skin/controls/labels/TbsSkinShadowLabel.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "tests/app/main/MainWindowSupport.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

using namespace mainwindow;

namespace {

class AboutBoxTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Open();
    }
    cl::ustring LabelText(zyr::TXWSplashMain_Form& box, cl::ustring_view name) {
        return dynamic_cast<cl::TControl&>(*box.FindComponent(name)).Caption();
    }
};

TEST_F(AboutBoxTest, ShowsTheVersionRecordOverOurLogo) {
    zyr::TXWSplashMain_Form box(&Form(), nullptr);
    EXPECT_EQ(LabelText(box, u"AppName_Label"), u"Z-Y-R");
    EXPECT_EQ(LabelText(box, u"AppSubName_Label"), u"");
    EXPECT_EQ(LabelText(box, u"AppVersion_Label"), u"v1.55.0711");
    // The same version as the main window's caption.
    EXPECT_EQ(Form().Caption(), u"Z-Y-R " + LabelText(box, u"AppVersion_Label"));
    auto* logo = dynamic_cast<gdip::TGDIPPicture*>(box.Logo().Picture().Graphic());
    ASSERT_NE(logo, nullptr);
    EXPECT_FALSE(logo->Empty());
    EXPECT_EQ(logo->Width(), 379);
}

// The three labels are black, shadowed in one colour: the name large with the
// widest shadow, the version bold and to the right.
TEST_F(AboutBoxTest, TheLabelsAreBlackWithTheirShadows) {
    zyr::TXWSplashMain_Form box(&Form(), nullptr);
    const struct {
        const char16_t* name;
        int shadowSize;
        bool bold;
        cl::TAlignment alignment;
    } labels[] = {
        {u"AppName_Label", 5, true, cl::taLeftJustify},
        {u"AppSubName_Label", 3, false, cl::taLeftJustify},
        {u"AppVersion_Label", 3, true, cl::taRightJustify},
    };
    for (const auto& l : labels) {
        SCOPED_TRACE(cl::Utf8Encode(l.name));
        auto* label = dynamic_cast<skincontrols::TbsSkinShadowLabel*>(box.FindComponent(l.name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->ShadowSize(), l.shadowSize);
        EXPECT_EQ(label->ShadowColor(), 9665126);
        EXPECT_EQ(label->Font().Color(), cl::clBlack);
        EXPECT_EQ(label->Font().Style().Contains(cl::fsBold), l.bold);
        EXPECT_EQ(label->Alignment(), l.alignment);
    }
    const auto& name = dynamic_cast<cl::TControl&>(*box.FindComponent(u"AppName_Label"));
    const auto& version = dynamic_cast<cl::TControl&>(*box.FindComponent(u"AppVersion_Label"));
    EXPECT_GT(name.Height(), version.Height()) << "the name is the large one";
}

// The box in the main window's first skin, as the info link shows it, in
// each language.
TEST_F(AboutBoxTest, PicturesInTheFirstSkin) {
    const struct {
        xw::TXWLangSet lang;
        const char* picture;
    } cases[] = {{xw::ls_EN, "about_en.png"}, {xw::ls_PL, "about_pl.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        Form().SetLangSet(c.lang);
        zyr::TXWSplashMain_Form box(&Form(), &Form().Skins().Hints());
        box.Show();
        wintest::App().ProcessMessages();
        // A tool window without border icons: the skin's dialog close button alone.
        EXPECT_EQ(ShownCaptionButtons(box), "dialogclosebutton");
        box.Repaint();
        const auto shot = testing_support::ScreenCapture::FromWindow(box.Handle());
        shot.SavePng(testing_support::ScreenshotPath("app", c.picture));
    }
    Form().SetLangSet(xw::ls_EN);
}

TEST_F(AboutBoxTest, EscAndAClickCloseIt) {
    const struct {
        const char* how;
        std::function<void(zyr::TXWSplashMain_Form&)> act;
    } cases[] = {
        {"Esc", [](zyr::TXWSplashMain_Form& box) { box.Perform(WM_KEYDOWN, VK_ESCAPE, 0); }},
        {"a click on the logo", [](zyr::TXWSplashMain_Form& box) { box.Logo().Click(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        zyr::TXWSplashMain_Form box(&Form(), nullptr);
        box.Show();
        ASSERT_TRUE(box.Visible());
        c.act(box);
        EXPECT_FALSE(box.Visible());
    }
}

bool aboutBoxSeen = false;
// What the box opened by the link wore: its skin's stored package and
// whether its frame asked for any border icon.
skincore::TbsCompressedStoredSkin* aboutBoxPackage = nullptr;
bool aboutBoxHasBorderIcons = true;

void RecordAboutBoxFrame() {
    for (int i = 0; i < cl::Screen->FormCount(); ++i) {
        auto* box = dynamic_cast<zyr::TXWSplashMain_Form*>(cl::Screen->Forms(i));
        if (box == nullptr) continue;
        auto* frame = dynamic_cast<skinforms::TbsBusinessSkinForm*>(box->FindComponent(u"bsSkinForm1"));
        if (frame == nullptr) return;
        if (frame->SkinData() != nullptr) aboutBoxPackage = frame->SkinData()->CompressedStoredSkin();
        const skinframe::BorderIcons icons = frame->BorderIcons();
        aboutBoxHasBorderIcons =
            icons.SystemMenu || icons.Minimize || icons.Maximize || icons.RollUp || icons.MinimizeToTray;
    }
}

// A timer callback of the platform's, so in its calling convention on 32 bits
// too: Esc to the active window once it is not the main window.
void CALLBACK CloseAboutBoxWhenShown(HWND, UINT, UINT_PTR, DWORD) {
    const HWND active = ::GetActiveWindow();
    if (active == nullptr) return;
    wchar_t text[64] = {};
    ::GetWindowTextW(active, text, 64);
    if (cl::ustring(reinterpret_cast<const char16_t*>(text)).starts_with(u"Z-Y-R")) return;
    aboutBoxSeen = true;
    RecordAboutBoxFrame();
    ::PostMessageW(active, WM_KEYDOWN, VK_ESCAPE, 0);
}

// The link opens the box modally, in the first of the published skins and
// without border icons; Esc sent once it shows ends the modal loop.
TEST_F(AboutBoxTest, TheInfoLinkOpensItModallyInTheFirstSkin) {
    aboutBoxSeen = false;
    aboutBoxPackage = nullptr;
    aboutBoxHasBorderIcons = true;
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 10, CloseAboutBoxWhenShown);
    Form().InfoLabelClick();
    ::KillTimer(nullptr, timer);
    EXPECT_TRUE(aboutBoxSeen);
    ASSERT_FALSE(xw::StoredSkins.empty());
    EXPECT_EQ(aboutBoxPackage, xw::StoredSkins[0]);
    EXPECT_FALSE(aboutBoxHasBorderIcons);
}

} // namespace
