// The main window's variable and frequency trees painted as the program sets
// them up, on the themed and on the classic path: grid lines, dotted tree
// lines, expand buttons, the rounded selection, the state image, column
// stripes and the frame of the border width, probed pixel by pixel.
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/window/TThemeServices.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/treeview/paint/PaintTestSupport.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/header/TVTHeaderPainter.h"

#include <gtest/gtest.h>

#include <string>

using namespace tv;

namespace {

using painttest::Rgb;
using testing_support::ScreenCapture;

constexpr std::uint32_t White = 0xFFFFFF;
constexpr int RowHeight = 18;

// Rows of the stand-in variable tree, top to bottom.
enum VarsRow { FirstQuestionRow, FirstChildRow, SecondChildRow, SecondQuestionRow, FirstVariableRow };

int RowTop(int row) {
    return row * RowHeight;
}

// Column edges of the variable tree at a client width of 520 (Min and Max
// hidden, the description filling the rest).
constexpr int FormatLeft = 0;
constexpr int IdLeft = 100;
constexpr int DescriptionLeft = 250;

class MainTreesPaintTest : public testing::TestWithParam<bool> {
protected:
    bool Classic() const { return GetParam(); }
    std::string Name(const std::string& base) const { return base + (Classic() ? "-classic" : "-themed"); }

    painttest::TreeHost host{GetParam()};
};

TEST_P(MainTreesPaintTest, VariableTreeShowsItsLinesButtonsImagesAndStripes) {
    TVTWindowTree& tree = host.MakeTree(520, 260);
    painttest::VarsTree vars(tree);
    ASSERT_EQ(Classic(), !tree.TreeStates().Contains(tsUseThemes));
    ASSERT_EQ(520, tree.ClientWidth());
    tree.SetSelected(vars.FirstVariable, true);
    tree.SetFocusedNode(vars.FirstVariable);
    const ScreenCapture shot = painttest::PaintClient(tree);
    painttest::Keep(shot, Name("variable-tree"));

    // The horizontal grid line runs dotted along each row's last pixel row.
    const std::uint32_t grid = Rgb(tree.Colors().Color(ciGridLineColor));
    const int gridY = RowTop(SecondChildRow) - 1;
    for (int x = DescriptionLeft + 10; x < DescriptionLeft + 30; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ((x + gridY) % 2 == 0 ? grid : White, shot.Pixel(x, gridY));
        EXPECT_EQ(White, shot.Pixel(x, gridY - 1));
    }

    // Dotted tree lines in the main column: the root level's line passes the
    // first question's children, the child's own level turns right at the
    // row's middle.
    const std::uint32_t maroon = Rgb(cl::clMaroon);
    const int rootLineX = IdLeft + 9;
    const int childLineX = IdLeft + 18 + 9;
    for (int y = RowTop(FirstChildRow); y < RowTop(FirstChildRow) + 16; ++y) {
        SCOPED_TRACE(y);
        EXPECT_EQ((rootLineX + y) % 2 == 0 ? maroon : White, shot.Pixel(rootLineX, y));
        EXPECT_EQ((childLineX + y) % 2 == 0 ? maroon : White, shot.Pixel(childLineX, y));
    }
    const int middle = RowTop(FirstChildRow) + 9;
    for (int x = childLineX; x < childLineX + 8; ++x)
        EXPECT_EQ((x + middle) % 2 == 0 ? maroon : White, shot.Pixel(x, middle)) << x;
    EXPECT_EQ(White, shot.Pixel(childLineX + 1, middle - 1));

    // Expand buttons at the first level's centre: minus on the expanded
    // question, plus (with its vertical bar) on the collapsed one. The
    // classic button is ours (frame in the line colour, sign in the font's);
    // the themed one is the platform's glyph.
    const int buttonLeft = IdLeft + 4;
    const int buttonTop = 5;
    const auto buttonAt = [&](int row, int dx, int dy) {
        return shot.Pixel(buttonLeft + dx, RowTop(row) + buttonTop + dy);
    };
    const std::uint32_t sign = buttonAt(FirstQuestionRow, 4, 4);
    const std::uint32_t fill = buttonAt(FirstQuestionRow, 2, 2);
    const std::uint32_t edge = buttonAt(FirstQuestionRow, 0, 0);
    const std::uint32_t magenta = 0xFF00FF;
    EXPECT_NE(sign, fill);
    EXPECT_EQ(sign, buttonAt(SecondQuestionRow, 4, 4));
    EXPECT_EQ(sign, buttonAt(SecondQuestionRow, 4, 2));
    EXPECT_EQ(fill, buttonAt(FirstQuestionRow, 4, 2));
    EXPECT_NE(Rgb(painttest::QuestionRowColor), edge);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(edge, buttonAt(FirstQuestionRow, i, 0)) << i;
        EXPECT_EQ(edge, buttonAt(SecondQuestionRow, 0, i)) << i;
        EXPECT_EQ(edge, buttonAt(SecondQuestionRow, 8, i)) << i;
        EXPECT_NE(magenta, buttonAt(FirstQuestionRow, i, 4)) << i;
    }
    if (Classic()) {
        EXPECT_EQ(maroon, edge);
        EXPECT_EQ(Rgb(cl::clNavy), sign);
        EXPECT_EQ(White, fill);
    }

    // The duplicate-ID mark of both questions sits after the indentation in
    // the ID column; a variable has none.
    const std::uint32_t mark = Rgb(painttest::StateImageColor);
    const int imageLeft = IdLeft + 4 + 18;
    EXPECT_EQ(mark, shot.Pixel(imageLeft + 8, RowTop(FirstQuestionRow) + 9));
    EXPECT_EQ(mark, shot.Pixel(imageLeft + 8, RowTop(SecondQuestionRow) + 9));
    EXPECT_EQ(mark, shot.Pixel(imageLeft, RowTop(SecondQuestionRow) + 1));
    EXPECT_NE(mark, shot.Pixel(imageLeft - 1, RowTop(SecondQuestionRow) + 9));
    EXPECT_NE(mark, shot.Pixel(imageLeft + 8, RowTop(FirstVariableRow) + 9));

    // The full-row selection: rounded corners, the border colour along the
    // edge, the selection colour inside.
    const int top = RowTop(FirstVariableRow);
    EXPECT_EQ(White, shot.Pixel(FormatLeft, top));
    EXPECT_EQ(Rgb(painttest::SelectionBorder), shot.Pixel(FormatLeft, top + 8));
    EXPECT_EQ(Rgb(painttest::SelectionBorder), shot.Pixel(FormatLeft + 50, top));
    EXPECT_EQ(Rgb(painttest::SelectionColor), shot.Pixel(FormatLeft + 50, top + 8));
    EXPECT_EQ(Rgb(painttest::SelectionColor), shot.Pixel(DescriptionLeft + 100, top + 8));

    // Stripes: the format column keeps its colour in unselected rows and in
    // the empty area; question rows take the handler's colour.
    const std::uint32_t stripe = Rgb(painttest::FormatColumnColor);
    EXPECT_EQ(stripe, shot.Pixel(FormatLeft + 50, RowTop(FirstChildRow) + 8));
    EXPECT_EQ(stripe, shot.Pixel(FormatLeft + 50, 200));
    EXPECT_EQ(White, shot.Pixel(IdLeft + 50, 200));
    EXPECT_EQ(White, shot.Pixel(DescriptionLeft + 100, 200));
    EXPECT_EQ(Rgb(painttest::QuestionRowColor), shot.Pixel(FormatLeft + 50, RowTop(FirstQuestionRow) + 8));
    EXPECT_EQ(Rgb(painttest::QuestionRowColor), shot.Pixel(DescriptionLeft + 100, RowTop(SecondQuestionRow) + 8));
}

TEST_P(MainTreesPaintTest, FrequencyTreeShowsItsSelectionAndItsBorderFrame) {
    TVTWindowTree& tree = host.MakeTree(300, 200);
    painttest::FreqTree freq(tree);
    tree.SetSelected(tree.GetFirst(), true);
    const ScreenCapture shot = painttest::PaintClient(tree);
    painttest::Keep(shot, Name("frequency-tree"));
    const int valueWidth = tree.Header().Columns()[0].Width();
    EXPECT_EQ(tree.ClientWidth() - 110, valueWidth);
    EXPECT_EQ(Rgb(painttest::SelectionColor), shot.Pixel(valueWidth / 2, 8));
    EXPECT_EQ(Rgb(painttest::SelectionBorder), shot.Pixel(valueWidth - 1, 8));
    EXPECT_EQ(Rgb(painttest::SelectionBorder), shot.Pixel(valueWidth, 8));
    EXPECT_EQ(Rgb(painttest::SelectionColor), shot.Pixel(valueWidth + 27, 8));
    EXPECT_EQ(White, shot.Pixel(valueWidth / 2, RowHeight + 8));

    ::RedrawWindow(tree.Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    wintest::App().ProcessMessages();
    const ScreenCapture frame = ScreenCapture::FromWindow(tree.Handle());
    painttest::Keep(frame, Name("frequency-tree-window"));
    const std::uint32_t border = Rgb(painttest::FreqBorderColor);
    const int right = frame.Width() - 1;
    const int bottom = frame.Height() - 1;
    for (const auto& [x, y] : {std::pair{0, 0}, {0, 100}, {right, 100}, {150, 0}, {150, bottom}, {right, bottom}})
        EXPECT_EQ(border, frame.Pixel(x, y)) << x << "," << y;
    EXPECT_NE(border, frame.Pixel(1, bottom - 1));
    EXPECT_NE(border, frame.Pixel(150, bottom - 1));

    // The header inside the frame is the header painter's picture.
    const cl::TRect header = tree.HeaderRect();
    ASSERT_FALSE(header.IsEmpty());
    cl::TBitmap picture(header.Width(), header.Height(), cl::pf32bit);
    TVTHeaderPainter(tree).PaintHeader(picture.Canvas().Handle(), {0, 0, header.Width(), header.Height()}, 0);
    int differing = 0;
    for (int y = 0; y < header.Height(); ++y)
        for (int x = 0; x < header.Width(); ++x)
            differing += Rgb(picture.Canvas().Pixel(x, y)) != frame.Pixel(header.Left + x, header.Top + y) ? 1 : 0;
    EXPECT_EQ(0, differing);

    // A print of the window's frame carries the same header (where the
    // platform then puts the client is its own affair).
    cl::TBitmap print(frame.Width(), frame.Height(), cl::pf32bit);
    ::SendMessageW(tree.Handle(), WM_PRINT, reinterpret_cast<WPARAM>(print.Canvas().Handle()), PRF_NONCLIENT);
    for (int x = 0; x < header.Width(); x += 7)
        EXPECT_EQ(picture.Canvas().Pixel(x, header.Height() / 2),
                  print.Canvas().Pixel(header.Left + x, header.Top + header.Height() / 2))
            << x;
    cl::TBitmap hidden(frame.Width(), frame.Height(), cl::pf32bit);
    static_cast<cl::TControl&>(tree).SetVisible(false);
    ::SendMessageW(tree.Handle(), WM_PRINT, reinterpret_cast<WPARAM>(hidden.Canvas().Handle()),
                   PRF_NONCLIENT | PRF_CHECKVISIBLE);
    EXPECT_EQ(cl::clBlack, hidden.Canvas().Pixel(header.Left + 10, header.Top + header.Height() / 2));
}

INSTANTIATE_TEST_SUITE_P(Paths, MainTreesPaintTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Classic" : "Themed"; });

} // namespace
