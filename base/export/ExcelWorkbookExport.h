// The workbook export driven through Excel's automation server: the calls, their
// order and arguments that build the two sheets by pasting tab-separated rows.
// Refers to the host, the data file and the progress; owns none of them.
#pragma once

#include "base/TXWProgress.h"
#include "base/export/ExcelAutomationHost.h"
#include "base/spss/TXWSPSS.h"

namespace xw {

class ExcelWorkbookExport {
public:
    ExcelWorkbookExport(ExcelAutomationHost& host, const TXWSPSS& spss, TXWProgress* progress)
        : host_(host), spss_(spss), progress_(progress) {}

    // Excel saves to a temporary file beside the target, which then replaces
    // the target through the safe writer. Excel's settings are restored and
    // Excel quits also when a step fails.
    void Run(const cl::ustring& fileName);

private:
    void BuildSheets(AutomationObject& excel, const cl::ustring& savePath);
    void PasteRows(AutomationObject& sheet, const cl::ustring& text);

    ExcelAutomationHost& host_;
    const TXWSPSS& spss_;
    TXWProgress* progress_;
};

} // namespace xw
