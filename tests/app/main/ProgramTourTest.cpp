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
#include "app/main/VariableTree.h"
#include "app/progress/ProgressWindowSession.h"
#include "app/progress/TXWProgressForm.h"
#include "base/project/XWDialogs.h"
#include "base/project/XWSkin.h"
#include "base/spss/TXWSPSS.h"
#include "base/spss/TXWSPSSVarList.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/core/dialogs/DialogAnswerQueue.h"
#include "classlib/gui/actions/TBasicAction.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/text/win/WideText.h"
#include "questions/TZyrProject.h"
#include "skin/adapter/dialogs/TbsMessageForm.h"
#include "skin/adapter/dialogs/TbsSkinMessage.h"
#include "skin/adapter/filedialogs/TbsOpenDlgForm.h"
#include "skin/adapter/filedialogs/TbsSkinOpenDialog.h"
#include "skin/adapter/shell/ShellFoldersSession.h"
#include "skin/controls/buttons/TbsSkinMenuSpeedButton.h"
#include "skin/controls/checks/TbsSkinCheckRadioBox.h"
#include "skin/core/data/TbsCompressedStoredSkin.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/forms/form/component/SkinFormMenus.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"
#include "skin/forms/menus/TbsSkinPopupWindow.h"
#include "tests/app/main/MainWindowSupport.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "treeview/text/TVStringTree.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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
// for messages: the picture is taken after a full repaint, once the screen
// holds it still.
void Picture(HWND window, const std::string& name) {
    Repaint(window);
    wintest::WaitUntilStill(window, 100);
    Capture(window, name);
}

// A modal window to picture: found once it shows, repainted once the screen
// has shown it the same for a few ticks of its own modal loop (its fade and
// first paints done), pictured when it holds still again, then cancelled.
struct ModalPicture {
    std::function<cl::TForm*()> find;
    std::string name;
    std::optional<testing_support::ScreenCapture> last{};
    int stillTicks = 0;
    bool repainted = false;
    bool taken = false;
};
ModalPicture* gModal = nullptr;

constexpr int kStillTicks = 3;

// Whether the window showed the same picture for kStillTicks ticks in a row.
bool HeldStill(ModalPicture& modal, HWND window) {
    testing_support::ScreenCapture shot = testing_support::ScreenCapture::FromWindow(window);
    modal.stillTicks = modal.last && wintest::SamePixels(*modal.last, shot) ? modal.stillTicks + 1 : 0;
    modal.last = std::move(shot);
    return modal.stillTicks >= kStillTicks;
}

void CALLBACK TakeModalPicture(HWND, UINT, UINT_PTR id, DWORD) {
    if (gModal == nullptr || gModal->taken) return;
    cl::TForm* form = gModal->find();
    if (form == nullptr || !form->HandleAllocated() || !::IsWindowVisible(form->Handle())) return;
    if (!HeldStill(*gModal, form->Handle())) return;
    if (!gModal->repainted) {
        Repaint(form->Handle());
        gModal->repainted = true;
        gModal->stillTicks = 0;
        return;
    }
    ::KillTimer(nullptr, id);
    gModal->taken = true;
    // The program's dialogs and message boxes show the skin's dialog close
    // button alone.
    EXPECT_EQ(ShownCaptionButtons(*form), "dialogclosebutton") << gModal->name;
    Capture(form->Handle(), gModal->name);
    form->SetModalResult(cl::mrCancel);
}

// The top level of the open skinned menu once a picture can show it: its
// lines are items of root, its window is visible, on top of the screen at its
// middle and has no paint pending. nullptr until then.
HWND ShownMenuWindow(skinforms::SkinMenuHost* host, const cl::TMenuItem& root) {
    if (host == nullptr) return nullptr;
    skinforms::TbsSkinPopupWindow* top = host->Engine().TopWindow();
    if (top == nullptr || !top->HandleAllocated() || top->Level().Count() == 0) return nullptr;
    const cl::TMenuItem* item = &top->LineItem(0);
    while (item->Parent() != nullptr) item = item->Parent();
    if (item != &root) return nullptr;
    const HWND window = top->Handle();
    RECT r{};
    if (!::IsWindowVisible(window) || !::GetWindowRect(window, &r)) return nullptr;
    if (::WindowFromPoint(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}) != window) return nullptr;
    return ::GetUpdateRect(window, nullptr, FALSE) ? nullptr : window;
}

// What the window paints of its client area by itself, off the screen.
testing_support::ScreenCapture OwnPainting(HWND window) {
    RECT client{};
    ::GetClientRect(window, &client);
    const int width = client.right;
    const int height = client.bottom;
    const cl::UniqueMemoryDC dc(::CreateCompatibleDC(nullptr));
    void* bits = nullptr;
    const cl::UniqueBitmap dib = testing_support::CreateDib(dc.Get(), width, height, &bits);
    const HGDIOBJ old = ::SelectObject(dc.Get(), dib.Get());
    ::SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.Get()), PRF_CLIENT);
    ::GdiFlush();
    ::SelectObject(dc.Get(), old);
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    return testing_support::ScreenCapture::FromPixels(
        width, height, std::vector<std::uint32_t>(pixels, pixels + std::size_t(width) * height));
}

// Whether shot, of area, shows the menu window as it paints itself: nearly
// every pixel of its client area is on the screen as painted (its lit line
// may change between the two).
bool ShowsMenu(const testing_support::ScreenCapture& shot, const RECT& area, HWND menu) {
    const testing_support::ScreenCapture own = OwnPainting(menu);
    POINT origin{0, 0};
    ::ClientToScreen(menu, &origin);
    int same = 0;
    for (int y = 0; y < own.Height(); ++y)
        for (int x = 0; x < own.Width(); ++x) {
            const int sx = origin.x + x - area.left;
            const int sy = origin.y + y - area.top;
            if (sx < 0 || sy < 0 || sx >= shot.Width() || sy >= shot.Height()) continue;
            if ((shot.Pixel(sx, sy) & 0xFFFFFF) == (own.Pixel(x, y) & 0xFFFFFF)) ++same;
        }
    const int all = own.Width() * own.Height();
    return all > 0 && same * 10 >= all * 9;
}

// Opens a menu and pictures area of the screen (screen coordinates, or the
// window's rectangle when area is nullptr) with it: taken once the menu's
// top level of root shows and the screen shows it as it paints itself, within a
// deadline. A picture without its menu fails. Returns the menu window's
// screen rectangle, empty when it never showed.
RECT PictureMenu(const std::string& name, HWND window, skinforms::SkinMenuHost* host, const cl::TMenuItem& root,
                 const std::function<void()>& open, const std::function<RECT(const RECT&)>& area = {}) {
    constexpr int kDeadlineMs = 5000;
    open();
    HWND menu = nullptr;
    const bool shown = wintest::PumpUntil([&] { return (menu = ShownMenuWindow(host, root)) != nullptr; }, kDeadlineMs);
    EXPECT_TRUE(shown) << name << ": no menu showed";
    if (!shown) return RECT{};
    RECT menuRect{};
    ::GetWindowRect(menu, &menuRect);
    RECT pictured{};
    ::GetWindowRect(window, &pictured);
    if (area) pictured = area(menuRect);
    auto shot = testing_support::ScreenCapture::FromScreen(pictured);
    const bool painted = wintest::PumpUntil(
        [&] {
            shot = testing_support::ScreenCapture::FromScreen(pictured);
            return ShowsMenu(shot, pictured, menu);
        },
        kDeadlineMs);
    EXPECT_TRUE(painted) << name << ": the picture shows no menu";
    EXPECT_TRUE(shot.SavePng(TourPath(name))) << name;
    return menuRect;
}

// A drop menu shows below its anchor, from the anchor's left edge.
void ExpectBelow(const RECT& menu, cl::TPoint corner, const std::string& name) {
    EXPECT_EQ(menu.left, corner.X) << name;
    EXPECT_EQ(menu.top, corner.Y) << name;
}

// Runs command, which shows a modal window that find answers, and pictures it.
void PictureModal(const std::string& name, std::function<cl::TForm*()> find, const std::function<void()>& command) {
    ModalPicture modal{std::move(find), name};
    gModal = &modal;
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 30, TakeModalPicture);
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
    // A menu of the main window as the user drops it: by open, under the
    // anchor's corner (screen coordinates).
    void KeepMenu(const char16_t* menu, const std::string& name, const std::function<void()>& open,
                  const std::function<cl::TPoint()>& anchor) {
        auto& popup = Form().Part<skinforms::TbsSkinPopupMenu>(menu);
        ::SetForegroundWindow(Form().Handle());
        wintest::App().ProcessMessages();
        const RECT shown = PictureMenu(name + suffix_, Form().Handle(), popup.Host(), popup.Items(), open);
        ExpectBelow(shown, anchor(), name + suffix_);
        if (popup.Host()) popup.Host()->CloseMenu();
        wintest::App().ProcessMessages();
    }
    // The menu a drop button drops.
    void KeepDropMenu(const char16_t* menu, const char16_t* button, const std::string& name) {
        auto& drop = Part<cl::TControl>(button);
        ASSERT_TRUE(drop.Visible() && drop.Enabled()) << name;
        KeepMenu(
            menu, name, [&drop] { drop.Click(); },
            [&drop] {
                return drop.ClientToScreen({0, drop.ClientHeight()});
            });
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
        ::SetForegroundWindow(Form().Handle());
        wintest::App().ProcessMessages();
        // The menu is a window of its own beside the frame: the screen shows both.
        const auto frameAndMenu = [this](const RECT& menu) {
            RECT frame{};
            ::GetWindowRect(Form().Handle(), &frame);
            RECT area{frame.left, frame.top, frame.left + 320, frame.top + 160};
            ::UnionRect(&area, &area, &menu);
            return area;
        };
        PictureMenu(
            "menu_system" + suffix_, Form().Handle(), &skinForm.Menus().Host(), skinForm.Menus().SysMenu().Items(),
            [&skinForm] { EXPECT_TRUE(skinForm.PopupSysMenuAtButton()); }, frameAndMenu);
        skinForm.Menus().Host().CloseMenu();
        wintest::App().ProcessMessages();
    }
    // Rows picked as a click and Shift+click pick them: the first focused.
    void ClickRows(const std::vector<tv::PVNode>& rows) {
        Tree().SetFocusedNode(rows.front());
        Select(rows);
    }
    // The frequencies of row, focused and picked, asked with Space.
    void ShowFrequenciesOf(tv::PVNode row) {
        ASSERT_NE(row, nullptr);
        ClickRows({row});
        char16_t space = u' ';
        cl::CallOutLast(Tree().OnKeyPress, &Tree(), space);
        ASSERT_EQ(Part<cl::TControl>(u"GetFreqVar_Label").Caption(), Tree().Text(row, Tree().Header().MainColumn()));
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
    const std::string sav = CopySavFixture("sample.sav", FreshFolder(suffix_));
    OpenData(sav);
    KeepMain("main_data");

    // The frequencies of a labelled variable, table and chart.
    ShowFrequenciesOf(RootRows()[4]);
    KeepMain("main_frequencies");

    KeepDropMenu(u"QSNG_PopupMenu", u"QSNGDrop_Button", "menu_single");
    KeepDropMenu(u"QMLT_PopupMenu", u"QMLTDrop_Button", "menu_multi");
    // The tree's menu from the keyboard, below the focused row's text.
    KeepMenu(
        u"QALL_PopupMenu", "menu_all",
        [this] {
            WORD key = VK_APPS;
            cl::CallOutLast(Tree().OnKeyDown, &Tree(), key, cl::TShiftState{});
        },
        [this] {
            const cl::TRect row = Tree().GetDisplayRect(Tree().FocusedNode(), Tree().Header().MainColumn(), true);
            return Tree().ClientToScreen({row.Left, row.Bottom});
        });
    auto& save = Part<skincontrols::TbsSkinMenuSpeedButton>(u"ZyrSave_Button");
    KeepMenu(
        u"ZyrSaveAs_PopupMenu", "menu_save_as", [&save] { save.TrackMenu(); },
        [&save] {
            return save.ClientToScreen({0, save.ClientHeight()});
        });

    ClickRows({RootRows()[1], RootRows()[2], RootRows()[3]});
    KeepToolDialog(u"QSCLAdd_Action", u"ZyrQScale_Form", "dialog_scale");
    ClickRows({RootRows()[1], RootRows()[2], RootRows()[3]});
    KeepToolDialog(u"QAVEAdd_Action", u"ZyrQMean_Form", "dialog_mean");
    ClickRows({RootRows()[1], RootRows()[2], RootRows()[3]});
    KeepToolDialog(u"QMLTAdd_Action", u"ZyrQMulti_Form", "dialog_multi");
    PictureModal(
        "dialog_scan" + suffix_,
        [this] { return dynamic_cast<cl::TForm*>(Form().FindComponent(u"ZyrAutoAssign_Form")); },
        [this] { Form().Part<cl::TControl>(u"AutoAssign_Button").Click(); });

    ClickRows({RootRows()[0], RootRows()[1], RootRows()[2]});
    Form().Part<cl::TBasicAction>(u"QMLTCVAdd_Action").Execute();
    ClickRows({RootRows()[1]});
    Form().Part<cl::TBasicAction>(u"QSNGAdd_Action").Execute();
    Tree().FullExpand();
    // The pictures of the window with questions show the frequencies of the
    // variable the tree has focused.
    ShowFrequenciesOf(Form().Vars().FindVarNode(Project().SPSS()->VarList()->VarByID(u"MYLABL")));
    KeepMain("main_questions");
    KeepEachSkin();
    // The output menu takes its item texts from the kind of output it drops for.
    auto& output = Part<cl::TControl>(u"VARSave_Button");
    KeepMenu(
        u"VARJOBSaveCopy_PopupMenu", "menu_output",
        [this, &output] { Form().Commands().PopupSaveCopy(zyr::TSaveCopy_Mode::sc_VARSave, output); },
        [&output] {
            return output.ClientToScreen({0, output.ClientHeight()});
        });

    Form().Part<cl::TControl>(u"Output_Button").Click();
    wintest::App().ProcessMessages();
    KeepMain("main_viewer");

    {
        zyr::TXWSplashMain_Form box(&Form(), &Form().Skins().Hints());
        box.Show();
        wintest::CaptureClientAsPainted(box);
        Picture(box.Handle(), "about" + suffix_);
    }
    {
        zyr::ProgressWindowSession session(u"", xw::ProgressCtrlSkinData);
        session.Progress().SetTxt(lang == xw::ls_PL ? u"Czytanie definicji pliku SAV..."
                                                    : u"Reading SAV file definition...");
        session.Progress().SetPos(40);
        wintest::CaptureClientAsPainted(*session.Window());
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
    // A name outside every code page lists whole beside it, in letters.
    const cl::ustring wide = Wide(sav);
    const cl::ustring japanese = wide.substr(0, wide.find_last_of(u'\\') + 1) + u"\u6771\u4eac.sav";
    ASSERT_TRUE(::CopyFileW(cl::WideChars(wide), cl::WideChars(japanese), FALSE));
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
