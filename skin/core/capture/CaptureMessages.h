// The private requests by which a capture asks a window to paint what lies
// outside its client area (its skinned frame) into a given device context,
// and the reply of a window that did.
#pragma once

namespace skincore {

// wParam: the device context, origin at the window's top-left corner.
constexpr unsigned WM_PAINTSKINTODC = 45513;
// wParam: the same context, origin at the client area's top-left; what the
// client painting leaves out (a list view's header).
constexpr unsigned WM_ENDPAINTSKINTODC = 45512;
constexpr long PaintedSkinToDCReply = 12851;
// The frame-only variant: wParam the device context (origin at the window's
// top-left), lParam PaintSkinToDC2Tag; the window paints its frame round the
// client area, leaves the client area as it was, and answers the tag whether
// or not it painted. With another lParam it is no such request.
constexpr unsigned WM_PAINTSKINTODC2 = 48203;
constexpr long PaintSkinToDC2Tag = 16802;

} // namespace skincore
