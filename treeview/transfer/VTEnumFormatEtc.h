// The enumerator of the formats a tree's data object offers: its own copy of
// the list, target devices included, and a position in it. Reference-counted.
#pragma once

#include "classlib/gui/ole/ComObject.h"
#include "treeview/transfer/VTTransferTypes.h"

namespace tv {

class TEnumFormatEtc final : public cl::ComObject<IEnumFORMATETC> {
public:
    // Copies the records' target devices; raises std::bad_alloc without memory.
    explicit TEnumFormatEtc(TFormatEtcArray formats, std::size_t currentIndex = 0);

    HRESULT STDMETHODCALLTYPE Next(ULONG celt, FORMATETC* elt, ULONG* fetched) override;
    HRESULT STDMETHODCALLTYPE Skip(ULONG celt) override;
    HRESULT STDMETHODCALLTYPE Reset() override;
    HRESULT STDMETHODCALLTYPE Clone(IEnumFORMATETC** enumerator) override;

private:
    ~TEnumFormatEtc() override;

    TFormatEtcArray formats_;
    std::size_t currentIndex_;
};

} // namespace tv
