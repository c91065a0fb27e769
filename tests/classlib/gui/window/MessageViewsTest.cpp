/*
 * Checks that typed views over a window message unpack wParam and lParam as the platform packs
 * them. Each case pairs a hand-packed message with a check that lays a view over it and compares
 * the fields. The values are chosen to break careless unpacking: negative coordinates need sign
 * extension, and handles wider than 32 bits must not be cut. Nothing is sent to a window.
 */
#include "classlib/gui/window/Messages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

using namespace cl;

namespace {

// A handle or pointer value that does not fit 32 bits where pointers are
// 64 bits wide: a view that squeezed it would change it.
const std::uintptr_t WideValue = sizeof(void*) == 8 ? static_cast<std::uintptr_t>(0x7FF0123456789AB0ull) : 0x7234AB30u;

// Gives the shared value the type a view should return. It is no real address, so results may be
// compared with it but not dereferenced.
template <class T>
T* WidePointer() {
    return reinterpret_cast<T*>(WideValue);
}

// What each view reads from a message as the platform packs it.
TEST(MessageViewsTest, ViewsReadWhatTheMessageCarries) {
    struct Case {
        const char* name;
        TMessage message;
        // Takes the message by non-const reference because a view may write to it.
        std::function<void(TMessage&)> check;
    };
    const Case cases[] = {
        {"key",
         {WM_KEYDOWN, VK_F5, static_cast<LPARAM>(0x003F0001)},
         [](TMessage& m) {
             TWMKey key{m};
             EXPECT_EQ(key.CharCode(), VK_F5);
             EXPECT_EQ(key.KeyData(), 0x003F0001);
             // The write through the view has to show in the message itself, so the view must
             // refer to the message and not keep a copy.
             key.SetCharCode(0);
             EXPECT_EQ(m.WParam, 0u);
         }},
        {"mouse left and above",
         {WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(-3, -40)},
         [](TMessage& m) {
             const TWMMouse mouse{m};
             EXPECT_EQ(mouse.Keys(), static_cast<WPARAM>(MK_LBUTTON | MK_SHIFT));
             // -3 travels as the 16-bit word 0xFFFD; read without its sign it would come out as
             // 65533.
             EXPECT_EQ(mouse.XPos(), -3);
             EXPECT_EQ(mouse.YPos(), -40);
         }},
        {"scroll thumb",
         {WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, static_cast<WORD>(-5)), static_cast<LPARAM>(WideValue)},
         [](TMessage& m) {
             const TWMScroll scroll{m};
             EXPECT_EQ(scroll.ScrollCode(), SB_THUMBTRACK);
             // The position sits in the high word as 0xFFFB and must be read as signed, or -5
             // becomes 65531.
             EXPECT_EQ(scroll.Pos(), -5);
             EXPECT_EQ(scroll.ScrollBar(), WidePointer<HWND__>());
         }},
        {"hit test on a second monitor",
         {WM_NCHITTEST, 0, MAKELPARAM(-1200, 30)},
         [](TMessage& m) {
             // A monitor to the left of the primary one has negative screen coordinates: -1200 is
             // packed as 0xFB50.
             EXPECT_EQ(TWMNCHitTest{m}.Pos(), (TPoint{-1200, 30}));
         }},
        {"calc size, one rectangle",
         {WM_NCCALCSIZE, FALSE, static_cast<LPARAM>(WideValue)},
         [](TMessage& m) {
             const TWMNCCalcSize calc{m};
             EXPECT_FALSE(calc.CalcValidRects());
             EXPECT_EQ(calc.ProposedRect(), WidePointer<RECT>());
             // With wParam FALSE the pointer leads to a single RECT, so offering it as the larger
             // structure would invite reads past its end.
             EXPECT_EQ(calc.CalcSizeParams(), nullptr);
         }},
        {"calc size, valid rectangles",
         {WM_NCCALCSIZE, TRUE, static_cast<LPARAM>(WideValue)},
         [](TMessage& m) {
             const TWMNCCalcSize calc{m};
             EXPECT_TRUE(calc.CalcValidRects());
             EXPECT_EQ(calc.CalcSizeParams(), WidePointer<NCCALCSIZE_PARAMS>());
             // The parameter structure begins with its array of rectangles, so the same address
             // also serves as the proposed rectangle.
             EXPECT_EQ(calc.ProposedRect(), WidePointer<RECT>());
         }},
        {"caption goes inactive, no region",
         {WM_NCACTIVATE, FALSE, -1},
         [](TMessage& m) {
             const TWMNCActivate activate{m};
             EXPECT_FALSE(activate.Active());
             // Here -1 is a special value and no region handle, so it has to come through
             // unchanged.
             EXPECT_EQ(activate.UpdateRegion(), reinterpret_cast<HRGN>(static_cast<INT_PTR>(-1)));
         }},
        {"caption active with region",
         {WM_NCACTIVATE, TRUE, static_cast<LPARAM>(WideValue)},
         [](TMessage& m) {
             EXPECT_TRUE(TWMNCActivate{m}.Active());
             EXPECT_EQ(TWMNCActivate{m}.UpdateRegion(), WidePointer<HRGN__>());
         }},
        {"min max info",
         {WM_GETMINMAXINFO, 0, static_cast<LPARAM>(WideValue)},
         [](TMessage& m) { EXPECT_EQ(TWMGetMinMaxInfo{m}.MinMaxInfo(), WidePointer<MINMAXINFO>()); }},
        {"window position",
         {WM_WINDOWPOSCHANGING, 0, static_cast<LPARAM>(WideValue)},
         [](TMessage& m) { EXPECT_EQ(TWMWindowPosMsg{m}.WindowPos(), WidePointer<WINDOWPOS>()); }},
        {"measure a menu item",
         {WM_MEASUREITEM, 0, static_cast<LPARAM>(WideValue)},
         [](TMessage& m) {
             // A menu item has no control identifier, and the message carries 0 in its place.
             EXPECT_EQ(TWMMeasureItem{m}.CtlID(), 0u);
             EXPECT_EQ(TWMMeasureItem{m}.MeasureItemStruct(), WidePointer<MEASUREITEMSTRUCT>());
         }},
        {"draw a control's item",
         {WM_DRAWITEM, 1001, static_cast<LPARAM>(WideValue)},
         [](TMessage& m) {
             EXPECT_EQ(TWMDrawItem{m}.CtlID(), 1001u);
             EXPECT_EQ(TWMDrawItem{m}.DrawItemStruct(), WidePointer<DRAWITEMSTRUCT>());
         }},
        {"window menu opens",
         {WM_INITMENUPOPUP, static_cast<WPARAM>(WideValue), MAKELPARAM(3, TRUE)},
         [](TMessage& m) {
             const TWMInitMenuPopup init{m};
             EXPECT_EQ(init.MenuPopup(), WidePointer<HMENU__>());
             // The low word holds the position and the high word the window-menu flag, so neither
             // may leak into the other.
             EXPECT_EQ(init.Pos(), 3);
             EXPECT_TRUE(init.SystemMenu());
         }},
        {"submenu opens",
         {WM_INITMENUPOPUP, static_cast<WPARAM>(WideValue), MAKELPARAM(7, FALSE)},
         [](TMessage& m) {
             EXPECT_EQ(TWMInitMenuPopup{m}.Pos(), 7);
             EXPECT_FALSE(TWMInitMenuPopup{m}.SystemMenu());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases are const, and the key check changes its message, so each check works on a
        // copy.
        TMessage message = c.message;
        c.check(message);
    }
}

} // namespace
