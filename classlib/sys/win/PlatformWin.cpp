/*
 * Asks Windows for the user's language abbreviation, the processors open to this process and the
 * system version, and sends debug lines to the debugger. The queries that can fail have a
 * fallback.
 */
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
    // The returned length counts the terminating null: 0 is a failure and 1 an empty name, while
    // "ENU" returns 4 and keeps 3 characters.
    if (n <= 1) return u"ENU";
    return FromWide(buffer, static_cast<std::size_t>(n - 1));
}

std::size_t UsableCores() {
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    // Each set bit is one processor, so a mask of binary 1011 gives 3. A zero mask would count
    // none and goes to the fallback.
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) && process != 0)
        return static_cast<std::size_t>(std::popcount(static_cast<std::uint64_t>(process)));
    return std::max(1u, std::thread::hardware_concurrency());
}

OsVersion PlatformVersion() {
    // The system's own record, read from ntdll: the documented query answers
    // what the program's manifest declares, and warns as deprecated.
    using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOW*);
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    if (ntdll == nullptr) return {};
    const auto entry = reinterpret_cast<void (*)()>(GetProcAddress(ntdll, "RtlGetVersion"));
    if (entry == nullptr) return {};
    OSVERSIONINFOW info{};
    // The call expects the structure's size to be filled in beforehand.
    info.dwOSVersionInfoSize = sizeof(info);
    if (reinterpret_cast<RtlGetVersionFn>(entry)(&info) != 0) return {};
    return {static_cast<int>(info.dwMajorVersion), static_cast<int>(info.dwMinorVersion),
            static_cast<int>(info.dwPlatformId)};
}

void DebugOutput(ustring_view line) {
    ustring text(line);
    text += u"\r\n";
    OutputDebugStringW(WideText(text));
}

} // namespace cl
