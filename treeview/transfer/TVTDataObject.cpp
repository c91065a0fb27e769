// The tree's data object.
#include "treeview/transfer/TVTDataObject.h"

#include "treeview/shared/VTreeGlobals.h"
#include "treeview/transfer/VTEnumFormatEtc.h"
#include "treeview/transfer/VTLiveTrees.h"
#include "treeview/transfer/VTTargetDevice.h"
#include "treeview/tree/TVTWindowTree.h"

#include <ole2.h>

#include <cstring>
#include <cwchar>
#include <new>

namespace tv {

namespace {

// Serves a tree's data through COM, answering a request from one of three sources: a freshly made
// tree reference, a medium stored earlier through SetData, or the tree itself, which renders on
// demand. The constructor takes the format list from the tree, QueryGetData checks requests
// against it, and SetData can extend it. After construction the tree is reached only through
// Owner(), since it may be gone before the object. CopyMedium brings media in and ShareMedium
// hands them out, each settling who frees what.
bool MediaOverlap(const FORMATETC& a, const FORMATETC& b) {
    return (a.tymed & b.tymed) != 0;
}

// The media need only overlap, so this is no true equality: an entry offering TYMED_HGLOBAL and
// TYMED_ISTREAM (1 | 4 = 5) matches a request for either, though those two requests do not match
// each other.
bool EqualFormatEtc(const FORMATETC& a, const FORMATETC& b) {
    return a.cfFormat == b.cfFormat && SameTargetDevice(a.ptd, b.ptd) && a.dwAspect == b.dwAspect &&
           a.lindex == b.lindex && MediaOverlap(a, b);
}

HGLOBAL DuplicateGlobal(HGLOBAL source) {
    const SIZE_T size = ::GlobalSize(source);
    HGLOBAL copy = ::GlobalAlloc(GMEM_MOVEABLE, size);
    if (copy == nullptr) return nullptr;
    const void* from = ::GlobalLock(source);
    void* to = ::GlobalLock(copy);
    if (from != nullptr && to != nullptr) std::memcpy(to, from, size);
    if (to != nullptr) ::GlobalUnlock(copy);
    if (from != nullptr) ::GlobalUnlock(source);
    // Either both locks held and the bytes were copied, or the new block is freed, so the caller
    // never receives a half-made copy.
    if (from == nullptr || to == nullptr) {
        ::GlobalFree(copy);
        return nullptr;
    }
    return copy;
}

LPOLESTR DuplicateFileName(LPCOLESTR name) {
    // Counts the terminating null: "a.txt" takes (5 + 1) * 2 = 12 bytes. The memory comes from
    // CoTaskMemAlloc because ReleaseStgMedium frees file names with the matching call.
    const std::size_t bytes = (std::wcslen(name) + 1) * sizeof(wchar_t);
    auto* copy = static_cast<LPOLESTR>(::CoTaskMemAlloc(bytes));
    if (copy != nullptr) std::memcpy(copy, name, bytes);
    return copy;
}

} // namespace

TVTDataObject::TVTDataObject(TVTWindowTree& owner, bool forClipboard)
    : owner_(&owner), ownerSerial_(owner.TransferSerial()), forClipboard_(forClipboard) {
    owner.NativeClipboardFormats(formats_);
    // The application's formats may name devices it frees after the call.
    CopyTargetDevices(formats_);
}

TVTDataObject::~TVTDataObject() {
    // The tree may already be gone, in which case there is no state to cancel. An object made for
    // a drag leaves the cut or copy state alone, as does one released while the tree is flushing
    // the clipboard.
    TVTWindowTree* owner = Owner();
    if (forClipboard_ && owner != nullptr && !owner->TreeStates().Contains(tsClipboardFlushing))
        owner->CancelCutOrCopy();
    for (TInternalStgMedium& stored : storedMedia_) ::ReleaseStgMedium(&stored.Medium);
    FreeTargetDevices(formats_);
}

TVTWindowTree* TVTDataObject::Owner() const {
    // The stored address is only a search key and is not dereferenced here. The serial goes with
    // it because a later tree could be allocated at the same address.
    return TVTLiveTree::Find(reinterpret_cast<std::uintptr_t>(owner_), ownerSerial_);
}

int TVTDataObject::FindFormatEtc(const FORMATETC& formatEtc) const {
    for (std::size_t i = 0; i < formats_.size(); ++i)
        if (EqualFormatEtc(formats_[i], formatEtc)) return static_cast<int>(i);
    return -1;
}

// The pointer leads into storedMedia_ and is invalid once an element is added there.
TVTDataObject::TInternalStgMedium* TVTDataObject::FindInternalStgMedium(CLIPFORMAT format) {
    for (TInternalStgMedium& stored : storedMedia_)
        if (stored.Format == format) return &stored;
    return nullptr;
}

HRESULT TVTDataObject::RenderTreeReference(STGMEDIUM& medium) const {
    TVTWindowTree* owner = Owner();
    if (owner == nullptr || owner->TreeStates().Contains(tsClipboardFlushing)) return E_FAIL;
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, sizeof(TVTTreeReference));
    if (block == nullptr) return E_OUTOFMEMORY;
    auto* reference = static_cast<TVTTreeReference*>(::GlobalLock(block));
    if (reference == nullptr) {
        ::GlobalFree(block);
        return E_OUTOFMEMORY;
    }
    *reference = TVTTreeReference{::GetCurrentProcessId(), 0, reinterpret_cast<std::uintptr_t>(owner), ownerSerial_};
    ::GlobalUnlock(block);
    medium.tymed = TYMED_HGLOBAL;
    medium.hGlobal = block;
    // With no release object, the receiver owns the block and ReleaseStgMedium frees it.
    medium.pUnkForRelease = nullptr;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE TVTDataObject::GetData(FORMATETC* formatEtcIn, STGMEDIUM* medium) {
    if (formatEtcIn == nullptr || medium == nullptr) return E_INVALIDARG;
    *medium = STGMEDIUM{};
    try {
        // Answered before the check against formats_, so the reference does not depend on the tree
        // listing it. Only the format id and the medium type count here.
        if (formatEtcIn->cfFormat == ClipboardFormatTreeReference) {
            if ((formatEtcIn->tymed & TYMED_HGLOBAL) == 0) return DV_E_TYMED;
            return RenderTreeReference(*medium);
        }
        const HRESULT query = QueryGetData(formatEtcIn);
        if (FAILED(query)) return query;
        // A stored medium takes precedence over rendering, and remains available when the tree is
        // gone; other formats then fail with E_FAIL.
        if (TInternalStgMedium* stored = FindInternalStgMedium(formatEtcIn->cfFormat))
            return ShareMedium(stored->Medium, *medium);
        TVTWindowTree* owner = Owner();
        if (owner == nullptr) return E_FAIL;
        return owner->RenderTreeData(*formatEtcIn, *medium, forClipboard_);
    } catch (...) {
        ::ReleaseStgMedium(medium);
        *medium = STGMEDIUM{};
        return E_FAIL;
    }
}

HRESULT STDMETHODCALLTYPE TVTDataObject::GetDataHere(FORMATETC*, STGMEDIUM*) {
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE TVTDataObject::QueryGetData(FORMATETC* formatEtc) {
    if (formatEtc == nullptr) return E_INVALIDARG;
    // Stays the answer when no entry has the format id. Otherwise the last entry with that id
    // decides the error, unless one matches fully: asking for TYMED_ISTREAM where only
    // TYMED_HGLOBAL is offered gives DV_E_TYMED.
    HRESULT result = DV_E_FORMATETC;
    for (const FORMATETC& offered : formats_) {
        if (offered.cfFormat != formatEtc->cfFormat) continue;
        if (!MediaOverlap(offered, *formatEtc))
            result = DV_E_TYMED;
        else if (offered.dwAspect != formatEtc->dwAspect)
            result = DV_E_DVASPECT;
        else if (offered.lindex != formatEtc->lindex)
            result = DV_E_LINDEX;
        else
            return S_OK;
    }
    return result;
}

HRESULT STDMETHODCALLTYPE TVTDataObject::GetCanonicalFormatEtc(FORMATETC*, FORMATETC* formatEtcOut) {
    if (formatEtcOut != nullptr) formatEtcOut->ptd = nullptr;
    return DATA_S_SAMEFORMATETC;
}

HRESULT STDMETHODCALLTYPE TVTDataObject::SetData(FORMATETC* formatEtc, STGMEDIUM* medium, BOOL release) {
    if (formatEtc == nullptr || medium == nullptr) return E_INVALIDARG;
    STGMEDIUM kept{};
    // With release set, the object takes over the medium on success and the caller must not free
    // it. Otherwise the caller keeps its medium and the object stores a copy.
    if (release) {
        kept = *medium;
    } else {
        const HRESULT copied = CopyMedium(*medium, kept);
        if (FAILED(copied)) return copied;
    }
    const int index = FindFormatEtc(*formatEtc);
    // A format the tree offers may have no stored medium yet. It then gets one below, and GetData
    // stops asking the tree for it.
    TInternalStgMedium* stored = index >= 0 ? FindInternalStgMedium(formats_[index].cfFormat) : nullptr;
    if (stored != nullptr) {
        ::ReleaseStgMedium(&stored->Medium);
    } else {
        if (index < 0) {
            // The caller's device is the caller's to free: the list keeps a copy.
            FORMATETC format = *formatEtc;
            try {
                format.ptd = CopyTargetDevice(formatEtc->ptd);
            } catch (const std::bad_alloc&) {
                // A medium that failed to go in stays the caller's.
                if (!release) ::ReleaseStgMedium(&kept);
                return E_OUTOFMEMORY;
            }
            formats_.push_back(format);
        }
        storedMedia_.push_back({formatEtc->cfFormat, {}});
        // Taken after the push_back, which may have moved the elements.
        stored = &storedMedia_.back();
    }
    stored->Medium = kept;
    // Sent last, so that a sink asking for the data at once gets the new medium. The holder exists
    // only after a first DAdvise.
    if (adviseHolder_) adviseHolder_->SendOnDataChange(this, 0, 0);
    return S_OK;
}

// Starts from a bitwise copy, then replaces or references what both sides would otherwise release.
// After a failure, out may still carry handles belonging to in and must not be released.
HRESULT TVTDataObject::CopyMedium(const STGMEDIUM& in, STGMEDIUM& out) {
    out = in;
    switch (in.tymed) {
    case TYMED_HGLOBAL:
        out.hGlobal = DuplicateGlobal(in.hGlobal);
        if (out.hGlobal == nullptr) return E_OUTOFMEMORY;
        break;
    case TYMED_FILE:
        out.lpszFileName = DuplicateFileName(in.lpszFileName);
        if (out.lpszFileName == nullptr) return E_OUTOFMEMORY;
        break;
    case TYMED_ISTREAM:
        // Both media now share one stream, including its seek position; only the reference is new.
        in.pstm->AddRef();
        break;
    case TYMED_ISTORAGE:
        in.pstg->AddRef();
        break;
    case TYMED_NULL:
        break;
    default:
        // GDI handles, metafile pictures and enhanced metafiles are not duplicated, so SetData
        // accepts them only when it may take them over.
        return DV_E_TYMED;
    }
    // A release object that is this very object would keep it alive forever.
    cl::ComRef<IUnknown> self;
    // COM guarantees a stable identity only for the IUnknown pointer, so both sides are queried
    // for it before being compared.
    QueryInterface(IID_IUnknown, self.PutVoid());
    cl::ComRef<IUnknown> releaser;
    if (in.pUnkForRelease != nullptr) in.pUnkForRelease->QueryInterface(IID_IUnknown, releaser.PutVoid());
    if (releaser && releaser.Get() == self.Get())
        out.pUnkForRelease = nullptr;
    else if (out.pUnkForRelease != nullptr)
        out.pUnkForRelease->AddRef();
    return S_OK;
}

HRESULT TVTDataObject::ShareMedium(const STGMEDIUM& in, STGMEDIUM& out) {
    out = in;
    switch (in.tymed) {
    case TYMED_HGLOBAL:
    case TYMED_GDI:
    case TYMED_MFPICT:
    case TYMED_ENHMF:
        // The handle stays ours: the receiver releases this object instead.
        out.pUnkForRelease = static_cast<IDataObject*>(this);
        // Balanced by the receiver's ReleaseStgMedium, which calls Release on pUnkForRelease
        // instead of freeing the handle. Until then this object, whose destructor frees its stored
        // media, cannot go away.
        AddRef();
        return S_OK;
    case TYMED_FILE:
        out.lpszFileName = DuplicateFileName(in.lpszFileName);
        if (out.lpszFileName == nullptr) return E_OUTOFMEMORY;
        break;
    case TYMED_ISTREAM:
        in.pstm->AddRef();
        break;
    case TYMED_ISTORAGE:
        in.pstg->AddRef();
        break;
    default:
        break;
    }
    // The bitwise copy brought the release object along without a reference; the receiver will
    // release one, so it is added here.
    if (out.pUnkForRelease != nullptr) out.pUnkForRelease->AddRef();
    return S_OK;
}

HRESULT STDMETHODCALLTYPE TVTDataObject::EnumFormatEtc(DWORD direction, IEnumFORMATETC** enumFormatEtc) {
    if (enumFormatEtc == nullptr) return E_POINTER;
    *enumFormatEtc = nullptr;
    // OLE_S_USEREG tells OLE to take the formats for the other direction from the system registry.
    if (direction != DATADIR_GET) return OLE_S_USEREG;
    try {
        *enumFormatEtc = new TEnumFormatEtc(formats_);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    return S_OK;
}

HRESULT STDMETHODCALLTYPE TVTDataObject::DAdvise(FORMATETC* formatEtc, DWORD advf, IAdviseSink* sink,
                                                 DWORD* connection) {
    // The holder is made for the first connection and shared by later ones. If making it fails,
    // nothing is connected and the next call tries again.
    if (!adviseHolder_) {
        const HRESULT made = ::CreateDataAdviseHolder(adviseHolder_.Put());
        if (FAILED(made)) return made;
    }
    return adviseHolder_->Advise(this, formatEtc, advf, sink, connection);
}

HRESULT STDMETHODCALLTYPE TVTDataObject::DUnadvise(DWORD connection) {
    // Without a holder no connection was ever made, so there is none to end.
    if (!adviseHolder_) return E_NOTIMPL;
    return adviseHolder_->Unadvise(connection);
}

HRESULT STDMETHODCALLTYPE TVTDataObject::EnumDAdvise(IEnumSTATDATA** enumAdvise) {
    if (!adviseHolder_) return OLE_E_ADVISENOTSUPPORTED;
    return adviseHolder_->EnumAdvise(enumAdvise);
}

} // namespace tv
