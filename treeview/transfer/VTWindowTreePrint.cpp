// Printing the window tree: the whole tree rectangle as one bitmap, cut into
// printer pages row by row.
#include "treeview/tree/TVTWindowTree.h"

#include "classlib/gui/forms/TPrinter.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/header/TVTHeaderPainter.h"
#include "treeview/transfer/TVTUpdateGuard.h"

#include <cmath>

namespace tv {

namespace {

// Print measures the same text on the printer's canvas and on a bitmap's; the quotient of the two
// heights is the scale between them.
int TextHeightOfTj(cl::TCanvas& canvas) {
    return canvas.TextHeight(u"Tj");
}

// The tree's font and colour as printing wants them, restored at the end.
class PrintLook {
public:
    // Colour and font are both copied before either is changed, so the destructor puts back what
    // the tree had before printing.
    explicit PrintLook(TVTWindowTree& tree) : tree_(tree), color_(tree.Color()) {
        font_.Assign(tree.Font());
        tree.Font().SetQuality(cl::fqAntialiased);
        tree.SetColor(cl::clWhite);
    }
    PrintLook(const PrintLook&) = delete;
    PrintLook& operator=(const PrintLook&) = delete;
    // Runs when the inner block of Print ends, by an exception too, so the tree has its own look
    // again before update.End() is reached.
    ~PrintLook() {
        tree_.SetColor(color_);
        tree_.Font().Assign(font_);
    }

private:
    TVTWindowTree& tree_;
    cl::TColor color_;
    cl::TFont font_;
};

} // namespace

void TVTWindowTree::Print(cl::TPrinter* printer, bool printHeader) {
    if (printer == nullptr) return;
    TVTUpdateGuard update(*this);
    {
        PrintLook look(*this);
        const cl::TRect treeRect = GetTreeRect();
        // Zero stands both for a header that was not asked for and for one that is hidden; the
        // image then gets no room for it and the painting below is skipped.
        const int headerHeight = printHeader && Header().Options().Contains(hoVisible) ? Header().Height() : 0;
        cl::TBitmap image(treeRect.Width(), treeRect.Height() + headerHeight, cl::pf32bit);
        image.Canvas().Brush().SetColor(cl::clWhite);
        image.Canvas().FillRect(cl::TRect{0, 0, image.Width(), image.Height()});
        // The target point moves the tree down by the header's height, which leaves the top strip
        // free for PaintHeader.
        PaintTree(image.Canvas(), cl::TRect{0, 0, treeRect.Width(), treeRect.Height()}, {0, headerHeight},
                  TVTInternalPaintOptions{poGridLines}, cl::pf32bit);
        if (headerHeight > 0)
            TVTHeaderPainter(*this).PaintHeader(image.Canvas().Handle(), {0, 0, treeRect.Width(), headerHeight}, 0);

        printer->BeginDoc();
        printer->Canvas().Font().Assign(Font());
        cl::TBitmap measure(1, 1, cl::pf32bit);
        measure.Canvas().Font().Assign(Font());
        // Printer pixels per image pixel: a text 100 high on the printer and 16 on the bitmap
        // gives 6.25, so a printer page 4800 wide takes 768 image pixels. The max keeps a zero
        // height from becoming the divisor.
        const double scale =
            static_cast<double>(TextHeightOfTj(printer->Canvas())) / std::max(1, TextHeightOfTj(measure.Canvas()));
        // Halves go to the even neighbour, as the printer's own rounding does.
        const int pageWidth = std::max(1, static_cast<int>(std::nearbyint(printer->PageWidth() / scale)));
        // At least 1, because PrintBitmapPages divides by both page sizes.
        const int pageHeight = std::max(1, static_cast<int>(std::nearbyint(printer->PageHeight() / scale)));
        PrintBitmapPages(*printer, image, pageWidth, pageHeight);
        printer->EndDoc();
    }
    update.End();
}

void TVTWindowTree::PrintBitmapPages(cl::TPrinter& printer, cl::TBitmap& image, int pageWidth, int pageHeight) {
    // As many pages as cover the picture: a picture exactly some pages wide
    // gets no empty page after them.
    const int rows = std::max(1, (image.Height() + pageHeight - 1) / pageHeight);
    const int columns = std::max(1, (image.Width() + pageWidth - 1) / pageWidth);
    cl::TBitmap page(pageWidth, pageHeight, cl::pf32bit);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // The first page is the one BeginDoc opened, so a new one is asked for only from the
            // second on.
            if (row > 0 || column > 0) printer.NewPage();
            // One bitmap serves all pages, and the image may cover only part of a page at its
            // right or bottom edge; without the fill the page before would show through there.
            page.Canvas().Brush().SetColor(cl::clWhite);
            page.Canvas().FillRect(cl::TRect{0, 0, pageWidth, pageHeight});
            ::BitBlt(page.Canvas().Handle(), 0, 0, pageWidth, pageHeight, image.Canvas().Handle(), column * pageWidth,
                     row * pageHeight, SRCCOPY);
            // Enlarges the piece to the printer's own pixels, the reverse of the division by scale
            // in Print.
            printer.Canvas().StretchDraw(cl::TRect{0, 0, printer.PageWidth(), printer.PageHeight() - 1}, page);
        }
    }
}

} // namespace tv
