// Helpers of the painting tests (see PaintTestSupport.h).
#include "tests/treeview/paint/PaintTestSupport.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/window/TThemeServices.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/WinTestSupport.h"
#include "treeview/columns/TVTHeader.h"

#include <windows.h>

using namespace tv;

namespace painttest {

// Sets up trees for painting tests and captures what they draw. A TreeHost owns a shown form and
// the trees placed on it; VarsTree and FreqTree each configure one such tree, create its window
// and add nodes whose data is a pointer into their own Rows vector. PaintClient renders a tree
// into a bitmap and returns pixels in the form Rgb gives for a colour, so the two compare
// directly, and Keep saves a capture. A VarsTree or FreqTree must stay in place and alive while
// its tree still uses the node data.
std::uint32_t Rgb(TColor color) {
    return wintest::Rgb(cl::ColorToRGB(color));
}

testing_support::ScreenCapture PaintClient(TVTWindowTree& tree, TVTInternalPaintOptions options) {
    const int width = tree.ClientWidth();
    const int height = tree.ClientHeight();
    cl::TBitmap bitmap(width, height, cl::pf32bit);
    cl::TRect window{0, 0, width, height};
    // Moves the rectangle from client to tree coordinates. The two offsets have opposite signs:
    // scrolled 50 right and 36 down, EffectiveOffsetX is 50 but OffsetY is -36, so a 200 by 120
    // client becomes {50, 36, 250, 156}.
    window = cl::OffsetRect(window, tree.EffectiveOffsetX(), -tree.OffsetY());
    tree.PaintTree(bitmap.Canvas(), window, {0, 0}, options);
    const cl::PixelBuffer pixels = bitmap.ToPixelBuffer();
    std::vector<std::uint32_t> rgb(static_cast<std::size_t>(width) * height);
    // Pixels are stored row by row, (x, y) at y * width + x, and the mask drops the top byte,
    // which an 0xRRGGBB value does not have.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) rgb[static_cast<std::size_t>(y) * width + x] = pixels.Pixel(x, y) & 0xFFFFFF;
    return testing_support::ScreenCapture::FromPixels(width, height, rgb);
}

void Keep(const testing_support::ScreenCapture& capture, const std::string& name) {
    capture.SavePng(testing_support::ScreenshotPath("treeview/" + name + ".png"));
}

TreeHost::TreeHost(bool classic) : classic_(classic) {
    cl::ThemeServices().SetForcedClassic(classic);
    form_ = wintest::MakeShownForm(760, 420);
    form_->Show();
}

TreeHost::~TreeHost() {
    // The trees are parented to the form, so they go first. Leaving this to member destruction
    // would be too late, as that runs only after this body has deleted the form.
    trees_.clear();
    delete form_;
    cl::ThemeServices().SetForcedClassic(false);
}

void TreeHost::Place(TVTWindowTree& tree, int width, int height) {
    tree.SetBounds(0, 0, width, height);
    tree.SetParent(form_);
}

namespace {

// Focused and unfocused colours are the same, so a capture does not depend on whether the test
// window has the focus.
void SetSelectionColours(TVTWindowTree& tree) {
    TVTColors& colors = tree.Colors();
    colors.SetFocusedSelectionColor(SelectionColor);
    colors.SetUnfocusedSelectionColor(SelectionColor);
    colors.SetFocusedSelectionBorderColor(SelectionBorder);
    colors.SetUnfocusedSelectionBorderColor(SelectionBorder);
}

void SetFont(cl::TFont& font, const cl::ustring& name, TColor color) {
    font.SetName(name);
    font.SetSize(8);
    font.SetColor(color);
}

TVTreeColumn& AddColumn(TVTHeader& header, const cl::ustring& title, int width, TAlignment alignment) {
    TVTreeColumn& column = header.Columns().Add();
    column.SetText(title);
    column.SetWidth(width);
    column.SetAlignment(alignment);
    return column;
}

// The node's data area holds a StandInRow pointer, not the row itself, hence the two dereferences.
StandInRow& RowOf(TVTWindowTree& tree, PVNode node) {
    return **tree.GetNodeDataAs<StandInRow*>(node);
}

} // namespace

// The tree keeps a pointer to StateImages and a handler that captures this, so the object must not
// be moved or destroyed while the tree can still paint.
VarsTree::VarsTree(TVTWindowTree& tree) : Tree(tree) {
    tree.SetBorderStyle(bsNone);
    tree.SetColor(cl::clWhite);
    SetFont(tree.Font(), u"Verdana", cl::clNavy);
    SetSelectionColours(tree);
    tree.Colors().SetSelectionRectangleBlendColor(15653316);
    tree.Colors().SetSelectionRectangleBorderColor(cl::clSkyBlue);
    tree.Colors().SetTreeLineColor(cl::clMaroon);
    tree.SetSelectionCurveRadius(5);

    TVTHeader& header = tree.Header();
    TVTHeaderFont headerFont = header.Font();
    headerFont.Style.Include(cl::fsBold);
    header.SetFont(headerFont);
    header.SetStyle(hsXPStyle);
    TVTreeColumn& min = AddColumn(header, u"Min", header.Columns().DefaultWidth(), taCenter);
    TVTreeColumn& max = AddColumn(header, u"Max", header.Columns().DefaultWidth(), taCenter);
    TVTreeColumn& format = AddColumn(header, u"Format", 100, taCenter);
    AddColumn(header, u"ID", 150, taLeftJustify);
    TVTreeColumn& description = AddColumn(header, u"Description", 445, taLeftJustify);
    // Without coParentColor a column uses its own colour instead of the tree's.
    for (TVTreeColumn* coloured : {&min, &max, &format}) {
        coloured->SetOptions(coloured->Options() - TVTColumnOptions{coParentColor});
        coloured->SetColor(FormatColumnColor);
    }
    min.SetOptions(min.Options() - TVTColumnOptions{coVisible});
    max.SetOptions(max.Options() - TVTColumnOptions{coVisible});
    format.SetOptions(format.Options() - TVTColumnOptions{coResizable});
    description.SetOptions(description.Options() - TVTColumnOptions{coResizable});
    // Column indexes count the hidden Min (0) and Max (1), so 3 is ID and 4 is Description.
    header.SetMainColumn(3);
    header.SetAutoSizeIndex(4);
    header.SetOptions(header.Options() + TVTHeaderOptions{hoVisible, hoAutoResize});

    TCustomVTreeOptions& options = tree.TreeOptions();
    // These options are added to the ones already set, while the paint and selection sets below
    // replace theirs entirely.
    options.SetMiscOptions(options.MiscOptions() + TVTMiscOptions{toEditable, toEditOnDblClick, toFullRepaintOnResize,
                                                                  toInitOnSave, toWheelPanning});
    options.SetPaintOptions(TVTPaintOptions{toHideFocusRect, toShowButtons, toShowDropmark, toShowHorzGridLines,
                                            toShowRoot, toShowTreeLines, toThemeAware, toUseBlendedImages});
    options.SetSelectionOptions(
        TVTSelectionOptions{toFullRowSelect, toMultiSelect, toRightClickSelect, toSiblingSelectConstraint});

    cl::TBitmap mark(16, 16, cl::pf24bit);
    mark.Canvas().Brush().SetColor(StateImageColor);
    mark.Canvas().FillRect({0, 0, 16, 16});
    // The square has no fuchsia pixel, so the mask leaves all of it opaque. It becomes image 0,
    // the index OnGetImageIndex hands out.
    StateImages.AddMasked(mark, cl::clFuchsia);
    tree.SetStateImages(&StateImages);

    tree.OnBeforeCellPaint = [](TBaseVTree& sender, cl::TCanvas& canvas, PVNode node, TColumnIndex,
                                TVTCellPaintMode mode, const cl::TRect& cellRect, cl::TRect&) {
        // Having children is what marks a question row here; rows without any keep their column
        // colour. Calls in other modes are not for drawing, so they return early.
        if (mode != cpmPaint || sender.ChildCount(node) == 0) return;
        canvas.Brush().SetColor(QuestionRowColor);
        canvas.FillRect(cellRect);
    };
    tree.OnGetImageIndex = [this](TBaseVTree&, PVNode node, TVTImageKind kind, TColumnIndex column, bool&,
                                  int& imageIndex) {
        if (kind == ikState && column == 3 && RowOf(Tree, node).Question && RowOf(Tree, node).DuplicateId)
            imageIndex = 0;
    };

    tree.HandleNeeded();
    // Must come before the first AddChild, because nodes are allocated with room for this much
    // data.
    tree.SetNodeDataSize(sizeof(StandInRow*));
    // Sized once, before any address is taken: growing the vector later could reallocate it and
    // leave the nodes with dangling pointers.
    Rows.resize(9);
    Rows[0] = {true, true};
    Rows[3] = {true, true};
    std::size_t next = 0;
    // Hands out rows in call order, so the questions, added first and fourth, get the flagged
    // Rows[0] and Rows[3]. Nine calls use up the vector; another one needs a larger resize.
    const auto add = [&](PVNode parent) {
        StandInRow* row = &Rows[next++];
        return tree.AddChild(parent, row);
    };
    tree.BeginUpdate();
    FirstQuestion = add(nullptr);
    add(FirstQuestion);
    add(FirstQuestion);
    SecondQuestion = add(nullptr);
    add(SecondQuestion);
    add(SecondQuestion);
    FirstVariable = add(nullptr);
    add(nullptr);
    add(nullptr);
    tree.EndUpdate();
    // The second question stays collapsed, which leaves seven rows showing: two questions, two
    // children of the first and three plain variables.
    tree.SetExpanded(FirstQuestion, true);
}

FreqTree::FreqTree(TVTWindowTree& tree) : Tree(tree) {
    tree.SetBorderStyle(bsNone);
    tree.SetBorderWidth(1);
    tree.Colors().SetBorderColor(FreqBorderColor);
    tree.SetColor(cl::clWhite);
    SetFont(tree.Font(), u"Courier New", cl::clNavy);
    SetSelectionColours(tree);
    tree.SetIndent(0);

    TVTHeader& header = tree.Header();
    TVTHeaderFont headerFont = header.Font();
    headerFont.Style.Include(cl::fsBold);
    header.SetFont(headerFont);
    header.SetStyle(hsXPStyle);
    AddColumn(header, u"Value", 154, taLeftJustify);
    AddColumn(header, u"#", 55, taRightJustify);
    AddColumn(header, u"%", 55, taRightJustify);
    // Value takes up the width the two 55-pixel columns leave, so its 154 is only a starting
    // width.
    header.SetAutoSizeIndex(0);
    header.SetOptions(header.Options() + TVTHeaderOptions{hoVisible, hoAutoResize});

    TCustomVTreeOptions& options = tree.TreeOptions();
    options.SetPaintOptions(options.PaintOptions() - TVTPaintOptions{toShowTreeLines});
    options.SetSelectionOptions(TVTSelectionOptions{toFullRowSelect, toRightClickSelect});

    tree.HandleNeeded();
    tree.SetNodeDataSize(sizeof(StandInRow*));
    Rows.resize(6);
    tree.BeginUpdate();
    // Iterates by reference so that each node gets the address of the vector's element; a copy
    // would die at the end of its pass.
    for (StandInRow& row : Rows) {
        StandInRow* data = &row;
        tree.AddChild(nullptr, data);
    }
    tree.EndUpdate();
}

} // namespace painttest
