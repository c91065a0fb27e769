// The printer a document is printed on, as the one thing printing code needs
// of it: a canvas per page, the page size in the printer's pixels, and the
// start, page break and end of a document. A real printer and a recording
// stand-in in tests both answer it.
#pragma once

namespace cl {

class TCanvas;

class TPrinter {
public:
    TPrinter() = default;
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;
    virtual ~TPrinter() = default;

    virtual void BeginDoc() = 0;
    // Ends the current page and starts the next.
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;
    // The canvas of the current page; valid between BeginDoc and EndDoc.
    virtual TCanvas& Canvas() = 0;
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;
};

} // namespace cl
