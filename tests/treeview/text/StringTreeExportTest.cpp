// The text tree's exports: the delimited layout with the main column spread
// over the levels, quoting in both text exports, HTML escaping and the
// clipboard envelope's offsets, an RTF table, the checked-only filter and the
// clipboard blocks.
#include "classlib/gui/graphics/TFont.h"
#include "tests/treeview/core/TreeInvariants.h"
#include "tests/treeview/text/TextTreeSupport.h"
#include "tests/treeview/tree/FreedNodeScrub.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/core/VTreeError.h"
#include "treeview/shared/VTreeGlobals.h"
#include "treeview/transfer/TClipboardFormats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace tv;

namespace {

using texttree::Fixture;

// Columns A (main) and B, x/1 with a child y/2.
struct TwoLevelTree : Fixture {
    // The child makes the tree two levels deep, and that depth decides how many cells the main
    // column takes in the text and HTML exports. Several tests below rely on x staying collapsed
    // and on neither node being selected at the start.
    TwoLevelTree() {
        AddColumns({{u"A", 100}, {u"B", 60}});
        top = Add(nullptr, {u"x", u"1"});
        child = Add(top, {u"y", u"2"});
    }
    PVNode top;
    PVNode child;
};

// Copies a global memory block into a string and frees it, so a handle can be read once only.
// GlobalSize may report more than was asked for when the block was allocated, which is why callers
// mostly compare a prefix and test the size with "at least".
std::string ReadBlock(HGLOBAL block) {
    const std::size_t size = ::GlobalSize(block);
    const char* data = static_cast<const char*>(::GlobalLock(block));
    std::string result(data, size);
    ::GlobalUnlock(block);
    ::GlobalFree(block);
    return result;
}

TEST(StringTreeExportTest, TextSpreadsTheMainColumnOverTheLevels) {
    TwoLevelTree f;
    // With two levels the main column takes two cells. The header and x fill the first and leave
    // the second empty, which gives two tabs; y leaves the first empty and fills the second.
    // Column B therefore lines up in each row.
    EXPECT_EQ("A\t\tB\r\nx\t\t1\r\n\ty\t2\r\n", f.tree->ContentToText(tstAll, '\t'));
    EXPECT_EQ(u"A\t\tB\r\nx\t\t1\r\n\ty\t2\r\n", f.tree->ContentToUnicode(tstAll, u'\t'));
    // The separator can also be passed as a string; the layout stays the same.
    EXPECT_EQ("A;;B\r\nx;;1\r\n;y;2\r\n", f.tree->ContentToText(tstAll, ";"));
}

TEST(StringTreeExportTest, TextWithoutColumnsIndentsByLevel) {
    Fixture f;
    PVNode top = f.Add(nullptr, {u"Question"});
    f.Add(top, {u"Variable"});
    // With no columns there is no header line, and a node's text simply follows one separator per
    // level: none for the top node, one for its child.
    EXPECT_EQ("Question\r\n\tVariable\r\n", f.tree->ContentToText(tstAll, '\t'));
}

TEST(StringTreeExportTest, QuotingInBothTextExports) {
    // One cell text with the form expected from the 8-bit export and from the wide one. The two
    // differ in when they quote: the 8-bit export does so for a separator or a quote mark, the
    // wide one for a separator only. Once a cell is quoted, both double the quote marks inside it,
    // so a;"b" comes out alike, while say "hi" is left bare in the wide text.
    struct Case {
        std::u16string cell;
        std::string ansi;
        std::u16string wide;
    };
    const Case cases[] = {
        {u"plain", "plain", u"plain"},
        {u"a;b", "\"a;b\"", u"\"a;b\""},
        {u"say \"hi\"", "\"say \"\"hi\"\"\"", u"say \"hi\""},
        {u"a;\"b\"", "\"a;\"\"b\"\"\"", u"\"a;\"\"b\"\"\""},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.AddColumns({{u"Name", 100}, {u"Label", 100}});
        // The text under test goes into the second column. The tree has one level, so a single
        // separator stands between the two cells.
        f.Add(nullptr, {u"v1", c.cell});
        EXPECT_EQ("Name;Label\r\nv1;" + c.ansi + "\r\n", f.tree->ContentToText(tstAll, ";"));
        EXPECT_EQ(u"Name;Label\r\nv1;" + c.wide + u"\r\n", f.tree->ContentToUnicode(tstAll, u";"));
    }
}

TEST(StringTreeExportTest, HtmlEscapesCellTextsAndCaptions) {
    Fixture f;
    f.AddColumns({{u"<Name>", 100}, {u"Label", 100}});
    f.Add(nullptr, {u"a&b", u"<script>\"x\"</script>'"});
    const std::string html = f.tree->ContentToHTML(tstAll, u"Vars & <labels>");
    // Each search includes the end of the tag before the text and the closing tag after it, so the
    // escaped text has to be the cell's whole content.
    EXPECT_NE(std::string::npos, html.find(">a&amp;b</td>"));
    EXPECT_NE(std::string::npos, html.find(">&lt;script&gt;&quot;x&quot;&lt;/script&gt;&#39;</td>"));
    EXPECT_NE(std::string::npos, html.find(">&lt;Name&gt;</th>"));
    EXPECT_NE(std::string::npos, html.find("caption=\"Vars &amp; &lt;labels&gt;\""));
    // The raw tag must not turn up anywhere, neither in the cell nor in an attribute.
    EXPECT_EQ(std::string::npos, html.find("<script>"));
    EXPECT_EQ(0u, html.find("<META http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"));
    // "</table>" has 8 characters, so finding its last occurrence at size - 8 means that nothing
    // follows the table.
    EXPECT_EQ(html.size() - 8, html.rfind("</table>"));
}

TEST(StringTreeExportTest, HtmlRowsIndentTheMainColumnAndSpanTheLevels) {
    TwoLevelTree f;
    const std::string html = f.tree->ContentToHTML(tstAll);
    // MaxLevel 1: the main header spans two cells, the top row's cell too.
    EXPECT_NE(std::string::npos, html.find("align=left colspan=\"2\" bgcolor="));
    // The child's row is found from its text: forward to the y cell, then back to the nearest row
    // start. The indent cell is searched for from there, so that an earlier one cannot match.
    const std::size_t childRow = html.find(">y</td>");
    ASSERT_NE(std::string::npos, childRow);
    const std::size_t rowStart = html.rfind(" <tr class=\"default\">", childRow);
    EXPECT_NE(std::string::npos, html.find(" <td height=\"18px\">&nbsp;</td>", rowStart));
}

TEST(StringTreeExportTest, HtmlIsUtf8AndTakesAPaintTextFont) {
    Fixture f;
    f.AddColumns({{u"Name", 100}});
    PVNode bold = f.Add(nullptr, {u"zażółć"});
    f.Add(nullptr, {u"plain"});
    // The paint-text event is used by the HTML export too: a font it changes is written into the
    // cell as a style.
    f.tree->OnPaintText = [bold](TBaseVTree&, cl::TCanvas& canvas, PVNode node, TColumnIndex, TVSTTextType) {
        if (node == bold) canvas.Font().SetStyle({cl::fsBold});
    };
    const std::string html = f.tree->ContentToHTML(tstAll);
    EXPECT_NE(std::string::npos, html.find(">za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87</td>"));
    EXPECT_NE(std::string::npos, html.find("<td class=\"normalborder\"  style=\"{font: bold 8pt \"Tahoma\";"));
    // The handler does not touch this row, so it has no style: the bold of the row before must not
    // carry over to the next one.
    EXPECT_NE(std::string::npos, html.find("<td class=\"normalborder\"  height=\"18px\" align=left>plain</td>"));
}

// UTF-8 has no form for half a surrogate pair, so such a unit is dropped and its neighbours are
// kept. The cases are a high half before a letter, a low half alone, a high half at the end, and
// two halves in the wrong order, where both go. The last case is a proper pair and has to come out
// as one character of four bytes.
TEST(StringTreeExportTest, HtmlLeavesOutASurrogateThatIsNotHalfOfAPair) {
    struct Case {
        std::u16string cell;
        std::string utf8;
    };
    const Case cases[] = {
        {u"a\xD800z", "az"},
        {u"a\xDC00z", "az"},
        {u"end\xD83D", "end"},
        {u"\xDE00\xD83Dx", "x"},
        {u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.AddColumns({{u"Name", 100}});
        f.Add(nullptr, {c.cell});
        const std::string html = f.tree->ContentToHTML(tstAll);
        EXPECT_NE(std::string::npos, html.find(">" + c.utf8 + "</td>")) << c.utf8;
        // EF BF BD is U+FFFD in UTF-8, the character many converters put in place of a broken
        // unit.
        EXPECT_EQ(std::string::npos, html.find("\xEF\xBF\xBD")) << "a replacement character for " << c.utf8;
    }
}

TEST(StringTreeExportTest, HtmlClipboardEnvelopeOffsetsPointAtTheParts) {
    // The letter in the cell takes two bytes in UTF-8. The offsets count bytes, so the expected
    // values use the byte length of the fragment.
    const std::string fragment = "<table><tr><td>\xC5\xBC</td></tr></table>";
    const std::string block = TCustomVStringTree::HtmlClipboardEnvelope(fragment);
    // Reads one offset from the header: the name, a colon, eight digits, then a line break. The
    // break is looked for at name length + 9, which fixes the number at eight digits. The header's
    // length then does not depend on the values in it, so the offsets can be worked out before
    // they are written.
    auto field = [&](const std::string& name) {
        const std::size_t at = block.find(name + ":");
        EXPECT_NE(std::string::npos, at) << name;
        EXPECT_EQ("\r\n", block.substr(at + name.size() + 9, 2)) << name;
        return std::stoul(block.substr(at + name.size() + 1, 8));
    };
    // 97 is the length of the header itself: 13 bytes for the version line, then 20, 18, 24 and 22
    // for the lines of StartHTML, EndHTML, StartFragment and EndFragment. The HTML begins right
    // behind it.
    EXPECT_EQ(97u, field("StartHTML"));
    // The 172 bytes between 97 and 269 hold the document's opening and end with the 20-byte start
    // marker, so the offset points behind the marker.
    EXPECT_EQ(269u, field("StartFragment"));
    EXPECT_EQ(269u + fragment.size(), field("EndFragment"));
    // The closing part has 32 bytes: 18 for the end marker and 7 each for the body and html tags.
    // EndHTML is thereby the size of the block, with no terminating null counted.
    EXPECT_EQ(269u + fragment.size() + 32, field("EndHTML"));
    EXPECT_EQ(block.size(), field("EndHTML"));
    EXPECT_EQ(0u, block.find("Version:1.0\r\nStartHTML:00000097\r\n"));
    EXPECT_EQ(0u, block.compare(97, 9, "<!DOCTYPE"));
    EXPECT_EQ(fragment, block.substr(field("StartFragment"), fragment.size()));
    EXPECT_EQ("<!--StartFragment-->", block.substr(field("StartFragment") - 20, 20));
    EXPECT_EQ("<!--EndFragment--></body></html>", block.substr(field("EndFragment")));
}

TEST(StringTreeExportTest, RtfSampleOfATwoLevelTree) {
    TwoLevelTree f;
    const std::string rtf = f.tree->ContentToRTF(tstAll);
    const HDC screen = ::GetDC(nullptr);
    // The export gives its cell edges in twips, so the expected numbers depend on the resolution
    // of the screen the test runs on and cannot be written down as constants.
    const int ppi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    // There are 1440 twips to an inch. At 96 pixels per inch 100 pixels give 1500 and 160 give
    // 2400.
    const auto twips = [ppi](int pixels) { return std::to_string(std::lrint(pixels * 1440.0 / ppi)); };
    // Each \cellx names the right edge of a cell counted from the left of the row, not its width:
    // A ends at 100 pixels, B at 100 + 60.
    const std::string header = "\\uc1\\trowd\\trgaph70\\cellx" + twips(100) + "\\cellx" + twips(160);
    // The header row in the header's own font (f0), the rows in the tree's
    // (f1); colour 1 is the shared font colour; characters as \u escapes.
    const std::string expected = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1043{\\fonttbl{\\f0 MS Sans Serif;}{\\f1 "
                                 "Tahoma;}}{\\colortbl;\\red0\\green0\\blue0;}" +
                                 header +
                                 "\\pard\\intbl\\f0\\cf1\\fs16 \\u65\\'3f\\cell \\u66\\'3f\\cell\\row"
                                 "\\pard\\intbl\\f1 \\u120\\'3f\\cell\\pard\\intbl \\u49\\'3f\\cell\\row"
                                 "\\pard\\intbl\\tab  \\u121\\'3f\\cell\\pard\\intbl \\u50\\'3f\\cell\\row"
                                 "\\pard\\par}";
    EXPECT_EQ(expected, rtf);
}

TEST(StringTreeExportTest, CheckedOnlyFilterLeavesOutUncheckedNodesButNotFromTheWideText) {
    Fixture f;
    f.AddColumns({{u"Name", 100}});
    PVNode checked = f.Add(nullptr, {u"kept"});
    f.Add(nullptr, {u"dropped"});
    f.tree->SetCheckState(checked, csCheckedNormal);
    // The mode belongs to the tree's options and not to the single call, so it holds for each
    // export below until it is changed.
    f.tree->TreeOptions().SetExportMode(emChecked);
    int customNodes = 0;
    f.tree->OnNodeExport = [&](TBaseVTree&, TVTExportType type, PVNode) {
        if (type == etCustom) ++customNodes;
        return true;
    };
    f.tree->ContentToCustom(tstAll);
    // The unchecked node is filtered out before the event is raised, so a handler does not hear of
    // it.
    EXPECT_EQ(1, customNodes);
    EXPECT_EQ("Name\r\nkept\r\n", f.tree->ContentToText(tstAll, '\t'));
    const std::string html = f.tree->ContentToHTML(tstAll);
    EXPECT_NE(std::string::npos, html.find(">kept<"));
    EXPECT_EQ(std::string::npos, html.find(">dropped<"));
    const std::string rtf = f.tree->ContentToRTF(tstAll);
    // RTF writes each character as its own escape, so a word cannot be searched for in one piece.
    // A single letter has to do: k occurs only in "kept" and d only in "dropped", and the caption
    // has neither.
    EXPECT_NE(std::string::npos, rtf.find("\\u107\\'3f")); // k
    EXPECT_EQ(std::string::npos, rtf.find("\\u100\\'3f")); // d
    // The wide text takes both nodes although the mode is still emChecked.
    EXPECT_EQ(u"Name\r\nkept\r\ndropped\r\n", f.tree->ContentToUnicode(tstAll, u'\t'));

    f.tree->TreeOptions().SetExportMode(emUnchecked);
    EXPECT_EQ("Name\r\ndropped\r\n", f.tree->ContentToText(tstAll, '\t'));
}

// The custom export produces nothing itself: it raises the export events in
// their order, the header's only when the header is shown, and exports a node
// whatever the answer of OnBeforeNodeExport.
TEST(StringTreeExportTest, TheCustomExportRaisesItsEventsInOrder) {
    // The log has one entry per event: B before, A after, neither for the export itself, followed
    // by T for tree, H for header, C for column or N for node. Columns and nodes add which one it
    // was. The header events enclose those of all columns, and each node is finished before the
    // next one starts.
    const std::string header = "BH BC:A C:A AC:A BC:B C:B AC:B AH ";
    const std::string nodes = "BN:x N:x AN:x BN:y N:y AN:y ";
    struct Case {
        const char* what;
        bool headerShown;
        bool refuseChild;
        std::string expected;
    };
    const Case cases[] = {
        {"header shown", true, false, "BT " + header + nodes + "AT"},
        {"header hidden", false, false, "BT " + nodes + "AT"},
        {"a node refused before its export", true, true, "BT " + header + nodes + "AT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TwoLevelTree f;
        TVTHeaderOptions options = f.tree->Header().Options();
        if (c.headerShown)
            options.Include(hoVisible);
        else
            options.Exclude(hoVisible);
        f.tree->Header().SetOptions(options);
        std::string log;
        // The three helpers build handlers that differ only in the name they log. Each handler
        // keeps a reference to the log and a copy of the name pointer, which stays valid because
        // the names are string literals.
        const auto tree = [&log](const char* name) {
            return [&log, name](TBaseVTree&, TVTExportType type) {
                EXPECT_EQ(type, etCustom);
                log += std::string(name) + " ";
            };
        };
        const auto column = [&log](const char* name) {
            return [&log, name](TBaseVTree&, TVTExportType type, TVTreeColumn& exported) {
                EXPECT_EQ(type, etCustom);
                log += std::string(name) + ":" + (exported.Index() == 0 ? "A" : "B") + " ";
            };
        };
        const auto node = [&log, &f](const char* name, bool answer) {
            return [&log, &f, name, answer](TBaseVTree&, TVTExportType type, PVNode exported) {
                EXPECT_EQ(type, etCustom);
                log += std::string(name) + ":" + (exported == f.top ? "x" : "y") + " ";
                // With answer false this is false for the child alone; the top node is still
                // accepted.
                return answer || exported != f.child;
            };
        };
        f.tree->OnBeforeTreeExport = tree("BT");
        // The closing entry has its own handler because it carries no trailing space, so the log
        // ends exactly as the expected text does.
        f.tree->OnAfterTreeExport = [&log](TBaseVTree&, TVTExportType) { log += "AT"; };
        f.tree->OnBeforeHeaderExport = tree("BH");
        f.tree->OnAfterHeaderExport = tree("AH");
        f.tree->OnBeforeColumnExport = column("BC");
        f.tree->OnColumnExport = column("C");
        f.tree->OnAfterColumnExport = column("AC");
        // Only the event before the export passes on the refusal; the other two node handlers
        // answer true for both nodes.
        f.tree->OnBeforeNodeExport = node("BN", !c.refuseChild);
        f.tree->OnNodeExport = node("N", true);
        f.tree->OnAfterNodeExport = node("AN", true);
        f.tree->ContentToCustom(tstAll);
        EXPECT_EQ(log, c.expected);
    }
}

TEST(StringTreeExportTest, NodeEventsCanRefuseARowAndSourcesPickTheNodes) {
    TwoLevelTree f;
    f.tree->OnBeforeNodeExport = [&f](TBaseVTree&, TVTExportType, PVNode node) { return node != f.child; };
    // The header keeps both cells of the main column although the only row of the second level was
    // refused: the depth does not follow the handler's answers.
    EXPECT_EQ("A\t\tB\r\nx\t\t1\r\n", f.tree->ContentToText(tstAll, '\t'));
    f.tree->OnBeforeNodeExport = nullptr;
    f.tree->SetSelected(f.child, true);
    // A selected child is exported without its parent and keeps its own level, so y still follows
    // an empty cell.
    EXPECT_EQ("A\t\tB\r\n\ty\t2\r\n", f.tree->ContentToText(tstSelected, '\t'));
    // x is not expanded, so y does not count as visible. The depth is taken from the chosen nodes,
    // which leaves one level and a single separator after A.
    EXPECT_EQ("A\tB\r\nx\t1\r\n", f.tree->ContentToText(tstVisible, '\t'));
}

TEST(StringTreeExportTest, ANodeExportHandlerThatDeletesTheNodeIsRefusedAndTheTreeStaysWhole) {
    // The export walks the nodes on from the one it asked about.
    const std::pair<const char*, std::function<void(TVStringTree&)>> exports[] = {
        {"text", [](TVStringTree& tree) { tree.ContentToText(tstAll, '\t'); }},
        {"HTML", [](TVStringTree& tree) { tree.ContentToHTML(tstAll); }},
        {"RTF", [](TVStringTree& tree) { tree.ContentToRTF(tstAll); }},
        {"custom", [](TVStringTree& tree) { tree.ContentToCustom(tstAll); }},
    };
    for (const auto& [name, run] : exports) {
        SCOPED_TRACE(name);
        // Tree and handler are made anew for each export, so that what one run does to the tree
        // cannot affect the next.
        TwoLevelTree f;
        treetest::FreedNodeScrub scrub;
        f.tree->OnBeforeNodeExport = [&](TBaseVTree& sender, TVTExportType, PVNode node) {
            // Deleting the node that the export is asking about has to end in an EVTreeError, and
            // the exception travels out of the export to its caller. The lines after it run only
            // if the deletion goes through.
            sender.DeleteNode(node);
            scrub.Scrub(sender);
            return true;
        };
        EXPECT_THROW(run(*f.tree), EVTreeError);
        // Both nodes are still counted and the structure is consistent, so the refused deletion
        // changed nothing and the tree can be used after the exception.
        EXPECT_EQ(2u, f.tree->TotalCount());
        EXPECT_TRUE(TreeInvariantsHold(*f.tree));
    }
}

// A handler that takes the tree from the user ends the export (the handler
// table holds that); a tree the program exports while it is not with the
// user, on a form not shown, exports whole whatever its handlers do to its
// showing.
TEST(StringTreeExportTest, ATreeNotShownExportsWholeWhenItsHandlerHidesIt) {
    const std::pair<const char*, std::function<std::string(TVStringTree&)>> exports[] = {
        {"text", [](TVStringTree& tree) { return tree.ContentToText(tstAll, '\t'); }},
        {"HTML", [](TVStringTree& tree) { return tree.ContentToHTML(tstAll); }},
        {"RTF", [](TVStringTree& tree) { return tree.ContentToRTF(tstAll); }},
    };
    for (const auto& [name, run] : exports) {
        SCOPED_TRACE(name);
        TwoLevelTree f;
        f.form->Hide();
        // The reference is taken with the form already hidden and no handler set, so the two runs
        // differ in nothing but the handler.
        const std::string whole = run(*f.tree);
        int asked = 0;
        f.tree->OnBeforeNodeExport = [&asked, &f](TBaseVTree&, TVTExportType, PVNode) {
            ++asked;
            static_cast<cl::TControl&>(*f.tree).SetVisible(false);
            return true;
        };
        EXPECT_EQ(run(*f.tree), whole);
        // The handler is asked once for each of the two nodes. It hides the tree at the first, so
        // reaching the second shows that the walk went on.
        EXPECT_EQ(asked, 2);
    }
}

TEST(StringTreeExportTest, ClipboardBlocks) {
    Fixture withColumns;
    withColumns.AddColumns({{u"A", 100}, {u"B", 60}});
    const std::string unicode = ReadBlock(withColumns.tree->ContentToClipboard(CF_UNICODETEXT, tstAll));
    const std::u16string expected = u"A\tB\r\n";
    // The text has 5 units and a terminating null, 12 bytes in all. Comparing one unit more than
    // the text makes the null part of the check.
    ASSERT_GE(unicode.size(), (expected.size() + 1) * 2);
    EXPECT_EQ(0, std::memcmp(unicode.data(), expected.c_str(), (expected.size() + 1) * 2));

    // With neither columns nor nodes the text is empty. The result is still a block and not a null
    // handle, and it holds just the two bytes of the terminating null.
    Fixture plain;
    const std::string empty = ReadBlock(plain.tree->ContentToClipboard(CF_UNICODETEXT, tstAll));
    ASSERT_GE(empty.size(), 2u);
    EXPECT_EQ(std::string(2, '\0'), empty.substr(0, 2));
    // A format the tree cannot produce gives a null handle, so a caller has to test for it before
    // locking or reading.
    EXPECT_EQ(nullptr, plain.tree->ContentToClipboard(CF_BITMAP, tstAll));

    TwoLevelTree f;
    const std::string text = ReadBlock(f.tree->ContentToClipboard(CF_TEXT, tstAll));
    EXPECT_EQ(std::string("A\t\tB\r\nx\t\t1\r\n\ty\t2\r\n") + '\0', text.substr(0, 21));
    // Registering a name that is already known returns the id it has, so this yields the same id
    // the tree uses.
    const std::string html = ReadBlock(f.tree->ContentToClipboard(::RegisterClipboardFormatW(L"HTML Format"), tstAll));
    EXPECT_EQ(0u, html.find("Version:1.0\r\nStartHTML:00000097\r\n"));
    // The fragment starts with the META line, which is also how ContentToHTML begins: the whole
    // HTML export is put between the markers.
    EXPECT_NE(std::string::npos, html.find("<!--StartFragment--><META"));
    const std::string rtf =
        ReadBlock(f.tree->ContentToClipboard(::RegisterClipboardFormatW(L"Rich Text Format"), tstAll));
    EXPECT_EQ(0u, rtf.find("{\\rtf1\\ansi"));
    const std::string csv = ReadBlock(f.tree->ContentToClipboard(::RegisterClipboardFormatW(L"CSV"), tstAll));
    EXPECT_NE(std::string::npos, csv.find("x"));
}

} // namespace

namespace {

TEST(StringTreeExportTest, DataObjectFormatsRenderTheSelectionAsText) {
    TwoLevelTree f;
    // The names are added in an order of their own. The tree offers the formats in registry order
    // all the same, so CSV, added third, is expected in fifth place.
    for (const char16_t* name : {u"VTree Data", u"HTML Format", u"CSV", u"Unicode text", u"Plain text",
                                 u"Rich Text Format", u"Rich Text Format Without Objects"})
        EXPECT_GE(f.tree->ClipboardFormats().Add(name), 0) << std::u16string(name).size();
    TFormatEtcArray formats;
    f.tree->NativeClipboardFormats(formats);
    const std::vector<CLIPFORMAT> expected{
        ClipboardFormatTreeData,
        static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(L"HTML Format")),
        static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(L"Rich Text Format Without Objects")),
        static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(L"Rich Text Format")),
        static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(L"CSV")),
        CF_UNICODETEXT,
        CF_TEXT};
    std::vector<CLIPFORMAT> offered;
    for (const FORMATETC& format : formats) offered.push_back(format.cfFormat);
    // Other tests of this process may have entered a standard format again.
    offered.erase(std::unique(offered.begin(), offered.end()), offered.end());
    EXPECT_EQ(expected, offered);

    // Only x is selected, so the rendered text leaves out its child and has one level, with a
    // single tab between the cells.
    f.tree->SetSelected(f.top, true);
    FORMATETC unicode{CF_UNICODETEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM medium{};
    ASSERT_EQ(S_OK, f.tree->RenderTreeData(unicode, medium, false));
    ASSERT_EQ(DWORD(TYMED_HGLOBAL), medium.tymed);
    // A null pUnkForRelease means the receiver of the medium owns the block and frees it, which
    // ReadBlock does next.
    EXPECT_EQ(nullptr, medium.pUnkForRelease);
    const std::string bytes = ReadBlock(medium.hGlobal);
    const std::u16string expectedText = u"A\tB\r\nx\t1\r\n";
    // 10 units of text and the terminating null, 22 bytes in all.
    ASSERT_GE(bytes.size(), expectedText.size() * 2 + 2);
    EXPECT_EQ(0, std::memcmp(bytes.data(), expectedText.c_str(), expectedText.size() * 2 + 2));

    FORMATETC bitmap{CF_BITMAP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    // An unsupported format is reported as a failing HRESULT and not as an exception.
    EXPECT_TRUE(FAILED(f.tree->RenderTreeData(bitmap, medium, false)));

    // An exception thrown by an event handler during rendering is turned into E_FAIL. Rendering
    // answers in HRESULTs, and callers on the OLE side could not handle a C++ exception.
    f.tree->OnGetText = [](TBaseVTree&, PVNode, TColumnIndex, TVSTTextType, cl::ustring&) {
        throw std::runtime_error("text event failed");
    };
    EXPECT_EQ(E_FAIL, f.tree->RenderTreeData(unicode, medium, false));
}

} // namespace
