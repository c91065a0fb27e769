// The skinned message dialog in windows under Wine: modal runs answered by
// real keys, the buttons' order and roles, captions from the Polish UI
// strings, a very long message wrapped with nothing cut, and pictures of each
// kind of message in English and Polish in the program's skins.
#include "skin/adapter/dialogs/TbsSkinMessage.h"

#include "classlib/gui/forms/TApplication.h"
#include "skin/adapter/dialogs/TbsMessageForm.h"
#include "skin/controls/buttons/TbsSkinButton.h"
#include "skin/controls/labels/TbsSkinStdLabel.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/skins/ProgramUiStrings.h"
#include "skin/core/strings/TbsResourceStrData.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/ProgramSkin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using skinadapter::TbsMessageForm;
using skinadapter::TbsSkinMessage;
using enum cl::TMsgDlgBtn;
using enum cl::TMsgDlgType;

namespace {

WORD gKeyToPress = 0;
TbsMessageForm* gRunning = nullptr;
constexpr int kNoAnswer = 99;

void CALLBACK PressKey(HWND, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(nullptr, id);
    INPUT input[2]{};
    input[0].type = input[1].type = INPUT_KEYBOARD;
    input[0].ki.wVk = input[1].ki.wVk = gKeyToPress;
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, input, sizeof(INPUT));
}

void CALLBACK GiveUp(HWND, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(nullptr, id);
    if (gRunning && gRunning->ModalResult() == cl::mrNone) gRunning->SetModalResult(kNoAnswer);
}

// The polish UI strings on a skin while it lives.
class PolishStrings {
public:
    explicit PolishStrings(skincore::TbsSkinData& skin) : skin_(skin), previous_(skin.ResourceStrData()) {
        strings_.SetResStrings(skincore::ProgramUiStrings(skincore::ProgramUiLanguage::Polish));
        skin_.SetResourceStrData(&strings_);
    }
    PolishStrings(const PolishStrings&) = delete;
    PolishStrings& operator=(const PolishStrings&) = delete;
    ~PolishStrings() { skin_.SetResourceStrData(previous_); }

private:
    skincore::TbsSkinData& skin_;
    skincore::TbsResourceStrData* previous_;
    skincore::TbsResourceStrData strings_;
};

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

} // namespace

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
            ::SetTimer(nullptr, 0, 150, PressKey);
            ::SetTimer(nullptr, 0, 1500, GiveUp);
        };
        EXPECT_EQ(message.MessageDlg(u"Close the project?", mtConfirmation, c.buttons, 0), c.expected) << c.name;
        gRunning = nullptr;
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
    PolishStrings polish(testing_support::ProgramSkin(0));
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
    wintest::PumpUntil([] { return false; }, 50);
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

TEST_F(SkinMessageTest, PicturesOfEachKindInEnglishAndPolish) {
    struct Kind {
        const char* name;
        cl::TMsgDlgType type;
        cl::TMsgDlgButtons buttons;
        const char16_t* english;
        const char16_t* polish;
    };
    const Kind kinds[]{
        {"warning", mtWarning, {mbOK}, u"The file will be overwritten.", u"Plik zostanie nadpisany."},
        {"error", mtError, {mbOK}, u"The project file could not be read.", u"Nie można odczytać pliku projektu."},
        {"information", mtInformation, {mbOK}, u"The variables were scanned.", u"Zmienne zostały przeskanowane."},
        {"confirmation",
         mtConfirmation,
         {mbYes, mbNo, mbCancel},
         u"Save the changes to the project?",
         u"Zapisać zmiany w projekcie?"},
    };
    for (int skin = 0; skin < testing_support::kProgramSkins; ++skin) {
        skincore::TbsSkinData& data = testing_support::ProgramSkin(skin);
        message.SetSkinData(&data);
        message.SetCtrlSkinData(&data);
        for (const bool inPolish : {false, true}) {
            std::unique_ptr<PolishStrings> polish = inPolish ? std::make_unique<PolishStrings>(data) : nullptr;
            for (const Kind& kind : kinds) {
                auto form = message.CreateSkinMessageForm(inPolish ? kind.polish : kind.english, nullptr, kind.type,
                                                          kind.buttons, 40, 40);
                form->Show();
                wintest::PumpUntil([] { return false; }, 80);
                const auto shot = testing_support::ScreenCapture::FromWindow(form->Handle());
                EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath(
                    "skin_adapter", std::string("message_") + kind.name + (inPolish ? "_pl" : "_en") + "_skin" +
                                        std::to_string(skin) + ".png")));
                form->Hide();
            }
        }
    }
}
