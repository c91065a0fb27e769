/*
 * Checks the progress object: which setters fire its handler, how a percentage is rounded, and
 * that a total of zero reports nothing.
 */
#include "base/TXWProgress.h"

#include <gtest/gtest.h>

#include <vector>

using namespace xw;

namespace {

struct Event {
    int pos;
    cl::ustring txt;
    bool operator==(const Event&) const = default;
};

} // namespace

TEST(TXWProgress, PositionFiresOnlyOnChangeAndTextEveryTime) {
    TXWProgress progress;
    std::vector<Event> events;
    progress.OnPosSet = [&](TXWProgress& sender, int pos, const cl::ustring& txt) {
        EXPECT_EQ(&sender, &progress);
        events.push_back({pos, txt});
    };
    progress.SetPos(5);
    progress.SetPos(5);
    progress.SetTxt(u"Reading");
    progress.SetTxt(u"Reading");
    // Four calls give three events: the second SetPos(5) changes nothing and stays silent, while
    // the repeated text fires again, carrying the current position.
    EXPECT_EQ(events, (std::vector<Event>{{5, u""}, {5, u"Reading"}, {5, u"Reading"}}));
}

TEST(TXWProgress, WithoutHandlerValuesAreOnlyStored) {
    TXWProgress progress;
    progress.SetPos(42);
    progress.SetTxt(u"x");
    EXPECT_EQ(progress.Pos(), 42);
    EXPECT_EQ(progress.Txt(), u"x");
}

TEST(TXWProgress, PercentRoundsHalvesToEvenAndNeverDividesByZero) {
    // Exact halves go to the even neighbour: 1/8 is 12.5 and gives 12, 3/8 is 37.5 and gives 38,
    // 5/200 is 2.5 and gives 2. More done than the total gives 100, and a total of zero gives 0.
    const struct {
        int64_t done, total;
        int percent;
    } cases[] = {{1, 8, 12}, {3, 8, 38}, {1, 200, 0}, {3, 200, 2}, {5, 200, 2}, {7, 200, 4},
                 {1, 3, 33}, {2, 3, 67}, {3, 3, 100}, {4, 3, 100}, {0, 0, 0},   {5, 0, 0}};
    for (const auto& c : cases) EXPECT_EQ(TXWProgress::Percent(c.done, c.total), c.percent) << c.done << "/" << c.total;
}

TEST(TXWProgress, ReportDoneWithoutTotalReportsNothing) {
    TXWProgress progress;
    int events = 0;
    progress.OnPosSet = [&](TXWProgress&, int, const cl::ustring&) { ++events; };
    progress.ReportDone(10, 0);
    EXPECT_EQ(events, 0);
    progress.ReportDone(1, 2);
    EXPECT_EQ(progress.Pos(), 50);
    EXPECT_EQ(events, 1);
}
