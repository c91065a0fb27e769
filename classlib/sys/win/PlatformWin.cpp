#include "classlib/sys/Platform.h"

#include "classlib/text/win/WideText.h"
#include <windows.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <thread>

namespace cl {

ustring PlatformLocaleLanguageName() {
    wchar_t buffer[16] = {};
    const int n = GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SABBREVLANGNAME, buffer, 16);
    if (n <= 1) return u"ENU";
    return FromWide(buffer, static_cast<std::size_t>(n - 1));
}

std::size_t UsableCores() {
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) && process != 0)
        return static_cast<std::size_t>(std::popcount(static_cast<std::uint64_t>(process)));
    return std::max(1u, std::thread::hardware_concurrency());
}

} // namespace cl
