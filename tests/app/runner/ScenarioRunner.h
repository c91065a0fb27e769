// Plays a scenario script against the forms of a running application, by
// component name, and writes what it saw to a log, one JSON object a line.
// The steps go through the components' own setters and clicks, so the
// program's events fire as they do for a user.
#pragma once

#include "tests/app/runner/ScenarioScript.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <set>

namespace cl {
class TApplication;
class TComponent;
class TControl;
class TPopupMenu;
} // namespace cl

namespace scenario {

class ScenarioRunner {
public:
    // What Play returns: the process's exit code.
    enum Outcome { Passed = 0, StepFailed = 2, ExceptionUnanswered = 3 };

    // The application's main form must exist and be shown.
    ScenarioRunner(cl::TApplication& application, std::ostream& log);
    ~ScenarioRunner();
    ScenarioRunner(const ScenarioRunner&) = delete;
    ScenarioRunner& operator=(const ScenarioRunner&) = delete;

    Outcome Play(const std::vector<ScenarioStep>& steps);

private:
    // Plays the step and notes the outcome when it ends the run.
    void PlayStep(const ScenarioStep& step);
    // A step that opened a modal window waits in that window's loop; the
    // steps after it run from inside the loop until the window closes.
    void PlayInsideModalLoop();
    void Stop(Outcome outcome);
    void Run(const ScenarioStep& step);
    void Click(const ScenarioStep& step);
    void Key(const ScenarioStep& step);
    void Select(const ScenarioStep& step);
    void Set(const ScenarioStep& step);
    void Type(const ScenarioStep& step);
    void Size(const ScenarioStep& step);
    void State(const ScenarioStep& step);
    void Answer(const ScenarioStep& step);
    void File(const ScenarioStep& step);
    void Wait(int milliseconds);
    void Await(const ScenarioStep& step);
    void Dump();
    void Shot(const ScenarioStep& step);
    void Close();

    // The named component on any form; raises when there is none.
    cl::TComponent& Find(const ScenarioStep& step);
    template <typename T>
    T& FindAs(const ScenarioStep& step, const char16_t* what);
    void Settle();
    // Catches the opening of every popup menu on the forms, for "menu".
    void WatchPopupMenus();
    void PickFromOpenedMenu();
    // Logs the boxes shown since the last call and notes an exception that
    // reached the default display without an answer.
    void LogDialogs();

    cl::TApplication& application_;
    std::ostream& log_;
    const std::vector<ScenarioStep>* steps_ = nullptr;
    std::size_t next_ = 0;
    std::optional<Outcome> stopped_;
    // How many modal windows were open when the running step began.
    int modalLevel_ = 0;
    std::uintptr_t timer_ = 0; // wakes the modal loops to look for steps
    std::uint64_t messageHook_ = 0; // the application's message hook that sees the timer
    std::size_t dialogsLogged_ = 0;
    std::set<cl::TPopupMenu*> watched_;
    cl::ustring pendingMenu_;
    int pendingMenuLine_ = 0;
    cl::TPopupMenu* openedMenu_ = nullptr;
    bool closed_ = false;
    bool exceptionUnanswered_ = false;
};

} // namespace scenario
