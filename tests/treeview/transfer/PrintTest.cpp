// Printing a tree onto a recording printer, and onto a printer of the
// system's spooler that writes its jobs to files.
#include "classlib/gui/forms/PlatformPrinter.h"
#include "classlib/gui/forms/TPrinter.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/text/Utf8.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/treeview/transfer/TransferSupport.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <winspool.h>
// The spooler's A/W names would rename members of the class library.
#undef AddForm
#undef DeleteForm
#undef GetForm
#undef SetForm

#include <cstring>
#include <functional>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

using namespace tv;

using namespace transfertest;

namespace {

// A printer whose pages are bitmaps; it records how each page was drawn.
class RecordingPrinter final : public cl::TPrinter {
public:
    // One bitmap stands for every page, so a later page is drawn over an earlier one; a test that
    // reads pixels has to keep the print to a single page.
    RecordingPrinter(int width, int height) : page_(width, height, cl::pf32bit) {}

    // The first page comes with the document, so pages restarts at 1 and NewPage counts only the
    // ones that follow. documents and ended keep adding up over several prints on the same
    // printer.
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

// A PostScript printer of the spooler whose jobs go to the file each job
// names: the system's PostScript driver with a description of an A4 page,
// installed for the test and removed after it. Where the system has no such
// driver the printer is missing and the test says so.
class FilePrinter {
public:
    // Each step that fails returns early and leaves installed_ false, so the destructor then has
    // no printer to delete. The process id in the name keeps the printers of test processes
    // running side by side apart.
    FilePrinter() : name_(u"Zyr test printer " + ToU16(std::to_string(::GetCurrentProcessId()))) {
        wchar_t folder[MAX_PATH] = {};
        // The size is passed in bytes, not in characters, and the call writes the needed size back
        // into the same variable.
        DWORD size = sizeof folder;
        if (!::GetPrinterDriverDirectoryW(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(folder), size, &size)) return;
        // The spooler looks for a driver's files in its own driver directory, so the description
        // has to be written there before the driver is added; pDataFile below then names it
        // without a path.
        const std::wstring description = std::wstring(folder) + L"\\zyrtest.ppd";
        HANDLE file = ::CreateFileW(description.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE) return;
        DWORD written = 0;
        ::WriteFile(file, kPageDescription, static_cast<DWORD>(std::strlen(kPageDescription)), &written, nullptr);
        ::CloseHandle(file);
        DRIVER_INFO_3W driver{};
        driver.cVersion = 3;
        driver.pName = const_cast<wchar_t*>(L"Zyr test PostScript");
        driver.pDriverPath = const_cast<wchar_t*>(L"wineps.drv");
        driver.pDataFile = const_cast<wchar_t*>(L"zyrtest.ppd");
        driver.pConfigFile = const_cast<wchar_t*>(L"wineps.drv");
        driver.pDefaultDataType = const_cast<wchar_t*>(L"RAW");
        if (!::AddPrinterDriverW(nullptr, 3, reinterpret_cast<BYTE*>(&driver))) return;
        PRINTER_INFO_2W printer{};
        printer.pPrinterName = const_cast<wchar_t*>(Wide(name_));
        printer.pPortName = const_cast<wchar_t*>(L"FILE:");
        printer.pDriverName = driver.pName;
        printer.pPrintProcessor = const_cast<wchar_t*>(L"winprint");
        printer.pDatatype = const_cast<wchar_t*>(L"RAW");
        // The returned handle only gives access to the printer; closing it leaves the printer
        // installed until DeletePrinter.
        HANDLE added = ::AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&printer));
        if (added != nullptr) ::ClosePrinter(added);
        installed_ = added != nullptr;
    }
    // Deleting takes an open handle, and that handle still has to be closed afterwards.
    ~FilePrinter() {
        HANDLE printer = nullptr;
        if (installed_ && ::OpenPrinterW(const_cast<wchar_t*>(Wide(name_)), &printer, nullptr)) {
            ::DeletePrinter(printer);
            ::ClosePrinter(printer);
        }
    }
    // A copy would delete the same printer a second time.
    FilePrinter(const FilePrinter&) = delete;
    FilePrinter& operator=(const FilePrinter&) = delete;

    bool Installed() const { return installed_; }
    const cl::ustring& Name() const { return name_; }

private:
    // Widens char by char, which is right for ASCII only; here it gets the digits of a process id.
    static cl::ustring ToU16(const std::string& text) { return cl::ustring(text.begin(), text.end()); }
    // wchar_t is 16 bits wide on Windows, so the UTF-16 text can be passed on in place. The
    // pointer is good only while the string lives unchanged.
    static const wchar_t* Wide(const cl::ustring& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }

    // Sizes are in points, 72 to the inch. The imageable area leaves 18 points free on each side:
    // 595 - 18 = 577 across and 842 - 18 = 824 up.
    static constexpr const char* kPageDescription = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "ZYRTEST.PPD"
*Manufacturer: "Zyr"
*Product: "(Zyr test)"
*ModelName: "Zyr test"
*ShortNickName: "Zyr test"
*NickName: "Zyr test"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*DefaultResolution: 300dpi
*OpenUI *PageSize/Page Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*DefaultImageableArea: A4
*ImageableArea A4/A4: "18 18 577 824"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
)ppd";

    cl::ustring name_;
    bool installed_ = false;
};

// A printer that passes everything on and counts the pages.
class CountingPrinter final : public cl::TPrinter {
public:
    explicit CountingPrinter(cl::TPrinter& printer) : printer_(printer) {}
    void BeginDoc() override {
        // Passed on before counting, so a document that fails to begin leaves pages as it was.
        printer_.BeginDoc();
        pages = 1;
    }
    void NewPage() override {
        printer_.NewPage();
        ++pages;
    }
    void EndDoc() override { printer_.EndDoc(); }
    cl::TCanvas& Canvas() override { return printer_.Canvas(); }
    int PageWidth() const override { return printer_.PageWidth(); }
    int PageHeight() const override { return printer_.PageHeight(); }

    int pages = 0;

private:
    // Held by reference: the wrapped printer must outlive this one.
    cl::TPrinter& printer_;
};

} // namespace

TEST(TransferPrint, ATreeThreePagesWidePrintsRowsOfThreePages) {
    TwoTrees t;
    t.left->SetBounds(10, 10, 250, 150);
    for (int tag = 0; tag < 4; ++tag) t.left->AddTagged(nullptr, tag);
    const cl::TRect treeRect = t.left->GetTreeRect();
    // More than 200 and at most 300 pixels on pages 100 wide makes exactly three pages across;
    // outside that range the count expected below would not hold.
    ASSERT_GT(treeRect.Width(), 200);
    ASSERT_LE(treeRect.Width(), 300);
    // The printer's text is as high as the screen's, so a page covers as
    // many tree pixels as it has.
    RecordingPrinter printer(100, (treeRect.Height() + 1) / 2);
    // Kept to check that printing leaves the tree's own color as it was.
    const cl::TColor color = t.left->Color();
    t.left->Print(&printer, false);
    EXPECT_EQ(printer.documents, 1);
    EXPECT_EQ(printer.ended, 1);
    EXPECT_EQ(printer.pages, 2 * 3);
    EXPECT_EQ(t.left->Color(), color);
    // A count above zero would mean that printing left an update open.
    EXPECT_EQ(t.left->UpdateCount(), 0u);
}

// Guards the edge of the page division: a picture that fills its page to the last pixel must not
// bring a second, empty page with it.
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
    // Fills each row with red once it is painted, so a red pixel on the page shows where a row
    // landed, whatever the tree itself drew there.
    tree.OnAfterItemPaint = [&](TBaseVTree&, cl::TCanvas& canvas, PVNode, const cl::TRect& itemRect) {
        ++rowsPainted;
        canvas.Brush().SetColor(cl::clRed);
        canvas.FillRect(itemRect);
    };
    const cl::TRect treeRect = tree.GetTreeRect();
    // Room for the rows, the header of 20 and one line more, so that everything falls on one page
    // and can be read from the one bitmap.
    RecordingPrinter printer(treeRect.Width(), treeRect.Height() + 20 + 1);
    tree.Print(&printer, true);
    EXPECT_EQ(printer.pages, 1);
    EXPECT_EQ(rowsPainted, 3);
    const cl::PixelBuffer pixels = printer.Page().ToPixelBuffer();
    std::vector<std::uint32_t> rgb;
    // The mask drops the top byte of each 32-bit pixel and keeps its 24 bits of color.
    for (int y = 0; y < pixels.Height(); ++y)
        for (int x = 0; x < pixels.Width(); ++x) rgb.push_back(pixels.Pixel(x, y) & 0xFFFFFF);
    EXPECT_TRUE(testing_support::ScreenCapture::FromPixels(pixels.Width(), pixels.Height(), rgb)
                    .SavePng(testing_support::ScreenshotPath("treeview/print-header-and-rows.png")));
    // The header takes the top; the rows follow it, the space below them
    // stays white.
    const int rowHeight = static_cast<int>(tree.DefaultNodeHeight());
    // Halfway down the header of 20; red here would mean that the rows start at the top of the
    // page and cover the header.
    EXPECT_NE(cl::clRed, printer.Page().Canvas().Pixel(40, 10));
    // The middle of the first row, then of the third. With rows 18 high, for example, these are y
    // = 20 + 9 = 29 and y = 20 + 36 + 9 = 65.
    EXPECT_EQ(cl::clRed, printer.Page().Canvas().Pixel(40, 20 + rowHeight / 2));
    EXPECT_EQ(cl::clRed, printer.Page().Canvas().Pixel(40, 20 + 2 * rowHeight + rowHeight / 2));
}

TEST(TransferPrint, APaintHandlerThatRaisesWhilePrintingLeavesTheTreeWholeAndPaintable) {
    // Each handler raises the first time only; afterwards the tree prints
    // and paints again, so the handler is called again.
    using Raise = std::function<void()>;
    struct Case {
        const char* name;
        // Puts the raising function behind one event of the tree, so that a single loop body can
        // test events of different signatures.
        std::function<void(TagTree&, Raise)> hook;
    };
    const Case cases[] = {
        {"OnBeforePaint",
         [](TagTree& tree, Raise raise) { tree.OnBeforePaint = [raise](TBaseVTree&, cl::TCanvas&) { raise(); }; }},
        {"OnBeforeItemPaint",
         [](TagTree& tree, Raise raise) {
             tree.OnBeforeItemPaint = [raise](TBaseVTree&, cl::TCanvas&, PVNode, const cl::TRect&, bool&) { raise(); };
         }},
        {"OnAfterCellPaint",
         [](TagTree& tree, Raise raise) {
             tree.OnAfterCellPaint = [raise](TBaseVTree&, cl::TCanvas&, PVNode, TColumnIndex, const cl::TRect&) {
                 raise();
             };
         }},
        {"OnPaintBackground",
         [](TagTree& tree, Raise raise) {
             tree.OnPaintBackground = [raise](TBaseVTree&, cl::TCanvas&, const cl::TRect&, bool&) { raise(); };
         }},
        {"OnAfterPaint",
         [](TagTree& tree, Raise raise) { tree.OnAfterPaint = [raise](TBaseVTree&, cl::TCanvas&) { raise(); }; }},
        {"OnHeaderDraw",
         [](TagTree& tree, Raise raise) {
             tree.OnHeaderDraw = [raise](TVTHeader&, cl::TCanvas&, TVTreeColumn*, const cl::TRect&, bool, bool,
                                         TVTDropMarkMode) { raise(); };
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New trees for each case, so no handler or state of the case before is left.
        TwoTrees t;
        t.form->Show();
        TagTree& tree = *t.left;
        tree.Header().Columns().Add().SetWidth(150);
        // The column's owner-draw style and the header's hoOwnerDraw go together; the OnHeaderDraw
        // case relies on both to have its handler called.
        tree.Header().Columns()[0].SetStyle(TVTreeColumnStyle::vsOwnerDraw);
        tree.Header().SetOptions(tree.Header().Options() + TVTHeaderOptions{hoVisible, hoOwnerDraw});
        // Few rows: the empty area below them is painted too.
        for (int tag = 0; tag < 3; ++tag) tree.AddTagged(nullptr, tag);
        int calls = 0;
        c.hook(tree, [&calls] {
            // Counts before it raises, so the failing call is number 1 and every later call
            // returns normally.
            if (++calls == 1) throw std::runtime_error("painting failed");
        });
        const cl::TColor color = tree.Color();
        const cl::TFontQuality quality = tree.Font().Quality();
        const cl::TRect treeRect = tree.GetTreeRect();
        RecordingPrinter printer(treeRect.Width(), treeRect.Height() + tree.Header().Height() + 1);

        EXPECT_THROW(tree.Print(&printer, true), std::runtime_error);
        // One call only: the exception ended the painting at once instead of being swallowed and
        // followed by more calls.
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(tree.TreeStates().Contains(tsPainting));
        EXPECT_EQ(tree.UpdateCount(), 0u);
        EXPECT_EQ(tree.Color(), color);
        EXPECT_EQ(tree.Font().Quality(), quality);
        // The handlers run before the document is begun, so a failure among them leaves no open
        // job on the printer.
        EXPECT_EQ(printer.documents, 0);

        tree.Print(&printer, true);
        EXPECT_EQ(printer.documents, 1);
        EXPECT_EQ(printer.ended, 1);
        const int printed = calls;
        // The count still includes the failed call, so only a value above 1 proves that this print
        // reached the handler.
        EXPECT_GT(printed, 1) << "the print after the failed one never called the handler";
        tree.Repaint();
        EXPECT_GT(calls, printed) << "the window's paint never called the handler";
        EXPECT_FALSE(tree.TreeStates().Contains(tsPainting));
    }
}

TEST(TransferPrint, ATreePrintedOnTheSpoolersPrinterIsOneJobOfItsPages) {
    // Declared first and so destroyed last, after the PlatformPrinter that uses the installed
    // printer by name.
    FilePrinter installed;
    if (!installed.Installed()) GTEST_SKIP() << "the system offers no PostScript driver to print to a file with";
    TwoTrees t;
    // Taller than a page, whatever the printer's scale.
    for (int tag = 0; tag < 600; ++tag) t.left->AddTagged(nullptr, tag);
    const std::string output = testing_support::TempDir() + "\\tree.ps";
    cl::PlatformPrinter printer(installed.Name());
    printer.SetTitle(u"Zyr tree");
    printer.SetOutputFile(cl::Utf8Decode(output));
    // Sits between the tree and the real printer to learn the page count that the job file is
    // compared with.
    CountingPrinter counting(printer);
    t.left->Print(&counting, false);
    EXPECT_FALSE(printer.Printing());
    // With a single page the test would not show that the pages stay together in one job.
    ASSERT_GE(counting.pages, 2);
    const std::string job = testing_support::ReadFileBytes(output);
    ASSERT_FALSE(job.empty());
    EXPECT_NE(job.find("%%Title: Zyr tree"), std::string::npos);
    std::smatch pages;
    // The pattern asks for digits, so a header line that puts the count off with "(atend)" is
    // passed over and the line with the number is found.
    ASSERT_TRUE(std::regex_search(job, pages, std::regex("%%Pages: ([0-9]+)")));
    EXPECT_EQ(std::stoi(pages[1]), counting.pages);
}

TEST(TransferPrint, APrinterThatIsNotThereIsNamedInTheError) {
    cl::PlatformPrinter printer(u"No such printer of Zyr");
    // Caught by hand rather than with EXPECT_THROW, because the message is checked too: it must
    // carry the printer's name.
    try {
        printer.BeginDoc();
        FAIL() << "a document began on a printer that is not there";
    } catch (const cl::EPrinter& error) {
        EXPECT_NE(error.Message().find(u"No such printer of Zyr"), cl::ustring::npos);
    }
    // The failed start must not leave the printer believing that a document is open.
    EXPECT_FALSE(printer.Printing());
}
