/*
 * Keeps the settings of an image list separately from the platform list, which is created only
 * when something needs it. A new size or mask setting frees the list, and the next call to
 * Handle() builds an empty one from the current fields. The adding methods go through Handle(),
 * while Count, Delete and the drawing methods treat a missing list as empty. Alterations to the
 * images or the list's background end in Change, which tells the links and then OnChange.
 */
#include "classlib/gui/graphics/TCustomImageList.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TIcon.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/UniqueHandle.h"

namespace cl {

namespace {

// clNone and clDefault are markers, so they are translated before ColorToRGB could treat them as
// colours.
COLORREF ListColor(TColor color) {
    if (color == clNone) return CLR_NONE;
    if (color == clDefault) return CLR_DEFAULT;
    return static_cast<COLORREF>(ColorToRGB(color));
}

// A copy the platform may select into its own DC: a bitmap's DIB section
// stays selected into the bitmap's memory DC, and a bitmap can be selected
// into one DC only. 32-bit pictures keep their alpha.
std::unique_ptr<TBitmap> Unselected(const TBitmap& image) {
    auto copy = std::make_unique<TBitmap>();
    // Every format other than 32-bit becomes 24-bit, so an 8-bit picture is widened.
    copy->FromPixelBuffer(image.ToPixelBuffer(), image.PixelFormat() == pf32bit ? pf32bit : pf24bit);
    return copy;
}

// The raster operation that paints the brush where the monochrome source is 0
// and keeps the destination where it is 1.
constexpr DWORD BrushWhereSourceIsZero = 0x00B8074A;

} // namespace

TCustomImageList::TCustomImageList(TComponent* owner) : TComponent(owner) {}

TCustomImageList::TCustomImageList(TComponent* owner, int width, int height)
    : TComponent(owner), width_(width), height_(height) {}

TCustomImageList::~TCustomImageList() {
    FreeList();
}

void TCustomImageList::CreateList() {
    // The list starts with room for 4 images and grows by 4.
    handle_ = ::ImageList_Create(width_, height_, ILC_COLOR32 | (masked_ ? ILC_MASK : 0), 4, 4);
    if (!handle_) throw EOutOfResources(u"Out of system resources for an image list");
    ::ImageList_SetBkColor(handle_, ListColor(bkColor_));
}

// shareImages_ is read at the moment of release, so it must describe the list held then, not the
// one about to replace it. The handle is forgotten in either case.
void TCustomImageList::FreeList() noexcept {
    if (handle_ && !shareImages_) ::ImageList_Destroy(handle_);
    handle_ = nullptr;
}

HIMAGELIST TCustomImageList::Handle() {
    if (!handle_) CreateList();
    return handle_;
}

void TCustomImageList::SetHandle(HIMAGELIST list) {
    if (list == handle_) return;
    FreeList();
    handle_ = list;
    int width = 0;
    int height = 0;
    // With a null list the old width and height stay, and the next Handle() creates a list of that
    // size.
    if (list && ::ImageList_GetIconSize(list, &width, &height)) {
        width_ = width;
        height_ = height;
    }
    Change();
}

void TCustomImageList::SetSize(int width, int height) {
    if (width == width_ && height == height_) return;
    // A platform list has one fixed image size, so the old list goes with its images. Count is 0
    // until something is added again.
    FreeList();
    width_ = width;
    height_ = height;
    Change();
}

int TCustomImageList::Count() const {
    return handle_ ? ::ImageList_GetImageCount(handle_) : 0;
}

void TCustomImageList::SetMasked(bool masked) {
    if (masked == masked_) return;
    FreeList();
    masked_ = masked;
    Change();
}

void TCustomImageList::SetBkColor(TColor color) {
    if (color == bkColor_) return;
    bkColor_ = color;
    // A list not yet created needs nothing here, as CreateList applies bkColor_ itself.
    if (handle_) ::ImageList_SetBkColor(handle_, ListColor(color));
    Change();
}

int TCustomImageList::Add(const TBitmap& image, const TBitmap* mask) {
    if (image.Empty()) return -1;
    const auto picture = Unselected(image);
    // An empty mask counts as no mask. Both copies are held in locals so that their handles last
    // through ImageList_Add, which copies the pixels.
    std::unique_ptr<TBitmap> maskCopy = mask && !mask->Empty() ? Unselected(*mask) : nullptr;
    // With 16-pixel images and 2 already in the list, a 48-pixel-wide strip returns 2 and leaves
    // Count at 5.
    const int index = ::ImageList_Add(Handle(), picture->Handle(), maskCopy ? maskCopy->Handle() : nullptr);
    if (index >= 0) Change();
    return index;
}

int TCustomImageList::AddMasked(const TBitmap& image, TColor maskColor) {
    if (image.Empty()) return -1;
    const auto picture = Unselected(image);
    const int index = ::ImageList_AddMasked(Handle(), picture->Handle(), static_cast<COLORREF>(ColorToRGB(maskColor)));
    if (index >= 0) Change();
    return index;
}

int TCustomImageList::AddIcon(const TIcon& icon) {
    if (icon.Empty()) return -1;
    // Index -1 makes ImageList_ReplaceIcon append instead of replacing.
    const int index = ::ImageList_ReplaceIcon(Handle(), -1, icon.Handle());
    if (index >= 0) Change();
    return index;
}

int TCustomImageList::AddStripResource(HINSTANCE instance, const ustring& name, TColor maskColor) {
    TBitmap strip;
    strip.LoadFromResourceName(instance, name);
    // clDefault is resolved here because AddMasked hands its colour straight to ColorToRGB.
    return AddMasked(strip, maskColor == clDefault ? strip.TransparentColor() : maskColor);
}

void TCustomImageList::Delete(int index) {
    // Later images move down by one after a removal: deleting 1 from 0..3 turns 2 and 3 into 1 and
    // 2, so stored indexes need adjusting.
    if (!handle_ || index < 0 || index >= Count()) return;
    ::ImageList_Remove(handle_, index);
    Change();
}

void TCustomImageList::Clear() {
    // Index -1 removes all images but keeps the list itself, with its size and colours.
    if (handle_) ::ImageList_Remove(handle_, -1);
    Change();
}

UINT TCustomImageList::StyleFlags(TDrawingStyle style, TImageType type) const {
    UINT flags = ILD_NORMAL;
    switch (style) {
    case dsFocus:
        flags = ILD_FOCUS;
        break;
    case dsSelected:
        flags = ILD_SELECTED;
        break;
    case dsTransparent:
        flags = ILD_TRANSPARENT;
        break;
    case dsNormal:
        break;
    }
    // The mask flag is combined with the style's flag rather than replacing it.
    return type == itMask ? flags | ILD_MASK : flags;
}

void TCustomImageList::Draw(TCanvas& canvas, int x, int y, int index, bool enabled) {
    Draw(canvas, x, y, index, drawingStyle_, imageType_, enabled);
}

void TCustomImageList::Draw(TCanvas& canvas, int x, int y, int index, TDrawingStyle style, TImageType type,
                            bool enabled) {
    // The index is checked before canvas.Handle(), which could create a DC or raise. Drawing goes
    // straight to that DC, so the canvas's OnChanging and OnChange are not raised. A disabled
    // image ignores style and type.
    if (!handle_ || index < 0 || index >= Count()) return;
    if (enabled)
        DrawEx(canvas, x, y, index, StyleFlags(style, type));
    else
        DrawDisabled(canvas.Handle(), x, y, index);
}

void TCustomImageList::DrawEx(TCanvas& canvas, int x, int y, int index, UINT flags) {
    if (!handle_ || index < 0 || index >= Count()) return;
    ::ImageList_DrawEx(handle_, index, canvas.Handle(), x, y, 0, 0, ListColor(bkColor_), ListColor(blendColor_), flags);
}

// Callers must have checked the list and the index. Builds a one-bit stencil of the image, then
// paints two solid colours through it.
void TCustomImageList::DrawDisabled(HDC dc, int x, int y, int index) {
    // The image's shape as a monochrome stencil: 0 where the image is, 1 where
    // it is transparent (light pixels count as transparent in an unmasked list).
    UniqueMemoryDC stencilDC(::CreateCompatibleDC(dc));
    UniqueBitmap stencil(::CreateBitmap(width_, height_, 1, 1, nullptr));
    {
        // The stencil is filled with white, bit 1, before the image is drawn, so pixels the image
        // leaves alone count as transparent.
        ObjectSelection selected(stencilDC.Get(), stencil.Get());
        ::PatBlt(stencilDC.Get(), 0, 0, width_, height_, WHITENESS);
        ::ImageList_DrawEx(handle_, index, stencilDC.Get(), 0, 0, 0, 0, CLR_NONE, CLR_NONE,
                           masked_ ? ILD_MASK : ILD_NORMAL);
    }
    ObjectSelection selected(stencilDC.Get(), stencil.Get());
    // Black and white make the stencil's 0 and 1 bits arrive as all-zero and all-one source
    // colours, as the raster operation needs. The old colours must be restored because the canvas
    // still counts its font and brush as selected and would not set them again.
    const COLORREF oldText = ::SetTextColor(dc, RGB(0, 0, 0));
    const COLORREF oldBack = ::SetBkColor(dc, RGB(255, 255, 255));
    // The order matters: for an image at (10, 20) the highlight goes to (11, 21) first, then the
    // shadow at (10, 20) covers the overlap, leaving a light lower-right edge.
    struct Layer {
        TColor color;
        int offset;
    } const layers[] = {{clBtnHighlight, 1}, {clBtnShadow, 0}};
    for (const Layer& layer : layers) {
        UniqueBrush brush(::CreateSolidBrush(static_cast<COLORREF>(ColorToRGB(layer.color))));
        // Declared after the brush, so it is destroyed first and the brush is out of the DC before
        // being deleted.
        ObjectSelection brushSelected(dc, brush.Get());
        ::BitBlt(dc, x + layer.offset, y + layer.offset, width_, height_, stencilDC.Get(), 0, 0,
                 BrushWhereSourceIsZero);
    }
    ::SetTextColor(dc, oldText);
    ::SetBkColor(dc, oldBack);
}

// The platform numbers overlays from 1, so overlay 0 is passed as 1.
void TCustomImageList::SetOverlay(int index, int overlay) {
    ::ImageList_SetOverlayImage(Handle(), index, overlay + 1);
}

// The bitmap is resized and filled even for an invalid index, which yields plain background.
void TCustomImageList::GetBitmap(int index, TBitmap& image) {
    image.SetSize(width_, height_);
    TCanvas& canvas = image.Canvas();
    canvas.Brush().SetColor(bkColor_ == clNone || bkColor_ == clDefault ? clWhite : bkColor_);
    canvas.FillRect(Rect(0, 0, width_, height_));
    if (handle_ && index >= 0 && index < Count())
        ::ImageList_Draw(handle_, index, canvas.Handle(), 0, 0, ILD_TRANSPARENT);
}

void TCustomImageList::GetIcon(int index, TIcon& icon) {
    // An invalid index leaves the icon as it was.
    if (!handle_ || index < 0 || index >= Count()) return;
    icon.SetHandle(::ImageList_GetIcon(handle_, index, ILD_NORMAL));
}

void TCustomImageList::Change() {
    // Registered links hear of the change before the OnChange handler runs.
    changes_.NotifyAll();
    cl::CallOutLast(OnChange);
}

} // namespace cl
