// The window tree's transfer messages, the clipboard (copy, cut, paste,
// flushing) and the insertion of transferred nodes.
#include "treeview/tree/VTWindowTree.h"

#include "classlib/io/MemoryStream.h"
#include "classlib/io/ReadOnlyMemoryStream.h"
#include "treeview/core/VTreeError.h"
#include "treeview/shared/ClipboardFormatList.h"
#include "treeview/shared/VTreeGlobals.h"
#include "treeview/transfer/VTDataObject.h"
#include "treeview/transfer/VTDragManager.h"
#include "treeview/transfer/VTUpdateGuard.h"

#include <ole2.h>

#include <algorithm>
#include <cstring>

namespace {

// Holds a medium the data object handed out and releases it.
class MediumHolder {
public:
    MediumHolder() = default;
    MediumHolder(const MediumHolder&) = delete;
    MediumHolder& operator=(const MediumHolder&) = delete;
    ~MediumHolder() { ::ReleaseStgMedium(&medium); }
    STGMEDIUM medium{};
};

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
    if (size >= sizeof(std::uint32_t)) {
        std::uint32_t count = 0;
        std::memcpy(&count, bytes, sizeof count);
        const SIZE_T available = size - sizeof count;
        result.assign(reinterpret_cast<const char*>(bytes + sizeof count), std::min<SIZE_T>(count, available));
    }
    ::GlobalUnlock(block);
    return result;
}

cl::astring ReadStreamBlocks(IStream* stream) {
    cl::astring result;
    char buffer[16384];
    ULONG read = 0;
    while (SUCCEEDED(stream->Read(buffer, sizeof buffer, &read)) && read > 0) result.append(buffer, read);
    return result;
}

} // namespace

bool TVTWindowTree::TransferMessage(cl::TMessage& message) {
    switch (message.Msg) {
    case WM_CREATE:
        RegisterDropTarget();
        return false;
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
        if (message.WParam != ExpandTimer) return false;
        ExpandDropTarget();
        return true;
    case cl::CM_DRAG:
        HandleLibDrag(message);
        return true;
    case cl::CM_DRAGSTART:
        // The application may make its own drag object while the drag starts.
        TBaseVTree::WndProc(message);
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
    if (dropTarget_ || !TreeOptions().MiscOptions().Contains(toAcceptOLEDrop)) return;
    TVTComReference<IDropTarget> target;
    if (FAILED(DragManager()->QueryInterface(IID_IDropTarget, reinterpret_cast<void**>(target.Out())))) return;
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
    if (Loading() || !HandleAllocated() || !changed.Contains(toAcceptOLEDrop)) return;
    if (TreeOptions().MiscOptions().Contains(toAcceptOLEDrop))
        RegisterDropTarget();
    else
        RevokeDropTarget();
}

IVTDragManager* TVTWindowTree::DragManager() {
    if (dragManager_.Get() == nullptr) dragManager_.Reset(DoCreateDragManager());
    return dragManager_.Get();
}

IVTDragManager* TVTWindowTree::DoCreateDragManager() {
    IVTDragManager* manager = nullptr;
    if (OnCreateDragManager) OnCreateDragManager(*this, manager);
    return manager != nullptr ? manager : new TVTDragManager(*this);
}

IDataObject* TVTWindowTree::DoCreateDataObject() {
    IDataObject* dataObject = nullptr;
    if (OnCreateDataObject) OnCreateDataObject(*this, dataObject);
    return dataObject != nullptr ? dataObject : new TVTDataObject(*this, false);
}

void TVTWindowTree::DoGetUserClipboardFormats(TFormatEtcArray& formats) {
    if (OnGetUserClipboardFormats) OnGetUserClipboardFormats(*this, formats);
}

HRESULT TVTWindowTree::DoRenderOLEData(const FORMATETC& formatEtcIn, STGMEDIUM& medium, bool forClipboard) {
    HRESULT result = E_FAIL;
    if (OnRenderOLEData) OnRenderOLEData(*this, formatEtcIn, medium, forClipboard, result);
    return result;
}

void TVTWindowTree::NativeClipboardFormats(TFormatEtcArray& formats) {
    const TFormatEtcArray registered = ClipboardFormatRegistry().EnumerateFormats(*this, &clipboardFormats_.Names());
    formats.insert(formats.end(), registered.begin(), registered.end());
    DoGetUserClipboardFormats(formats);
}

TVTWindowTree* TVTWindowTree::TreeFromDataObject(IDataObject* dataObject) {
    if (dataObject == nullptr) return nullptr;
    FORMATETC format{ClipboardFormatTreeReference, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    MediumHolder holder;
    if (FAILED(dataObject->GetData(&format, &holder.medium)) || holder.medium.tymed != TYMED_HGLOBAL) return nullptr;
    if (::GlobalSize(holder.medium.hGlobal) < sizeof(TVTTreeReference)) return nullptr;
    const auto* reference = static_cast<const TVTTreeReference*>(::GlobalLock(holder.medium.hGlobal));
    if (reference == nullptr) return nullptr;
    const TVTTreeReference copy = *reference;
    ::GlobalUnlock(holder.medium.hGlobal);
    if (copy.ProcessId != ::GetCurrentProcessId()) return nullptr;
    return TVTLiveTree::Find(copy.Tree, copy.Serial);
}

HRESULT TVTWindowTree::RenderTreeData(const FORMATETC& formatEtcIn, STGMEDIUM& medium, bool forClipboard) {
    medium = STGMEDIUM{};
    if (formatEtcIn.cfFormat != ClipboardFormatTreeData || (formatEtcIn.tymed & (TYMED_ISTREAM | TYMED_HGLOBAL)) == 0)
        return DoRenderOLEData(formatEtcIn, medium, forClipboard);
    cl::MemoryStream blocks;
    for (PVNode node : forClipboard ? GetSortedCutCopySet(true) : GetSortedSelection(true)) WriteNodeBlock(blocks, node);
    const std::size_t size = static_cast<std::size_t>(blocks.Size());
    if ((formatEtcIn.tymed & TYMED_ISTREAM) != 0) {
        IStream* stream = nullptr;
        if (FAILED(::CreateStreamOnHGlobal(nullptr, TRUE, &stream))) return E_OUTOFMEMORY;
        ULONG written = 0;
        if (size > 0 && FAILED(stream->Write(blocks.Memory(), static_cast<ULONG>(size), &written))) {
            stream->Release();
            return E_OUTOFMEMORY;
        }
        stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr);
        medium.tymed = TYMED_ISTREAM;
        medium.pstm = stream;
        return S_OK;
    }
    if (size == 0 || size > UINT32_MAX - sizeof(std::uint32_t)) return E_FAIL;
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_DDESHARE, size + sizeof(std::uint32_t));
    auto* bytes = block != nullptr ? static_cast<std::uint8_t*>(::GlobalLock(block)) : nullptr;
    if (bytes == nullptr) {
        if (block != nullptr) ::GlobalFree(block);
        return E_OUTOFMEMORY;
    }
    const auto count = static_cast<std::uint32_t>(size);
    std::memcpy(bytes, &count, sizeof count);
    std::memcpy(bytes + sizeof count, blocks.Memory(), size);
    ::GlobalUnlock(block);
    medium.tymed = TYMED_HGLOBAL;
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
    TVTComReference<IDataObject> dataObject(new TVTDataObject(*this, true));
    if (FAILED(::OleSetClipboard(dataObject.Get()))) return false;
    MarkSelectionCutOrCopy();
    DoStateChange({pending}, {pending == tsCutPending ? tsCopyPending : tsCutPending});
    Invalidate();
    return true;
}

void TVTWindowTree::CopyToClipBoard() {
    PutOnClipboard(tsCopyPending);
}

void TVTWindowTree::CutToClipBoard() {
    if (TreeOptions().MiscOptions().Contains(toReadOnly)) return;
    PutOnClipboard(tsCutPending);
}

bool TVTWindowTree::PasteFromClipboard() {
    if (TreeOptions().MiscOptions().Contains(toReadOnly)) return false;
    TVTComReference<IDataObject> dataObject;
    if (FAILED(::OleGetClipboard(dataObject.Out()))) RaiseTreeError(u"Clipboard operation failed.", 2007);
    TVTWindowTree* source = TreeFromDataObject(dataObject.Get());
    const bool optimized = source != nullptr && source->TreeStates().Contains(tsCutPending);
    const bool result = ProcessOLEData(source, dataObject.Get(), FocusedNode(), DefaultPasteMode(), optimized);
    if (source == this)
        DoStateChange({}, {tsCutPending});
    else if (source != nullptr)
        source->FinishCutOrCopy();
    return result;
}

void TVTWindowTree::FlushClipboard() {
    if (!TreeStates().Intersects({tsCutPending, tsCopyPending})) return;
    DoStateChange({tsClipboardFlushing});
    ::OleFlushClipboard();
    CancelCutOrCopy();
    DoStateChange({}, {tsClipboardFlushing});
}

void TVTWindowTree::Clear() {
    // The clipboard must not keep offering nodes that are about to go.
    if (TreeStates().Intersects({tsCutPending, tsCopyPending}) &&
        !(TreeOptions().MiscOptions().Contains(toReadOnly) && !Destroying()))
        ::OleSetClipboard(nullptr);
    TBaseVTree::Clear();
}

// ---------------------------------------------------------------------------
// inserting transferred nodes

bool TVTWindowTree::ProcessOLEData(TVTWindowTree* source, IDataObject* dataObject, PVNode targetNode,
                                   TVTNodeAttachMode mode, bool optimized) {
    if (dataObject == nullptr) return false;
    FORMATETC format = TreeDataFormat(TYMED_HGLOBAL | TYMED_ISTREAM);
    if (dataObject->QueryGetData(&format) != S_OK || TreeOptions().MiscOptions().Contains(toReadOnly)) return false;
    TVTUpdateGuard update(*this);
    if (targetNode == nullptr || targetNode == RootNode()) {
        targetNode = RootNode();
        if (mode == amInsertBefore) mode = amAddChildFirst;
        if (mode == amInsertAfter) mode = amAddChildLast;
    }
    if (optimized && source != nullptr) {
        MoveSourceNodes(*source, targetNode, mode);
        return true;
    }
    MediumHolder holder;
    if (FAILED(dataObject->GetData(&format, &holder.medium))) return false;
    cl::astring blocks;
    if (holder.medium.tymed == TYMED_HGLOBAL)
        blocks = ReadGlobalBlocks(holder.medium.hGlobal);
    else if (holder.medium.tymed == TYMED_ISTREAM)
        blocks = ReadStreamBlocks(holder.medium.pstm);
    else
        return false;
    InsertStreamNodes(blocks, targetNode, mode, source == this ? crNodeCopied : crNodeAdded);
    return true;
}

void TVTWindowTree::MoveSourceNodes(TVTWindowTree& source, PVNode targetNode, TVTNodeAttachMode mode) {
    TNodeArray nodes = source.TreeStates().Contains(tsOLEDragging) ? source.DragSelection()
                                                                    : source.GetSortedCutCopySet(true);
    if (mode != amInsertBefore && mode != amAddChildLast) std::reverse(nodes.begin(), nodes.end());
    for (PVNode node : nodes) {
        if (targetNode == node || HasAsParent(targetNode, node)) continue;
        if (&source == this)
            MoveTo(node, targetNode, mode, false);
        else
            source.MoveTo(node, targetNode, mode, false);
        // Moved, the node is no longer the clipboard's: a later cut of this
        // tree must not take it along when it completes.
        node->States.Exclude(vsCutOrCopy);
    }
}

void TVTWindowTree::InsertStreamNodes(const cl::astring& blocks, PVNode targetNode, TVTNodeAttachMode mode,
                                      TChangeReason reason) {
    CheckTransferredBlocks(blocks);
    cl::ReadOnlyMemoryStream stream(blocks);
    while (stream.Remaining() > 0) {
        PVNode node = NewNodeRecord();
        AttachNode(node, targetNode, *this, mode);
        AddNodeFromStream(stream, 2, node);
        if (!DoNodeCopying(node, targetNode)) {
            DeleteNode(node);
            continue;
        }
        DoNodeCopied(node);
        NotifyStructureChange(node, reason);
        if (mode == amInsertAfter) targetNode = node;
    }
}

// Blocks from another program are checked whole before any node is made, so
// that a bad one leaves the tree as it was: they must fill the data exactly,
// and a tree of their own must read them as a tree stream.
void TVTWindowTree::CheckTransferredBlocks(const cl::astring& blocks) {
    std::uint32_t count = 0;
    std::size_t position = 0;
    while (blocks.size() - position >= 2 * sizeof(std::int32_t)) {
        std::int32_t size = 0;
        std::memcpy(&size, blocks.data() + position + sizeof(std::int32_t), sizeof size);
        if (size < 0 || static_cast<std::size_t>(size) > blocks.size() - position - 2 * sizeof(std::int32_t)) break;
        position += 2 * sizeof(std::int32_t) + static_cast<std::size_t>(size);
        ++count;
    }
    if (position != blocks.size())
        RaiseTreeError(u"Stream data corrupt. Unexpected data after node's end position.", 2006);
    cl::MemoryStream tree;
    for (std::uint16_t unit : {0x2045, 0x0056, 0x0054, 0x0002, 0x0020, 0x2046}) tree.WriteUInt16(unit);
    tree.WriteUInt32(count);
    tree.WriteBytes(blocks);
    tree.SetPosition(0);
    TBaseVTree scratch;
    scratch.AddFromStream(tree, nullptr);
}
