/*
 * Answers the platform questions on POSIX systems: a fixed language name and version, the
 * processors open to this process, and debug lines written to standard error.
 */
#include "classlib/sys/Platform.h"

#include "classlib/text/Utf8.h"

#include <algorithm>
#include <cstdio>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

namespace cl {

ustring PlatformLocaleLanguageName() {
    return u"ENU";
}

std::size_t UsableCores() {
#ifdef __linux__
    cpu_set_t cores;
    // A restricted affinity mask lowers the count; a failed call falls through to the hardware
    // count.
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(1, CPU_COUNT(&cores));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

OsVersion PlatformVersion() {
    return {4, 0, 0};
}

void DebugOutput(ustring_view line) {
    const astring bytes = Utf8Encode(line);
    std::fprintf(stderr, "%s\n", bytes.c_str());
}

} // namespace cl
