// The system's drag image.
#include "treeview/transfer/VTSystemDragImage.h"

#include <shlguid.h>
#include <shlobj.h>

// Copies the bitmap, wraps the copy in a drag-image record and offers it to the shell's helper for
// this data object. The caller keeps its own bitmap whatever the result, and a null bitmap or data
// object gives false at once.
bool ShowSystemDragImage(HBITMAP bitmap, SIZE size, cl::TColor colorKey, IDataObject* dataObject) {
    if (bitmap == nullptr || dataObject == nullptr) return false;
    IDragSourceHelper* helper = nullptr;
    if (FAILED(::CoCreateInstance(CLSID_DragDropHelper, nullptr, CLSCTX_INPROC_SERVER, IID_IDragSourceHelper,
                                  reinterpret_cast<void**>(&helper))))
        return false;
    // The system owns the copy once it takes it; a refused copy is ours.
    HBITMAP copy = static_cast<HBITMAP>(::CopyImage(bitmap, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    SHDRAGIMAGE image{};
    image.sizeDragImage = size;
    // The offset is where the mouse holds the picture: 200 by 100 pixels gives 100, 50.
    image.ptOffset = POINT{size.cx / 2, size.cy / 2};
    image.hbmpDragImage = copy;
    image.crColorKey = static_cast<COLORREF>(cl::ColorToRGB(colorKey));
    const bool shown = copy != nullptr && SUCCEEDED(helper->InitializeFromBitmap(&image, dataObject));
    if (!shown && copy != nullptr) ::DeleteObject(copy);
    helper->Release();
    return shown;
}
