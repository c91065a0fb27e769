/*
 * Drives the auto-repeat logic of a button through scripted presses, leaves, enters and releases,
 * without a real timer. ClickTimes plays the script against the scheduler, fires the ticks that
 * fall due between events and collects the click times. The table then compares those times with
 * the expected ones.
 */
#include "controls/common/RepeatScheduler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

using namespace nx;
using namespace std::chrono_literals;

namespace {

using Millis = std::chrono::milliseconds;

enum class Step { Press, Leave, Enter, ReleaseInside, ReleaseOutside };

struct Event {
    Millis at;
    Step step;
};

// A fake clock: the timer fires exactly when due, and every event happens at
// its time after the ticks due before it. Answers the times of the clicks.
std::vector<Millis> ClickTimes(Millis interval, const std::vector<Event>& events) {
    RepeatScheduler repeat;
    repeat.SetRepeatInterval(interval);
    std::vector<Millis> clicks;
    for (const Event& e : events) {
        // The comparison is strict, so a tick due at the very time of an event is not fired before
        // it. NextTick is read again on each pass because Tick can move or clear it.
        while (repeat.NextTick() && *repeat.NextTick() < e.at) {
            const Millis now = *repeat.NextTick();
            if (repeat.Tick(now)) clicks.push_back(now);
        }
        switch (e.step) {
        case Step::Press:
            repeat.Press(e.at);
            break;
        case Step::Leave:
            repeat.Leave();
            break;
        case Step::Enter:
            repeat.Enter(e.at);
            break;
        case Step::ReleaseInside:
        case Step::ReleaseOutside:
            // Release answers whether letting go counts as a click; an idle button answers no even
            // when the pointer is inside.
            if (repeat.Release(e.step == Step::ReleaseInside)) clicks.push_back(e.at);
            break;
        }
    }
    EXPECT_FALSE(repeat.NextTick()) << "a timer outlives the release";
    return clicks;
}

} // namespace

TEST(RepeatScheduler, ClicksAgainstAFakeClock) {
    using enum Step;
    struct Case {
        const char* name;
        Millis interval;
        std::vector<Event> events;
        std::vector<Millis> clicks;
    };
    // The first repeat comes 500 ms plus one interval after the press: 600 ms for an interval of
    // 100, 750 ms for 250. Entering again at 1000 ms restarts that wait, hence 1000 + 500 + 100 =
    // 1600.
    const Case cases[] = {
        {"quick release clicks once", 100ms, {{0ms, Press}, {200ms, ReleaseInside}}, {200ms}},
        {"release at the end of the first wait", 100ms, {{0ms, Press}, {500ms, ReleaseInside}}, {500ms}},
        {"held: a wait, then every interval", 100ms, {{0ms, Press}, {750ms, ReleaseInside}}, {600ms, 700ms, 750ms}},
        {"the interval is the button's",
         250ms,
         {{0ms, Press}, {1300ms, ReleaseInside}},
         {750ms, 1000ms, 1250ms, 1300ms}},
        {"leaving stops, coming back waits again",
         100ms,
         {{0ms, Press}, {650ms, Leave}, {1000ms, Enter}, {1750ms, ReleaseInside}},
         {600ms, 1600ms, 1700ms, 1750ms}},
        {"released outside: no click", 100ms, {{0ms, Press}, {100ms, Leave}, {300ms, ReleaseOutside}}, {}},
        {"held outside past the wait: no click", 100ms, {{0ms, Press}, {100ms, Leave}, {900ms, ReleaseOutside}}, {}},
        {"back inside before release",
         100ms,
         {{0ms, Press}, {100ms, Leave}, {200ms, Enter}, {400ms, ReleaseInside}},
         {400ms}},
        {"the pointer passing over an idle button", 100ms, {{0ms, Enter}, {50ms, Leave}, {90ms, ReleaseInside}}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ClickTimes(c.interval, c.events), c.clicks) << c.name;
}
