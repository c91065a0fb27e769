/*
 * Paints small pictures from a few shared shapes and delivers them either as entries of a masked
 * image list or straight into an image. Draw is the one place that maps a glyph to its shapes; its
 * callers prepare a white canvas first. AddTo runs through the enum in order, so a glyph's number
 * doubles as its image index, and Apply and the button form of PutOn depend on that. A list must
 * therefore be filled by AddTo, starting empty, before buttons take pictures from it.
 */
#include "app/main/ToolGlyphs.h"

#include "app/main/ZyrAppForm.h"
#include "classlib/gui/extctrls/TImage.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TImageList.h"
#include "classlib/gui/graphics/TPicture.h"
#include "classlib/image/Color.h"
#include "controls/buttons/TNxButton.h"
#include "skin/controls/buttons/TbsSkinSpeedButton.h"

#include <array>
#include <utility>

using cl::TCanvas;
using cl::TColor;

namespace zyr {

namespace {

constexpr TColor kInk = cl::clNavy;
// Colours are written blue, green, red from the high byte down: 0xE06040 is blue 0xE0, green 0x60
// and red 0x40.
constexpr TColor kBlue = 0xE06040; // the charts' bar blue
constexpr TColor kPaper = 0xF8F8F8; // near white, kept by the mask
constexpr TColor kFolder = 0x40C0F0; // yellow-orange
constexpr TColor kGreen = 0x208020;
constexpr TColor kMaroon = cl::clMaroon;

// Leaves its brush and pen set on the canvas. Line changes the pen alone, so code that calls
// Ellipse directly sets both colours itself first.
void FramedBox(TCanvas& c, int x1, int y1, int x2, int y2, TColor fill, TColor line) {
    c.Brush().SetColor(fill);
    c.Pen().SetColor(line);
    c.Rectangle(x1, y1, x2, y2);
}

void Line(TCanvas& c, int x1, int y1, int x2, int y2, TColor color) {
    c.Pen().SetColor(color);
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// A sheet with a folded corner.
void Page(TCanvas& c, int x, int y, TColor line = kInk) {
    // The sheet takes 10 by 14 from its corner: Page(c, 3, 1) runs from (3, 1) to (13, 15), which
    // fits the 16 pixel square.
    FramedBox(c, x, y, x + 10, y + 14, kPaper, line);
    Line(c, x + 7, y, x + 10, y + 3, line);
}

void TextLines(TCanvas& c, int x, int y, int count, TColor color) {
    // Rows lie two pixels apart so that a gap stays between them: y 5 with count 4 gives lines at
    // 5, 7, 9 and 11.
    for (int i = 0; i < count; ++i) Line(c, x, y + 2 * i, x + 6, y + 2 * i, color);
}

void Grid(TCanvas& c, int x, int y, TColor color) {
    FramedBox(c, x, y, x + 12, y + 11, kPaper, color);
    // Two inner lines each way make nine cells. The verticals fall at x + 4 and x + 8, the
    // horizontals at y + 4 and y + 7; for Grid(c, 2, 3) that is x 6 and 10, y 7 and 10.
    for (int i = 1; i < 3; ++i) Line(c, x + 4 * i, y, x + 4 * i, y + 11, color);
    for (int i = 1; i < 3; ++i) Line(c, x, y + 3 + 3 * (i - 1) + 1, x + 12, y + 3 + 3 * (i - 1) + 1, color);
}

void Disk(TCanvas& c) {
    FramedBox(c, 2, 2, 14, 14, kBlue, kInk);
    FramedBox(c, 4, 2, 12, 7, cl::clWhite, kInk);
    FramedBox(c, 5, 10, 11, 14, kInk, kInk);
}

void Folder(TCanvas& c) {
    // The tab comes first, because the body starts one pixel higher than the tab ends and has to
    // cover its lower edge.
    FramedBox(c, 1, 4, 7, 6, kFolder, kInk);
    FramedBox(c, 1, 5, 15, 13, kFolder, kInk);
}

// dir is the direction from the tip back to the tail, so 1 gives an arrow pointing left: tipX 2
// draws the shaft from 2 to 10 and the two barbs back to x 5.
void Arrow(TCanvas& c, int tipX, int y, int dir, TColor color) {
    Line(c, tipX, y, tipX + 8 * dir, y, color);
    Line(c, tipX, y, tipX + 3 * dir, y - 3, color);
    Line(c, tipX, y, tipX + 3 * dir, y + 3, color);
}

// dir 1 points down, -1 up.
void VerticalArrow(TCanvas& c, int x, int tipY, int dir, TColor color) {
    // The tail lies 11 pixels against the pointing direction: tip 13 with dir 1 starts at 2, and
    // tip 2 with dir -1 starts at 13.
    Line(c, x, tipY, x, tipY - 11 * dir, color);
    Line(c, x, tipY, x - 3, tipY - 3 * dir, color);
    Line(c, x, tipY, x + 4, tipY - 4 * dir, color);
}

// Two answer boxes, the upper one ticked.
void TickBoxes(TCanvas& c) {
    FramedBox(c, 1, 1, 7, 7, kPaper, kInk);
    FramedBox(c, 1, 9, 7, 15, kPaper, kInk);
    Line(c, 2, 4, 4, 6, kBlue);
    Line(c, 4, 6, 7, 1, kBlue);
}

// A list of answer codes.
void CodeList(TCanvas& c) {
    FramedBox(c, 1, 1, 8, 15, kPaper, kInk);
    TextLines(c, 2, 4, 5, kBlue);
}

// The texts come from the labels: a tag at the right.
void LabelTag(TCanvas& c) {
    FramedBox(c, 9, 5, 15, 11, kFolder, kInk);
    Line(c, 11, 8, 13, 8, kInk);
}

// The texts come from the values: a number sign at the right.
void NumberSign(TCanvas& c) {
    Line(c, 11, 5, 11, 13, kMaroon);
    Line(c, 13, 5, 13, 13, kMaroon);
    Line(c, 9, 7, 15, 7, kMaroon);
    Line(c, 9, 10, 15, 10, kMaroon);
}

// Neither clears nor sizes the canvas. Shapes within a case are painted in order, so a later one
// covers an earlier one where they overlap.
void Draw(TCanvas& c, ToolGlyph glyph) {
    switch (glyph) {
    case ToolGlyph::ScaleQuestion:
        Line(c, 1, 10, 15, 10, kInk);
        // Five scale marks, at x 2, 5, 8, 11 and 14.
        for (int x = 2; x <= 14; x += 3) Line(c, x, 8, x, 13, kInk);
        FramedBox(c, 9, 4, 13, 8, kBlue, kInk);
        break;
    case ToolGlyph::MeanQuestion:
        Line(c, 3, 2, 13, 2, kInk);
        // Each diagonal is drawn twice, one pixel apart, to give a thicker stroke.
        Line(c, 3, 5, 13, 14, kBlue);
        Line(c, 4, 5, 14, 14, kBlue);
        Line(c, 13, 5, 3, 14, kBlue);
        Line(c, 12, 5, 2, 14, kBlue);
        break;
    case ToolGlyph::MultiDichLabels:
        TickBoxes(c);
        LabelTag(c);
        break;
    case ToolGlyph::MultiDichValues:
        TickBoxes(c);
        NumberSign(c);
        break;
    case ToolGlyph::MultiCodeLabels:
        CodeList(c);
        LabelTag(c);
        break;
    case ToolGlyph::MultiCodeValues:
        CodeList(c);
        NumberSign(c);
        break;
    case ToolGlyph::NewProject:
        Page(c, 3, 1);
        Line(c, 11, 9, 15, 9, kGreen);
        Line(c, 13, 7, 13, 12, kGreen);
        break;
    case ToolGlyph::OpenProject:
        Folder(c);
        break;
    case ToolGlyph::SaveProject:
        Disk(c);
        break;
    case ToolGlyph::OpenData:
        Folder(c);
        // Painted after the folder so that it lies in front. It would reach x 17 and y 18, so the
        // edge of the bitmap cuts it off at the right and bottom.
        Grid(c, 5, 7, kInk);
        break;
    case ToolGlyph::ExportDat:
        Page(c, 3, 1);
        TextLines(c, 5, 5, 4, kBlue);
        break;
    case ToolGlyph::ExportXls:
        Grid(c, 2, 3, kGreen);
        break;
    case ToolGlyph::ExportTxt:
        Page(c, 3, 1);
        TextLines(c, 5, 5, 4, kInk);
        break;
    case ToolGlyph::StringVars:
        FramedBox(c, 1, 4, 15, 12, kPaper, kInk);
        Line(c, 4, 6, 4, 10, kMaroon);
        Line(c, 7, 6, 7, 10, kMaroon);
        Line(c, 10, 6, 12, 6, kMaroon);
        Line(c, 10, 10, 12, 10, kMaroon);
        break;
    case ToolGlyph::SingleChoice:
        c.Brush().SetColor(kPaper);
        c.Pen().SetColor(kInk);
        c.Ellipse({3, 3, 13, 13});
        // The pen keeps the ink colour from the outer circle, so the dot gets the same outline.
        c.Brush().SetColor(kBlue);
        c.Ellipse({6, 6, 10, 10});
        break;
    case ToolGlyph::MultipleChoice:
        FramedBox(c, 1, 2, 7, 8, kPaper, kInk);
        FramedBox(c, 9, 8, 15, 14, kPaper, kInk);
        Line(c, 2, 5, 4, 7, kBlue);
        Line(c, 4, 7, 7, 2, kBlue);
        Line(c, 10, 11, 12, 13, kBlue);
        Line(c, 12, 13, 15, 8, kBlue);
        break;
    case ToolGlyph::TextQuestion:
        Line(c, 3, 3, 13, 3, kInk);
        Line(c, 3, 4, 13, 4, kInk);
        Line(c, 8, 3, 8, 14, kInk);
        Line(c, 7, 3, 7, 14, kInk);
        break;
    case ToolGlyph::Ungroup:
        Arrow(c, 2, 5, 1, kInk);
        Arrow(c, 2, 11, 1, kInk);
        break;
    case ToolGlyph::Scan:
        c.Brush().SetColor(kPaper);
        c.Pen().SetColor(kInk);
        c.Ellipse({2, 2, 11, 11});
        Line(c, 9, 9, 14, 14, kInk);
        Line(c, 10, 9, 15, 14, kInk);
        break;
    case ToolGlyph::Collapse:
        FramedBox(c, 3, 3, 13, 13, kPaper, kInk);
        Line(c, 5, 8, 11, 8, kInk);
        break;
    case ToolGlyph::Expand:
        FramedBox(c, 3, 3, 13, 13, kPaper, kInk);
        Line(c, 5, 8, 11, 8, kInk);
        Line(c, 8, 5, 8, 11, kInk);
        break;
    case ToolGlyph::Output:
        FramedBox(c, 1, 2, 15, 14, kPaper, kInk);
        Line(c, 8, 2, 8, 14, kInk);
        TextLines(c, 2, 5, 4, kBlue);
        break;
    case ToolGlyph::Frequencies:
        Line(c, 2, 1, 2, 15, kInk);
        FramedBox(c, 3, 3, 14, 6, kBlue, kBlue);
        FramedBox(c, 3, 7, 10, 10, kBlue, kBlue);
        FramedBox(c, 3, 11, 7, 14, kBlue, kBlue);
        break;
    case ToolGlyph::SaveText:
        Disk(c);
        break;
    case ToolGlyph::CopyText:
        Page(c, 1, 0);
        // The second sheet is filled, so it hides the part of the first one behind it.
        Page(c, 5, 2);
        break;
    case ToolGlyph::SwapValues:
        // Both shafts span y 2 to 13, the left arrow pointing up and the right one down.
        VerticalArrow(c, 5, 2, -1, kInk);
        VerticalArrow(c, 10, 13, 1, kInk);
        break;
    // Count is the number of glyphs, not a picture. Listing it without a default label lets a
    // compiler that checks enum switches report a new glyph that has no case.
    case ToolGlyph::Count:
        break;
    }
}

// Which button shows which glyph.
constexpr std::pair<const char16_t*, ToolGlyph> kSpeedButtonGlyphs[] = {
    {u"ZyrNew_Button", ToolGlyph::NewProject},   {u"ZyrOpen_Button", ToolGlyph::OpenProject},
    {u"ZyrSave_Button", ToolGlyph::SaveProject}, {u"SAVOpen_Button", ToolGlyph::OpenData},
    {u"SAV2DAT_Button", ToolGlyph::ExportDat},   {u"SAV2XLS_Button", ToolGlyph::ExportXls},
    {u"SAV2TXT_Button", ToolGlyph::ExportTxt},   {u"GetFreq_Button", ToolGlyph::Frequencies},
};
// These names are fetched as TNxButton and those above as TbsSkinSpeedButton, so a button whose
// class changes has to move to the other table. The VAR and JOB buttons share the save and copy
// glyphs.
constexpr std::pair<const char16_t*, ToolGlyph> kColumnButtonGlyphs[] = {
    {u"SPSSTextVars_Button", ToolGlyph::StringVars}, {u"QSNG_Button", ToolGlyph::SingleChoice},
    {u"QMLT_Button", ToolGlyph::MultipleChoice},     {u"QTXT_Button", ToolGlyph::TextQuestion},
    {u"QToVar_Button", ToolGlyph::Ungroup},          {u"AutoAssign_Button", ToolGlyph::Scan},
    {u"AllCollapse_Button", ToolGlyph::Collapse},    {u"AllExpand_Button", ToolGlyph::Expand},
    {u"Output_Button", ToolGlyph::Output},           {u"VARSave_Button", ToolGlyph::SaveText},
    {u"VARCopy_Button", ToolGlyph::CopyText},        {u"JOBSave_Button", ToolGlyph::SaveText},
    {u"JOBCopy_Button", ToolGlyph::CopyText},
};

} // namespace

// On an empty list SingleChoice gets index 0 and NewProject index 9. Entries already present would
// shift these numbers, and buttons would show the wrong pictures.
void ToolGlyphs::AddTo(cl::TImageList& images) {
    images.SetSize(kSize, kSize);
    for (int i = 0; i < static_cast<int>(ToolGlyph::Count); ++i) Add(images, static_cast<ToolGlyph>(i));
}

// Appends at the end of the list, so a glyph added alone gets the next free index and not its enum
// value.
void ToolGlyphs::Add(cl::TImageList& images, ToolGlyph glyph) {
    cl::TBitmap picture;
    picture.SetSize(kSize, kSize);
    picture.Canvas().Brush().SetColor(cl::clWhite);
    // White is the mask colour passed to AddMasked below, so whatever Draw leaves unpainted
    // becomes transparent.
    picture.Canvas().FillRect({0, 0, kSize, kSize});
    Draw(picture.Canvas(), glyph);
    images.AddMasked(picture, cl::clWhite);
}

// Expects a list already filled by AddTo. The speed buttons are handed the list and an index,
// while the column buttons receive a bitmap of their own drawn from it.
void ToolGlyphs::Apply(TZyrApp_Form& form, cl::TImageList& images) {
    for (const auto& [name, glyph] : kSpeedButtonGlyphs) {
        auto& button = form.Part<skincontrols::TbsSkinSpeedButton>(name);
        button.SetImageList(&images);
        button.SetImageIndex(static_cast<int>(glyph));
        button.SetShowCaption(false);
    }
    for (const auto& [name, glyph] : kColumnButtonGlyphs) PutOn(form.Part<nx::TNxButton>(name), images, glyph);
}

void ToolGlyphs::PutOn(nx::TNxButton& button, ToolGlyph glyph) {
    // A temporary list with the whole set, because the shared PutOn looks the glyph up by its enum
    // value. The list ends with this call; the button was given a bitmap and not the list.
    cl::TImageList images(nullptr, kSize, kSize);
    AddTo(images);
    PutOn(button, images, glyph);
}

void ToolGlyphs::PutOn(cl::TImage& image, ToolGlyph glyph) {
    // Paints into the image's own bitmap, replacing what it showed; no image list takes part here.
    cl::TBitmap& picture = image.Picture().Bitmap();
    picture.SetSize(kSize, kSize);
    picture.Canvas().Brush().SetColor(cl::clWhite);
    picture.Canvas().FillRect({0, 0, kSize, kSize});
    Draw(picture.Canvas(), glyph);
    image.SetTransparent(true);
    image.SetCenter(true);
}

void ToolGlyphs::PutOn(nx::TNxButton& button, cl::TImageList& images, ToolGlyph glyph) {
    cl::TBitmap picture;
    picture.SetSize(kSize, kSize);
    // The enum value serves as the index, which holds only for a list in AddTo's order.
    images.Draw(picture.Canvas(), 0, 0, static_cast<int>(glyph));
    button.SetGlyph(picture);
    button.SetCaption(cl::ustring());
}

} // namespace zyr
