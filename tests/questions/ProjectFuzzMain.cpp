// libFuzzer entry for the project loader with its data file and the exports
// (built with clang only).
#include "tests/questions/ProjectFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const cl::ustring folder = [] {
        const cl::ustring path = cl::TemporaryDir() + u"zyr-project-fuzz" + cl::PathDelim;
        cl::ForceDirectories(path);
        return path;
    }();
    RunProjectFuzzInput(data, size, folder);
    return 0;
}
