/*
 * Checks the header and its columns: order and left edges, hit testing, width limits, the ways
 * columns share a change of width, and saving and loading. The tests work on the header of a
 * ProbeTree, and those that involve the tree's width count on its being 200 pixels until SetBounds
 * changes it. Columns are addressed by index, which stays with a column when it is moved, while
 * its position says where it stands on screen. The stream tests cover the current layout, an older
 * one without a marker, and damaged data.
 */
#include "tests/treeview/core/TreeInvariants.h"

#include "classlib/io/MemoryStream.h"
#include "treeview/columns/TVTHeader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

using namespace tv;

namespace {

class ColumnsTest : public testing::Test {
protected:
    TVTreeColumns& Columns() { return tree.Header().Columns(); }

    // Adds columns of the given widths.
    void AddColumns(std::initializer_list<int> widths) {
        for (int width : widths) Columns().Add().SetWidth(width);
    }

    std::vector<int> Widths() {
        std::vector<int> widths;
        for (int i = 0; i < Columns().Count(); ++i) widths.push_back(Columns()[i].Width());
        return widths;
    }

    ProbeTree tree;
};

TEST_F(ColumnsTest, NewColumnDefaults) {
    AddColumns({50});
    // This column gets no width of its own, so 50 is the default. Its left edge is also 50, but
    // that comes from the width of the column before it.
    TVTreeColumn& column = Columns().Add();
    EXPECT_EQ(column.Width(), 50);
    EXPECT_EQ(column.Position(), 1u);
    EXPECT_EQ(column.Options(), (TVTColumnOptions{coAllowClick, coDraggable, coEnabled, coParentBidiMode, coParentColor,
                                                  coResizable, coShowDropMark, coVisible, coAllowFocus}));
    EXPECT_EQ(column.UnscrolledLeft(), 50);
    EXPECT_EQ(tree.Header().MainColumn(), 0);
}

TEST_F(ColumnsTest, PositionsAndLeftEdges) {
    AddColumns({10, 20, 30});
    // A position past the end is cut to the last one, here 2. The order on screen becomes 1, 2, 0
    // with widths 20, 30, 10, which gives the left edges 0, 20 and 50.
    Columns()[0].SetPosition(1000);
    EXPECT_EQ(Columns()[0].Position(), 2u);
    EXPECT_EQ(Columns().PositionToIndex(), (std::vector<TColumnIndex>{1, 2, 0}));
    EXPECT_EQ(Columns()[1].UnscrolledLeft(), 0);
    EXPECT_EQ(Columns()[2].UnscrolledLeft(), 20);
    EXPECT_EQ(Columns()[0].UnscrolledLeft(), 50);
    // A hidden column takes no room: column 0 moves left from 50 to 20, and the total is 20 + 10.
    // The walk over visible columns follows positions, so it goes from column 1 to column 0 and
    // then ends.
    Columns()[2].SetOptions(Columns()[2].Options() - TVTColumnOptions{coVisible});
    EXPECT_EQ(Columns()[0].UnscrolledLeft(), 20);
    EXPECT_EQ(Columns().TotalWidth(), 30);
    EXPECT_EQ(Columns().GetFirstVisibleColumn(), 1);
    EXPECT_EQ(Columns().GetNextVisibleColumn(1), 0);
    EXPECT_EQ(Columns().GetNextVisibleColumn(0), InvalidColumn);
    EXPECT_EQ(Columns().GetPreviousVisibleColumn(0), 1);
    EXPECT_EQ(Columns().GetLastVisibleColumn(), 0);
}

TEST_F(ColumnsTest, AColumnsRectangleIsItsUnscrolledPartOfTheHeader) {
    AddColumns({40, 60, 80});
    tree.SetBounds(0, 0, 100, 100);
    tree.Header().SetHeight(20);
    tree.Header().SetOptions(tree.Header().Options() + TVTHeaderOptions{hoVisible});
    tree.HandleNeeded();
    // The columns are 180 pixels wide in a tree of 100, so there is something to scroll. The
    // rectangles must still start at 0, 40 and 100, as if the offset were 0.
    tree.SetOffsetX(-50);
    const cl::TRect header = tree.HeaderRect();
    ASSERT_EQ(header.Height(), 20);
    for (const auto& [index, left] : {std::pair{0, 0}, std::pair{1, 40}, std::pair{2, 100}}) {
        const cl::TRect rect = Columns()[index].GetRect();
        EXPECT_EQ(rect.Left, header.Left + left) << index;
        EXPECT_EQ(rect.Width(), Columns()[index].Width()) << index;
        EXPECT_EQ(rect.Top, header.Top) << index;
        EXPECT_EQ(rect.Bottom, header.Bottom) << index;
    }
}

// Before there is a window the tree's client height is unknown, so a height
// is kept as given and the limits apply when the window next rescales.
TEST_F(ColumnsTest, AHeightSetBeforeTheWindowIsClampedAtTheNextRescale) {
    struct Case {
        int height;
        int clamped;
    };
    for (const Case c : {Case{100, 30}, Case{3, 12}, Case{20, 20}}) {
        ProbeTree windowless;
        TVTHeader& header = windowless.Header();
        header.SetOptions(header.Options() + TVTHeaderOptions{hoVisible});
        header.SetMinHeight(12);
        header.SetMaxHeight(30);
        header.SetHeight(c.height);
        EXPECT_EQ(header.Height(), c.height) << "kept as given";
        windowless.HandleNeeded();
        // The new bounds bring the rescale that applies the limits of 12 and 30: 100 becomes 30, 3
        // becomes 12, and 20 lies between them and stays.
        windowless.SetBounds(0, 0, 200, 150);
        EXPECT_EQ(header.Height(), c.clamped) << c.height;
        EXPECT_EQ(windowless.HeaderRect().Height(), c.clamped) << c.height;
    }
}

TEST_F(ColumnsTest, FixedColumnsStayTogether) {
    AddColumns({10, 10, 10, 10});
    for (int i : {0, 1}) Columns()[i].SetOptions(Columns()[i].Options() + TVTColumnOptions{coFixed});
    // Position 1 lies between the fixed columns 0 and 1, so column 3 has to become fixed or it
    // would split the group.
    Columns()[3].SetPosition(1);
    EXPECT_TRUE(Columns()[3].Options().Contains(coFixed));
    // The order was 0, 3, 1, 2, and position 3 puts column 0 behind column 2, which is not fixed.
    // It leaves the group and loses the option.
    Columns()[0].SetPosition(3);
    EXPECT_FALSE(Columns()[0].Options().Contains(coFixed));
}

TEST_F(ColumnsTest, HitTestAtTheEdges) {
    AddColumns({10, 20, 30});
    struct Case {
        int x;
        TColumnIndex expected;
    };
    // A column owns its left edge but not its right one: x = 10 already belongs to column 1, and x
    // = 60, the total width, to none.
    for (const Case c : {Case{0, 0}, Case{9, 0}, Case{10, 1}, Case{29, 1}, Case{30, 2}, Case{59, 2},
                         Case{60, InvalidColumn}, Case{-1, InvalidColumn}})
        EXPECT_EQ(Columns().ColumnFromPosition(TPoint{c.x, 5}), c.expected) << c.x;
    // The overload for an unsigned argument takes a position instead of a point, and answers
    // NoColumn rather than InvalidColumn when there is no such position.
    EXPECT_EQ(Columns().ColumnFromPosition(2u), 2);
    EXPECT_EQ(Columns().ColumnFromPosition(3u), NoColumn);
}

TEST_F(ColumnsTest, WidthLimits) {
    AddColumns({50});
    TVTreeColumn& column = Columns()[0];
    // The maximum is set first, so a minimum of 100 is cut to 80 instead of pushing the maximum
    // up.
    column.SetMaxWidth(80);
    column.SetMinWidth(100);
    EXPECT_EQ(column.MinWidth(), 80);
    column.SetMinWidth(20);
    column.SetWidth(5);
    EXPECT_EQ(column.Width(), 20);
    column.SetWidth(500);
    EXPECT_EQ(column.Width(), 80);
    // LastWidth holds the width before the latest change, which went from 20 to 80.
    EXPECT_EQ(column.LastWidth(), 20);
}

TEST_F(ColumnsTest, AutoSizedColumnTakesTheRestAndShrinksForNewlyShownColumns) {
    AddColumns({40, 30, 50});
    Columns()[1].SetOptions(Columns()[1].Options() - TVTColumnOptions{coVisible});
    std::vector<TColumnIndex> resized;
    tree.OnColumnResize = [&](TVTHeader&, TColumnIndex column) { resized.push_back(column); };
    tree.Header().SetAutoSizeIndex(2);
    tree.Header().SetOptions(tree.Header().Options() + TVTHeaderOptions{hoAutoResize});
    // The hidden column 1 is left out of the sum, so the auto-sized column gets 160.
    EXPECT_EQ(Columns()[2].Width(), 200 - 40);
    resized.clear();
    // A width set by hand does not last on the auto-sized column: it returns to 160, and the
    // resize handler must still have been called.
    Columns()[2].SetWidth(70);
    EXPECT_EQ(Columns()[2].Width(), 160);
    EXPECT_FALSE(resized.empty());
    Columns()[1].SetOptions(Columns()[1].Options() + TVTColumnOptions{coVisible});
    EXPECT_EQ(Columns()[2].Width(), 200 - 40 - 30);
}

TEST_F(ColumnsTest, RemovingColumnsKeepsTheHeaderIndexesOnTheirColumns) {
    AddColumns({10, 20, 30});
    tree.Header().SetMainColumn(2);
    tree.Header().SetSortColumn(1);
    TVTreeColumn* main = &Columns()[2];
    // Both stored indexes lie above the deleted column and move down by one, main from 2 to 1 and
    // sort from 1 to 0. The pointer shows that the main index still means the same column.
    Columns().Delete(0);
    EXPECT_EQ(&Columns()[tree.Header().MainColumn()], main);
    EXPECT_EQ(tree.Header().SortColumn(), 0);
    // Index 1 is the main column itself now, so the role falls to column 0, and to NoColumn once
    // no column is left.
    Columns().Delete(1);
    EXPECT_EQ(tree.Header().MainColumn(), 0);
    Columns().Delete(0);
    EXPECT_EQ(tree.Header().MainColumn(), NoColumn);
}

TEST_F(ColumnsTest, ResizeSpreadsOddPixelsFairly) {
    AddColumns({50, 50, 50});
    struct Step {
        int change;
        std::vector<int> widths;
    };
    // The steps build on each other. Five pixels over three columns give one each and two left
    // over, hence 52, 52, 51. The next five make 160 in all, and the odd pixels go where they keep
    // the widths within one of each other: 54, 53, 53. Taking away 4 leaves 156, or 52 each.
    const Step steps[] = {
        {5, {52, 52, 51}},
        {5, {54, 53, 53}},
        {-4, {52, 52, 52}},
        {0, {52, 52, 52}},
    };
    for (const Step& step : steps) {
        const int applied = tree.Header().ResizeColumns(step.change, 0, 2);
        EXPECT_EQ(applied, step.change);
        EXPECT_EQ(Widths(), step.widths) << step.change;
    }
    // A growth beyond every column's room stops at the room there is.
    Columns()[0].SetMaxWidth(53);
    Columns()[1].SetMaxWidth(60);
    Columns()[2].SetMaxWidth(60);
    // From 52 each there is room for 1, 8 and 8 pixels, and the return value is the 17 applied,
    // not the 1000 asked for.
    EXPECT_EQ(tree.Header().ResizeColumns(1000, 0, 2), 1 + 8 + 8);
    EXPECT_EQ(Widths(), (std::vector<int>{53, 60, 60}));
}

TEST_F(ColumnsTest, SpringColumnsShareWidthChanges) {
    AddColumns({50, 50, 50});
    for (int i : {0, 2}) Columns()[i].SetOptions(Columns()[i].Options() + TVTColumnOptions{coAutoSpring});
    tree.Header().SetOptions(tree.Header().Options() + TVTHeaderOptions{hoAutoSpring});
    // This call comes before the width changes, so that the next one has 200 to measure the growth
    // from.
    tree.Header().UpdateSpringColumns();
    // Five more pixels for two spring columns give 2 each, and one is left over. It must not be
    // lost: with the single pixel added by the next width it makes 2, so both columns grow again,
    // to 53.
    tree.SetBounds(0, 0, 205, 100);
    tree.Header().UpdateSpringColumns();
    EXPECT_EQ(Widths(), (std::vector<int>{52, 50, 52}));
    tree.SetBounds(0, 0, 206, 100);
    tree.Header().UpdateSpringColumns();
    EXPECT_EQ(Widths(), (std::vector<int>{53, 50, 53}));
}

TEST_F(ColumnsTest, FixedAreaLimitsTheFixedColumnWidths) {
    AddColumns({50, 50, 50});
    Columns()[0].SetOptions(Columns()[0].Options() + TVTColumnOptions{coFixed});
    tree.Header().FixedAreaConstraints().SetMaxWidthPercent(40);
    // 40 percent of the 200 pixels is 80, which cuts the requested 150.
    Columns()[0].SetWidth(150);
    EXPECT_EQ(Columns()[0].Width(), 80);
    // In contrast to a column's own limits, a minimum above the maximum raises the maximum, here
    // from 40 to 60.
    tree.Header().FixedAreaConstraints().SetMinWidthPercent(60);
    EXPECT_EQ(tree.Header().FixedAreaConstraints().MaxWidthPercent(), 60);
}

TEST_F(ColumnsTest, HeaderStreamRoundTrip) {
    AddColumns({10, 20, 30});
    // The last letter lies outside Latin-1, so text saved with one byte per character would not
    // survive the round trip.
    Columns()[1].SetText(u"Opis \u0142");
    Columns()[1].SetHint(u"hint");
    Columns()[2].SetPosition(0);
    Columns()[0].SetCaptionAlignment(taCenter);
    Columns()[1].SetColor(0x123456);
    tree.Header().SetMainColumn(1);
    tree.Header().SetSortColumn(2);
    tree.Header().SetSortDirection(sdDescending);
    tree.Header().SetStyle(hsXPStyle);
    TVTHeaderFont font;
    font.Name = u"MS Sans Serif";
    font.Style = {cl::fsBold};
    tree.Header().SetFont(font);
    cl::MemoryStream stream;
    tree.Header().SaveToStream(stream);

    ProbeTree other;
    stream.SetPosition(0);
    other.Header().LoadFromStream(stream);
    // Reading has to use up exactly what was written. A field missing on one side would leave
    // bytes over or run past the end.
    EXPECT_EQ(stream.Position(), stream.Size());
    EXPECT_TRUE(other.Header().Columns().Equals(Columns()));
    EXPECT_EQ(other.Header().MainColumn(), 1);
    EXPECT_EQ(other.Header().SortColumn(), 2);
    EXPECT_EQ(other.Header().SortDirection(), sdDescending);
    EXPECT_EQ(other.Header().Style(), hsXPStyle);
    EXPECT_EQ(other.Header().Font(), font);
    EXPECT_EQ(other.Header().Columns()[0].CaptionAlignment(), taCenter);
}

TEST_F(ColumnsTest, StreamWithoutMarkerIsReadAsTheOldestVersion) {
    cl::MemoryStream stream;
    // The current layout begins with a marker and a version. Here the first number is already the
    // column count, and that is how the reader has to tell the old layout.
    stream.WriteInt32(1); // one column
    stream.WriteInt32(2); // text "ID"
    stream.WriteUInt16('I');
    stream.WriteUInt16('D');
    stream.WriteInt32(0); // no hint
    for (std::int32_t value : {80, 10, 500, 0, -1, 0, 4, 4, 0}) // width .. bidi mode
        stream.WriteInt32(value);
    // Seven bits are set, and seven options are expected below. coParentColor and coAllowFocus,
    // which a new column has by default, must not be in the result.
    stream.WriteInt32(0x7F); // options of the old layout
    stream.WriteInt32(0); // position array
    for (std::int32_t value : {0, static_cast<std::int32_t>(clBtnFace), 17, 0x0400, 3, 0, -11})
        stream.WriteInt32(value); // auto-size index .. font height
    // The font name is a count followed by single bytes, unlike the column text above with its
    // 16-bit units.
    stream.WriteInt32(5);
    stream.WriteBytes("Arial");
    stream.WriteInt32(0); // pitch
    stream.WriteInt32(1); // bold
    stream.SetPosition(0);
    tree.Header().LoadFromStream(stream);
    EXPECT_EQ(stream.Position(), stream.Size());
    ASSERT_EQ(Columns().Count(), 1);
    const TVTreeColumn& column = Columns()[0];
    EXPECT_EQ(column.Text(), u"ID");
    EXPECT_EQ(column.Width(), 80);
    EXPECT_EQ(column.Options(), (TVTColumnOptions{coAllowClick, coDraggable, coEnabled, coParentBidiMode, coResizable,
                                                  coShowDropMark, coVisible}));
    EXPECT_EQ(column.Color(), clWindow);
    EXPECT_EQ(tree.Header().Font().Name, u"Arial");
    EXPECT_TRUE(tree.Header().Options().Contains(hoVisible));
    EXPECT_EQ(tree.Header().SortColumn(), NoColumn);
}

TEST_F(ColumnsTest, CorruptHeaderStreamsAreRefused) {
    AddColumns({10, 20});
    cl::MemoryStream good;
    tree.Header().SaveToStream(good);
    const std::string bytes = good.Bytes();
    // Returns a copy of the good bytes with four of them replaced by the value, lowest byte first.
    auto patched = [&](std::size_t offset, std::uint32_t value) {
        std::string copy = bytes;
        for (int i = 0; i < 4; ++i)
            copy[offset + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
        return copy;
    };
    // Marker, version, column count, then the first column's text length.
    const std::string cases[] = {
        patched(8, 0x7FFFFFFF), // column count beyond the bytes
        patched(12, 0x40000000), // text length beyond the bytes
        patched(12, 0xFFFFFFFF), // negative text length
        bytes.substr(0, bytes.size() - 7),
    };
    for (const std::string& corrupt : cases) {
        ProbeTree other;
        cl::MemoryStream stream(corrupt);
        EXPECT_THROW(other.Header().LoadFromStream(stream), cl::EReadError);
        // The loading state must be cleared also when the read ends in an exception, or the header
        // would go on as if a load were still running.
        EXPECT_FALSE(other.Header().States().Contains(hsLoading));
    }
}

} // namespace
