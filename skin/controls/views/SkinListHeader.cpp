/*
 * Paints a list view's report header from the skin while the platform's header window keeps doing
 * the tracking, resizing and layout. The window hook answers painting, erasing and size changes
 * itself, and passes other messages on before reading from them which section or divider is held.
 * Painting looks the element up again, composes each section in its own bitmap, copies it to the
 * target and then fills the strip to the right of the last section. The press state written by the
 * mouse handling is what painting reads, so button messages invalidate the window.
 */
#include "skin/controls/views/SkinListHeader.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/handles/PaintDC.h"
#include "classlib/gui/views/TListColumn.h"
#include "classlib/gui/window/WindowSubclass.h"
#include "skin/controls/views/TbsSkinCustomListView.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <vector>

namespace skincontrols {

namespace {

// The two pressed colours serve only the default look, when no element picture could be composed.
constexpr cl::TColor kPressedFrame = 0x800000;
constexpr cl::TColor kPressedFace = 0xB59385;
constexpr int kImageGap = 10;

// The face goes first because the frame is drawn over its outer pixels. The brush is left in the
// frame colour, so callers set their own afterwards.
void FillFramed(cl::TCanvas& canvas, const cl::TRect& r, cl::TColor frame, cl::TColor face) {
    canvas.Brush().SetStyle(cl::bsSolid);
    canvas.Brush().SetColor(face);
    canvas.FillRect(r);
    canvas.Brush().SetColor(frame);
    canvas.FrameRect(r);
}

} // namespace

SkinListHeader::SkinListHeader(TbsSkinCustomListView& owner) : owner_(owner) {}

// Defined here because the header only forward-declares WindowSubclass, and unique_ptr needs the
// complete type to delete it.
SkinListHeader::~SkinListHeader() = default;

// Detaching first also clears the press state, so a new header never starts with a section held
// down on the old one.
void SkinListHeader::Attach(HWND header) {
    Detach();
    subclass_ = std::make_unique<cl::WindowSubclass>(
        header, [this](cl::TMessage& m, const cl::TWndMethod& next) { Hook(m, next); });
}

void SkinListHeader::Detach() noexcept {
    subclass_.reset();
    activeSection_ = -1;
    sectionDown_ = false;
    dividerDown_ = false;
}

// Null before Attach and also once the subclass no longer holds its window, so callers test this
// instead of keeping a handle.
HWND SkinListHeader::Handle() const noexcept {
    return subclass_ && subclass_->Attached() ? subclass_->Window() : nullptr;
}

void SkinListHeader::Invalidate(bool erase) const {
    if (Handle() != nullptr) ::InvalidateRect(Handle(), nullptr, erase ? TRUE : FALSE);
}

void SkinListHeader::Hook(cl::TMessage& m, const cl::TWndMethod& next) {
    switch (m.Msg) {
    case WM_WINDOWPOSCHANGING: {
        auto* pos = reinterpret_cast<WINDOWPOS*>(m.LParam);
        // The width is changed in place before the window takes it: a request for 300 becomes 325.
        // With SWP_NOSIZE the size fields are ignored, so they stay as they are.
        if (!(pos->flags & SWP_NOSIZE)) pos->cx += kExtraWidth;
        m.Result = 0;
        return;
    }
    case WM_PAINT:
    case WM_PRINTCLIENT:
        // WM_PRINTCLIENT brings a device context in WParam; WM_PAINT normally brings 0 and so
        // takes the BeginPaint path.
        Paint(reinterpret_cast<HDC>(m.WParam));
        m.Result = 0;
        return;
    case WM_ERASEBKGND:
        // Claims the background as erased, since the sections and the rest strip cover it; erasing
        // first would flicker.
        m.Result = 1;
        return;
    case WM_MOUSEMOVE:
        MoveWithoutRepaint(m, next);
        return;
    default:
        next(m);
        TrackButton(m);
        return;
    }
}

// The platform's header repaints a section the pointer enters for its hot
// look; the skinned sections have none, so only a divider drag repaints.
void SkinListHeader::MoveWithoutRepaint(cl::TMessage& m, const cl::TWndMethod& next) {
    // Noted before the platform acts, because validating afterwards would also throw away a
    // repaint that was already waiting for another reason.
    const bool pending = ::GetUpdateRect(Handle(), nullptr, FALSE) != FALSE;
    next(m);
    if (dividerDown_)
        Invalidate(false);
    else if (!pending)
        ::ValidateRect(Handle(), nullptr);
}

void SkinListHeader::TrackButton(const cl::TMessage& m) {
    switch (m.Msg) {
    case WM_LBUTTONDOWN: {
        const POINT p{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)};
        // Reset first, so a press outside every section leaves -1.
        activeSection_ = -1;
        const int count = static_cast<int>(::SendMessageW(Handle(), HDM_GETITEMCOUNT, 0, 0));
        for (int i = 0; i < count && activeSection_ == -1; ++i) {
            const cl::TRect r = SectionRect(i);
            // Right and bottom edges are exclusive: with sections 0..100 and 100..180, x = 100
            // belongs to the second.
            if (p.x >= r.Left && p.x < r.Right && p.y >= r.Top && p.y < r.Bottom) activeSection_ = i;
        }
        HDHITTESTINFO hit{};
        hit.pt = p;
        ::SendMessageW(Handle(), HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
        // A press on a divider still sets activeSection_, but sectionDown_ stays false, so the
        // section is not painted pressed while its width is dragged.
        if (hit.flags & (HHT_ONDIVIDER | HHT_ONDIVOPEN))
            dividerDown_ = true;
        else
            sectionDown_ = true;
        Invalidate(false);
        break;
    }
    case WM_LBUTTONUP:
        activeSection_ = -1;
        sectionDown_ = false;
        dividerDown_ = false;
        Invalidate(false);
        break;
    default:
        break;
    }
}

// With full drag the position is translated through the header's order array: for the order 2, 0,
// 1, position 0 yields the rectangle of item 2. Otherwise position and index are the same. A
// missing header or a failed query gives an empty rectangle.
cl::TRect SkinListHeader::SectionRect(int position) const {
    const HWND header = Handle();
    if (header == nullptr) return {};
    int index = position;
    if (owner_.FullDrag()) {
        const int count = static_cast<int>(::SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
        if (position < 0 || position >= count) return {};
        std::vector<int> order(static_cast<size_t>(count));
        if (::SendMessageW(header, HDM_GETORDERARRAY, static_cast<WPARAM>(count),
                           reinterpret_cast<LPARAM>(order.data())))
            index = order[static_cast<size_t>(position)];
    }
    RECT r{};
    if (!::SendMessageW(header, HDM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r))) return {};
    return cl::Rect(r.left, r.top, r.right, r.bottom);
}

void SkinListHeader::Paint(HDC dc) {
    if (Handle() == nullptr) return;
    if (dc != nullptr) {
        PaintInto(dc);
        return;
    }
    // The BeginPaint pair marks the window as painted; without it Windows would keep sending
    // WM_PAINT. The object must live until PaintInto returns.
    const cl::PaintDC paint(Handle());
    PaintInto(paint.Handle());
}

void SkinListHeader::LookUpElement() {
    element_.SetSkinData(owner_.links_.SkinUsable() ? owner_.SkinData() : nullptr);
    element_.SetSkinDataName(owner_.HeaderSkinDataName());
    element_.Lookup();
}

void SkinListHeader::PaintInto(HDC dc) {
    // Looked up at every paint, so a changed skin or element name needs no more than an invalidate
    // to show.
    LookUpElement();
    const int count = static_cast<int>(::SendMessageW(Handle(), HDM_GETITEMCOUNT, 0, 0));
    int right = 0;
    for (int i = 0; i < count; ++i) {
        const cl::TRect r = SectionRect(i);
        if (r.IsEmpty()) continue;
        // The header may hold more sections than the list has columns; such a section gets a null
        // column, which an OnDrawHeaderSection handler must expect.
        cl::TListColumn* column = i < owner_.ColumnCount() ? owner_.Columns(i) : nullptr;
        skincore::TbsBitmap section;
        DrawSection(section, column, i == activeSection_ && sectionDown_, {r.Width(), r.Height()});
        section.Draw(dc, r.Left, r.Top);
        right = std::max(right, r.Right);
    }
    RECT client{};
    ::GetClientRect(Handle(), &client);
    // The extra pixel puts the default look's right frame line just outside the window.
    DrawRest(dc, cl::Rect(right, 0, client.right + 1, client.bottom));
}

cl::TColor SkinListHeader::SectionFontColor(bool pressed) const {
    const auto* e = element_.ElementAs<skincore::TbsDataSkinButtonControl>();
    if (e == nullptr) return cl::clBtnText;
    return pressed ? e->DownFontColor : e->FontColor;
}

void SkinListHeader::DrawSection(skincore::TbsBitmap& target, cl::TListColumn* column, bool pressed, cl::TSize size) {
    const auto* e = element_.ElementAs<skincore::TbsDataSkinButtonControl>();
    bool drawn = false;
    if (e != nullptr) {
        // A pressed section falls back from the down picture to the active one and then to the
        // normal one, whichever is present first.
        const cl::TRect active = e->ActiveSkinRect.IsEmpty() ? e->SkinRect : e->ActiveSkinRect;
        const cl::TRect down = e->DownSkinRect.IsEmpty() ? active : e->DownSkinRect;
        drawn = element_.Compose(target, pressed ? down : e->SkinRect, size);
    }
    if (!drawn) {
        target.SetSize(size.cx, size.cy);
        FillFramed(target.Canvas(), cl::Rect(0, 0, size.cx, size.cy), pressed ? kPressedFrame : cl::clBtnShadow,
                   pressed ? kPressedFace : cl::clBtnFace);
    }
    cl::TCanvas& canvas = target.Canvas();
    canvas.SetFont(owner_.Font());
    canvas.Font().SetColor(drawn ? SectionFontColor(pressed) : cl::clBtnText);
    canvas.Brush().SetStyle(cl::bsClear);
    // The handler replaces both image and text. It draws in the section's own bitmap, so its
    // rectangle starts at (0, 0), not at the section's place in the header.
    if (owner_.OnDrawHeaderSection) {
        cl::CallOutLast(owner_.OnDrawHeaderSection, canvas, column, pressed, cl::Rect(0, 0, size.cx, size.cy));
        return;
    }
    DrawSectionContent(canvas, column, cl::Rect(5, 0, size.cx - 5, size.cy));
}

void SkinListHeader::DrawSectionContent(cl::TCanvas& canvas, cl::TListColumn* column, const cl::TRect& r) {
    if (column == nullptr || r.Width() <= 0) return;
    const cl::ustring& caption = column->Caption();
    cl::ustring text = caption;
    cl::TCustomImageList* images = owner_.SmallImages();
    const int image = column->ImageIndex();
    const bool withImage = images != nullptr && image >= 0 && image < images->Count();
    const int imageRoom = withImage ? images->Width() + kImageGap : 0;
    // Image and gap come off the room before cutting. For r from 5 to 95 and a 16 pixel image,
    // imageRoom is 26 and the text gets 64; a centred text 30 wide then puts the image at 22 and
    // the text at 48.
    skincore::CutTextToWidth(canvas, text, r.Width() - imageRoom);
    const int textWidth = canvas.TextWidth(text);
    int left = r.Left;
    // A shortened caption fills the room from the left whatever the alignment.
    if (text == caption) {
        if (column->Alignment() == cl::taRightJustify)
            left = r.Right - textWidth - imageRoom;
        else if (column->Alignment() == cl::taCenter)
            left = r.Left + r.Width() / 2 - (textWidth + imageRoom) / 2;
    }
    const auto saved = canvas.Save();
    canvas.IntersectClip(r);
    if (withImage) images->Draw(canvas, left, r.Top + (r.Height() - images->Height()) / 2, image);
    // Measured on a fixed sample, so captions with and without descenders share one baseline.
    int y = r.Top + (r.Height() - canvas.TextHeight(u"Wg")) / 2;
    if (skincore::OddFontHeight(canvas)) --y;
    canvas.TextOut(left + imageRoom, y, text);
}

void SkinListHeader::DrawRest(HDC dc, const cl::TRect& area) {
    if (area.IsEmpty()) return;
    skincore::TbsBitmap rest;
    const auto* e = element_.ElementAs<skincore::TbsDataSkinButtonControl>();
    // The element's picture without its right end: composed wider than the
    // area, its right end falls outside.
    if (e != nullptr && element_.Compose(rest, e->SkinRect, {area.Width() + e->SkinRect.Width(), area.Height()})) {
        // For an area 60 wide and an element 40 wide, 100 pixels are composed and the first 60
        // copied.
        rest.Draw(dc, area.Left, area.Top, cl::Rect(0, 0, area.Width(), area.Height()));
        return;
    }
    rest.SetSize(area.Width(), area.Height());
    FillFramed(rest.Canvas(), cl::Rect(0, 0, area.Width(), area.Height()), cl::clBtnShadow, cl::clBtnFace);
    rest.Draw(dc, area.Left, area.Top);
}

} // namespace skincontrols
