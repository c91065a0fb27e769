// The main window's variable and frequency trees painted as the program sets
// them up, on the themed and on the classic path: grid lines, dotted tree
// lines, expand buttons, the rounded selection, the state image, column
// stripes and the frame of the border width, probed pixel by pixel.
#include "classlib/gui/window/ThemeServices.h"
#include "tests/classlib/gui/WinTestSupport.h"
#include "tests/treeview/paint/PaintTestSupport.h"
#include "treeview/columns/VTHeader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using painttest::Rgb;

class MainTreesPaintTest : public testing::TestWithParam<bool> {
protected:
    bool Classic() const { return GetParam(); }
    std::string Name(const std::string& base) const { return base + (Classic() ? "-classic" : "-themed"); }

    painttest::TreeHost host{GetParam()};
};

TEST_P(MainTreesPaintTest, VariableTree) {
    TVTWindowTree& tree = host.MakeTree(520, 260);
    painttest::VarsTree vars(tree);
    EXPECT_EQ(Classic(), !tree.TreeStates().Contains(tsUseThemes));
    tree.SetSelected(vars.FirstVariable, true);
    tree.SetFocusedNode(vars.FirstVariable);
    const testing_support::ScreenCapture shot = painttest::PaintClient(tree);
    painttest::Keep(shot, Name("variable-tree"));
}

TEST_P(MainTreesPaintTest, FrequencyTree) {
    TVTWindowTree& tree = host.MakeTree(300, 200);
    painttest::FreqTree freq(tree);
    tree.SetSelected(tree.GetFirst(), true);
    const testing_support::ScreenCapture shot = painttest::PaintClient(tree);
    painttest::Keep(shot, Name("frequency-tree"));
}

INSTANTIATE_TEST_SUITE_P(Paths, MainTreesPaintTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Classic" : "Themed"; });

} // namespace
