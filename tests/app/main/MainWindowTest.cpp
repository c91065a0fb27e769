// The real main window under Wine: start-up and settings, the language
// switch, opening data files, the status texts and command states.
#include "app/main/MainSkins.h"
#include "app/main/ProjectCommands.h"
#include "app/main/VariableTree.h"
#include "app/model/MainFormTexts.h"
#include "app/scale/ZyrQScaleForm.h"
#include "app/settings/TZyrUser.h"
#include "base/spss/TXWSPSS.h"
#include "base/spss/TXWSPSSVarList.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/actions/TBasicAction.h"
#include "classlib/gui/actions/TCustomAction.h"
#include "classlib/gui/chart/TBarChart.h"
#include "classlib/gui/extctrls/TLabel.h"
#include "classlib/gui/extctrls/TSplitter.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/THintWindow.h"
#include "classlib/gui/graphics/TImageList.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/Utf8.h"
#include "questions/TZyrProject.h"
#include "skin/controls/base/control/SkinChangeListener.h"
#include "skin/controls/checks/TbsSkinCheckRadioBox.h"
#include "skin/controls/hints/TbsSkinHint.h"
#include "skin/controls/hints/TbsSkinHintWindow.h"
#include "skin/core/animation/win/TseAnimationForm.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/strings/TbsResourceStrData.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"
#include "tests/app/main/MainWindowSupport.h"
#include "tests/app/model/DialogTestVars.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"
#include "treeview/text/TVStringTree.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using namespace mainwindow;
using skincontrols::TbsSkinCheckRadioBox;

namespace {

std::wstring W(const cl::ustring& text) {
    return std::wstring(text.begin(), text.end());
}

// The keys of one section of an INI file, as the platform reads them.
std::vector<std::wstring> SectionKeys(const cl::ustring& path, const wchar_t* section) {
    std::vector<wchar_t> buffer(8192);
    const DWORD length =
        ::GetPrivateProfileSectionW(section, buffer.data(), static_cast<DWORD>(buffer.size()), W(path).c_str());
    std::vector<std::wstring> keys;
    for (const wchar_t* line = buffer.data(); line < buffer.data() + length && *line; line += wcslen(line) + 1) {
        const std::wstring text(line);
        keys.push_back(text.substr(0, text.find(L'=')));
    }
    return keys;
}

std::wstring IniValue(const cl::ustring& path, const wchar_t* section, const wchar_t* key) {
    wchar_t value[256] = {};
    ::GetPrivateProfileStringW(section, key, L"", value, 256, W(path).c_str());
    return value;
}

void WriteLang(const std::string& userDir, const wchar_t* code) {
    const std::wstring path = W(mainwindow::Wide(userDir)) + L"\\Zyr.ini";
    ::WritePrivateProfileStringW(L"User", L"Lang", code, path.c_str());
}

cl::ustring TextOf(const zyr::TZyrApp_Form& form, const zyr::MainFormText& entry) {
    cl::TComponent& component = form.Part<cl::TComponent>(entry.component);
    switch (entry.property) {
    case zyr::TextProperty::Caption:
        if (auto* item = dynamic_cast<cl::TMenuItem*>(&component)) return item->Caption();
        return dynamic_cast<cl::TControl&>(component).Caption();
    case zyr::TextProperty::Hint:
        return dynamic_cast<cl::TControl&>(component).Hint();
    case zyr::TextProperty::CaptionAndHint: {
        auto& action = dynamic_cast<cl::TCustomAction&>(component);
        return action.Caption() == action.Hint() ? action.Caption() : u"(caption and hint differ)";
    }
    case zyr::TextProperty::ColumnTitle:
        return dynamic_cast<tv::TVStringTree&>(component).Header().Columns()[entry.column].Text();
    case zyr::TextProperty::Text:
        return dynamic_cast<cl::TBarChart&>(component).PageTool().Format();
    }
    return {};
}

// Every text of the language table that the window shows now.
void ExpectLanguageTexts(const zyr::TZyrApp_Form& form, xw::TXWLangSet lang) {
    for (const zyr::MainFormText& entry : zyr::MainFormTexts::Components()) {
        EXPECT_EQ(TextOf(form, entry), zyr::MainFormTexts::In(entry, lang)) << W(entry.component);
    }
}

TEST_F(MainWindowTest, StartsWithoutSettingsInEnglishWithExportsOffAndWritesTheSettingsAtExit) {
    Open();
    EXPECT_EQ(Form().Caption(), u"Z-Y-R v1.55.0711");
    RECT client{};
    ::GetClientRect(Form().Handle(), &client);
    EXPECT_EQ(client.right, 1016);
    EXPECT_EQ(client.bottom, 704);
    EXPECT_EQ(xw::CurrentLang, xw::ls_EN);
    EXPECT_TRUE(Part<TbsSkinCheckRadioBox>(u"FlagEN_Radio").Checked());
    EXPECT_FALSE(Part<TbsSkinCheckRadioBox>(u"FlagPL_Radio").Checked());
    EXPECT_EQ(Caption(u"Zyr_Group"), u"Project [*.zyr]: no name");
    EXPECT_EQ(Caption(u"ZyrInfo_Label"), u"New (not saved) project...");
    EXPECT_EQ(Caption(u"SPS_Group"), u"SPSS - data [*.sav]: ");
    EXPECT_EQ(Caption(u"SAVInfo_Label"), u"No data file opened...");
    EXPECT_EQ(Caption(u"N_Label"), u" N= ");
    EXPECT_TRUE(Project().FProjNeedSave) << "a new project counts as changed";
    for (const char16_t* name : {u"SAV2DAT_Button", u"SAV2XLS_Button", u"SAV2TXT_Button"})
        EXPECT_FALSE(Enabled(name)) << W(name);
    EXPECT_TRUE(Enabled(u"SAVOpen_Button"));
    EXPECT_FALSE(Part<cl::TControl>(u"QV_Panel").Visible());
    EXPECT_EQ(Part<cl::TControl>(u"Zyr_Group").Width(), 382);
    ExpectLanguageTexts(Form(), xw::ls_EN);

    Close();
    const cl::ustring ini = zyr::UserSettings().UserINIPath({Wide(userDir_), Wide(programDir_)});
    EXPECT_EQ(IniValue(ini, L"User", L"Lang"), L"EN");
    const std::vector<std::wstring> keys = SectionKeys(ini, L"User");
    EXPECT_EQ(keys.size(), 13u) << "the language and the twelve options";
    EXPECT_TRUE(SectionKeys(ini, L"RecentFiles").empty());
}

TEST_F(MainWindowTest, TheCaseOptionStartsFromTheSettingsAndIsWrittenBack) {
    const std::wstring ini = W(Wide(userDir_)) + L"\\Zyr.ini";
    ::WritePrivateProfileStringW(L"User", L"FreqCaseSens", L"1", ini.c_str());
    Open();
    auto& check = Part<TbsSkinCheckRadioBox>(u"TextCaseSens_Check");
    EXPECT_TRUE(check.Checked());
    check.Toggle();
    EXPECT_FALSE(zyr::UserSettings().FFreqCaseSens);
    Close();
    EXPECT_EQ(IniValue(Wide(userDir_) + u"\\Zyr.ini", L"User", L"FreqCaseSens"), L"0");
}

TEST_F(MainWindowTest, TheFirstShowFadesTheWindowInAndTheNextDoesNot) {
    auto* form = new zyr::TZyrApp_Form(&wintest::App(), {Wide(userDir_), Wide(programDir_)});
    std::vector<UINT> smartShow;
    const auto hook = form->InstallWindowProcHook([&](cl::TMessage& m, const cl::TWndMethod& next) {
        if (m.Msg == skincore::WM_BEGINSMARTSHOW || m.Msg == skincore::WM_ENDSMARTSHOW) smartShow.push_back(m.Msg);
        next(m);
    });
    form->Show();
    EXPECT_TRUE(wintest::PumpUntil([&] { return smartShow.size() == 2; }));
    EXPECT_EQ(smartShow, (std::vector<UINT>{skincore::WM_BEGINSMARTSHOW, skincore::WM_ENDSMARTSHOW}));
    form->Hide();
    form->Show();
    // A pause the check needs: no second fade begins.
    wintest::PumpFor(200);
    EXPECT_EQ(smartShow.size(), 2u);
    form->RemoveWindowProcHook(hook);
    cl::FreeComponent(form);
}

TEST_F(MainWindowTest, TheStoredLanguageCodeChoosesTheLanguageAndItsFlag) {
    struct Case {
        const wchar_t* code;
        xw::TXWLangSet lang;
    };
    for (const Case& c : {Case{L"PL", xw::ls_PL}, Case{L"EN", xw::ls_EN}, Case{L"XX", xw::ls_XX},
                          Case{L"pl", xw::ls_EN}, Case{L"QQ", xw::ls_EN}}) {
        SCOPED_TRACE(W(cl::ustring(c.code, c.code + wcslen(c.code))));
        WriteLang(userDir_, c.code);
        Open();
        EXPECT_EQ(xw::CurrentLang, c.lang);
        EXPECT_EQ(Part<TbsSkinCheckRadioBox>(u"FlagPL_Radio").Checked(), c.lang == xw::ls_PL);
        EXPECT_EQ(Part<TbsSkinCheckRadioBox>(u"FlagEN_Radio").Checked(), c.lang != xw::ls_PL);
        EXPECT_EQ(Form().Caption(), u"Z-Y-R v1.55.0711");
        ExpectLanguageTexts(Form(), c.lang);
        Close();
        // Closing wrote the language back; the next case writes its own.
    }
}

TEST_F(MainWindowTest, TheFlagRadiosSwitchEveryTextAndTheSkinsStrings) {
    Open();
    auto& polish = Part<TbsSkinCheckRadioBox>(u"FlagPL_Radio");
    testing_support::InputDriver input(polish);
    ASSERT_TRUE(input.Click());
    ASSERT_TRUE(wintest::PumpUntil([] { return xw::CurrentLang == xw::ls_PL; }));
    EXPECT_FALSE(Part<TbsSkinCheckRadioBox>(u"FlagEN_Radio").Checked());
    ExpectLanguageTexts(Form(), xw::ls_PL);
    EXPECT_EQ(Caption(u"ZyrInfo_Label"), u"Nowy (niezapisany) projekt...");
    for (const char16_t* name : {u"bsSkinData2", u"bsSkinData3", u"bsSkinData4", u"bsSkinData5"})
        EXPECT_EQ(Part<skincore::TbsSkinData>(name).ResourceStrData(),
                  &Part<skincore::TbsResourceStrData>(u"ResourcePL"))
            << W(name);
    EXPECT_EQ(zyr::UserSettings().FLangSet, xw::ls_PL);

    Part<TbsSkinCheckRadioBox>(u"FlagEN_Radio").Toggle();
    EXPECT_EQ(xw::CurrentLang, xw::ls_EN);
    ExpectLanguageTexts(Form(), xw::ls_EN);
    for (const char16_t* name : {u"bsSkinData2", u"bsSkinData3", u"bsSkinData4", u"bsSkinData5"})
        EXPECT_EQ(Part<skincore::TbsSkinData>(name).ResourceStrData(),
                  &Part<skincore::TbsResourceStrData>(u"ResourceEN"))
            << W(name);
}

// The flags take no focus: a click on one switches the language and leaves
// the keyboard where it was.
TEST_F(MainWindowTest, AFlagsClickLeavesTheFocusInTheTree) {
    Open();
    OpenData(CopySavFixture("sample.sav", folder_));
    ::SetForegroundWindow(Form().Handle());
    Tree().SetFocus();
    ASSERT_TRUE(wintest::PumpUntil([&] { return ::GetFocus() == Tree().Handle(); }));
    for (const auto& [flag, lang] : {std::pair{u"FlagPL_Radio", xw::ls_PL}, std::pair{u"FlagEN_Radio", xw::ls_EN}}) {
        SCOPED_TRACE(W(flag));
        testing_support::InputDriver input(Part<TbsSkinCheckRadioBox>(flag));
        ASSERT_TRUE(input.Click());
        ASSERT_TRUE(wintest::PumpUntil([&] { return xw::CurrentLang == lang; }));
        EXPECT_EQ(::GetFocus(), Tree().Handle());
    }
}

// The tool column's buttons take no focus either: a real click runs the
// command and leaves the keyboard in the tree, where a real Space then shows
// the focused variable's frequencies rather than running the button again.
TEST_F(MainWindowTest, AToolButtonsClickLeavesTheFocusInTheTree) {
    Open();
    OpenData(CopySavFixture("sample.sav", folder_));
    // A question in the tree, for the tree's buttons to act on.
    Select({RootRows()[1]});
    Form().Part<cl::TBasicAction>(u"QSNGAdd_Action").Execute();
    Form().UpdateActions();
    ::SetForegroundWindow(Form().Handle());
    Tree().SetFocus();
    ASSERT_TRUE(wintest::PumpUntil([&] { return ::GetFocus() == Tree().Handle(); }));
    for (const char16_t* name : {u"AllCollapse_Button", u"AllExpand_Button"}) {
        SCOPED_TRACE(W(name));
        auto& button = Part<cl::TWinControl>(name);
        ASSERT_TRUE(button.Enabled());
        EXPECT_FALSE(button.TabStop());
        testing_support::InputDriver input(button);
        ASSERT_TRUE(input.Click());
        EXPECT_EQ(::GetFocus(), Tree().Handle());
    }
    xw::TXWSPSSVar* var = Project().SPSS()->VarList()->VarAt(0);
    const tv::PVNode row = Form().Vars().FindVarNode(var);
    ASSERT_NE(row, nullptr);
    Tree().SetFocusedNode(row);
    Select({row});
    auto& chart = Part<cl::TBarChart>(u"Freq_Chart");
    chart.SetVisible(false);
    ASSERT_TRUE(testing_support::KeysTaken({VK_SPACE}));
    EXPECT_TRUE(wintest::PumpUntil([&] { return chart.Visible(); }));
}

TEST_F(MainWindowTest, OpeningADataFileShowsOneRootRowPerVariableInFileOrder) {
    Open();
    const std::string sav = CopySavFixture("sample.sav", folder_);
    OpenData(sav);
    ASSERT_TRUE(Project().FSAVLoaded);
    const xw::TXWSPSSVarList& vars = *Project().SPSS()->VarList();
    ASSERT_GT(vars.Count(), 0);
    const std::vector<cl::ustring> ids = RootTexts(3);
    ASSERT_EQ(static_cast<int>(ids.size()), vars.Count());
    for (int i = 0; i < vars.Count(); ++i) {
        EXPECT_EQ(ids[i], vars.VarAt(i)->ID());
        EXPECT_EQ(Tree().Text(RootRows()[i], 2),
                  cl::IntToStr(vars.VarAt(i)->Pos()) + u" (" + vars.VarAt(i)->SPSSFormat() + u")");
    }
    EXPECT_TRUE(Part<cl::TControl>(u"QV_Panel").Visible());
    EXPECT_EQ(Tree().FocusedNode(), RootRows().front());
    EXPECT_TRUE(Tree().Selected(RootRows().front()));
    for (const char16_t* name : {u"SAV2DAT_Button", u"SAV2XLS_Button", u"SAV2TXT_Button"})
        EXPECT_TRUE(Enabled(name)) << W(name);
    EXPECT_EQ(Caption(u"SPS_Group"), u"SPSS - data [*.sav]: sample.sav");
    EXPECT_EQ(Caption(u"N_Label"), u" N=" + cl::IntToStr(Project().SPSS()->FSAVRecsCount) + u" ");
    EXPECT_EQ(Caption(u"SAVInfo_Label").substr(0, 29), u"Data file opened; variables: ");
    // The temporary fixed-ASCII copy lies beside the data file.
    EXPECT_NE(::GetFileAttributesA((sav.substr(0, sav.size() - 4) + ".###").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(Tree().NodeDataSize(), static_cast<int>(sizeof(void*)));
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    const HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
}

TEST_F(MainWindowTest, ACorruptDataFileIsReportedAndLeavesNothingShown) {
    Open();
    const std::string corrupt = folder_ + "\\corrupt.sav";
    WriteBytes(corrupt, "$FL2@(#) not really a data file at all");
    host_->QueueButton(cl::mrOk);
    OpenData(corrupt);
    ASSERT_EQ(host_->Messages.size(), 1u);
    EXPECT_NE(host_->Messages[0].Text.find(u"Error while reading file:"), cl::ustring::npos);
    EXPECT_EQ(Tree().RootNodeCount(), 0u);
    EXPECT_EQ(Part<tv::TVStringTree>(u"Freq_VTree").RootNodeCount(), 0u);
    EXPECT_FALSE(Part<cl::TControl>(u"QV_Panel").Visible());
    for (const char16_t* name : {u"SAV2DAT_Button", u"SAV2XLS_Button", u"SAV2TXT_Button"})
        EXPECT_FALSE(Enabled(name)) << W(name);
}

// A load that fails after a good one leaves the open data file as it was: its
// rows stay shown and usable, and the exports stay on.
TEST_F(MainWindowTest, AFailedLoadAfterAGoodOneKeepsTheViewsAndTheExports) {
    Open();
    OpenData(CopySavFixture("sample.sav", folder_));
    const auto rows = Tree().RootNodeCount();
    ASSERT_GT(rows, 0u);
    ASSERT_TRUE(Enabled(u"SAV2DAT_Button"));
    const std::string corrupt = folder_ + "\\corrupt.sav";
    WriteBytes(corrupt, "$FL2@(#) not really a data file at all");
    host_->QueueButton(cl::mrOk);
    OpenData(corrupt);
    EXPECT_EQ(Tree().RootNodeCount(), rows);
    for (const char16_t* name : {u"SAV2DAT_Button", u"SAV2XLS_Button", u"SAV2TXT_Button"})
        EXPECT_TRUE(Enabled(name)) << W(name);
    // Painting the window reads the rows of the data file still open.
    ::RedrawWindow(Form().Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// The program's box pumps messages, which paint the rows and let the selection
// reach the actions while a failed load reports itself: the rows shown then are
// those of the data file still open, and they stay after it.
TEST_F(MainWindowTest, TheRowsStayWhileAFailedLoadReportsItself) {
    Open();
    OpenData(CopySavFixture("sample.sav", folder_));
    const auto rows = Tree().RootNodeCount();
    ASSERT_GT(rows, 0u);
    const std::string corrupt = folder_ + "\\corrupt.sav";
    WriteBytes(corrupt, "$FL2@(#) not really a data file at all");
    std::uint32_t rowsWhileShown = 0;
    host_->WhileMessageShows = [&] {
        rowsWhileShown = Tree().RootNodeCount();
        ::RedrawWindow(Form().Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    };
    host_->QueueButton(cl::mrOk);
    OpenData(corrupt);
    ASSERT_EQ(host_->Messages.size(), 1u);
    EXPECT_EQ(rowsWhileShown, rows);
    EXPECT_EQ(Tree().RootNodeCount(), rows);
}

// Another data file of as many variables takes the place of the one shown
// without the view or the tree's scroll bar going away and coming back: the
// rows let go of the old variables and take the new ones in one update.
TEST_F(MainWindowTest, AnotherDataFileTakesThePlaceOfTheRowsWithoutTheViewOrScrollBarGoingAway) {
    Open();
    // Rows tall enough for the file's few to need a scroll bar.
    Tree().SetDefaultNodeHeight(120);
    OpenData(CopySavFixture("sample.sav", folder_));
    const auto rows = Tree().RootNodeCount();
    ASSERT_GT(rows, 0u);
    auto& view = Part<cl::TControl>(u"QV_Panel");
    ASSERT_TRUE(view.Visible());
    ASSERT_NE(::GetWindowLongPtrW(Tree().Handle(), GWL_STYLE) & WS_VSCROLL, 0) << "the rows need a scroll bar";
    const std::string second = folder_ + "\\second.sav";
    ASSERT_TRUE(::CopyFileA(CopySavFixture("sample.sav", folder_).c_str(), second.c_str(), FALSE));

    std::vector<bool> verticalShows;
    Tree().OnShowScrollbar = [&](tv::TBaseVTree&, tv::TVTScrollBar bar, bool show) {
        if (bar == tv::TVTScrollBar::sbVertical) verticalShows.push_back(show);
    };
    bool viewHidden = false;
    Form().Project().OnDataFileReplacing = [&, previous = Form().Project().OnDataFileReplacing] {
        cl::CallOutLast(previous);
        viewHidden = viewHidden || !view.Visible();
    };
    OpenData(second);
    Tree().OnShowScrollbar = {};

    EXPECT_EQ(Form().Project().FSAVFileName, Wide(second));
    EXPECT_EQ(Tree().RootNodeCount(), rows);
    EXPECT_TRUE(view.Visible());
    EXPECT_FALSE(viewHidden);
    EXPECT_EQ(std::count(verticalShows.begin(), verticalShows.end(), false), 0);
    EXPECT_NE(::GetWindowLongPtrW(Tree().Handle(), GWL_STYLE) & WS_VSCROLL, 0);
}

TEST_F(MainWindowTest, ACancelledOpenKeepsTheShownDataFile) {
    Open();
    OpenData(CopySavFixture("sample.sav", folder_));
    const auto rows = Tree().RootNodeCount();
    host_->QueueFile(std::nullopt);
    Form().Commands().OpenData();
    EXPECT_EQ(Tree().RootNodeCount(), rows);
    EXPECT_TRUE(Part<cl::TControl>(u"QV_Panel").Visible());
}

TEST_F(MainWindowTest, SwitchingTheLanguageWithADataFileOpenRewritesTheDataStatus) {
    Open();
    OpenData(CopySavFixture("sample.sav", folder_));
    Part<TbsSkinCheckRadioBox>(u"FlagPL_Radio").Toggle();
    EXPECT_EQ(Caption(u"SPS_Group"), u"SPSS - dane [*.sav]: sample.sav");
    const cl::ustring polish = u"Plik danych otwarty; zmiennych: ";
    EXPECT_EQ(Caption(u"SAVInfo_Label").substr(0, polish.size()), polish);
}

// The settings file cannot be written (its folder is a file): the window says
// so and still closes, freeing its project.
TEST_F(MainWindowTest, ASettingsFileThatCannotBeWrittenIsReportedAndTheWindowStillCloses) {
    ::RemoveDirectoryA(userDir_.c_str());
    WriteBytes(userDir_, "a file where the folder should be");
    Open();
    host_->QueueButton(cl::mrOk);
    Close();
    ASSERT_EQ(host_->Messages.size(), 1u);
    EXPECT_EQ(host_->Messages[0].Type, cl::mtError);
}

TEST_F(MainWindowTest, ResizingKeepsTheShareOfTheVariablesSideAndTheProjectGroupsWidth) {
    Open();
    OpenData(CopySavFixture("sample.sav", folder_));
    auto& vars = Part<cl::TControl>(u"Q_Panel");
    auto& view = Part<cl::TControl>(u"QV_Panel");
    vars.SetWidth(500);
    cl::CallOutLast(Part<cl::TSplitter>(u"VarsVals_Splitter").OnMoved, nullptr);
    const double share = 500.0 / view.Width();
    EXPECT_DOUBLE_EQ(Form().QVPanelProportion(), share);
    const int splitterTop = Part<cl::TControl>(u"Split1_Splitter").Top();
    Form().SetBounds(Form().Left(), Form().Top(), Form().Width() + 200, Form().Height() + 100);
    wintest::App().ProcessMessages();
    EXPECT_EQ(vars.Width(), static_cast<int>(std::lround(view.Width() * share)));
    EXPECT_EQ(Part<cl::TControl>(u"Zyr_Group").Width(), (Part<cl::TControl>(u"Top_Panel").Width() - 12) / 2 - 120);
    EXPECT_EQ(Part<cl::TControl>(u"Split1_Splitter").Top(), splitterTop);

    // Dragging a horizontal splitter moves nothing.
    auto& splitter = Part<cl::TControl>(u"Split1_Splitter");
    const int topHeight = Part<cl::TControl>(u"Top_Panel").Height();
    testing_support::InputDriver input(splitter);
    ASSERT_TRUE(input.PressAndHold({200, 2}));
    input.DragOff({200, 60});
    input.Release();
    wintest::App().ProcessMessages();
    EXPECT_EQ(Part<cl::TControl>(u"Top_Panel").Height(), topHeight);
    EXPECT_EQ(splitter.Top(), splitterTop);
}

// Closing asks nothing of a project without files; with a data file open and
// nothing unsaved the user confirms, and No keeps the window and the project.
TEST_F(MainWindowTest, ClosingAsksOnlyOnceAFileIsOpenAndNoKeepsTheWindow) {
    Open();
    EXPECT_TRUE(Form().CloseQuery());
    EXPECT_TRUE(host_->Messages.empty()) << "nothing to lose, nothing asked";

    OpenData(CopySavFixture("sample.sav", folder_));
    Project().FProjNeedSave = false;
    struct Case {
        const char* what;
        int answer;
        bool closes;
    };
    for (const Case& c : {Case{"no", cl::mrNo, false}, Case{"yes", cl::mrYes, true}}) {
        SCOPED_TRACE(c.what);
        const size_t asked = host_->Messages.size();
        host_->QueueButton(c.answer);
        EXPECT_EQ(Form().CloseQuery(), c.closes);
        ASSERT_EQ(host_->Messages.size(), asked + 1);
        EXPECT_EQ(host_->Messages.back().Text, u"Current project will be closed.\r\n\r\nDo you wish to continue?");
        EXPECT_TRUE(Project().FSAVLoaded) << "the project stays until the window goes";
    }
}

// The window does not shrink below its design size, and the drop buttons of
// the output commands and the check commands stay hidden whatever is selected.
TEST_F(MainWindowTest, TheWindowKeepsItsDesignSizeAndItsHiddenControlsStayHidden) {
    Open();
    Form().SetBounds(Form().Left(), Form().Top(), 600, 400);
    wintest::App().ProcessMessages();
    RECT client{};
    ::GetClientRect(Form().Handle(), &client);
    EXPECT_EQ(client.right, 1016);
    EXPECT_EQ(client.bottom, 704);

    OpenData(CopySavFixture("sample.sav", folder_));
    Select({RootRows()[0]});
    Form().Part<cl::TBasicAction>(u"QSNGAdd_Action").Execute();
    Select({RootRows()[0]});
    ASSERT_TRUE(Enabled(u"QToVar_Button"));
    for (const char16_t* name :
         {u"VARSaveDrop_Button", u"VARCopyDrop_Button", u"JOBSaveDrop_Button", u"JOBCopyDrop_Button", u"NxLabel3",
          u"SelNon_Button", u"SelInv_Button", u"SelAll_Button"}) {
        EXPECT_FALSE(Part<cl::TControl>(name).Visible()) << W(name);
    }
    EXPECT_TRUE(Enabled(u"VARSaveDrop_Button")) << "enabled by a selected question, though not shown";
}

} // namespace

namespace {

// The nine grouping actions in the order of their pictures in VAR_ImageList.
constexpr const char16_t* kGroupingActions[] = {u"QSNGAdd_Action",   u"QSCLAdd_Action",   u"QAVEAdd_Action",
                                                u"QMLTAdd_Action",   u"QMLTDLAdd_Action", u"QMLTDVAdd_Action",
                                                u"QMLTCLAdd_Action", u"QMLTCVAdd_Action", u"QTXTAdd_Action"};

// The blue of the tool pictures (the single choice's dot, the scale's mark,
// the disk's body) as the screen shows it.
constexpr std::uint32_t kPictureBlue = 0x4060E0;

int BluePixels(const testing_support::ScreenCapture& shot) {
    int blue = 0;
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x)
            if (shot.Pixel(x, y) == kPictureBlue) ++blue;
    return blue;
}

// Drops the menu at a point of the window and reads the screen below that
// point until the blue of a picture shows there, or a while passed; the menu
// is closed again and the last reading pictured.
int BlueInDroppedMenu(zyr::TZyrApp_Form& form, skinforms::TbsSkinPopupMenu& menu, SIZE size,
                      const std::string& picture) {
    const cl::TPoint at = form.ClientToScreen({300, 120});
    menu.Popup(at.X, at.Y);
    const RECT area{at.X, at.Y, at.X + size.cx, at.Y + size.cy};
    testing_support::ScreenCapture shot = testing_support::ScreenCapture::FromScreen(area);
    wintest::PumpUntil([&] {
        shot = testing_support::ScreenCapture::FromScreen(area);
        return BluePixels(shot) > 8;
    });
    if (menu.Host()) menu.Host()->CloseMenu();
    wintest::App().ProcessMessages();
    shot.SavePng(testing_support::ScreenshotPath("app", picture));
    return BluePixels(shot);
}

} // namespace

// Each grouping action carries its picture, and the drop and context menus
// show the pictures of their lines beside the texts.
TEST_F(MainWindowTest, TheGroupingActionsAndTheirMenuLinesCarryTheirPictures) {
    Open();
    auto& glyphs = Part<cl::TImageList>(u"VAR_ImageList");
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(Part<cl::TCustomAction>(kGroupingActions[i]).ImageIndex(), i) << cl::Utf8Encode(kGroupingActions[i]);
    for (const char16_t* name : {u"QSNG_PopupMenu", u"QMLT_PopupMenu", u"QALL_PopupMenu"}) {
        SCOPED_TRACE(cl::Utf8Encode(name));
        auto& menu = Part<skinforms::TbsSkinPopupMenu>(name);
        EXPECT_EQ(menu.Images(), &glyphs);
        for (int i = 0; i < menu.Items().Count(); ++i) {
            cl::TMenuItem& line = *menu.Items()[i];
            if (auto* action = dynamic_cast<cl::TCustomAction*>(line.Action())) {
                EXPECT_EQ(line.ImageIndex(), action->ImageIndex());
            }
        }
    }
    // The pictures show in the dropped menu.
    EXPECT_GT(BlueInDroppedMenu(Form(), Part<skinforms::TbsSkinPopupMenu>(u"QSNG_PopupMenu"), {120, 90},
                                "menu_single_pictures.png"),
              8);
}

// The drop menus and the tree's menu offer the grouping actions in the order
// of the kinds, a line between the groups of them.
TEST_F(MainWindowTest, TheGroupingMenusOfferTheirActionsInGroups) {
    Open();
    const struct {
        const char16_t* menu;
        std::vector<cl::ustring> lines; // "|": a separator
    } cases[] = {
        {u"QSNG_PopupMenu", {u"QSNGAdd_Action", u"|", u"QSCLAdd_Action", u"QAVEAdd_Action"}},
        {u"QMLT_PopupMenu",
         {u"QMLTAdd_Action", u"|", u"QMLTDLAdd_Action", u"QMLTDVAdd_Action", u"|", u"QMLTCLAdd_Action",
          u"QMLTCVAdd_Action"}},
        {u"QALL_PopupMenu",
         {u"QSNGAdd_Action", u"|", u"QSCLAdd_Action", u"QAVEAdd_Action", u"|", u"QMLTAdd_Action", u"|",
          u"QMLTDLAdd_Action", u"QMLTDVAdd_Action", u"|", u"QMLTCLAdd_Action", u"QMLTCVAdd_Action", u"|",
          u"QTXTAdd_Action"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(cl::Utf8Encode(c.menu));
        auto& menu = Part<skinforms::TbsSkinPopupMenu>(c.menu);
        std::vector<cl::ustring> lines;
        for (int i = 0; i < menu.Items().Count(); ++i) {
            const cl::TMenuItem& line = *menu.Items()[i];
            if (line.Caption() == u"-")
                lines.push_back(u"|");
            else if (line.Action() != nullptr)
                lines.push_back(line.Action()->Name());
            else
                lines.push_back(u"(a line without an action)");
        }
        EXPECT_EQ(lines, c.lines);
    }
}

// The lines of the output menu and of the Save button's menu carry their
// pictures too, from the image list of their menu.
TEST_F(MainWindowTest, TheOutputAndSaveAsMenuLinesCarryTheirPictures) {
    Open();
    const struct {
        const char16_t* menu;
        const char16_t* item;
        const char16_t* images;
        int index;
    } cases[] = {
        {u"VARJOBSaveCopy_PopupMenu", u"WHead_MenuItem", u"VAR_ImageList", 4},
        {u"VARJOBSaveCopy_PopupMenu", u"WOHead_MenuItem", u"VAR_ImageList", 5},
        {u"ZyrSaveAs_PopupMenu", u"ZyrSaveAs_MenuItem", u"Img_ImageList", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(cl::Utf8Encode(c.item));
        auto& images = Part<cl::TImageList>(c.images);
        EXPECT_EQ(Part<skinforms::TbsSkinPopupMenu>(c.menu).Images(), &images);
        EXPECT_EQ(Part<cl::TMenuItem>(c.item).ImageIndex(), c.index);
        EXPECT_GT(images.Count(), c.index);
    }
    // The disk of the Save-as line shows in the dropped menu.
    EXPECT_GT(BlueInDroppedMenu(Form(), Part<skinforms::TbsSkinPopupMenu>(u"ZyrSaveAs_PopupMenu"), {160, 40},
                                "menu_save_as_picture.png"),
              8);
}

// Each part of the window draws with the skin of its kind: panels and tool
// buttons with the panel skin, group boxes, bevels, check and radio boxes,
// link labels, the chart's panel, the popup menus and the form with the form
// skin, the adapter with the controls' skin, the hints with the hint skin.
TEST_F(MainWindowTest, EachPartDrawsWithTheSkinOfItsKind) {
    Open();
    const struct {
        const char16_t* skin;
        std::vector<const char16_t*> parts;
    } cases[] = {
        {u"bsSkinData3",
         {u"Top_Panel", u"Lang_Panel", u"QV_Panel", u"Q_Panel", u"QLeft_Panel", u"bsSkinPanel1", u"Vt_Panel",
          u"ZyrNew_Button", u"ZyrOpen_Button", u"ZyrSave_Button", u"SAVOpen_Button", u"SAV2DAT_Button",
          u"SAV2XLS_Button", u"SAV2TXT_Button", u"GetFreq_Button"}},
        {u"bsSkinData4",
         {u"bsSkinForm1", u"Zyr_Group", u"SPS_Group", u"Zyr_Bevel", u"SAV_Bevel", u"FlagEN_Radio", u"FlagPL_Radio",
          u"TextCaseSens_Check", u"Info_Label", u"FreqChart_Panel", u"QSNG_PopupMenu", u"QMLT_PopupMenu",
          u"QALL_PopupMenu", u"VARJOBSaveCopy_PopupMenu", u"ZyrSaveAs_PopupMenu"}},
        {u"bsSkinData5", {u"bsaSkinAdapter1"}},
        {u"bsSkinData2", {u"bsSkinHint1"}},
    };
    const auto skinOf = [this](const char16_t* name) -> const skincore::TbsSkinData* {
        cl::TComponent* part = Form().FindComponent(name);
        if (auto* menu = dynamic_cast<skinforms::TbsSkinPopupMenu*>(part)) return menu->SkinData();
        if (auto* frame = dynamic_cast<skinforms::TbsBusinessSkinForm*>(part)) return frame->SkinData();
        if (auto* follower = dynamic_cast<skincontrols::SkinChangeListener*>(part)) return follower->SkinData();
        ADD_FAILURE() << "no skinned part " << cl::Utf8Encode(name);
        return nullptr;
    };
    for (const auto& c : cases) {
        const auto& skin = Part<skincore::TbsSkinData>(c.skin);
        for (const char16_t* name : c.parts)
            EXPECT_EQ(skinOf(name), &skin) << cl::Utf8Encode(name) << " does not draw with " << cl::Utf8Encode(c.skin);
    }
}

// The window's hints are the skin's: the skinned hint component governs them
// in the hint skin, its lines broken at "@", and a tool button's hint shows in
// a skinned hint window.
TEST_F(MainWindowTest, HintsShowInTheSkinnedHintOfTheHintSkin) {
    Open();
    auto& skinHint = Part<skincontrols::TbsSkinHint>(u"bsSkinHint1");
    EXPECT_EQ(skincontrols::TbsSkinHint::Governing(), &skinHint);
    EXPECT_EQ(skinHint.SkinData(), &Part<skincore::TbsSkinData>(u"bsSkinData2"));
    EXPECT_EQ(skinHint.LineSeparator(), u"@");

    auto& button = Part<cl::TControl>(u"SAVOpen_Button");
    cl::TApplication& app = wintest::App();
    const cl::TPoint centre{button.Width() / 2, button.Height() / 2};
    app.HintMouseMessage(&button, cl::TMessage{WM_MOUSEMOVE, 0, MAKELPARAM(centre.X, centre.Y)});
    app.ActivateHint(button.ClientToScreen(centre));
    cl::THintWindow* hint = app.HintWindow();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->HandleAllocated() && ::IsWindowVisible(hint->Handle()));
    EXPECT_NE(dynamic_cast<skincontrols::TbsSkinHintWindow*>(hint), nullptr) << "not the skin's hint window";
    EXPECT_EQ(hint->Caption(), u"Open data file [*.sav]");
    app.CancelHint();
}

// A hint shown by resting the pointer on a column button shows on the screen
// what the hint window paints, in the hint skin's picture, not only in the
// window's own picture: a hint transparent to the mouse still paints.
TEST_F(MainWindowTest, AHintShowsOnTheScreenWhatItPaints) {
    Open();
    OpenData(CopySavFixture("sample.sav", folder_));
    cl::TApplication& app = wintest::App();
    auto& button = Part<cl::TControl>(u"AutoAssign_Button");
    testing_support::InputDriver rest(button);
    ASSERT_TRUE(rest.Hover({button.Width() / 2, button.Height() - 3}));
    ASSERT_TRUE(wintest::PumpUntil([&app] {
        cl::THintWindow* hint = app.HintWindow();
        return hint != nullptr && hint->HandleAllocated() && ::IsWindowVisible(hint->Handle());
    }));
    cl::THintWindow& hint = *app.HintWindow();
    const testing_support::ScreenCapture painted = testing_support::RenderControl(hint);
    const std::vector<bool> shown = wintest::ClientPixelsShown(hint.Handle(), painted.Width(), painted.Height());
    POINT origin{0, 0};
    ::ClientToScreen(hint.Handle(), &origin);
    const RECT area{origin.x, origin.y, origin.x + painted.Width(), origin.y + painted.Height()};
    int differing = -1;
    testing_support::ScreenCapture shot = testing_support::ScreenCapture::FromScreen(area);
    const bool onScreen = wintest::PumpUntil([&] {
        shot = testing_support::ScreenCapture::FromScreen(area);
        differing = 0;
        for (int y = 0; y < shot.Height(); ++y)
            for (int x = 0; x < shot.Width(); ++x)
                if (shown[static_cast<std::size_t>(y) * shot.Width() + x] && shot.Pixel(x, y) != painted.Pixel(x, y))
                    ++differing;
        return differing == 0;
    });
    shot.SavePng(testing_support::ScreenshotPath("app", "hint_on_screen.png"));
    EXPECT_TRUE(onScreen) << differing << " pixels of the hint's picture are not on the screen";
    app.CancelHint();
}

// A click never lands on a hint: with one control's hint shown over another
// control, a real click there reaches that control, in the main window and
// in a dialog alike.
TEST_F(MainWindowTest, AClickOnAHintReachesTheControlUnderIt) {
    Open();
    OpenData(CopySavFixture("sample.sav", folder_));
    // A question in the tree, for the tree's buttons to act on.
    Select({RootRows()[1]});
    Form().Part<cl::TBasicAction>(u"QSNGAdd_Action").Execute();
    Form().UpdateActions();
    Part<TbsSkinCheckRadioBox>(u"FlagPL_Radio").Toggle();
    cl::TApplication& app = wintest::App();
    // The pointer rests on the hinted control until the program shows its
    // hint below the pointer, over the other control; then the other control
    // is clicked where the hint covers it.
    const auto clickThroughHint = [&app](cl::TControl& hinted, cl::TControl& clicked) {
        ASSERT_TRUE(clicked.Enabled());
        testing_support::InputDriver rest(hinted);
        ASSERT_TRUE(rest.Hover({hinted.Width() / 2, hinted.Height() - 3}));
        ASSERT_TRUE(wintest::PumpUntil([&app] {
            cl::THintWindow* hint = app.HintWindow();
            return hint != nullptr && hint->HandleAllocated() && ::IsWindowVisible(hint->Handle());
        }));
        RECT covered{};
        ::GetWindowRect(app.HintWindow()->Handle(), &covered);
        const cl::TPoint topLeft = clicked.ScreenToClient({covered.left, covered.top});
        const cl::TPoint under{std::max(topLeft.X + 3, 2), std::max(topLeft.Y + 3, 2)};
        ASSERT_LT(under.X, clicked.Width());
        ASSERT_LT(under.Y, clicked.Height()) << "the hint covers the control";
        testing_support::InputDriver input(clicked);
        EXPECT_TRUE(input.Click(under));
        app.CancelHint();
    };
    {
        SCOPED_TRACE("collapse all over expand all");
        clickThroughHint(Part<cl::TControl>(u"AllCollapse_Button"), Part<cl::TControl>(u"AllExpand_Button"));
    }
    SCOPED_TRACE("group averages over accept");
    DialogTestVars vars;
    vars.Add(1, 0, {1, 2, 3});
    vars.Select();
    zyr::TZyrQScale_Form scale(&Form());
    scale.Show();
    clickThroughHint(scale.Part<cl::TControl>(u"QScaleGroup_CheckBox"), scale.Part<cl::TControl>(u"QDefAccept_Button"));
}

// A drop button's hint goes when its menu opens and does not come back over
// the menu while the pointer rests on the button; it shows again afterwards.
TEST_F(MainWindowTest, ADropButtonsHintStaysAwayWhileItsMenuIsOpen) {
    Open();
    OpenData(CopySavFixture("sample.sav", folder_));
    Select({RootRows()[1]});
    auto& drop = Part<cl::TControl>(u"QSNGDrop_Button");
    ASSERT_TRUE(drop.Enabled());
    cl::TApplication& app = wintest::App();
    const auto hintShown = [&app] {
        cl::THintWindow* hint = app.HintWindow();
        return hint != nullptr && hint->HandleAllocated() && ::IsWindowVisible(hint->Handle());
    };
    // The pointer resting on the button asks for its hint, as a move over it does.
    const auto restOnButton = [&app, &drop] {
        const cl::TPoint centre{drop.Width() / 2, drop.Height() / 2};
        app.HintMouseMessage(&drop, cl::TMessage{WM_MOUSEMOVE, 0, MAKELPARAM(centre.X, centre.Y)});
        app.ActivateHint(drop.ClientToScreen(centre));
    };
    drop.Click();
    app.ProcessMessages();
    restOnButton();
    EXPECT_FALSE(hintShown()) << "the hint showed over the open menu";
    auto& menu = Part<skinforms::TbsSkinPopupMenu>(u"QSNG_PopupMenu");
    if (menu.Host()) menu.Host()->CloseMenu();
    app.ProcessMessages();
    EXPECT_TRUE(drop.ShowHint());
    restOnButton();
    EXPECT_TRUE(hintShown()) << "the hint is back once the menu closed";
    app.CancelHint();
}

namespace {

// The status of a project not yet saved that another data file cut says how
// many questions went: read from the screen, the count shows in both languages
// and the text runs into no edge of its place, where it would be cut.
TEST_F(MainWindowTest, TheCountOfQuestionsDroppedShowsWholeInBothLanguages) {
    Open();
    auto& strip = Part<cl::TWinControl>(u"Zyr_Panel");
    auto& label = Part<cl::TLabel>(u"ZyrInfo_Label");
    // The label's place on the screen, read once the strip shows what it paints.
    const auto shownLabel = [&] {
        wintest::CaptureClientAsPainted(strip);
        const cl::TPoint origin = label.ClientToScreen({0, 0});
        return testing_support::ScreenCapture::FromScreen(
            RECT{origin.X, origin.Y, origin.X + label.Width(), origin.Y + label.Height()});
    };
    for (const auto& [flag, picture] :
         {std::pair{u"FlagEN_Radio", "status_dropped_en.png"}, std::pair{u"FlagPL_Radio", "status_dropped_pl.png"}}) {
        SCOPED_TRACE(picture);
        Part<TbsSkinCheckRadioBox>(flag).Toggle();
        Project().FDroppedQuestions = 3;
        Form().ShowInfo();
        const cl::ustring full = label.Caption();
        ASSERT_EQ(full.back(), u'3');
        const testing_support::ScreenCapture withCount = shownLabel();
        wintest::CaptureClientAsPainted(Part<cl::TWinControl>(u"Top_Panel"))
            .SavePng(testing_support::ScreenshotPath("app", picture));
        label.SetCaption(full.substr(0, full.size() - 1));
        const testing_support::ScreenCapture withoutCount = shownLabel();
        label.SetCaption(u"");
        const testing_support::ScreenCapture blank = shownLabel();
        bool countShows = false;
        int inkRight = -1;
        int inkBottom = -1;
        for (int y = 0; y < withCount.Height(); ++y)
            for (int x = 0; x < withCount.Width(); ++x) {
                countShows = countShows || withCount.Pixel(x, y) != withoutCount.Pixel(x, y);
                if (withCount.Pixel(x, y) == blank.Pixel(x, y)) continue;
                inkRight = std::max(inkRight, x);
                inkBottom = std::max(inkBottom, y);
            }
        EXPECT_TRUE(countShows) << "the count is not on the screen";
        EXPECT_GE(inkRight, 0);
        EXPECT_LT(inkRight, withCount.Width() - 2) << "the text runs into the edge of its place";
        // Within the strip too, which is lower than the label.
        const int stripBottom = strip.ClientToScreen({0, strip.ClientHeight()}).Y - label.ClientToScreen({0, 0}).Y;
        EXPECT_LT(inkBottom, std::min(withCount.Height(), stripBottom) - 1) << "the text runs below its place";
        Form().ShowInfo();
    }
    KeepPicture("status_dropped_pl_window");
}

} // namespace
