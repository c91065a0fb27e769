/*
 * Supplies no Excel host on this platform: callers get null.
 */
#include "base/project/ExcelAutomationPlatform.h"

std::unique_ptr<ExcelAutomationHost> CreatePlatformExcelHost() {
    return nullptr;
}
