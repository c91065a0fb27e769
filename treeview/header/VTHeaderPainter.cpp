// Header painting happens in an off-screen bitmap of the header's size; the
// asked-for part is copied to the target at the end, so a column drag, the
// non-client paint and printing all get the same picture.
#include "treeview/header/VTHeaderPainter.h"

#include "classlib/gui/graphics/Canvas.h"
#include "classlib/gui/graphics/CustomImageList.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/SavedDC.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/window/ThemeServices.h"
#include "classlib/image/Color.h"
#include "treeview/columns/VTHeader.h"
#include "treeview/columns/VTreeColumns.h"
#include "treeview/header/VTHeaderGlyphs.h"
#include "treeview/tree/VTWindowTree.h"

#include <algorithm>
#include <utility>

namespace {

using headerglyphs::DrawUtilityImage;
using headerglyphs::UtilitySize;

// Paints from back to front: the header background, then column by column the cell background,
// image or check box, caption, sort glyph and drop mark. PaintHeader decides for each part whether
// the theme, a plain style or an application handler draws it. LayoutHeaderCell must run before
// the content is drawn, since it sets the positions and also stores the caption text in the
// column, which a wrapped caption is then drawn from. The off-screen DC carries the header font
// for measuring and drawing, and a canvas on the same DC serves the handlers and the image list.
constexpr int CheckImageSize = 16;

COLORREF Ref(cl::TColor color) {
    return static_cast<COLORREF>(cl::ColorToRGB(color) & 0xFFFFFF);
}

RECT ToRect(const cl::TRect& r) {
    return {r.Left, r.Top, r.Right, r.Bottom};
}

void FillSolid(HDC dc, const cl::TRect& r, COLORREF color) {
    const RECT rect = ToRect(r);
    const cl::UniqueBrush brush(::CreateSolidBrush(color));
    ::FillRect(dc, &rect, brush.Get());
}

// LineTo leaves out the end point, so callers pass a coordinate one past the last pixel they want.
void Line(HDC dc, int x1, int y1, int x2, int y2, COLORREF color) {
    const cl::UniquePen pen(::CreatePen(PS_SOLID, 1, color));
    const cl::ObjectSelection selection(dc, pen.Get());
    ::MoveToEx(dc, x1, y1, nullptr);
    ::LineTo(dc, x2, y2);
}

// The plain styles' edges: normal, pressed and the hot plate.
struct EdgeStyle {
    UINT edge;
    UINT flags;
};

// Pressed cells get a closed frame in each style. Otherwise thick and flat buttons and the hot
// plate leave the right side open unless rightBorder asks for it, so that neighbouring cells do
// not double the line.
EdgeStyle CellEdge(TVTHeaderStyle style, bool pressed, bool hotPlate, bool rightBorder) {
    const UINT right = rightBorder ? BF_RIGHT : 0;
    const UINT open = BF_LEFT | BF_TOP | BF_BOTTOM;
    switch (style) {
    case hsThickButtons:
        if (pressed) return {EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_SOFT | BF_ADJUST | BF_FLAT};
        return {EDGE_RAISED, open | BF_MIDDLE | BF_SOFT | BF_ADJUST | right};
    case hsFlatButtons:
        if (pressed) return {BDR_SUNKENOUTER, BF_RECT | BF_MIDDLE | BF_ADJUST};
        return {BDR_RAISEDINNER, open | BF_MIDDLE | BF_ADJUST | right};
    default:
        if (pressed) return {BDR_SUNKENOUTER, BF_RECT | BF_MIDDLE | BF_ADJUST};
        if (hotPlate) return {BDR_RAISEDINNER, open | BF_MIDDLE | BF_ADJUST | right};
        return {BDR_RAISEDINNER, BF_RECT | BF_MIDDLE | BF_SOFT | BF_ADJUST | right};
    }
}

// The header font as a GDI font.
cl::UniqueFont MakeHeaderFont(const TVTHeaderFont& font) {
    LOGFONTW log{};
    log.lfHeight = font.Height;
    log.lfWeight = font.Style.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
    log.lfItalic = font.Style.Contains(fsItalic);
    log.lfUnderline = font.Style.Contains(fsUnderline);
    log.lfStrikeOut = font.Style.Contains(fsStrikeOut);
    log.lfCharSet = DEFAULT_CHARSET;
    log.lfPitchAndFamily = font.Pitch == fpFixed ? FIXED_PITCH : font.Pitch == fpVariable ? VARIABLE_PITCH : 0;
    // At most LF_FACESIZE - 1 characters are copied, so the zero from the initialisation remains
    // as the terminator.
    const std::size_t length = std::min<std::size_t>(font.Name.size(), LF_FACESIZE - 1);
    std::copy_n(font.Name.begin(), length, log.lfFaceName);
    return cl::UniqueFont(::CreateFontIndirectW(&log));
}

// Gives handlers that draw through the canvas the same font the DC has. The styles are copied one
// by one because the header and the canvas use different enumerations.
void CanvasTakesHeaderFont(cl::TCanvas& canvas, const TVTHeaderFont& font) {
    canvas.Font().SetName(font.Name);
    canvas.Font().SetHeight(font.Height);
    canvas.Font().SetColor(font.Color);
    cl::TFontStyles styles;
    if (font.Style.Contains(fsBold)) styles.Include(cl::fsBold);
    if (font.Style.Contains(fsItalic)) styles.Include(cl::fsItalic);
    if (font.Style.Contains(fsUnderline)) styles.Include(cl::fsUnderline);
    if (font.Style.Contains(fsStrikeOut)) styles.Include(cl::fsStrikeOut);
    canvas.Font().SetStyle(styles);
}

// A check box of a header column, themed or as a frame control.
void DrawHeaderCheckBox(HDC dc, int x, int y, TCheckType type, TCheckState state, bool enabled, bool themed) {
    const bool checked = state == csCheckedNormal || state == csCheckedPressed;
    const bool mixed = state == csMixedNormal || state == csMixedPressed;
    const bool pressed = state == csUncheckedPressed || state == csCheckedPressed || state == csMixedPressed;
    const bool radio = type == ctRadioButton;
    const cl::TRect r = cl::Bounds(x, y, CheckImageSize, CheckImageSize);
    if (themed) {
        int part = radio ? int{RBS_UNCHECKEDNORMAL} : int{CBS_UNCHECKEDNORMAL};
        if (checked) part = radio ? int{RBS_CHECKEDNORMAL} : int{CBS_CHECKEDNORMAL};
        if (mixed && !radio) part = CBS_MIXEDNORMAL;
        // The theme's state numbers run normal, hot, pressed, disabled within each group. A
        // checked box starts at 5, so pressed gives 5 + 2 = 7 and disabled 5 + 3 = 8; disabled
        // wins when both apply. Radio buttons have no mixed group and show the unchecked state
        // instead.
        const int offset = !enabled ? 3 : pressed ? 2 : 0;
        cl::ThemeServices().DrawElement(dc,
                                        radio ? cl::TThemeServices::RadioButton(part + offset)
                                              : cl::TThemeServices::CheckBox(part + offset),
                                        r);
        return;
    }
    // The frame control gets a 13 x 13 square inside the 16 x 16 place, from x + 1 to x + 14 and y
    // + 2 to y + 15, both ends exclusive.
    RECT rect{x + 1, y + 2, x + CheckImageSize - 2, y + CheckImageSize - 1};
    UINT flags = radio ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK;
    if (mixed && !radio) flags |= DFCS_BUTTON3STATE | DFCS_CHECKED;
    if (checked) flags |= DFCS_CHECKED;
    if (pressed) flags |= DFCS_PUSHED;
    if (!enabled) flags |= DFCS_INACTIVE;
    ::DrawFrameControl(dc, &rect, DFC_BUTTON, flags);
}

// A 32-bit DIB section with its memory DC, the header font selected.
class HeaderBitmap {
public:
    HeaderBitmap(HDC reference, int width, int height, HFONT font) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        // A DIB section cannot have a zero side, so an empty header still gets one pixel. The
        // negative height below makes the rows run from the top down.
        info.bmiHeader.biWidth = std::max(width, 1);
        info.bmiHeader.biHeight = -std::max(height, 1);
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bitmap_.Reset(::CreateDIBSection(reference, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        dc_.Reset(::CreateCompatibleDC(reference));
        bitmapSelection_ = cl::ObjectSelection(dc_.Get(), bitmap_.Get());
        fontSelection_ = cl::ObjectSelection(dc_.Get(), font);
    }
    HDC DC() const noexcept { return dc_.Get(); }

private:
    // The order of these members matters: they are destroyed in reverse, so the selections go
    // first, then the DC, then the bitmap, which GDI does not delete while it is selected.
    cl::UniqueBitmap bitmap_;
    cl::UniqueMemoryDC dc_;
    cl::ObjectSelection bitmapSelection_;
    cl::ObjectSelection fontSelection_;
};

bool IsRightToLeft(const TVTreeColumn& column) {
    return column.BiDiMode() != bdLeftToRight;
}

} // namespace

// Clears no state on the target: the only thing dc receives is the final copy of r. Painting does
// change the columns, which remember their caption text and the place of their painted image.
void TVTHeaderPainter::PaintHeader(HDC dc, const cl::TRect& r, int hOffset) {
    TVTHeader& header = tree_.Header();
    TVTreeColumns& columns = header.Columns();
    // The tree's header rectangle is moved to the origin, because everything below works in header
    // coordinates.
    const cl::TRect headerRect{0, 0, tree_.HeaderRect().Width(), tree_.HeaderRect().Height()};
    // Declared before the bitmap so that the font outlives its selection in the bitmap's DC.
    const cl::UniqueFont font = MakeHeaderFont(header.Font());
    HeaderBitmap bitmap(dc, std::max(r.Width(), headerRect.Right), headerRect.Bottom, font.Get());
    HDC target = bitmap.DC();
    cl::TCanvas canvas;
    canvas.SetHandle(target);
    CanvasTakesHeaderFont(canvas, header.Font());

    const bool ownerDrawOption = header.Options().Contains(hoOwnerDraw) && !tree_.ComponentState().Contains(cl::csDesigning);
    // The advanced events need both handlers; with only one of them assigned, painting falls back
    // to OnHeaderDraw if that is set.
    const bool advancedOwnerDraw =
        ownerDrawOption && tree_.OnAdvancedHeaderDraw && tree_.OnHeaderDrawQueryElements;
    const bool ownerDraw = ownerDrawOption && tree_.OnHeaderDraw && !advancedOwnerDraw;
    const bool themed = tree_.TreeStates().Contains(tsUseThemes);

    THeaderPaintInfo info;
    info.TargetCanvas = &canvas;

    // The background, right of the last column and under every cell.
    THeaderPaintElements requested;
    if (advancedOwnerDraw) {
        // Column is still null here, which tells the handler that the query concerns the
        // background.
        info.PaintRectangle = r;
        tree_.DoHeaderDrawQueryElements(info, requested);
    }
    if (requested.Contains(hpeBackground)) {
        // Handlers may change the clip region, font or colours; the saved DC confines that to this
        // scope. The same pattern surrounds the handler calls for the cells.
        const cl::SavedDC saved(target);
        tree_.DoAdvancedHeaderDraw(info, {hpeBackground});
        canvas.Refresh();
    } else if (themed) {
        cl::ThemeServices().DrawElement(target, cl::TThemeServices::HeaderItemRight(HIRS_NORMAL), r);
    } else if (header.Style() == hsXPStyle) {
        DrawXPHeaderCell(target, headerRect, false, false, false);
    } else {
        FillSolid(target, r, Ref(header.Background()));
    }

    // Cells are placed from the header's left edge whatever part is painted,
    // so that a partial paint shows the same captions as a full one.
    cl::TRect run{headerRect.Left, r.Top, headerRect.Left, r.Bottom};
    if (tree_.UseRightToLeftReading()) run.Right += tree_.RightToLeftScrollOffset(false);
    const bool rightBorderAlways = header.Style() == hsThickButtons || !header.Options().Contains(hoAutoResize) ||
                                   tree_.BorderStyle() != bsSingle;
    const std::vector<TColumnIndex>& order = columns.PositionToIndex();
    const bool imagesAssigned = tree_.HeaderImages() != nullptr;
    bool offsetApplied = false;
    for (std::size_t position = 0; position < order.size(); ++position) {
        TVTreeColumn& column = columns[order[position]];
        const TVTColumnOptions options = column.Options();
        if (!options.Contains(coVisible)) continue;
        const TColumnIndex index = order[position];
        // The scroll offset enters once, at the first visible column that is not fixed. Fixed
        // columns placed before it keep their position, and later columns inherit the shift
        // through run.Right.
        if (!offsetApplied && !options.Contains(coFixed)) {
            run.Right += hOffset;
            offsetApplied = true;
        }
        cl::TRect cell{run.Right, r.Top, std::max(run.Right + column.Width(), run.Right), r.Bottom};
        run.Right += column.Width();
        if (cell.Right <= r.Left) continue;
        // Cells run from left to right, so none after this one can reach into r. A cell left of r
        // is only skipped, since its width has already been added.
        if (cell.Left >= r.Right) break;
        const cl::TRect clip{std::max(cell.Left, r.Left), cell.Top, std::min(cell.Right, r.Right), cell.Bottom};
        // Lives to the end of the iteration, including the early continue of an owner-drawn
        // column, so the next cell does not inherit this clip region.
        const cl::SavedDC clipScope(target);
        ::IntersectClipRect(target, clip.Left, clip.Top, clip.Right, clip.Bottom);

        info.Column = &column;
        info.PaintRectangle = cell;
        info.TextRectangle = {};
        info.IsHoverIndex = index == columns.HoverIndex() && header.Options().Contains(hoHotTrack) &&
                            options.Contains(coEnabled);
        info.IsDownIndex = index == columns.DownIndex();
        info.DropMark = dmmNone;
        // The dragged column shows no mark on itself, even while it is the drop target.
        if (options.Contains(coShowDropMark) && index == columns.DropTarget() && index != columns.DragIndex())
            info.DropMark = columns.DropBefore() ? dmmLeft : dmmRight;
        info.IsEnabled = options.Contains(coEnabled) && tree_.Enabled();
        // An image needs both an image list and an index of at least 0; a check box needs neither.
        info.ShowHeaderGlyph = header.Options().Contains(hoShowImages) &&
                               ((imagesAssigned && column.ImageIndex() >= 0) || column.CheckBox());
        info.ShowSortGlyph = index == header.SortColumn() && header.Options().Contains(hoShowSortGlyphs);
        info.ShowRightBorder = rightBorderAlways || position + 1 < order.size();
        const bool wrap = options.Contains(coWrapCaption);
        const bool ownerDrawnColumn = ownerDraw && column.Style() == vsOwnerDraw;

        requested = {};
        // The set is emptied for every cell, so an answer given for one column does not carry
        // over. The query comes before the cell is drawn because the background may be among the
        // parts requested.
        if (advancedOwnerDraw) tree_.DoHeaderDrawQueryElements(info, requested);
        if (!ownerDrawnColumn) {
            if (requested.Contains(hpeBackground)) {
                const cl::SavedDC saved(target);
                tree_.DoAdvancedHeaderDraw(info, {hpeBackground});
                canvas.Refresh();
            } else if (themed) {
                // Pressed wins over hot when the mouse is down on the hovered column.
                const int state = info.IsDownIndex ? HIS_PRESSED : info.IsHoverIndex ? HIS_HOT : HIS_NORMAL;
                cl::ThemeServices().DrawElement(target, cl::TThemeServices::HeaderItem(state), cell);
            } else if (header.Style() == hsXPStyle) {
                DrawXPHeaderCell(target, cell, info.IsHoverIndex, info.IsDownIndex, info.ShowRightBorder);
            } else {
                // Only the plate style lifts a hovered cell, and only if a click on it would be
                // accepted.
                const bool hotPlate = header.Style() == hsPlates && info.IsHoverIndex &&
                                      options.Contains(coAllowClick) && options.Contains(coEnabled);
                const EdgeStyle edge = CellEdge(header.Style(), info.IsDownIndex, hotPlate, info.ShowRightBorder);
                RECT rect = ToRect(cell);
                ::DrawEdge(target, &rect, edge.edge, edge.flags);
            }
        }

        // An owner-drawn column gets no background, layout or marks from the painter. Its handler
        // receives the full cell and the drop mark and paints all of it.
        if (ownerDrawnColumn) {
            const cl::SavedDC saved(target);
            tree_.DoHeaderDraw(canvas, &column, cell, info.IsHoverIndex, info.IsDownIndex, info.DropMark);
            canvas.Refresh();
            continue;
        }

        info.PaintRectangle = {cell.Left + 2, cell.Top + 2, cell.Right - 2, cell.Bottom - 2};
        // DT_NOPREFIX shows an ampersand in a caption as it is instead of underlining the next
        // character.
        UINT drawFormat = DT_NOPREFIX;
        if (column.CaptionAlignment() == taRightJustify) drawFormat |= DT_RIGHT;
        if (column.CaptionAlignment() == taCenter) drawFormat |= DT_CENTER;
        if (IsRightToLeft(column)) drawFormat |= DT_RTLREADING;
        cl::TPoint glyphPos;
        cl::TPoint sortGlyphPos;
        // Measures on the off-screen DC because the header font is selected there. TextRectangle
        // was emptied above and stays empty if the cell has nothing to show.
        LayoutHeaderCell(column, target, info.PaintRectangle, info.ShowHeaderGlyph, info.ShowSortGlyph, glyphPos,
                         sortGlyphPos, info.TextRectangle, drawFormat);
        // Image, sort glyph and caption move together by one pixel, which makes the pressed cell
        // look pushed in.
        if (info.IsDownIndex) {
            glyphPos = {glyphPos.X + 1, glyphPos.Y + 1};
            sortGlyphPos = {sortGlyphPos.X + 1, sortGlyphPos.Y + 1};
            info.TextRectangle = cl::OffsetRect(info.TextRectangle, 1, 1);
        }
        info.GlyphPos = glyphPos;
        info.SortGlyphPos = sortGlyphPos;

        const cl::TSize glyphSize = column.CheckBox() ? cl::TSize{CheckImageSize, CheckImageSize}
                                    : imagesAssigned  ? cl::TSize{tree_.HeaderImages()->Width(),
                                                                  tree_.HeaderImages()->Height()}
                                                      : cl::TSize{};
        // In a narrow left-to-right cell the sort glyph can end up over the image, and then the
        // image gives way. An image at 4 with width 16 ends at 20, so a sort glyph at 18
        // suppresses it and one at 24 does not.
        const bool glyphClear = IsRightToLeft(column) || !info.ShowSortGlyph ||
                                sortGlyphPos.X >= glyphPos.X + glyphSize.cx;
        if (info.ShowHeaderGlyph && glyphClear && !requested.Contains(hpeHeaderGlyph)) {
            if (column.CheckBox()) {
                DrawHeaderCheckBox(target, glyphPos.X, glyphPos.Y, column.CheckType(), column.CheckState(),
                                   info.IsEnabled, themed);
            } else {
                tree_.HeaderImages()->Draw(canvas, glyphPos.X, glyphPos.Y, column.ImageIndex(), info.IsEnabled);
                canvas.Refresh();
            }
            // The column keeps the rectangle of the image as painted, with the pressed shift. The
            // other branch clears it, so a place from an earlier paint does not linger.
            column.SetPaintedImage(true, cl::Bounds(glyphPos.X, glyphPos.Y, glyphSize.cx, glyphSize.cy));
        } else {
            column.SetPaintedImage(false, {});
        }

        if (!requested.Contains(hpeText) && !column.Text().empty()) {
            // A wrapped caption comes from CaptionText, which the layout has just filled with line
            // feeds. The hot colour is left out under a theme.
            DrawHeaderCaption(target, wrap ? column.CaptionText() : column.Text(), info.TextRectangle,
                              info.IsEnabled, info.IsHoverIndex && header.Options().Contains(hoHotTrack) && !themed,
                              drawFormat, wrap);
        }
        if (info.ShowSortGlyph && !requested.Contains(hpeSortGlyph)) {
            const bool ascending = header.SortDirection() == sdAscending;
            // The indexes pair up by look: 2 and 3 are the classic glyphs, 4 and 5 the themed
            // ones, with the odd number of each pair for ascending.
            DrawUtilityImage(target, sortGlyphPos.X, sortGlyphPos.Y, themed ? (ascending ? 5 : 4) : (ascending ? 3 : 2));
        }
        if (info.DropMark != dmmNone && !requested.Contains(hpeDropMark)) {
            // Centres the mark vertically: in a cell from 0 to 20 it starts at (0 + 20 - 16) / 2 =
            // 2.
            const int y = (cell.Top + cell.Bottom - UtilitySize) / 2;
            if (info.DropMark == dmmLeft)
                DrawUtilityImage(target, cell.Left, y, 0);
            else
                DrawUtilityImage(target, cell.Right - UtilitySize, y, 1);
        }
        // The background was handled before the content, so it is taken out here. The remaining
        // parts go to the handler in one call, after the painter's own drawing, and appear on top
        // of it.
        const THeaderPaintElements content = requested - THeaderPaintElements{hpeBackground};
        if (!content.Empty()) {
            const cl::SavedDC saved(target);
            tree_.DoAdvancedHeaderDraw(info, content);
            canvas.Refresh();
        }
    }
    // The canvas lets go of the DC before the bitmap that owns it is destroyed.
    canvas.SetHandle(nullptr);
    ::BitBlt(dc, r.Left, r.Top, r.Width(), r.Height(), target, r.Left, r.Top, SRCCOPY);
}

// Works in three steps: measure the parts, place them by alignment inside a cell that starts at 0,
// 0, then pull them back inside the margins and add the cell's corner. The output points and
// rectangle must come in initialised, because an empty cell returns without writing them and some
// branches set only one coordinate.
void TVTHeaderPainter::LayoutHeaderCell(TVTreeColumn& column, HDC dc, const cl::TRect& client,
                                        bool useHeaderGlyph, bool useSortGlyph, cl::TPoint& headerGlyphPos,
                                        cl::TPoint& sortGlyphPos, cl::TRect& textBounds, UINT drawFormat) {
    const cl::ustring& text = column.Text();
    if (text.empty() && !useHeaderGlyph && !useSortGlyph) return;
    const int w = client.Width();
    const int h = client.Height();
    const bool rtl = IsRightToLeft(column);
    const bool wrap = column.Options().Contains(coWrapCaption);
    const int margin = column.Margin();
    const int spacing = column.Spacing();
    const TVTHeaderColumnLayout layout = column.Layout();
    TAlignment alignment = column.CaptionAlignment();
    // Left and right swap in a right-to-left column, so the branches below can treat alignment as
    // the physical side.
    if (rtl && alignment != taCenter) alignment = alignment == taLeftJustify ? taRightJustify : taLeftJustify;

    cl::TSize glyph{};
    if (useHeaderGlyph) {
        if (column.CheckBox())
            glyph = {CheckImageSize, CheckImageSize};
        else if (tree_.HeaderImages() != nullptr)
            glyph = {tree_.HeaderImages()->Width(), tree_.HeaderImages()->Height()};
    }
    const cl::TSize sort = useSortGlyph ? cl::TSize{UtilitySize, UtilitySize} : cl::TSize{};
    if (useSortGlyph) sortGlyphPos.Y = (h - sort.cy) / 2;

    int textWidth = 0;
    int textHeight = 0;
    if (wrap) {
        // CaptionText holds the line breaks of the last layout; the plain text stands in while it
        // is empty.
        const cl::ustring& caption = column.CaptionText().empty() ? text : column.CaptionText();
        cl::TRect measured{0, 0, w, 0};
        headerglyphs::MeasureTextRect(dc, caption, measured, drawFormat);
        textWidth = w;
        textHeight = measured.Height();
    } else {
        column.SetCaptionText(text);
        SIZE extent{};
        ::GetTextExtentPoint32W(dc, reinterpret_cast<LPCWSTR>(text.c_str()), static_cast<int>(text.size()),
                                &extent);
        textWidth = extent.cx + 2;
        textHeight = extent.cy;
    }
    textBounds = {0, 0, textWidth, textHeight};
    // Without text there is no gap to keep beside the glyph.
    const int textSpacing = text.empty() ? 0 : spacing;
    cl::TPoint textPos;
    const bool sideBySide = layout == blGlyphLeft || layout == blGlyphRight;

    if (!useHeaderGlyph && text.empty()) {
        // A sort glyph alone in the cell is centred: in a cell of 100 x 20 it goes to (42, 2).
        sortGlyphPos = {(w - sort.cx) / 2, (h - sort.cy) / 2};
    } else {
        if (sideBySide || !useHeaderGlyph) {
            headerGlyphPos.Y = (h - glyph.cy) / 2;
            // Text taller than the cell starts at its top, so the first line stays visible.
            textPos.Y = textHeight < h ? (h - textHeight) / 2 : 0;
        } else if (layout == blGlyphTop) {
            // Glyph, gap and text are centred as one block. With height 60, glyph 16, text 14 and
            // spacing 4 the block starts at (60 - 34) / 2 = 13 and the text at 33.
            headerGlyphPos.Y = (h - glyph.cy - textHeight - textSpacing) / 2;
            textPos.Y = headerGlyphPos.Y + glyph.cy + textSpacing;
        } else {
            textPos.Y = (h - glyph.cy - textHeight - textSpacing) / 2;
            headerGlyphPos.Y = textPos.Y + textHeight + textSpacing;
        }

        if (alignment == taLeftJustify) {
            // x walks to the right as parts are placed. With margin and spacing 4, a left glyph of
            // 16 and text of 40, the glyph is at 4, the text at 24 and the sort glyph at 68.
            int x = margin;
            if (rtl && useSortGlyph) {
                sortGlyphPos.X = x;
                x += sort.cx + spacing;
            }
            if (sideBySide) {
                if (useHeaderGlyph && layout == blGlyphLeft) {
                    headerGlyphPos.X = x;
                    x += glyph.cx + spacing;
                }
                textPos.X = x;
                x += textWidth + textSpacing;
                if (useHeaderGlyph && layout == blGlyphRight) {
                    headerGlyphPos.X = x;
                    x += glyph.cx + spacing;
                }
            } else {
                textPos.X = x;
                if (useHeaderGlyph) {
                    headerGlyphPos.X = std::max((w - glyph.cx) / 2, x);
                    // With the glyph above or below the text, the sort glyph goes beyond whichever
                    // of the two reaches further right.
                    x = std::max(textPos.X + textWidth + textSpacing, headerGlyphPos.X + glyph.cx + spacing);
                } else {
                    x += textWidth + textSpacing;
                }
            }
            if (!rtl && useSortGlyph) sortGlyphPos.X = x;
        } else if (alignment == taRightJustify) {
            // The mirror image of the left case: x is the right edge still free. In a cell of 200
            // with margin and spacing 4, the sort glyph is at 180, a text of 40 at 136 and a left
            // glyph of 16 at 116.
            int x = w - margin;
            if (!rtl && useSortGlyph) {
                sortGlyphPos.X = x - sort.cx;
                x -= sort.cx + spacing;
            }
            int d = 0;
            if (sideBySide) {
                if (useHeaderGlyph && layout == blGlyphRight) {
                    headerGlyphPos.X = x - glyph.cx;
                    x -= glyph.cx + spacing;
                }
                textPos.X = x - textWidth;
                d = textPos.X - textSpacing;
                if (useHeaderGlyph && layout == blGlyphLeft) {
                    headerGlyphPos.X = d - glyph.cx;
                    d -= glyph.cx + spacing;
                }
            } else {
                textPos.X = x - textWidth;
                if (useHeaderGlyph) {
                    headerGlyphPos.X = (w - glyph.cx) / 2;
                    // The glyph stays centred over the text until it would touch the sort glyph or
                    // the margin, and then moves left.
                    if (headerGlyphPos.X + glyph.cx > x - spacing) headerGlyphPos.X = x - glyph.cx - spacing;
                    d = std::min(textPos.X - textSpacing, headerGlyphPos.X - spacing);
                } else {
                    d = textPos.X - textSpacing;
                }
            }
            if (rtl && useSortGlyph) sortGlyphPos.X = d - sort.cx;
        } else {
            if (sideBySide) {
                // Glyph and text are centred without counting the sort glyph, which is attached
                // outside them. In a cell of 200 with spacing 4, a left glyph of 16 and text of 40
                // stand at 70 and 90, and the sort glyph at 134.
                int d = (w - glyph.cx - textSpacing - textWidth) / 2;
                if (useHeaderGlyph && layout == blGlyphLeft) {
                    headerGlyphPos.X = d;
                    d += glyph.cx + textSpacing;
                }
                textPos.X = d;
                if (useHeaderGlyph && layout == blGlyphRight) headerGlyphPos.X = d + textWidth + textSpacing;
            } else {
                headerGlyphPos.X = (w - glyph.cx) / 2;
                // Stacked text makes room for the sort glyph by moving left by half the glyph's
                // width.
                textPos.X = (w - textWidth) / 2 - (useSortGlyph ? sort.cx / 2 : 0);
            }
            if (useSortGlyph) {
                int leftmost = textPos.X;
                int rightmost = textPos.X + textWidth;
                if (useHeaderGlyph) {
                    leftmost = std::min(leftmost, headerGlyphPos.X);
                    rightmost = std::max(rightmost, headerGlyphPos.X + glyph.cx);
                }
                sortGlyphPos.X = rtl ? leftmost - spacing - sort.cx : rightmost + spacing;
            }
        }
    }

    // lo and hi enclose the space still free. The sort glyph takes its share first, then the
    // header glyph, and the text gets the rest. If the cell from the left-aligned example is only
    // 60 wide, the sort glyph moves from 68 to 40, hi becomes 36 and the text keeps 24 to 36.
    int lo = margin;
    int hi = w - margin;
    if (useSortGlyph) {
        if (!rtl) {
            if (sortGlyphPos.X + sort.cx > hi) sortGlyphPos.X = hi - sort.cx;
            hi = sortGlyphPos.X - spacing;
            sortGlyphPos.X = std::max(sortGlyphPos.X, lo);
        } else {
            lo = sortGlyphPos.X + sort.cx + spacing;
        }
        // The cell's corner is added only after lo and hi were taken from the glyph, because both
        // are still relative to the cell.
        sortGlyphPos = {sortGlyphPos.X + client.Left, sortGlyphPos.Y + client.Top};
    }
    if (useHeaderGlyph) {
        if (headerGlyphPos.X + glyph.cx > hi) headerGlyphPos.X = hi - glyph.cx;
        if (layout == blGlyphRight) hi = headerGlyphPos.X - spacing;
        headerGlyphPos.X = std::max(headerGlyphPos.X, lo);
        if (layout == blGlyphLeft) lo = headerGlyphPos.X + glyph.cx + spacing;
        headerGlyphPos = {headerGlyphPos.X + client.Left, headerGlyphPos.Y + client.Top};
    }
    textPos.X = std::max(textPos.X, lo);
    textBounds = cl::OffsetRect(textBounds, textPos.X, textPos.Y);
    // In a very narrow cell Right can fall left of Left; the negative width then makes
    // ShortenWithEllipsis return an empty string.
    textBounds.Right = std::min(textBounds.Right, hi);
    textBounds = cl::OffsetRect(textBounds, client.Left, client.Top);
    // Wrapping has to wait for the final bounds, since the glyphs decide how wide a line may be.
    if (wrap)
        column.SetCaptionText(
            headerglyphs::WrapCaptionText(dc, text, textBounds, (drawFormat & DT_RTLREADING) != 0, drawFormat));
}

void TVTHeaderPainter::DrawHeaderCaption(HDC dc, const cl::ustring& caption, cl::TRect bounds, bool enabled,
                                         bool hot, UINT drawFormat, bool wrapCaption) {
    cl::ustring text = caption;
    // A wrapped caption is already broken to fit the width, so only a single line is measured and
    // shortened.
    if (!wrapCaption) {
        SIZE extent{};
        ::GetTextExtentPoint32W(dc, reinterpret_cast<LPCWSTR>(text.c_str()), static_cast<int>(text.size()),
                                &extent);
        if (extent.cx > bounds.Width()) text = headerglyphs::ShortenWithEllipsis(dc, text, bounds.Width());
    }
    ::SetBkMode(dc, TRANSPARENT);
    const auto draw = [&](const cl::TRect& where, cl::TColor color) {
        ::SetTextColor(dc, Ref(color));
        RECT rect = ToRect(where);
        ::DrawTextW(dc, reinterpret_cast<LPCWSTR>(text.c_str()), static_cast<int>(text.size()), &rect, drawFormat);
    };
    if (enabled) {
        draw(bounds, hot ? tree_.Colors().Color(ciHeaderHotColor) : tree_.Header().Font().Color);
    } else {
        // The light copy, one pixel right and down, has to come first. The shadow text then covers
        // it except at the edges, which gives the embossed look.
        draw(cl::OffsetRect(bounds, 1, 1), cl::clBtnHighlight);
        draw(bounds, cl::clBtnShadow);
    }
}

// Pressed wins over hover, and both return early, so the splitter and the three shaded bottom
// lines belong to the normal state only. The same routine paints the empty header background,
// without a splitter.
void TVTHeaderPainter::DrawXPHeaderCell(HDC dc, const cl::TRect& r, bool hover, bool down, bool drawSplitter) {
    const COLORREF normal = RGB(235, 234, 219);
    FillSolid(dc, r, down ? RGB(222, 223, 216) : hover ? RGB(250, 248, 243) : normal);
    if (down) {
        const COLORREF outer = RGB(165, 165, 151);
        Line(dc, r.Left, r.Top, r.Left, r.Bottom - 1, outer);
        Line(dc, r.Left, r.Bottom - 1, r.Right - 1, r.Bottom - 1, outer);
        // Runs upwards to Top - 1, a point that is not drawn, so the frame includes the top pixel
        // of the right side.
        Line(dc, r.Right - 1, r.Bottom - 1, r.Right - 1, r.Top - 1, outer);
        const COLORREF middle = RGB(193, 194, 184);
        Line(dc, r.Left + 1, r.Bottom - 2, r.Left + 1, r.Top, middle);
        Line(dc, r.Left + 1, r.Top, r.Right - 1, r.Top, middle);
        const COLORREF inner = RGB(208, 209, 201);
        Line(dc, r.Left + 2, r.Bottom - 2, r.Left + 2, r.Top + 1, inner);
        Line(dc, r.Left + 2, r.Top + 1, r.Right - 1, r.Top + 1, inner);
        return;
    }
    if (hover) {
        // The strip is three rows high and sits on the cell's last three rows.
        const int y = r.Bottom - 3;
        if (r.Width() > 32) {
            DrawUtilityImage(dc, r.Left, y, 6);
            for (int x = r.Left + 16;; x += 16) {
                DrawUtilityImage(dc, x, y, 7);
                // Stops before a middle piece could cover the rounded right end. In a cell from 0
                // to 100 the middle pieces start at 16, 32, 48, 64 and 80, the last one ends at
                // 96, and the right piece overlaps it from 84.
                if (x + 32 >= r.Right) break;
            }
            DrawUtilityImage(dc, r.Right - 16, y, 8);
        } else {
            DrawUtilityImage(dc, r.Right - 16, y, 8);
            const cl::SavedDC saved(dc);
            ::IntersectClipRect(dc, r.Left, y, r.Left + r.Width() / 2, r.Bottom);
            DrawUtilityImage(dc, r.Left, y, 6);
        }
        return;
    }
    if (drawSplitter) {
        // A dark line beside a light one looks like a groove; it starts 3 pixels below the top and
        // ends above the shaded bottom lines.
        Line(dc, r.Right - 2, r.Top + 3, r.Right - 2, r.Bottom - 5, RGB(199, 197, 178));
        Line(dc, r.Right - 1, r.Top + 3, r.Right - 1, r.Bottom - 5, RGB(255, 255, 255));
    }
    // Three lines that darken towards the bottom edge round off the cell; they run the full width,
    // so neighbouring cells join into one band.
    Line(dc, r.Left, r.Bottom - 3, r.Right, r.Bottom - 3, RGB(224, 222, 207));
    Line(dc, r.Left, r.Bottom - 2, r.Right, r.Bottom - 2, RGB(213, 210, 195));
    Line(dc, r.Left, r.Bottom - 1, r.Right, r.Bottom - 1, RGB(203, 199, 184));
}
