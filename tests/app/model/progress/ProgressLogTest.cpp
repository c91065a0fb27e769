/*
 * Sends reports through a TXWProgress and watches the log attached to it. Each SetTxt or SetPos
 * calls OnChanged once; a text that is not empty also becomes a new line, and a position is kept
 * for the bar. The steps share one log, so the expected lines and position build up from step to
 * step.
 */
#include "app/model/progress/ProgressLog.h"

#include <gtest/gtest.h>

using namespace xw;
using namespace zyr;

TEST(ProgressLog, TextsBecomeLinesAndEveryReportMovesTheBar) {
    TXWProgress progress;
    ProgressLog log;
    log.Attach(progress);
    int repaints = 0;
    log.OnChanged = [&] { ++repaints; };
    const struct {
        const char* what;
        std::function<void()> report;
        std::vector<cl::ustring> lines;
        int topIndex;
        int position;
    } steps[] = {
        {"a text at 0", [&] { progress.SetTxt(u"Reading dictionary..."); }, {u"Reading dictionary..."}, 0, 0},
        {"a position moves only the bar", [&] { progress.SetPos(40); }, {u"Reading dictionary..."}, 0, 40},
        {"an empty text moves only the bar", [&] { progress.SetTxt(u""); }, {u"Reading dictionary..."}, 0, 40},
        {"a second text scrolls to itself",
         [&] { progress.SetTxt(u"Writing copy..."); },
         {u"Reading dictionary...", u"Writing copy..."},
         1,
         40},
        {"the end", [&] { progress.SetPos(100); }, {u"Reading dictionary...", u"Writing copy..."}, 1, 100},
    };
    int reports = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // The reports go out here and not while the table is built, so OnChanged is already set
        // for the first of them.
        step.report();
        EXPECT_EQ(repaints, ++reports);
        EXPECT_EQ(log.Lines(), step.lines);
        // Index of the newest line, which keeps it in view: 1 once there are two lines.
        EXPECT_EQ(log.TopIndex(), step.topIndex);
        EXPECT_EQ(log.Position(), step.position);
    }
}

TEST(ProgressLog, AnEmptyCaptionGetsTheLanguagesDefault) {
    EXPECT_EQ(ProgressLog::Caption(u"", ls_EN), u"File processing progress...");
    // ls_XX has no caption of its own and falls back on the English one.
    EXPECT_EQ(ProgressLog::Caption(u"", ls_XX), u"File processing progress...");
    EXPECT_EQ(ProgressLog::Caption(u"", ls_PL), u"Postęp przetwarzania pliku...");
    EXPECT_EQ(ProgressLog::Caption(u"Export", ls_PL), u"Export");
}
