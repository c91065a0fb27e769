// The data object a tree puts on the clipboard or hands to a drag: it offers
// the tree's formats, has the tree render them on demand, keeps what others
// store into it, and tells who made it (the tree reference). It holds the
// tree's address but asks whether the tree is still alive before each use.
// Reference-counted; the clipboard or the drag holds it.
#pragma once

#include "classlib/core/ComRef.h"
#include "classlib/gui/ole/ComObject.h"
#include "treeview/transfer/VTTransferTypes.h"

#include <cstdint>

namespace tv {

class TVTWindowTree;

// The data of the tree-reference format: pointer-sized on every build, so
// that any two programs read the same layout.
struct TVTTreeReference {
    DWORD ProcessId = 0;
    DWORD Reserved = 0;
    std::uint64_t Tree = 0;
    std::uint64_t Serial = 0;
};

class TVTDataObject final : public cl::ComObject<IDataObject> {
public:
    TVTDataObject(TVTWindowTree& owner, bool forClipboard);

    // The tree that made the object, null once it is gone.
    TVTWindowTree* Owner() const;
    bool ForClipboard() const { return forClipboard_; }

    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* formatEtcIn, STGMEDIUM* medium) override;
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC* formatEtc, STGMEDIUM* medium) override;
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* formatEtc) override;
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC* formatEtcIn, FORMATETC* formatEtcOut) override;
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC* formatEtc, STGMEDIUM* medium, BOOL release) override;
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** enumFormatEtc) override;
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC* formatEtc, DWORD advf, IAdviseSink* sink, DWORD* connection) override;
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD connection) override;
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA** enumAdvise) override;

private:
    struct TInternalStgMedium {
        CLIPFORMAT Format = 0;
        STGMEDIUM Medium{};
    };

    ~TVTDataObject() override;
    int FindFormatEtc(const FORMATETC& formatEtc) const;
    TInternalStgMedium* FindInternalStgMedium(CLIPFORMAT format);
    HRESULT RenderTreeReference(STGMEDIUM& medium) const;
    // A copy of a medium handed in (copy) or out (share) of the object.
    HRESULT CopyMedium(const STGMEDIUM& in, STGMEDIUM& out);
    HRESULT ShareMedium(const STGMEDIUM& in, STGMEDIUM& out);

    TVTWindowTree* owner_;
    std::uint64_t ownerSerial_;
    bool forClipboard_;
    TFormatEtcArray formats_;
    std::vector<TInternalStgMedium> storedMedia_;
    cl::ComRef<IDataAdviseHolder> adviseHolder_;
};

} // namespace tv
