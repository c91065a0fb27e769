/*
 * Supplies no Excel host on this platform: the factory returns null.
 */
#include "base/export/ExcelAutomationPlatform.h"

namespace xw {

std::unique_ptr<ExcelAutomationHost> CreatePlatformExcelHost() {
    return nullptr;
}

} // namespace xw
