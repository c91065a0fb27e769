// A printer of the system's print spooler behind TPrinter: one document is
// one print job on a GDI printer device context, each page a page of it.
// The device context lives from the first question about the pages (or the
// document's start) to the printer's end.
#pragma once

#include "classlib/core/Exception.h"
#include "classlib/core/Types.h"
#include "classlib/gui/forms/TPrinter.h"
#include "classlib/gui/handles/UniqueHandle.h"

#include <windows.h>

#include <memory>

namespace cl {

// Raised when the printer cannot be had or a job cannot be run; the message
// names the printer and the system's reason.
CL_DECLARE_EXCEPTION(EPrinter, Exception);

class PlatformPrinter final : public TPrinter {
public:
    // The printer of that name; an empty name takes the system's default.
    explicit PlatformPrinter(ustring printerName = {});
    // An open document is abandoned, not printed.
    ~PlatformPrinter() override;

    // The system's default printer, empty when it has none.
    static ustring DefaultPrinterName();
    const ustring& PrinterName() const noexcept { return printerName_; }
    // The job's name in the spooler.
    void SetTitle(ustring title) { title_ = std::move(title); }
    // A file the job is written to instead of the printer's port (empty:
    // the port).
    void SetOutputFile(ustring fileName) { outputFile_ = std::move(fileName); }

    void BeginDoc() override;
    void NewPage() override;
    void EndDoc() override;
    // Abandons the running document.
    void Abort();
    bool Printing() const noexcept { return printing_; }
    TCanvas& Canvas() override;
    int PageWidth() const override;
    int PageHeight() const override;

private:
    HDC Device() const;
    [[noreturn]] void Fail(const char16_t* what) const;
    [[noreturn]] void Fail(const char16_t* what, int code) const;

    ustring printerName_;
    ustring title_;
    ustring outputFile_;
    mutable UniqueMemoryDC device_;
    std::unique_ptr<TCanvas> canvas_;
    bool printing_ = false;
};

} // namespace cl
