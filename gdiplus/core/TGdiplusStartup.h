// GDI+ for the whole process: the program's entry point owns one start-up
// object that outlives every window and every wrapper. GDI+ runs without its
// background thread, so on the oldest Windows versions the notification hook
// is called here. A wrapper allocated before start-up starts GDI+ itself.
#pragma once

#include "gdiplus/core/GdiplusApi.h"

#include <cstddef>

namespace gdip {

class TGdiplusStartup {
public:
    // Starts GDI+ unless it already runs; the first object of the process
    // takes over a start made by an early allocation.
    TGdiplusStartup();
    // The last object shuts GDI+ down.
    ~TGdiplusStartup();
    TGdiplusStartup(const TGdiplusStartup&) = delete;
    TGdiplusStartup& operator=(const TGdiplusStartup&) = delete;

    static bool Started() noexcept;
    // What GdiplusStartup answered last time it was called.
    static Status StartupStatus() noexcept;
    static ULONG_PTR Token() noexcept;
    // Non-zero only when the notification hook was called.
    static ULONG_PTR HookToken() noexcept;

    // Memory from GDI+ for a wrapper object: when GDI+ answers nothing it is
    // not running yet, so it is started and asked again. The allocation
    // function is GdipAlloc unless a test hands in its own.
    using Allocator = void* (*)(std::size_t);
    static void* Allocate(std::size_t size, Allocator allocate = nullptr);

    // True when the Windows major version is above 5 (Vista and later).
    static bool IsWindowsMajorAbove5();
};

} // namespace gdip
