// The private messages by which a skinned MDI child tells the main form's
// skinning what became of it, and the main form tells its children of a
// skin change. Each goes to the form's window, so the parent's side runs
// whatever component answers there.
#pragma once

namespace skinforms {

// Parent to each child after the parent's skin or client size changed.
constexpr unsigned WM_MDICHILDSKINCHANGED = 1230;
constexpr unsigned WM_MDICHILDMAXIMIZED = 1231;
// Restored, minimized or destroyed.
constexpr unsigned WM_MDICHILDRESTORED = 1232;
// Moved, sized, shown or hidden; wParam is the child's window while it is
// being hidden or destroyed (it no longer counts), else 0.
constexpr unsigned WM_MDICHILDMOVED = 1233;
constexpr unsigned WM_MDIRESTOREALL = 1234;
// wParam: the child's window that stays as it is.
constexpr unsigned WM_MDIRESTOREALLEXCEPT = 1235;
// Answered 1 while a child is maximized, else 0.
constexpr unsigned WM_MDICHILDMAXIMIZEDQUERY = 1236;

} // namespace skinforms
