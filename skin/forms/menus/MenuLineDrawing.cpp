#include "skin/forms/menus/MenuLineDrawing.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/menus/ShortCut.h"
#include "classlib/gui/menus/TMenu.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "skin/controls/base/faces/ButtonMorph.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/elements/TbsDataSkinLabelControl.h"
#include "skin/core/objects/TbsDataSkinMenuItem.h"
#include "skin/core/texteffects/win/TextEffects.h"
#include "skin/forms/menus/MenuLineSkin.h"
#include "skin/forms/menus/model/AnimationFrames.h"

#include <algorithm>
#include <array>

namespace skinforms {

namespace {

constexpr cl::TColor kMenuActiveFill = 0xD2BDB6; // RGB(182, 189, 210)

void DrawMenuCheckMark(cl::TCanvas& canvas, int x, int y) {
    for (int i = 0; i < 3; ++i) {
        const std::array<cl::TPoint, 3> points{{{x, y - i + 5}, {x + 2, y - i + 7}, {x + 7, y - i + 2}}};
        canvas.Polyline(points);
    }
}

void DrawMenuSubArrow(cl::TCanvas& canvas, int x, int y) {
    for (int i = 0; i < 4; ++i) {
        canvas.MoveTo(x + i, y + i);
        canvas.LineTo(x + i, y - i + 7);
    }
}

void DrawMenuRadioMark(cl::TCanvas& canvas, int x, int y, cl::TColor color) {
    canvas.Brush().SetColor(color);
    canvas.Ellipse(cl::Rect(x, y, x + 6, y + 6));
    canvas.Brush().SetStyle(cl::bsClear);
}

bool IsMenuSystemLine(const cl::TMenuItem& item) {
    const cl::ustring& name = item.Name();
    for (const char16_t* system : {u"BSF_CLOSE", u"TRAY_BSF_CLOSE", u"BSF_MINITEM", u"BSF_MAXITEM", u"BSF_RESTORE",
                                   u"TRAY_BSF_RESTORE", u"BSF_ROLLUP", u"BSF_MINTOTRAY"})
        if (name == system) return true;
    return false;
}

// The caption glyph of a system-menu line; false for other lines.
bool DrawMenuSystemGlyph(cl::TCanvas& canvas, const cl::TMenuItem& item, int x, int y, cl::TColor color) {
    const cl::ustring& name = item.Name();
    if (name == u"BSF_CLOSE" || name == u"TRAY_BSF_CLOSE")
        skincore::DrawCloseGlyph(canvas, x, y, color);
    else if (name == u"BSF_MINITEM")
        skincore::DrawMinimizeGlyph(canvas, x, y, color);
    else if (name == u"BSF_MAXITEM")
        skincore::DrawMaximizeGlyph(canvas, x, y, color);
    else if (name == u"BSF_RESTORE" || name == u"TRAY_BSF_RESTORE")
        skincore::DrawRestoreGlyph(canvas, x, y, color);
    else if (name == u"BSF_ROLLUP")
        skincore::DrawRollUpGlyph(canvas, x, y, color);
    else if (name == u"BSF_MINTOTRAY")
        skincore::DrawMinimizeToTrayGlyph(canvas, x, y, color);
    else
        return false;
    return true;
}

// The canvas's font selected and text drawn in colour over what is there.
HDC MenuTextDC(cl::TCanvas& canvas, cl::TColor color) {
    canvas.Font().SetColor(color);
    canvas.TextExtent(u" ");
    HDC dc = canvas.Handle();
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, cl::ColorToRGB(color));
    return dc;
}

void DrawMenuLineText(cl::TCanvas& canvas, const MenuLinePaint& line, const cl::TRect& inner) {
    const cl::TMenuItem& item = *line.Item;
    cl::TRect text = cl::Rect(inner.Left + line.GlyphWidth, inner.Top, inner.Right - 19, inner.Bottom);
    ::DrawTextW(MenuTextDC(canvas, canvas.Font().Color()), reinterpret_cast<LPCWSTR>(item.Caption().c_str()), -1,
                reinterpret_cast<RECT*>(&text), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    const cl::ustring shortCut = cl::ShortCutToText(item.ShortCut());
    if (shortCut.empty()) return;
    ::DrawTextW(canvas.Handle(), reinterpret_cast<LPCWSTR>(shortCut.c_str()), -1, reinterpret_cast<RECT*>(&text),
                DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// The image list the item's picture comes from, when it names one of its images.
cl::TCustomImageList* MenuLineImages(const cl::TMenuItem& item) {
    const cl::TMenu* menu = item.GetParentMenu();
    cl::TCustomImageList* images = menu ? menu->Images() : nullptr;
    if (!images || item.ImageIndex() < 0 || item.ImageIndex() >= images->Count()) return nullptr;
    return images;
}

cl::TSize MenuLineImageSize(cl::TMenuItem& item) {
    if (item.HasBitmap() && !item.Bitmap().Empty()) return {item.Bitmap().Width(), item.Bitmap().Height()};
    if (const cl::TCustomImageList* images = MenuLineImages(item)) return {images->Width(), images->Height()};
    return {0, 0};
}

// The item's picture with its top-left corner at at: its own bitmap as it is,
// else its image, greyed when the item is disabled; a checked item's picture
// gets a frame one pixel around it.
void DrawMenuLineImage(cl::TCanvas& canvas, cl::TMenuItem& item, cl::TPoint at, cl::TSize size, cl::TColor color) {
    if (item.Checked()) {
        canvas.Brush().SetStyle(cl::bsClear);
        canvas.Pen().SetColor(color);
        canvas.Rectangle(cl::Rect(at.X - 1, at.Y - 1, at.X + size.cx + 1, at.Y + size.cy + 1));
    }
    if (item.HasBitmap() && !item.Bitmap().Empty())
        canvas.Draw(at.X, at.Y, item.Bitmap());
    else if (cl::TCustomImageList* images = MenuLineImages(item))
        images->Draw(canvas, at.X, at.Y, item.ImageIndex(), item.Enabled());
}

// The check, radio or system glyph at the left of the glyph area, or the
// item's picture in its place.
void DrawMenuLineGlyph(cl::TCanvas& canvas, const MenuLinePaint& line, const cl::TRect& inner, cl::TColor color) {
    cl::TMenuItem& item = *line.Item;
    const int middle = inner.Top + inner.Height() / 2;
    canvas.Pen().SetColor(color);
    if (const cl::TSize image = MenuLineImageSize(item); image.cx > 0)
        return DrawMenuLineImage(canvas, item, {inner.Left + 2, middle - image.cy / 2}, image, color);
    if (DrawMenuSystemGlyph(canvas, item, inner.Left + 2, middle - 4, color)) return;
    if (!item.Checked()) return;
    if (item.RadioItem())
        DrawMenuRadioMark(canvas, inner.Left + 3, middle - 3, color);
    else
        DrawMenuCheckMark(canvas, inner.Left + 3, middle - 4);
}

// Which marks of a line the skin's pictures drew.
struct MenuMarkPictures {
    bool Arrow = false;
    bool Check = false;
};

void DrawMenuLineMarks(cl::TCanvas& canvas, const MenuLinePaint& line, const cl::TRect& inner, cl::TColor color,
                       MenuMarkPictures pictures = {}) {
    canvas.Pen().SetColor(color);
    if (line.Item->Count() > 0 && !pictures.Arrow)
        DrawMenuSubArrow(canvas, inner.Right - 7, inner.Top + inner.Height() / 2 - 4);
    if (!pictures.Check) DrawMenuLineGlyph(canvas, line, inner, color);
}

void DrawMenuHeaderLine(cl::TCanvas& canvas, const MenuLinePaint& line) {
    canvas.Brush().SetColor(cl::clBtnShadow);
    canvas.FillRect(line.Rect);
    canvas.Brush().SetStyle(cl::bsClear);
    canvas.Font().SetColor(cl::clBtnHighlight);
    const cl::ustring& caption = line.Item->Caption();
    const cl::ustring word = caption.substr(1, caption.size() - 2);
    cl::TRect inner = cl::Rect(line.Rect.Left + 2, line.Rect.Top + 2, line.Rect.Right - 2, line.Rect.Bottom - 2);
    ::DrawTextW(MenuTextDC(canvas, cl::clBtnHighlight), reinterpret_cast<LPCWSTR>(word.c_str()), -1,
                reinterpret_cast<RECT*>(&inner), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// The state's picture composed to the line: the ends kept, the middle tiled
// or stretched at the element's height, or every side stretched to another.
void ComposeMenuLineBackground(skincore::TbsBitmap& target, const MenuLineSkin& skin, const cl::TRect& source, int lo,
                               int ro, bool stretch, const cl::TRect& r, bool skinSize) {
    const skincore::ConstSkinPixels pixels = skincore::ViewOf(skin.Picture().Pixels());
    if (skinSize) {
        skincore::CreateHSkinImage(lo, ro, target, pixels, source, r.Width(), source.Height(), stretch);
        return;
    }
    const int w = source.Width();
    const int h = source.Height();
    target.SetSize(r.Width(), r.Height());
    skincore::CreateStretchImage(target, pixels, source, cl::Rect(lo, h / 4, w - ro, h - h / 4), true);
}

void ComposeMenuLineState(skincore::TbsBitmap& target, const MenuLineSkin& skin, bool active, const cl::TRect& r,
                          bool skinSize) {
    const skincore::TbsDataSkinMenuItem& e = skin.Element();
    const cl::TRect& source = active && !e.ActiveSkinRect.IsEmpty() ? e.ActiveSkinRect : e.SkinRect;
    const bool stretch = active ? e.StretchEffect : e.InActiveStretchEffect;
    ComposeMenuLineBackground(target, skin, source, e.ItemLO, e.ItemRO, stretch, r, skinSize);
}

void DrawSkinMenuSeparator(cl::TCanvas& canvas, const MenuLinePaint& line, const MenuLineSkin& skin, bool skinSize) {
    const skincore::TbsDataSkinMenuItem& e = skin.Element();
    skincore::TbsBitmap bitmap;
    ComposeMenuLineBackground(bitmap, skin, e.DividerRect, e.DividerLO, e.DividerRO, e.DividerStretchEffect, line.Rect,
                              skinSize);
    bitmap.Draw(canvas.Handle(), line.Rect.Left, line.Rect.Top);
}

// The header element composed to the line's width at its own height (centred
// on the line) or stretched to the line, the word between the hyphens centred
// in its client part in the element's font.
void DrawSkinMenuHeader(cl::TCanvas& canvas, const MenuLinePaint& line, const MenuLineSkin& skin, bool skinSize) {
    const skincore::TbsDataSkinLabelControl* e = skin.Header();
    if (e == nullptr) return;
    const cl::TRect& r = line.Rect;
    const cl::TRect& source = e->SkinRect;
    const skincore::ConstSkinPixels pixels = skincore::ViewOf(skin.HeaderPicture().Pixels());
    skincore::TbsBitmap bitmap;
    const int w = source.Width();
    const int h = source.Height();
    if (skinSize) {
        skincore::CreateHSkinImage(e->Cut.LTPoint.X, w - e->Cut.RTPoint.X, bitmap, pixels, source, r.Width(), h,
                                   e->Cut.StretchEffect);
    } else {
        bitmap.SetSize(r.Width(), r.Height());
        skincore::CreateStretchImage(bitmap, pixels, source,
                                     cl::Rect(e->Cut.LTPoint.X, h / 4, e->Cut.RTPoint.X, h - h / 4), true);
    }
    const int top = skinSize ? r.Top + (r.Height() - bitmap.Height()) / 2 : r.Top;
    bitmap.Draw(canvas.Handle(), r.Left, top);
    if (!skinSize && line.DefaultFont) {
        const cl::TFontCharset charset = canvas.Font().Charset();
        canvas.Font().Assign(*line.DefaultFont);
        canvas.Font().SetCharset(charset);
    } else {
        canvas.Font().SetName(e->FontName);
        canvas.Font().SetHeight(e->FontHeight);
        canvas.Font().SetStyle(e->FontStyle);
    }
    const cl::ustring& caption = line.Item->Caption();
    const cl::ustring word = caption.substr(1, caption.size() - 2);
    const cl::TRect& c = e->Cut.ClRect;
    cl::TRect text = cl::Rect(r.Left + c.Left, top + c.Top, r.Left + bitmap.Width() + c.Right - w,
                              top + bitmap.Height() - (h - c.Bottom));
    ::DrawTextW(MenuTextDC(canvas, e->FontColor), reinterpret_cast<LPCWSTR>(word.c_str()), -1,
                reinterpret_cast<RECT*>(&text), DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// A part of the element's picture over the line's bitmap (r in the bitmap's
// coordinates), centred in r but never left of or above its corner; the
// part's bottom-left pixel is transparent.
void DrawMenuLinePicture(skincore::TbsBitmap& target, const MenuLineSkin& skin, const cl::TRect& part,
                         const cl::TRect& r) {
    const cl::PixelBuffer& source = skin.Picture().Pixels();
    if (part.Left < 0 || part.Top < 0 || part.Right > source.Width() || part.Bottom > source.Height()) return;
    const std::uint32_t transparent = source.Pixel(part.Left, part.Bottom - 1) & 0xFFFFFFu;
    const int left = std::max(r.Left, r.Left + (r.Width() - part.Width()) / 2);
    const int top = std::max(r.Top, r.Top + (r.Height() - part.Height()) / 2);
    const skincore::SkinPixels out = skincore::ViewOf(target);
    for (int y = 0; y < part.Height(); ++y)
        for (int x = 0; x < part.Width(); ++x) {
            const int tx = left + x;
            const int ty = top + y;
            if (tx < 0 || ty < 0 || tx >= out.Width || ty >= out.Height) continue;
            const std::uint32_t pixel = source.Pixel(part.Left + x, part.Top + y);
            if ((pixel & 0xFFFFFFu) != transparent) out.Row(ty)[tx] = pixel | 0xFF000000u;
        }
}

// The active picture of a mark, or its normal one when the skin has no
// active picture.
cl::TRect MenuMarkPart(bool active, const cl::TRect& normal, const cl::TRect& activePart) {
    return active && !activePart.IsEmpty() ? activePart : normal;
}

// The skin's pictures of the line's marks, drawn into its bitmap (text the
// line's text area there): the submenu arrow at the right, the check or radio
// mark in the image area. Answers which of the two it drew, so that the
// default marks stand in for the rest.
MenuMarkPictures DrawMenuMarkPictures(skincore::TbsBitmap& target, const MenuLinePaint& line, const MenuLineSkin& skin,
                                      const cl::TRect& text, int grow) {
    const skincore::TbsDataSkinMenuItem& e = skin.Element();
    cl::TMenuItem& item = *line.Item;
    MenuMarkPictures drawn;
    if (item.Count() > 0 && !e.ArrowImageRect.IsEmpty()) {
        const cl::TRect part = MenuMarkPart(line.Active, e.ArrowImageRect, e.ActiveArrowImageRect);
        DrawMenuLinePicture(target, skin, part,
                            cl::Rect(text.Right - e.ArrowImageRect.Width() - 5, text.Top, text.Right, text.Bottom));
        drawn.Arrow = true;
    }
    if (!item.Checked() || MenuLineImageSize(item).cx > 0 || IsMenuSystemLine(item)) return drawn;
    const cl::TRect& normal = item.RadioItem() ? e.RadioImageRect : e.CheckImageRect;
    if (normal.IsEmpty()) return drawn;
    const cl::TRect part = item.RadioItem() ? MenuMarkPart(line.Active, e.RadioImageRect, e.ActiveRadioImageRect)
                                            : MenuMarkPart(line.Active, e.CheckImageRect, e.ActiveCheckImageRect);
    const cl::TRect area =
        e.ImageRct.IsEmpty() ? cl::Rect(e.TextRct.Left + 2, e.TextRct.Top, e.TextRct.Left + 16, e.TextRct.Bottom + grow)
                             : cl::Rect(e.ImageRct.Left, e.ImageRct.Top, e.ImageRct.Right, e.ImageRct.Bottom + grow);
    DrawMenuLinePicture(target, skin, part, area);
    drawn.Check = true;
    return drawn;
}

cl::TColor SkinMenuLineFontColor(const skincore::TbsDataSkinMenuItem& e, const MenuLinePaint& line) {
    if (line.Active) return e.ActiveFontColor;
    return line.Item->Enabled() ? e.FontColor : e.UnEnabledFontColor;
}

// The state's picture of a line, or the fade between its two pictures.
void ComposeMenuLineImage(skincore::TbsBitmap& bitmap, const MenuLinePaint& line, const MenuLineSkin& skin,
                          bool skinSize) {
    const skincore::TbsDataSkinMenuItem& e = skin.Element();
    if (line.Frame > 0) {
        // An inactive frame stretches like the active picture unless the
        // element stretches its inactive one itself.
        const cl::TRect frame = AnimationFrameRect(e.AnimateSkinRect, e.FrameCount, e.SkinRect.Height(), line.Frame);
        const bool stretch = line.Active ? e.StretchEffect : e.InActiveStretchEffect || e.StretchEffect;
        return ComposeMenuLineBackground(bitmap, skin, frame, e.ItemLO, e.ItemRO, stretch, line.Rect, skinSize);
    }
    const bool showActive = line.Morph ? line.Morph->Weight() >= 1.0 : line.Active;
    ComposeMenuLineState(bitmap, skin, showActive, line.Rect, skinSize);
    if (line.Morph && line.Morph->Blending()) {
        skincore::TbsBitmap active;
        ComposeMenuLineState(active, skin, true, line.Rect, skinSize);
        line.Morph->Blend(bitmap, active, skin.Element().MorphKind);
    }
}

// The element's text area in the line's bitmap: it keeps its distance from
// the right edge and, stretched, its distance from the bottom.
cl::TRect MenuLineTextArea(const skincore::TbsDataSkinMenuItem& e, const MenuLinePaint& line, bool skinSize) {
    const int grow = skinSize ? 0 : line.Rect.Height() - e.SkinRect.Height();
    const cl::TRect text = e.TextRct.IsEmpty() ? cl::Rect(0, 0, e.SkinRect.Width(), e.SkinRect.Height()) : e.TextRct;
    return cl::Rect(text.Left, text.Top, line.Rect.Width() - (e.SkinRect.Width() - text.Right), text.Bottom + grow);
}

// A line the menu item draws itself: the state's picture, then the item's
// handler over the text area in the state's font colour; nothing else.
void DrawOwnerMenuLine(cl::TCanvas& canvas, const MenuLinePaint& line, const MenuLineSkin& skin, bool skinSize) {
    skincore::TbsBitmap bitmap;
    ComposeMenuLineImage(bitmap, line, skin, skinSize);
    bitmap.Draw(canvas.Handle(), line.Rect.Left, line.Rect.Top);
    canvas.Brush().SetStyle(cl::bsClear);
    MenuTextDC(canvas, SkinMenuLineFontColor(skin.Element(), line));
    const cl::TRect text =
        cl::OffsetRect(MenuLineTextArea(skin.Element(), line, skinSize), line.Rect.Left, line.Rect.Top);
    line.Item->DoDrawItem(canvas, text, line.Active);
}

} // namespace

void DrawMenuItemBackground(cl::TCanvas& canvas, const cl::TRect& r, const MenuLineSkin& skin) {
    if (!skin.Usable() || r.IsEmpty()) return;
    const skincore::TbsDataSkinMenuItem& e = skin.Element();
    skincore::TbsBitmap bitmap;
    ComposeMenuLineBackground(bitmap, skin, e.SkinRect, e.ItemLO, e.ItemRO, e.InActiveStretchEffect, r, true);
    // Cut to the area's height: a taller line picture shows only its top.
    bitmap.Draw(canvas.Handle(), r.Left, r.Top, cl::Rect(0, 0, r.Width(), std::min(r.Height(), bitmap.Height())));
}

bool IsMenuHeader(const cl::TMenuItem& item) {
    const cl::ustring& caption = item.Caption();
    return !item.Enabled() && caption.size() > 2 && caption.front() == u'-' && caption.back() == u'-';
}

void DrawPlainMenuFrame(cl::TCanvas& canvas, const cl::TSize& size, int glyphWidth) {
    canvas.Brush().SetStyle(cl::bsSolid);
    canvas.Brush().SetColor(cl::clBtnFace);
    canvas.FillRect(cl::Rect(0, 0, glyphWidth + 2, size.cy));
    canvas.Brush().SetColor(cl::clWindow);
    canvas.FillRect(cl::Rect(glyphWidth + 2, 0, size.cx, size.cy));
    canvas.Brush().SetColor(cl::clBtnShadow);
    canvas.FrameRect(cl::Rect(0, 0, size.cx, size.cy));
    canvas.Brush().SetColor(cl::clWindow);
    canvas.FrameRect(cl::Rect(1, 1, size.cx - 1, size.cy - 1));
}

void DrawPlainMenuLine(cl::TCanvas& canvas, const MenuLinePaint& line) {
    const cl::TMenuItem& item = *line.Item;
    const cl::TRect& r = line.Rect;
    canvas.Brush().SetStyle(cl::bsSolid);
    if (IsMenuHeader(item)) return DrawMenuHeaderLine(canvas, line);
    cl::TColor textColor = item.Enabled() ? cl::clWindowText : cl::clBtnShadow;
    if (line.Active && !item.IsLine()) {
        canvas.Brush().SetColor(kMenuActiveFill);
        canvas.FillRect(r);
        canvas.Brush().SetColor(cl::clNavy);
        canvas.FrameRect(r);
        textColor = cl::clWindowText;
    } else {
        canvas.Brush().SetColor(cl::clBtnFace);
        canvas.FillRect(cl::Rect(r.Left, r.Top, r.Left + line.GlyphWidth, r.Bottom));
        canvas.Brush().SetColor(cl::clWindow);
        canvas.FillRect(cl::Rect(r.Left + line.GlyphWidth, r.Top, r.Right, r.Bottom));
    }
    if (item.IsLine()) {
        canvas.Pen().SetColor(cl::clBtnShadow);
        canvas.MoveTo(r.Left + line.GlyphWidth, r.Top + r.Height() / 2);
        canvas.LineTo(r.Right, r.Top + r.Height() / 2);
        return;
    }
    canvas.Brush().SetStyle(cl::bsClear);
    canvas.Font().SetColor(textColor);
    const cl::TRect inner = cl::Rect(r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2);
    DrawMenuLineText(canvas, line, inner);
    DrawMenuLineMarks(canvas, line, inner, textColor);
}

void DrawSkinMenuLine(cl::TCanvas& canvas, const MenuLinePaint& line, const MenuLineSkin& skin, bool skinSize) {
    if (!skin.Usable()) return DrawPlainMenuLine(canvas, line);
    if (line.Item->IsLine()) return DrawSkinMenuSeparator(canvas, line, skin, skinSize);
    const skincore::TbsDataSkinMenuItem& e = skin.Element();
    if (line.Item->OnDrawItem) return DrawOwnerMenuLine(canvas, line, skin, skinSize);
    if (IsMenuHeader(*line.Item)) {
        // The line's own picture, then the header over it; without a header
        // element the line shows no text.
        skincore::TbsBitmap background;
        ComposeMenuLineState(background, skin, false, line.Rect, skinSize);
        background.Draw(canvas.Handle(), line.Rect.Left, line.Rect.Top);
        return DrawSkinMenuHeader(canvas, line, skin, skinSize);
    }
    skincore::TbsBitmap bitmap;
    ComposeMenuLineImage(bitmap, line, skin, skinSize);
    const int grow = skinSize ? 0 : line.Rect.Height() - e.SkinRect.Height();
    const cl::TRect local = MenuLineTextArea(e, line, skinSize);
    const MenuMarkPictures pictures = DrawMenuMarkPictures(bitmap, line, skin, local, grow);
    bitmap.Draw(canvas.Handle(), line.Rect.Left, line.Rect.Top);
    const cl::TRect inner = cl::OffsetRect(local, line.Rect.Left, line.Rect.Top);
    MenuLinePaint onSkin = line;
    onSkin.GlyphWidth = e.ImageRct.IsEmpty() ? 16 : 0;
    const cl::TColor color = SkinMenuLineFontColor(e, line);
    canvas.Brush().SetStyle(cl::bsClear);
    canvas.Font().SetColor(color);
    DrawMenuLineText(canvas, onSkin, inner);
    // The marks and pictures take the element's image colours when it asks so.
    const cl::TColor markColor = e.UseImageColor ? (line.Active ? e.ActiveImageColor : e.ImageColor) : color;
    if (e.ImageRct.IsEmpty()) {
        if (line.Item->Count() > 0 && !pictures.Arrow) DrawMenuLineMarks(canvas, onSkin, inner, color, {false, true});
        return DrawMenuLineMarks(canvas, onSkin, inner, markColor, {true, pictures.Check});
    }
    // An element with an image area puts the marks there, the arrow stays right.
    canvas.Pen().SetColor(color);
    if (line.Item->Count() > 0 && !pictures.Arrow)
        DrawMenuSubArrow(canvas, inner.Right - 7, inner.Top + inner.Height() / 2 - 4);
    if (pictures.Check) return;
    const cl::TRect image = e.ImageRct;
    const int cx = line.Rect.Left + image.Left + image.Width() / 2;
    const int cy = line.Rect.Top + image.Top + image.Height() / 2;
    if (const cl::TSize size = MenuLineImageSize(*line.Item); size.cx > 0)
        return DrawMenuLineImage(canvas, *line.Item, {cx - size.cx / 2, cy - size.cy / 2}, size, markColor);
    DrawMenuLineGlyph(canvas, onSkin, cl::Rect(cx - 6, cy - 4, cx + 4, cy + 4), markColor);
}

} // namespace skinforms
