// The format enumerator of the tree's data object.
#include "treeview/transfer/VTEnumFormatEtc.h"

#include "treeview/transfer/VTTargetDevice.h"

#include <algorithm>
#include <new>

namespace tv {

// Hands out the formats of a private list one batch at a time, from a position that Next and Skip
// advance and Reset returns to the start. The constructor replaces the devices in its list with
// copies, which the destructor frees, so a clone shares no device memory with its original.
TEnumFormatEtc::TEnumFormatEtc(TFormatEtcArray formats, std::size_t currentIndex)
    : formats_(std::move(formats)), currentIndex_(currentIndex) {
    CopyTargetDevices(formats_);
}

TEnumFormatEtc::~TEnumFormatEtc() {
    FreeTargetDevices(formats_);
}

HRESULT STDMETHODCALLTYPE TEnumFormatEtc::Next(ULONG celt, FORMATETC* elt, ULONG* fetched) {
    if (elt == nullptr && celt > 0) return E_POINTER;
    // The position stays within the list, so the subtraction cannot wrap. With 5 formats, position
    // 3 and celt 4, count is 2.
    const std::size_t count = std::min<std::size_t>(celt, formats_.size() - currentIndex_);
    // Each record handed out carries a device of its own: the receiver
    // frees it, and the list keeps its own.
    for (std::size_t i = 0; i < count; ++i) {
        elt[i] = formats_[currentIndex_ + i];
        try {
            elt[i].ptd = CopyTargetDevice(formats_[currentIndex_ + i].ptd);
        } catch (const std::bad_alloc&) {
            // Record i still points at the list's own device, so the loop stops before it. The
            // position has not moved yet.
            for (std::size_t j = 0; j < i; ++j) ::CoTaskMemFree(elt[j].ptd);
            if (fetched != nullptr) *fetched = 0;
            return E_OUTOFMEMORY;
        }
    }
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
    *enumerator = nullptr;
    try {
        *enumerator = new TEnumFormatEtc(formats_, currentIndex_);
    } catch (const std::bad_alloc&) {
        // The exception is turned into a result code because it must not cross the COM call.
        return E_FAIL;
    }
    return S_OK;
}

} // namespace tv
