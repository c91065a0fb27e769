// The scale, mean and multiple-choice dialogs and the variable scan in the
// real main window under Wine: their defaults from the selected variables,
// their enabling rules and previews, and the main window's commands that run
// them modally and act on Accept, Run and Cancel.
#include "app/about/TXWSplashMainForm.h"
#include "app/dialogs/ToolDialog.h"
#include "app/main/MainSkins.h"
#include "app/main/QuestionGrouping.h"
#include "app/main/VariableTree.h"
#include "app/mean/ZyrQMeanForm.h"
#include "app/multi/ZyrQMultiForm.h"
#include "app/scale/ZyrQScaleForm.h"
#include "app/scan/ZyrAutoAssignForm.h"
#include "app/settings/TZyrUser.h"
#include "base/project/XWSkin.h"
#include "classlib/core/Exception.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/actions/TBasicAction.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TScreen.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TFont.h"
#include "classlib/gui/stdctrls/TItemStrings.h"
#include "classlib/gui/stdctrls/TMemo.h"
#include "classlib/text/Utf8.h"
#include "questions/TZyrProject.h"
#include "questions/diana/DianaNames.h"
#include "questions/kinds/QuestionKinds.h"
#include "skin/adapter/hooks/TbsaSkinAdapter.h"
#include "skin/adapter/hooks/TbsaSkinManager.h"
#include "skin/controls/buttons/TbsSkinButton.h"
#include "skin/controls/checks/TbsSkinCheckRadioBox.h"
#include "skin/controls/edits/TbsSkinNumericEdit.h"
#include "skin/controls/edits/TbsSkinSpinEdit.h"
#include "skin/controls/labels/TbsSkinStdLabel.h"
#include "skin/controls/lists/TbsSkinComboBox.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/forms/form/component/SkinFormLookup.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "tests/app/main/MainWindowSupport.h"
#include "tests/app/model/DialogTestVars.h"
#include "tests/base/spss/SavBuilder.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"
#include "treeview/text/TVStringTree.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <set>

#include <windows.h>

using namespace mainwindow;
using skincontrols::TbsSkinButton;
using skincontrols::TbsSkinCheckRadioBox;
using skincontrols::TbsSkinComboBox;
using skincontrols::TbsSkinNumericEdit;
using skincontrols::TbsSkinSpinEdit;

namespace {

// What a test does inside a modal dialog once it shows; a thread timer runs
// it from the dialog's own modal loop.
struct ModalStep {
    cl::TComponent* owner = nullptr;
    cl::ustring name;
    // Has to end by closing the dialog, since the command in WithModal returns only after the
    // modal loop ends.
    std::function<void(zyr::ToolDialog&)> inside;
    // Set before inside runs, so a tick that arrives while it pumps messages does not play it
    // twice; WithModal reads it afterwards to see that the dialog came up.
    bool ran = false;
};
// A thread timer's callback receives no pointer of ours, so the step is reached through this
// global. It is null outside WithModal and holds one step at a time, so a WithModal inside another
// one would take its place.
ModalStep* currentStep = nullptr;

// Called every 10 ms until the dialog can be used. The command may still be building it on the
// first ticks, so a dialog that is not found, not yet modal or not visible just leaves the timer
// running for the next tick. Once all three hold, the timer is stopped and the step runs inside
// the dialog's modal loop.
void CALLBACK RunModalStep(HWND, UINT, UINT_PTR id, DWORD) {
    if (currentStep == nullptr || currentStep->ran) return;
    auto* dialog = dynamic_cast<zyr::ToolDialog*>(currentStep->owner->FindComponent(currentStep->name));
    if (dialog == nullptr || !dialog->IsModal() || !::IsWindowVisible(dialog->Handle())) return;
    ::KillTimer(nullptr, id);
    currentStep->ran = true;
    // An exception must not travel out through the Windows callback. It becomes a test failure,
    // and the modal result is set so that the loop ends and the command can return instead of
    // waiting for a click.
    try {
        currentStep->inside(*dialog);
    } catch (...) {
        ADD_FAILURE() << "the step inside the dialog raised";
        dialog->SetModalResult(cl::mrCancel);
    }
}

// Runs command, which opens the dialog of that name modally, and plays inside in it.
void WithModal(cl::TComponent& owner, const cl::ustring& name, const std::function<void()>& command,
               std::function<void(zyr::ToolDialog&)> inside) {
    // The step lives on this stack frame, so currentStep must be cleared before the function
    // returns.
    ModalStep step{&owner, name, std::move(inside)};
    currentStep = &step;
    // Without a window the timer belongs to the thread, and its ticks are delivered by whichever
    // message loop is running, here the one that the modal dialog starts inside command. That call
    // blocks until the dialog closes, so the timer has to be set before it. The second KillTimer
    // covers a dialog that never showed; otherwise RunModalStep has already stopped the timer.
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 10, RunModalStep);
    command();
    ::KillTimer(nullptr, timer);
    currentStep = nullptr;
    // Without this check, a command that opened no dialog would skip the whole step, and the
    // checks inside it, without a failure.
    EXPECT_TRUE(step.ran) << "the dialog never showed";
}

// Calls the button's click method directly, with no mouse or key message, so neither the pointer's
// position nor the focus matters.
void Click(zyr::ToolDialog& dialog, cl::ustring_view button) {
    dialog.Part<TbsSkinButton>(button).ButtonClick();
}

cl::ustring PreviewText(zyr::ToolDialog& dialog) {
    return dialog.Part<cl::TMemo>(u"Preview_Memo").Text();
}

bool IsOn(zyr::ToolDialog& dialog, cl::ustring_view name) {
    return dialog.Part<cl::TControl>(name).Enabled();
}

// Forces frame, background and child controls to paint at once and then drains the queue, because
// the capture takes the window's pixels as they stand at that moment.
void SavePicture(cl::TForm& dialog, const std::string& name) {
    dialog.Show();
    ::RedrawWindow(dialog.Handle(), nullptr, nullptr,
                   RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    wintest::App().ProcessMessages();
    testing_support::ScreenCapture::FromWindow(dialog.Handle())
        .SavePng(testing_support::ScreenshotPath("app", name + ".png"));
}

} // namespace

// Opens a main window for each test and builds dialogs owned by it. A dialog held in a test's
// local unique_ptr is destroyed when the test body ends, before the fixture is torn down.
class DefinitionDialogsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Open();
    }
    // A dialog owned by the main window, as the commands make it.
    template <class T, class... Args>
    std::unique_ptr<T> Make(Args&&... args) {
        return std::make_unique<T>(&Form(), std::forward<Args>(args)...);
    }
    DialogTestVars vars_;
};

namespace {

// The expected range runs from the lowest to the highest value label of the first variable, and
// falls back to 1 to 5 when there are none. The last case bounds it by the width: one digit holds
// no more than 9, so the label 10 gives an upper point of 9.
TEST_F(DefinitionDialogsTest, ScaleDialogTakesItsRangeFromTheFirstVariablesLabels) {
    const struct {
        const char* what;
        int width;
        std::vector<double> labels;
        double upper;
        double lower;
    } cases[] = {{"labels 1 to 7", 1, {1, 2, 3, 4, 5, 6, 7}, 7, 1},
                 {"no labels", 1, {}, 5, 1},
                 {"labels 0 to 10", 2, {0, 10}, 10, 0},
                 {"a label past what the width holds", 1, {1, 10}, 9, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DialogTestVars vars;
        vars.Add(c.width, 0, c.labels);
        vars.Select();
        const auto dialog = Make<zyr::TZyrQScale_Form>();
        EXPECT_EQ(dialog->Part<TbsSkinSpinEdit>(u"QScaleUpper_Edit").Value(), c.upper);
        EXPECT_EQ(dialog->Part<TbsSkinSpinEdit>(u"QScaleLower_Edit").Value(), c.lower);
        EXPECT_TRUE(IsOn(*dialog, u"QDefAccept_Button"));
        // A question's text starts with a star, its ID and a space; finding that here shows that
        // the preview is filled on opening, before any change.
        EXPECT_NE(PreviewText(*dialog).find(u"*V1 "), cl::ustring::npos);
    }
}

// Follows one dialog through a chain of changes, each building on the last: the points are
// switched, the three questions are merged into one, boxes are added, and then the lower point is
// moved through values that Accept must refuse. The dialog rebuilds the list behind PreviewQList,
// so the questions are fetched anew after each change and no pointer is kept.
TEST_F(DefinitionDialogsTest, ScaleDialogSwitchesGroupsAndRefusesAnEmptyRange) {
    for (int i = 0; i < 3; ++i) vars_.Add(1, 0, {1, 2, 3, 4, 5, 6, 7});
    vars_.Select();
    const auto dialog = Make<zyr::TZyrQScale_Form>();
    auto& upper = dialog->Part<TbsSkinSpinEdit>(u"QScaleUpper_Edit");
    auto& lower = dialog->Part<TbsSkinSpinEdit>(u"QScaleLower_Edit");
    // One question per variable until the averages are grouped.
    EXPECT_EQ(qs::PreviewQList().Count(), 3);
    // The points 7 and 1 change places, so an upper value below the lower one is a permitted,
    // reversed scale.
    Click(*dialog, u"Switch_Button");
    EXPECT_EQ(upper.Value(), 1);
    EXPECT_EQ(lower.Value(), 7);
    EXPECT_EQ(static_cast<const qs::TZyrQScale*>(qs::PreviewQList().QAt(0))->FUpper, 1);
    dialog->Part<TbsSkinCheckRadioBox>(u"QScaleGroup_CheckBox").SetChecked(true);
    ASSERT_EQ(qs::PreviewQList().Count(), 1);
    EXPECT_EQ(qs::PreviewQList().QAt(0)->VarCount(), 3);
    EXPECT_EQ(PreviewText(*dialog), qs::PreviewQList().GetVARText(false));
    dialog->Part<TbsSkinCheckRadioBox>(u"QScale3Box_RadioButton").SetChecked(true);
    // Checking one radio button has to clear the one that was on, or two box settings would stand
    // at once.
    EXPECT_FALSE(dialog->Part<TbsSkinCheckRadioBox>(u"QScaleNoBox_RadioButton").Checked());
    EXPECT_EQ(static_cast<const qs::TZyrQScale*>(qs::PreviewQList().QAt(0))->FNBox, 3);
    // The upper point is 1 since the switch, so this makes both points equal.
    lower.SetValue(1);
    EXPECT_FALSE(IsOn(*dialog, u"QDefAccept_Button"));
    lower.SetValue(-1);
    EXPECT_FALSE(IsOn(*dialog, u"QDefAccept_Button"));
    // From 0 to 1 there are two points, allowed in themselves but too few for boxes of three; the
    // next step drops the boxes and Accept comes back.
    lower.SetValue(0);
    EXPECT_FALSE(IsOn(*dialog, u"QDefAccept_Button")) << "a box of three answers in a scale of two";
    dialog->Part<TbsSkinCheckRadioBox>(u"QScaleNoBox_RadioButton").SetChecked(true);
    EXPECT_TRUE(IsOn(*dialog, u"QDefAccept_Button"));
}

// Every change of the range or the boxes rebuilds the preview at once, the
// switch of the two points included, and so does one that Accept refuses:
// the preview's questions hold the settings as they now stand.
TEST_F(DefinitionDialogsTest, ScaleDialogRebuildsThePreviewOnEveryChangeEvenWhenAcceptIsRefused) {
    for (int i = 0; i < 2; ++i) vars_.Add(1, 0, {1, 2, 3, 4, 5, 6, 7});
    vars_.Select();
    const auto dialog = Make<zyr::TZyrQScale_Form>();
    auto& upper = dialog->Part<TbsSkinSpinEdit>(u"QScaleUpper_Edit");
    auto& lower = dialog->Part<TbsSkinSpinEdit>(u"QScaleLower_Edit");
    // One step in a sequence: change runs on the state that the rows above left, and the other
    // fields give the range, boxes and Accept state expected after it. Rows cannot be moved or
    // dropped on their own.
    struct Case {
        const char* name;
        std::function<void()> change;
        int upper;
        int lower;
        int boxes;
        bool accepted;
    };
    // Starts from 7 and 1, the range of the labels. Setting the lower point to 7 makes the points
    // equal, and switching equal points changes no number but must leave Accept off. From 7 and 6,
    // three boxes are too many for two points; switching to 6 and 7 does not help, and an upper
    // point of -1 is refused as well.
    const Case cases[] = {
        {"switched", [&] { Click(*dialog, u"Switch_Button"); }, 1, 7, 0, true},
        {"switched back", [&] { Click(*dialog, u"Switch_Button"); }, 7, 1, 0, true},
        {"equal points", [&] { lower.SetValue(7); }, 7, 7, 0, false},
        {"equal points switched", [&] { Click(*dialog, u"Switch_Button"); }, 7, 7, 0, false},
        {"a range of two", [&] { lower.SetValue(6); }, 7, 6, 0, true},
        {"three boxes in a range of two",
         [&] { dialog->Part<TbsSkinCheckRadioBox>(u"QScale3Box_RadioButton").SetChecked(true); }, 7, 6, 3, false},
        {"the range switched under three boxes", [&] { Click(*dialog, u"Switch_Button"); }, 6, 7, 3, false},
        {"a bottom below nothing", [&] { upper.SetValue(-1); }, -1, 7, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_EQ(IsOn(*dialog, u"QDefAccept_Button"), c.accepted);
        ASSERT_EQ(qs::PreviewQList().Count(), 2);
        for (int i = 0; i < 2; ++i) {
            const auto* question = static_cast<const qs::TZyrQScale*>(qs::PreviewQList().QAt(i));
            EXPECT_EQ(question->FUpper, c.upper);
            EXPECT_EQ(question->FLower, c.lower);
            EXPECT_EQ(question->FNBox, c.boxes);
        }
        EXPECT_TRUE(PreviewText(*dialog).ends_with(qs::PreviewQList().GetVARText(false)));
    }
}

// A number typed past what the variables hold stops at their highest code;
// a range of more points than a scale may have is refused by Accept, and the
// preview says why in the current language instead of building the range.
TEST_F(DefinitionDialogsTest, ScaleDialogBoundsThePointsByTheWidthAndRefusesTooLongARange) {
    vars_.Add(4);
    vars_.Add(6);
    vars_.Select();
    for (const bool polish : {false, true}) {
        SCOPED_TRACE(polish);
        // The language is set before the dialog is built, so its texts and the refusal message
        // come out in it.
        Form().SetLangSet(polish ? xw::ls_PL : xw::ls_EN);
        const auto dialog = Make<zyr::TZyrQScale_Form>();
        auto& upper = dialog->Part<TbsSkinSpinEdit>(u"QScaleUpper_Edit");
        auto& lower = dialog->Part<TbsSkinSpinEdit>(u"QScaleLower_Edit");
        upper.SetValue(999999999);
        EXPECT_EQ(upper.Value(), 9999);
        lower.SetValue(0);
        // 0 to 9999 is 10000 points. Beyond turning Accept off, the dialog leaves the preview list
        // empty, so that no question with 10000 values is built.
        EXPECT_FALSE(IsOn(*dialog, u"QDefAccept_Button"));
        EXPECT_EQ(qs::PreviewQList().Count(), 0);
        EXPECT_EQ(PreviewText(*dialog), polish
                                            ? u"Skala może mieć najwyżej 1000 punktów; od 0 do 9999 jest ich 10000."
                                            : u"A scale may have at most 1000 points; from 0 to 9999 there are 10000.");
        dialog->Show();
        ::RedrawWindow(dialog->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        wintest::App().ProcessMessages();
        testing_support::ScreenCapture::FromWindow(dialog->Handle())
            .SavePng(testing_support::ScreenshotPath("app", polish ? "scale_refused_pl.png" : "scale_refused_en.png"));
        // 9000 to 9999 is 1000 points, exactly the limit, which must still be accepted. The
        // questions return, one per variable, and the text reaches the top value 9999.
        lower.SetValue(9000);
        EXPECT_TRUE(IsOn(*dialog, u"QDefAccept_Button"));
        EXPECT_EQ(qs::PreviewQList().Count(), 2);
        EXPECT_NE(PreviewText(*dialog).find(u"9999: "), cl::ustring::npos);
    }
}

// Digits typed on the keyboard past the variables' highest code stop there,
// and the ones typed after that do not land in front of it: the caret stays
// behind the clamped number.
TEST_F(DefinitionDialogsTest, ScaleDigitsTypedPastTheBoundKeepTheCaretBehindTheNumber) {
    vars_.Add(3);
    vars_.Select();
    const auto dialog = Make<zyr::TZyrQScale_Form>();
    dialog->Show();
    ::SetForegroundWindow(dialog->Handle());
    auto& upper = dialog->Part<TbsSkinSpinEdit>(u"QScaleUpper_Edit");
    upper.Edit().SetFocus();
    ASSERT_TRUE(wintest::PumpUntil([&upper] { return upper.Edit().Focused(); }));
    upper.Edit().SelectAll();
    // Sent one at a time. The digits build 1, 10 and 100, then 1000 passes the width-3 bound and
    // is cut to 999; the last two zeros are typed behind it and must leave 999 again. The caret at
    // 3 then stands after the third digit.
    for (const WORD digit : {'1', '0', '0', '0', '0', '0'}) ASSERT_TRUE(testing_support::KeysTaken({digit}));
    EXPECT_EQ(upper.Edit().Text(), u"999");
    EXPECT_EQ(upper.Value(), 999);
    EXPECT_EQ(upper.Edit().SelStart(), 3);
}

// The switch button shows our own picture of two opposed arrows, drawn in
// the tool glyphs' navy, rather than a character of whatever font is there.
TEST_F(DefinitionDialogsTest, ScaleSwitchButtonShowsTheSwapGlyph) {
    vars_.Add(1, 0, {1, 2, 3});
    vars_.Select();
    const auto dialog = Make<zyr::TZyrQScale_Form>();
    dialog->Show();
    auto& button = dialog->Part<TbsSkinButton>(u"Switch_Button");
    ::RedrawWindow(button.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    wintest::App().ProcessMessages();
    const testing_support::ScreenCapture shot = testing_support::ScreenCapture::FromWindow(button.Handle());
    // Counts pixels of exactly this colour; blended edge pixels are left out, so the limit of 20
    // below asks for a clear presence of the drawing and not for its exact shape.
    int navy = 0;
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x) navy += shot.Pixel(x, y) == 0x000080u;
    EXPECT_GT(navy, 20);
    EXPECT_TRUE(button.Caption().empty());
}

// Checks how widths and decimals set the dialog up. The upper bound follows the first variable:
// width 3 gives 995 although 2 is the narrowest. With decimals, the point and the decimals take
// their share of the width, so 6.2 leaves three whole digits and gives the 995 of width 3, while
// 4.2 leaves one and gives the 8 of width 1. The decimals edit is off for width 1 and for
// variables that already have decimals.
TEST_F(DefinitionDialogsTest, MeanDialogLimitsFollowTheSelectedVariables) {
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> vars; // width and decimals
        bool fractEnabled;
        double upper;
        const char16_t* sample;
    } cases[] = {
        {"widths 3, 2, 4", {{3, 0}, {2, 0}, {4, 0}}, true, 995, u"00"},
        {"width 1", {{1, 0}}, false, 8, u"0"},
        {"6.2", {{6, 2}}, false, 995, u"000000"},
        {"4.2", {{4, 2}}, false, 8, u"0000"},
        {"width 12 keeps a 32-bit bound", {{12, 0}}, true, 2147483647, u"000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DialogTestVars vars;
        for (const auto& [size, decimals] : c.vars) vars.Add(size, decimals);
        vars.Select();
        const auto dialog = Make<zyr::TZyrQMean_Form>(zyr::MeanDialogModel::SmallestSize(vars.List()));
        EXPECT_EQ(IsOn(*dialog, u"QMeanFract_Edit"), c.fractEnabled);
        EXPECT_EQ(IsOn(*dialog, u"QMeanFract_Label"), c.fractEnabled);
        // For width 12 the bound stops at 2147483647, the largest 32-bit signed number, since
        // twelve digits go far past it.
        EXPECT_EQ(dialog->Part<TbsSkinNumericEdit>(u"QMeanUpper_Edit").Value(), c.upper);
        EXPECT_EQ(dialog->Part<cl::TControl>(u"QMeanFract_Label").Caption(), c.sample);
        EXPECT_EQ(qs::PreviewQList().Count(), static_cast<int>(c.vars.size()));
        EXPECT_TRUE(IsOn(*dialog, u"QDefAccept_Button"));
    }
}

// The width passed in is 2, so at most one digit can follow the comma and 5 is cut to 1; the
// sample then reads 0,0. The second variable's question is the one checked, which shows that the
// setting reaches beyond the first.
TEST_F(DefinitionDialogsTest, MeanDialogForcesDecimalsUpToTheNarrowestWidthAndNeedsLowerBelowUpper) {
    vars_.Add(3);
    vars_.Add(2);
    vars_.Select();
    const auto dialog = Make<zyr::TZyrQMean_Form>(2);
    auto& fract = dialog->Part<TbsSkinSpinEdit>(u"QMeanFract_Edit");
    fract.SetValue(5);
    EXPECT_EQ(fract.Value(), 1);
    EXPECT_EQ(dialog->Part<cl::TControl>(u"QMeanFract_Label").Caption(), u"0,0");
    EXPECT_EQ(static_cast<const qs::TZyrQMean*>(qs::PreviewQList().QAt(1))->FFract, 1);
    auto& lower = dialog->Part<TbsSkinNumericEdit>(u"QMeanLower_Edit");
    // The upper bound comes from the first variable, of width 3.
    lower.SetValue(995);
    // Equal bounds are refused; one less is enough.
    EXPECT_FALSE(IsOn(*dialog, u"QDefAccept_Button"));
    lower.SetValue(994);
    EXPECT_TRUE(IsOn(*dialog, u"QDefAccept_Button"));
}

// The set sizes offered are the divisors of the number of selected variables, largest first: 12
// gives 12, 6, 4, 3 and 2. Size 1 is left out unless it is the only one, so a prime such as 7
// offers itself alone. The first entry is preselected, which puts all variables into one question.
TEST_F(DefinitionDialogsTest, MultiDialogOffersTheDivisorsOfTheSelection) {
    const struct {
        int count;
        std::vector<cl::ustring> sizes;
    } cases[] = {{12, {u"12", u"6", u"4", u"3", u"2"}}, {7, {u"7"}}, {1, {u"1"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        DialogTestVars vars;
        for (int i = 0; i < c.count; ++i) vars.Add(1, 0, {0, 1});
        vars.Select();
        const auto dialog = Make<zyr::TZyrQMulti_Form>();
        auto& combo = dialog->Part<TbsSkinComboBox>(u"QGroupBy_Combo");
        std::vector<cl::ustring> offered;
        for (int i = 0; i < combo.Items().Count(); ++i) offered.push_back(combo.Items()[i]);
        EXPECT_EQ(offered, c.sizes);
        EXPECT_EQ(combo.Text(), c.sizes.front());
        EXPECT_EQ(qs::PreviewQList().Count(), 1);
        EXPECT_EQ(qs::PreviewQList().QAt(0)->VarCount(), c.count);
    }
}

// The line before the set size names the count of the selection: with a
// three-digit count it still fits its label in either language, which ends
// before the size list, so no letter is drawn outside the sets group.
TEST_F(DefinitionDialogsTest, MultiDialogsSetsLineFitsItsLabelInBothLanguages) {
    for (int i = 0; i < 100; ++i) vars_.Add(1, 0, {0, 1});
    vars_.Select();
    for (const xw::TXWLangSet lang : {xw::ls_EN, xw::ls_PL}) {
        SCOPED_TRACE(lang == xw::ls_PL ? "pl" : "en");
        Form().SetLangSet(lang);
        const auto dialog = Make<zyr::TZyrQMulti_Form>();
        dialog->Show();
        auto& label = dialog->Part<skincontrols::TbsSkinStdLabel>(u"QGroupBy1_Label");
        // Copied before the label is resized, because the width it has in the layout is what the
        // text is measured against.
        const cl::TRect box = label.BoundsRect();
        EXPECT_GE(box.Left, 0);
        EXPECT_LE(box.Right, dialog->Part<TbsSkinComboBox>(u"QGroupBy_Combo").Left());
        // Sized to its text, the label tells the width the text needs.
        label.SetAutoSize(true);
        EXPECT_LE(label.Width(), box.Width()) << cl::Utf8Encode(label.Caption());
    }
    Form().SetLangSet(xw::ls_EN);
}

// Twelve variables, the first with three labels and the rest with two, show that the first one
// decides the format.
TEST_F(DefinitionDialogsTest, MultiDialogPreviewsOneQuestionPerSetAndFollowsTheLabels) {
    vars_.Add(1, 0, {1, 2, 3});
    for (int i = 1; i < 12; ++i) vars_.Add(1, 0, {0, 1});
    vars_.Select();
    const auto dialog = Make<zyr::TZyrQMulti_Form>();
    // Three value labels on the first variable ask for the coded form.
    EXPECT_TRUE(dialog->Part<TbsSkinCheckRadioBox>(u"QMultiFormatCode_RadioButton").Checked());
    EXPECT_TRUE(dialog->Part<TbsSkinCheckRadioBox>(u"QMultiLabelsVal_RadioButton").Checked());
    // Each group box keeps its own pair.
    dialog->Part<TbsSkinCheckRadioBox>(u"QMultiFormatDich_RadioButton").SetChecked(true);
    EXPECT_TRUE(dialog->Part<TbsSkinCheckRadioBox>(u"QMultiLabelsVal_RadioButton").Checked());
    // Entry 2 of the list 12, 6, 4, 3, 2 is the set size 4, so twelve variables make three
    // questions.
    dialog->Part<TbsSkinComboBox>(u"QGroupBy_Combo").SetItemIndex(2);
    ASSERT_EQ(qs::PreviewQList().Count(), 3);
    for (int q = 0; q < 3; ++q) {
        SCOPED_TRACE(q);
        EXPECT_EQ(qs::PreviewQList().QAt(q)->KindID(), u"MultiDich");
        // Sets are taken in selection order, four at a time: the questions begin at variables 0, 4
        // and 8.
        EXPECT_EQ(qs::PreviewQList().QAt(q)->VarAt(0), vars_.List().VarAt(q * 4));
    }
    EXPECT_EQ(dialog->Part<cl::TControl>(u"QGroupBy1_Label").Caption(), u"selected 12 variables, group by");
}

// First looks at which controls the check boxes turn on and off, then cancels the dialog as the
// main window opens it. The options changed before Cancel must be kept, while column 0 stays
// hidden as no scan was run. The last part takes the same options through a close and a reopening
// of the main window.
TEST_F(DefinitionDialogsTest, ScanDialogShowsTheSettingsAndKeepsChangesOnCancel) {
    auto dialog = Make<zyr::TZyrAutoAssign_Form>(Project());
    EXPECT_EQ(dialog->Part<cl::TControl>(u"CustomSysmisSample1_Label").Caption(), u"'9' '99' ... '99999' ...");
    EXPECT_TRUE(IsOn(*dialog, u"CustomSysmisFill1_Combo"));
    EXPECT_FALSE(IsOn(*dialog, u"CustomSysmisFill2_Combo"));
    EXPECT_TRUE(IsOn(*dialog, u"CustomSysmis2_Check"));
    dialog->Part<TbsSkinCheckRadioBox>(u"CustomSysmis_Check").SetChecked(false);
    for (const char16_t* name :
         {u"CustomSysmis1_Check", u"CustomSysmisFill1_Combo", u"CustomSysmisEnd1_Combo", u"CustomSysmisSample1_Label",
          u"CustomSysmisFill_Label", u"CustomSysmisEnd_Label", u"CustomSysmisSample_Label"}) {
        SCOPED_TRACE(testing::Message() << cl::Utf8Encode(name));
        EXPECT_FALSE(IsOn(*dialog, name));
    }
    // The samples keep their texts while the rows are off.
    EXPECT_EQ(dialog->Part<cl::TControl>(u"CustomSysmisSample1_Label").Caption(), u"'9' '99' ... '99999' ...");
    dialog->Part<TbsSkinCheckRadioBox>(u"IgnoreValList_Check").SetChecked(true);
    dialog.reset();

    // Set outright so that the modal part starts from known values, whatever the dialog just
    // destroyed left behind.
    zyr::UserSettings().FCustomMiss = true;
    zyr::UserSettings().FSkipValList = false;
    WithModal(
        Form(), u"ZyrAutoAssign_Form", [&] { Form().Part<cl::TControl>(u"AutoAssign_Button").Click(); },
        [](zyr::ToolDialog& d) {
            d.Part<TbsSkinCheckRadioBox>(u"IgnoreValList_Check").SetChecked(true);
            d.Part<TbsSkinComboBox>(u"CustomSysmisEnd1_Combo").SetItemIndex(9); // "8"
            Click(d, u"Cancel_Button");
        });
    EXPECT_TRUE(zyr::UserSettings().FSkipValList);
    EXPECT_EQ(zyr::UserSettings().FCustomMissArr[0].end, u"8");
    EXPECT_FALSE(Tree().Header().Columns()[0].Options().Contains(tv::coVisible));

    // The options reach the settings file at exit and come back at the next start.
    Close();
    // The settings in memory are overwritten after the close, so the checks below can pass only if
    // Open reads the saved values back.
    zyr::UserSettings().FSkipValList = false;
    zyr::UserSettings().FCustomMissArr[0].end = u"9";
    Open();
    EXPECT_TRUE(zyr::UserSettings().FSkipValList);
    EXPECT_EQ(zyr::UserSettings().FCustomMissArr[0].end, u"8");
}

// Every check box is a tab stop, so that the keyboard reaches it; the scan
// dialog still opens with the focus on the first pattern's fill list, not
// with a focus frame over an option's text.
TEST_F(DefinitionDialogsTest, ScanDialogOpensOnItsFirstListAndEveryCheckBoxIsATabStop) {
    // Opened by the main window's own button, so that the focus is the one a modal showing gives,
    // not one the test has set.
    WithModal(
        Form(), u"ZyrAutoAssign_Form", [&] { Form().Part<cl::TControl>(u"AutoAssign_Button").Click(); },
        [](zyr::ToolDialog& d) {
            for (int i = 0; i < d.ComponentCount(); ++i) {
                if (auto* box = dynamic_cast<TbsSkinCheckRadioBox*>(d.Components(i))) {
                    EXPECT_TRUE(box->TabStop()) << cl::Utf8Encode(box->Name());
                }
            }
            const HWND list = d.Part<TbsSkinComboBox>(u"CustomSysmisFill1_Combo").Handle();
            const HWND focus = ::GetFocus();
            // The combo box may give the focus to a window inside it, so the box itself or a child
            // of it counts.
            EXPECT_TRUE(focus == list || ::IsChild(list, focus));
            Click(d, u"Cancel_Button");
        });
}

// Without a data file, Run refuses with a message in the program's language.
TEST_F(DefinitionDialogsTest, ScanRunWithoutDataSaysSoInTheCurrentLanguage) {
    qs::TZyrProject noData;
    noData.FSPSS.reset();
    const struct {
        xw::TXWLangSet lang;
        const char16_t* message;
    } cases[] = {
        {xw::ls_EN, u"No data file is open."},
        {xw::ls_PL, u"Nie otwarto pliku danych."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang == xw::ls_PL ? "pl" : "en");
        Form().SetLangSet(c.lang);
        const auto scan = Make<zyr::TZyrAutoAssign_Form>(noData);
        // Run reports the refusal by raising, and as the button is clicked directly, the exception
        // comes straight to the test. Getting past Click is therefore a failure.
        try {
            Click(*scan, u"Start_Button");
            ADD_FAILURE() << "Run went ahead without data";
        } catch (const cl::Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
    Form().SetLangSet(xw::ls_EN);
}

// Runs the scan on a copy of a data file, made in the test's folder. Start_Button must also close
// the dialog, as WithModal would not return otherwise. Afterwards columns 0 and 1 are visible and
// at least one variable has bounds.
TEST_F(DefinitionDialogsTest, ScanRunSetsTheBoundsAndShowsTheMinAndMaxColumns) {
    OpenData(CopySavFixture("sample.sav", folder_));
    WithModal(
        Form(), u"ZyrAutoAssign_Form", [&] { Form().Part<cl::TControl>(u"AutoAssign_Button").Click(); },
        [](zyr::ToolDialog& d) { Click(d, u"Start_Button"); });
    for (tv::TColumnIndex column : {0, 1})
        EXPECT_TRUE(Tree().Header().Columns()[column].Options().Contains(tv::coVisible));
    // A variable counts as scanned when its minimum does not exceed its maximum; string variables
    // are passed over. The exact number is not fixed here, only that there is at least one.
    int scanned = 0;
    const xw::TXWSPSSVarList& list = *Project().SPSS()->VarList();
    for (int i = 0; i < list.Count(); ++i)
        if (list.VarAt(i)->Kind() != xw::vkString && list.VarAt(i)->MinVal() <= list.VarAt(i)->MaxVal()) ++scanned;
    EXPECT_GT(scanned, 0);
}

// Values wider than a fresh column show whole once the scan shows them.
TEST_F(DefinitionDialogsTest, ScanRunWidensTheMinAndMaxColumnsToTheirValues) {
    // Builds a file of two variables and two rows; the doubles are stored row by row, so the wide
    // one holds 1234567.25 and -9876543.5 and the small one 1 and 2.
    SavBuilder file;
    file.Header(2, 0, 2);
    file.Variable(0, "wide", 12, 2, "Income in the last year");
    file.Variable(0, "small", 1, 0, "Answer");
    file.End();
    for (const double value : {1234567.25, 1.0, -9876543.5, 2.0}) file.Double(value);
    const std::string path = folder_ + "\\wide_values.sav";
    // Binary mode keeps Windows from turning line feed bytes into two. The stream is a temporary,
    // so the file is flushed and closed at the end of this statement, before OpenData reads it.
    std::ofstream(path, std::ios::binary) << file.bytes;
    OpenData(path);
    WithModal(
        Form(), u"ZyrAutoAssign_Form", [&] { Form().Part<cl::TControl>(u"AutoAssign_Button").Click(); },
        [](zyr::ToolDialog& d) { Click(d, u"Start_Button"); });
    cl::TCanvas& canvas = Tree().Canvas();
    // Text widths depend on the font, so the canvas takes the tree's font before measuring.
    canvas.Font().Assign(Tree().Font());
    for (tv::TColumnIndex column : {0, 1}) {
        const int width = Tree().Header().Columns()[column].Width();
        for (tv::PVNode row : RootRows()) {
            const cl::ustring text = Tree().Text(row, column);
            EXPECT_GT(width, canvas.TextWidth(text)) << column << " " << cl::Utf8Encode(text);
        }
    }
    EXPECT_EQ(Tree().Text(RootRows()[0], 0), u"-9876543.5");
    KeepPicture("scan_wide_values");
}

// Runs each command twice over the same selection, first cancelled and then accepted, so the
// accepted run also shows that the cancelled one left nothing behind. The questions are ungrouped
// after each case, because the row pointers collected at the start are selected again in the next
// one.
TEST_F(DefinitionDialogsTest, TheCommandsAddTheQuestionsOnAcceptAndNothingOnCancel) {
    OpenData(CopySavFixture("sample.sav", folder_));
    // Keeps the rows that stand for a variable other than a string; VarOf may give null, hence the
    // test before Kind.
    const auto numeric = [&] {
        std::vector<tv::PVNode> rows;
        for (tv::PVNode row : RootRows())
            if (const xw::TXWSPSSVar* var = Form().Vars().VarOf(row); var && var->Kind() != xw::vkString)
                rows.push_back(row);
        return rows;
    };
    const std::vector<tv::PVNode> rows = numeric();
    ASSERT_GE(rows.size(), 2u);
    // Selects the first count rows, runs the action and presses the named button in its dialog.
    // Whichever button it is, the list of selected variables must be empty afterwards.
    const auto run = [&](const char16_t* action, const char16_t* dialog, int count, const char16_t* button) {
        Select(std::vector<tv::PVNode>(rows.begin(), rows.begin() + count));
        WithModal(
            Form(), dialog, [&] { Form().Part<cl::TBasicAction>(action).Execute(); },
            [button](zyr::ToolDialog& d) { Click(d, button); });
        EXPECT_EQ(qs::SelectedVarList().Count(), 0);
    };
    const struct {
        const char16_t* action;
        const char16_t* dialog;
        int count; // selected variables
        const char16_t* kind;
        int questions;
    } cases[] = {{u"QSCLAdd_Action", u"ZyrQScale_Form", 2, u"Scale", 2},
                 {u"QAVEAdd_Action", u"ZyrQMean_Form", 2, u"Mean", 2},
                 {u"QMLTAdd_Action", u"ZyrQMulti_Form", 2, u"MultiDich", 1},
                 // One variable is offered the size 1 and makes one question.
                 {u"QMLTAdd_Action", u"ZyrQMulti_Form", 1, u"MultiDich", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << cl::Utf8Encode(c.kind) << " over " << c.count);
        run(c.action, c.dialog, c.count, u"QDefCancel_Button");
        EXPECT_EQ(Project().QList()->Count(), 0);
        run(c.action, c.dialog, c.count, u"QDefAccept_Button");
        ASSERT_EQ(Project().QList()->Count(), c.questions);
        // The variables of the new questions are added up: two scales of one variable each and one
        // set of two both give 2. A variable lost on the way would make the sum too small.
        int grouped = 0;
        for (int q = 0; q < c.questions; ++q) {
            EXPECT_EQ(Project().QList()->QAt(q)->KindID(), c.kind);
            grouped += Project().QList()->QAt(q)->VarCount();
        }
        EXPECT_EQ(grouped, c.count);
        // Every question gives its variables back for the next case.
        std::vector<tv::PVNode> questions;
        for (tv::PVNode row : RootRows())
            if (Form().Vars().QuestionOf(row) != nullptr) questions.push_back(row);
        Select(questions);
        Form().Grouping().UngroupSelected();
        ASSERT_EQ(Project().QList()->Count(), 0);
    }
}

// Long names that share their first 12 characters grouped by every kind, one
// command after another, directly or through a dialog: each question's
// proposed ID repeats no other question's, the dialog's preview shows the ID
// its Accept gives, and the texts define every name once.
TEST_F(DefinitionDialogsTest, EveryKindProposesAnIDNoOtherQuestionHasAndThePreviewShowsIt) {
    const std::string sav = folder_ + "\\long_names.sav";
    // Works on a copy in the test's folder; the last argument FALSE lets the copy replace a file
    // of that name.
    ASSERT_TRUE(
        ::CopyFileW(testing_support::WidePath(testing_support::SourcePath("tests/app/fixtures/long_names.sav")).c_str(),
                    testing_support::WidePath(sav).c_str(), FALSE));
    OpenData(sav);
    xw::TXWSPSSVarList& vars = *Project().SPSS()->VarList();
    ASSERT_EQ(vars.Count(), 10);
    // 1-3 and 7-9 SATISFACTION_WITH_…, 4-6 BOUGHT_IN_THE_LAST_MONTH_AT_….
    const struct {
        std::vector<int> vars;
        const char16_t* action;
        const char16_t* dialog; // nullptr: the action groups at once
        // The longest ID here has 12 characters. A suffix takes its room from the name:
        // SATISFACTION is cut by two for _Q and by three for _Q2. BOUGHT_IN_THE cut to 10
        // characters ends in an underscore, and _Q then adds no second one.
        const char16_t* id;
    } cases[] = {
        {{1}, u"QSNGAdd_Action", nullptr, u"SATISFACTION"},
        {{2}, u"QTXTAdd_Action", nullptr, u"SATISFACTI_Q"},
        {{3}, u"QSCLAdd_Action", u"ZyrQScale_Form", u"SATISFACT_Q2"},
        {{7}, u"QAVEAdd_Action", u"ZyrQMean_Form", u"SATISFACT_Q3"},
        {{8, 9}, u"QMLTAdd_Action", u"ZyrQMulti_Form", u"SATISFACT_Q4"},
        {{4, 5}, u"QMLTDLAdd_Action", nullptr, u"BOUGHT_IN_TH"},
        {{6}, u"QMLTCVAdd_Action", nullptr, u"BOUGHT_IN_Q"},
    };
    // The order of the cases matters: each ID depends on the questions that the earlier cases left
    // in the project.
    for (const auto& c : cases) {
        SCOPED_TRACE(cl::Utf8Encode(c.action));
        std::vector<tv::PVNode> rows;
        for (int var : c.vars) rows.push_back(Form().Vars().FindVarNode(vars.VarAt(var)));
        Select(rows);
        const auto execute = [&] { Form().Part<cl::TBasicAction>(c.action).Execute(); };
        cl::ustring preview;
        if (c.dialog == nullptr) {
            execute();
        } else {
            WithModal(Form(), c.dialog, execute, [&](zyr::ToolDialog& d) {
                // Read before Accept, since the memo belongs to a dialog that is closed
                // afterwards.
                preview = PreviewText(d);
                Click(d, u"QDefAccept_Button");
            });
            EXPECT_NE(preview.find(u"*" + cl::ustring(c.id) + u" "), cl::ustring::npos) << cl::Utf8Encode(preview);
        }
        const qs::TZyrQ* made = nullptr;
        // Looks the new question up by its first variable, so the test does not rely on where the
        // list puts it.
        for (int q = 0; q < Project().QList()->Count(); ++q)
            if (Project().QList()->QAt(q)->VarAt(0) == vars.VarAt(c.vars.front())) made = Project().QList()->QAt(q);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->ID(), c.id);
    }
    qs::TZyrQList& questions = *Project().QList();
    ASSERT_EQ(questions.Count(), 7);
    for (int q = 0; q < questions.Count(); ++q) EXPECT_EQ(questions.GetIDCount(questions.QAt(q)->ID()), 1);
    questions.SetSelectedState(true);
    EXPECT_EQ(qs::DianaNames::RepeatedDefinitions(questions), u"");
}

// Each tool dialog the main window opens closes as its Cancel would, by a
// real click on its caption's close button and by a real Esc from the
// control the focus starts on: no question made, no Min and Max columns.
TEST_F(DefinitionDialogsTest, EachDialogClosesAsCancelByItsCloseButtonAndByEscFromItsFirstFocus) {
    OpenData(CopySavFixture("sample.sav", folder_));
    std::vector<tv::PVNode> numeric;
    for (tv::PVNode row : RootRows())
        if (const xw::TXWSPSSVar* var = Form().Vars().VarOf(row); var && var->Kind() != xw::vkString)
            numeric.push_back(row);
    ASSERT_GE(numeric.size(), 2u);
    testing_support::ParkPointer();
    // The centre of the close button in screen coordinates: its rectangle is relative to the
    // window's corner, so the corner is added. A button from 300 to 320 in a window at 100 is
    // clicked at 410.
    const auto closeButton = [](zyr::ToolDialog& dialog) {
        const skinforms::TbsBusinessSkinForm* skin = skinforms::GetSkinFormComponent(&dialog);
        const int index = skin->Buttons().GetIndex(u"dialogclosebutton");
        const cl::TRect place = skin->Buttons().Objects()[static_cast<std::size_t>(index)].ObjectRect;
        RECT window{};
        ::GetWindowRect(dialog.Handle(), &window);
        return cl::TPoint{window.left + (place.Left + place.Right) / 2, window.top + (place.Top + place.Bottom) / 2};
    };
    const struct {
        const char* how;
        // Both ways wait for a condition before sending input. An ASSERT that fails in here leaves
        // only this function, with the dialog still open; the deadline timer set below then ends
        // the modal loop.
        std::function<void(zyr::ToolDialog&)> close;
    } ways[] = {
        {"the caption's close button",
         [&](zyr::ToolDialog& dialog) {
             // A dialog painted before the screen mapped it shows once painted again.
             ASSERT_TRUE(wintest::PumpUntil(
                 [&] {
                     ::RedrawWindow(dialog.Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
                     return ShowsDialogCloseButton(testing_support::ScreenCapture::FromWindow(dialog.Handle()), dialog);
                 },
                 10000))
                 << "the screen never showed the close button";
             const cl::TPoint at = closeButton(dialog);
             testing_support::InjectMouse(at);
             testing_support::InjectMouse(at, MOUSEEVENTF_LEFTDOWN);
             testing_support::InjectMouse(at, MOUSEEVENTF_LEFTUP);
         }},
        {"Esc",
         [](zyr::ToolDialog& dialog) {
             ::SetForegroundWindow(dialog.Handle());
             // Esc goes to the window with the focus, so the dialog or a control in it must have
             // it before the key is sent.
             ASSERT_TRUE(wintest::PumpUntil([&] {
                 const HWND focus = ::GetFocus();
                 return focus != nullptr && (focus == dialog.Handle() || ::IsChild(dialog.Handle(), focus));
             })) << "the focus never came to the dialog";
             testing_support::InjectKey(VK_ESCAPE);
         }},
    };
    const struct {
        const char16_t* dialog;
        std::function<void()> open;
    } dialogs[] = {
        {u"ZyrQScale_Form", [this] { Form().Part<cl::TBasicAction>(u"QSCLAdd_Action").Execute(); }},
        {u"ZyrQMean_Form", [this] { Form().Part<cl::TBasicAction>(u"QAVEAdd_Action").Execute(); }},
        {u"ZyrQMulti_Form", [this] { Form().Part<cl::TBasicAction>(u"QMLTAdd_Action").Execute(); }},
        {u"ZyrAutoAssign_Form", [this] { Form().Part<cl::TControl>(u"AutoAssign_Button").Click(); }},
    };
    auto& header = Tree().Header();
    for (const auto& d : dialogs)
        for (const auto& w : ways) {
            SCOPED_TRACE(testing::Message() << cl::Utf8Encode(d.dialog) << " by " << w.how);
            Select({numeric[0], numeric[1]});
            // Stays -1 when OnClose is never called, which then differs from mrCancel and fails
            // the check.
            int result = -1;
            UINT_PTR deadline = 0;
            WithModal(Form(), d.dialog, d.open, [&](zyr::ToolDialog& dialog) {
                // The handler is wrapped to read the modal result while the dialog still exists;
                // the handler that was there before is called after it, so the dialog closes as it
                // does without the test.
                const auto closing = dialog.OnClose;
                dialog.OnClose = [&result, &dialog, closing](cl::TObject* sender, cl::TCloseAction& action) {
                    result = dialog.ModalResult();
                    cl::CallOutLast(closing, sender, action);
                };
                // A way that does not close the dialog ends in a failure, not a hang.
                deadline = ::SetTimer(nullptr, 0, 15000, [](HWND, UINT, UINT_PTR id, DWORD) {
                    ::KillTimer(nullptr, id);
                    // A timer procedure must be a captureless lambda, so it finds the dialog
                    // through the active form. mrAbort ends the loop and is not mrCancel, so a
                    // forced close cannot pass for one by the user. Its 15 seconds outlast the 10
                    // that the wait for the close button may take.
                    if (cl::TCustomForm* open = cl::Screen->ActiveForm(); open && open->IsModal())
                        open->SetModalResult(cl::mrAbort);
                });
                w.close(dialog);
            });
            ::KillTimer(nullptr, deadline);
            testing_support::ParkPointer();
            EXPECT_EQ(result, cl::mrCancel);
            EXPECT_EQ(Project().QList()->Count(), 0);
            EXPECT_FALSE(header.Columns()[0].Options().Contains(tv::coVisible));
        }
}

// The tool dialogs show over the middle of the main window wherever it
// stands, and the about box over the middle of its owner, the main window.
TEST_F(DefinitionDialogsTest, TheDialogsAndTheAboutBoxShowCentredOnTheMainWindow) {
    for (int i = 0; i < 4; ++i) vars_.Add(2, 0, {1, 2, 3});
    vars_.Select();
    cl::TApplication& app = wintest::App();
    // The earlier main form is kept and put back at the end, so the application does not go on
    // naming this test's window.
    cl::TCustomForm* mainBefore = app.MainForm();
    app.SetMainForm(&Form());
    // Moves the window near the screen's corner, so that centring on the screen and centring on
    // the window can be told apart.
    Form().SetBounds(20, 30, Form().Width(), Form().Height());
    app.ProcessMessages();
    const struct {
        const char* what;
        std::function<std::unique_ptr<cl::TForm>()> make;
    } cases[] = {
        {"scale", [this] { return Make<zyr::TZyrQScale_Form>(); }},
        {"mean", [this] { return Make<zyr::TZyrQMean_Form>(2); }},
        {"multi", [this] { return Make<zyr::TZyrQMulti_Form>(); }},
        {"scan", [this] { return Make<zyr::TZyrAutoAssign_Form>(Project()); }},
        {"about", [this] { return Make<zyr::TXWSplashMain_Form>(&Form().Skins().Hints()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<cl::TForm> dialog = c.make();
        dialog->Show();
        app.ProcessMessages();
        RECT main{}, shown{};
        ::GetWindowRect(Form().Handle(), &main);
        ::GetWindowRect(dialog->Handle(), &shown);
        // One pixel of play, as halving the sum of two edges drops a half when it is odd.
        EXPECT_NEAR((shown.left + shown.right) / 2, (main.left + main.right) / 2, 1);
        EXPECT_NEAR((shown.top + shown.bottom) / 2, (main.top + main.bottom) / 2, 1);
        dialog->Hide();
    }
    app.SetMainForm(mainBefore);
}

// The scale dialog's captions and hints, word for word in each language; the
// two hints with "@" show in the skinned hint as a sentence, an empty line
// and a sample of the output.
TEST_F(DefinitionDialogsTest, ScaleDialogWordsItsCaptionsAndHintsInEachLanguage) {
    vars_.Add(1, 0, {1, 2, 3});
    vars_.Select();
    enum class Shown { Caption, Hint };
    const struct {
        const char16_t* part; // null for the dialog itself
        Shown shown;
        const char16_t* polish;
        const char16_t* english;
    } words[] = {
        {nullptr, Shown::Caption, u" Definicja...", u" Definition..."},
        {u"QDef_Group", Shown::Caption, u" Jednowyborowe (skala + średnia) ", u" Single choice (range + average) "},
        {u"QDefRange_Group", Shown::Caption, u"Zakres", u"Range"},
        {u"QDefRangeU_Label", Shown::Caption, u"górny punkt", u"top point"},
        {u"QDefRangeL_Label", Shown::Caption, u"dolny punkt", u"bottom point"},
        {u"Switch_Button", Shown::Hint, u"zamień wartości", u"switch values"},
        {u"QDefGroup_Group", Shown::Caption, u"Średnie", u"Averages"},
        {u"QScaleGroup_CheckBox", Shown::Caption, u"grupuj średnie", u"group averages"},
        {u"QScaleGroup_CheckBox", Shown::Hint,
         u"grupuj średnie w jedną dodatkową zmienną, jak...@@*ALL_AVE : ...@!W var1: ...@!W var2: ...@!W var3: "
         u"...@etc.",
         u"group averages in one additional variable, like...@@*ALL_AVE : ...@!W var1: ...@!W var2: ...@!W var3: "
         u"...@etc."},
        {u"QDefOption_Group", Shown::Caption, u"Opcje", u"Options"},
        {u"QScaleNoBox_RadioButton", Shown::Caption, u"bez top / bottom boxes", u"no top / bottom boxes"},
        {u"QScale2Box_RadioButton", Shown::Caption, u"top / bottom 2 box", u"top / bottom 2 box"},
        {u"QScale3Box_RadioButton", Shown::Caption, u"top / bottom 3 box", u"top / bottom 3 box"},
        {u"QScaleHardToSay_CheckBox", Shown::Caption, u"dodaj 'trudno powiedzieć'", u"add 'hard to say'"},
        {u"QScaleHardToSay_CheckBox", Shown::Hint, u"dodatkowe pole, jak...@@!C #(VAR,1-7): trudno powiedzieć",
         u"additional field, like...@@!C #(var,1-7): hard to say"},
        {u"QDefAccept_Button", Shown::Caption, u"Zatwierdź", u"Accept"},
        {u"QDefCancel_Button", Shown::Caption, u"Anuluj", u"Cancel"},
        {u"Preview_Group", Shown::Caption, u" Podgląd ", u" Preview "},
    };
    // The expected text of the hint window: each @ of the hint above has become a line break, so
    // @@ gives the empty line in the middle.
    const struct {
        const char16_t* part;
        const char16_t* polish;
        const char16_t* english;
    } lines[] = {
        {u"QScaleGroup_CheckBox",
         u"grupuj średnie w jedną dodatkową zmienną, jak...\r\n\r\n*ALL_AVE : ...\r\n!W var1: ...\r\n!W var2: "
         u"...\r\n!W var3: ...\r\netc.",
         u"group averages in one additional variable, like...\r\n\r\n*ALL_AVE : ...\r\n!W var1: ...\r\n!W var2: "
         u"...\r\n!W var3: ...\r\netc."},
        {u"QScaleHardToSay_CheckBox", u"dodatkowe pole, jak...\r\n\r\n!C #(VAR,1-7): trudno powiedzieć",
         u"additional field, like...\r\n\r\n!C #(var,1-7): hard to say"},
    };
    cl::TApplication& app = wintest::App();
    for (const xw::TXWLangSet lang : {xw::ls_PL, xw::ls_EN}) {
        const bool polish = lang == xw::ls_PL;
        SCOPED_TRACE(polish ? "Polish" : "English");
        Form().SetLangSet(lang);
        const auto dialog = Make<zyr::TZyrQScale_Form>();
        for (const auto& w : words) {
            const cl::TControl& control =
                w.part == nullptr ? static_cast<cl::TControl&>(*dialog) : dialog->Part<cl::TControl>(w.part);
            const cl::ustring shown = w.shown == Shown::Caption ? control.Caption() : control.Hint();
            // Both sides are turned into UTF-8 so that a failure prints readable text with its
            // Polish letters.
            EXPECT_EQ(cl::Utf8Encode(shown), cl::Utf8Encode(polish ? w.polish : w.english))
                << cl::Utf8Encode(w.part ? w.part : u"the dialog");
        }
        dialog->Show();
        for (const auto& l : lines) {
            auto& control = dialog->Part<cl::TControl>(l.part);
            const cl::TPoint centre{control.Width() / 2, control.Height() / 2};
            // Stands in for the pointer resting on the control: the message names the control, and
            // ActivateHint then brings the hint up directly, at a point in screen coordinates.
            app.HintMouseMessage(&control, cl::TMessage{WM_MOUSEMOVE, 0, MAKELPARAM(centre.X, centre.Y)});
            app.ActivateHint(control.ClientToScreen(centre));
            ASSERT_TRUE(app.HintActive()) << cl::Utf8Encode(l.part);
            EXPECT_EQ(cl::Utf8Encode(app.HintWindow()->Caption()), cl::Utf8Encode(polish ? l.polish : l.english));
            // Ends this hint, so that the next control's check cannot read the text of the last
            // one.
            app.CancelHint();
        }
    }
    Form().SetLangSet(xw::ls_EN);
}

// Saves a picture of each dialog per language, for looking at; the only text checked here is the
// caption of Start_Button. Each dialog is built after the language is set.
TEST_F(DefinitionDialogsTest, PicturesInEnglishAndPolish) {
    for (int i = 0; i < 4; ++i) vars_.Add(2, 0, {1, 2, 3, 4, 5, 6, 7});
    vars_.Select();
    for (const auto& [lang, suffix] : {std::pair{xw::ls_EN, "en"}, std::pair{xw::ls_PL, "pl"}}) {
        SCOPED_TRACE(suffix);
        Form().SetLangSet(lang);
        const std::string tail = std::string("_") + suffix;
        // The dialog is a temporary that lives to the end of the statement, so it still exists
        // while it is captured and is destroyed before the next one is made.
        SavePicture(*Make<zyr::TZyrQScale_Form>(), "dialog_scale" + tail);
        SavePicture(*Make<zyr::TZyrQMean_Form>(2), "dialog_mean" + tail);
        SavePicture(*Make<zyr::TZyrQMulti_Form>(), "dialog_multi" + tail);
        const auto scan = Make<zyr::TZyrAutoAssign_Form>(Project());
        EXPECT_EQ(scan->Part<cl::TControl>(u"Start_Button").Caption(), lang == xw::ls_PL ? u"Uruchom" : u"Run");
        SavePicture(*scan, "dialog_scan" + tail);
    }
    Form().SetLangSet(xw::ls_EN);
}

// The tool dialogs have no border icons: their frame shows the skin's dialog
// close button, and it alone, in each of the program's four skins.
TEST_F(DefinitionDialogsTest, TheDialogsShowTheSkinsDialogCloseButtonInEachProgramSkin) {
    for (int i = 0; i < 4; ++i) vars_.Add(2, 0, {1, 2, 3, 4, 5, 6, 7});
    vars_.Select();
    testing_support::ParkPointer();
    const struct {
        const char* name;
        std::function<std::unique_ptr<zyr::ToolDialog>()> make;
    } dialogs[] = {
        {"scale", [this] { return Make<zyr::TZyrQScale_Form>(); }},
        {"scan", [this] { return Make<zyr::TZyrAutoAssign_Form>(Project()); }},
    };
    for (const auto& d : dialogs) {
        const std::unique_ptr<zyr::ToolDialog> dialog = d.make();
        auto& skin = dynamic_cast<skincore::TbsSkinData&>(*dialog->FindComponent(u"bsSkinData4"));
        dialog->Show();
        for (int s = 0; s < xw::kStoredSkinCount; ++s) {
            const std::string name = std::string(d.name) + "_skin" + std::to_string(s);
            SCOPED_TRACE(name);
            // The skin is replaced under the open dialog, which shows that the frame follows a
            // change as well as a first load.
            skin.SetCompressedStoredSkin(xw::StoredSkins.at(static_cast<std::size_t>(s)));
            ::RedrawWindow(dialog->Handle(), nullptr, nullptr,
                           RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            EXPECT_EQ(ShownCaptionButtons(*dialog), "dialogclosebutton");
            // Captures until the button is seen or the limit of 3000 is up. The result is checked
            // again afterwards, as the last picture may still lack it.
            const testing_support::ScreenCapture shot = wintest::CaptureWhen(
                dialog->Handle(),
                [&](const testing_support::ScreenCapture& picture) { return ShowsDialogCloseButton(picture, *dialog); },
                3000);
            EXPECT_TRUE(ShowsDialogCloseButton(shot, *dialog));
            shot.SavePng(testing_support::ScreenshotPath("app/dialog_close", name + ".png"));
        }
    }
}

// Each question dialog's preview takes the skinned scroll bars from the main
// window's adapter while it is open, and leaves nothing with the adapter when
// it closes, however often it opens.
TEST_F(DefinitionDialogsTest, ThePreviewIsSkinnedByTheMainWindowsAdapterWhileTheDialogIsOpen) {
    OpenData(CopySavFixture("sample.sav", folder_));
    ASSERT_NE(xw::SkinAdapter, nullptr);
    skinadapter::TbsaSkinManager& manager = xw::SkinAdapter->Manager();
    // Counts taken before any dialog opens serve as the base, since the main window's own controls
    // may already be hooked.
    const int subclasses = manager.SubclassCount();
    const int hooks = manager.HookCount();
    Select({RootRows()[1], RootRows()[2]});
    const struct {
        const char16_t* action;
        const char16_t* dialog;
    } cases[] = {{u"QSCLAdd_Action", u"ZyrQScale_Form"},
                 {u"QAVEAdd_Action", u"ZyrQMean_Form"},
                 {u"QMLTAdd_Action", u"ZyrQMulti_Form"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(cl::Utf8Encode(c.dialog));
        // Repeated, so that a subclass or hook left behind by any one opening shows up against the
        // base counts; ASSERT stops at the first round that does not return to them.
        for (int round = 0; round < 5; ++round) {
            bool skinned = false;
            WithModal(
                Form(), c.dialog, [&] { Form().Part<cl::TBasicAction>(c.action).Execute(); },
                [&](zyr::ToolDialog& d) {
                    skinned = manager.SubclassOf(&d.Part<cl::TMemo>(u"Preview_Memo")) != nullptr;
                    Click(d, u"QDefCancel_Button");
                });
            EXPECT_TRUE(skinned);
            wintest::App().ProcessMessages();
            ASSERT_EQ(manager.SubclassCount(), subclasses) << "round " << round;
            ASSERT_EQ(manager.HookCount(), hooks) << "round " << round;
        }
    }
}

} // namespace

namespace {

// The name of the dialog's control that holds the keyboard focus, or of the
// nearest control around the focused window.
cl::ustring FocusedControl(zyr::ToolDialog& dialog) {
    // Climbs from the focused window through its parents, because a control may hold the focus in
    // an inner window that is no component of the dialog. The first window that matches a
    // component gives the name; the result is empty when the focus is on the dialog itself or
    // nowhere inside it. HandleAllocated is asked first, so Handle is read only for controls that
    // already have a window.
    for (HWND window = ::GetFocus(); window != nullptr && window != dialog.Handle(); window = ::GetParent(window))
        for (int i = 0; i < dialog.ComponentCount(); ++i)
            if (auto* control = dynamic_cast<cl::TWinControl*>(dialog.Components(i));
                control != nullptr && control->HandleAllocated() && control->Handle() == window)
                return control->Name();
    return {};
}

} // namespace

// Tab goes round every control of each dialog that the keyboard can work,
// radio buttons and check boxes included.
TEST_F(DefinitionDialogsTest, TabReachesEveryControlOfEachDialog) {
    for (int i = 0; i < 4; ++i) vars_.Add(1, 0, {1, 2, 3});
    vars_.Select();
    const struct {
        const char* what;
        std::function<std::unique_ptr<zyr::ToolDialog>()> make;
        std::vector<cl::ustring> reached;
    } cases[] = {
        {"scale",
         [this] { return Make<zyr::TZyrQScale_Form>(); },
         {u"QScaleUpper_Edit", u"QScaleLower_Edit", u"Switch_Button", u"QScaleGroup_CheckBox",
          u"QScaleNoBox_RadioButton", u"QScale2Box_RadioButton", u"QScale3Box_RadioButton", u"QScaleHardToSay_CheckBox",
          u"QDefAccept_Button", u"QDefCancel_Button", u"Preview_Memo"}},
        // Wide enough for forced decimals, so that the fraction edit works.
        {"mean",
         [this] { return Make<zyr::TZyrQMean_Form>(3); },
         {u"QMeanLower_Edit", u"QMeanUpper_Edit", u"QMeanFract_Edit", u"QDefAccept_Button", u"QDefCancel_Button",
          u"Preview_Memo"}},
        {"multi",
         [this] { return Make<zyr::TZyrQMulti_Form>(); },
         {u"QMultiFormatDich_RadioButton", u"QMultiFormatCode_RadioButton", u"QMultiLabelsVar_RadioButton",
          u"QMultiLabelsVal_RadioButton", u"QGroupBy_Combo", u"QDefAccept_Button", u"QDefCancel_Button",
          u"Preview_Memo"}},
        {"scan",
         [this] { return Make<zyr::TZyrAutoAssign_Form>(Project()); },
         // The first pattern row is on by default, so its two lists work; the
         // other rows' lists wait for their boxes.
         {u"IgnoreValList_Check", u"CustomSysmis_Check", u"CustomSysmis1_Check", u"CustomSysmisFill1_Combo",
          u"CustomSysmisEnd1_Combo", u"CustomSysmis2_Check", u"CustomSysmis3_Check", u"Start_Button",
          u"Cancel_Button"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<zyr::ToolDialog> dialog = c.make();
        dialog->Show();
        ::SetForegroundWindow(dialog->Handle());
        // Waits until a named control has the focus, since the key presses go to whatever window
        // GetFocus returns.
        ASSERT_TRUE(wintest::PumpUntil([&dialog] { return !FocusedControl(*dialog).empty(); }))
            << "the dialog took no focus";
        // A set, because order does not matter here and 40 presses go past the longest list, 11
        // controls, so the same names come up repeatedly.
        std::set<cl::ustring> reached;
        // Tab to the focused window, through the program's message loop as a
        // typed key goes, whichever window the desktop keeps in front.
        for (int press = 0; press < 40; ++press) {
            // Read again for each press, as the focus has moved on. In the message data, 0x0F is
            // the scan code of Tab and the low word a repeat count of 1; the top two bits set for
            // the key up say that the key was down and is being let go.
            const HWND focus = ::GetFocus();
            ::PostMessageW(focus, WM_KEYDOWN, VK_TAB, 0x000F0001);
            ::PostMessageW(focus, WM_KEYUP, VK_TAB, static_cast<LPARAM>(0xC00F0001u));
            wintest::App().ProcessMessages();
            reached.insert(FocusedControl(*dialog));
        }
        for (const cl::ustring& name : c.reached) EXPECT_TRUE(reached.count(name)) << cl::Utf8Encode(name);
        dialog->Hide();
    }
}

// Tab pressed on the keyboard goes from the scan dialog's first list through
// the pattern rows straight to Run and Cancel: the progress bar below them
// only shows and takes no stop, so that Tab and Space run the scan.
TEST_F(DefinitionDialogsTest, RealTabKeysGoFromTheScanPatternsStraightToRun) {
    for (int i = 0; i < 4; ++i) vars_.Add(1, 0, {1, 2, 3});
    const auto dialog = Make<zyr::TZyrAutoAssign_Form>(Project());
    dialog->Show();
    ::SetForegroundWindow(dialog->Handle());
    ASSERT_TRUE(wintest::PumpUntil([&dialog] { return !FocusedControl(*dialog).empty(); }));
    // Begins with the control that has the focus on opening, so five presses give the six names
    // compared below.
    std::vector<cl::ustring> reached{FocusedControl(*dialog)};
    for (int press = 0; press < 5; ++press) {
        const cl::ustring before = reached.back();
        testing_support::InjectKey(VK_TAB);
        // Waits for the focus to move before the next key. The result is not looked at: a Tab that
        // goes nowhere records the same name twice, and the comparison of the whole sequence
        // fails.
        wintest::PumpUntil([&] { return FocusedControl(*dialog) != before; });
        reached.push_back(FocusedControl(*dialog));
    }
    const std::vector<cl::ustring> expected{
        u"CustomSysmisFill1_Combo", u"CustomSysmisEnd1_Combo", u"CustomSysmis2_Check",
        u"CustomSysmis3_Check",     u"Start_Button",           u"Cancel_Button"};
    EXPECT_EQ(reached, expected);
    auto* bar = dynamic_cast<cl::TWinControl*>(dialog->FindComponent(u"Scan_Progress"));
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->TabStop());
}
