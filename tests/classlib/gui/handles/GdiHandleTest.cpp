// The handle and selection wrappers: each is move-only, frees or undoes exactly
// once, and moving hands the duty on.
#include "classlib/core/Exception.h"
#include "classlib/gui/handles/ClientDC.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/PaintDC.h"
#include "classlib/gui/handles/SavedDC.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/handles/WindowDC.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

namespace {

// True when T cannot be copied and both of its moves are noexcept. A copy would leave two owners
// that free the same handle, and a move that could throw might lose the handle halfway.
template <class T>
constexpr bool MoveOnly = !std::is_copy_constructible_v<T> && !std::is_copy_assignable_v<T> &&
                          std::is_nothrow_move_constructible_v<T> && std::is_nothrow_move_assignable_v<T>;

// Checked by the compiler, so a wrapper that becomes copyable stops the build and not just a test.
static_assert(MoveOnly<cl::UniqueFont> && MoveOnly<cl::UniquePen> && MoveOnly<cl::UniqueBrush> &&
              MoveOnly<cl::UniqueBitmap> && MoveOnly<cl::UniqueRegion> && MoveOnly<cl::UniquePalette> &&
              MoveOnly<cl::UniqueMemoryDC> && MoveOnly<cl::UniqueIcon> && MoveOnly<cl::UniqueCursor> &&
              MoveOnly<cl::UniqueMenu> && MoveOnly<cl::UniqueImageList>);
// These wrappers undo something instead of deleting an object, and undoing twice would be just as
// wrong.
static_assert(MoveOnly<cl::ClientDC> && MoveOnly<cl::WindowDC> && MoveOnly<cl::PaintDC> &&
              MoveOnly<cl::ObjectSelection> && MoveOnly<cl::SavedDC>);

// GetObjectType answers 0 for a handle that is no longer a GDI object, which lets the tests see
// whether a delete took place.
bool IsGdiObject(HGDIOBJ object) {
    return ::GetObjectType(object) != 0;
}

// STATIC is a window class that Windows provides, so none has to be registered. The window is
// never shown, and the caller has to destroy it.
HWND CreatePlainWindow() {
    return ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 40, 30, nullptr, nullptr, nullptr, nullptr);
}

} // namespace

TEST(UniqueHandle, FreesOnceAndMovesTheDuty) {
    const HBRUSH brush = ::CreateSolidBrush(RGB(1, 2, 3));
    {
        cl::UniqueBrush first(brush);
        cl::UniqueBrush second(std::move(first));
        EXPECT_FALSE(first);
        EXPECT_EQ(second.Get(), brush);
        cl::UniqueBrush third;
        third = std::move(second);
        // Two moves have emptied first and second, and the brush must have survived both. At the
        // end of the block third frees it, while the other two have nothing to free.
        EXPECT_TRUE(IsGdiObject(brush));
    }
    EXPECT_FALSE(IsGdiObject(brush));
}

TEST(UniqueHandle, ResetFreesTheOldAndReleaseGivesItAway) {
    const HPEN a = ::CreatePen(PS_SOLID, 1, 0);
    const HPEN b = ::CreatePen(PS_SOLID, 2, 0);
    cl::UniquePen pen(a);
    pen.Reset(b);
    // Reset frees the old pen at once and does not wait for the wrapper's end.
    EXPECT_FALSE(IsGdiObject(a));
    // Release gives the handle back without freeing it, so from here on the test has to delete b.
    EXPECT_EQ(pen.Release(), b);
    EXPECT_FALSE(pen);
    EXPECT_TRUE(IsGdiObject(b));
    ::DeleteObject(b);
}

TEST(UniqueHandle, UserHandlesAreDestroyed) {
    const HMENU menu = ::CreatePopupMenu();
    { cl::UniqueMenu owned(menu); }
    EXPECT_FALSE(::IsMenu(menu));

    const HIMAGELIST list = ::ImageList_Create(16, 16, ILC_COLOR32, 1, 1);
    cl::UniqueImageList images(list);
    cl::UniqueImageList moved(std::move(images));
    // The list still answers with a count, so the move did not destroy it.
    EXPECT_EQ(::ImageList_GetImageCount(moved.Get()), 0);

    // The system icon is shared and must not be destroyed, so the wrapper gets a copy of its own.
    const HICON icon = ::CopyIcon(::LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION)));
    ASSERT_NE(icon, nullptr);
    cl::UniqueIcon ownedIcon(icon);
    // GetIconInfo creates two bitmaps for the caller, which have to be deleted here.
    ICONINFO info{};
    EXPECT_TRUE(::GetIconInfo(ownedIcon.Get(), &info));
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
}

TEST(ObjectSelection, PutsThePreviousObjectBackIntoTheSameDC) {
    cl::UniqueMemoryDC dc(::CreateCompatibleDC(nullptr));
    const HGDIOBJ original = ::GetCurrentObject(dc.Get(), OBJ_BRUSH);
    // The brush is declared before the selection and so outlives it. GDI does not allow a brush to
    // be deleted while it is selected into a DC.
    cl::UniqueBrush red(::CreateSolidBrush(RGB(255, 0, 0)));
    {
        cl::ObjectSelection selection(dc.Get(), red.Get());
        EXPECT_EQ(::GetCurrentObject(dc.Get(), OBJ_BRUSH), red.Get());
        cl::ObjectSelection moved(std::move(selection));
        // An inactive selection does nothing at its end. Otherwise the old brush would come back
        // while the moved selection still counts on the red one.
        EXPECT_FALSE(selection.Active());
        EXPECT_EQ(::GetCurrentObject(dc.Get(), OBJ_BRUSH), red.Get());
        cl::ObjectSelection other;
        other = std::move(moved);
        EXPECT_EQ(other.DC(), dc.Get());
    }
    // Only the last holder, other, put the brush back, although three selections ended with the
    // block.
    EXPECT_EQ(::GetCurrentObject(dc.Get(), OBJ_BRUSH), original);
    // Once back, the brush is free to be deleted.
    EXPECT_TRUE(::DeleteObject(red.Release()));
}

TEST(ObjectSelection, RestoreIsIdempotent) {
    cl::UniqueMemoryDC dc(::CreateCompatibleDC(nullptr));
    const HGDIOBJ original = ::GetCurrentObject(dc.Get(), OBJ_PEN);
    cl::UniquePen pen(::CreatePen(PS_SOLID, 3, 0));
    cl::ObjectSelection selection(dc.Get(), pen.Get());
    selection.Restore();
    ::SelectObject(dc.Get(), ::GetStockObject(WHITE_PEN));
    // The white pen was selected by hand after the first Restore. A second Restore that really ran
    // would replace it with the DC's original pen.
    selection.Restore();
    EXPECT_EQ(::GetCurrentObject(dc.Get(), OBJ_PEN), ::GetStockObject(WHITE_PEN));
    ::SelectObject(dc.Get(), original);
}

TEST(SavedDC, RestoresTheSavedState) {
    cl::UniqueMemoryDC dc(::CreateCompatibleDC(nullptr));
    ::SetTextColor(dc.Get(), RGB(1, 2, 3));
    {
        cl::SavedDC saved(dc.Get());
        ::SetTextColor(dc.Get(), RGB(9, 9, 9));
        cl::SavedDC moved(std::move(saved));
        // The colour set after the save is still there, so the move itself restores nothing.
        EXPECT_EQ(::GetTextColor(dc.Get()), RGB(9, 9, 9));
    }
    // Just one of the two objects restores the DC, which brings back the colour from before the
    // save.
    EXPECT_EQ(::GetTextColor(dc.Get()), RGB(1, 2, 3));
}

TEST(ClientDC, LendsAndGivesBackTheWindowsDC) {
    const HWND window = CreatePlainWindow();
    ASSERT_NE(window, nullptr);
    {
        cl::ClientDC dc(window);
        EXPECT_NE(dc.Handle(), nullptr);
        EXPECT_EQ(::WindowFromDC(dc.Handle()), window);
        cl::ClientDC moved(std::move(dc));
        // The moved-from object holds no DC, so only the new one gives it back to the window.
        EXPECT_EQ(dc.Handle(), nullptr);
        EXPECT_EQ(moved.Window(), window);
    }
    // Without a window the DC is that of the screen, which a device query such as the colour depth
    // can confirm.
    cl::ClientDC screen;
    EXPECT_GT(::GetDeviceCaps(screen.Handle(), BITSPIXEL), 0);
    ::DestroyWindow(window);
}

TEST(LentDC, TryGetAnswersAnEmptyDCInsteadOfRaising) {
    const HWND gone = CreatePlainWindow();
    ASSERT_NE(gone, nullptr);
    ::DestroyWindow(gone);
    // The handle is kept after its window was destroyed, so no DC can be had for it. The
    // constructor reports that with an exception, TryGet with an object that tests as false.
    EXPECT_THROW(cl::ClientDC{gone}, cl::EOutOfResources);
    EXPECT_FALSE(cl::ClientDC::TryGet(gone));
    EXPECT_FALSE(cl::ClientDC::TryGet(gone, DCX_CACHE | DCX_CLIPSIBLINGS));
    EXPECT_FALSE(cl::WindowDC::TryGet(gone));
    const HWND window = CreatePlainWindow();
    ASSERT_NE(window, nullptr);
    {
        // The flags choose the overload that passes them on when it asks for the DC. The inner
        // block gives the DC back before the window is destroyed.
        const cl::ClientDC dc = cl::ClientDC::TryGet(window, DCX_CACHE | DCX_CLIPSIBLINGS);
        ASSERT_TRUE(dc);
        EXPECT_EQ(::WindowFromDC(dc.Handle()), window);
    }
    ::DestroyWindow(window);
}

TEST(WindowDC, CoversTheWholeWindow) {
    // The two border styles push the client area inwards. Without them both origins would be the
    // same, and the check could not tell a window DC from a client DC.
    const HWND window = ::CreateWindowExW(WS_EX_CLIENTEDGE, L"STATIC", L"", WS_POPUP | WS_BORDER, 0, 0, 40, 30, nullptr,
                                          nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    {
        cl::WindowDC dc(window);
        // Its origin is the window's corner, outside the framed client area.
        RECT bounds{};
        ::GetWindowRect(window, &bounds);
        POINT origin{};
        ::GetDCOrgEx(dc.Handle(), &origin);
        EXPECT_EQ(origin.x, bounds.left);
        EXPECT_EQ(origin.y, bounds.top);
        POINT client{};
        ::ClientToScreen(window, &client);
        // The client area starts to the right of the DC's origin, so the DC includes the frame.
        EXPECT_GT(client.x, origin.x);
        cl::WindowDC moved(std::move(dc));
        EXPECT_EQ(dc.Handle(), nullptr);
        EXPECT_EQ(moved.Window(), window);
    }
    ::DestroyWindow(window);
}

TEST(PaintDC, BracketsOnePaint) {
    const HWND window = CreatePlainWindow();
    ASSERT_NE(window, nullptr);
    ::InvalidateRect(window, nullptr, FALSE);
    {
        cl::PaintDC paint(window);
        EXPECT_NE(paint.Handle(), nullptr);
        // The paint must be ended once, by the object that holds it last.
        cl::PaintDC moved(std::move(paint));
        EXPECT_EQ(paint.Handle(), nullptr);
        EXPECT_EQ(moved.Window(), window);
    }
    // EndPaint validated the window: nothing is left to paint.
    RECT update{};
    EXPECT_FALSE(::GetUpdateRect(window, &update, FALSE));
    ::DestroyWindow(window);
}
