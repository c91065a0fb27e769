// The text tree: texts from events with "Node" as the default, shortening
// with an ellipsis in narrow columns (whole code points only), alignment of
// shortened text, the cached width of the main column and what clears it,
// static text, the path, new texts and the caption chunk of the stream.
#include "classlib/gui/graphics/TFont.h"
#include "classlib/io/MemoryStream.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/treeview/text/TextTreeSupport.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/core/VTreeError.h"
#include "treeview/edit/TStringEditLink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace tv;

namespace {

using texttree::CellPainter;
using texttree::Fixture;

// Bitmap height in pixels for the single-line cells; the multi-line test works out its own height
// from the text height.
constexpr int RowHeight = 18;

// Records what the tree hands to the platform's text drawer.
std::u16string* RecordDrawnText(TVStringTree& tree) {
    // Static, so both the handler and the returned pointer stay valid after the return. There is
    // one string per process: a second call redirects nothing, it makes two trees write to the
    // same place.
    static std::u16string drawn;
    // Clears what an earlier test left behind, so a paint that never reaches the drawer fails the
    // comparison instead of matching old text.
    drawn = u"<nothing drawn>";
    tree.OnDrawText = [](TBaseVTree&, cl::TCanvas&, PVNode, TColumnIndex, const cl::ustring& text, const cl::TRect&,
                         bool&) { drawn = text; };
    return &drawn;
}

// A tree holding one node whose text is too long for a narrow cell, in a
// column 300 pixels wide unless it has no columns, and what it last drew.
struct LongLabelTree : Fixture {
    explicit LongLabelTree(bool withColumn = true) {
        // Columns have to exist before Add, which stores the text under column 0 when the tree
        // uses columns and under NoColumn otherwise.
        if (withColumn) AddColumns({{u"Name", 300}});
        // The text member is declared further down but already has its value here, because default
        // member initialisers run before the constructor body.
        node = Add(nullptr, {text});
        drawn = RecordDrawnText(*tree);
    }
    const std::u16string text = u"A rather long variable label";
    PVNode node = nullptr;
    std::u16string* drawn = nullptr;
};

TEST(StringTreeTest, DefaultTextNodeShowsWithoutATextEvent) {
    Fixture f;
    // The fixture installs a text handler of its own; without removing it the default text would
    // not be tested on its own.
    f.tree->OnGetText = nullptr;
    PVNode node = f.tree->AddChild(nullptr);
    EXPECT_EQ(u"Node", f.tree->Text(node, NoColumn));
    std::u16string* drawn = RecordDrawnText(*f.tree);
    CellPainter painter(120, RowHeight);
    painter.Paint(*f.tree, node, NoColumn);
    painter.Capture().SavePng(testing_support::ScreenshotPath("treeview/text_default_node.png"));
    EXPECT_EQ(u"Node", *drawn);
    const auto [first, last] = painter.InkRange();
    // Left-aligned after the text margin, and about a word wide.
    EXPECT_GE(first, f.tree->TextMargin());
    // Two pixels of slack, since a glyph may leave a little blank space before its first stroke.
    EXPECT_LE(first, f.tree->TextMargin() + 2);
    EXPECT_GT(last - first, 10);

    // The existing node follows the new default at once, so the default is looked up on each query
    // and not stored with the node.
    f.tree->SetDefaultText(u"Other");
    EXPECT_EQ(u"Other", f.tree->Text(node, NoColumn));
}

// Checks the shortened text from four sides: it ends in the ellipsis, the rest is a prefix of the
// original, it fits the space, and a prefix one character longer would not.
TEST(StringTreeTest, NarrowColumnShowsTheLongestPrefixThatFitsWithAnEllipsis) {
    LongLabelTree f;
    struct Case {
        int width;
        bool whole;
    };
    for (const Case c : {Case{300, true}, Case{80, false}, Case{40, false}}) {
        // The column stays 300 pixels wide throughout; it is the painter's width, passed on as the
        // cell rectangle, that decides how much text fits.
        CellPainter painter(c.width, RowHeight);
        painter.Paint(*f.tree, f.node, 0);
        if (c.width == 80)
            painter.Capture().SavePng(testing_support::ScreenshotPath("treeview/text_ellipsis_narrow.png"));
        if (c.whole) {
            EXPECT_EQ(f.text, *f.drawn);
            continue;
        }
        // Has to stop the test on failure: with fewer than three characters the size minus 3 below
        // wraps round to a huge number and substr throws.
        ASSERT_GE(f.drawn->size(), 3u) << c.width;
        EXPECT_EQ(u"...", f.drawn->substr(f.drawn->size() - 3)) << c.width;
        const std::u16string head = f.drawn->substr(0, f.drawn->size() - 3);
        EXPECT_EQ(f.text.substr(0, head.size()), head) << c.width;
        // The longest: one more character would not fit.
        const int space = c.width - 2 * f.tree->TextMargin();
        EXPECT_LE(painter.Canvas().TextWidth(*f.drawn), space);
        // If the head is "A rat", this measures "A rath..." and expects it to be too wide. Without
        // this check a tree that cut far too early would pass.
        EXPECT_GT(painter.Canvas().TextWidth(f.text.substr(0, head.size() + 1) + u"..."), space);
        const auto [first, last] = painter.InkRange();
        // Allows one pixel of overhang. With a margin of 4 and a width of 80, the content ends at
        // pixel 75, and ink up to pixel 76 still passes.
        EXPECT_LT(last, c.width - f.tree->TextMargin() + 1);
        EXPECT_GE(first, f.tree->TextMargin());
    }
}

TEST(StringTreeTest, CellTooNarrowForTheEllipsisStaysEmpty) {
    Fixture f;
    f.AddColumns({{u"Name", 300}});
    PVNode node = f.Add(nullptr, {u"Label"});
    // Inside the margins there is room for exactly the ellipsis and no character beside it. The
    // tree then leaves the cell blank and does not draw bare dots.
    CellPainter painter(2 * f.tree->TextMargin() + f.tree->EllipsisWidth(), RowHeight);
    painter.Paint(*f.tree, node, 0);
    // InkRange gives -1 when no pixel differs from the background.
    EXPECT_EQ(-1, painter.InkRange().first);
}

TEST(StringTreeTest, AShortenStringHandlerCutsTheTextWhenItSaysItIsDone) {
    // The handler is asked only when the text does not fit, with the space
    // inside the margins; its result stands only when it sets Done.
    LongLabelTree f;
    struct Case {
        const char* name;
        int width;
        bool done;
        bool asked;
    };
    const Case cases[] = {
        {"done", 80, true, true},
        {"not done", 80, false, true},
        {"text fits", 300, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        struct Asked {
            PVNode node;
            TColumnIndex column;
            cl::ustring s;
            int space;
        };
        // A new list for each case. The handler captures it by reference, so it is installed again
        // in every pass before the paint that uses it.
        std::vector<Asked> asked;
        f.tree->OnShortenString = [&](TBaseVTree&, cl::TCanvas&, PVNode n, TColumnIndex column, const cl::ustring& s,
                                      int space, cl::ustring& result, bool& done) {
            asked.push_back({n, column, s, space});
            // Filled in even when Done stays false, so that the "not done" case shows the tree
            // discarding a result it was given.
            result = u"[cut]";
            done = c.done;
        };
        CellPainter painter(c.width, RowHeight);
        painter.Paint(*f.tree, f.node, 0);
        // Stops on failure because asked[0] is read below. It also pins the number of calls: one
        // paint asks the handler once, not once for measuring and again for drawing.
        ASSERT_EQ(c.asked ? 1u : 0u, asked.size());
        // Here the handler would answer with Done set, yet the 300 pixel cell holds the whole
        // text, so the original must be drawn.
        if (!c.asked) {
            EXPECT_EQ(f.text, *f.drawn);
            continue;
        }
        EXPECT_EQ(f.node, asked[0].node);
        EXPECT_EQ(0, asked[0].column);
        EXPECT_EQ(f.text, asked[0].s);
        EXPECT_EQ(c.width - 2 * f.tree->TextMargin(), asked[0].space);
        if (c.done) {
            EXPECT_EQ(u"[cut]", *f.drawn);
        } else {
            ASSERT_GE(f.drawn->size(), 3u);
            // With Done false the tree falls back to its own shortening, so the result is again a
            // prefix of the text followed by the ellipsis.
            EXPECT_EQ(f.text.substr(0, f.drawn->size() - 3) + u"...", *f.drawn);
        }
    }
}

// At 60 pixels the text is far too long, but the drawer still receives all of it; what lies beyond
// the cell is cut off by the bitmap's edge.
TEST(StringTreeTest, TextIsNeverShortenedWithoutColumns) {
    LongLabelTree f(false);
    CellPainter painter(60, RowHeight);
    painter.Paint(*f.tree, f.node, NoColumn);
    painter.Capture().SavePng(testing_support::ScreenshotPath("treeview/text_no_columns_clipped.png"));
    EXPECT_EQ(f.text, *f.drawn);
}

TEST(StringTreeTest, ShortenedTextKeepsRightAlignmentAndCentredTextStartsAtTheLeft) {
    Fixture f;
    f.AddColumns({{u"Name", 300}});
    const std::u16string text = u"MMMMMMMMMMMM";
    PVNode node = f.Add(nullptr, {text});
    std::u16string* drawn = RecordDrawnText(*f.tree);
    const int margin = f.tree->TextMargin();
    // Room for "MMM..." and half an M more, so that the shortened text
    // leaves a gap to show on which side it sits.
    cl::TCanvas& measure = f.tree->Canvas();
    // The tree's canvas may hold another font from earlier work, and the widths below must be
    // those of the font the tree paints with.
    measure.Font().Assign(f.tree->Font());
    // If an M is 9 pixels wide, the gap is 9 / 2 = 4 pixels: too little for a fourth M, enough to
    // see the text move.
    const int width = 2 * margin + measure.TextWidth(u"MMM...") + measure.TextWidth(u"M") / 2;
    struct Case {
        TAlignment alignment;
        const char* png;
    };
    // Filled by the left-aligned case and compared with by the other two, so that case has to stay
    // first in the list.
    std::pair<int, int> leftInk;
    for (const Case c : {Case{taLeftJustify, "treeview/text_ellipsis_left.png"},
                         Case{taRightJustify, "treeview/text_ellipsis_right.png"},
                         Case{taCenter, "treeview/text_ellipsis_centre.png"}}) {
        CellPainter painter(width, RowHeight);
        painter.Paint(*f.tree, node, 0, c.alignment);
        painter.Capture().SavePng(testing_support::ScreenshotPath(c.png));
        EXPECT_EQ(u"MMM...", *drawn);
        const std::pair<int, int> ink = painter.InkRange();
        if (c.alignment == taLeftJustify) {
            leftInk = ink;
            EXPECT_LE(ink.first, margin + 2);
        } else if (c.alignment == taRightJustify) {
            // The same text moved flush right: the gap is on the left.
            const int shift = ink.first - leftInk.first;
            // Flush right moves the text by exactly the unused space, which by the choice of width
            // is half an M.
            EXPECT_EQ(width - 2 * margin - measure.TextWidth(u"MMM..."), shift);
            // Guards the test itself: with no gap, left and right alignment would look the same
            // and the check above would prove nothing.
            EXPECT_GT(shift, 1);
            // Both edges move by the same amount, so the text was shifted and not redrawn at
            // another width.
            EXPECT_EQ(shift, ink.second - leftInk.second);
        } else {
            // Centring has no effect on shortened text: its ink covers the same pixel columns as
            // in the left-aligned case.
            EXPECT_EQ(leftInk, ink);
        }
    }
}

TEST(StringTreeTest, ShorteningNeverSplitsASurrogatePair) {
    Fixture f;
    f.AddColumns({{u"Name", 400}});
    // Characters outside the basic plane, each a surrogate pair.
    std::u16string text;
    // Twelve characters take 24 UTF-16 units, so a cut that counts units could land in the middle
    // of a pair.
    for (int i = 0; i < 12; ++i) text += u"\U0001D400";
    PVNode node = f.Add(nullptr, {text});
    std::u16string* drawn = RecordDrawnText(*f.tree);
    // Steps through 60 widths from 20 to 197, so that the cut falls at many different places in
    // the text.
    for (int width = 20; width < 200; width += 3) {
        CellPainter painter(width, RowHeight);
        painter.Paint(*f.tree, node, 0);
        // Skips widths where nothing was shortened. The recorder's start marker ends in ">", so it
        // is skipped too if no text has been drawn yet.
        if (drawn->size() < 3 || drawn->substr(drawn->size() - 3) != u"...") continue;
        const std::u16string head = drawn->substr(0, drawn->size() - 3);
        // Whole characters give an even count. A head of 3 units would be one pair plus half of
        // the next.
        EXPECT_EQ(0u, head.size() % 2) << width;
        EXPECT_EQ(text.substr(0, head.size()), head) << width;
    }
}

TEST(StringTreeTest, BoldPaintTextHandlerWidensTheCachedWidth) {
    Fixture f;
    f.AddColumns({{u"Name", 300}});
    PVNode plain = f.Add(nullptr, {u"Respondent identifier"});
    PVNode bold = f.Add(nullptr, {u"Respondent identifier"});
    // The tree also runs this handler when it measures, not just when it paints: the widths below
    // are taken before the first paint and already differ.
    f.tree->OnPaintText = [bold](TBaseVTree&, cl::TCanvas& canvas, PVNode node, TColumnIndex, TVSTTextType) {
        if (node == bold) canvas.Font().SetStyle({cl::fsBold});
    };
    const int plainWidth = f.tree->NodeContentWidth(plain, 0);
    const int boldWidth = f.tree->NodeContentWidth(bold, 0);
    EXPECT_GT(boldWidth, plainWidth);
    cl::TCanvas& canvas = f.tree->Canvas();
    // The canvas may still carry the bold style from the measurement before, so the plain font is
    // put back before measuring by hand.
    canvas.Font().Assign(f.tree->Font());
    // The content width counts the text margin on both sides of the text.
    EXPECT_EQ(plainWidth, canvas.TextWidth(u"Respondent identifier") + 2 * f.tree->TextMargin());

    // Painted, the bold row hands its bold width on as the node width.
    std::u16string* drawn = RecordDrawnText(*f.tree);
    CellPainter painter(300, RowHeight);
    painter.Paint(*f.tree, bold, 0);
    painter.Capture().SavePng(testing_support::ScreenshotPath("treeview/text_bold_row.png"));
    EXPECT_EQ(u"Respondent identifier", *drawn);
    const auto [first, last] = painter.InkRange();
    // The ink must span nearly the bold text's width without its margins; the 2 pixels allow for
    // blank space at the edges of the first and last glyph.
    EXPECT_GE(last - first + 1, boldWidth - 2 * f.tree->TextMargin() - 2);
}

TEST(StringTreeTest, CachedWidthClearsOnFontChangeAndNodeInvalidation) {
    Fixture f;
    f.AddColumns({{u"Name", 300}, {u"Label", 100}});
    PVNode node = f.Add(nullptr, {u"Weight", u"Design weight"});
    int measured = 0;
    // Leaves the width as it is and counts calls. As a cached width does not fire the event, the
    // count shows when the cache was used.
    f.tree->OnMeasureTextWidth = [&](TBaseVTree&, cl::TCanvas&, PVNode, TColumnIndex, const cl::ustring&, int&) {
        ++measured;
    };
    const int first = f.tree->NodeContentWidth(node, 0);
    f.tree->NodeContentWidth(node, 0);
    EXPECT_EQ(1, measured) << "the main column is measured once";
    // Column 1 is not the main column, so both queries measure again and the count goes from 1 to
    // 3.
    f.tree->NodeContentWidth(node, 1);
    f.tree->NodeContentWidth(node, 1);
    EXPECT_EQ(3, measured) << "other columns are measured on demand";

    // Invalidating the node drops its cached width, so the next query measures again, for the
    // fourth time.
    f.tree->InvalidateNode(node);
    f.tree->NodeContentWidth(node, 0);
    EXPECT_EQ(4, measured);

    const int oldHeight = f.tree->TextHeight();
    const int oldEllipsis = f.tree->EllipsisWidth();
    // A larger font than the fixture's -11. The change reaches the text height, the ellipsis width
    // and the node's cached width without any further call.
    f.tree->Font().SetHeight(-20);
    EXPECT_GT(f.tree->TextHeight(), oldHeight);
    EXPECT_GT(f.tree->EllipsisWidth(), oldEllipsis);
    const int larger = f.tree->NodeContentWidth(node, 0);
    EXPECT_EQ(5, measured);
    EXPECT_GT(larger, first);

    // Initialising the node anew drops the cached width as well, although neither its text nor the
    // font changed.
    f.tree->ReinitNode(node, false);
    f.tree->NodeContentWidth(node, 0);
    EXPECT_EQ(6, measured);
}

TEST(StringTreeTest, StaticTextFollowsTheNormalTextButNotWhenCentred) {
    Fixture f;
    f.AddColumns({{u"Name", 300}});
    PVNode node = f.Add(nullptr, {u"Age"});
    int staticAsked = 0;
    // Takes the place of the fixture's handler, which leaves static text unanswered.
    f.tree->OnGetText = [&](TBaseVTree&, PVNode, TColumnIndex, TVSTTextType type, cl::ustring& text) {
        if (type == ttStatic) {
            ++staticAsked;
            text = u"(numeric)";
        } else {
            text = u"Age";
        }
    };
    TCustomStringTreeOptions& options = f.tree->TreeOptions();
    // Added to the present set, so that the other string options stay as they were.
    options.SetStringOptions(options.StringOptions() + TVTStringOptions{toShowStaticText});
    CellPainter painter(200, RowHeight);
    painter.Paint(*f.tree, node, 0);
    painter.Capture().SavePng(testing_support::ScreenshotPath("treeview/text_static.png"));
    EXPECT_EQ(1, staticAsked);
    const int normalWidth = f.tree->NodeContentWidth(node, 0);
    // The normal text starts after one margin and ends one margin before normalWidth. Ink beyond
    // normalWidth plus a margin can therefore come from the static text alone.
    EXPECT_GT(painter.InkRange().second, normalWidth + f.tree->TextMargin());

    // Centred both on the tree and in the paint call. The count stays at 1, so the static text is
    // not even asked for.
    f.tree->SetAlignment(taCenter);
    painter.Paint(*f.tree, node, 0, taCenter);
    EXPECT_EQ(1, staticAsked);
}

TEST(StringTreeTest, PathRunsFromTheTopLevelAndEndsWithTheDelimiter) {
    Fixture f;
    PVNode a = f.Add(nullptr, {u"A"});
    PVNode b = f.Add(a, {u"B"});
    PVNode c = f.Add(b, {u"C"});
    // The delimiter follows every name, the last one included, so callers can append a further
    // name directly.
    EXPECT_EQ(u"A\\B\\C\\", f.tree->Path(c, NoColumn, ttNormal, u'\\'));
    // Without a node the path is the bare delimiter and not an empty string.
    EXPECT_EQ(u"\\", f.tree->Path(nullptr, NoColumn, ttNormal, u'\\'));
}

TEST(StringTreeTest, SettingTextFiresNewTextAndStoresNothing) {
    Fixture f;
    PVNode node = f.Add(nullptr, {u"Old"});
    std::u16string received;
    f.tree->OnNewText = [&](TBaseVTree&, PVNode, TColumnIndex, const cl::ustring& text) { received = text; };
    // The tree fires the event and keeps no copy. Text still gives "Old" because the fixture's
    // map, where the texts live, was not updated; storing is the handler's job.
    f.tree->SetText(node, NoColumn, u"New");
    EXPECT_EQ(u"New", received);
    EXPECT_EQ(u"Old", f.tree->Text(node, NoColumn));
}

TEST(StringTreeTest, CaptionsTravelInTheNodeStream) {
    Fixture source;
    PVNode top = source.Add(nullptr, {u"Question 1"});
    source.Add(top, {u"Q1a"});
    cl::MemoryStream stream;
    // The captions exist just in the source fixture's map, so the tree has to ask for them while
    // it saves.
    source.tree->SaveToStream(stream);

    Fixture target;
    std::vector<std::u16string> received;
    target.tree->OnNewText = [&](TBaseVTree&, PVNode, TColumnIndex, const cl::ustring& text) {
        received.push_back(text);
    };
    // Saving left the position at the end of the stream; loading reads from the current position.
    stream.SetPosition(0);
    target.tree->LoadFromStream(stream);
    // A child's block lies inside its parent's, so the child's caption comes first.
    EXPECT_EQ((std::vector<std::u16string>{u"Q1a", u"Question 1"}), received);
}

// Makes the chunk reader public, so that a test can call it with sizes a well-formed stream would
// not hold.
class ChunkProbe : public TVStringTree {
public:
    using TVStringTree::ReadNodeChunk;
};

TEST(StringTreeTest, CaptionChunkSizeIsBoundByTheBytesPresent) {
    std::unique_ptr<cl::TForm> form(wintest::MakeShownForm(200, 100));
    ChunkProbe tree;
    PVNode node = tree.AddChild(nullptr);
    int newTexts = 0;
    tree.OnNewText = [&](TBaseVTree&, PVNode, TColumnIndex, const cl::ustring&) { ++newTexts; };
    cl::MemoryStream stream;
    // Three UTF-16 units of two bytes each: six bytes is all the stream holds.
    stream.WriteBuffer(u"Abc", 6);
    struct Case {
        std::int32_t size;
        bool accepted;
    };
    // In turn: exactly the bytes present, one byte too many, a size close to 2 GB, and a negative
    // size. The last three must be refused.
    for (const Case c : {Case{6, true}, Case{7, false}, Case{0x7FFFFFF0, false}, Case{-2, false}}) {
        // Each call has to start at the first byte again, whatever the one before has read.
        stream.SetPosition(0);
        if (c.accepted) {
            EXPECT_TRUE(tree.ReadNodeChunk(stream, 3, node, 3, c.size));
        } else {
            EXPECT_THROW(tree.ReadNodeChunk(stream, 3, node, 3, c.size), EVTreeError) << c.size;
        }
    }
    // The accepted chunk alone fires the event, so the refused sizes throw before any text is
    // handed out.
    EXPECT_EQ(1, newTexts);
}

} // namespace

namespace {

TEST(StringTreeTest, TooltipShowsTheCellTextUnlessAHintHandlerAnswers) {
    Fixture f;
    PVNode node = f.Add(nullptr, {u"A label cut in a narrow column"});
    f.tree->SetHint(u"Tree hint");
    // Starts with the opposite of what the handler sets below, so that the change can be seen.
    TVTTooltipLineBreakStyle style = hlbForceMultiLine;
    EXPECT_EQ(u"A label cut in a narrow column", f.tree->NodeTooltipText(node, NoColumn, style));
    // With no handler the two differ: the tooltip falls back to the cell's text, the hint to the
    // tree's own Hint.
    EXPECT_EQ(u"Tree hint", f.tree->NodeHintText(node, NoColumn, style));

    f.tree->OnGetHint = [](TBaseVTree&, PVNode, TColumnIndex, TVTTooltipLineBreakStyle& lineBreak, cl::ustring& text) {
        text = u"From the handler";
        lineBreak = hlbForceSingleLine;
    };
    EXPECT_EQ(u"From the handler", f.tree->NodeTooltipText(node, NoColumn, style));
    // The line break style is passed by reference, so the handler's choice comes back to the
    // caller together with the text.
    EXPECT_EQ(hlbForceSingleLine, style);
    EXPECT_EQ(u"From the handler", f.tree->NodeHintText(node, NoColumn, style));
}

} // namespace

namespace {

// Makes the search and the creation of editors public for the two tests below.
class SearchProbe : public TVStringTree {
public:
    using TVStringTree::DoCreateEditor;
    using TVStringTree::DoIncrementalSearch;
};

TEST(StringTreeTest, IncrementalSearchMatchesTheStartOfTheFocusedText) {
    std::unique_ptr<cl::TForm> form(wintest::MakeShownForm(200, 100));
    SearchProbe tree;
    PVNode node = tree.AddChild(nullptr);
    tree.OnGetText = [](TBaseVTree&, PVNode, TColumnIndex, TVSTTextType, cl::ustring& text) { text = u"Weight"; };
    struct Case {
        const char16_t* search;
        int result;
    };
    // 0 means a match and 1 none. The empty string matches, "w" fails on its case, "eight" occurs
    // but not at the start, and "Weights" is longer than the text.
    for (const Case c :
         {Case{u"", 0}, Case{u"W", 0}, Case{u"Weig", 0}, Case{u"w", 1}, Case{u"eight", 1}, Case{u"Weights", 1}})
        EXPECT_EQ(c.result, tree.DoIncrementalSearch(node, c.search)) << std::u16string(c.search).size();
    tree.OnIncrementalSearch = [](TBaseVTree&, PVNode, const cl::ustring&, int& result) { result = 7; };
    // "W" would match by itself and give 0, so the 7 shows that the handler's result replaces the
    // built-in comparison.
    EXPECT_EQ(7, tree.DoIncrementalSearch(node, u"W"));
}

TEST(StringTreeTest, EditorIsAStringEditLinkUnlessTheApplicationGivesOne) {
    std::unique_ptr<cl::TForm> form(wintest::MakeShownForm(200, 100));
    SearchProbe tree;
    PVNode node = tree.AddChild(nullptr);
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<TStringEditLink>(tree.DoCreateEditor(node, NoColumn)));
    const TVTEditLinkPtr own = std::make_shared<TStringEditLink>();
    tree.OnCreateEditor = [&own](TBaseVTree&, PVNode, TColumnIndex, TVTEditLinkPtr& link) { link = own; };
    // Compares the pointers, because the tree's default link has the same class and a type check
    // could not tell the two apart.
    EXPECT_EQ(own, tree.DoCreateEditor(node, NoColumn));
}

} // namespace

namespace {

// The colour most pixels of the text have: the text is drawn without
// smoothing, so its pixels take the font colour exactly.
uint32_t InkColour(const testing_support::ScreenCapture& capture, uint32_t background = 0xFFFFFF) {
    std::map<uint32_t, int> counts;
    for (int y = 0; y < capture.Height(); ++y)
        for (int x = 0; x < capture.Width(); ++x)
            if (capture.Pixel(x, y) != background) ++counts[capture.Pixel(x, y)];
    // A blank capture gives back the background; without this return the end iterator would be
    // dereferenced below.
    if (counts.empty()) return background;
    // On a tie the lowest colour value wins, as the map is sorted by colour and max_element
    // returns the first of equal counts.
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

TEST(StringTreeTest, DisabledNodesAndPaintTextColoursReachTheText) {
    Fixture f;
    f.AddColumns({{u"Name", 200}});
    PVNode normal = f.Add(nullptr, {u"Enabled row"});
    PVNode disabled = f.Add(nullptr, {u"Disabled row"});
    PVNode red = f.Add(nullptr, {u"Red row"});
    disabled->States.Include(vsDisabled);
    // Sets the colour for one node and leaves the font alone for the rest, so the first two cases
    // show the tree's own choice of colour.
    f.tree->OnPaintText = [red](TBaseVTree&, cl::TCanvas& canvas, PVNode node, TColumnIndex, TVSTTextType) {
        if (node == red) canvas.Font().SetColor(cl::clRed);
    };
    struct Case {
        PVNode node;
        cl::TColor colour;
        const char* png;
    };
    for (const Case c : {Case{normal, cl::clWindowText, "treeview/text_colour_normal.png"},
                         Case{disabled, f.tree->Colors().Color(ciDisabledColor), "treeview/text_colour_disabled.png"},
                         Case{red, cl::clRed, "treeview/text_colour_paint_text.png"}}) {
        CellPainter painter(200, RowHeight);
        painter.Paint(*f.tree, c.node, 0);
        const testing_support::ScreenCapture capture = painter.Capture();
        capture.SavePng(testing_support::ScreenshotPath(c.png));
        // System colours such as clWindowText are resolved to real RGB values first, then put into
        // the form the capture uses for its pixels.
        EXPECT_EQ(wintest::Rgb(cl::ColorToRGB(c.colour)), InkColour(capture)) << c.png;
    }
}

TEST(StringTreeTest, MultiLineNodesWrapInsideTheCell) {
    Fixture f;
    f.AddColumns({{u"Label", 120}});
    // Set before the node is added, so that it is in place whenever the tree initialises the node.
    f.tree->OnInitNode = [](TBaseVTree&, PVNode, PVNode, TVNodeInitStates& states) { states.Include(ivsMultiline); };
    const std::u16string text = u"A label long enough to need three lines here";
    PVNode node = f.Add(nullptr, {text});
    const int lineHeight = f.tree->TextHeight();
    const int height = f.tree->ComputeNodeHeight(f.tree->Canvas(), node, 0);
    EXPECT_GE(height, 2 * lineHeight);
    // The height is a whole number of text lines, with no padding added.
    EXPECT_EQ(0, height % lineHeight);
    // Wrapped text fills the column, so the width is the column's 120 pixels and not the length of
    // the text.
    EXPECT_EQ(120, f.tree->NodeContentWidth(node, 0)) << "a multi-line cell is as wide as its column";

    CellPainter painter(120, 3 * lineHeight + 4);
    painter.Paint(*f.tree, node, 0);
    const testing_support::ScreenCapture capture = painter.Capture();
    capture.SavePng(testing_support::ScreenshotPath("treeview/text_multiline.png"));
    // Ink on more than one line, nothing beyond the margins.
    auto rowHasInk = [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < capture.Width(); ++x)
                if (capture.Pixel(x, y) != 0xFFFFFF) return true;
        return false;
    };
    EXPECT_TRUE(rowHasInk(0, lineHeight));
    EXPECT_TRUE(rowHasInk(lineHeight, 2 * lineHeight));
    const auto [first, last] = painter.InkRange();
    EXPECT_GE(first, f.tree->TextMargin());
    // Stricter than in the ellipsis test: no pixel of overhang is allowed into the right margin.
    EXPECT_LT(last, 120 - f.tree->TextMargin());
}

} // namespace

namespace {

TEST(StringTreeTest, SelectedTextTakesTheHighlightTextColourWhereTheSelectionIsDrawn) {
    Fixture f;
    f.AddColumns({{u"Name", 200}, {u"Label", 200}});
    PVNode node = f.Add(nullptr, {u"Selected row", u"Its label"});
    f.tree->SetSelected(node, true);
    TCustomStringTreeOptions& options = f.tree->TreeOptions();
    // The test does not give the tree the focus; popup mode makes it paint the selection as though
    // it had it.
    options.SetPaintOptions(options.PaintOptions() + TVTPaintOptions{toPopupMode});
    const uint32_t highlight = wintest::Rgb(cl::ColorToRGB(cl::clHighlight));
    const uint32_t highlightText = wintest::Rgb(cl::ColorToRGB(cl::clHighlightText));
    const uint32_t windowText = wintest::Rgb(cl::ColorToRGB(cl::clWindowText));
    struct Case {
        TColumnIndex column;
        TVTInternalPaintOptions paint;
        bool fullRow;
        uint32_t colour;
        const char* png;
    };
    // Without full row selection just column 0 takes the highlight colour; with it, column 1 does
    // too. In the last case the node is still selected, but the paint options do not ask for the
    // selection to be drawn.
    const Case cases[] = {
        {0, {poDrawSelection}, false, highlightText, "treeview/text_selected_focused_column.png"},
        {1, {poDrawSelection}, false, windowText, "treeview/text_selected_other_column.png"},
        {1, {poDrawSelection}, true, highlightText, "treeview/text_selected_full_row.png"},
        {0, {}, false, windowText, "treeview/text_selected_not_drawn.png"},
    };
    for (const Case& c : cases) {
        // Read again in every pass; the flag is then added or removed outright, so no case depends
        // on the one before.
        TVTSelectionOptions selection = options.SelectionOptions();
        options.SetSelectionOptions(c.fullRow ? selection + TVTSelectionOptions{toFullRowSelect}
                                              : selection - TVTSelectionOptions{toFullRowSelect});
        CellPainter painter(200, RowHeight);
        // The bitmap is filled with the highlight colour as a selected row would be. On white,
        // highlight text that is itself white could not be seen.
        painter.Paint(*f.tree, node, c.column, taLeftJustify, c.paint, highlight);
        const testing_support::ScreenCapture capture = painter.Capture();
        capture.SavePng(testing_support::ScreenshotPath(c.png));
        EXPECT_EQ(c.colour, InkColour(capture, highlight)) << c.png;
    }
}

} // namespace
