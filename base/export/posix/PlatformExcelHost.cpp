#include "base/export/ExcelAutomationPlatform.h"

std::unique_ptr<ExcelAutomationHost> CreatePlatformExcelHost() {
    return nullptr;
}
