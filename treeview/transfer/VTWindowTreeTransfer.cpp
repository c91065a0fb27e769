// The window tree's transfer messages, the clipboard (copy, cut, paste,
// flushing) and the data of transferred nodes; what becomes of the nodes is
// the tree model's (BaseVTreeTransfer.cpp).
#include "treeview/tree/TVTWindowTree.h"

#include "classlib/core/ComRef.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/io/MemoryStream.h"
#include "treeview/core/VTreeError.h"
#include "treeview/shared/TClipboardFormatList.h"
#include "treeview/shared/VTreeGlobals.h"
#include "treeview/transfer/TVTDataObject.h"
#include "treeview/transfer/TVTDragManager.h"
#include "treeview/transfer/TVTUpdateGuard.h"

#include <ole2.h>

#include <algorithm>
#include <cstring>

namespace tv {

namespace {

// Holds a medium the data object handed out and releases it.
class MediumHolder {
public:
    MediumHolder() = default;
    MediumHolder(const MediumHolder&) = delete;
    MediumHolder& operator=(const MediumHolder&) = delete;
    ~MediumHolder() { ::ReleaseStgMedium(&medium); }
    // Starts zeroed, which is TYMED_NULL, so releasing a medium that GetData never filled does
    // nothing.
    STGMEDIUM medium{};
};

// The tymed argument may join several flags; callers that can read both kinds pass TYMED_HGLOBAL
// and TYMED_ISTREAM together and look at the medium afterwards to see which one came.
FORMATETC TreeDataFormat(DWORD tymed) {
    return FORMATETC{ClipboardFormatTreeData, nullptr, DVASPECT_CONTENT, -1, tymed};
}

// The node blocks of a global memory block: a 32-bit byte count, then the
// blocks. The count comes from whoever made the block, so it is held to the
// block's real size.
cl::astring ReadGlobalBlocks(HGLOBAL block) {
    const SIZE_T size = ::GlobalSize(block);
    const auto* bytes = static_cast<const std::uint8_t*>(::GlobalLock(block));
    if (bytes == nullptr) return {};
    cl::astring result;
    // A block too small to hold the count gives an empty string.
    if (size >= sizeof(std::uint32_t)) {
        std::uint32_t count = 0;
        std::memcpy(&count, bytes, sizeof count);
        const SIZE_T available = size - sizeof count;
        // With a block of 64 bytes, 60 are left after the count: a count of 100 is cut to 60,
        // while a count of 40 takes 40 and ignores the rest.
        result.assign(reinterpret_cast<const char*>(bytes + sizeof count), std::min<SIZE_T>(count, available));
    }
    ::GlobalUnlock(block);
    return result;
}

// What a handler made for a tree it then freed: nobody is left to hold it.
template <class Object>
Object* ReleaseOrphan(Object* object) {
    // Drops the reference the handler left in the variable; the null result tells the caller that
    // the tree is gone.
    if (object != nullptr) object->Release();
    return nullptr;
}

// A stream carries no count in front, unlike the global block: the blocks run from the current
// position until a read fails or brings nothing. A failed read keeps what was read before it.
cl::astring ReadStreamBlocks(IStream* stream) {
    cl::astring result;
    char buffer[16384];
    ULONG read = 0;
    while (SUCCEEDED(stream->Read(buffer, sizeof buffer, &read)) && read > 0) result.append(buffer, read);
    return result;
}

} // namespace

// True means the message has been dealt with here, false that it is still to be handled.
bool TVTWindowTree::TransferMessage(cl::TMessage& message) {
    switch (message.Msg) {
    case WM_CREATE: {
        // The drag manager's handler may free the tree: the message ends here then.
        const cl::Survival alive{this};
        RegisterDropTarget();
        return !alive;
    }
    case WM_NCDESTROY:
        RevokeDropTarget();
        return false;
    case WM_COPY:
        CopyToClipBoard();
        return true;
    case WM_CUT:
        CutToClipBoard();
        return true;
    case WM_PASTE:
        PasteFromClipboard();
        return true;
    case WM_TIMER:
        // Timers with another id are left to the other handlers.
        if (message.WParam != ExpandTimer) return false;
        ExpandDropTarget();
        return true;
    case cl::CM_DRAG:
        HandleLibDrag(message);
        return true;
    case cl::CM_DRAGSTART:
        // The application may make its own drag object while the drag starts.
        TBaseVTree::WndProc(message);
        // LParam points to the caller's unique_ptr, which is looked at only after the base class
        // has handled the message, when a drag object made on the way is in it.
        if (message.LParam != 0 && *reinterpret_cast<std::unique_ptr<cl::TDragObject>*>(message.LParam))
            DoStateChange({tsUserDragObject});
        return true;
    case cl::CM_DRAGEND:
        TBaseVTree::WndProc(message);
        EndDragOperation();
        return true;
    default:
        return false;
    }
}

void TVTWindowTree::RegisterDropTarget() {
    // A second call while registered changes nothing, so both window creation and an option change
    // may call this.
    if (dropTarget_ || !TreeOptions().MiscOptions().Contains(toAcceptOLEDrop)) return;
    IVTDragManager* manager = DragManager();
    if (manager == nullptr) return; // its handler freed the tree
    cl::ComRef<IDropTarget> target;
    if (FAILED(manager->QueryInterface(IID_IDropTarget, target.PutVoid()))) return;
    try {
        dropTarget_ = std::make_unique<cl::DropTargetRegistration>(Handle(), target.Get());
    } catch (const cl::Exception&) {
        // Without OLE on this thread the window takes no drops; it still works.
    }
}

void TVTWindowTree::RevokeDropTarget() {
    dropTarget_.reset();
}

void TVTWindowTree::MiscOptionsChanged(TVTMiscOptions changed) {
    TBaseVTree::MiscOptionsChanged(changed);
    // Without a window there is nothing to register yet; WM_CREATE reads the option when the
    // window comes.
    if (Loading() || !HandleAllocated() || !changed.Contains(toAcceptOLEDrop)) return;
    if (TreeOptions().MiscOptions().Contains(toAcceptOLEDrop))
        RegisterDropTarget();
    else
        RevokeDropTarget();
}

IVTDragManager* TVTWindowTree::DragManager() {
    // Made at the first request and kept for later ones. If the handler freed the tree,
    // dragManager_ went with it and must not be touched on the way out.
    if (!dragManager_) {
        IVTDragManager* manager = DoCreateDragManager();
        if (manager == nullptr) return nullptr; // its handler freed the tree
        dragManager_.Reset(manager);
    }
    return dragManager_.Get();
}

IVTDragManager* TVTWindowTree::DoCreateDragManager() {
    IVTDragManager* manager = nullptr;
    // After a false answer only the local variable may be used, since this object no longer
    // exists.
    if (!TreeCallOut(cl::Survival{this}, OnCreateDragManager, *this, manager)) return ReleaseOrphan(manager);
    // An object from the handler takes precedence; the tree's own manager is made only when there
    // is none.
    return manager != nullptr ? manager : new TVTDragManager(*this);
}

IDataObject* TVTWindowTree::DoCreateDataObject() {
    IDataObject* dataObject = nullptr;
    // Same rule as for the drag manager: the handler's object first, the default otherwise, and
    // null only when the tree did not survive the call.
    if (!TreeCallOut(cl::Survival{this}, OnCreateDataObject, *this, dataObject)) return ReleaseOrphan(dataObject);
    return dataObject != nullptr ? dataObject : new TVTDataObject(*this, false);
}

void TVTWindowTree::DoGetUserClipboardFormats(TFormatEtcArray& formats) {
    TreeCallOutLast(OnGetUserClipboardFormats, *this, formats);
}

HRESULT TVTWindowTree::DoRenderOLEData(const FORMATETC& formatEtcIn, STGMEDIUM& medium, bool forClipboard) {
    // Stays a failure unless the handler sets another result, so a format nobody renders is
    // refused.
    HRESULT result = E_FAIL;
    TreeCallOutLast(OnRenderOLEData, *this, formatEtcIn, medium, forClipboard, result);
    return result;
}

void TVTWindowTree::NativeClipboardFormats(TFormatEtcArray& formats) {
    const TFormatEtcArray registered = ClipboardFormatRegistry().EnumerateFormats(*this, &clipboardFormats_.Names());
    // Appends to what the caller already has in the list; the handler then sees the registered
    // formats and can add to them or change them.
    formats.insert(formats.end(), registered.begin(), registered.end());
    DoGetUserClipboardFormats(formats);
}

// Finds the tree the data came from, or null when the data carries no usable reference, comes from
// another process or names a tree that Find does not know.
TVTWindowTree* TVTWindowTree::TreeFromDataObject(IDataObject* dataObject) {
    if (dataObject == nullptr) return nullptr;
    FORMATETC format{ClipboardFormatTreeReference, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    MediumHolder holder;
    if (FAILED(dataObject->GetData(&format, &holder.medium)) || holder.medium.tymed != TYMED_HGLOBAL) return nullptr;
    // The block must hold a whole reference before it is read as one.
    if (::GlobalSize(holder.medium.hGlobal) < sizeof(TVTTreeReference)) return nullptr;
    const auto* reference = static_cast<const TVTTreeReference*>(::GlobalLock(holder.medium.hGlobal));
    if (reference == nullptr) return nullptr;
    // Copied out so that the block can be unlocked before the checks that return early.
    const TVTTreeReference copy = *reference;
    ::GlobalUnlock(holder.medium.hGlobal);
    // A tree's address means something only in the process that wrote it. The pointer is not
    // followed here, only handed to Find with its serial.
    if (copy.ProcessId != ::GetCurrentProcessId()) return nullptr;
    return TVTLiveTree::Find(copy.Tree, copy.Serial);
}

HRESULT TVTWindowTree::RenderTreeData(const FORMATETC& formatEtcIn, STGMEDIUM& medium, bool forClipboard) {
    medium = STGMEDIUM{};
    // Any other format, or a medium that is neither stream nor global memory, goes to the
    // application's handler.
    if (formatEtcIn.cfFormat != ClipboardFormatTreeData || (formatEtcIn.tymed & (TYMED_ISTREAM | TYMED_HGLOBAL)) == 0)
        return DoRenderOLEData(formatEtcIn, medium, forClipboard);
    cl::MemoryStream blocks;
    // The clipboard gets the nodes marked by the cut or copy, which may differ from the present
    // selection; other transfers take the selection as it is now.
    WriteNodeBlocks(blocks, forClipboard ? GetSortedCutCopySet(true) : GetSortedSelection(true));
    const std::size_t size = static_cast<std::size_t>(blocks.Size());
    // When the caller accepts both media, the stream is used.
    if ((formatEtcIn.tymed & TYMED_ISTREAM) != 0) {
        cl::ComRef<IStream> stream;
        // TRUE lets the stream free its memory with its last release.
        if (FAILED(::CreateStreamOnHGlobal(nullptr, TRUE, stream.Put()))) return E_OUTOFMEMORY;
        ULONG written = 0;
        if (size > 0 && FAILED(stream->Write(blocks.Memory(), static_cast<ULONG>(size), &written)))
            return E_OUTOFMEMORY;
        // Writing leaves the position at the end; a reader such as ReadStreamBlocks starts at the
        // current position and would get nothing without this.
        stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr);
        medium.tymed = TYMED_ISTREAM;
        medium.pstm = stream.Detach(); // the medium's receiver releases it
        return S_OK;
    }
    // No nodes is a failure here, while the stream branch hands out an empty stream. The upper
    // limit keeps blocks and count together within 32 bits: at most 4294967291 bytes of blocks.
    if (size == 0 || size > UINT32_MAX - sizeof(std::uint32_t)) return E_FAIL;
    // Room for the count and the blocks: 100 bytes of blocks ask for 104, and the count written is
    // 100. This is the layout ReadGlobalBlocks expects.
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_DDESHARE, size + sizeof(std::uint32_t));
    auto* bytes = block != nullptr ? static_cast<std::uint8_t*>(::GlobalLock(block)) : nullptr;
    if (bytes == nullptr) {
        // The block was allocated but could not be locked; no medium owns it yet, so it is freed
        // here.
        if (block != nullptr) ::GlobalFree(block);
        return E_OUTOFMEMORY;
    }
    const auto count = static_cast<std::uint32_t>(size);
    std::memcpy(bytes, &count, sizeof count);
    std::memcpy(bytes + sizeof count, blocks.Memory(), size);
    ::GlobalUnlock(block);
    medium.tymed = TYMED_HGLOBAL;
    // From here on the block belongs to the medium and is freed by whoever releases that.
    medium.hGlobal = block;
    return S_OK;
}

// ---------------------------------------------------------------------------
// the clipboard

void TVTWindowTree::MarkSelectionCutOrCopy() {
    for (PVNode node : SelectionArray())
        if (!node->States.Contains(vsDisabled)) node->States.Include(vsCutOrCopy);
}

bool TVTWindowTree::PutOnClipboard(TVTreeState pending) {
    if (SelectedCount() == 0) return false;
    cl::ComRef<IDataObject> dataObject(new TVTDataObject(*this, true));
    // Nodes and states change only after the clipboard has accepted the object, so a failure
    // leaves the tree as it was.
    if (FAILED(::OleSetClipboard(dataObject.Get()))) return false;
    MarkSelectionCutOrCopy();
    // Sets one pending state and clears the other: a copy after a cut leaves only tsCopyPending.
    DoStateChange({pending}, {pending == tsCutPending ? tsCopyPending : tsCutPending});
    Invalidate();
    return true;
}

void TVTWindowTree::CopyToClipBoard() {
    PutOnClipboard(tsCopyPending);
}

void TVTWindowTree::CutToClipBoard() {
    // Cutting would take nodes away, so a read-only tree refuses it; copying has no such check.
    if (TreeOptions().MiscOptions().Contains(toReadOnly)) return;
    PutOnClipboard(tsCutPending);
}

bool TVTWindowTree::PasteFromClipboard() {
    if (TreeOptions().MiscOptions().Contains(toReadOnly)) return false;
    cl::ComRef<IDataObject> dataObject;
    if (FAILED(::OleGetClipboard(dataObject.Put()))) RaiseTreeError(u"Clipboard operation failed.", 2007);
    TVTWindowTree* source = TreeFromDataObject(dataObject.Get());
    // A cut from a living tree of this process can move the nodes themselves; in other cases they
    // are rebuilt from the transferred data.
    const bool optimized = source != nullptr && source->TreeStates().Contains(tsCutPending);
    const bool result = ProcessOLEData(source, dataObject.Get(), FocusedNode(), DefaultPasteMode(), optimized);
    // Pasting into the source itself ends only a pending cut and leaves tsCopyPending alone.
    // Another source tree is told to finish its cut or copy, whatever the paste returned.
    if (source == this)
        DoStateChange({}, {tsCutPending});
    else if (source != nullptr)
        source->FinishCutOrCopy();
    return result;
}

void TVTWindowTree::FlushClipboard() {
    if (!TreeStates().Intersects({tsCutPending, tsCopyPending})) return;
    // The flag is set for the whole of the flush and the cancelling after it.
    DoStateChange({tsClipboardFlushing});
    ::OleFlushClipboard();
    // Must follow the flush: OLE has the data rendered during that call, and RenderTreeData takes
    // the clipboard's nodes from the cut or copy set.
    CancelCutOrCopy();
    DoStateChange({}, {tsClipboardFlushing});
}

// The clipboard is emptied only if a cut or copy is pending. A read-only tree leaves it alone
// unless it is being destroyed.
void TVTWindowTree::Clear() {
    // The clipboard must not keep offering nodes that are about to go.
    if (TreeStates().Intersects({tsCutPending, tsCopyPending}) &&
        !(TreeOptions().MiscOptions().Contains(toReadOnly) && !Destroying()))
        ::OleSetClipboard(nullptr);
    TBaseVTree::Clear();
}

// ---------------------------------------------------------------------------
// taking transferred nodes

bool TVTWindowTree::ProcessOLEData(TVTWindowTree* source, IDataObject* dataObject, PVNode targetNode,
                                   TVTNodeAttachMode mode, bool optimized) {
    // Checks the format and the read-only option before the update starts; the insertion itself is
    // left to TakeTreeData.
    if (dataObject == nullptr) return false;
    FORMATETC format = TreeDataFormat(TYMED_HGLOBAL | TYMED_ISTREAM);
    // The answer is whether the data is the tree's own; a read-only tree
    // recognises it and takes nothing.
    if (dataObject->QueryGetData(&format) != S_OK) return false;
    if (TreeOptions().MiscOptions().Contains(toReadOnly)) return true;
    TVTUpdateGuard update(*this);
    // False from here means that the data was offered but could not be fetched, or came in a
    // medium that was not asked for.
    const bool result = TakeTreeData(source, dataObject, targetNode, mode, optimized);
    update.End();
    return result;
}

bool TVTWindowTree::TakeTreeData(TVTWindowTree* source, IDataObject* dataObject, PVNode targetNode,
                                 TVTNodeAttachMode mode, bool optimized) {
    if (targetNode == nullptr || targetNode == RootNode()) {
        // No target means the root. The root has no siblings, so before it becomes its first child
        // and after it its last.
        targetNode = RootNode();
        if (mode == amInsertBefore) mode = amAddChildFirst;
        if (mode == amInsertAfter) mode = amAddChildLast;
    }
    if (optimized && source != nullptr) {
        // The direct way never reads the data object: a source in an OLE drag gives its drag
        // selection, any other its cut or copy set.
        MoveNodesFrom(*source,
                      source->TreeStates().Contains(tsOLEDragging) ? source->DragSelection()
                                                                   : source->GetSortedCutCopySet(true),
                      targetNode, mode);
        return true;
    }
    FORMATETC format = TreeDataFormat(TYMED_HGLOBAL | TYMED_ISTREAM);
    MediumHolder holder;
    // Either medium may come back, so its tymed decides how the blocks are read; the holder
    // releases it on each way out.
    if (FAILED(dataObject->GetData(&format, &holder.medium))) return false;
    cl::astring blocks;
    if (holder.medium.tymed == TYMED_HGLOBAL)
        blocks = ReadGlobalBlocks(holder.medium.hGlobal);
    else if (holder.medium.tymed == TYMED_ISTREAM)
        blocks = ReadStreamBlocks(holder.medium.pstm);
    else
        return false;
    // The reason passed on tells a copy within one tree from nodes that came from elsewhere, a
    // null source included.
    InsertNodeBlocks(blocks, targetNode, mode, source == this ? crNodeCopied : crNodeAdded);
    return true;
}

} // namespace tv
