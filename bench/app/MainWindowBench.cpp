// The main window's costs, median of several runs:
//  - from making the window to its first paint done;
//  - opening a data file through the window's open-data command (dictionary,
//    temporary copy, the tree rebuilt) against the project alone, in turn,
//    and the window's open in its two steps;
//  - the frequencies of the data file's first variable and of its first
//    numeric one, from the request (Space or the button) to the chart painted,
//    the session's first request in its steps, and the counting of the first
//    variable's values alone;
//  - the first variable's frequencies from the Space key sent to the tree to
//    the table and the chart painted, as the window's messages take it, the
//    session's first and later ones;
//  - the variable scan over all of the data file's variables with the
//    default options, as the scan dialog's Run does it;
//  - a full repaint of the main window with the data file open;
//  - a language switch with the output viewer open, to the window repainted;
//  - the fixed-ASCII copy of the data file to a file against its floor, merely
//    reading the data file and writing as many bytes as the copy has, in pieces
//    of 1 MiB, through the same safe writer;
//  - the tree rebuilt with 2,000 questions over 20,000 variables;
//  - Down held over the rows of 3,000 variables: each row's step, from its
//    key to the rows repainted, against the keyboard's repeat interval;
//  - 20,000 single-choice questions, one per variable, grouped at once from
//    the selected variables and ungrouped at once from the selected questions;
//  - the program's open dialog on a folder of 5,000 data files, from the call
//    to the window shown with its list and icons painted.
//   wine app_main_window_bench.exe [DATA_FILE] [runs]
// Without a data file the figures of the file are skipped; bench/make-big-sav.sps
// makes the 200,000-case file.
#include "app/main/FreqView.h"
#include "app/main/ProjectCommands.h"
#include "app/main/QuestionGrouping.h"
#include "app/main/SkinnedDialogHost.h"
#include "app/main/VariableTree.h"
#include "app/main/ZyrAppForm.h"
#include "app/model/scan/VariableScan.h"
#include "app/settings/TZyrUser.h"
#include "base/XWLang.h"
#include "base/project/DialogHost.h"
#include "base/spss/TXWSPSS.h"
#include "base/spss/TXWSPSSVarList.h"
#include "base/spss/freq/FrequencyCounter.h"
#include "bench/CopyAgainstFloor.h"
#include "bench/MedianTiming.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/ole/OleInitializer.h"
#include "classlib/io/CountingStream.h"
#include "classlib/io/FileStream.h"
#include "classlib/io/MemoryStream.h"
#include "classlib/io/Paths.h"
#include "classlib/io/SafeFileWriter.h"
#include "gdiplus/core/TGdiplusStartup.h"
#include "questions/TZyrProject.h"
#include "questions/kinds/QuestionKinds.h"
#include "skin/adapter/filedialogs/TbsOpenDlgForm.h"
#include "skin/adapter/filedialogs/TbsSkinOpenDialog.h"
#include "skin/adapter/shell/ShellFoldersSession.h"
#include "treeview/text/TVStringTree.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kVariables = 20000;
constexpr int kQuestions = 2000;

// Answers every open dialog with one file; no questions, silent progress.
class FileAnswer : public xw::DialogHost {
public:
    explicit FileAnswer(cl::ustring file) : file_(std::move(file)) {}
    bool AskOpenFile(const xw::FileDialogRequest&, cl::ustring& fileName) override {
        fileName = file_;
        return true;
    }
    bool AskSaveFile(const xw::FileDialogRequest&, cl::ustring&) override { return false; }
    int ShowMessage(const cl::ustring&, cl::TMsgDlgType, cl::TMsgDlgButtons) override { return cl::mrOk; }
    std::unique_ptr<xw::ProgressSession> BeginProgress(const cl::ustring&) override {
        class Silent : public xw::ProgressSession {
        public:
            void Close() override {}
        };
        return std::make_unique<Silent>();
    }

private:
    cl::ustring file_;
};

zyr::SettingsFolders BenchFolders() {
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    const std::wstring folder(temp);
    return {cl::ustring(folder.begin(), folder.end()), cl::ustring(folder.begin(), folder.end())};
}

zyr::TZyrApp_Form& ShownWindow(cl::TApplication& app) {
    auto& form = *new zyr::TZyrApp_Form(&app, BenchFolders());
    form.Show();
    ::UpdateWindow(form.Handle());
    ::RedrawWindow(form.Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    return form;
}

// The data file opened through the window's command and by a project alone,
// in turn, after a first time of each (the first open of a session takes
// its memory fresh from the system, the later ones mostly what the earlier
// ones gave back): the window's own share is the ratio. Both replace a file
// they hold, as a user's second open does: the copy before is deleted and
// a new one written, whose pages the system writes back meanwhile.
void TimeOpenThroughTheWindowAgainstHeadless(zyr::TZyrApp_Form& form, const char* dataFile, int runs) {
    const auto throughTheWindow = [&] { form.Commands().OpenData(); };
    auto alone = qs::TZyrProject::New<qs::TZyrProject>();
    const auto headless = [&] { alone->DoLoadSAV(true); };
    const double first = bench::MedianPerOperation<std::milli>(1, 1, throughTheWindow);
    headless();
    const auto [windowTime, aloneTime] = bench::MediansInTurn<std::milli>(runs, throughTheWindow, headless);
    std::printf("open %s through the window: %.1f ms (the first time %.1f ms); headless: %.1f ms; ratio %.2f\n",
                dataFile, windowTime, first, aloneTime, windowTime / aloneTime);
    alone.reset();
    // The window's open in its two steps, as the command takes them: the
    // project's (the dictionary, the copy, the switch that clears the views
    // and deletes the copy before) and the views shown again.
    std::vector<double> projectTimes;
    std::vector<double> viewTimes;
    for (int run = 0; run < runs; ++run) {
        projectTimes.push_back(bench::MedianPerOperation<std::milli>(1, 1, [&] { form.Project().DoLoadSAV(true); }));
        viewTimes.push_back(bench::MedianPerOperation<std::milli>(1, 1, [&] {
            form.ShowInfo();
            form.ShowVars();
            form.UpdateActions();
        }));
    }
    std::printf("  of which the project's open: %.1f ms; the views shown: %.1f ms\n", bench::Median(projectTimes),
                bench::Median(viewTimes));
}

// The focused variable's frequencies in the steps the window takes them, each
// timed, the median of runs: the copy read and its fields counted, the
// distinct values sorted into the rows, the table and the chart filled, the
// table painted, the chart painted.
void TimeFrequenciesInSteps(zyr::TZyrApp_Form& form, cl::TControl& chart, int runs) {
    xw::TXWSPSSVar* var = form.Vars().VarOf(form.Vars().Tree().FocusedNode());
    if (var == nullptr) return;
    xw::TXWSPSS& spss = *form.Project().SPSS();
    const bool caseSens = zyr::UserSettings().FFreqCaseSens;
    auto& table = form.Part<cl::TControl>(u"Freq_VTree");
    std::vector<double> reads;
    std::vector<double> counts;
    std::vector<double> fills;
    std::vector<double> tablePaints;
    std::vector<double> chartPaints;
    for (int run = 0; run < runs; ++run) {
        reads.push_back(bench::MedianPerOperation<std::milli>(1, 1, [&] {
            xw::FrequencyCounter counter(var->Pos(), var->Size(), spss.TextCodePage());
            counter.CountFile(spss.DATCopyFileName());
        }));
        counts.push_back(bench::MedianPerOperation<std::milli>(1, 1, [&] { spss.GetVarFreq(var, caseSens, true); }));
        fills.push_back(bench::MedianPerOperation<std::milli>(1, 1, [&] { form.Freq().ShowCounted(*var); }));
        tablePaints.push_back(bench::MedianPerOperation<std::milli>(1, 1, [&] { table.Repaint(); }));
        chartPaints.push_back(bench::MedianPerOperation<std::milli>(1, 1, [&] { chart.Repaint(); }));
    }
    const double read = bench::Median(reads);
    std::printf("  in steps: the copy read and counted %.1f ms, the values sorted into rows %.1f ms, table and chart "
                "filled %.1f ms, table painted %.1f ms, chart painted %.1f ms\n",
                read, bench::Median(counts) - read, bench::Median(fills), bench::Median(tablePaints),
                bench::Median(chartPaints));
}

// The open dialog on a folder of 5,000 data files: from the call until the
// window, its list filled, has painted (a zero timer fires only once no paint
// is pending), then cancelled.
void TimeOpenDialogOnALargeFolder(int runs) {
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    const std::wstring folder = std::wstring(temp) + L"zyr-bench-5000";
    ::CreateDirectoryW(folder.c_str(), nullptr);
    for (int i = 0; i < 5000; ++i) {
        const std::wstring file = folder + L"\\wave " + std::to_wstring(i) + L".sav";
        const HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        if (handle != INVALID_HANDLE_VALUE) ::CloseHandle(handle);
    }
    static std::chrono::steady_clock::time_point shown;
    static skinadapter::TbsOpenDlgForm* running = nullptr;
    skinadapter::TbsSkinOpenDialog::OnBeforeShowModal = [](skinadapter::TbsOpenDlgForm& form) {
        running = &form;
        ::SetTimer(nullptr, 0, 0, [](HWND, UINT, UINT_PTR timer, DWORD) {
            ::KillTimer(nullptr, timer);
            shown = std::chrono::steady_clock::now();
            running->SetModalResult(cl::mrCancel);
        });
    };
    xw::FileDialogRequest request;
    request.Title = u"Open";
    request.Filter = u"SPSS data (*.sav)|*.sav";
    request.InitialDir = cl::ustring(folder.begin(), folder.end());
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        cl::ustring fileName;
        const auto start = std::chrono::steady_clock::now();
        zyr::AskSkinnedFile(false, request, fileName);
        times.push_back(std::chrono::duration<double, std::milli>(shown - start).count());
    }
    skinadapter::TbsSkinOpenDialog::OnBeforeShowModal = {};
    std::sort(times.begin(), times.end());
    std::printf("open dialog on a folder of 5,000 files, list and icons painted: %.1f ms\n", times[times.size() / 2]);
}

// Every window of the form invalidated, erased and painted before the return.
void RepaintNow(zyr::TZyrApp_Form& form) {
    ::RedrawWindow(form.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// Numeric variables of width 2 in the project's data file (20,000 unless told),
// and multi-coded questions (2,000 unless told) over runs of 10 variables each.
void FillProject(qs::TZyrProject& project, int questions = kQuestions, int variables = kVariables) {
    xw::TXWSPSSVarList& vars = *project.SPSS()->VarList();
    for (int i = 0; i < variables; ++i) {
        auto* var = new xw::TXWSPSSVar();
        const std::string number = std::to_string(i);
        var->SetIDAsRead(u"v" + cl::ustring(number.begin(), number.end()));
        var->SetPos(1 + 2 * i);
        vars.Add(var);
    }
    for (int q = 0; q < questions; ++q) {
        auto question = std::make_unique<qs::TZyrQMultiCode>();
        for (int v = 0; v < 10; ++v) question->AddVar(vars.VarAt(q * 10 + v));
        question->SetCommonID();
        project.QList()->Add(question.release());
    }
}

// 20,000 variables grouped as single-choice questions with every root row
// selected, then ungrouped with every question row selected: the two commands
// of the window, each from the click to the tree updated.
void TimeGroupingAndUngroupingAtOnce(zyr::TZyrApp_Form& form, int runs) {
    std::vector<double> grouping;
    std::vector<double> ungrouping;
    tv::TVStringTree& tree = form.Vars().Tree();
    const auto elapsed = [](auto&& what) {
        const auto start = std::chrono::steady_clock::now();
        what();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    for (int run = 0; run < runs; ++run) {
        form.ClearVarsView();
        form.ReplaceProject(qs::TZyrProject::New<qs::TZyrProject>());
        FillProject(form.Project(), 0);
        form.ShowVars();
        tree.SelectAll(false);
        grouping.push_back(elapsed([&] { form.Grouping().AddQFromClass(&qs::TZyrQSingle::StaticKind()); }));
        tree.SelectAll(false);
        ungrouping.push_back(elapsed([&] { form.Grouping().UngroupSelected(); }));
        if (form.Project().QList()->Count() != 0 || tree.RootNodeCount() != kVariables)
            std::printf("ungrouping left %d questions and %u root rows\n", form.Project().QList()->Count(),
                        tree.RootNodeCount());
    }
    std::sort(grouping.begin(), grouping.end());
    std::sort(ungrouping.begin(), ungrouping.end());
    std::printf("%d single-choice questions grouped at once: %.1f ms; ungrouped at once: %.1f ms\n", kVariables,
                grouping[grouping.size() / 2], ungrouping[ungrouping.size() / 2]);
}

// A key as the keyboard gives it to the window with the focus: down and up,
// the character made of it by the message loop's translation. held: pressed
// that many times more while down, as the keyboard repeats a held key.
void PostKey(HWND window, WORD key, int held = 0) {
    const LPARAM scan = static_cast<LPARAM>(::MapVirtualKeyW(key, MAPVK_VK_TO_VSC) & 0xFF) << 16;
    constexpr LPARAM kWasDown = LPARAM{1} << 30;
    constexpr LPARAM kReleased = LPARAM{1} << 31;
    for (int press = 0; press <= held; ++press)
        ::PostMessageW(window, WM_KEYDOWN, key, 1 | scan | (press > 0 ? kWasDown : 0));
    ::PostMessageW(window, WM_KEYUP, key, 1 | scan | kWasDown | kReleased);
}

// Milliseconds from the keys posted to every message they led to handled,
// the paints they asked for included.
double KeysToPainted(cl::TApplication& app, HWND window, WORD key, int held = 0) {
    const auto start = std::chrono::steady_clock::now();
    PostKey(window, key, held);
    app.ProcessMessages();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Down held from the first of 3,000 variables' rows to the last, the keys all
// queued at once as a held key's are when each step takes longer than the
// keyboard's repeat: the time of one step, from its key to the rows it moved
// repainted, against the repeat interval.
void TimeDownHeldOverTheTree(cl::TApplication& app, zyr::TZyrApp_Form& form, int runs) {
    constexpr int kRows = 3000;
    form.ClearVarsView();
    form.ReplaceProject(qs::TZyrProject::New<qs::TZyrProject>());
    FillProject(form.Project(), 0, kRows);
    form.ShowVars();
    tv::TVStringTree& tree = form.Vars().Tree();
    RepaintNow(form);
    app.ProcessMessages();
    std::vector<double> steps;
    for (int run = 0; run < runs; ++run) {
        tree.SetFocusedNode(tree.GetFirst());
        tree.ClearSelection();
        tree.SetSelected(tree.GetFirst(), true);
        RepaintNow(form);
        app.ProcessMessages();
        const double took = KeysToPainted(app, tree.Handle(), VK_DOWN, kRows - 2);
        if (tree.FocusedNode() != tree.GetLast()) std::printf("Down held stopped short of the last row\n");
        steps.push_back(took / (kRows - 1));
    }
    DWORD speed = 31;
    ::SystemParametersInfoW(SPI_GETKEYBOARDSPEED, 0, &speed, 0);
    // The setting runs from about 2.5 repeats a second (0) to about 30 (31).
    const double repeatMs = 1000.0 / (2.5 + speed * (30.0 - 2.5) / 31.0);
    std::printf("Down held over %d rows: %.2f ms a row (%.0f rows a second); the keyboard repeats every %.1f ms\n",
                kRows, bench::Median(steps), 1000.0 / bench::Median(steps), repeatMs);
}

// The row of the data file's first numeric variable; nullptr when it has none.
tv::PVNode CodedVariableRow(zyr::TZyrApp_Form& form) {
    tv::TVStringTree& tree = form.Vars().Tree();
    for (tv::PVNode node = tree.GetFirst(); node; node = tree.GetNextSibling(node))
        if (const xw::TXWSPSSVar* var = form.Vars().VarOf(node); var && var->Kind() != xw::vkString) return node;
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    const char* dataFile = argc > 1 && std::string(argv[1]) != "-" ? argv[1] : nullptr;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    // As the program starts: OLE, GDI+ and the file dialogs' shell folders
    // around the application.
    cl::OleInitializer ole;
    gdip::TGdiplusStartup gdiplus;
    skinadapter::ShellFoldersSession shellFolders;
    cl::TApplication app;
    app.Initialize();
    std::printf("main window, median of %d runs\n", runs);
    std::printf("start to the painted main window: %.1f ms\n",
                bench::MedianPerOperation<std::milli>(runs, 1, [&] { cl::FreeComponent(&ShownWindow(app)); }));

    if (dataFile != nullptr) {
        const std::string path(dataFile);
        xw::InstallDialogHost(std::make_unique<FileAnswer>(cl::ustring(path.begin(), path.end())));
        zyr::TZyrApp_Form& form = ShownWindow(app);
        TimeOpenThroughTheWindowAgainstHeadless(form, dataFile, runs);
        form.Vars().Tree().SetFocusedNode(form.Vars().Tree().GetFirst());
        auto& chart = form.Part<cl::TControl>(u"Freq_Chart");
        // The session's first frequencies and later ones as the user asks for
        // them: Space on the focused row, through the tree's key handling, to
        // the table and the chart painted. The first count of a session takes
        // its memory fresh from the system, the later ones mostly from what the
        // earlier ones gave back: both told.
        const HWND treeWindow = form.Vars().Tree().Handle();
        const double firstByKey = KeysToPainted(app, treeWindow, VK_SPACE);
        const unsigned rows = form.Part<tv::TVStringTree>(u"Freq_VTree").RootNodeCount();
        std::printf("frequencies of the first variable (%u rows) by Space to the table and chart painted: the first "
                    "time %.1f ms; later %.1f ms\n",
                    rows, firstByKey,
                    bench::MedianPerOperation<std::milli>(runs, 1, [&] { KeysToPainted(app, treeWindow, VK_SPACE); }));
        TimeFrequenciesInSteps(form, chart, runs);
        const auto timeFrequencies = [&](const char* what) {
            std::printf("frequencies of %s to the chart painted: %.1f ms\n", what,
                        bench::MedianPerOperation<std::milli>(runs, 1, [&] {
                            form.ShowFocusedFreq();
                            chart.Repaint();
                        }));
        };
        timeFrequencies("the first variable");
        // A coded variable of a few values, the usual case, when the file has one.
        if (tv::PVNode coded = CodedVariableRow(form)) {
            form.Vars().Tree().SetFocusedNode(coded);
            timeFrequencies("the first numeric variable");
        }
        xw::TXWSPSS& data = *form.Project().SPSS();
        std::printf("scan of all %d variables: %.1f ms\n", data.VarList()->Count(),
                    bench::MedianPerOperation<std::milli>(runs, 1, [&] {
                        zyr::VariableScan(zyr::ScanOptions::From(zyr::TZyrUser())).Run(data, [](int, int) {});
                    }));
        std::printf("full repaint with the file open: %.1f ms\n",
                    bench::MedianPerOperation<std::milli>(runs, 1, [&] { RepaintNow(form); }));
        form.OutputButtonClick();
        RepaintNow(form);
        bool polish = true;
        std::printf("language switch with the viewer open, repainted: %.1f ms\n",
                    bench::MedianPerOperation<std::milli>(runs, 1, [&] {
                        form.SetLangSet(polish ? xw::ls_PL : xw::ls_EN);
                        polish = !polish;
                        RepaintNow(form);
                    }));
        bench::TimeCopyAgainstFloor(cl::ustring(path.begin(), path.end()), runs);
        cl::FreeComponent(&form);
    }

    zyr::TZyrApp_Form& form = ShownWindow(app);
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        form.ClearVarsView();
        form.ReplaceProject(qs::TZyrProject::New<qs::TZyrProject>());
        FillProject(form.Project());
        const auto start = std::chrono::steady_clock::now();
        form.ShowVars();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    std::printf("%d questions over %d variables, tree rebuilt: %.1f ms\n", kQuestions, kVariables,
                times[times.size() / 2]);
    std::printf("root rows after the rebuild: %u\n", form.Vars().Tree().RootNodeCount());
    TimeGroupingAndUngroupingAtOnce(form, runs);
    TimeDownHeldOverTheTree(app, form, runs);
    form.ClearVarsView();
    TimeOpenDialogOnALargeFolder(runs);
    cl::FreeComponent(&form);
    return 0;
}
