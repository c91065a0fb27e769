// A list of equally sized images over a platform image list (HIMAGELIST),
// owned unless ShareImages says it only wraps a list someone else owns (the
// system image list, a tool bar's). A component, so holders get its removal
// notice; change links hear of every change of the images.
#pragma once

#include "classlib/core/collections/TChangeLink.h"
#include "classlib/core/components/TComponent.h"
#include "classlib/gui/graphics/TGraphicsObject.h"
#include "classlib/image/Color.h"

#include <windows.h>
#include <commctrl.h>

namespace cl {

class TBitmap;
class TCanvas;
class TIcon;

enum class TDrawingStyle { dsFocus, dsSelected, dsNormal, dsTransparent };
using enum TDrawingStyle;
enum class TImageType { itImage, itMask };
using enum TImageType;

class TCustomImageList : public TComponent {
    CL_CLASS(TCustomImageList, TComponent)

public:
    // 16 x 16, masked, 32-bit colour.
    explicit TCustomImageList(TComponent* owner = nullptr);
    TCustomImageList(TComponent* owner, int width, int height);
    ~TCustomImageList() override;

    // The platform list, made on first use.
    HIMAGELIST Handle();
    bool HandleAllocated() const noexcept { return handle_ != nullptr; }
    // Takes the list (owned unless ShareImages); width and height follow it.
    void SetHandle(HIMAGELIST list);
    bool ShareImages() const noexcept { return shareImages_; }
    void SetShareImages(bool share) noexcept { shareImages_ = share; }

    int Width() const noexcept { return width_; }
    int Height() const noexcept { return height_; }
    // A new size empties the list.
    void SetWidth(int width) { SetSize(width, height_); }
    void SetHeight(int height) { SetSize(width_, height); }
    void SetSize(int width, int height);
    int Count() const;

    bool Masked() const noexcept { return masked_; }
    // Re-creates the (then empty) list.
    void SetMasked(bool masked);
    // clNone: no background is painted under the images.
    TColor BkColor() const noexcept { return bkColor_; }
    void SetBkColor(TColor color);
    // The colour of dsFocus / dsSelected and of ILD_BLEND draws; clNone or
    // clDefault leave it to the platform.
    TColor BlendColor() const noexcept { return blendColor_; }
    void SetBlendColor(TColor color) noexcept { blendColor_ = color; }
    TDrawingStyle DrawingStyle() const noexcept { return drawingStyle_; }
    void SetDrawingStyle(TDrawingStyle style) noexcept { drawingStyle_ = style; }
    TImageType ImageType() const noexcept { return imageType_; }
    void SetImageType(TImageType type) noexcept { imageType_ = type; }

    // Return the index of the first image added, -1 when nothing was added.
    // A bitmap wider than the list adds one image per list width.
    int Add(const TBitmap& image, const TBitmap* mask);
    // Pixels of maskColor become transparent.
    int AddMasked(const TBitmap& image, TColor maskColor);
    int AddIcon(const TIcon& icon);
    // A strip resource of the module (tiles of the list's width), masked with
    // its bottom-left pixel's colour (or maskColor when not clDefault).
    int AddStripResource(HINSTANCE instance, const ustring& name, TColor maskColor = clDefault);
    void Delete(int index);
    void Clear();

    // With the list's DrawingStyle and ImageType; a disabled image is drawn
    // as an embossed shape in clBtnHighlight and clBtnShadow.
    void Draw(TCanvas& canvas, int x, int y, int index, bool enabled = true);
    void Draw(TCanvas& canvas, int x, int y, int index, TDrawingStyle style, TImageType type, bool enabled = true);
    // Raw ILD_* flags (overlay mask, ILD_BLEND50 ...) with BkColor and BlendColor.
    void DrawEx(TCanvas& canvas, int x, int y, int index, UINT flags);
    // Overlays: the image used for overlay 0..14 (INDEXTOOVERLAYMASK(n + 1)).
    void SetOverlay(int index, int overlay);

    // Image index as a bitmap of the list's size (on BkColor, white when clNone).
    void GetBitmap(int index, TBitmap& image);
    void GetIcon(int index, TIcon& icon);

    void RegisterChanges(TChangeLink* link) { changes_.RegisterChanges(link); }
    void UnRegisterChanges(TChangeLink* link) noexcept { changes_.UnRegisterChanges(link); }
    // What a registered link reports as its Sender().
    const ChangeLinkRegistry* ChangeSender() const noexcept { return &changes_; }

    ChangeEvent OnChange{u"OnChange"};

protected:
    virtual void Change();

private:
    void CreateList();
    void FreeList() noexcept;
    UINT StyleFlags(TDrawingStyle style, TImageType type) const;
    void DrawDisabled(HDC dc, int x, int y, int index);

    HIMAGELIST handle_ = nullptr;
    bool shareImages_ = false;
    int width_ = 16;
    int height_ = 16;
    bool masked_ = true;
    TColor bkColor_ = clNone;
    TColor blendColor_ = clNone;
    TDrawingStyle drawingStyle_ = dsNormal;
    TImageType imageType_ = itImage;
    ChangeLinkRegistry changes_;
};

} // namespace cl
