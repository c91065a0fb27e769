// The target devices of FORMATETC records: a record's device belongs to
// whoever holds the record, so a list kept beyond a call holds copies of its
// own, and every record handed out carries a fresh copy the receiver frees.
#pragma once

#include "treeview/transfer/VTTransferTypes.h"

#include <windows.h>
#include <objidl.h>

namespace tv {

// A copy in task memory (nil for nil); raises std::bad_alloc when there is
// no memory for it.
DVTARGETDEVICE* CopyTargetDevice(const DVTARGETDEVICE* device);
// Devices are the same when both are nil or their bytes are.
bool SameTargetDevice(const DVTARGETDEVICE* a, const DVTARGETDEVICE* b);
// Gives every record of the list a copy of its device; the copies made so
// far are freed when one cannot be made.
void CopyTargetDevices(TFormatEtcArray& formats);
void FreeTargetDevices(TFormatEtcArray& formats) noexcept;

} // namespace tv
