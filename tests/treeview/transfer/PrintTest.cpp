// Printing a tree onto a recording printer.
#include "classlib/gui/forms/TPrinter.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/treeview/transfer/TransferSupport.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"

#include <gtest/gtest.h>

using namespace tv;

using namespace transfertest;

namespace {

// A printer whose pages are bitmaps; it records how each page was drawn.
class RecordingPrinter final : public cl::TPrinter {
public:
    RecordingPrinter(int width, int height) : page_(width, height, cl::pf32bit) {}

    void BeginDoc() override {
        ++documents;
        pages = 1;
    }
    void NewPage() override { ++pages; }
    void EndDoc() override { ++ended; }
    cl::TCanvas& Canvas() override { return page_.Canvas(); }
    int PageWidth() const override { return page_.Width(); }
    int PageHeight() const override { return page_.Height(); }
    cl::TBitmap& Page() { return page_; }

    int documents = 0;
    int pages = 0;
    int ended = 0;

private:
    cl::TBitmap page_;
};

} // namespace

TEST(TransferPrint, ATreeThreePagesWidePrintsRowsOfThreePages) {
    TwoTrees t;
    t.left->SetBounds(10, 10, 250, 150);
    for (int tag = 0; tag < 4; ++tag) t.left->AddTagged(nullptr, tag);
    const cl::TRect treeRect = t.left->GetTreeRect();
    ASSERT_GT(treeRect.Width(), 200);
    ASSERT_LE(treeRect.Width(), 300);
    // The printer's text is as high as the screen's, so a page covers as
    // many tree pixels as it has.
    RecordingPrinter printer(100, (treeRect.Height() + 1) / 2);
    const cl::TColor color = t.left->Color();
    t.left->Print(&printer, false);
    EXPECT_EQ(printer.documents, 1);
    EXPECT_EQ(printer.ended, 1);
    EXPECT_EQ(printer.pages, 2 * 3);
    EXPECT_EQ(t.left->Color(), color);
    EXPECT_EQ(t.left->UpdateCount(), 0u);
}

TEST(TransferPrint, APictureExactlyOnePageLargePrintsOnePage) {
    TwoTrees t;
    const cl::TRect treeRect = t.left->GetTreeRect();
    RecordingPrinter printer(treeRect.Width(), treeRect.Height());
    t.left->Print(&printer, false);
    EXPECT_EQ(printer.pages, 1);
    t.left->Print(nullptr, false); // nothing to print on: nothing happens
    EXPECT_EQ(printer.documents, 1);
}

TEST(TransferPrint, TheRowsArePaintedBelowThePrintedHeader) {
    TwoTrees t;
    TagTree& tree = *t.left;
    tree.Header().Columns().Add().SetWidth(150);
    tree.Header().SetHeight(20);
    tree.Header().SetOptions(tree.Header().Options() + TVTHeaderOptions{hoVisible});
    for (int tag = 0; tag < 3; ++tag) tree.AddTagged(nullptr, tag);
    int rowsPainted = 0;
    tree.OnAfterItemPaint = [&](TBaseVTree&, cl::TCanvas& canvas, PVNode, const cl::TRect& itemRect) {
        ++rowsPainted;
        canvas.Brush().SetColor(cl::clRed);
        canvas.FillRect(itemRect);
    };
    const cl::TRect treeRect = tree.GetTreeRect();
    RecordingPrinter printer(treeRect.Width(), treeRect.Height() + 20 + 1);
    tree.Print(&printer, true);
    EXPECT_EQ(printer.pages, 1);
    EXPECT_EQ(rowsPainted, 3);
    const cl::PixelBuffer pixels = printer.Page().ToPixelBuffer();
    std::vector<std::uint32_t> rgb;
    for (int y = 0; y < pixels.Height(); ++y)
        for (int x = 0; x < pixels.Width(); ++x) rgb.push_back(pixels.Pixel(x, y) & 0xFFFFFF);
    EXPECT_TRUE(testing_support::ScreenCapture::FromPixels(pixels.Width(), pixels.Height(), rgb)
                    .SavePng(testing_support::ScreenshotPath("treeview/print-header-and-rows.png")));
    // The header takes the top; the rows follow it, the space below them
    // stays white.
    const int rowHeight = static_cast<int>(tree.DefaultNodeHeight());
    EXPECT_NE(cl::clRed, printer.Page().Canvas().Pixel(40, 10));
    EXPECT_EQ(cl::clRed, printer.Page().Canvas().Pixel(40, 20 + rowHeight / 2));
    EXPECT_EQ(cl::clRed, printer.Page().Canvas().Pixel(40, 20 + 2 * rowHeight + rowHeight / 2));
}
