// The scan options the variable scan's tests run under: the defaults of a new
// settings object and the three ways the tests change them.
#pragma once

#include "app/model/scan/ScanOptions.h"

namespace zyr {

// The default options of a new settings object.
inline ScanOptions ScanDefaults() {
    return ScanOptions::From(TZyrUser());
}

inline ScanOptions ScanSkippingLabels() {
    ScanOptions options = ScanDefaults();
    options.FSkipValList = true;
    return options;
}

inline ScanOptions ScanWithoutPatterns() {
    ScanOptions options = ScanDefaults();
    options.FCustomMiss = false;
    return options;
}

inline ScanOptions ScanWithRowTwo() {
    ScanOptions options = ScanDefaults();
    options.FCustomMissArr[1].enabled = true;
    return options;
}

} // namespace zyr
