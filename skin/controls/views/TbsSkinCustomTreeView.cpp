/*
 * Paints a tree view's rows in a skin's font, colours and selection picture, and mirrors its
 * scroll state onto two attached skinned bars. A skin change looks up the element, takes its font
 * and colours, mixes the line and button colours and cuts the button pictures, which later row
 * painting reads. Rows are painted from the advanced custom draw event in a fixed order:
 * background, lines and button, node image, text. Bars are refreshed after the base class has
 * handled a message, and a moved bar goes back to the tree as a scroll message. Painting falls
 * back to the platform while the skin or its item element cannot be used.
 */
#include "skin/controls/views/TbsSkinCustomTreeView.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/window/TControlCanvas.h"
#include "skin/controls/bars/TbsSkinScrollBar.h"
#include "skin/controls/model/views/TreeLines.h"
#include "skin/controls/views/ViewItemSkin.h"
#include "skin/core/bitmaps/BsColor.h"
#include "skin/core/compose/PixelCopy.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/drawing/SkinGeometry.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/listelements/TbsDataSkinListBox.h"
#include "skin/core/listelements/TbsDataSkinTreeView.h"

#include <commctrl.h>

#include <algorithm>

namespace skincontrols {

namespace {

// Reads range and position only; callers take the page from elsewhere. A failed call yields a zero
// range, which the callers treat as nothing to scroll, so the bar hides.
SCROLLINFO TreeScroll(HWND window, int bar) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_POS;
    if (!::GetScrollInfo(window, bar, &info)) info = SCROLLINFO{sizeof(SCROLLINFO), 0, 0, 0, 0, 0, 0};
    return info;
}

} // namespace

// PaintItem accepts only a list box element, so the item binding starts out on that name.
TbsSkinCustomTreeView::TbsSkinCustomTreeView(cl::TComponent* owner) : TCustomTreeView(owner) {
    items_.SetSkinDataName(u"listbox");
}

// The image list is not owned and may outlive the tree, so it must stop holding a notification for
// it.
TbsSkinCustomTreeView::~TbsSkinCustomTreeView() {
    if (buttonImages_ != nullptr) buttonImages_->RemoveFreeNotification(this);
}

// --- settings

void TbsSkinCustomTreeView::SetSkinData(skincore::TbsSkinData* value) {
    if (links_.SetSkin(value) && !Designing()) ChangeSkinData();
}

// Switching on replaces whatever handler was assigned to the event. Switching off only records the
// flag, and at design time no handler is installed.
void TbsSkinCustomTreeView::SetDrawSkin(bool value) {
    drawSkin_ = value;
    if (!value || Designing()) return;
    OnAdvancedCustomDrawItem = [this](cl::TObject*, cl::TTreeNode* node, cl::TCustomDrawState state,
                                      cl::TCustomDrawStage stage, bool&,
                                      bool& defaultDraw) { PaintItem(node, state, stage, defaultDraw); };
}

void TbsSkinCustomTreeView::SetDefaultFont(const cl::TFont& value) {
    links_.SetDefaultFont(value);
}

void TbsSkinCustomTreeView::SetDefaultColor(cl::TColor value) {
    links_.SetDefaultColor(value);
}

// Not owned. The old list's notification is withdrawn before the new one is requested, so passing
// the same list again still ends with one in place. Null means no list.
void TbsSkinCustomTreeView::SetButtonImageList(cl::TCustomImageList* value) {
    if (buttonImages_ != nullptr) buttonImages_->RemoveFreeNotification(this);
    buttonImages_ = value;
    if (value != nullptr) value->FreeNotification(this);
}

void TbsSkinCustomTreeView::SetVScrollBar(TbsSkinScrollBar* value) {
    links_.SetVBar(value, [this] { VBarMoved(); });
    UpDateScrollBars();
}

void TbsSkinCustomTreeView::SetHScrollBar(TbsSkinScrollBar* value) {
    links_.SetHBar(value, [this] { HBarMoved(); });
    UpDateScrollBars();
}

// Runs when another component goes away: pointers to an attached bar or the button image list are
// dropped here, before a later paint or scroll could use them.
void TbsSkinCustomTreeView::Notification(cl::TComponent* component, cl::TOperation operation) {
    TCustomTreeView::Notification(component, operation);
    if (operation != cl::opRemove) return;
    links_.Forget(component);
    if (component == buttonImages_) buttonImages_ = nullptr;
}

// ChangeSkinData returns early during loading, so settings read in that time take effect here,
// once the base class has finished.
void TbsSkinCustomTreeView::Loaded() {
    TCustomTreeView::Loaded();
    ChangeSkinData();
}

void TbsSkinCustomTreeView::CreateParams(cl::TCreateParams& params) {
    TCustomTreeView::CreateParams(params);
    params.Style &= ~static_cast<DWORD>(WS_VSCROLL | WS_HSCROLL);
}

void TbsSkinCustomTreeView::Change(cl::TTreeNode* node) {
    TCustomTreeView::Change(node);
    UpDateScrollBars();
}

// --- the skin

void TbsSkinCustomTreeView::BeforeChangeSkinData() {
    links_.ForgetElement();
    items_.Forget();
}

// Also run by SetSkinData and after loading. The element's colours must be set before the image
// lists and bars are updated, because those steps read the new values.
void TbsSkinCustomTreeView::ChangeSkinData() {
    if (IsLoading()) return;
    if (links_.LookUpIndex() == -1) {
        lineColor_ = 0x808080;
    } else if (const auto* e = links_.Element<skincore::TbsDataSkinTreeView>()) {
        TakeElementFont(Font(), e->FontName, e->FontStyle, e->FontHeight, links_.UseSkinFont(), links_.DefaultFont());
        Font().SetColor(e->FontColor);
        SetColor(e->BGColor);
        // A quarter of the text colour on the background; the buttons half.
        lineColor_ = MixedToward(e->FontColor, e->BGColor, 2);
        buttonColor_ = MixedToward(e->FontColor, e->BGColor, 1);
        CutButtonPictures(*links_.Skin(), e->PictureIndex, e->ExpandImageRect, e->NoExpandImageRect);
    }
    // Gives the images the tree's current background. The lists are assigned objects, so another
    // control sharing one sees the new colour too.
    if (Images() != nullptr) Images()->SetBkColor(Color());
    if (StateImages() != nullptr) StateImages()->SetBkColor(Color());
    UpDateScrollBars();
    links_.RealignBarParents();
    if (HandleAllocated()) Invalidate();
}

// Both pictures are emptied first and filled only when the skin picture and both rectangles are
// there. They therefore exist as a pair or not at all, which is what the drawing code tests for.
void TbsSkinCustomTreeView::CutButtonPictures(const skincore::TbsSkinData& skin, int pictureIndex,
                                              const cl::TRect& expand, const cl::TRect& noExpand) {
    expandImage_.SetSize(0, 0);
    noExpandImage_.SetSize(0, 0);
    const skincore::TbsSkinPicture* picture = skincore::SkinActivePicture(&skin, pictureIndex);
    if (picture == nullptr || expand.IsEmpty() || noExpand.IsEmpty()) return;
    const skincore::ConstSkinPixels pixels = skincore::ViewOf(picture->Pixels());
    for (auto [target, piece] : {std::pair{&expandImage_, expand}, std::pair{&noExpandImage_, noExpand}}) {
        target->SetSize(piece.Width(), piece.Height());
        skincore::CopyPixels(skincore::ViewOf(*target), cl::Rect(0, 0, piece.Width(), piece.Height()), pixels, piece);
        target->SetTransparent(true);
    }
}

// --- the window

void TbsSkinCustomTreeView::WndProc(cl::TMessage& m) {
    // A message handled here never reaches the base class or the bar refresh.
    if (SkinViewLinks::HandleFrameMessage(m)) return;
    TCustomTreeView::WndProc(m);
    AfterMessage(m);
}

// Must follow the base handler, since the bars copy the scroll state that handler leaves behind.
// Refreshing on WM_PAINT also picks up range changes that arrive without a size, key or mouse
// message.
void TbsSkinCustomTreeView::AfterMessage(cl::TMessage& m) {
    switch (m.Msg) {
    case WM_SIZE:
    case WM_PAINT:
    case WM_KEYDOWN:
    case WM_LBUTTONUP:
        UpDateScrollBars();
        break;
    case cl::CM_VISIBLECHANGED:
        if (!Visible()) {
            links_.HideBars();
        } else {
            UpDateScrollBars();
        }
        break;
    default:
        break;
    }
}

// --- the skinned bars

void TbsSkinCustomTreeView::UpDateScrollBars() {
    // Realigning the bars can resize the tree, and WM_SIZE leads back here; the Realigning test
    // stops that recursion.
    if (IsLoading() || links_.Realigning() || !HandleAllocated()) return;
    if (!links_.HasBars()) return;
    TbsSkinScrollBar* const vBar = links_.VBar();
    TbsSkinScrollBar* const hBar = links_.HBar();
    bool changed = false;
    if (vBar != nullptr) {
        const SCROLLINFO v = TreeScroll(Handle(), SB_VERT);
        const int page = static_cast<int>(::SendMessageW(Handle(), TVM_GETVISIBLECOUNT, 0, 0));
        const int count = static_cast<int>(::SendMessageW(Handle(), TVM_GETCOUNT, 0, 0));
        // With a range of 0 to 29 and 30 nodes, 10 visible rows show the bar, while 30 visible
        // rows hide it because 30 <= 29 fails. The range is passed on only while the bar is
        // visible.
        links_.ShowBar(vBar, v.nMax > 0 && page <= v.nMax && count > v.nMax, changed);
        if (vBar->Visible()) vBar->SetRange(v.nMin, v.nMax, v.nPos, page);
    }
    if (hBar != nullptr) {
        const SCROLLINFO h = TreeScroll(Handle(), SB_HORZ);
        // The horizontal range is compared with the control's width: a maximum of 300 in a width
        // of 200 shows the bar, a maximum of 200 does not.
        links_.ShowBar(hBar, h.nMax > Width(), changed);
        if (hBar->Visible()) hBar->SetRange(h.nMin, h.nMax, h.nPos, Width());
    }
    links_.FinishBarUpdate(changed);
}

// Called when the user's bar moves. Without a window there is nothing to scroll, and asking for
// the handle would create one.
void TbsSkinCustomTreeView::VBarMoved() {
    TbsSkinScrollBar* const vBar = links_.VBar();
    if (vBar == nullptr || !HandleAllocated()) return;
    const int position = vBar->Position();
    // Newer platforms take the thumb position from the window's own scroll
    // state rather than from the message.
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_POS;
    info.nPos = position;
    ::SetScrollInfo(Handle(), SB_VERT, &info, TRUE);
    ::SendMessageW(Handle(), WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, position), 0);
}

void TbsSkinCustomTreeView::HBarMoved() {
    TbsSkinScrollBar* const hBar = links_.HBar();
    if (hBar == nullptr || !HandleAllocated()) return;
    ::SendMessageW(Handle(), WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, hBar->Position()), 0);
}

// --- the item painter

void TbsSkinCustomTreeView::PaintItem(cl::TTreeNode* node, cl::TCustomDrawState state, cl::TCustomDrawStage stage,
                                      bool& defaultDraw) {
    // Everything is drawn in the pre-paint stage. Returning before defaultDraw is cleared leaves
    // the row to the platform.
    if (stage != cl::cdPrePaint || node == nullptr || !links_.SkinUsable()) return;
    items_.SetSkinData(links_.Skin());
    items_.Lookup();
    // An item element that is missing, of another kind or without its
    // picture leaves the row to the platform.
    if (items_.ElementAs<skincore::TbsDataSkinListBox>() == nullptr) return;
    defaultDraw = false;
    cl::TCanvas& canvas = Canvas();
    cl::TRect row = node->DisplayRect(false);
    // The full row rectangle does not follow horizontal scrolling, so it is shifted by hand:
    // scrolled by 40, a left edge of 0 becomes -40. The text rectangle already follows it and is
    // used as reported.
    row = cl::OffsetRect(row, -::GetScrollPos(Handle(), SB_HORZ), 0);
    const cl::TRect text = node->DisplayRect(true);
    canvas.Brush().SetStyle(cl::bsSolid);
    canvas.Brush().SetColor(Color());
    canvas.FillRect(row);
    canvas.FillRect(text);
    canvas.Brush().SetStyle(cl::bsClear);
    const int indent = Indent();
    // Moves to the node's own button column. With an indent of 19, a level 2 node starts 38 in
    // when root lines show and 19 in otherwise; a root node without them lands at -19, outside the
    // row.
    row.Left += (ShowRoot() ? node->Level() : node->Level() - 1) * indent;
    // Has to come before the next step, because it sets buttonSize_ for this row.
    DrawLinesAndButton(node, row);
    row.Left += indent + buttonSize_;
    // The half size just added is taken off again, so the image starts exactly one indent past the
    // column: 38 + 19 = 57 in the level 2 case.
    DrawNodeImage(node, row.Left - buttonSize_, row);
    DrawNodeText(node, state, text);
}

// Looks at the next item in display order, not at the sibling link. False at the end of the tree
// or when the item has no node.
bool TbsSkinCustomTreeView::NextVisibleOnSameLevel(cl::TTreeNode* node) {
    const auto next = reinterpret_cast<HTREEITEM>(
        ::SendMessageW(Handle(), TVM_GETNEXTITEM, TVGN_NEXTVISIBLE, reinterpret_cast<LPARAM>(node->ItemId())));
    const cl::TTreeNode* following = next != nullptr ? NodeFromItem(next) : nullptr;
    return following != nullptr && following->Level() == node->Level();
}

// Lines run through the middle of the button column. A column at 38 with an indent of 19 gives x0
// = 47, and the vertical line sits at 46.
void TbsSkinCustomTreeView::DrawLinesAndButton(cl::TTreeNode* node, const cl::TRect& row) {
    const int indent = Indent();
    const int x0 = row.Left + indent / 2;
    const int yc = row.Top + row.Height() / 2;
    buttonSize_ = skinmodel::TreeButtonHalfSize(
        buttonImages_ ? buttonImages_->Width() : 0, buttonImages_ ? buttonImages_->Height() : 0,
        !expandImage_.Empty() && !noExpandImage_.Empty() ? expandImage_.Width() : 0);
    if (ShowLines()) {
        cl::TCanvas& canvas = Canvas();
        canvas.Pen().SetColor(lineColor_);
        const skinmodel::TreeLineSpan span =
            skinmodel::TreeNodeLine(row.Left, indent, buttonSize_, node->HasChildren());
        DrawFadingLine(span.Left, yc - 1, span.Length);
        // The very first node has nothing above to connect to. LineTo leaves out its end point, so
        // ending at Top - 1 still covers the row's top pixel.
        if (node != GetFirstNode()) {
            canvas.MoveTo(x0 - 1, yc - 1);
            canvas.LineTo(x0 - 1, row.Top - 1);
        }
        if (NextVisibleOnSameLevel(node) || node->getNextSibling() != nullptr) {
            canvas.MoveTo(x0 - 1, yc);
            canvas.LineTo(x0 - 1, row.Bottom + 1);
        }
        // Carries the ancestors' lines through this row, one indent further left per level: from
        // x0 = 47 they fall at 27, then 8. An ancestor without a next sibling is skipped, as its
        // line has already ended.
        int x = x0;
        for (cl::TTreeNode* up = node->Parent(); up != nullptr; up = up->Parent()) {
            x -= indent;
            if (up->getNextSibling() == nullptr) continue;
            canvas.MoveTo(x - 1, row.Top);
            canvas.LineTo(x - 1, row.Bottom + 1);
        }
    }
    // Drawn last so that the button covers the lines crossing it.
    if (node->HasChildren() && ShowButtons()) DrawButton(node, x0, yc);
}

// Builds a bitmap one pixel high with an alpha per pixel and blends it onto the canvas. System
// colours are resolved to RGB first, because the channels are read separately.
void TbsSkinCustomTreeView::DrawFadingLine(int x, int y, int length) {
    if (length <= 0) return;
    const std::vector<int> alphas = skinmodel::FadingLineAlphas(length);
    const cl::TColor rgb = cl::ColorToRGB(lineColor_);
    skincore::TbsBitmap line;
    line.SetSize(length, 1);
    for (int i = 0; i < length; ++i)
        line.SetPixel(i, 0,
                      skincore::bsPack(cl::ColorRed(rgb), cl::ColorGreen(rgb), cl::ColorBlue(rgb),
                                       alphas[static_cast<size_t>(i)]));
    line.SetAlphaBlend(true);
    line.Draw(Canvas(), x, y);
}

// Draws from the image list if one is set, otherwise a framed plus or minus; a pair of skin
// pictures then goes over either. With x0 = 47, yc = 40 and b = 5 the frame spans 42 to 50 across
// and 35 to 43 down. The minus covers 44 to 48 at y = 39, and the upright at x = 46 is added only
// while collapsed.
void TbsSkinCustomTreeView::DrawButton(cl::TTreeNode* node, int x0, int yc) {
    cl::TCanvas& canvas = Canvas();
    const int b = buttonSize_;
    const bool expanded = node->Expanded();
    canvas.Brush().SetStyle(cl::bsSolid);
    if (buttonImages_ != nullptr) {
        canvas.Brush().SetColor(Color());
        canvas.FillRect(cl::Rect(x0 - b, yc - b, x0 + b, yc + b));
        const int image = expanded ? buttonExpandImageIndex_ : buttonNoExpandImageIndex_;
        // An index outside the list leaves just the cleared background.
        if (image >= 0 && image < buttonImages_->Count()) buttonImages_->Draw(canvas, x0 - b, yc - b, image);
    } else {
        canvas.Brush().SetColor(buttonColor_);
        canvas.FrameRect(cl::Rect(x0 - b, yc - b, x0 + b - 1, yc + b - 1));
        canvas.Pen().SetColor(Font().Color());
        canvas.MoveTo(x0 - b + 2, yc - 1);
        canvas.LineTo(x0 + b - 3, yc - 1);
        if (!expanded) {
            canvas.MoveTo(x0 - 1, yc - b + 2);
            canvas.LineTo(x0 - 1, yc + b - 3);
        }
    }
    if (!expandImage_.Empty() && !noExpandImage_.Empty()) {
        canvas.Brush().SetColor(Color());
        canvas.FillRect(cl::Rect(x0 - b - 2, yc - b - 2, x0 + b - 2, yc + b - 2));
        skincore::TbsBitmap& picture = expanded ? expandImage_ : noExpandImage_;
        picture.Draw(canvas, x0 - b - 3, yc - b - 3);
    }
    canvas.Brush().SetStyle(cl::bsClear);
}

// An assigned image list takes precedence, and an index beyond its end draws nothing rather than
// trying the native list. Images are centred in the row: 16 high in a row of 20 starts 2 down.
void TbsSkinCustomTreeView::DrawNodeImage(cl::TTreeNode* node, int x, const cl::TRect& row) {
    const int index = node->ImageIndex();
    if (index < 0) return;
    cl::TCustomImageList* images = Images();
    if (images != nullptr) {
        if (index < images->Count()) images->Draw(Canvas(), x, row.Top + (row.Height() - images->Height()) / 2, index);
        return;
    }
    // This handle belongs to whoever gave it to the native control, so it is only borrowed and not
    // destroyed.
    const auto own = reinterpret_cast<HIMAGELIST>(::SendMessageW(Handle(), TVM_GETIMAGELIST, TVSIL_NORMAL, 0));
    if (own == nullptr || index >= ::ImageList_GetImageCount(own)) return;
    int w = 0;
    int h = 0;
    ::ImageList_GetIconSize(own, &w, &h);
    ::ImageList_DrawEx(own, index, Canvas().Handle(), x, row.Top + (row.Height() - h) / 2, w, h, CLR_NONE, CLR_NONE,
                       ILD_NORMAL);
}

void TbsSkinCustomTreeView::DrawNodeText(cl::TTreeNode* node, cl::TCustomDrawState state, const cl::TRect& text) {
    cl::TCanvas& canvas = Canvas();
    skincore::TbsBitmap face;
    const bool focused = Focused();
    // The selection picture is composed only for a selected node with a positive text width. If
    // that fails, the text is still drawn plainly, so a selected row never loses its caption.
    if (!state.Contains(cl::cdsSelected) || text.Width() <= 0 ||
        !ComposeSelectedRow(face, items_, {text.Width(), text.Height()}, focused)) {
        canvas.Font().SetColor(Font().Color());
        canvas.Brush().SetStyle(cl::bsClear);
        skincore::DrawSingleLineData(canvas, node->Text(),
                                     cl::Rect(text.Left + 2, text.Top + 1, text.Right, text.Bottom));
        return;
    }
    // The caption is drawn onto the composed face, which then goes to the screen in one step. Its
    // 2 and 1 pixel offsets match the plain case, so text does not shift when selection changes.
    cl::TCanvas& faceCanvas = face.Canvas();
    faceCanvas.SetFont(Font());
    faceCanvas.Font().SetColor(SelectedRowFontColor(items_, focused));
    faceCanvas.Brush().SetStyle(cl::bsClear);
    skincore::DrawSingleLineData(faceCanvas, node->Text(), cl::Rect(2, 1, face.Width(), face.Height()));
    face.Draw(canvas, text.Left, text.Top);
}

} // namespace skincontrols
