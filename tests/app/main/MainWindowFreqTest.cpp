// The frequency side of the real main window under Wine: Space on a variable
// row and the button fill the table and the paged chart, the case option
// recounts the variable on display, and the view empties with the project.
#include "app/main/FreqView.h"
#include "app/main/QuestionGrouping.h"
#include "app/main/VariableTree.h"
#include "app/main/ZyrAppForm.h"
#include "app/settings/TZyrUser.h"
#include "app/viewer/TZyrDianaForm.h"
#include "base/XWLang.h"
#include "base/spss/TXWSPSS.h"
#include "base/spss/TXWSPSSVarList.h"
#include "classlib/core/Exception.h"
#include "classlib/core/ScopeGuard.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/chart/TBarChart.h"
#include "classlib/gui/forms/TScreen.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TFont.h"
#include "classlib/image/Color.h"
#include "classlib/io/FileStream.h"
#include "classlib/text/CodePage.h"
#include "classlib/text/Format.h"
#include "classlib/text/Numbers.h"
#include "classlib/text/StrUtils.h"
#include "questions/TZyrProject.h"
#include "skin/controls/checks/TbsSkinCheckRadioBox.h"
#include "skin/controls/panels/TbsSkinExPanel.h"
#include "tests/app/main/MainWindowSupport.h"
#include "tests/base/spss/SavBuilder.h"
#include "tests/base/spss/SavTestHelpers.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "treeview/text/TVStringTree.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

using namespace mainwindow;
using tv::PVNode;

namespace {

class MainWindowFreqTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Open();
        sav_ = CopySavFixture("sample_missing.sav", folder_);
        OpenData(sav_);
        ASSERT_GE(Tree().RootNodeCount(), 5u);
    }

    tv::TVStringTree& Table() const { return Part<tv::TVStringTree>(u"Freq_VTree"); }
    cl::TBarChart& Chart() const { return Part<cl::TBarChart>(u"Freq_Chart"); }
    xw::TXWSPSSVar& Var(cl::ustring_view id) const { return *Project().SPSS()->VarList()->VarByID(id); }
    std::string CopyPath() const { return sav_.substr(0, sav_.size() - 4) + ".###"; }

    void FocusRow(cl::ustring_view id) {
        const PVNode node = Form().Vars().FindVarNode(&Var(id));
        ASSERT_NE(node, nullptr);
        // Focused and picked, as a click leaves it.
        Tree().SetFocusedNode(node);
        Select({node});
    }
    void PressSpace() {
        char16_t key = u' ';
        cl::CallOutLast(Tree().OnKeyPress, &Tree(), key);
    }
    std::vector<cl::ustring> Column(int column) {
        std::vector<cl::ustring> texts;
        for (PVNode node = Table().GetFirst(); node != nullptr; node = Table().GetNextSibling(node))
            texts.push_back(Table().Text(node, column));
        return texts;
    }
    cl::TColor PaintedColor(PVNode node) {
        cl::TBitmap bitmap;
        bitmap.SetSize(8, 8);
        cl::CallOutLast(Table().OnPaintText, Table(), bitmap.Canvas(), node, 0, tv::ttNormal);
        return bitmap.Canvas().Font().Color();
    }
    // Rewrites the fixed-ASCII copy as one line per value, each a copy of the
    // first case with the variable's field holding that value.
    void WriteCopyWithValues(cl::ustring_view id, const std::vector<std::string>& values) {
        std::ifstream in(CopyPath(), std::ios::binary);
        std::string first;
        std::getline(in, first);
        if (!first.empty() && first.back() == '\r') first.pop_back();
        in.close();
        const xw::TXWSPSSVar& var = Var(id);
        std::ofstream out(CopyPath(), std::ios::binary | std::ios::trunc);
        for (const std::string& value : values) {
            std::string line = first;
            std::string field = value;
            field.resize(static_cast<size_t>(var.Size()), ' ');
            line.replace(static_cast<size_t>(var.Pos() - 1), field.size(), field);
            out << line << "\r\n";
        }
        Project().SPSS()->FSAVRecsCount = static_cast<int>(values.size());
    }

    // MYNUM holding 1 to 25, shown: three pages of bars.
    void ShowTwentyFiveValues() {
        std::vector<std::string> values;
        for (int i = 1; i <= 25; ++i) values.push_back(std::to_string(i));
        WriteCopyWithValues(u"MYNUM", values);
        FocusRow(u"MYNUM");
        PressSpace();
    }

    std::string sav_;
};

double Sum(const std::vector<cl::ustring>& percents) {
    double sum = 0;
    for (const cl::ustring& text : percents) {
        double value = 0;
        EXPECT_TRUE(cl::TryStrToFloat(text, value)) << testing::PrintToString(text);
        sum += value;
    }
    return sum;
}

TEST_F(MainWindowFreqTest, SpaceOnAVariableRowShowsItsValuesCountsAndPercents) {
    ASSERT_FALSE(Chart().Visible());
    FocusRow(u"MYNUM");
    PressSpace();
    const xw::TXWSPSSVar& var = Var(u"MYNUM");
    ASSERT_NE(var.FFreqList, nullptr);
    const int rows = var.FFreqList->Count();
    ASSERT_EQ(Table().RootNodeCount(), static_cast<unsigned>(rows));
    EXPECT_EQ(Caption(u"GetFreqVar_Label"), u"MYNUM");
    EXPECT_TRUE(Chart().Visible());
    EXPECT_EQ(Chart().Series1().Count(), rows);
    int counted = 0;
    for (const cl::ustring& count : Column(1)) counted += cl::StrToInt(count);
    EXPECT_EQ(counted, Project().SPSS()->FSAVRecsCount);
    EXPECT_NEAR(Sum(Column(2)), 100.0, 0.3);
    // The declared missing values read "value: sysmis" and are maroon; the
    // others keep the table's navy.
    int missing = 0;
    for (PVNode node = Table().GetFirst(); node != nullptr; node = Table().GetNextSibling(node)) {
        const cl::ustring text = Table().Text(node, 0);
        const bool isMissing = text.ends_with(u": sysmis");
        missing += isMissing;
        EXPECT_EQ(PaintedColor(node), isMissing ? cl::clMaroon : cl::clNavy) << testing::PrintToString(text);
    }
    EXPECT_EQ(missing, 2);
    EXPECT_EQ(Chart().PageTool().Text(Chart().Page(), Chart().NumPages()), u"Page 1 of 1");
}

TEST_F(MainWindowFreqTest, TheButtonShowsTheFocusedVariableAndNothingElse) {
    FocusRow(u"MYORD");
    Form().Part<cl::TControl>(u"GetFreq_Button").Click();
    EXPECT_EQ(Caption(u"GetFreqVar_Label"), u"MYORD");
    EXPECT_EQ(Table().RootNodeCount(), static_cast<unsigned>(Var(u"MYORD").FFreqList->Count()));
    // No focused row: what is shown stays.
    Tree().SetFocusedNode(nullptr);
    PressSpace();
    EXPECT_EQ(Caption(u"GetFreqVar_Label"), u"MYORD");
}

// The case count stands on the line of the variable's name, at the bar's right
// end, however wide the window is.
TEST_F(MainWindowFreqTest, TheCaseCountStandsOnTheNamesLineAtTheRightEnd) {
    auto& name = Part<cl::TControl>(u"GetFreqVar_Label");
    auto& count = Part<cl::TControl>(u"N_Label");
    auto& bar = Part<cl::TWinControl>(u"Vt_Panel");
    const int gap = bar.ClientWidth() - count.BoundsRect().Right;
    for (int wider : {0, 200}) {
        SCOPED_TRACE(wider);
        Form().SetWidth(Form().Width() + wider);
        wintest::App().ProcessMessages();
        EXPECT_EQ(count.Top(), name.Top());
        EXPECT_EQ(count.Height(), name.Height());
        EXPECT_EQ(bar.ClientWidth() - count.BoundsRect().Right, gap);
        EXPECT_LT(gap, 8);
    }
    EXPECT_TRUE(count.Font().Style().Contains(cl::fsBold));
}

// A name longer than the room before the case count ends in an ellipsis on
// the count's left, in both languages, and the whole name is the label's hint.
TEST_F(MainWindowFreqTest, ALongNameEndsInAnEllipsisBeforeTheCaseCount) {
    const cl::ustring name = u"ZADOWOLENIE_Z_ŻYCIA_W_GMINIE_I_POWIECIE_ORAZ_W_WOJEWÓDZTWIE_ŁÓDZKIM";
    xw::TXWSPSSVar& var = Var(u"MYORD");
    var.SetIDAsRead(name);
    FocusRow(name);
    PressSpace();
    auto& label = Part<cl::TControl>(u"GetFreqVar_Label");
    auto& count = Part<cl::TControl>(u"N_Label");
    EXPECT_EQ(label.Caption(), name);
    EXPECT_EQ(label.Hint(), name);
    for (const char* language : {"en", "pl"}) {
        SCOPED_TRACE(language);
        if (std::string(language) == "pl") Part<skincontrols::TbsSkinCheckRadioBox>(u"FlagPL_Radio").Toggle();
        wintest::App().ProcessMessages();
        EXPECT_LT(label.BoundsRect().Right, count.Left());
        EXPECT_GT(label.Width(), 40);
        // What the label paints stays inside it: the bar between the two
        // labels holds no ink of the name.
        KeepPicture(std::string("freq_long_name_") + language);
        const auto shot = testing_support::ScreenCapture::FromWindow(Part<cl::TWinControl>(u"Vt_Panel").Handle());
        int navy = 0;
        for (int x = label.BoundsRect().Right + 1; x < count.Left(); ++x)
            for (int y = label.Top(); y < label.BoundsRect().Bottom; ++y) navy += shot.Pixel(x, y) == 0x000080;
        EXPECT_EQ(navy, 0);
    }
}

TEST_F(MainWindowFreqTest, TwentyFiveValuesGiveThreePagesThatTheKeysTurn) {
    ShowTwentyFiveValues();
    ASSERT_EQ(Table().RootNodeCount(), 25u);
    EXPECT_EQ(Chart().MaxPointsPerPage(), 11);
    EXPECT_EQ(Chart().NumPages(), 3);
    const zyr::FreqChartModel& model = Form().Freq().Chart();
    EXPECT_EQ(model.PageText(xw::ls_EN), u"Page 1 of 3");
    EXPECT_EQ(Chart().PageTool().Text(Chart().Page(), Chart().NumPages()), u"Page 1 of 3");
    EXPECT_EQ(model.LinesAllowed(), 2);
    for (int i = 0; i < 2; ++i) {
        WORD key = VK_NEXT;
        Chart().Perform(WM_KEYDOWN, key, 0);
    }
    EXPECT_EQ(Chart().Page(), 3);
    EXPECT_EQ(model.Page(), 3);
    EXPECT_EQ(model.CountOnPage(), 3);
    EXPECT_EQ(model.PageText(xw::ls_EN), u"Page 3 of 3");
    EXPECT_EQ(Chart().PageTool().Text(Chart().Page(), Chart().NumPages()), u"Page 3 of 3");
    // The labels of the page turned to are its own values'.
    for (int i = 22; i < 25; ++i) {
        const cl::ustring value = cl::Format(u"%d", {i + 1});
        EXPECT_EQ(cl::Trim(Chart().Series1().Label(i)), value) << i;
        EXPECT_EQ(cl::Trim(Chart().AxisLabel(i)), value) << i;
    }
}

// The page text has a band of its own below the bars: it never overprints
// the labels of a full page's last row.
TEST_F(MainWindowFreqTest, ThePageTextStaysBelowTheLastRowsLabel) {
    ShowTwentyFiveValues();
    ASSERT_EQ(Chart().NumPages(), 3);
    const cl::ChartLayout layout = Chart().Layout();
    const cl::TRect page = Chart().PageToolRect();
    const cl::TRect lastLabel = layout.LabelRect(layout.RowCount() - 1);
    EXPECT_GE(page.Top, lastLabel.Bottom);
    EXPECT_GE(page.Top, layout.PlotRect().Bottom);
    EXPECT_LE(page.Bottom, Chart().ClientHeight());
}

// The table as the screen shows it once it holds still over a pump (the
// paints are done) and its header shows its titles.
testing_support::ScreenCapture SettledTable(tv::TVStringTree& table) {
    const cl::TRect header = table.HeaderRect();
    std::optional<testing_support::ScreenCapture> last;
    return wintest::CaptureWhen(
        table.Handle(),
        [&](const testing_support::ScreenCapture& shot) {
            const bool settled = last && wintest::SamePixels(*last, shot);
            last = shot;
            if (!settled) return false;
            for (int y = header.Top; y < header.Bottom; ++y)
                for (int x = header.Left; x < header.Right; ++x)
                    if (shot.Pixel(x, y) != shot.Pixel(header.Left, header.Top)) return true;
            return false;
        },
        5000);
}

// The pixels as dark as the titles' letters in the header's band right of
// the client area, over the vertical scroll bar.
int InkOverTheBar(tv::TVStringTree& table, const testing_support::ScreenCapture& shot) {
    const cl::TRect header = table.HeaderRect();
    POINT client{0, 0};
    ::ClientToScreen(table.Handle(), &client);
    RECT frame{};
    ::GetWindowRect(table.Handle(), &frame);
    const int clientRight = client.x - frame.left + table.ClientWidth();
    int ink = 0;
    for (int y = header.Top; y < header.Bottom && y < shot.Height(); ++y)
        for (int x = clientRight; x < shot.Width(); ++x) {
            const std::uint32_t p = shot.Pixel(x, y);
            if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 3 * 96) ++ink;
        }
    return ink;
}

// With more rows than the table shows, its scroll bar comes, and the header's
// titles stay over the columns: nothing is written in the header's strip over
// the scroll bar. The strip belongs to the header, which paints it: left to no
// one, it kept the "%" title a shorter list had shown at the right end, a
// second "%" over the bar.
TEST_F(MainWindowFreqTest, NoColumnTitleShowsOverTheTablesScrollBar) {
    const HWND table = Table().Handle();
    auto& panel = Part<skincontrols::TbsSkinExPanel>(u"FreqChart_Panel");
    const auto showFew = [this] {
        FocusRow(u"MYLABL");
        PressSpace();
    };
    const auto showMany = [this] { ShowTwentyFiveValues(); };
    const auto bar = [table] { return (::GetWindowLongPtrW(table, GWL_STYLE) & WS_VSCROLL) != 0; };
    const struct {
        const char* name;
        const char* picture;
        std::function<void()> bringTheBar;
    } cases[] = {
        {"a longer list", "freq_table_bar_longer", showMany},
        {"a longer list after a shorter one took the bar away", "freq_table_bar_again",
         [&] {
             showMany();
             showFew();
             SettledTable(Table());
             showMany();
         }},
        {"the chart panel rolled up and down", "freq_table_bar_unrolled",
         [&] {
             showMany();
             panel.SetRollState(true);
             wintest::App().ProcessMessages();
             ASSERT_FALSE(bar()) << "the rows fit the taller table";
             SettledTable(Table());
             panel.SetRollState(false);
         }},
        {"a repaint of the whole window", "freq_table_bar_repainted",
         [&] {
             showMany();
             Form().Repaint();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // First the rows fit: the header's titles reach the right end, where
        // the bar comes.
        showFew();
        ASSERT_FALSE(bar());
        ASSERT_TRUE(wintest::WaitUntilOnScreen(table));
        SettledTable(Table());
        c.bringTheBar();
        ASSERT_TRUE(bar()) << "the rows fit without a scroll bar";
        ASSERT_EQ(Table().RootNodeCount(), 25u);
        const testing_support::ScreenCapture shot = SettledTable(Table());
        EXPECT_EQ(InkOverTheBar(Table(), shot), 0);
        shot.SavePng(testing_support::ScreenshotPath("app", std::string(c.picture) + ".png"));
    }
}

// The chart sits in a panel that folds to its caption by its roll button;
// folded, the table takes the room.
TEST_F(MainWindowFreqTest, TheChartPanelRollsUpToItsCaption) {
    FocusRow(u"MYNUM");
    PressSpace();
    auto& panel = Part<skincontrols::TbsSkinExPanel>(u"FreqChart_Panel");
    EXPECT_TRUE(panel.ShowRollButton());
    EXPECT_FALSE(panel.ShowCloseButton());
    EXPECT_EQ(panel.Height(), 372);
    EXPECT_TRUE(Chart().Visible());
    const int tableHeight = Table().Height();
    panel.SetRollState(true);
    wintest::App().ProcessMessages();
    EXPECT_LT(panel.Height(), 40);
    EXPECT_GT(Table().Height(), tableHeight + 300);
    KeepPicture("freq_chart_rolled");
    panel.SetRollState(false);
    wintest::App().ProcessMessages();
    EXPECT_EQ(panel.Height(), 372);
}

TEST_F(MainWindowFreqTest, TheCaseOptionCountsUpperAndLowerCaseOnceOrApartAndIsStored) {
    WriteCopyWithValues(u"MYCHAR", {"a", "A", "a", "b"});
    auto& check = Part<skincontrols::TbsSkinCheckRadioBox>(u"TextCaseSens_Check");
    check.SetChecked(false);
    FocusRow(u"MYCHAR");
    PressSpace();
    EXPECT_EQ(Table().RootNodeCount(), 2u) << "a and A are one row";
    check.SetChecked(true);
    EXPECT_EQ(Table().RootNodeCount(), 3u) << "the variable on display is counted again at once";
    EXPECT_TRUE(zyr::UserSettings().FFreqCaseSens);
}

// A data file that repeats a name: the case option counts again the variable
// on display, not the first one of its name.
TEST_F(MainWindowFreqTest, TheCaseOptionRecountsTheVariableShownWhenItsNameIsRepeated) {
    xw::TXWSPSSVar& first = Var(u"MYCHAR");
    xw::TXWSPSSVar& second = Var(u"MYNUM");
    ASSERT_LT(Project().SPSS()->VarList()->IndexOf(&first), Project().SPSS()->VarList()->IndexOf(&second));
    second.SetIDAsRead(first.ID());
    const PVNode node = Form().Vars().FindVarNode(&second);
    ASSERT_NE(node, nullptr);
    Tree().SetFocusedNode(node);
    Select({node});
    PressSpace();
    const std::vector<cl::ustring> shown = Column(0);
    ASSERT_FALSE(shown.empty());
    // A search by name goes on from where the last one stopped: from the top,
    // as it is after a project opens, it meets the first of the name first.
    Project().SPSS()->VarList()->ResetSearch();
    auto& check = Part<skincontrols::TbsSkinCheckRadioBox>(u"TextCaseSens_Check");
    check.SetChecked(!check.Checked());
    EXPECT_EQ(Column(0), shown);
    EXPECT_EQ(Table().RootNodeCount(), static_cast<unsigned>(second.FFreqList->Count()));
    EXPECT_TRUE(first.FFreqList == nullptr) << "the first of the name was counted";
}

// A recount that fails, because another program holds the copy, leaves the
// table and the chart on the rows they show, whether Space or the case
// option asked for it.
TEST_F(MainWindowFreqTest, ARecountThatFailsKeepsTheRowsOnDisplay) {
    FocusRow(u"MYORD");
    PressSpace();
    const std::vector<cl::ustring> values = Column(0);
    const std::vector<cl::ustring> counts = Column(1);
    const int bars = Chart().Series1().Count();
    ASSERT_FALSE(values.empty());
    const std::string held = folder_ + "\\held.###";
    std::ofstream(held, std::ios::binary) << "1\r\n";
    xw::TXWSPSS& data = *Project().SPSS();
    const cl::ustring copy = data.FDATCopyFileName;
    {
        cl::FileStream holder(Wide(held), cl::fmOpenRead | cl::fmShareExclusive);
        data.FDATCopyFileName = Wide(held);
        const struct {
            const char* how;
            std::function<void()> ask;
        } cases[] = {
            {"Space", [this] { PressSpace(); }},
            {"the case option",
             [this] {
                 auto& check = Part<skincontrols::TbsSkinCheckRadioBox>(u"TextCaseSens_Check");
                 check.SetChecked(!check.Checked());
             }},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.how);
            EXPECT_ANY_THROW(c.ask());
            EXPECT_EQ(Column(0), values);
            EXPECT_EQ(Column(1), counts);
            EXPECT_EQ(Chart().Series1().Count(), bars);
            Table().Repaint();
            Chart().Repaint();
        }
    }
    data.FDATCopyFileName = copy;
    PressSpace();
    EXPECT_EQ(Column(0), values) << "the copy counts again once it is free";
}

// The copy deleted from under the program: the user is told, by the data
// file's name, where an empty table said nothing; nothing is counted.
TEST_F(MainWindowFreqTest, AMissingCopyIsToldByTheDataFilesNameAndCountsNothing) {
    ASSERT_TRUE(::DeleteFileA(CopyPath().c_str()));
    FocusRow(u"MYLABL");
    try {
        PressSpace();
        ADD_FAILURE() << "counted without a copy";
    } catch (const cl::Exception& e) {
        EXPECT_EQ(e.Message(), u"The temporary copy of the data of the file is gone:\r\n\r\n" + Project().FSAVFileName +
                                   u"\r\n\r\nOpen the data file again.");
    }
    EXPECT_EQ(Table().RootNodeCount(), 0u);
    EXPECT_EQ(Chart().Series1().Count(), 0);
}

// A string variable's rows carry the labels of their texts, as a number's
// rows carry the labels of their numbers.
TEST_F(MainWindowFreqTest, AStringVariablesRowsShowTheirLabels) {
    OpenData(CopySavFixture("missing_char.sav", folder_));
    FocusRow(u"MYCHAR");
    PressSpace();
    const std::vector<cl::ustring> values = Column(0);
    EXPECT_NE(std::find(values.begin(), values.end(), u"a: labeled"), values.end()) << testing::PrintToString(values);
    KeepPicture("freq_string_labels");
}

// A windows-1250 file opened on an English system shows its Polish name,
// label and string values as the file declares them, in the tree and in the
// frequencies, not as the system's code page would spell their bytes.
TEST_F(MainWindowFreqTest, AWindows1250FileShowsItsPolishTextsOnAnEnglishSystem) {
    const SystemCodePageGuard english(1252);
    const std::string sav = folder_ + "\\ankieta1250.sav";
    {
        SavBuilder file;
        file.Header(3, 0, 1)
            .Variable(1,
                      "P\xA3"
                      "E\xC6",
                      1, 0,
                      "P\xB3"
                      "e\xE6 respondenta")
            .StringValueLabels({{"\xA3", "\xA3\xF3"
                                         "d\x9F"},
                                {"K", "Krak\xF3w"}})
            .Indices({1})
            .Extension(20, "windows-1250")
            .End();
        for (const char* value : {"\xA3", "K", "\xA3"}) file.Text(value, 8);
        std::ofstream(sav, std::ios::binary) << file.bytes;
    }
    OpenData(sav);
    ASSERT_EQ(RootTexts(3), std::vector<cl::ustring>{u"PŁEĆ"});
    EXPECT_EQ(Tree().Text(RootRows()[0], 4), u"Płeć respondenta");
    FocusRow(u"PŁEĆ");
    PressSpace();
    EXPECT_EQ(Column(0), (std::vector<cl::ustring>{u"K: Kraków", u"Ł: Łódź"}));
    KeepPicture("freq_windows1250_on_english");
    Part<skincontrols::TbsSkinCheckRadioBox>(u"FlagPL_Radio").Toggle();
    KeepPicture("freq_windows1250_on_english_pl");
}

// A UTF-8 file whose writer cut its answers inside a letter (żółw, żółty and
// żóąk in five bytes) shows a row for each value of other bytes, its broken
// byte by its value, each with its own label and count; in the tree, the
// table and the chart, in English and in Polish.
TEST_F(MainWindowFreqTest, ValuesCutInsideALetterShowApartWithTheirBrokenBytes) {
    const std::string sav = folder_ + "\\cut_letters.sav";
    {
        const std::string zolw = "\xC5\xBC\xC3\xB3\xC5\x82w";
        const std::string zoak = "\xC5\xBC\xC3\xB3\xC4\x85k";
        SavBuilder file;
        file.Header(10, 0, 1)
            .Variable(5, "ZWIERZE", 5, 0, "Zwierz\xC4\x99 z ankiety")
            .StringValueLabels({{zolw, "\xC5\xBB\xC3\xB3\xC5\x82w"}, {zoak, "\xC5\xBBuk"}})
            .Indices({1})
            .Extension(20, "UTF-8")
            .End();
        for (int i = 0; i < 10; ++i) file.Text((i < 8 ? zolw : zoak).substr(0, 5), 8);
        std::ofstream(sav, std::ios::binary) << file.bytes;
    }
    OpenData(sav);
    FocusRow(u"ZWIERZE");
    PressSpace();
    EXPECT_EQ(Column(0), (std::vector<cl::ustring>{u"żó<C4>: Żuk", u"żó<C5>: Żółw"}));
    EXPECT_EQ(Column(1), (std::vector<cl::ustring>{u"2", u"8"}));
    KeepPicture("freq_cut_letters_en");
    Part<skincontrols::TbsSkinCheckRadioBox>(u"FlagPL_Radio").Toggle();
    KeepPicture("freq_cut_letters_pl");
}

// A window of this thread that other threads send a question to: the answer
// is the handler's, run on this thread while it waits for them.
class ProbeWindow {
public:
    explicit ProbeWindow(std::function<bool()> answer) : answer_(std::move(answer)) {
        WNDCLASSW type{};
        type.lpfnWndProc = &Procedure;
        type.hInstance = ::GetModuleHandleW(nullptr);
        type.lpszClassName = L"ZyrTestProbe";
        ::RegisterClassW(&type);
        window_ = ::CreateWindowExW(0, L"ZyrTestProbe", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        ::SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~ProbeWindow() { ::DestroyWindow(window_); }
    // From another thread: asks until the answer is yes or timeoutMs passed.
    bool AskUntilYes(int timeoutMs) const {
        const ULONGLONG end = ::GetTickCount64() + static_cast<ULONGLONG>(timeoutMs);
        while (::SendMessageW(window_, WM_APP, 0, 0) == 0)
            if (::GetTickCount64() > end) return false;
        return true;
    }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) noexcept {
        if (msg != WM_APP) return ::DefWindowProcW(window, msg, wParam, lParam);
        auto* probe = reinterpret_cast<ProbeWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
        return probe != nullptr && probe->answer_() ? 1 : 0;
    }

    std::function<bool()> answer_;
    HWND window_ = nullptr;
};

// A count that runs long shows the wait cursor and says in the variable's
// label what it counts, in the language on show, while it runs; both go when
// the table shows. The count is held on its thread until the window, which
// waits for it, shows the sign.
TEST_F(MainWindowFreqTest, ALongCountShowsTheWaitCursorAndWhatItCountsUntilTheTableShows) {
    const struct {
        xw::TXWLangSet lang;
        const char16_t* flag;
        const char16_t* counting;
        const char16_t* countingHint;
        const char* picture;
    } cases[] = {
        {xw::ls_EN, u"FlagEN_Radio", u"Counting...", u"Counting frequencies of MYNUM...", "freq_counting_en"},
        {xw::ls_PL, u"FlagPL_Radio", u"Liczenie...", u"Liczenie częstości MYNUM...", "freq_counting_pl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        Part<skincontrols::TbsSkinCheckRadioBox>(c.flag).SetChecked(true);
        ASSERT_EQ(xw::CurrentLang, c.lang);
        Form().ClearVarsView();
        Form().ShowVars();
        FocusRow(u"MYNUM");
        ::SetForegroundWindow(Form().Handle());
        Tree().SetFocus();
        ASSERT_TRUE(wintest::PumpUntil([&] { return ::GetFocus() == Tree().Handle(); }));
        bool counted = false;
        cl::ustring saidMeanwhile;
        cl::ustring hintMeanwhile;
        bool waitCursorMeanwhile = false;
        const ProbeWindow probe([&] {
            saidMeanwhile = Caption(u"GetFreqVar_Label");
            hintMeanwhile = Part<cl::TControl>(u"GetFreqVar_Label").Hint();
            waitCursorMeanwhile = cl::Screen->Cursor() == cl::crHourGlass;
            // The cursor changes before the label: the window may take this
            // question while it sets the cursor.
            if (saidMeanwhile != c.counting) return false;
            testing_support::ScreenCapture::FromWindow(Form().Handle())
                .SavePng(testing_support::ScreenshotPath("app", std::string(c.picture) + ".png"));
            return true;
        });
        bool signSeen = false;
        Form().Freq().SetCountingHook([&] {
            signSeen = probe.AskUntilYes(20000);
            counted = true;
        });
        const cl::ScopeGuard unhook([&] { Form().Freq().SetCountingHook({}); });
        ASSERT_TRUE(testing_support::KeysTaken({VK_SPACE}, 60000));
        ASSERT_TRUE(counted);
        EXPECT_TRUE(signSeen);
        EXPECT_TRUE(waitCursorMeanwhile);
        EXPECT_EQ(saidMeanwhile, c.counting);
        EXPECT_EQ(hintMeanwhile, c.countingHint);
        // The table shows and the sign has gone.
        EXPECT_GT(Table().RootNodeCount(), 0u);
        EXPECT_EQ(Caption(u"GetFreqVar_Label"), u"MYNUM");
        EXPECT_EQ(Part<cl::TControl>(u"GetFreqVar_Label").Hint(), u"MYNUM");
        EXPECT_NE(cl::Screen->Cursor(), cl::crHourGlass);
    }
}

TEST_F(MainWindowFreqTest, ANewProjectEmptiesTheView) {
    FocusRow(u"MYNUM");
    PressSpace();
    ASSERT_GT(Table().RootNodeCount(), 0u);
    Form().ClearVarsView();
    EXPECT_EQ(Table().RootNodeCount(), 0u);
    EXPECT_EQ(Chart().Series1().Count(), 0);
    EXPECT_EQ(Caption(u"GetFreqVar_Label"), u"");
    EXPECT_FALSE(Chart().Visible());
}

TEST_F(MainWindowFreqTest, PicturesOfTheFrequencyViewInEnglishAndPolish) {
    FocusRow(u"MYORD");
    PressSpace();
    KeepPicture("freq_labels_en");
    Part<skincontrols::TbsSkinCheckRadioBox>(u"FlagPL_Radio").Toggle();
    KeepPicture("freq_labels_pl");
    std::vector<std::string> values;
    for (int i = 1; i <= 25; ++i) values.push_back(std::to_string(i * 7 % 25 + 1));
    WriteCopyWithValues(u"MYNUM", values);
    FocusRow(u"MYNUM");
    PressSpace();
    KeepPicture("freq_paged_pl");
    Chart().NextPage();
    Chart().NextPage();
    KeepPicture("freq_paged_last_pl");
}

// A language switch reaches every window on show at once, the chart panel's
// caption and the output viewer among them: the screen changes without a
// repaint asked from outside, to what a full repaint shows.
TEST_F(MainWindowFreqTest, ALanguageSwitchShowsAtOnceInEveryOpenWindow) {
    FocusRow(u"MYORD");
    PressSpace();
    auto& panel = Part<skincontrols::TbsSkinExPanel>(u"FreqChart_Panel");
    const struct {
        const char* name;
        std::function<HWND()> show;
        std::function<RECT(HWND)> area;
        const char16_t* flag;
    } cases[] = {
        {"the chart panel's caption", [&panel] { return panel.Handle(); },
         [&panel](HWND window) {
             RECT r{};
             ::GetWindowRect(window, &r);
             r.bottom = r.top + panel.DefaultCaptionHeight();
             return r;
         },
         u"FlagPL_Radio"},
        {"the output viewer",
         [this] {
             Form().Part<cl::TControl>(u"Output_Button").Click();
             wintest::App().ProcessMessages();
             return Form().OutputViewer() ? Form().OutputViewer()->Handle() : HWND{};
         },
         [](HWND window) {
             RECT r{};
             ::GetWindowRect(window, &r);
             return r;
         },
         u"FlagEN_Radio"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HWND window = c.show();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(wintest::WaitUntilOnScreen(window));
        const RECT area = c.area(window);
        const auto before = testing_support::ScreenCapture::FromScreen(area);
        Part<skincontrols::TbsSkinCheckRadioBox>(c.flag).Toggle();
        auto live = before;
        EXPECT_TRUE(wintest::PumpUntil([&] {
            live = testing_support::ScreenCapture::FromScreen(area);
            return !wintest::SamePixels(live, before);
        })) << "the switch shows only after a repaint";
        ::RedrawWindow(window, nullptr, nullptr,
                       RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        auto repainted = live;
        EXPECT_TRUE(wintest::PumpUntil([&] {
            repainted = testing_support::ScreenCapture::FromScreen(area);
            return wintest::SamePixels(repainted, live);
        })) << "the switch shows only in part";
    }
}

} // namespace

namespace {

// Space asks for the focused variable's frequencies only: on a question's row,
// or with no row focused, what is shown stays as it was.
TEST_F(MainWindowFreqTest, SpaceOnAQuestionRowOrOnNoRowShowsNothingNew) {
    // Two variables other than the one shown go into a question.
    std::vector<PVNode> grouped;
    for (PVNode row : RootRows())
        if (grouped.size() < 2 && Form().Vars().VarOf(row) != &Var(u"MYORD")) grouped.push_back(row);
    Select(grouped);
    Form().Grouping().AddMultiQ(zyr::MultiFormat::Dich, u"label", 0);
    PVNode questionRow = nullptr;
    for (PVNode row : RootRows())
        if (Form().Vars().QuestionOf(row)) questionRow = row;
    ASSERT_NE(questionRow, nullptr);
    FocusRow(u"MYORD");
    PressSpace();
    const unsigned shownRows = Table().RootNodeCount();
    ASSERT_EQ(shownRows, static_cast<unsigned>(Var(u"MYORD").FFreqList->Count()));
    const int shownBars = Chart().Series1().Count();
    const cl::ustring firstValue = Table().Text(Table().GetFirst(), 0);
    struct Case {
        const char* name;
        PVNode focused;
    };
    const Case cases[] = {{"a question row", questionRow}, {"no row", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tree().SetFocusedNode(c.focused);
        if (c.focused) Select({c.focused});
        PressSpace();
        EXPECT_EQ(Caption(u"GetFreqVar_Label"), u"MYORD");
        EXPECT_EQ(Table().RootNodeCount(), shownRows);
        EXPECT_EQ(Table().Text(Table().GetFirst(), 0), firstValue);
        EXPECT_EQ(Chart().Series1().Count(), shownBars);
    }
}

} // namespace
