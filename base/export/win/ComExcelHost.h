// Excel's automation server reached by late binding (IDispatch by member name),
// and the clipboard the export pastes through. Holds the COM initialisation of
// the calling thread for its lifetime.
#pragma once

#include "base/export/ExcelAutomationHost.h"

namespace xw {

class ComExcelHost : public ExcelAutomationHost {
public:
    ComExcelHost();
    ~ComExcelHost() override;
    ComExcelHost(const ComExcelHost&) = delete;
    ComExcelHost& operator=(const ComExcelHost&) = delete;

    // Whether Excel's automation server is registered.
    bool ExcelRegistered() const;

    std::shared_ptr<AutomationObject> StartExcel() override;
    void SetClipboardText(const cl::ustring& text) override;
    void ClearClipboard() override;

private:
    bool uninitialize_ = false;
};

} // namespace xw
