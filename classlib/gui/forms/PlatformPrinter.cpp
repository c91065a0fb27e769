#include "classlib/gui/forms/PlatformPrinter.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/sys/SystemError.h"
#include "classlib/text/win/WideText.h"

#include <vector>

namespace cl {

PlatformPrinter::PlatformPrinter(ustring printerName) : printerName_(std::move(printerName)) {
    if (printerName_.empty()) printerName_ = DefaultPrinterName();
}

PlatformPrinter::~PlatformPrinter() {
    if (printing_) Abort();
    if (canvas_) canvas_->SetHandle(nullptr);
}

ustring PlatformPrinter::DefaultPrinterName() {
    // The system keeps its default printer as "name,driver,port" in the
    // windows section of its profile (the spooler's own answer reads the
    // same); the spooler's header is kept out of the class library, whose
    // members its A/W names would rename.
    std::vector<wchar_t> device(1024);
    const DWORD length =
        ::GetProfileStringW(L"windows", L"device", L"", device.data(), static_cast<DWORD>(device.size()));
    ustring name = FromWide(device.data(), length);
    return name.substr(0, name.find(u','));
}

void PlatformPrinter::Fail(const char16_t* what) const {
    Fail(what, LastSystemError());
}

// The code is the failed call's, read before any call that cleans up after it.
void PlatformPrinter::Fail(const char16_t* what, int code) const {
    ustring message = what;
    message += u" \"" + printerName_ + u"\"";
    if (code != 0) message += u": " + SystemErrorMessage(code);
    throw EPrinter(message);
}

HDC PlatformPrinter::Device() const {
    if (!device_) {
        if (printerName_.empty()) throw EPrinter(u"The system has no printer to print on.");
        device_.Reset(::CreateDCW(L"WINSPOOL", WideText(printerName_), nullptr, nullptr));
        if (!device_) Fail(u"Cannot open the printer");
    }
    return device_.Get();
}

void PlatformPrinter::BeginDoc() {
    HDC device = Device();
    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = title_.empty() ? L"Zyr" : WideText(title_);
    document.lpszOutput = outputFile_.empty() ? nullptr : WideText(outputFile_);
    if (::StartDocW(device, &document) <= 0) Fail(u"Cannot start a document on the printer");
    printing_ = true;
    if (::StartPage(device) <= 0) {
        const int code = LastSystemError();
        Abort();
        Fail(u"Cannot start a page on the printer", code);
    }
    Canvas().SetHandle(device);
}

void PlatformPrinter::NewPage() {
    HDC device = Device();
    // The canvas's selections are the page's: they go with it.
    Canvas().SetHandle(nullptr);
    if (::EndPage(device) <= 0 || ::StartPage(device) <= 0) {
        const int code = LastSystemError();
        Abort();
        Fail(u"Cannot start a page on the printer", code);
    }
    Canvas().SetHandle(device);
}

void PlatformPrinter::EndDoc() {
    if (!printing_) return;
    HDC device = Device();
    Canvas().SetHandle(nullptr);
    const bool pageEnded = ::EndPage(device) > 0;
    printing_ = false;
    if (!pageEnded) {
        const int code = LastSystemError();
        ::AbortDoc(device);
        Fail(u"Cannot finish the page on the printer", code);
    }
    if (::EndDoc(device) <= 0) Fail(u"Cannot finish the document on the printer");
}

void PlatformPrinter::Abort() {
    if (!printing_) return;
    printing_ = false;
    if (canvas_) canvas_->SetHandle(nullptr);
    ::AbortDoc(device_.Get());
}

TCanvas& PlatformPrinter::Canvas() {
    if (!canvas_) canvas_ = std::make_unique<TCanvas>();
    return *canvas_;
}

int PlatformPrinter::PageWidth() const {
    return ::GetDeviceCaps(Device(), HORZRES);
}

int PlatformPrinter::PageHeight() const {
    return ::GetDeviceCaps(Device(), VERTRES);
}

} // namespace cl
