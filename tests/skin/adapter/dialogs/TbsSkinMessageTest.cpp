// The skinned message dialog in windows under Wine: modal runs answered by
// real keys, the buttons' order and roles, captions from the Polish UI
// strings, a very long message wrapped with nothing cut, and pictures of each
// kind of message in English and Polish in the program's skins.
#include "skin/adapter/dialogs/TbsSkinMessage.h"

#include "classlib/text/StrUtils.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/graphics/TFont.h"
#include "skin/adapter/dialogs/MessageTextBox.h"
#include "skin/adapter/dialogs/TbsMessageForm.h"
#include "skin/adapter/hooks/TbsaScrollSubclass.h"
#include "skin/adapter/hooks/TbsaSkinAdapter.h"
#include "skin/adapter/hooks/TbsaSkinManager.h"
#include "skin/adapter/hooks/TbsaWinScroll.h"
#include "skin/controls/buttons/TbsSkinButton.h"
#include "skin/controls/checks/TbsSkinCheckRadioBox.h"
#include "skin/controls/labels/TbsSkinStdLabel.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/elements/TbsDataSkinCheckRadioControl.h"
#include "skin/core/skins/ProgramUiStrings.h"
#include "skin/core/strings/TbsResourceStrData.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "tests/support/FreeWatch.h"
#include "tests/support/FreedMemoryScrub.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/TakenInput.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/PolishUiStrings.h"
#include "tests/support/gui/skin/ProgramSkin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using skinadapter::TbsMessageForm;
using skinadapter::TbsSkinMessage;
using enum cl::TMsgDlgBtn;
using enum cl::TMsgDlgType;

namespace {

WORD gKeyToPress = 0;
TbsMessageForm* gRunning = nullptr;
UINT_PTR gPressTimer = 0;
UINT_PTR gGiveUpTimer = 0;
constexpr int kNoAnswer = 99;
// The keys this thread took since the key was pressed.
std::unique_ptr<testing_support::TakenInput> gTaken;
// When a message that never took its key is given up.
ULONGLONG gGiveUpAt = 0;

// Presses the key once the message is the window that takes keys: a key
// sent before the platform has activated it would go to no one.
void CALLBACK PressKey(HWND, UINT, UINT_PTR id, DWORD) {
    if (!gRunning || !gRunning->HandleAllocated() || ::GetForegroundWindow() != gRunning->Handle()) return;
    ::KillTimer(nullptr, id);
    gPressTimer = 0;
    gTaken = std::make_unique<testing_support::TakenInput>();
    INPUT input[2]{};
    input[0].type = input[1].type = INPUT_KEYBOARD;
    input[0].ki.wVk = input[1].ki.wVk = gKeyToPress;
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, input, sizeof(INPUT));
}

// Gives up on a message still open once its modal loop has handled the key
// (a tick comes when nothing waits in the queue), or after four seconds.
void CALLBACK GiveUp(HWND, UINT, UINT_PTR id, DWORD) {
    const bool keyHandled = gTaken && gTaken->KeyUpTakenSince(0, gKeyToPress);
    if (!keyHandled && ::GetTickCount64() < gGiveUpAt) return;
    ::KillTimer(nullptr, id);
    gGiveUpTimer = 0;
    gTaken.reset();
    if (gPressTimer) ::KillTimer(nullptr, gPressTimer);
    gPressTimer = 0;
    if (gRunning && gRunning->ModalResult() == cl::mrNone) gRunning->SetModalResult(kNoAnswer);
}

using testing_support::PolishUiStrings;

} // namespace

class SkinMessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        wintest::App();
        message.SetSkinData(&testing_support::ProgramSkin(0));
        message.SetCtrlSkinData(&testing_support::ProgramSkin(0));
    }
    void TearDown() override { TbsSkinMessage::OnBeforeShowModal = {}; }

    skincontrols::TbsSkinButton* ButtonOf(TbsMessageForm& form, cl::ustring_view name) {
        return dynamic_cast<skincontrols::TbsSkinButton*>(form.FindComponent(name));
    }

    TbsSkinMessage message;
};

TEST_F(SkinMessageTest, ModalRunsAnswerEnterAndEscWithTheirButtons) {
    struct Case {
        const char* name;
        cl::TMsgDlgButtons buttons;
        WORD key;
        int expected;
    };
    const Case cases[]{
        {"yes no cancel, Esc", {mbYes, mbNo, mbCancel}, VK_ESCAPE, 2},
        {"yes no cancel, Enter", {mbYes, mbNo, mbCancel}, VK_RETURN, 6},
        {"yes no, Esc", {mbYes, mbNo}, VK_ESCAPE, 7},
        {"ok, Enter", {mbOK}, VK_RETURN, 1},
        {"ok, Esc", {mbOK}, VK_ESCAPE, 1},
        {"yes alone, Esc does nothing", {mbYes}, VK_ESCAPE, kNoAnswer},
    };
    for (const Case& c : cases) {
        gKeyToPress = c.key;
        TbsSkinMessage::OnBeforeShowModal = [](TbsMessageForm& form) {
            gRunning = &form;
            gPressTimer = ::SetTimer(nullptr, 0, 10, PressKey);
            gGiveUpAt = ::GetTickCount64() + 4000;
            gGiveUpTimer = ::SetTimer(nullptr, 0, 10, GiveUp);
        };
        EXPECT_EQ(message.MessageDlg(u"Close the project?", mtConfirmation, c.buttons, 0), c.expected) << c.name;
        gRunning = nullptr;
        if (gGiveUpTimer) ::KillTimer(nullptr, gGiveUpTimer);
        gGiveUpTimer = 0;
        gTaken.reset();
    }
}

TEST_F(SkinMessageTest, ButtonsStandInTheirOrderWithTheirRoles) {
    auto form = message.CreateSkinMessageForm(u"Save the changes?", nullptr, mtConfirmation, {mbCancel, mbNo, mbYes},
                                              skinadapter::kMessageCentred, skinadapter::kMessageCentred);
    auto* yes = ButtonOf(*form, u"Yes");
    auto* no = ButtonOf(*form, u"No");
    auto* cancel = ButtonOf(*form, u"Cancel");
    ASSERT_TRUE(yes && no && cancel);
    EXPECT_LT(yes->Left(), no->Left());
    EXPECT_LT(no->Left(), cancel->Left());
    EXPECT_EQ(yes->Left() + cancel->Left() + cancel->Width(), form->ClientWidth()) << "the row is centred";
    EXPECT_TRUE(yes->Default());
    EXPECT_TRUE(cancel->Cancel());
    EXPECT_FALSE(no->Cancel());
    EXPECT_EQ(yes->ModalResult(), 6);
    EXPECT_EQ(form->Caption(), u"Confirm");
}

TEST_F(SkinMessageTest, PolishCaptionsComeFromTheUiStrings) {
    PolishUiStrings polish(testing_support::ProgramSkin(0));
    auto form = message.CreateSkinMessageForm(u"Zamknąć projekt?", nullptr, mtConfirmation, {mbYes, mbNo, mbCancel},
                                              skinadapter::kMessageCentred, skinadapter::kMessageCentred);
    EXPECT_EQ(ButtonOf(*form, u"Yes")->Caption(), u"&Tak");
    EXPECT_EQ(ButtonOf(*form, u"No")->Caption(), u"&Nie");
    EXPECT_EQ(ButtonOf(*form, u"Cancel")->Caption(), u"Anuluj");
    EXPECT_EQ(form->Caption(), u"Potwierdzenie");
}

TEST_F(SkinMessageTest, VeryLongMessageWrapsAndNothingIsCut) {
    cl::ustring text;
    while (text.size() < 3000) text += u"The data file could not be read at this place of the record. ";
    text.resize(3000);
    auto form = message.CreateSkinMessageForm(text, nullptr, mtError, {mbOK}, skinadapter::kMessageCentred,
                                              skinadapter::kMessageCentred);
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_LE(form->Width(), work.right - work.left);
    skincontrols::TbsSkinStdLabel& label = *form->Message;
    EXPECT_LE(label.Left() + label.Width(), form->ClientWidth());
    EXPECT_GT(label.Height(), 5 * 14) << "many lines";
    auto* ok = ButtonOf(*form, u"OK");
    EXPECT_GE(ok->Top(), label.Top() + label.Height()) << "the buttons stay below the text";

    form->Show();
    // The whole text, wrapped at the label's width in the label's font, fits its height.
    HDC dc = ::GetDC(form->Handle());
    label.Canvas().SetHandle(dc);
    label.Canvas().Font().Assign(label.Font());
    RECT need{0, 0, label.Width(), 0};
    const std::wstring wide(text.begin(), text.end());
    ::SelectObject(dc, label.Canvas().Font().Handle());
    ::DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &need, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    label.Canvas().SetHandle(nullptr);
    ::ReleaseDC(form->Handle(), dc);
    EXPECT_LE(need.bottom, label.Height() + 14);
    form->Hide();
}

TEST_F(SkinMessageTest, AMessageWithALongPathStaysOnTheScreen) {
    // The program's read error with a path of 239 characters, one word the
    // wrapping alone cannot narrow.
    cl::ustring path = u"C:\\";
    while (path.size() < 230) path += u"survey data\\wave";
    path.resize(230);
    path += u"\\data.sav";
    ASSERT_EQ(path.size(), 239u);
    cl::ustring folderless(239, u'x');
    for (const bool isPath : {true, false}) {
        const cl::ustring& name = isPath ? path : folderless;
        const cl::ustring text = u"Error while reading file:\r\n" + name;
        auto form = message.CreateSkinMessageForm(text, nullptr, mtError, {mbOK}, skinadapter::kMessageCentred,
                                                  skinadapter::kMessageCentred);
        RECT work{};
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        EXPECT_LE(form->Width(), work.right - work.left);
        EXPECT_GE(form->Left(), work.left) << "each line starts on the screen";
        skincontrols::TbsSkinStdLabel& label = *form->Message;
        EXPECT_LE(label.Left() + label.Width(), form->ClientWidth());
        // Every character is still there, in order, only the line breaks added.
        cl::ustring shown = label.Caption();
        std::erase(shown, u'\r');
        std::erase(shown, u'\n');
        EXPECT_EQ(shown, u"Error while reading file:" + name);
        if (isPath) {
            form->Show();
            ASSERT_TRUE(wintest::WaitUntilOnScreen(form->Handle()));
            const auto shot = testing_support::ScreenCapture::FromWindow(form->Handle());
            EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin/adapter/dialogs", "message_long_path.png")));
            form->Hide();
        }
    }
}

TEST_F(SkinMessageTest, TheAlphaSettingsReachTheWindow) {
    message.AlphaBlend = true;
    message.AlphaBlendAnimation = true;
    message.AlphaBlendValue = 150;
    auto form = message.CreateSkinMessageForm(u"Seen through", nullptr, mtInformation, {mbOK},
                                              skinadapter::kMessageCentred, skinadapter::kMessageCentred);
    EXPECT_TRUE(form->BSF->Fade().AlphaBlend());
    EXPECT_TRUE(form->BSF->Fade().AlphaBlendAnimation());
    EXPECT_EQ(form->BSF->Fade().AlphaBlendValue(), 150);
}

TEST_F(SkinMessageTest, PicturesOfEachKindInEnglishAndPolish) {
    struct Kind {
        const char* name;
        cl::TMsgDlgType type;
        cl::TMsgDlgButtons buttons;
        const char16_t* english;
        const char16_t* polish;
        bool showAgain = false;
    };
    // The last two show every other button and the check box, with their
    // accelerators.
    const Kind kinds[]{
        {"warning", mtWarning, {mbOK}, u"The file will be overwritten.", u"Plik zostanie nadpisany."},
        {"error", mtError, {mbOK}, u"The project file could not be read.", u"Nie można odczytać pliku projektu."},
        {"information", mtInformation, {mbOK}, u"The variables were scanned.", u"Zmienne zostały przeskanowane."},
        {"confirmation",
         mtConfirmation,
         {mbYes, mbNo, mbCancel},
         u"Save the changes to the project?",
         u"Zapisać zmiany w projekcie?"},
        {"abort_retry",
         mtError,
         {mbAbort, mbRetry, mbIgnore, mbHelp},
         u"The disk is not ready.",
         u"Dysk nie jest gotowy.",
         true},
        {"to_all",
         mtConfirmation,
         {mbYes, mbNo, mbAll, mbNoToAll, mbYesToAll},
         u"Replace the existing questions?",
         u"Zastąpić istniejące pytania?"},
    };
    for (int skin = 0; skin < testing_support::kProgramSkins; ++skin) {
        skincore::TbsSkinData& data = testing_support::ProgramSkin(skin);
        message.SetSkinData(&data);
        message.SetCtrlSkinData(&data);
        for (const bool inPolish : {false, true}) {
            std::unique_ptr<PolishUiStrings> polish = inPolish ? std::make_unique<PolishUiStrings>(data) : nullptr;
            for (const Kind& kind : kinds) {
                message.ShowAgainFlag = kind.showAgain;
                auto form = message.CreateSkinMessageForm(inPolish ? kind.polish : kind.english, nullptr, kind.type,
                                                          kind.buttons, 40, 40);
                form->Show();
                ASSERT_TRUE(wintest::WaitUntilOnScreen(form->Handle()));
                const auto shot = testing_support::ScreenCapture::FromWindow(form->Handle());
                EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath(
                    "skin_adapter", std::string("message_") + kind.name + (inPolish ? "_pl" : "_en") + "_skin" +
                                        std::to_string(skin) + ".png")));
                form->Hide();
            }
        }
    }
    message.ShowAgainFlag = false;
}

namespace {

// The window is answered OK as soon as it shows; the posted message wakes the
// modal loop.
void AnswerOkOnShow(TbsMessageForm& form) {
    form.OnShow = [&form](cl::TObject*) {
        form.SetModalResult(cl::mrOk);
        ::PostMessageW(form.Handle(), WM_NULL, 0, 0);
    };
}

// A list of one 48 x 48 picture, larger than the system icons.
struct BigPictures {
    BigPictures() : list(nullptr, 48, 48) {
        cl::TBitmap bitmap(48, 48);
        bitmap.Canvas().Brush().SetColor(cl::clRed);
        bitmap.Canvas().FillRect(cl::Rect(0, 0, 48, 48));
        list.Add(bitmap, nullptr);
    }
    cl::TCustomImageList list;
};

} // namespace

// The caller's picture stands where the system icon would, as large as the
// list's pictures and with no least top; an index outside the list shows none.
TEST_F(SkinMessageTest, TheCustomMessageShowsTheListsPictureOrNone) {
    BigPictures pictures;
    const struct {
        int index;
        bool picture;
    } cases[] = {{0, true}, {1, false}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        auto form = message.CreateCustomSkinMessageForm(u"Scan finished.", u"Zyr", &pictures.list, c.index, {mbOK},
                                                        skinadapter::kMessageCentred, skinadapter::kMessageCentred);
        EXPECT_EQ(form->Caption(), u"Zyr");
        auto* image = dynamic_cast<cl::TControl*>(form->FindComponent(u"Image"));
        ASSERT_EQ(image != nullptr, c.picture);
        if (!image) continue;
        const skincontrols::TbsSkinStdLabel& label = *form->Message;
        EXPECT_EQ(image->BoundsRect(), cl::Bounds(5, label.Top() + label.Height() / 2 - 16, 48, 48));
    }
    EXPECT_EQ(
        message.CreateCustomSkinMessageForm(u"No list.", u"Zyr", nullptr, 0, {mbOK}, 40, 40)->FindComponent(u"Image"),
        nullptr);
}

// A short message: narrower than the skin's least form width the skinned
// frame is not drawn at all, and narrower than the frame picture the title's
// room shrinks until it shows "...". The window is as wide as both need, and
// its caption band shows the whole title as a long message's window does.
TEST_F(SkinMessageTest, AShortMessageIsAsWideAsTheSkinAsksAndDrawsItsCaption) {
    for (int skin = 0; skin < testing_support::kProgramSkins; ++skin) {
        skincore::TbsSkinData& data = testing_support::ProgramSkin(skin);
        const int least = data.FormMinWidth > 0 ? data.FormMinWidth : data.FPicture.Width();
        SCOPED_TRACE(skin);
        message.SetSkinData(&data);
        message.SetCtrlSkinData(&data);
        const auto captionBand = [&](const cl::ustring& text) {
            auto form = message.CreateSkinMessageForm(text, nullptr, mtInformation, {mbOK}, 40, 40);
            form->Show();
            EXPECT_TRUE(wintest::WaitUntilOnScreen(form->Handle()));
            const auto shot = testing_support::ScreenCapture::FromWindow(form->Handle());
            EXPECT_GE(form->Width(), least);
            // The caption band as far as the picture's caption reaches: the
            // whole title on the skin's caption, as in a window wide enough.
            std::vector<uint32_t> band;
            const int right = std::min(data.CaptionRect.Right, shot.Width());
            for (int y = 0; y < std::min(data.Cut.ClRect.Top, shot.Height()); ++y)
                for (int x = 0; x < right; ++x) band.push_back(shot.Pixel(x, y));
            form->Hide();
            return band;
        };
        const std::vector<uint32_t> narrow = captionBand(u"Done.");
        const std::vector<uint32_t> wide = captionBand(cl::ustring(80, u'W'));
        ASSERT_FALSE(wide.empty());
        EXPECT_EQ(narrow, wide);
    }
}

// The wide message never offers the check box, whatever the component says,
// and keeps the system icon and the type's caption.
TEST_F(SkinMessageTest, TheWideMessageNeverShowsTheCheckBox) {
    message.ShowAgainFlag = true;
    auto usual = message.CreateSkinMessageForm(u"Overwrite?", nullptr, mtWarning, {mbYes, mbNo}, 40, 40);
    EXPECT_NE(usual->DisplayCheckBox, nullptr);
    auto wide = message.CreateWideSkinMessageForm(u"Overwrite?", mtWarning, {mbYes, mbNo}, 40, 40);
    EXPECT_EQ(wide->DisplayCheckBox, nullptr);
    EXPECT_NE(wide->FindComponent(u"Image"), nullptr);
    EXPECT_EQ(wide->Caption(), u"Warning");
}

// A message of the custom type takes the program's title for its caption and
// shows no icon, its text standing where it stands beside an icon; the wide
// call does the same.
TEST_F(SkinMessageTest, ACustomTypeShowsTheProgramsTitleAndNoIcon) {
    cl::TApplication& app = wintest::App();
    const cl::ustring oldTitle = app.Title();
    const cl::ScopeGuard restore([&] { app.SetTitle(oldTitle); });
    app.SetTitle(u"Zyr survey");
    struct Seen {
        cl::ustring caption;
        bool icon = true;
        int textLeft = -1;
    };
    struct Case {
        const char* name;
        std::function<int(TbsSkinMessage&)> call;
        Seen expected;
    };
    const Case cases[] = {
        {"custom",
         [](TbsSkinMessage& m) { return m.MessageDlg(u"Text", mtCustom, {mbOK}, 0); },
         {u"Zyr survey", false, 50}},
        {"custom, wide",
         [](TbsSkinMessage& m) { return m.WideMessageDlg(u"Text", mtCustom, {mbOK}, 0); },
         {u"Zyr survey", false, 50}},
        {"information",
         [](TbsSkinMessage& m) { return m.MessageDlg(u"Text", mtInformation, {mbOK}, 0); },
         {u"Information", true, 50}},
    };
    Seen seen;
    TbsSkinMessage::OnBeforeShowModal = [&](TbsMessageForm& form) {
        seen.caption = form.Caption();
        seen.icon = form.FindComponent(u"Image") != nullptr;
        seen.textLeft = form.Message->Left();
        AnswerOkOnShow(form);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen = {};
        EXPECT_EQ(c.call(message), cl::mrOk);
        EXPECT_EQ(seen.caption, c.expected.caption);
        EXPECT_EQ(seen.icon, c.expected.icon);
        EXPECT_EQ(seen.textLeft, c.expected.textLeft);
    }
}

// What each call gives its window before the modal run: the caption, the
// help file, the place asked of OnSetShowPos or not, and whether the check box
// is read back.
TEST_F(SkinMessageTest, EachCallShowsItsWindowWithItsHelpPlaceAndCheckBox) {
    BigPictures pictures;
    struct Seen {
        cl::ustring helpFile;
        int helpContext = -1;
        bool asked = false;
        bool checkBox = false;
        cl::ustring caption;
    };
    struct Case {
        const char* name;
        std::function<int(TbsSkinMessage&)> call;
        const char16_t* helpFile;
        bool asked;
        bool checkBox;
        const char16_t* caption;
    };
    const Case cases[] = {
        {"plain", [](TbsSkinMessage& m) { return m.MessageDlg(u"Text", mtWarning, {mbOK}, 7); }, u"", false, true,
         u"Warning"},
        {"at a place", [](TbsSkinMessage& m) { return m.MessageDlgPos(u"Text", mtError, {mbOK}, 7, 30, 30); }, u"",
         true, true, u"Error"},
        {"with caption", [](TbsSkinMessage& m) { return m.MessageDlg2(u"Text", u"Zyr", mtInformation, {mbOK}, 7); },
         u"", false, true, u"Zyr"},
        {"custom",
         [&](TbsSkinMessage& m) { return m.CustomMessageDlg(u"Text", u"Scan", &pictures.list, 0, {mbOK}, 7); }, u"",
         false, true, u"Scan"},
        {"wide", [](TbsSkinMessage& m) { return m.WideMessageDlg(u"Text", mtConfirmation, {mbOK}, 7); }, u"", false,
         false, u"Confirm"},
        {"help",
         [](TbsSkinMessage& m) {
             return m.MessageDlgHelp(u"Text", mtInformation, {mbOK, mbHelp}, 7, u"zyr.hlp");
         },
         u"zyr.hlp", false, true, u"Information"},
        {"help with caption",
         [](TbsSkinMessage& m) { return m.MessageDlgHelp2(u"Text", u"Zyr", mtInformation, {mbOK}, 7, u"zyr.hlp"); },
         u"zyr.hlp", false, true, u"Zyr"},
        {"custom at a place",
         [&](TbsSkinMessage& m) {
             return m.CustomMessageDlgPos(u"Text", u"Zyr", &pictures.list, 0, {mbOK}, 7, 30, 30);
         },
         u"", true, true, u"Zyr"},
        {"custom with help",
         [&](TbsSkinMessage& m) {
             return m.CustomMessageDlgHelp(u"Text", u"Zyr", &pictures.list, 0, {mbOK}, 7, u"zyr.hlp");
         },
         u"zyr.hlp", false, true, u"Zyr"},
        {"wide at a place", [](TbsSkinMessage& m) { return m.WideMessageDlgPos(u"Text", mtError, {mbOK}, 7, 30, 30); },
         u"", false, false, u"Error"},
    };
    Seen seen;
    message.ShowAgainFlag = true;
    message.OnSetShowPos = [&](int&, int&, int, int) { seen.asked = true; };
    TbsSkinMessage::OnBeforeShowModal = [&](TbsMessageForm& form) {
        seen.helpFile = form.HelpFile();
        seen.helpContext = form.HelpContext();
        seen.checkBox = form.DisplayCheckBox != nullptr;
        seen.caption = form.Caption();
        if (form.DisplayCheckBox) form.DisplayCheckBox->SetChecked(false);
        AnswerOkOnShow(form);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen = {};
        message.ShowAgainFlagValue = false;
        EXPECT_EQ(c.call(message), cl::mrOk);
        EXPECT_EQ(seen.helpFile, c.helpFile);
        EXPECT_EQ(seen.helpContext, 7);
        EXPECT_EQ(seen.asked, c.asked);
        EXPECT_EQ(seen.checkBox, c.checkBox);
        EXPECT_EQ(seen.caption, c.caption);
        // Unticked, the box asks for the message again; without it the value stays.
        EXPECT_EQ(message.ShowAgainFlagValue, c.checkBox);
    }
}

namespace {

// A message of the program's kind, of at least `length` characters.
cl::ustring LongMessage(std::size_t length) {
    cl::ustring text;
    for (int record = 1; text.size() < length; ++record)
        text += u"The value of variable Q" + cl::ustring(1, static_cast<char16_t>(u'0' + record % 10)) +
                u" could not be read at record " + cl::ustring(1, static_cast<char16_t>(u'0' + record % 7)) + u". ";
    return text;
}

cl::TRect WorkAreaOf(cl::TCustomForm& form) {
    const HMONITOR monitor = ::MonitorFromWindow(form.Handle(), MONITOR_DEFAULTTONEAREST);
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    ::GetMonitorInfoW(monitor, &info);
    return cl::Rect(info.rcWork.left, info.rcWork.top, info.rcWork.right, info.rcWork.bottom);
}

} // namespace

// Neither a caption nor a text too long for the screen takes the window past
// the work area, and every button stays inside the window: the caption is cut
// by the frame, the text scrolls.
TEST_F(SkinMessageTest, TheWindowStaysInTheWorkAreaWithItsButtonsInIt) {
    const cl::ustring longCaption = u"Error while reading " + cl::ustring(2000, u'W');
    const cl::ustring longText = LongMessage(15000);
    struct Case {
        const char* name;
        const cl::ustring& caption;
        const cl::ustring& text;
        bool checkBox;
    };
    const cl::ustring caption = u"Error";
    const cl::ustring text = u"The project file could not be read.";
    const Case cases[]{
        {"a caption of 2,020 characters", longCaption, text, false},
        {"a text of 15,000 characters", caption, longText, false},
        {"both, with the check box", longCaption, longText, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        message.ShowAgainFlag = c.checkBox;
        auto form = message.CreateSkinMessageForm(c.text, &c.caption, mtError, {mbYes, mbNo, mbCancel},
                                                  skinadapter::kMessageCentred, skinadapter::kMessageCentred);
        form->Show();
        const cl::TRect work = WorkAreaOf(*form);
        const cl::TRect window = form->BoundsRect();
        EXPECT_LE(window.Width(), work.Width());
        EXPECT_LE(window.Height(), work.Height());
        EXPECT_TRUE(work.Contains(window.TopLeft()) && window.Right <= work.Right && window.Bottom <= work.Bottom)
            << "window " << window.Left << "," << window.Top << "-" << window.Right << "," << window.Bottom;
        const cl::TRect client = form->ClientRect();
        for (const std::string name : {"Yes", "No", "Cancel"}) {
            const cl::TRect r = ButtonOf(*form, cl::ustring(name.begin(), name.end()))->BoundsRect();
            EXPECT_TRUE(client.Contains(r.TopLeft()) && r.Right <= client.Right && r.Bottom <= client.Bottom) << name;
        }
        if (c.checkBox) {
            const cl::TRect box = form->DisplayCheckBox->BoundsRect();
            EXPECT_LE(box.Bottom, ButtonOf(*form, u"Yes")->Top());
        }
        form->Hide();
    }
    message.ShowAgainFlag = false;
}

// A text taller than the screen shows in a view with the skin's bar: the
// wheel scrolls it from the focused button, and at the end its last line
// stands in the view. Nothing of the text is lost.
TEST_F(SkinMessageTest, ATextTallerThanTheScreenScrollsToItsLastLine) {
    const cl::ustring text = LongMessage(15000);
    auto form = message.CreateSkinMessageForm(text, nullptr, mtError, {mbOK}, skinadapter::kMessageCentred,
                                              skinadapter::kMessageCentred);
    form->Show();
    ASSERT_NE(form->TextView, nullptr);
    skinadapter::MessageTextBox& view = *form->TextView;
    skincontrols::TbsSkinStdLabel& label = *form->Message;
    EXPECT_EQ(label.Parent(), &view);
    EXPECT_GT(label.Height(), view.ClientHeight());
    cl::ustring shown = label.Caption();
    std::erase(shown, u'\r');
    std::erase(shown, u'\n');
    cl::ustring flat = text;
    std::erase(flat, u' ');
    std::erase(shown, u' ');
    EXPECT_EQ(shown, flat);

    // The skin's bar covers the platform's.
    auto* bar = dynamic_cast<skinadapter::TbsaScrollSubclass*>(
        dynamic_cast<skinadapter::TbsaSkinAdapter*>(form->FindComponent(u"MessageSkinAdapter"))
            ->Manager()
            .SubclassOf(&view));
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->VScrollWnd(), nullptr);
    EXPECT_FALSE(bar->GetVScrollRect().IsEmpty());
    EXPECT_TRUE(bar->VScrollWnd()->Visible());

    const HWND ok = ButtonOf(*form, u"OK")->Handle();
    ::SendMessageW(ok, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
    EXPECT_GT(view.ScrollPosition().Y, 0) << "the wheel over the button scrolls the text";
    EXPECT_EQ(label.Top(), -view.ScrollPosition().Y);
    ::SendMessageW(view.Handle(), WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(label.Top() + label.Height(), view.ClientHeight()) << "the last line at the view's bottom";
    form->Hide();
}

// A list of ten thousand repeated names, one a line, as the program may show
// it: the window opens with all the lines in its view, and the last one can
// be scrolled to.
TEST_F(SkinMessageTest, AMessageOfTenThousandLinesShowsEveryLineInItsView) {
    constexpr int kLines = 10000;
    cl::ustring text = u"These names repeat:";
    for (int i = 1; i <= kLines; ++i) text += u"\r\nQ" + cl::IntToStr(i) + u"_repeated";
    auto form = message.CreateSkinMessageForm(text, nullptr, mtWarning, {mbOK}, skinadapter::kMessageCentred,
                                              skinadapter::kMessageCentred);
    form->Show();
    ASSERT_NE(form->TextView, nullptr);
    skinadapter::MessageTextBox& view = *form->TextView;
    skincontrols::TbsSkinStdLabel& label = *form->Message;
    EXPECT_EQ(label.Caption(), text);
    // No readable font draws a line in fewer than 10 pixels.
    EXPECT_GE(label.Height(), kLines * 10) << "every line has its room";
    ::SendMessageW(view.Handle(), WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(label.Top() + label.Height(), view.ClientHeight()) << "the last line at the view's bottom";
    EXPECT_TRUE(wintest::CaptureWhenStill(form->Handle())
                    .SavePng(testing_support::ScreenshotPath("skin/adapter/dialogs", "message_10000_lines_end.png")));
    form->Hide();
}

// Pictures of the two messages too long for the screen, in the four skins:
// the caption cut by the frame, the text in its view with the skin's bar,
// at its start and scrolled to its end.
TEST_F(SkinMessageTest, PicturesOfMessagesTooLongForTheScreen) {
    const cl::ustring longCaption = u"Error while reading " + cl::ustring(2000, u'W');
    const cl::ustring longText = LongMessage(15000);
    for (int skin = 0; skin < testing_support::kProgramSkins; ++skin) {
        skincore::TbsSkinData& data = testing_support::ProgramSkin(skin);
        message.SetSkinData(&data);
        message.SetCtrlSkinData(&data);
        const std::string suffix = "_skin" + std::to_string(skin) + ".png";
        const auto picture = [&](TbsMessageForm& form, const std::string& name) {
            ASSERT_TRUE(wintest::WaitUntilOnScreen(form.Handle()));
            const auto shot = testing_support::ScreenCapture::FromWindow(form.Handle());
            EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin/adapter/dialogs", name + suffix)));
        };
        auto captioned =
            message.CreateSkinMessageForm(u"The project file could not be read.", &longCaption, mtError, {mbOK},
                                          skinadapter::kMessageCentred, skinadapter::kMessageCentred);
        captioned->Show();
        picture(*captioned, "message_long_caption");
        captioned->Hide();
        auto tall = message.CreateSkinMessageForm(longText, nullptr, mtError, {mbYes, mbNo, mbCancel},
                                                  skinadapter::kMessageCentred, skinadapter::kMessageCentred);
        tall->Show();
        picture(*tall, "message_long_text");
        ASSERT_NE(tall->TextView, nullptr);
        ::SendMessageW(tall->TextView->Handle(), WM_VSCROLL, SB_BOTTOM, 0);
        picture(*tall, "message_long_text_end");
        tall->Hide();
    }
}

// The check box's text is measured in the font the box draws it in: its
// skin element's when it has one and takes the skin's font, else the default
// font; the box is as wide as that text and its mark.
TEST_F(SkinMessageTest, TheCheckBoxIsAsWideAsItsTextInItsOwnFont) {
    message.ShowAgainFlag = true;
    cl::TFont huge;
    huge.SetName(u"Arial");
    huge.SetHeight(40);
    message.DefaultFont().Assign(huge);
    for (const bool skinFont : {true, false}) {
        message.UseSkinFont = skinFont;
        auto form = message.CreateSkinMessageForm(u"Overwrite?", nullptr, mtWarning, {mbYes, mbNo}, 40, 40);
        auto* box = form->DisplayCheckBox;
        ASSERT_NE(box, nullptr);
        const auto* element = skincore::SkinControlNamed<skincore::TbsDataSkinCheckRadioControl>(
            &testing_support::ProgramSkin(0), box->SkinDataName());
        ASSERT_NE(element, nullptr) << "the program's skin has the box's element";
        cl::TBitmap canvasHolder;
        canvasHolder.SetSize(1, 1);
        cl::TCanvas& canvas = canvasHolder.Canvas();
        canvas.Font().Assign(huge);
        if (skinFont) {
            canvas.Font().SetName(element->FontName);
            canvas.Font().SetHeight(element->FontHeight);
        }
        EXPECT_EQ(box->Width(), canvas.TextWidth(box->Caption()) + 55) << skinFont;
    }
}

// A message's text is drawn as it is: the "&" of a path is shown and no
// letter after it is underlined; the buttons keep their accelerators.
TEST_F(SkinMessageTest, AnAmpersandInTheTextIsShownAndTheButtonsKeepTheirKeys) {
    const cl::ustring text = u"C:\\R&D\\Q&A data.sav";
    skincore::TbsSkinData& skin = testing_support::ProgramSkin(0);
    for (const bool inPolish : {false, true}) {
        std::unique_ptr<PolishUiStrings> polish = inPolish ? std::make_unique<PolishUiStrings>(skin) : nullptr;
        auto form =
            message.CreateSkinMessageForm((inPolish ? u"Nie można otworzyć pliku " : u"Cannot open the file ") + text,
                                          nullptr, mtError, {mbYes, mbNo}, 40, 40);
        EXPECT_FALSE(form->Message->ShowAccelChar());
        EXPECT_TRUE(ButtonOf(*form, u"Yes")->Caption().find(u'&') != cl::ustring::npos);
        // Drawn without prefix processing the label is as wide as the whole
        // text, ampersands included.
        cl::TBitmap holder;
        holder.SetSize(1, 1);
        holder.Canvas().Font().Assign(form->Message->Font());
        EXPECT_GE(form->Message->Width(), holder.Canvas().TextWidth(form->Message->Caption()));
        form->Show();
        ASSERT_TRUE(wintest::WaitUntilOnScreen(form->Handle()));
        EXPECT_TRUE(testing_support::ScreenCapture::FromWindow(form->Handle())
                        .SavePng(testing_support::ScreenshotPath(
                            "skin_adapter", std::string("message_ampersand") + (inPolish ? "_pl" : "_en") + ".png")));
    }
}

// A handler that releases the message component, or the form that owns it,
// while the component asks for the place, just before the window runs or
// while it runs: the call answers as cancelled at once, whatever button
// closed the window, and writes nothing into the freed component.
TEST_F(SkinMessageTest, AFreedComponentAnswersCancelledAndWritesNothingBack) {
    enum class When { AskingThePlace, BeforeTheRun, WhileRunning };
    struct Case {
        const char* name;
        When when;
        bool freeOwner;
    };
    const Case cases[] = {
        {"component, asking the place", When::AskingThePlace, false},
        {"owner form, asking the place", When::AskingThePlace, true},
        {"component, before the run", When::BeforeTheRun, false},
        {"owner form, before the run", When::BeforeTheRun, true},
        {"component, while running", When::WhileRunning, false},
        {"owner form, while running", When::WhileRunning, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* owner = new cl::TForm(cl::Application);
        auto* freeing = new TbsSkinMessage(owner);
        freeing->SetSkinData(&testing_support::ProgramSkin(0));
        freeing->SetCtrlSkinData(&testing_support::ProgramSkin(0));
        freeing->ShowAgainFlag = true;
        bool freed = false;
        new testing_support::FreeWatch(freeing, freed);
        testing_support::FreedMemoryScrub scrub;
        const auto free = [&] {
            if (c.freeOwner)
                owner->Release();
            else
                freeing->Release();
        };
        bool shown = false;
        if (c.when == When::AskingThePlace) freeing->OnSetShowPos = [&](int&, int&, int, int) { free(); };
        TbsSkinMessage::OnBeforeShowModal = [&](TbsMessageForm& form) {
            shown = true;
            if (c.when == When::BeforeTheRun) free();
            // Unticked, the box would be read back as "show again".
            form.DisplayCheckBox->SetChecked(false);
            form.OnShow = [&c, &free, &form](cl::TObject*) {
                if (c.when == When::WhileRunning) free();
                form.SetModalResult(cl::mrOk);
                ::PostMessageW(form.Handle(), WM_NULL, 0, 0);
            };
        };
        EXPECT_EQ(freeing->MessageDlgPos(u"Text", mtInformation, {mbOK}, 0, 30, 30), cl::mrCancel);
        EXPECT_TRUE(wintest::PumpUntil([&] { return freed; }));
        scrub.Scrub({sizeof(TbsSkinMessage), sizeof(cl::TForm)});
        wintest::App().ProcessMessages();
        EXPECT_EQ(shown, c.when != When::AskingThePlace);
        EXPECT_TRUE(scrub.Untouched());
        if (!c.freeOwner) delete owner;
    }
}

// The Help button asks for help and leaves the window open; a message
// without buttons is closed by the system's close command alone, which
// answers 2 as a closed modal window does.
TEST_F(SkinMessageTest, HelpLeavesTheWindowOpenAndTheSystemCloseAnswersCancel) {
    struct Case {
        const char* name;
        cl::TMsgDlgButtons buttons;
        bool pressHelp;
    };
    const Case cases[] = {
        {"ok and help, help pressed", {mbOK, mbHelp}, true},
        {"no buttons", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int afterHelp = -1;
        int buttonCount = -1;
        TbsSkinMessage::OnBeforeShowModal = [&](TbsMessageForm& form) {
            buttonCount = 0;
            for (int i = 0; i < form.ComponentCount(); ++i)
                if (dynamic_cast<skincontrols::TbsSkinButton*>(form.Components(i))) ++buttonCount;
            form.OnShow = [this, &c, &afterHelp, &form](cl::TObject*) {
                if (c.pressHelp) {
                    ButtonOf(form, u"Help")->ButtonClick();
                    afterHelp = form.ModalResult();
                }
                ::PostMessageW(form.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
            };
        };
        EXPECT_EQ(message.MessageDlg(u"Text", mtInformation, c.buttons, 0), cl::mrCancel);
        EXPECT_EQ(buttonCount, c.pressHelp ? 2 : 0);
        if (c.pressHelp) {
            EXPECT_EQ(afterHelp, cl::mrNone);
        }
    }
}
