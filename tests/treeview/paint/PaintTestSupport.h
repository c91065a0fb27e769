// Helpers of the painting tests: a tree painted into an off-screen 32-bit
// bitmap the size of its client area, kept as a PNG for a person to look at,
// and the main window's two trees set up as the program sets them, with
// stand-in rows.
#pragma once

#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/graphics/TImageList.h"
#include "tests/support/gui/ScreenCapture.h"
#include "treeview/tree/TVTWindowTree.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace painttest {

// 0xRRGGBB of a colour (system colours resolved), as captures report pixels.
std::uint32_t Rgb(cl::TColor color);

// The client area as Paint would draw it (window options unless given).
testing_support::ScreenCapture PaintClient(tv::TVTWindowTree& tree,
                                           tv::TVTInternalPaintOptions options = tv::WindowPaintOptions);
// Writes build/<cfg>/screenshots/treeview/<name>.png.
void Keep(const testing_support::ScreenCapture& capture, const std::string& name);

// One row of the stand-in data: a question (with variables below it) or a
// variable.
struct StandInRow {
    bool Question = false;
    bool DuplicateId = false;
};

// A shown form with trees on it; the trees die before the form.
class TreeHost {
public:
    explicit TreeHost(bool classic);
    ~TreeHost();
    TreeHost(const TreeHost&) = delete;
    TreeHost& operator=(const TreeHost&) = delete;

    template <class Tree = tv::TVTWindowTree>
    Tree& MakeTree(int width, int height) {
        auto tree = std::make_unique<Tree>();
        Tree& result = *tree;
        Place(result, width, height);
        trees_.push_back(std::move(tree));
        return result;
    }
    cl::TCustomForm& Form() { return *form_; }

private:
    void Place(tv::TVTWindowTree& tree, int width, int height);

    bool classic_;
    cl::TCustomForm* form_ = nullptr;
    std::vector<std::unique_ptr<tv::TVTWindowTree>> trees_;
};

// The variable tree: columns Min, Max (hidden), Format, ID (main), Description;
// two questions of two variables each (the first expanded and its ID used
// twice) and three plain variables.
struct VarsTree {
    explicit VarsTree(tv::TVTWindowTree& tree);

    tv::TVTWindowTree& Tree;
    cl::TImageList StateImages{nullptr, 16, 16};
    std::vector<StandInRow> Rows;
    tv::PVNode FirstQuestion = nullptr;
    tv::PVNode SecondQuestion = nullptr;
    tv::PVNode FirstVariable = nullptr;
};

// The frequency table: Value (filling), #, %; six rows.
struct FreqTree {
    explicit FreqTree(tv::TVTWindowTree& tree);

    tv::TVTWindowTree& Tree;
    std::vector<StandInRow> Rows;
};

// Colours the main window sets.
constexpr cl::TColor SelectionColor = 15461355;
constexpr cl::TColor SelectionBorder = 13224393;
constexpr cl::TColor QuestionRowColor = 15793151;
constexpr cl::TColor FormatColumnColor = 15461355;
constexpr cl::TColor FreqBorderColor = 16744576;
constexpr cl::TColor StateImageColor = 0x0000FF; // the stand-in duplicate mark: red

} // namespace painttest
