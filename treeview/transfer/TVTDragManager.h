// The tree's drag manager: at once the drop target the tree's window is
// registered with and the drop source of the drags the tree starts. It keeps
// the data object and the source tree of the drag under way and hands every
// drop-target call to the tree. Reference-counted; the tree holds one
// reference and the system another while the window is registered.
#pragma once

#include "classlib/core/ComRef.h"
#include "classlib/gui/ole/ComObject.h"
#include "treeview/transfer/VTTransferTypes.h"

#include <oleidl.h>
#include <shlobj.h>

namespace tv {

class TVTWindowTree;

// What the rest of the tree asks of its drag manager.
struct IVTDragManager : public IUnknown {
    // The data object of the drag under way, or a new one of the tree; the
    // caller receives a reference.
    virtual IDataObject* STDMETHODCALLTYPE DataObject() = 0;
    virtual TVTWindowTree* STDMETHODCALLTYPE DragSource() = 0;
    virtual bool STDMETHODCALLTYPE DropTargetHelperSupported() = 0;
    virtual bool STDMETHODCALLTYPE IsDropTarget() = 0;
    virtual void STDMETHODCALLTYPE ForceDragLeave() = 0;
};

} // namespace tv

__CRT_UUID_DECL(tv::IVTDragManager, 0xc4b25559, 0x14da, 0x446b, 0x8f, 0x2e, 0x4e, 0x3f, 0x5a, 0x6c, 0x21, 0x9d)

namespace tv {

class TVTDragManager final : public cl::ComObject<IVTDragManager, IDropSource, IDropTarget> {
public:
    explicit TVTDragManager(TVTWindowTree& owner);

    // IVTDragManager
    IDataObject* STDMETHODCALLTYPE DataObject() override;
    TVTWindowTree* STDMETHODCALLTYPE DragSource() override { return dragSource_; }
    bool STDMETHODCALLTYPE DropTargetHelperSupported() override { return static_cast<bool>(dropTargetHelper_); }
    bool STDMETHODCALLTYPE IsDropTarget() override { return isDropTarget_; }
    void STDMETHODCALLTYPE ForceDragLeave() override;

    // IDropTarget
    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* dataObject, DWORD keyState, POINTL pt, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragOver(DWORD keyState, POINTL pt, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragLeave() override;
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* dataObject, DWORD keyState, POINTL pt, DWORD* effect) override;

    // IDropSource
    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escapePressed, DWORD keyState) override;
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD effect) override;

private:
    ~TVTDragManager() override;
    // The drag over the window is over: its data and source are let go.
    void ForgetDrag();

    TVTWindowTree& owner_;
    TVTWindowTree* dragSource_ = nullptr;
    bool isDropTarget_ = false;
    cl::ComRef<IDropTargetHelper> dropTargetHelper_; // empty without the system's helper
    cl::ComRef<IDataObject> dataObject_; // while a drag is over the window
    bool fullDragging_ = false;
};

} // namespace tv
