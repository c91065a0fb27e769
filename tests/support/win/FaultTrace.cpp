// Linked into every Windows test program: an access violation is written to
// the error output, with the frames that led to it, before anything handles
// it. Wine drops an exception that leaves a window procedure and says no
// more than that it did (the test command fails on that line); these lines
// say where. scripts/symbolize turns them into function names.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cwchar>

namespace {

// "  at module.exe+0x1234" for one return address.
void WriteFrame(const void* address) {
    // Wine's callback frames leave words on the stack that are no addresses.
    if (reinterpret_cast<std::uintptr_t>(address) < 0x10000) return;
    HMODULE module = nullptr;
    wchar_t path[MAX_PATH] = L"?";
    if (::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                             static_cast<LPCWSTR>(address), &module))
        ::GetModuleFileNameW(module, path, MAX_PATH);
    const wchar_t* slash = std::wcsrchr(path, L'\\');
    const auto offset = reinterpret_cast<const char*>(address) - reinterpret_cast<const char*>(module);
    std::fprintf(stderr, "  at %ls+0x%llx\n", slash ? slash + 1 : path, static_cast<unsigned long long>(offset));
}

LONG CALLBACK TraceFault(EXCEPTION_POINTERS* info) {
    if (info->ExceptionRecord->ExceptionCode != EXCEPTION_ACCESS_VIOLATION) return EXCEPTION_CONTINUE_SEARCH;
    std::fprintf(stderr, "access violation (%s of %p):\n",
                 info->ExceptionRecord->ExceptionInformation[0] ? "write" : "read",
                 reinterpret_cast<void*>(info->ExceptionRecord->ExceptionInformation[1]));
    WriteFrame(info->ExceptionRecord->ExceptionAddress);
    void* frames[48];
    const USHORT count = ::RtlCaptureStackBackTrace(0, 48, frames, nullptr);
    for (USHORT i = 0; i < count; ++i) WriteFrame(frames[i]);
    std::fflush(stderr);
    return EXCEPTION_CONTINUE_SEARCH;
}

const PVOID faultTrace = ::AddVectoredExceptionHandler(1, TraceFault);

} // namespace
