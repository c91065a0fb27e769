// The text tree painted whole through the tree's paint pipeline: columns
// like the main window's variable tree, the default text, a bold row from
// the paint-text event, a right-aligned column, shortened labels and a text
// that spans the empty cells after it.
#include "classlib/gui/graphics/TFont.h"
#include "classlib/gui/graphics/TImageList.h"
#include "tests/treeview/paint/PaintTestSupport.h"
#include "tests/treeview/text/TextTreeSupport.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

using namespace tv;

namespace {

using namespace std::string_literals;
using texttree::Fixture;

// What the tree handed to the text drawer, per cell.
struct DrawnTexts {
    // Takes over the tree's OnDrawText and keeps its own address in the handler, so the object
    // must stay where it is and outlive each paint of the tree. A second recorder on the same tree
    // replaces the first. The last argument is left alone, and the text is still drawn.
    explicit DrawnTexts(TVStringTree& tree) {
        tree.OnDrawText = [this](TBaseVTree&, cl::TCanvas&, PVNode node, TColumnIndex column, const cl::ustring& text,
                                 const cl::TRect& r, bool&) {
            texts[{node, column}] = text;
            rects[{node, column}] = r;
        };
    }
    // A cell the tree did not draw has no entry. Reading with [] would add an empty one, so
    // absence has to be tested with count. A repaint overwrites what was there.
    std::map<std::pair<PVNode, TColumnIndex>, std::u16string> texts;
    std::map<std::pair<PVNode, TColumnIndex>, cl::TRect> rects;
};

// Columns of the shape the variable tree has: ID (main), Description, Format
// (right-aligned).
struct VariableTree : Fixture {
    VariableTree() {
        AddColumns({{u"ID", 140}, {u"Description", 150}, {u"Format", 60}});
        tree->Header().Columns()[2].SetAlignment(taRightJustify);
        TVTHeaderOptions options = tree->Header().Options();
        options.Include(hoVisible);
        tree->Header().SetOptions(options);
        question = Add(nullptr, {u"Satisfaction", u"Satisfaction with the service", u""});
        variable = Add(question, {u"q1_a", u"Satisfaction with opening hours of the branch", u"F1.0"});
        other = Add(question, {u"respondent_identifier_long", u"Id", u"F12.0"});
        // Without this the two variables stay hidden under the question and would not be painted.
        tree->FullExpand();
        tree->OnPaintText = [this](TBaseVTree&, cl::TCanvas& canvas, PVNode node, TColumnIndex, TVSTTextType) {
            if (node == question) canvas.Font().SetStyle({cl::fsBold});
        };
    }
    PVNode question;
    PVNode variable;
    PVNode other;
};

TEST(StringTreePaintTest, VariableTreeShowsShortenedLabelsBoldQuestionsAndRightAlignedFormats) {
    VariableTree f;
    DrawnTexts drawn(*f.tree);
    const testing_support::ScreenCapture capture = painttest::PaintClient(*f.tree);
    painttest::Keep(capture, "text_variable_tree");

    EXPECT_EQ(u"Satisfaction", (drawn.texts[{f.question, 0}]));
    const std::u16string label = drawn.texts[{f.variable, 1}];
    // The lines below subtract 3 from an unsigned size, which would wrap around for a shorter
    // text.
    ASSERT_GT(label.size(), 3u);
    EXPECT_EQ(u"...", label.substr(label.size() - 3));
    // What stands before the dots has to be an unchanged beginning of the full label.
    EXPECT_EQ(u"Satisfaction with opening hours of the branch"s.substr(0, label.size() - 3),
              label.substr(0, label.size() - 3));
    const std::u16string id = drawn.texts[{f.other, 0}];
    EXPECT_EQ(u"...", id.substr(id.size() - 3)) << "the main column's text is shortened after its indent";
    EXPECT_EQ(u"F1.0", (drawn.texts[{f.variable, 2}]));

    // The format sits at the right edge of its column.
    const cl::TRect formatRect = drawn.rects[{f.variable, 2}];
    // Stays at -1 when no pixel has the text colour, and the check after the loop then fails. The
    // columns are walked from left to right, so the last hit is the rightmost one.
    int lastInk = -1;
    // The variable is the second row, so its top is the height of the question above it.
    const int rowTop = static_cast<int>(f.tree->NodeHeight(f.question));
    for (int x = formatRect.Left; x < formatRect.Right; ++x)
        for (int y = rowTop; y < rowTop + static_cast<int>(f.tree->NodeHeight(f.variable)); ++y)
            if (capture.Pixel(x, y) == painttest::Rgb(clWindowText)) lastInk = x;
    EXPECT_GT(lastInk, formatRect.Right - 10);

    // The bold question row is measured bold: wider than the same text plain.
    cl::TCanvas& canvas = f.tree->Canvas();
    // Painting may leave another font on the canvas. The tree's own plain font is set so that the
    // width compared with is the plain one.
    canvas.Font().Assign(f.tree->Font());
    // The node's width includes the text margin on both sides, so two margins are added to the
    // bare text width.
    EXPECT_GT(f.tree->NodeContentWidth(f.question, 0), canvas.TextWidth(u"Satisfaction") + 2 * f.tree->TextMargin());
}

TEST(StringTreePaintTest, AWideRowWithImagesAndACheckBoxScrollsToItsLastPixel) {
    Fixture f;
    TVStringTree& tree = *f.tree;
    cl::TImageList images(nullptr, 16, 16);
    tree.SetImages(&images);
    tree.SetStateImages(&images);
    tree.OnGetImageIndex = [](TBaseVTree&, PVNode, TVTImageKind kind, TColumnIndex, bool&, int& index) {
        if (kind != ikOverlay) index = 0;
    };
    tree.SetCheckImageKind(ckLightCheck);
    tree.TreeOptions().SetMiscOptions(tree.TreeOptions().MiscOptions() + TVTMiscOptions{toCheckSupport});
    // Seventy wide letters make the row wider than the client area, and the bar at the end marks
    // the last character in the picture.
    const std::u16string wholeText = std::u16string(70, u'W') + u"|";
    PVNode wide = f.Add(nullptr, {wholeText});
    wide->CheckType = ctCheckBox;
    // The width was measured with the default text, before the row had its own.
    tree.InvalidateNode(wide);
    tree.UpdateScrollBars(true);
    // Unless the row is wider than the client area there is nothing to scroll, and the checks
    // below would prove nothing.
    ASSERT_GT(static_cast<int>(tree.RangeX()), tree.ClientWidth());

    // Far beyond the possible range: the offset is limited to the end of the scroll range, which
    // brings the row's right end into view.
    tree.SetOffsetX(-1000000);
    // Taken after the scrolling, because the rectangle is in client coordinates and moves with the
    // offset.
    const cl::TRect text = tree.GetDisplayRect(wide, NoColumn, true, true);
    EXPECT_LT(text.Right, tree.ClientWidth()) << "the whole text lies left of the client's right edge";
    DrawnTexts drawn(tree);
    const testing_support::ScreenCapture capture = painttest::PaintClient(tree);
    painttest::Keep(capture, "text_wide_row_scrolled_to_its_end");
    EXPECT_EQ((drawn.texts[{wide, NoColumn}]), wholeText) << "the whole text has room, none is shortened";
    // Counts the pixels of the exact text colour in one pixel column, within the height of the
    // text.
    const auto inkAt = [&](int x) {
        int ink = 0;
        for (int y = text.Top; y < text.Bottom; ++y) ink += capture.Pixel(x, y) == painttest::Rgb(clWindowText);
        return ink;
    };
    // Walks in from the right edge to the first pixel column with text in it, which has to belong
    // to the bar.
    int lastInk = capture.Width() - 1;
    while (lastInk > 0 && inkAt(lastInk) == 0) --lastInk;
    // The final bar is taller than any stroke of a W: the end is on the screen.
    EXPECT_GE(inkAt(lastInk), 10) << "at " << lastInk;
    EXPECT_LT(lastInk, capture.Width() - tree.TextMargin()) << "the text margin stays blank after it";
}

TEST(StringTreePaintTest, DefaultTextWithoutEventsAndSpanningOverEmptyCells) {
    Fixture f;
    f.AddColumns({{u"A", 60}, {u"B", 60}, {u"C", 60}});
    // The two rows differ in column B alone: empty here, filled in the next one. Any difference in
    // column A therefore comes from the spanning.
    PVNode spanning = f.Add(nullptr, {u"A text wider than its own column", u"", u"c"});
    PVNode plain = f.Add(nullptr, {u"A text wider than its own column", u"b", u"c"});
    f.tree->TreeOptions().SetAutoOptions(f.tree->TreeOptions().AutoOptions() + TVTAutoOptions{toAutoSpanColumns});
    DrawnTexts drawn(*f.tree);
    painttest::Keep(painttest::PaintClient(*f.tree), "text_spanning");
    EXPECT_GT((drawn.rects[{spanning, 0}].Width()), 60) << "the cell runs on over the empty column B";
    EXPECT_LT((drawn.rects[{plain, 0}].Width()), 60);
    // The wider cell has room for more of the same text before it is shortened.
    EXPECT_GT((drawn.texts[{spanning, 0}].size()), (drawn.texts[{plain, 0}].size()));
    // The cell that was spanned over is not drawn by itself.
    EXPECT_EQ(0u, drawn.texts.count({spanning, 1}));

    f.tree->OnGetText = nullptr;
    // A new recorder starts empty, so its entries come from the second paint only.
    DrawnTexts defaults(*f.tree);
    painttest::Keep(painttest::PaintClient(*f.tree), "text_default_texts");
    // With no text event each cell shows the default text, including those whose own text was
    // empty before.
    EXPECT_EQ(u"Node", (defaults.texts[{plain, 1}]));
    EXPECT_EQ(u"Node", (defaults.texts[{spanning, 2}]));
}

} // namespace
