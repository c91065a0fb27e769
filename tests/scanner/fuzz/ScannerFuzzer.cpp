// Coverage-guided fuzzing of the scanner and the data-script reader (libFuzzer).
#include "tests/scanner/script/ScannerFuzzTarget.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const scanner_test::FuzzOutcome outcome = scanner_test::RunScannerFuzzInput(data, size);
    if (!outcome.violation.empty()) {
        std::fputs(outcome.violation.c_str(), stderr);
        std::abort();
    }
    return 0;
}
