// The target devices of FORMATETC records.
#include "treeview/transfer/VTTargetDevice.h"

#include "classlib/core/ScopeGuard.h"

#include <cstring>
#include <new>

namespace tv {

DVTARGETDEVICE* CopyTargetDevice(const DVTARGETDEVICE* device) {
    if (device == nullptr) return nullptr;
    auto* copy = static_cast<DVTARGETDEVICE*>(::CoTaskMemAlloc(device->tdSize));
    if (copy == nullptr) throw std::bad_alloc();
    std::memcpy(copy, device, device->tdSize);
    return copy;
}

bool SameTargetDevice(const DVTARGETDEVICE* a, const DVTARGETDEVICE* b) {
    if (a == nullptr || b == nullptr) return a == b;
    return a->tdSize == b->tdSize && std::memcmp(a, b, a->tdSize) == 0;
}

void CopyTargetDevices(TFormatEtcArray& formats) {
    std::size_t copied = 0;
    // A failed copy frees the copies made so far, and the records not yet
    // copied let go of the source's devices, which are not theirs to free.
    auto undo = cl::MakeScopeGuard([&] {
        for (std::size_t i = 0; i < copied; ++i) ::CoTaskMemFree(formats[i].ptd);
        for (std::size_t i = copied; i < formats.size(); ++i) formats[i].ptd = nullptr;
    });
    for (; copied < formats.size(); ++copied) formats[copied].ptd = CopyTargetDevice(formats[copied].ptd);
    undo.Dismiss();
}

void FreeTargetDevices(TFormatEtcArray& formats) noexcept {
    for (FORMATETC& format : formats) {
        ::CoTaskMemFree(format.ptd);
        format.ptd = nullptr;
    }
}

} // namespace tv
