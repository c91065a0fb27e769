/*
 * Asks for each entry point at every call and calls it only when it is not null.
 */
#include "skin/core/drawing/win/SkinPlatform.h"

#include "skin/core/platform/LibraryLoader.h"
#include "skin/core/platform/SkinUtilsPlatform.h"

namespace skincore {

namespace {

using GetScrollBarInfoFn = BOOL(WINAPI*)(HWND, LONG, PSCROLLBARINFO);
using SetLayeredWindowAttributesFn = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);

} // namespace

void SetLayeredAlpha(HWND window, std::uint8_t alpha) {
    const auto set = EntryAs<SetLayeredWindowAttributesFn>(SkinUtils().SetLayeredWindowAttributes);
    // With LWA_ALPHA alone the colour key is ignored, so the 0 has no effect.
    if (set != nullptr) set(window, 0, alpha, LWA_ALPHA);
}

BOOL SafeGetScrollBarInfo(HWND window, LONG objectId, SCROLLBARINFO& info) {
    const auto get = EntryAs<GetScrollBarInfoFn>(SkinUtils().GetScrollBarInfo);
    if (get != nullptr) return get(window, objectId, &info);
    // rgstate[0] is the state of the bar as a whole; no other field of info is written here.
    info.rgstate[0] = STATE_SYSTEM_INVISIBLE;
    return 0;
}

} // namespace skincore
