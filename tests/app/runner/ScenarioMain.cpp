// zyr_scenario.exe SCRIPT LOG: starts the program's main window in this test
// program and plays the script against it. The exit code is the runner's
// outcome; 1 when the script cannot be read or parsed. "${DIR}" in the script
// is the folder of the log.
#include "app/main/ZyrAppForm.h"
#include "base/project/DialogHost.h"
#include "classlib/core/Exception.h"
#include "classlib/core/dialogs/DialogAnswerQueue.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/ole/OleInitializer.h"
#include "classlib/text/Utf8.h"
#include "gdiplus/core/TGdiplusStartup.h"
#include "skin/adapter/shell/ShellFoldersSession.h"
#include "tests/app/runner/ScenarioDialogHost.h"
#include "tests/app/runner/ScenarioDump.h"
#include "tests/app/runner/ScenarioRunner.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

int Play(const std::vector<scenario::ScenarioStep>& steps, const cl::ustring& dir, std::ostream& log) {
    cl::OleInitializer ole;
    gdip::TGdiplusStartup gdiplus;
    skinadapter::ShellFoldersSession shellFolders;
    cl::TApplication application;
    application.Initialize();
    application.SetTitle(u"Z-Y-R");
    // No box may block the run: every dialog takes the script's answers.
    cl::DialogAnswerQueue::Enable(true);
    xw::InstallDialogHost(std::make_unique<scenario::ScenarioDialogHost>(u"Z-Y-R"));
    // The window as the program makes it, its settings in the run's folder.
    zyr::CreateMainWindow(application, zyr::SettingsFolders{dir, dir}).Show();
    scenario::ScenarioRunner runner(application, log);
    return runner.Play(steps);
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        std::cerr << "usage: zyr_scenario SCRIPT LOG\n";
        return 1;
    }
    std::ofstream log(std::filesystem::path(argv[2]), std::ios::binary | std::ios::app);
    std::ifstream script(std::filesystem::path(argv[1]), std::ios::binary);
    if (!log || !script) {
        std::cerr << "zyr_scenario: cannot open the script or the log\n";
        return 1;
    }
    std::ostringstream text;
    text << script.rdbuf();
    // ${DIR}: the run's own folder, the one that holds the log.
    const std::u16string dirText = std::filesystem::absolute(std::filesystem::path(argv[2])).parent_path().u16string();
    const cl::ustring dir(dirText.begin(), dirText.end());
    std::vector<scenario::ScenarioStep> steps;
    try {
        steps = scenario::ScenarioScript::Parse(text.str(), {{u"DIR", dir}});
    } catch (const cl::Exception& e) {
        log << scenario::ScenarioDump::ErrorJson(e.Message()) << '\n';
        std::cerr << e.what() << '\n';
        return 1;
    }
    try {
        return Play(steps, dir, log);
    } catch (const std::exception& e) {
        log << scenario::ScenarioDump::ErrorJson(cl::ustring(u"the run stopped: ") + cl::Utf8Decode(e.what())) << '\n';
        return 1;
    }
}
