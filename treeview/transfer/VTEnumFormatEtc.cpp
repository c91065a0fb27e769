// The format enumerator of the tree's data object.
#include "treeview/transfer/VTEnumFormatEtc.h"

#include <algorithm>
#include <new>

namespace tv {

TEnumFormatEtc::TEnumFormatEtc(TFormatEtcArray formats, std::size_t currentIndex)
    : formats_(std::move(formats)), currentIndex_(currentIndex) {}

HRESULT STDMETHODCALLTYPE TEnumFormatEtc::Next(ULONG celt, FORMATETC* elt, ULONG* fetched) {
    if (elt == nullptr && celt > 0) return E_POINTER;
    const std::size_t count = std::min<std::size_t>(celt, formats_.size() - currentIndex_);
    std::copy_n(formats_.begin() + static_cast<std::ptrdiff_t>(currentIndex_), count, elt);
    currentIndex_ += count;
    if (fetched != nullptr) *fetched = static_cast<ULONG>(count);
    return count > 0 ? S_OK : S_FALSE;
}

HRESULT STDMETHODCALLTYPE TEnumFormatEtc::Skip(ULONG celt) {
    if (celt > formats_.size() - currentIndex_) return S_FALSE;
    currentIndex_ += celt;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE TEnumFormatEtc::Reset() {
    currentIndex_ = 0;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE TEnumFormatEtc::Clone(IEnumFORMATETC** enumerator) {
    if (enumerator == nullptr) return E_POINTER;
    *enumerator = new (std::nothrow) TEnumFormatEtc(formats_, currentIndex_);
    return *enumerator != nullptr ? S_OK : E_FAIL;
}

} // namespace tv
