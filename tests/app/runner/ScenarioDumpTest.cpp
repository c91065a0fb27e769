/*
 * Fills dumps by hand and compares their JSON with literal strings, byte for byte, so key order,
 * spacing and escaping are all part of what is checked. No window is needed: the values a live
 * program would supply are plain struct fields here. One test fills every section, one leaves them
 * all empty, and the last covers the static helpers that write separate log lines. A change to the
 * JSON format has to be made in these literals too.
 */
#include "tests/app/runner/ScenarioDump.h"

#include <gtest/gtest.h>

using namespace scenario;

namespace {

TEST(ScenarioDumpTest, WritesEveryPartAsOneJsonLine) {
    ScenarioDump dump;
    dump.Windows = {u"Z-Y-R v1.55.0711"};
    // Checked is set and Value is not, so the expected text has a "checked" key and no "value"
    // key. The client area is written as its size alone: {0, 0, 58, 20} becomes [58,20].
    dump.Components.push_back(DumpComponent{.Name = u"btnSingle",
                                            .Class = u"TbsSkinSpeedButton",
                                            .Text = u"Single",
                                            .Hint = u"Group as single",
                                            .Enabled = false,
                                            .Visible = true,
                                            .Checked = true,
                                            .Value = std::nullopt,
                                            .Bounds = DumpRect{4, 5, 60, 22},
                                            .Client = DumpRect{0, 0, 58, 20}});
    // The fields left alone show the defaults: enabled and visible come out true, text and hint as
    // empty strings, while the unset rectangles and check state leave no key.
    DumpComponent list;
    list.Name = u"alMain";
    list.Class = u"TActionList";
    list.Value = u"3";
    dump.Components.push_back(list);
    DumpTree tree;
    tree.Name = u"tvVars";
    tree.Columns = {u"Name", u"Label"};
    // Colours are held as 0x00BBGGRR and written as #RRGGBB, so 0x000080 becomes #800000 and
    // 0xF0E0D0 becomes #D0E0F0.
    tree.Rows.push_back(DumpTreeRow{.Level = 1,
                                    .Texts = {u"Q1", u"Płeć"},
                                    .FontColor = 0x000080,
                                    .Bold = true,
                                    .Background = 0xF0E0D0,
                                    .StateImage = 2,
                                    .Expanded = true,
                                    .Selected = false,
                                    .Focused = true});
    dump.Trees.push_back(tree);
    // Carriage return, line feed, tab, quote and backslash each need an escape. With no selection
    // given, the "selection" key is left out.
    dump.Memos.push_back(DumpMemo{u"mmInfo", u"a\r\nb\t\"c\"\\"});
    // The pair is start and length: 0 and 3 cover "*Q1".
    dump.Memos.push_back(DumpMemo{u"mmVar", u"*Q1 x\r\n*Q10 y", std::pair(0, 3)});
    dump.Charts.push_back(DumpChart{.Name = u"chFreq",
                                    .Points = {{u"50.0", u"Yes"}, {u"50.0", u"A long label"}},
                                    .PointsPerPage = 2,
                                    .Page = 1,
                                    .PageText = u"Page 1 of 1",
                                    .LabelsDrawn = {u"Yes", u"A long\rlabel"}});
    dump.Progress = {2, {u"Reading...", u"Done."}, 100};
    dump.Clipboard = u"x\u0001";
    dump.Messages.push_back(DumpMessage{u"exception", u"Z-Y-R", u"Bad file"});

    // The non-ASCII row text is expected as UTF-8 bytes. Its "e" is spelled \x65 because a plain e
    // after \x82 would be read as another hex digit of that escape.
    EXPECT_EQ(
        dump.ToJson(),
        "{\"windows\":[\"Z-Y-R v1.55.0711\"],"
        "\"components\":[{\"name\":\"btnSingle\",\"class\":\"TbsSkinSpeedButton\",\"text\":\"Single\","
        "\"hint\":\"Group as "
        "single\",\"enabled\":false,\"visible\":true,\"checked\":true,\"rect\":[4,5,60,22],\"client\":[58,20]},"
        "{\"name\":\"alMain\",\"class\":\"TActionList\",\"text\":\"\",\"hint\":\"\",\"enabled\":true,"
        "\"visible\":true,\"value\":\"3\"}],"
        "\"trees\":[{\"name\":\"tvVars\",\"columns\":[\"Name\",\"Label\"],\"rows\":[{\"level\":1,"
        "\"texts\":[\"Q1\",\"P\xC5\x82\x65\xC4\x87\"],\"color\":\"#800000\",\"bold\":true,\"background\":\"#D0E0F0\","
        "\"stateImage\":2,\"expanded\":true,\"selected\":false,\"focused\":true}]}],"
        "\"memos\":[{\"name\":\"mmInfo\",\"text\":\"a\\r\\nb\\t\\\"c\\\"\\\\\"},"
        "{\"name\":\"mmVar\",\"text\":\"*Q1 x\\r\\n*Q10 y\",\"selection\":[0,3]}],"
        "\"charts\":[{\"name\":\"chFreq\",\"points\":[{\"mark\":\"50.0\",\"label\":\"Yes\"},"
        "{\"mark\":\"50.0\",\"label\":\"A long label\"}],\"pointsPerPage\":2,\"page\":1,"
        "\"pageText\":\"Page 1 of 1\",\"labelsDrawn\":[\"Yes\",\"A long\\rlabel\"]}],"
        "\"progress\":{\"windows\":2,\"lines\":[\"Reading...\",\"Done.\"],\"bar\":100},"
        "\"clipboard\":\"x\\u0001\","
        "\"messages\":[{\"kind\":\"exception\",\"caption\":\"Z-Y-R\",\"text\":\"Bad file\"}]}");
}

// A reader of the log can look up any top-level key without testing for it first: empty lists are
// written as [], the clipboard as an empty string and the progress counts as 0.
TEST(ScenarioDumpTest, AnEmptyDumpKeepsEveryKey) {
    EXPECT_EQ(ScenarioDump().ToJson(), "{\"windows\":[],\"components\":[],\"trees\":[],\"memos\":[],\"charts\":[],"
                                       "\"progress\":{\"windows\":0,\"lines\":[],\"bar\":0},"
                                       "\"clipboard\":\"\",\"messages\":[]}");
}

TEST(ScenarioDumpTest, DialogsAndFailuresAreLinesOfTheirOwn) {
    // The single backslash of the path is doubled in the JSON, and the C++ literal doubles both
    // again, hence four.
    EXPECT_EQ(ScenarioDump::DialogJson(DumpMessage{u"save", u"Save VAR", u"C:\\out"}, false),
              "{\"dialog\":\"save\",\"caption\":\"Save VAR\",\"text\":\"C:\\\\out\",\"answered\":false}");
    EXPECT_EQ(ScenarioDump::ErrorJson(u"line 2: no component \"x\""), "{\"error\":\"line 2: no component \\\"x\\\"\"}");
}

} // namespace
