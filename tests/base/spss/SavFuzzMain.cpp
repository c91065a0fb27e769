// libFuzzer entry for the reader and the case decoder (built with clang only).
#include "tests/base/spss/SavFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RunSavFuzzInput(data, size);
    return 0;
}
