#include "classlib/gui/ole/TDropTarget.h"

#include "classlib/core/ExceptionSink.h"

#include <shlguid.h>

namespace cl {

TDropTarget* TDropTarget::Create(HWND window) {
    return new TDropTarget(window);
}

TDropTarget::TDropTarget(HWND window) : window_(window) {
    // Without the helper (an old or trimmed system) drops still work, only
    // without the source's drag image.
    if (FAILED(::CoCreateInstance(CLSID_DragDropHelper, nullptr, CLSCTX_INPROC_SERVER, IID_IDropTargetHelper,
                                  reinterpret_cast<void**>(&helper_))))
        helper_ = nullptr;
}

TDropTarget::~TDropTarget() {
    ForgetData();
    if (helper_) helper_->Release();
}

DWORD TDropTarget::Ask(const StepHandler& handler, IDataObject* data, DWORD keyState, POINTL point, DWORD allowed) {
    DWORD effect = DROPEFFECT_NONE;
    if (handler) GuardBoundary([&] { effect = handler(data, keyState, point, allowed); });
    // A handler may only take an effect the source offers.
    return effect & allowed;
}

void TDropTarget::ForgetData() {
    if (data_) data_->Release();
    data_ = nullptr;
}

HRESULT STDMETHODCALLTYPE TDropTarget::DragEnter(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) {
    if (!effect) return E_INVALIDARG;
    ForgetData();
    data_ = data;
    if (data_) data_->AddRef();
    *effect = Ask(OnDragEnter, data, keyState, point, *effect);
    POINT p{point.x, point.y};
    if (helper_) helper_->DragEnter(window_, data, &p, *effect);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE TDropTarget::DragOver(DWORD keyState, POINTL point, DWORD* effect) {
    if (!effect) return E_INVALIDARG;
    *effect = Ask(OnDragOver, data_, keyState, point, *effect);
    POINT p{point.x, point.y};
    if (helper_) helper_->DragOver(&p, *effect);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE TDropTarget::DragLeave() {
    if (OnDragLeave) GuardBoundary([&] { OnDragLeave(); });
    if (helper_) helper_->DragLeave();
    ForgetData();
    return S_OK;
}

HRESULT STDMETHODCALLTYPE TDropTarget::Drop(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) {
    if (!effect) return E_INVALIDARG;
    *effect = Ask(OnDrop, data, keyState, point, *effect);
    POINT p{point.x, point.y};
    if (helper_) helper_->Drop(data, &p, *effect);
    ForgetData();
    return S_OK;
}

} // namespace cl
