// Where the workbook export finds Excel: the platform's automation server when
// Excel is registered there, else nothing and our own writer serves.
#pragma once

#include "base/export/ExcelAutomationHost.h"

#include <memory>

namespace xw {

std::unique_ptr<ExcelAutomationHost> CreatePlatformExcelHost();

} // namespace xw
