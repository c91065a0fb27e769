// Move-only ownership of one GDI or USER handle that is freed by a single call
// (fonts, pens, brushes, bitmaps, regions, memory DCs, icons, cursors, menus,
// image lists). The owner frees it on destruction or Reset; Release hands it on.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <utility>

namespace cl {

template <class Handle, class Closer>
class UniqueHandle {
public:
    UniqueHandle() noexcept = default;
    explicit UniqueHandle(Handle handle) noexcept : handle_(handle) {}
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.Release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other) Reset(other.Release());
        return *this;
    }
    ~UniqueHandle() { Reset(); }

    Handle Get() const noexcept { return handle_; }
    explicit operator bool() const noexcept { return handle_ != nullptr; }

    // The handle, no longer owned.
    Handle Release() noexcept { return std::exchange(handle_, nullptr); }
    // Frees the owned handle (if any) and takes the new one.
    void Reset(Handle handle = nullptr) noexcept {
        const Handle old = std::exchange(handle_, handle);
        if (old && old != handle) Closer::Close(old);
    }

private:
    Handle handle_ = nullptr;
};

struct GdiObjectCloser {
    static void Close(HGDIOBJ handle) noexcept { ::DeleteObject(handle); }
};
struct MemoryDCCloser {
    static void Close(HDC dc) noexcept { ::DeleteDC(dc); }
};
struct IconCloser {
    static void Close(HICON icon) noexcept { ::DestroyIcon(icon); }
};
struct CursorCloser {
    static void Close(HCURSOR cursor) noexcept { ::DestroyCursor(cursor); }
};
struct MenuCloser {
    static void Close(HMENU menu) noexcept { ::DestroyMenu(menu); }
};
struct ImageListCloser {
    static void Close(HIMAGELIST list) noexcept { ::ImageList_Destroy(list); }
};
// An event, a thread or another kernel object.
struct KernelHandleCloser {
    static void Close(HANDLE handle) noexcept { ::CloseHandle(handle); }
};

using UniqueFont = UniqueHandle<HFONT, GdiObjectCloser>;
using UniquePen = UniqueHandle<HPEN, GdiObjectCloser>;
using UniqueBrush = UniqueHandle<HBRUSH, GdiObjectCloser>;
using UniqueBitmap = UniqueHandle<HBITMAP, GdiObjectCloser>;
using UniqueRegion = UniqueHandle<HRGN, GdiObjectCloser>;
using UniquePalette = UniqueHandle<HPALETTE, GdiObjectCloser>;
// A DC from CreateCompatibleDC or CreateDC (not one from GetDC: see ClientDC).
using UniqueMemoryDC = UniqueHandle<HDC, MemoryDCCloser>;
using UniqueIcon = UniqueHandle<HICON, IconCloser>;
using UniqueCursor = UniqueHandle<HCURSOR, CursorCloser>;
using UniqueMenu = UniqueHandle<HMENU, MenuCloser>;
using UniqueImageList = UniqueHandle<HIMAGELIST, ImageListCloser>;
using UniqueKernelHandle = UniqueHandle<HANDLE, KernelHandleCloser>;

} // namespace cl
