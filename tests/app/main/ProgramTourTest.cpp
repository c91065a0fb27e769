// A contact sheet of the whole program for review, in English and Polish and
// in the program's skins: the main window in each state and with each of its
// menus dropped, every dialog, the viewer, the about box, the progress window,
// the skinned open and save dialogs and a message box of each kind; the main
// window with questions once in each of the four stored skins. Modal
// windows are pictured from their own modal loop and cancelled.
#include "app/about/TXWSplashMainForm.h"
#include "app/main/MainSkins.h"
#include "app/main/ProjectCommands.h"
#include "app/main/SkinnedDialogHost.h"
#include "app/progress/ProgressWindowSession.h"
#include "app/progress/TXWProgressForm.h"
#include "base/project/XWDialogs.h"
#include "base/project/XWSkin.h"
#include "classlib/core/DialogAnswerQueue.h"
#include "classlib/gui/actions/TBasicAction.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "skin/adapter/dialogs/TbsMessageForm.h"
#include "skin/adapter/dialogs/TbsOpenDlgForm.h"
#include "skin/adapter/dialogs/TbsSkinMessage.h"
#include "skin/adapter/dialogs/TbsSkinOpenDialog.h"
#include "skin/adapter/shell/ShellFoldersSession.h"
#include "skin/controls/checks/TbsSkinCheckRadioBox.h"
#include "skin/core/data/TbsCompressedStoredSkin.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/forms/form/component/SkinFormMenus.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"
#include "tests/app/main/MainWindowSupport.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "treeview/text/TVStringTree.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace mainwindow;

namespace {

std::string TourPath(const std::string& name) {
    return testing_support::ScreenshotPath("app/tour", name + ".png");
}

void Repaint(HWND window) {
    ::RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// Pictures a window as the screen shows it.
void Capture(HWND window, const std::string& name) {
    const auto shot = testing_support::ScreenCapture::FromWindow(window);
    EXPECT_TRUE(shot.SavePng(TourPath(name))) << name;
    EXPECT_GT(shot.Width(), 100) << name;
}

// Wine copies a window's painting to the screen only while the thread waits
// for messages: the picture is taken after a full repaint and a short wait.
void Picture(HWND window, const std::string& name) {
    Repaint(window);
    wintest::PumpUntil([] { return false; }, 40);
    Capture(window, name);
}

// A modal window to picture: found once it shows, repainted after a few ticks
// of its own modal loop (its fade and first paints done), pictured two ticks
// later, then cancelled.
struct ModalPicture {
    std::function<cl::TForm*()> find;
    std::string name;
    int ticksShown = 0;
    bool taken = false;
};
ModalPicture* gModal = nullptr;

constexpr int kTicksBeforePicture = 4;

void CALLBACK TakeModalPicture(HWND, UINT, UINT_PTR id, DWORD) {
    if (gModal == nullptr || gModal->taken) return;
    cl::TForm* form = gModal->find();
    if (form == nullptr || !form->HandleAllocated() || !::IsWindowVisible(form->Handle())) return;
    ++gModal->ticksShown;
    if (gModal->ticksShown == kTicksBeforePicture) Repaint(form->Handle());
    if (gModal->ticksShown < kTicksBeforePicture + 2) return;
    ::KillTimer(nullptr, id);
    gModal->taken = true;
    // The program's dialogs and message boxes show the skin's dialog close
    // button alone.
    EXPECT_EQ(ShownCaptionButtons(*form), "dialogclosebutton") << gModal->name;
    Capture(form->Handle(), gModal->name);
    form->SetModalResult(cl::mrCancel);
}

// Runs command, which shows a modal window that find answers, and pictures it.
void PictureModal(const std::string& name, std::function<cl::TForm*()> find, const std::function<void()>& command) {
    ModalPicture modal{std::move(find), name};
    gModal = &modal;
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 40, TakeModalPicture);
    command();
    ::KillTimer(nullptr, timer);
    gModal = nullptr;
    EXPECT_TRUE(modal.taken) << name << " never showed";
}

// The skinned dialogs of the program, not the answer queue, while it lives.
class SkinnedDialogs {
public:
    SkinnedDialogs() {
        cl::DialogAnswerQueue::Enable(false);
        previous_ = xw::InstallDialogHost(std::make_unique<zyr::SkinnedDialogHost>(xw::CreatePlatformDialogHost()));
        skinadapter::TbsSkinMessage::OnBeforeShowModal = [this](skinadapter::TbsMessageForm& form) { message = &form; };
        skinadapter::TbsSkinOpenDialog::OnBeforeShowModal = [this](skinadapter::TbsOpenDlgForm& form) { file = &form; };
    }
    SkinnedDialogs(const SkinnedDialogs&) = delete;
    SkinnedDialogs& operator=(const SkinnedDialogs&) = delete;
    ~SkinnedDialogs() {
        skinadapter::TbsSkinMessage::OnBeforeShowModal = {};
        skinadapter::TbsSkinOpenDialog::OnBeforeShowModal = {};
        xw::InstallDialogHost(std::move(previous_));
        cl::DialogAnswerQueue::Enable(true);
    }
    cl::TForm* message = nullptr;
    cl::TForm* file = nullptr;

private:
    std::unique_ptr<xw::DialogHost> previous_;
};

class ProgramTourTest : public MainWindowTest {
protected:
    void KeepMain(const std::string& name) {
        ::SetForegroundWindow(Form().Handle());
        wintest::App().ProcessMessages();
        Picture(Form().Handle(), name + suffix_);
    }
    // A tool dialog of the main window, opened by its action over the selection.
    void KeepToolDialog(const char16_t* action, const char16_t* dialog, const std::string& name) {
        PictureModal(
            name + suffix_, [this, dialog] { return dynamic_cast<cl::TForm*>(Form().FindComponent(dialog)); },
            [&] { Form().Part<cl::TBasicAction>(action).Execute(); });
        wintest::App().ProcessMessages();
    }
    void KeepMenu(const char16_t* menu, const std::string& name) {
        auto& popup = Form().Part<skinforms::TbsSkinPopupMenu>(menu);
        const cl::TPoint at = Form().ClientToScreen({300, 120});
        popup.Popup(at.X, at.Y);
        wintest::PumpUntil([] { return false; }, 60);
        KeepMain(name);
        if (popup.Host()) popup.Host()->CloseMenu();
        wintest::App().ProcessMessages();
    }
    // The main window in each stored skin: panels, form and controls all take
    // the one skin, then each role gets its own back.
    void KeepEachSkin() {
        const zyr::MainSkins& skins = Form().Skins();
        skincore::TbsSkinData* roles[] = {&skins.Panels(), &skins.Form(), &skins.Controls()};
        std::vector<skincore::TbsCompressedStoredSkin*> own;
        for (skincore::TbsSkinData* role : roles) own.push_back(role->CompressedStoredSkin());
        for (int i = 0; i < xw::kStoredSkinCount; ++i) {
            for (skincore::TbsSkinData* role : roles) role->SetCompressedStoredSkin(xw::StoredSkins.at(i));
            wintest::App().ProcessMessages();
            KeepMain("main_skin" + std::to_string(i + 2));
        }
        for (size_t r = 0; r < own.size(); ++r) roles[r]->SetCompressedStoredSkin(own[r]);
        wintest::App().ProcessMessages();
    }
    // The system menu below its caption button, in the window's language.
    void KeepSystemMenu() {
        auto& skinForm = Form().Part<skinforms::TbsBusinessSkinForm>(u"bsSkinForm1");
        ASSERT_TRUE(skinForm.PopupSysMenuAtButton());
        wintest::PumpUntil([] { return false; }, 60);
        ::SetForegroundWindow(Form().Handle());
        wintest::App().ProcessMessages();
        Repaint(Form().Handle());
        wintest::PumpUntil([] { return false; }, 40);
        // The menu is a window of its own beside the frame: the screen shows both.
        RECT frame{};
        ::GetWindowRect(Form().Handle(), &frame);
        const auto shot =
            testing_support::ScreenCapture::FromScreen(RECT{frame.left, frame.top, frame.left + 320, frame.top + 160});
        EXPECT_TRUE(shot.SavePng(TourPath("menu_system" + suffix_)));
        skinForm.Menus().Host().CloseMenu();
        wintest::App().ProcessMessages();
    }
    void TourOf(xw::TXWLangSet lang);

    std::string suffix_;
};

void ProgramTourTest::TourOf(xw::TXWLangSet lang) {
    Open();
    // As the user switches: by the flag's radio button.
    if (lang == xw::ls_PL) Part<skincontrols::TbsSkinCheckRadioBox>(u"FlagPL_Radio").Toggle();
    KeepMain("main_empty");
    KeepSystemMenu();
    OpenData(CopySavFixture("sample.sav", FreshFolder(suffix_)));
    KeepMain("main_data");

    // The frequencies of a labelled variable, table and chart.
    Tree().SetFocusedNode(RootRows()[4]);
    char16_t space = u' ';
    Tree().OnKeyPress(&Tree(), space);
    KeepMain("main_frequencies");

    for (const auto& [menu, name] :
         {std::pair{u"QSNG_PopupMenu", "menu_single"}, std::pair{u"QMLT_PopupMenu", "menu_multi"},
          std::pair{u"QALL_PopupMenu", "menu_all"}, std::pair{u"ZyrSaveAs_PopupMenu", "menu_save_as"}})
        KeepMenu(menu, name);

    Select({RootRows()[1], RootRows()[2], RootRows()[3]});
    KeepToolDialog(u"QSCLAdd_Action", u"ZyrQScale_Form", "dialog_scale");
    Select({RootRows()[1], RootRows()[2], RootRows()[3]});
    KeepToolDialog(u"QAVEAdd_Action", u"ZyrQMean_Form", "dialog_mean");
    Select({RootRows()[1], RootRows()[2], RootRows()[3]});
    KeepToolDialog(u"QMLTAdd_Action", u"ZyrQMulti_Form", "dialog_multi");
    PictureModal(
        "dialog_scan" + suffix_,
        [this] { return dynamic_cast<cl::TForm*>(Form().FindComponent(u"ZyrAutoAssign_Form")); },
        [this] { Form().Part<cl::TControl>(u"AutoAssign_Button").Click(); });

    Select({RootRows()[0], RootRows()[1], RootRows()[2]});
    Form().Part<cl::TBasicAction>(u"QMLTCVAdd_Action").Execute();
    Select({RootRows()[1]});
    Form().Part<cl::TBasicAction>(u"QSNGAdd_Action").Execute();
    Tree().FullExpand();
    KeepMain("main_questions");
    KeepEachSkin();
    // The output menu takes its item texts from the kind of output it drops for.
    Form().Commands().PopupSaveCopy(zyr::TSaveCopy_Mode::sc_VARSave, Part<cl::TControl>(u"VARSave_Button"));
    wintest::PumpUntil([] { return false; }, 60);
    KeepMain("menu_output");
    Form().Part<skinforms::TbsSkinPopupMenu>(u"VARJOBSaveCopy_PopupMenu").Host()->CloseMenu();
    wintest::App().ProcessMessages();

    Form().Part<cl::TControl>(u"Output_Button").Click();
    wintest::App().ProcessMessages();
    KeepMain("main_viewer");

    {
        zyr::TXWSplashMain_Form box(&Form(), &Form().Skins().Hints());
        box.Show();
        wintest::PumpUntil([] { return false; }, 60);
        Picture(box.Handle(), "about" + suffix_);
    }
    {
        zyr::ProgressWindowSession session(u"", xw::ProgressCtrlSkinData);
        session.Progress().SetTxt(lang == xw::ls_PL ? u"Czytanie definicji pliku SAV..."
                                                    : u"Reading SAV file definition...");
        session.Progress().SetPos(40);
        wintest::PumpUntil([] { return false; }, 60);
        Picture(session.Window()->Handle(), "progress" + suffix_);
    }

    SkinnedDialogs dialogs;
    const struct {
        const char* name;
        xw::TMsgDlgType type;
        xw::TMsgDlgButtons buttons;
        const char16_t* english;
        const char16_t* polish;
    } messages[] = {
        {"message_warning", xw::mtWarning, {xw::mbOK}, u"The file will be overwritten.", u"Plik zostanie nadpisany."},
        {"message_error",
         xw::mtError,
         {xw::mbOK},
         u"The project file could not be read.",
         u"Nie można odczytać pliku projektu."},
        {"message_information", xw::mtInformation, {xw::mbOK}, u"Done.", u"Gotowe."},
        {"message_confirmation",
         xw::mtConfirmation,
         {xw::mbYes, xw::mbNo, xw::mbCancel},
         u"Save the changes to the project?",
         u"Zapisać zmiany w projekcie?"},
    };
    for (const auto& m : messages)
        PictureModal(
            m.name + suffix_, [&dialogs] { return dialogs.message; },
            [&] { xw::SkinMessageBox(lang == xw::ls_PL ? m.polish : m.english, m.type, m.buttons); });
    PictureModal(
        "dialog_open" + suffix_, [&dialogs] { return dialogs.file; }, [this] { Form().Commands().OpenData(); });
    dialogs.file = nullptr;
    PictureModal(
        "dialog_save" + suffix_, [&dialogs] { return dialogs.file; }, [this] { Form().Commands().Save(true); });
    Close();
}

TEST_F(ProgramTourTest, PicturesEveryWindowInEnglishAndPolish) {
    // The file dialogs' shell folders, as the program's entry opens them.
    skinadapter::ShellFoldersSession shellFolders;
    for (const auto& [lang, suffix] : {std::pair{xw::ls_EN, "_en"}, std::pair{xw::ls_PL, "_pl"}}) {
        SCOPED_TRACE(suffix);
        suffix_ = suffix;
        TourOf(lang);
    }
}

} // namespace
