// One fuzz input through the scanner (lenient message list) and through a
// definition reader with the project loader's limit of one error. Shared by the
// seeded random test and the coverage-guided fuzzer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace scanner_test {

struct FuzzOutcome {
    // Empty when every bound held; otherwise what broke.
    std::string violation;
    int tokens = 0;
    int readerSteps = 0;
};

FuzzOutcome RunScannerFuzzInput(const std::uint8_t* data, std::size_t size);

} // namespace scanner_test
