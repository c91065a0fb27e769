#include "skin/forms/menubar/TbsSkinMainMenuBarItem.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/menus/TMenu.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "skin/forms/menubar/TbsSkinMainMenuBar.h"

namespace skinforms {

TbsSkinMainMenuBarItem::TbsSkinMainMenuBarItem(TbsSkinMainMenuBar& parent, cl::TMenuItem* menuItem)
    : TbsMenuBarObject(parent), MenuItem(menuItem) {
    IDName = menuItem->Name();
    Enabled = menuItem->Enabled();
    OldEnabled = Enabled;
}

bool TbsSkinMainMenuBarItem::HasSubItems() const {
    return MenuItem->Count() > 0;
}

namespace {

cl::TCustomImageList* GlyphImages(const cl::TMenuItem& item) {
    const cl::TMenu* menu = item.GetParentMenu();
    cl::TCustomImageList* images = menu ? menu->Images() : nullptr;
    const int index = item.ImageIndex();
    return images && index >= 0 && index < images->Count() ? images : nullptr;
}

} // namespace

cl::TSize TbsSkinMainMenuBarItem::GlyphSize() const {
    if (const cl::TCustomImageList* images = GlyphImages(*MenuItem)) return {images->Width(), images->Height()};
    if (MenuItem->HasBitmap() && !MenuItem->Bitmap().Empty())
        return {MenuItem->Bitmap().Width(), MenuItem->Bitmap().Height()};
    return {0, 0};
}

void TbsSkinMainMenuBarItem::DrawGlyph(cl::TCanvas& canvas, int x, int y) const {
    if (cl::TCustomImageList* images = GlyphImages(*MenuItem)) {
        images->Draw(canvas, x, y, MenuItem->ImageIndex(), MenuItem->Enabled());
        return;
    }
    if (MenuItem->HasBitmap() && !MenuItem->Bitmap().Empty()) canvas.Draw(x, y, MenuItem->Bitmap());
}

void TbsSkinMainMenuBarItem::Draw(cl::TCanvas& canvas) {
    const cl::TRect& r = ObjectRect;
    canvas.Brush().SetColor(FDown    ? static_cast<cl::TColor>(RGB(133, 147, 181))
                            : Active ? static_cast<cl::TColor>(RGB(182, 189, 210))
                                     : cl::clBtnFace);
    canvas.FillRect(r);
    if (FDown || Active) {
        canvas.Brush().SetColor(cl::clNavy);
        canvas.FrameRect(r);
    }
    canvas.Font().Assign(Parent.DefItemFont());
    canvas.Font().SetColor(MenuItem->Enabled() ? Parent.DefItemFont().Color() : cl::clBtnShadow);
    canvas.Brush().SetStyle(cl::bsClear);
    RECT text{r.Left, r.Top, r.Right, r.Bottom};
    // A glyph at the left moves the caption right by its width and a gap.
    if (const cl::TSize glyph = GlyphSize(); glyph.cx > 0) {
        DrawGlyph(canvas, r.Left + 2, r.Top + (r.Height() - glyph.cy) / 2);
        text.left += glyph.cx + 7;
    }
    ::SetBkMode(canvas.Handle(), TRANSPARENT);
    ::DrawTextW(canvas.Handle(), reinterpret_cast<LPCWSTR>(MenuItem->Caption().c_str()), -1, &text,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    canvas.Brush().SetStyle(cl::bsSolid);
}

void TbsSkinMainMenuBarItem::MouseDown(int, int, cl::TMouseButton button) {
    if (!Enabled || !Parent.SkinForm() || button != cl::mbLeft) return;
    if (HasSubItems()) {
        Parent.SetMenuActive(true);
        SetItemDown(true);
        return;
    }
    // A command: the bar leaves menu mode and the item runs it.
    Parent.LeaveMenuMode();
    RedrawState();
    MenuItem->Click();
}

void TbsSkinMainMenuBarItem::MouseEnter() {
    if (ReleaseOtherDownItem()) {
        Active = true;
        FMouseIn = true;
        if (HasSubItems()) {
            SetItemDown(true);
        } else {
            Parent.CloseSkinMenu();
            RedrawState();
        }
        return;
    }
    LeaveOtherItems();
    FMouseIn = true;
    Active = true;
    RedrawState();
    if (Parent.OnItemMouseEnter) Parent.OnItemMouseEnter(MenuItem);
}

void TbsSkinMainMenuBarItem::MouseLeave() {
    Active = false;
    FMouseIn = false;
    RedrawState();
    if (Parent.OnItemMouseLeave) Parent.OnItemMouseLeave(MenuItem);
}

void TbsSkinMainMenuBarItem::SetItemDown(bool value) {
    FDown = value;
    if (!value) Active = false;
    Parent.DrawObject(*this);
    if (value) Parent.PopupItemMenu(*this);
}

void TbsSkinMainMenuBarItem::LeaveOtherItems() {
    for (int i = 0; i < Parent.ObjectCount(); ++i) {
        TbsMenuBarObject& other = Parent.Object(i);
        if (&other != this && other.IDName != IDName && other.Active && dynamic_cast<TbsSkinMainMenuBarItem*>(&other))
            other.MouseLeave();
    }
}

bool TbsSkinMainMenuBarItem::ReleaseOtherDownItem() {
    for (int i = 0; i < Parent.ObjectCount(); ++i) {
        auto* other = dynamic_cast<TbsSkinMainMenuBarItem*>(&Parent.Object(i));
        if (other && other != this && other->FDown) {
            other->SetItemDown(false);
            return true;
        }
    }
    return false;
}

} // namespace skinforms
