/*
 * Translates the IDropTarget calls OLE makes during a drag into handler calls. DragEnter, DragOver
 * and Drop pass through Ask, write the resulting effect back and then tell the shell helper, so
 * that the drag image reflects the effect already decided. DragEnter keeps the data object for
 * DragOver, which is not given one; DragLeave or Drop releases it.
 */
#include "classlib/gui/ole/TDropTarget.h"

#include "classlib/core/ExceptionSink.h"
#include "classlib/core/components/CallOut.h"

#include <shlguid.h>

namespace cl {

TDropTarget* TDropTarget::Create(HWND window) {
    return new TDropTarget(window);
}

TDropTarget::TDropTarget(HWND window) : window_(window) {
    // Without the helper (an old or trimmed system) drops still work, only
    // without the source's drag image.
    if (FAILED(::CoCreateInstance(CLSID_DragDropHelper, nullptr, CLSCTX_INPROC_SERVER, IID_IDropTargetHelper,
                                  helper_.PutVoid())))
        helper_.Reset();
}

TDropTarget::~TDropTarget() = default;

// With no handler the effect stays DROPEFFECT_NONE. A handler answering copy and move (1 | 2 = 3)
// to a source that offers only copy (1) yields 3 & 1 = 1.
DWORD TDropTarget::Ask(const StepHandler& handler, IDataObject* data, DWORD keyState, POINTL point, DWORD allowed) {
    DWORD effect = DROPEFFECT_NONE;
    if (handler)
        GuardBoundary([&] { effect = CallOutAnswer(DWORD{DROPEFFECT_NONE}, handler, data, keyState, point, allowed); });
    // A handler may only take an effect the source offers.
    return effect & allowed;
}

HRESULT STDMETHODCALLTYPE TDropTarget::DragEnter(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) {
    if (!effect) return E_INVALIDARG;
    data_ = ComRef<IDataObject>::Share(data);
    *effect = Ask(OnDragEnter, data, keyState, point, *effect);
    // OLE passes a POINTL by value, while the helper takes a pointer to a POINT, hence the copy.
    POINT p{point.x, point.y};
    if (helper_) helper_->DragEnter(window_, data, &p, *effect);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE TDropTarget::DragOver(DWORD keyState, POINTL point, DWORD* effect) {
    if (!effect) return E_INVALIDARG;
    *effect = Ask(OnDragOver, data_.Get(), keyState, point, *effect);
    POINT p{point.x, point.y};
    if (helper_) helper_->DragOver(&p, *effect);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE TDropTarget::DragLeave() {
    if (OnDragLeave) GuardBoundary([&] { CallOutLast(OnDragLeave); });
    if (helper_) helper_->DragLeave();
    data_.Reset();
    return S_OK;
}

HRESULT STDMETHODCALLTYPE TDropTarget::Drop(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) {
    if (!effect) return E_INVALIDARG;
    *effect = Ask(OnDrop, data, keyState, point, *effect);
    POINT p{point.x, point.y};
    if (helper_) helper_->Drop(data, &p, *effect);
    data_.Reset();
    return S_OK;
}

} // namespace cl
