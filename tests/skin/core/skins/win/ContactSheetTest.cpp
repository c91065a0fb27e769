// Contact sheets of the program's four skins, loaded from the program's
// resources: a sample form built from each skin's frame and elements, then
// every element in each of its states, labelled. The PNGs go to
// <build>/screenshots/skins/ for review.
#include "skin/core/skins/ProgramSkins.h"
#include "skin/core/skins/SkinValidator.h"
#include "skin/core/skins/win/ProgramSkinResources.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/io/MemoryStream.h"
#include "classlib/text/Utf8.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/data/TbsCompressedStoredSkin.h"
#include "skin/core/data/TbsSkinData.h"
#include "tests/skin/core/data/SkinFixture.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ScreenCapture.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>

using namespace skincore;

namespace {

// The default sheet width, and also the limit at which AllElements starts a new row, so that
// method suits sheets of this width.
constexpr int kSheetWidth = 1100;

std::string ScreenshotPath(const std::string& name) {
    return testing_support::ScreenshotPath("skins/" + name);
}

// Nearest-pixel copy of src's part into dst's rectangle.
void Blit(const cl::PixelBuffer& src, const cl::TRect& from, TbsBitmap& dst, const cl::TRect& to) {
    // Keeps the divisions below from dividing by zero. Slice9 relies on it too: a corner size of 0
    // gives empty cells, which are dropped here.
    if (from.IsEmpty() || to.IsEmpty()) return;
    dst.Bits();
    for (int y = to.Top; y < to.Bottom; ++y)
        for (int x = to.Left; x < to.Right; ++x) {
            // Clips to the sheet, so drawing past its edge is harmless. The source is not checked:
            // from must lie inside src.
            if (x < 0 || y < 0 || x >= dst.Width() || y >= dst.Height()) continue;
            // Integer division keeps the result below from.Right. For 10 source columns spread
            // over 40, offset 39 gives 39 * 10 / 40 = 9, the last column.
            const int sx = from.Left + (x - to.Left) * from.Width() / to.Width();
            // The same mapping for rows. The pixel is then written with full alpha, so a
            // transparent source pixel shows its stored colour and not the sheet behind it.
            const int sy = from.Top + (y - to.Top) * from.Height() / to.Height();
            *dst.PixelPtr(x, y) = src.Pixel(sx, sy) | 0xFF000000u;
        }
}

// src's part drawn into `to` with corners of the given sizes kept as drawn.
void Slice9(const cl::PixelBuffer& src, const cl::TRect& from, TbsBitmap& dst, const cl::TRect& to, int left, int top,
            int right, int bottom) {
    // Four cut lines on each axis make nine cells. A source 20 wide with corners of 3 is cut at 0,
    // 3, 17 and 20, and a target 90 wide at 0, 3, 87 and 90. The corners are copied pixel for
    // pixel, the edges stretch along one axis and the centre along both.
    const int sx[4] = {from.Left, from.Left + left, from.Right - right, from.Right};
    const int sy[4] = {from.Top, from.Top + top, from.Bottom - bottom, from.Bottom};
    const int dx[4] = {to.Left, to.Left + left, to.Right - right, to.Right};
    const int dy[4] = {to.Top, to.Top + top, to.Bottom - bottom, to.Bottom};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            Blit(src, cl::Rect(sx[i], sy[j], sx[i + 1], sy[j + 1]), dst, cl::Rect(dx[i], dy[j], dx[i + 1], dy[j + 1]));
}

// Draws one skin onto one bitmap. Skin and palette are held by reference and must outlive the
// sheet. The constructor indexes the rectangles by element and key, and the drawing methods look
// them up there. Everything is painted directly over what is already on the bitmap, so the order
// of calls decides what ends up on top.
class Sheet {
public:
    Sheet(const GeneratedSkin& skin, const SkinPalette& palette, int width = kSheetWidth, int height = 3200)
        : skin_(skin), palette_(palette) {
        for (const SkinElementPictures& element : ListElementPictures(skin))
            for (const SkinElementPicture& picture : element.pictures) rects_[element.name][picture.key] = picture.rect;
        // The bitmap needs its size before it can be cleared or drawn on.
        bitmap_.SetSize(width, height);
        bitmap_.Clear(0xFFFFFFFFu);
        // These settings hold for all later text. The clear brush lets text leave the picture
        // behind it visible, and the negative height asks for characters 11 pixels high. A method
        // that changes the height has to set it back.
        cl::TCanvas& canvas = bitmap_.Canvas();
        canvas.Font().SetName(u"Tahoma");
        canvas.Font().SetHeight(-11);
        canvas.Brush().SetStyle(cl::bsClear);
    }

    cl::TCanvas& Canvas() { return bitmap_.Canvas(); }
    TbsBitmap& Bitmap() { return bitmap_; }
    // Cannot be const, because operator[] adds a default rectangle for an unknown element or key.
    // A misspelt key is therefore not reported; it shows only in the picture.
    const cl::TRect& RectOf(const cl::ustring& element, const cl::ustring& key) { return rects_[element][key]; }
    // A negative index stands for the frame picture, others for the active pictures.
    const cl::PixelBuffer& Pictures(int index) const { return index < 0 ? skin_.Frame : skin_.ActivePictures[index]; }

    // The colour is 0xRRGGBB: 0x336699 splits into 0x33, 0x66 and 0x99. The style is set on every
    // call, so bold does not carry over to the next text.
    void Text(int x, int y, cl::ustring_view text, std::uint32_t rgb, bool bold = false) {
        cl::TCanvas& canvas = Canvas();
        canvas.Font().SetColor(cl::MakeColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
        canvas.Font().SetStyle(bold ? cl::TFontStyles{cl::fsBold} : cl::TFontStyles{});
        canvas.TextOut(x, y, text);
    }

    // An element state stretched to `to`, corners of c pixels kept.
    void Element(const cl::ustring& name, const cl::ustring& key, const cl::TRect& to, int c = 3) {
        // The rectangle is read from the first active picture, so this suits only elements drawn
        // there; AllElements picks the source through Pictures instead.
        const cl::TRect& r = RectOf(name, key);
        Slice9(skin_.ActivePictures[0], r, bitmap_, to, c, c, c, c);
    }

    void Centered(const cl::TRect& r, cl::ustring_view text, std::uint32_t rgb, bool bold = false) {
        cl::TCanvas& canvas = Canvas();
        // Set before measuring, because bold text is wider and would otherwise sit off centre.
        canvas.Font().SetStyle(bold ? cl::TFontStyles{cl::fsBold} : cl::TFontStyles{});
        const cl::TSize size = canvas.TextExtent(text);
        // Half of the spare room goes to each side: a text 14 wide in a rectangle 90 wide starts
        // 38 pixels in. A text larger than the rectangle sticks out on both sides.
        Text(r.Left + (r.Width() - size.cx) / 2, r.Top + (r.Height() - size.cy) / 2, text, rgb, bold);
    }

    int SampleForm(int top);
    // The main window's frame around a client area of its design size.
    void ProgramSizedForm();
    int AllElements(int top);

private:
    const GeneratedSkin& skin_;
    const SkinPalette& palette_;
    std::map<cl::ustring, std::map<cl::ustring, cl::TRect>> rects_;
    TbsBitmap bitmap_;
};

// Paints the frame first and the controls over it, then returns the row where the next block may
// start.
int Sheet::SampleForm(int top) {
    const SkinPalette& c = palette_;
    const cl::TRect form = cl::Bounds(10, top, 640, 420);
    // The frame: caption corners 40 and 178 wide, borders 4.
    Slice9(skin_.Frame, cl::Rect(0, 0, skin_.Frame.Width(), 30), bitmap_,
           cl::Rect(form.Left, form.Top, form.Right, form.Top + 30), 40, 30, 178, 0);
    // The frame is drawn in two parts because caption and body need different side widths. The
    // caption strip has a top of 30, its full height, so it stretches only sideways; this part
    // starts at row 30 and needs no top corner.
    Slice9(skin_.Frame, cl::Rect(0, 30, skin_.Frame.Width(), skin_.Frame.Height()), bitmap_,
           cl::Rect(form.Left, form.Top + 30, form.Right, form.Bottom), 4, 0, 4, 4);
    Text(form.Left + 36, form.Top + 8, u"Z-Y-R v1.55.0711", c.CaptionText, true);
    const int x = form.Left + 16;
    // The running top of the current row of controls; each block adds its own height and a gap.
    int y = form.Top + 44;
    Text(x, y, u"Buttons: normal, hot, pressed, disabled, focused", c.Text);
    y += 18;
    const cl::ustring_view states[] = {u"skinrect", u"activeskinrect", u"downskinrect", u"disabledskinrect",
                                       u"focusedskinrect"};
    // Index 3 is the disabled state in the list above, hence the different label and colour.
    for (int i = 0; i < 5; ++i) {
        const cl::TRect r = cl::Bounds(x + i * 100, y, 90, 25);
        Element(u"button", cl::ustring(states[i]), r);
        Centered(r, i == 3 ? u"Disabled" : u"OK", i == 3 ? c.TextDisabled : c.Text);
    }
    y += 36;
    const cl::ustring_view checks[] = {u"checkimagerect", u"uncheckimagerect", u"activecheckimagerect",
                                       u"unenabledcheckimagerect", u"grayedcheckimagerect"};
    const cl::ustring_view labels[] = {u"Checked", u"Unchecked", u"Hot", u"Disabled", u"Grayed"};
    // Check boxes and radio boxes use the same keys, so one list serves both, with the radio boxes
    // 22 pixels lower. A corner size of 0 scales the picture as a whole.
    for (int i = 0; i < 5; ++i) {
        Element(u"checkbox", cl::ustring(checks[i]), cl::Bounds(x + i * 100, y, 13, 13), 0);
        Text(x + i * 100 + 18, y, labels[i], i == 3 ? c.TextDisabled : c.Text);
        Element(u"radiobox", cl::ustring(checks[i]), cl::Bounds(x + i * 100, y + 22, 13, 13), 0);
        Text(x + i * 100 + 18, y + 22, labels[i], i == 3 ? c.TextDisabled : c.Text);
    }
    y += 50;
    Element(u"edit", u"skinrect", cl::Bounds(x, y, 180, 21));
    Text(x + 5, y + 4, u"Edit text", c.Text);
    Element(u"edit", u"activeskinrect", cl::Bounds(x + 200, y, 180, 21));
    Text(x + 205, y + 4, u"Focused edit", c.Text);
    const cl::TRect combo = cl::Bounds(x + 400, y, 180, 21);
    const cl::TRect comboPicture = RectOf(u"combobox", u"skinrect");
    // The 19 pixels at the right keep their width while the part to their left stretches.
    Slice9(skin_.ActivePictures[0], comboPicture, bitmap_, combo, 3, 3, 19, 3);
    Text(combo.Left + 5, combo.Top + 4, u"Single", c.Text);
    y += 34;
    const cl::TRect group = cl::Bounds(x, y, 280, 150);
    const cl::TRect groupPicture = RectOf(u"groupbox", u"skinrect");
    // The top 23 rows keep their height, so the caption strip is not stretched when the box grows
    // taller.
    Slice9(skin_.ActivePictures[0], groupPicture, bitmap_, group, 4, 23, 4, 4);
    Text(group.Left + 8, group.Top + 4, u"Data file", c.Accent, true);
    Element(u"gauge", u"skinrect", cl::Bounds(group.Left + 10, group.Top + 40, 260, 16));
    // Set in by 2 pixels, which leaves 256 of the 260 for progress; 150 shows the gauge a little
    // over half full.
    Element(u"gauge", u"progressrect", cl::Bounds(group.Left + 12, group.Top + 42, 150, 12), 0);
    // Corners of 17 keep both ends of the bar as drawn. The target is only 17 high, so the top and
    // bottom rows of cells cover the same lines and the middle row has nothing to paint.
    Element(u"hscrollbar", u"skinrect", cl::Bounds(group.Left + 10, group.Top + 70, 260, 17), 17);
    Element(u"hscrollbar", u"thumbrect", cl::Bounds(group.Left + 60, group.Top + 70, 60, 17), 4);
    const cl::TRect tab = cl::Bounds(group.Left + 10, group.Top + 100, 70, 24);
    Element(u"tab", u"activetabrect", tab);
    Centered(tab, u"Variables", c.Accent);
    const cl::TRect tab2 = cl::Bounds(group.Left + 82, group.Top + 100, 70, 24);
    Element(u"tab", u"tabrect", tab2);
    Centered(tab2, u"Questions", c.Text);
    const cl::TRect list = cl::Bounds(x + 300, y, 280, 150);
    Element(u"listbox", u"skinrect", list, 2);
    const cl::ustring_view items[] = {u"q1 Age", u"q2 Gender", u"q3 Region", u"q4 Income"};
    for (int i = 0; i < 4; ++i) {
        // The width leaves out 21 pixels: 2 for the left border and 19 for the scroll bar, which
        // starts one pixel beyond the item's right edge.
        const cl::TRect item = cl::Bounds(list.Left + 2, list.Top + 2 + i * 18, list.Width() - 21, 18);
        // The second item shows the active state, the third the focused one and the rest the
        // normal one.
        const cl::ustring key = i == 1 ? u"activeitemrect" : i == 2 ? u"focusitemrect" : u"itemrect";
        Element(u"listbox", key, item, 1);
        Text(item.Left + 4, item.Top + 2, items[i], i == 1 ? c.TextOnAccent : c.Text);
    }
    // 17 wide and one pixel inside the list's border, painted after the items. As with the
    // horizontal bar, corners of 17 keep the two ends unstretched.
    Element(u"vscrollbar", u"skinrect", cl::Rect(list.Right - 18, list.Top + 1, list.Right - 1, list.Bottom - 1), 17);
    Element(u"vscrollbar", u"thumbrect", cl::Rect(list.Right - 18, list.Top + 20, list.Right - 1, list.Top + 60), 4);
    return form.Bottom + 20;
}

// The form fills the whole bitmap, so the bitmap's size sets the layout: most parts are placed
// from the right and bottom edges.
void Sheet::ProgramSizedForm() {
    const SkinPalette& c = palette_;
    const cl::TRect form = cl::Rect(0, 0, bitmap_.Width(), bitmap_.Height());
    Slice9(skin_.Frame, cl::Rect(0, 0, skin_.Frame.Width(), 30), bitmap_, cl::Rect(0, 0, form.Right, 30), 40, 30, 178,
           0);
    Slice9(skin_.Frame, cl::Rect(0, 30, skin_.Frame.Width(), skin_.Frame.Height()), bitmap_,
           cl::Rect(0, 30, form.Right, form.Bottom), 4, 0, 4, 4);
    Text(36, 8, u"Z-Y-R v1.55.0711", c.CaptionText, true);
    // The inner edges of the frame's side borders, which are 4 pixels wide.
    const int left = 4, right = form.Right - 4;
    Element(u"toolpanel", u"skinrect", cl::Rect(left, 30, right, 86), 2);
    const cl::TRect project = cl::Rect(left + 6, 33, left + 380, 84);
    Slice9(skin_.ActivePictures[0], RectOf(u"groupbox", u"skinrect"), bitmap_, project, 4, 23, 4, 4);
    Text(project.Left + 8, project.Top + 4, u"Project", c.Accent, true);
    // Takes the room between the first group and the column of 60 pixels that is kept for the two
    // radio boxes.
    const cl::TRect data = cl::Rect(project.Right + 6, 33, right - 60, 84);
    Slice9(skin_.ActivePictures[0], RectOf(u"groupbox", u"skinrect"), bitmap_, data, 4, 23, 4, 4);
    Text(data.Left + 8, data.Top + 4, u"Data file", c.Accent, true);
    for (int i = 0; i < 3; ++i) {
        const cl::TRect button = cl::Bounds(project.Left + 8 + i * 40, project.Top + 25, 35, 22);
        // The middle button is shown in its active state between two normal ones.
        Element(u"toolbutton", i == 1 ? u"activeskinrect" : u"skinrect", button);
    }
    Element(u"radiobox", u"checkimagerect", cl::Bounds(right - 40, 40, 13, 13), 0);
    Element(u"radiobox", u"uncheckimagerect", cl::Bounds(right - 40, 64, 13, 13), 0);
    // Ends 26 pixels above the bottom: 4 for the border, 16 for the status bar and a gap of 6.
    const cl::TRect tree = cl::Rect(left + 46, 96, 740, form.Bottom - 26);
    Element(u"panel", u"skinrect", cl::Rect(left, 91, 48, form.Bottom - 21), 2);
    Element(u"listbox", u"skinrect", tree, 2);
    Element(u"vscrollbar", u"skinrect", cl::Rect(tree.Right - 18, tree.Top + 1, tree.Right - 1, tree.Bottom - 1), 17);
    Element(u"listbox", u"skinrect", cl::Rect(746, 96, right - 2, form.Bottom - 26), 2);
    // 16 pixels high, resting on the bottom border.
    Element(u"statusbar", u"skinrect", cl::Rect(left, form.Bottom - 20, right, form.Bottom - 4), 2);
    Text(right - 140, form.Bottom - 19, u"About Z-Y-R...", c.Accent);
}

// Lays the elements out like words in a text, from left to right with a new row when one does not
// fit, and returns the row below the last.
int Sheet::AllElements(int top) {
    int x = 10, y = top, rowHeight = 0;
    for (const SkinElementPictures& element : ListElementPictures(skin_)) {
        int width = 0, height = 0;
        for (const SkinElementPicture& p : element.pictures) {
            // Each picture gets at least 64 pixels and a gap of 8, so that the label under a small
            // picture has room.
            width += std::max(p.rect.Width(), 64) + 8;
            height = std::max(height, p.rect.Height());
        }
        // Leaves room for the heading above an element with few or small pictures.
        width = std::max(width, 120);
        // With x at 900 and a width of 200 the end would be 1100, past the limit of 1090, so the
        // element moves to the next row. One wider than the sheet still gets drawn, and Blit clips
        // it.
        if (x + width > kSheetWidth - 10) {
            x = 10;
            y += rowHeight + 12;
            rowHeight = 0;
        }
        Text(x, y, element.name + u" : " + element.kind, palette_.Text, true);
        int px = x;
        for (const SkinElementPicture& p : element.pictures) {
            // Source and target have the same size, so this is an exact copy without scaling.
            Blit(Pictures(p.picture), p.rect, bitmap_, cl::Bounds(px, y + 16, p.rect.Width(), p.rect.Height()));
            cl::ustring label = p.key;
            // "activeskinrect" is labelled "activeskin"; a key that is just "rect" stays whole.
            if (label.size() > 4 && label.ends_with(u"rect")) label.resize(label.size() - 4);
            // Labels use a smaller font; the height is set back after each one so that the next
            // heading has its usual size.
            Canvas().Font().SetHeight(-9);
            Text(px, y + 18 + p.rect.Height(), label, palette_.TextDisabled);
            Canvas().Font().SetHeight(-11);
            px += std::max(p.rect.Width(), 64) + 8;
        }
        x += width + 16;
        // The extra 32 covers 16 for the heading, 2 between picture and label, and 14 for the
        // label.
        rowHeight = std::max(rowHeight, height + 32);
    }
    return y + rowHeight + 10;
}

TEST(ProgramSkinResources, FourPackagesLoadFromTheProgramResources) {
    for (int i = 0; i < kProgramSkinCount; ++i) {
        SCOPED_TRACE(i);
        TbsCompressedStoredSkin stored;
        // The rest of the loop needs the loaded package, so a failure ends the test.
        ASSERT_TRUE(LoadProgramSkinResource(i, stored));
        skin_test::RecordingMessenger messenger;
        TbsSkinData data;
        data.SetFormMessenger(&messenger);
        data.LoadCompressedStoredSkin(&stored);
        EXPECT_FALSE(data.Empty);
        EXPECT_EQ(data.SkinName, ProgramSkinPalettes()[static_cast<std::size_t>(i)].Name);
        EXPECT_GE(data.GetControlIndex(u"button"), 0);
        EXPECT_GE(data.GetIndex(u"closebutton"), 0);
    }
    // Valid indexes end at kProgramSkinCount - 1, so the first one beyond must be refused with
    // false.
    TbsCompressedStoredSkin none;
    EXPECT_FALSE(LoadProgramSkinResource(kProgramSkinCount, none));
}

// Produces pictures for people to look at: only drawing and saving can fail here, and no pixel is
// compared.
TEST(ProgramSkinResources, ContactSheets) {
    for (int i = 0; i < kProgramSkinCount; ++i) {
        const SkinPalette& palette = ProgramSkinPalettes()[static_cast<std::size_t>(i)];
        const GeneratedSkin skin = GenerateProgramSkin(palette);
        Sheet sheet(skin, palette);
        sheet.Text(10, 8, u"Skin " + cl::ustring(1, static_cast<char16_t>(u'0' + i)) + u": " + palette.Name,
                   palette.Text, true);
        // The sample form spans rows 30 to 450 and returns 470, where the list of elements then
        // begins.
        int y = sheet.SampleForm(30);
        y = sheet.AllElements(y);
        TbsBitmap& bitmap = sheet.Bitmap();
        bitmap.Bits();
        // Only the rows in use are copied, which cuts the empty rest off the tall sheet. Content
        // below the bitmap's last row would be lost.
        std::vector<uint32_t> pixels;
        for (int row = 0; row < y && row < bitmap.Height(); ++row)
            for (int col = 0; col < bitmap.Width(); ++col) pixels.push_back(*bitmap.PixelPtr(col, row));
        // Worked out from the pixels collected, since the loop may have stopped at y or at the
        // bitmap's own height.
        const int height = static_cast<int>(pixels.size()) / bitmap.Width();
        const std::string path = ScreenshotPath("skin" + std::to_string(i) + "_contact_sheet.png");
        ASSERT_TRUE(testing_support::ScreenCapture::FromPixels(bitmap.Width(), height, pixels).SavePng(path));
    }
}

// The bitmap is 1024 by 738: two side borders of 4 add 8 to the width, and the caption of 30 with
// the bottom border of 4 adds 34 to the height.
TEST(ProgramSkinResources, FormsAtTheMainWindowSize) {
    for (int i = 0; i < kProgramSkinCount; ++i) {
        const SkinPalette& palette = ProgramSkinPalettes()[static_cast<std::size_t>(i)];
        const GeneratedSkin skin = GenerateProgramSkin(palette);
        // A client area of 1016 x 704 inside the frame's borders and caption.
        Sheet sheet(skin, palette, 1016 + 8, 704 + 34);
        sheet.ProgramSizedForm();
        TbsBitmap& bitmap = sheet.Bitmap();
        bitmap.Bits();
        // The form fills the bitmap, so all rows are taken in one copy, which relies on them lying
        // one after another without gaps.
        std::vector<uint32_t> pixels(bitmap.Bits(), bitmap.Bits() + bitmap.Width() * bitmap.Height());
        const std::string path = ScreenshotPath("skin" + std::to_string(i) + "_form_1016x704.png");
        ASSERT_TRUE(testing_support::ScreenCapture::FromPixels(bitmap.Width(), bitmap.Height(), pixels).SavePng(path));
    }
}

} // namespace
