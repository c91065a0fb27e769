// Late-bound access to Excel's automation server and the clipboard, the only
// platform calls of the workbook export. The platform gives a real one where
// Excel is registered; tests give a recording one.
#pragma once

#include "base/export/AutomationObject.h"

#include <memory>

namespace xw {

class ExcelAutomationHost {
public:
    virtual ~ExcelAutomationHost() = default;
    // Starts Excel; raises cl::EOleError when it cannot.
    virtual std::shared_ptr<AutomationObject> StartExcel() = 0;
    virtual void SetClipboardText(const cl::ustring& text) = 0;
    virtual void ClearClipboard() = 0;
};

} // namespace xw
