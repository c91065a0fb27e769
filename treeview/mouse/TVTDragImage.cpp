// The drag image: prepared once, then blended onto the screen at every move.
#include "treeview/mouse/TVTDragImage.h"

#include "classlib/core/ComRef.h"
#include "classlib/gui/handles/ClientDC.h"
#include "classlib/gui/handles/WinColor.h"
#include "classlib/gui/window/TControlCanvas.h"
#include "treeview/core/TBaseVTree.h"
#include "treeview/paint/TVTPaintInfo.h"
#include "treeview/tree/TVTWindowTree.h"

#include <objbase.h>
#include <shlobj.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace tv {

namespace {

// A top-down 32-bit DIB section and its pixels.
cl::UniqueBitmap MakeDib(cl::TSize size, std::uint32_t** bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = size.cx;
    // The negative height puts the top row first in memory, so pixel (x, y) lies at y * width + x,
    // as PrepareAlpha counts on.
    info.bmiHeader.biHeight = -size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* pixels = nullptr;
    cl::UniqueBitmap bitmap(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
    // The pixels belong to the bitmap and are valid only as long as its handle lives.
    if (bits != nullptr) *bits = static_cast<std::uint32_t*>(pixels);
    return bitmap;
}

// Works only for DIB sections such as MakeDib creates; for any other bitmap the zeroed structure
// leaves the pointer null.
std::uint32_t* DibBits(HBITMAP bitmap) {
    DIBSECTION section{};
    ::GetObjectW(bitmap, sizeof(section), &section);
    return static_cast<std::uint32_t*>(section.dsBm.bmBits);
}

std::uint8_t BlendByte(int s, int d, int alpha, int bias) {
    // For s = 200, d = 100 and alpha = 128 this gives (12800 + 25600) >> 8 = 150. Alpha 0 leaves d
    // as it is, while 255 stops just short of s, here at 199. The bias comes last, so the clamp is
    // what keeps the byte from wrapping.
    int t = (((s - d) * alpha + d * 256) >> 8) + bias;
    return static_cast<std::uint8_t>(std::clamp(t, 0, 255));
}

// Blends source over destination; with perPixel the source's own alpha is
// multiplied by the constant one.
void Blend(const std::uint32_t* source, std::uint32_t* destination, std::size_t count, int constant, int bias,
           bool perPixel) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t s = source[i];
        const std::uint32_t d = destination[i];
        // A pixel alpha of 128 with a constant of 200 gives 25600 / 255, so 100.
        const int alpha =
            perPixel ? static_cast<int>((s >> 24) * static_cast<std::uint32_t>(constant) / 255) : constant;
        std::uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8)
            out |= static_cast<std::uint32_t>(BlendByte(static_cast<int>((s >> shift) & 0xFF),
                                                        static_cast<int>((d >> shift) & 0xFF), alpha, bias))
                   << shift;
        destination[i] = out;
    }
}

void CopyFromScreen(HBITMAP target, cl::TPoint at, cl::TSize size) {
    const cl::ClientDC screen = cl::ClientDC::TryGet();
    cl::UniqueMemoryDC dc(::CreateCompatibleDC(screen.Handle()));
    // GDI lets a bitmap be selected into one memory DC at a time, so the old one has to go back in
    // before the function ends.
    HGDIOBJ old = ::SelectObject(dc.Get(), target);
    ::BitBlt(dc.Get(), 0, 0, size.cx, size.cy, screen.Handle(), at.X, at.Y, SRCCOPY);
    ::SelectObject(dc.Get(), old);
}

void CopyToScreen(HBITMAP source, cl::TPoint at, cl::TSize size) {
    const cl::ClientDC screen = cl::ClientDC::TryGet();
    cl::UniqueMemoryDC dc(::CreateCompatibleDC(screen.Handle()));
    HGDIOBJ old = ::SelectObject(dc.Get(), source);
    ::BitBlt(screen.Handle(), at.X, at.Y, size.cx, size.cy, dc.Get(), 0, 0, SRCCOPY);
    ::SelectObject(dc.Get(), old);
}

} // namespace

TVTDragImage::TVTDragImage(TBaseVTree& owner) : owner_(owner) {}

// An image destroyed in the middle of a drag still gives the screen its background back.
TVTDragImage::~TVTDragImage() {
    EndDrag();
}

// True only while this class itself has the image on the screen. Hiding, moving and recapturing
// all depend on it, so they do nothing when the system draws the image.
bool TVTDragImage::Visible() const {
    return states_.ContainsAll({disInDrag, disPrepared}) && !states_.Contains(disHidden) &&
           !states_.Contains(disSystemSupport);
}

// Offers the picture to the shell's drag helper. False, whether for want of a data object, a
// helper or its consent, makes PrepareDrag fall back on drawing the image itself.
bool TVTDragImage::ShowBySystem(HBITMAP dragImage, IDataObject* dataObject) {
    if (dataObject == nullptr) return false;
    cl::ComRef<IDragSourceHelper> helper;
    if (FAILED(::CoCreateInstance(CLSID_DragDropHelper, nullptr, CLSCTX_INPROC_SERVER, IID_IDragSourceHelper,
                                  helper.PutVoid())))
        return false;
    BITMAP facts{};
    ::GetObjectW(dragImage, sizeof(facts), &facts);
    // The platform takes the copy over when it accepts it.
    HBITMAP copy = static_cast<HBITMAP>(::CopyImage(dragImage, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    SHDRAGIMAGE image{};
    image.sizeDragImage = {facts.bmWidth, facts.bmHeight};
    // The cursor holds the image at its centre: a 200 by 40 picture gets the offset (100, 20).
    image.ptOffset = {facts.bmWidth / 2, facts.bmHeight / 2};
    image.hbmpDragImage = copy;
    image.crColorKey = colorKey_ == cl::clNone ? CLR_NONE : cl::ToCOLORREF(colorKey_);
    const bool accepted = SUCCEEDED(helper->InitializeFromBitmap(&image, dataObject));
    // Only a refused copy is still ours to delete.
    if (!accepted) ::DeleteObject(copy);
    return accepted;
}

void TVTDragImage::PrepareDrag(HBITMAP dragImage, cl::TPoint imagePosition, cl::TPoint hotSpot,
                               IDataObject* dataObject) {
    states_.Set(disSystemSupport, ShowBySystem(dragImage, dataObject));
    // When the system takes over, no images are built and the drag states stay unset.
    if (states_.Contains(disSystemSupport) || !::IsProcessorFeaturePresent(PF_MMX_INSTRUCTIONS_AVAILABLE)) return;
    BITMAP facts{};
    if (dragImage == nullptr || ::GetObjectW(dragImage, sizeof(facts), &facts) == 0) return;
    lastPosition_ = hotSpot;
    // The size has to be known first, as MakeDib and PrepareAlpha work from it.
    size_ = {facts.bmWidth, facts.bmHeight};
    backImage_ = MakeDib(size_, nullptr);
    alphaImage_ = MakeDib(size_, nullptr);
    PrepareAlpha(dragImage);
    imagePosition_ = imagePosition;
    // The image starts hidden; the background is first read when ShowDragImage is called.
    states_ += {disHidden, disInDrag, disPrepared};
}

void TVTDragImage::PrepareAlpha(HBITMAP source) {
    std::uint32_t* bits = nullptr;
    dragImage_ = MakeDib(size_, &bits);
    const std::size_t count = static_cast<std::size_t>(size_.cx) * static_cast<std::size_t>(size_.cy);
    // Asking for this format makes GetDIBits convert a source of any colour depth to the layout of
    // the section.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = size_.cx;
    info.bmiHeader.biHeight = -size_.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    ::GetDIBits(cl::ClientDC::TryGet().Handle(), source, 0, static_cast<UINT>(size_.cy), bits, &info, DIB_RGB_COLORS);
    if (preBlendBias_ != 0) {
        std::vector<std::uint32_t> copy(bits, bits + count);
        // Blending the picture over itself cancels the mix and leaves only the bias: a byte of 240
        // with a bias of 30 becomes 270 and is clamped to 255.
        Blend(copy.data(), bits, count, 255, preBlendBias_, false);
    }
    const bool keyed = colorKey_ != cl::clNone;
    const std::uint32_t key = keyed ? cl::ColorToPixel(colorKey_, 0) & 0xFFFFFF : 0;
    const double centreX = size_.cx / 2;
    const double centreY = size_.cy / 2;
    // Dividing by the longer side for both axes keeps the fading circular in an oblong picture.
    const double extent = std::max(size_.cx, size_.cy);
    for (int y = 0; y < size_.cy; ++y)
        for (int x = 0; x < size_.cx; ++x) {
            std::uint32_t& pixel =
                bits[static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.cx) + static_cast<std::size_t>(x)];
            std::uint32_t alpha = 0;
            // Pixels in the key colour keep alpha 0 and so leave the background showing.
            if (!keyed || (pixel & 0xFFFFFF) != key) {
                const double d = std::hypot(x - centreX, y - centreY) / extent;
                // In a 200 by 100 picture the centre gets 255, a pixel 50 to its side has d = 0.25
                // and gets 35, and the middle of the left edge has d = 0.5 and gets 5.
                alpha = static_cast<std::uint32_t>(std::lround(255 * std::exp(-8 * d)));
            }
            pixel = (pixel & 0xFFFFFF) | (alpha << 24);
        }
}

// Must run while the drag image is off the screen, or the image would be saved as part of its own
// background.
void TVTDragImage::CaptureBackground() {
    CopyFromScreen(backImage_.Get(), imagePosition_, size_);
}

// Writes to the current position, so it has to be called before imagePosition_ changes.
void TVTDragImage::RestoreBackground() const {
    CopyToScreen(backImage_.Get(), imagePosition_, size_);
}

void TVTDragImage::BlendToScreen() {
    const std::size_t count = static_cast<std::size_t>(size_.cx) * static_cast<std::size_t>(size_.cy);
    std::uint32_t* alpha = DibBits(alphaImage_.Get());
    // The mixing is done in a copy, so the saved background stays intact for the next restore, and
    // the screen receives the finished picture in one step.
    std::memcpy(alpha, DibBits(backImage_.Get()), count * sizeof(std::uint32_t));
    // A colour key needs the per-pixel alpha too, since that is where PrepareAlpha marked the
    // transparent pixels.
    Blend(DibBits(dragImage_.Get()), alpha, count, transparency_, postBlendBias_, fade_ || colorKey_ != cl::clNone);
    CopyToScreen(alphaImage_.Get(), imagePosition_, size_);
}

void TVTDragImage::ShowDragImage() {
    // A second call finds disHidden gone and returns, which keeps the shown image out of the
    // captured background.
    if (!states_.ContainsAll({disHidden, disInDrag, disPrepared}) || states_.Contains(disSystemSupport)) return;
    states_.Exclude(disHidden);
    CaptureBackground();
    BlendToScreen();
}

void TVTDragImage::HideDragImage() {
    if (!Visible()) return;
    states_.Include(disHidden);
    RestoreBackground();
}

void TVTDragImage::EndDrag() {
    // Hiding comes first: it needs the states and the saved background that the next lines drop.
    HideDragImage();
    states_.Exclude(disInDrag);
    states_.Exclude(disPrepared);
    backImage_.Reset();
    alphaImage_.Reset();
    dragImage_.Reset();
}

cl::TPoint TVTDragImage::Delta(cl::TPoint p) const {
    // The difference is old minus new, so callers subtract it: from (100, 100) to (110, 95) it is
    // (-10, 5), and the image goes 10 right and 5 up. A restricted axis is zeroed and never causes
    // a move.
    cl::TPoint delta{lastPosition_.X - p.X, lastPosition_.Y - p.Y};
    if (restriction_ == dmrHorizontalOnly) delta.Y = 0;
    if (restriction_ == dmrVerticalOnly) delta.X = 0;
    return delta;
}

bool TVTDragImage::WillMove(cl::TPoint p) const {
    const cl::TPoint delta = Delta(p);
    return Visible() && (delta.X != 0 || delta.Y != 0);
}

bool TVTDragImage::DragTo(cl::TPoint p, bool forceRepaint) {
    const cl::TPoint delta = Delta(p);
    if (delta.X == 0 && delta.Y == 0 && !forceRepaint) return false;
    if (Visible()) {
        // The whole background is put back and read again: the screen copy
        // is small, and a move never leaves a stale strip behind.
        RestoreBackground();
        // Pending painting has to happen after the image is off the screen and before the capture,
        // so that the new background includes it.
        if (forceRepaint) owner_.Update();
        imagePosition_ = {imagePosition_.X - delta.X, imagePosition_.Y - delta.Y};
        CaptureBackground();
        BlendToScreen();
    }
    lastPosition_ = p;
    return true;
}

// Refreshes the saved background under a shown image by letting the tree paint into it. The screen
// cannot serve as the source here, because the drag image covers it.
void TVTDragImage::RecaptureBackground(TVTWindowTree& tree, const cl::TRect& r, HRGN visibleRegion, bool captureNCArea,
                                       bool reshowDragImage) {
    if (!Visible() || !tree.HandleAllocated()) return;
    cl::UniqueMemoryDC dc(::CreateCompatibleDC(cl::ClientDC::TryGet().Handle()));
    HGDIOBJ old = ::SelectObject(dc.Get(), backImage_.Get());
    if (visibleRegion != nullptr) {
        // The region is shifted from screen to bitmap coordinates in a copy, which leaves the
        // caller's region unchanged. With the image at (300, 200), the point (320, 210) becomes
        // (20, 10).
        cl::UniqueRegion clip(::CreateRectRgn(0, 0, 0, 0));
        ::CombineRgn(clip.Get(), visibleRegion, nullptr, RGN_COPY);
        ::OffsetRgn(clip.Get(), -imagePosition_.X, -imagePosition_.Y);
        ::SelectClipRgn(dc.Get(), clip.Get());
    }
    const cl::TPoint origin = tree.ClientToScreen(r.TopLeft());
    const cl::TRect part =
        cl::IntersectRect({origin.X, origin.Y, origin.X + r.Width(), origin.Y + r.Height()}, GetDragImageRect());
    if (!part.IsEmpty()) {
        const cl::TPoint client = tree.ScreenToClient(part.TopLeft());
        // PaintTree takes its window in tree coordinates: with a vertical offset of -500, client
        // row 20 is tree row 520.
        const cl::TRect window = cl::OffsetRect({client.X, client.Y, client.X + part.Width(), client.Y + part.Height()},
                                                tree.EffectiveOffsetX(), -tree.OffsetY());
        cl::BorrowedCanvas canvas(dc.Get());
        tree.PaintTree(canvas, window, {part.Left - imagePosition_.X, part.Top - imagePosition_.Y}, WindowPaintOptions);
    }
    if (captureNCArea) {
        // The frame is printed from the window's own corner, so the origin is moved to where that
        // corner lies in the bitmap: a window at 250 under an image at 300 starts at -50.
        RECT frame{};
        ::GetWindowRect(tree.Handle(), &frame);
        POINT oldOrigin{};
        ::SetViewportOrgEx(dc.Get(), frame.left - imagePosition_.X, frame.top - imagePosition_.Y, &oldOrigin);
        ::SendMessageW(tree.Handle(), WM_PRINT, reinterpret_cast<WPARAM>(dc.Get()), PRF_NONCLIENT);
        ::SetViewportOrgEx(dc.Get(), oldOrigin.x, oldOrigin.y, nullptr);
    }
    ::SelectClipRgn(dc.Get(), nullptr);
    ::SelectObject(dc.Get(), old);
    if (reshowDragImage) {
        ::GdiFlush();
        // BlendToScreen reads the pixels directly, so batched GDI drawing must have reached the
        // bitmap by now.
        BlendToScreen();
    }
}

cl::TRect TVTDragImage::GetDragImageRect() const {
    // An empty rectangle tells callers that no image of ours covers the screen.
    if (!Visible()) return {};
    return {imagePosition_.X, imagePosition_.Y, imagePosition_.X + size_.cx, imagePosition_.Y + size_.cy};
}

} // namespace tv
