// Printing a tree onto a recording printer.
#include "classlib/gui/forms/Printer.h"
#include "classlib/gui/graphics/Bitmap.h"
#include "classlib/gui/graphics/Canvas.h"
#include "tests/treeview/transfer/TransferSupport.h"

#include <gtest/gtest.h>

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
