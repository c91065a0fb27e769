// TDropTarget: an OLE drop target over one window. Each step asks a handler
// for the effect it allows; without handlers every drop is refused. The drag
// image of the source shows through the system's drop-target helper when it
// is there. Reference counted: Register hands a reference to the system until
// Revoke or destruction of the registration.
#pragma once

#include "classlib/core/ComRef.h"
#include "classlib/core/components/EventHandler.h"
#include "classlib/gui/ole/ComObject.h"

#include <oleidl.h>
#include <shobjidl.h>

#include <functional>

namespace cl {

class TDropTarget : public ComObject<IDropTarget> {
public:
    // What a step asks: the data, the key state, the screen point, and the
    // effects the source allows; returns the effect taken.
    using StepHandler = cl::EventHandler<DWORD(IDataObject* data, DWORD keyState, POINTL point, DWORD allowed)>;

    // window shows the drag image; it is not owned.
    static TDropTarget* Create(HWND window);

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragOver(DWORD keyState, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragLeave() override;
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) override;

    StepHandler OnDragEnter{u"OnDragEnter"};
    StepHandler OnDragOver{u"OnDragOver"}; // the data is the one DragEnter saw
    cl::EventHandler<void()> OnDragLeave{u"OnDragLeave"};
    StepHandler OnDrop{u"OnDrop"};

private:
    explicit TDropTarget(HWND window);
    ~TDropTarget() override;
    DWORD Ask(const StepHandler& handler, IDataObject* data, DWORD keyState, POINTL point, DWORD allowed);

    HWND window_; // not owned
    ComRef<IDropTargetHelper> helper_; // empty without the helper
    ComRef<IDataObject> data_; // while a drag is over the window
};

} // namespace cl
