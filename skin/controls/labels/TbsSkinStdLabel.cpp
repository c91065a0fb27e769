/*
 * Draws and measures label text in the font and colour of a skin element. DoDrawText, working on
 * the label's own canvas, and PaintSkinTo, working on a canvas it is given, both refresh the
 * element first and then meet in DrawLabelText. DT_CALCRECT in the flags tells that method to
 * measure instead of draw, and the result comes back through its rect argument.
 */
#include "skin/controls/labels/TbsSkinStdLabel.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "skin/controls/base/text/TextInk.h"

#include <windows.h>

namespace skincontrols {

TbsSkinStdLabel::TbsSkinStdLabel(cl::TComponent* owner)
    : TCustomLabel(owner), defaultFont_(std::make_unique<cl::TFont>()) {
    SetTransparent(true);
}

TbsSkinStdLabel::~TbsSkinStdLabel() {
    // Runs in the destructor's body, while the label handed over and its members are still whole.
    face_.Unlink(*this);
}

void TbsSkinStdLabel::SetSkinData(skincore::TbsSkinData* value) {
    face_.SetSkinData(*this, value);
    if (value != nullptr) ChangeSkinData();
}

void TbsSkinStdLabel::Notification(cl::TComponent* component, cl::TOperation operation) {
    TCustomLabel::Notification(component, operation);
    if (operation == cl::opRemove) face_.Forget(component);
}

void TbsSkinStdLabel::SetEllipsType(TbsEllipsType value) {
    if (ellipsType_ == value) return;
    ellipsType_ = value;
    Invalidate();
}

void TbsSkinStdLabel::ChangeSkinData() {
    GetSkinData();
    if (AutoSize()) AdjustBounds();
    Repaint();
}

void TbsSkinStdLabel::GetSkinData() {
    face_.Lookup();
}

void TbsSkinStdLabel::SetTextFont(cl::TCanvas& canvas) {
    face_.ApplyFont(canvas, useSkinFont_, *defaultFont_, Font());
    // Font and colour are chosen apart, so a label can take the skin's font and keep its own
    // colour. Without a skin element the colour stays as ApplyFont left it.
    if (face_.Skinned()) canvas.Font().SetColor(useSkinColor_ ? face_.FontColor() : Font().Color());
}

// Looks the element up at every draw and measure, so a label follows its
// skin without being told.
void TbsSkinStdLabel::DoDrawText(cl::TRect& rect, UINT flags) {
    GetSkinData();
    DrawLabelText(Canvas(), LabelText(), rect, flags);
}

void TbsSkinStdLabel::PaintSkinTo(cl::TCanvas& canvas, int x, int y, const cl::ustring& text) {
    GetSkinData();
    cl::TRect r = cl::Bounds(x, y, Width(), Height());
    if (!Transparent()) {
        canvas.Brush().SetStyle(cl::bsSolid);
        canvas.Brush().SetColor(Color());
        canvas.FillRect(r);
    }
    UINT flags = DT_EXPANDTABS | (WordWrap() ? DT_WORDBREAK : 0);
    if (Alignment() == cl::taRightJustify) flags |= DT_RIGHT;
    if (Alignment() == cl::taCenter) flags |= DT_CENTER;
    if (Layout() != cl::tlTop) {
        // Measures in a copy, as the call overwrites its rectangle. With y = 10, a height of 40
        // and a measured bottom of 26, the text is 16 high and leaves 24 of room: centred text
        // moves down 12, bottom text 24.
        cl::TRect measured = r;
        DrawLabelText(canvas, text, measured, flags | DT_CALCRECT);
        const int room = Height() - (measured.Bottom - y);
        r = cl::OffsetRect(r, 0, Layout() == cl::tlCenter ? room / 2 : room);
    }
    DrawLabelText(canvas, text, r, flags);
}

void TbsSkinStdLabel::DrawLabelText(cl::TCanvas& canvas, cl::ustring text, cl::TRect& rect, UINT flags) {
    text = SkinLabelFace::TextToDraw(std::move(text), flags, ShowAccelChar());
    if (ellipsType_ == TbsEllipsType::bsetEndEllips) flags |= DT_END_ELLIPSIS;
    if (ellipsType_ == TbsEllipsType::bsetPathEllips) flags |= DT_PATH_ELLIPSIS;
    // Comes before the measure below, which reads the selected font back from the DC.
    SetTextFont(canvas);
    const HDC dc = canvas.TextHandle();
    SetBkMode(dc, TRANSPARENT);
    RECT r{rect.Left, rect.Top, rect.Right, rect.Bottom};
    auto draw = [&](RECT& at) {
        // DrawTextExW wants a writable buffer. The text was passed by value, so this is the
        // method's own copy.
        if (ellipsType_ != TbsEllipsType::bsetNone)
            DrawTextExW(dc, reinterpret_cast<LPWSTR>(text.data()), static_cast<int>(text.size()), &at, flags, nullptr);
        else
            DrawTextW(dc, reinterpret_cast<LPCWSTR>(text.c_str()), static_cast<int>(text.size()), &at, flags);
    };
    // Only drawing takes the disabled path. A measure goes on below, so a label has the same size
    // enabled or disabled.
    if (!Enabled() && !(flags & DT_CALCRECT)) {
        face_.DrawDisabled(dc, r, draw);
        return;
    }
    SetTextColor(dc, static_cast<COLORREF>(cl::ColorToRGB(canvas.Font().Color())));
    draw(r);
    // A measure takes in the letters' overhang, so an autosized label never
    // cuts its last letter off.
    if (flags & DT_CALCRECT)
        r.right = r.left + TextInkRight(static_cast<HFONT>(::GetCurrentObject(dc, OBJ_FONT)), text,
                                        SIZE{r.right - r.left, r.bottom - r.top}, flags);
    // Hands the measured rectangle back. PaintSkinTo relies on it to place centred and bottom
    // text.
    rect = cl::Rect(r.left, r.top, r.right, r.bottom);
}

} // namespace skincontrols
