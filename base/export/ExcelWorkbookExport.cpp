/*
 * Drives Excel through its automation objects to make a workbook with a sheet of variables and a
 * sheet of value labels. Headers are put cell by cell, and the rows are pasted below them as
 * tab-separated text. Excel saves under a temporary name; once it has quit, the bytes are moved to
 * the requested file. Scope guards give Excel its settings back and quit it whether or not the
 * build succeeds.
 */
#include "base/export/ExcelWorkbookExport.h"

#include "base/XWLang.h"
#include "base/export/SavVariableListExport.h"
#include "classlib/core/ScopeGuard.h"
#include "classlib/io/MemoryStream.h"
#include "classlib/io/Paths.h"

namespace xw {

namespace {

// Excel's own enumeration values, written out because late binding passes plain numbers.
constexpr int xlWBATWorksheet = -4167;
constexpr int xlCenter = -4108;
constexpr int xlPasteAll = -4104;
constexpr int xlNone = -4142;
constexpr int xlWorkbookNormal = -4143;
constexpr int xlNoChange = 1;
constexpr int xlLocalSessionChanges = 2;

// Maps a header's index to its column, so a header may have at most seven cells.
const char16_t* const kColumnLetters = u"ABCDEFG";

// Tabs part the cells and a line break ends each row, so the paste spreads them over columns and
// rows.
cl::ustring RowsText(const std::vector<ExportRow>& rows) {
    cl::ustring text;
    for (const ExportRow& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) text += u'\t';
            text += row[i];
        }
        text += u"\r\n";
    }
    return text;
}

void PutHeaders(AutomationObject& sheet, const ExportRow& header) {
    sheet.Child(u"Rows", {1})->Put(u"HorizontalAlignment", xlCenter);
    for (std::size_t i = 0; i < header.size(); ++i) {
        sheet.Child(u"Range", {cl::ustring(1, kColumnLetters[i]) + u"1"})->Put(u"Value", header[i]);
    }
}

} // namespace

// The text must stay on the clipboard until the paste returns. Starting at A2 leaves row 1 to the
// headers.
void ExcelWorkbookExport::PasteRows(AutomationObject& sheet, const cl::ustring& text) {
    host_.SetClipboardText(text);
    sheet.Child(u"Range", {cl::ustring(u"A2")})->Call(u"PasteSpecial", {xlPasteAll, xlNone});
    host_.ClearClipboard();
}

void ExcelWorkbookExport::BuildSheets(AutomationObject& excel, const cl::ustring& savePath) {
    auto workbook = excel.Child(u"Workbooks")->Child(u"Add", {xlWBATWorksheet});
    if (progress_ != nullptr) progress_->SetTxt(PickLang(u"...zmienne", u"...variables"));
    auto first = workbook->Child(u"Worksheets", {1});
    first->Put(u"Name", cl::ustring(u"SPS"));
    PutHeaders(*first, VariableTableHeader());
    PasteRows(*first, RowsText(BuildVariableRows(spss_, progress_)));
    first->Child(u"Columns", {cl::ustring(u"A:G")})->Child(u"EntireColumn")->Call(u"AutoFit");
    first->Child(u"Columns", {cl::ustring(u"B:F")})->Put(u"HorizontalAlignment", xlCenter);
    // Freezing splits the window at the selected cell, so A2 freezes row 1 and no column; the
    // selection must come first.
    first->Child(u"Range", {cl::ustring(u"A2")})->Call(u"Select");
    excel.Child(u"ActiveWindow")->Put(u"FreezePanes", true);

    if (progress_ != nullptr) progress_->SetTxt(PickLang(u"...opisy wartości", u"...value labels"));
    // The left-out argument is the sheet to insert before, so that the next one, the sheet to
    // insert after, takes effect.
    auto second = workbook->Child(u"Worksheets")->Child(u"Add", {AutomationMissing{}, first});
    second->Put(u"Name", cl::ustring(u"VALUE_LISTS"));
    // Selecting a cell and freezing panes act on the active sheet.
    second->Call(u"Activate");
    PutHeaders(*second, ValueListTableHeader());
    const cl::ustring valueRows = RowsText(BuildValueListRows(spss_, progress_));
    // The text format must be in place before the paste, or Excel would turn a value such as "01"
    // into the number 1.
    second->Child(u"Columns", {cl::ustring(u"A:C")})->Put(u"NumberFormat", cl::ustring(u"@"));
    PasteRows(*second, valueRows);
    second->Child(u"Columns", {cl::ustring(u"A:C")})->Child(u"EntireColumn")->Call(u"AutoFit");
    second->Child(u"Columns", {cl::ustring(u"B")})->Put(u"HorizontalAlignment", xlCenter);
    second->Child(u"Range", {cl::ustring(u"A2")})->Call(u"Select");
    excel.Child(u"ActiveWindow")->Put(u"FreezePanes", true);

    // The workbook is saved with this sheet active and so opens on it.
    first->Call(u"Activate");
    if (progress_ != nullptr) progress_->SetTxt(PickLang(u"Zapisywanie pliku Excel...", u"Saving Excel file..."));
    workbook->Call(u"SaveAs", {savePath, xlWorkbookNormal, cl::ustring(), cl::ustring(), false, false, xlNoChange,
                               xlLocalSessionChanges, false});
}

void ExcelWorkbookExport::Run(const cl::ustring& fileName) {
    auto excel = host_.StartExcel();
    // Read before anything is changed, so that the guard can put the user's own value back.
    const AutomationValue sheetsInNewWorkbook = excel->Get(u"SheetsInNewWorkbook");
    const auto restoreAndQuit = [&excel, &sheetsInNewWorkbook] {
        excel->Put(u"ScreenUpdating", true);
        excel->Put(u"DisplayAlerts", true);
        excel->Put(u"SheetsInNewWorkbook", sheetsInNewWorkbook);
        excel->Call(u"Quit");
    };
    // For "a.xls" this is "a.xls.~xls", in the same folder.
    const cl::ustring savePath = fileName + u".~xls";
    {
        // A failed build leaves no half-saved copy; the guard declared last
        // runs first, so Excel has quit before the copy goes. When the build
        // fails, a failing quit is dropped: the step that failed first is the
        // one the user hears of.
        auto dropSaved = cl::MakeScopeGuard([&savePath] { cl::DeleteFile(savePath); });
        const auto quit = cl::MakeScopeGuard(restoreAndQuit);
        excel->Put(u"ScreenUpdating", false);
        // Keeps Excel from stopping at a question, such as whether to replace an existing file.
        excel->Put(u"DisplayAlerts", false);
        excel->Put(u"SheetsInNewWorkbook", 1);
        BuildSheets(*excel, savePath);
        // From here the saved copy is needed below; the quit guard still runs at the end of the
        // block.
        dropSaved.Dismiss();
    }
    // Read only after the block, when Excel has been told to quit and no longer needs the file.
    cl::MemoryStream saved;
    saved.LoadFromFile(savePath);
    cl::DeleteFile(savePath);
    saved.SaveToFile(fileName);
}

} // namespace xw
