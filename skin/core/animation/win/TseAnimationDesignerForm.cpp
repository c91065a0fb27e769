/*
 * Builds the editor's controls in code and moves settings between them and one animation item.
 * Loading copies the item into the controls. After that a change in a control is written straight
 * to the item, so there is no separate accept step and closing the dialog undoes nothing. A
 * preview lends the item two pictures that the form owns, and teardown takes them back before they
 * are freed. The effect list must be filled before the settings are loaded, because the current
 * effect is found by its text in that list.
 */
#include "skin/core/animation/win/TseAnimationDesignerForm.h"

#include "classlib/core/dialogs/ModalResult.h"
#include "classlib/gui/buttons/TButton.h"
#include "classlib/gui/buttons/TGroupBox.h"
#include "classlib/gui/extctrls/TImage.h"
#include "classlib/gui/extctrls/TLabel.h"
#include "classlib/gui/extctrls/TPaintBox.h"
#include "classlib/gui/forms/TOpenDialog.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TPicture.h"
#include "classlib/gui/stdctrls/TComboBox.h"
#include "classlib/text/CaseFold.h"
#include "classlib/text/Numbers.h"
#include "skin/core/animation/win/TseAnimation.h"
#include "skin/core/transitions/win/TseWindowFrameTarget.h"

#include <windows.h>

namespace skincore {
namespace {

cl::ustring Lower(const cl::ustring& text) {
    cl::ustring result(text);
    for (auto& c : result) c = cl::FoldLower(c);
    return result;
}

// Decimal digits are plain ASCII, so widening them one by one is exact. The lists are filled and
// searched with this same form, which is why 650 finds the entry "650".
cl::ustring Number(int value) {
    const std::string digits = std::to_string(value);
    return cl::ustring(digits.begin(), digits.end());
}

// The owner frees the control, while the parent only shows it and sets the origin of its
// coordinates. A control placed in a group box therefore takes left and top relative to that box.
template <class T>
T* Place(cl::TWinControl* parent, cl::TComponent* owner, int left, int top, int width, int height) {
    auto* control = new T(owner);
    control->SetParent(parent);
    control->SetBounds(left, top, width, height);
    return control;
}

void AddLabel(cl::TWinControl* parent, cl::TComponent* owner, const cl::ustring& text, int left, int top, int width,
              int height) {
    Place<cl::TLabel>(parent, owner, left, top, width, height)->SetCaption(text);
}

cl::TComboBox* DropDownList(cl::TWinControl* parent, cl::TComponent* owner, int left, int top, int width, int height,
                            int tabOrder) {
    auto* combo = Place<cl::TComboBox>(parent, owner, left, top, width, height);
    combo->SetStyle(cl::csDropDownList);
    combo->SetTabOrder(tabOrder);
    return combo;
}

// The entry equal to text regardless of case, or -1.
int IndexOfText(cl::TComboBox& combo, const cl::ustring& text) {
    const cl::ustring wanted = Lower(text);
    for (int i = 0; i < combo.Items().Count(); ++i)
        if (Lower(combo.Items()[i]) == wanted) return i;
    return -1;
}

// A picture of one bold letter centred in the box inset by 10 pixels.
std::unique_ptr<TseBitmap> LetterPicture(int w, int h, TseColor background, COLORREF ink, const wchar_t* letter) {
    auto picture = std::make_unique<TseBitmap>();
    picture->SetSize(w, h);
    picture->Clear(background);
    const HDC dc = picture->DC();
    const HFONT font =
        ::CreateFontW(-100, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, ANTIALIASED_QUALITY, 0, L"Arial");
    // The previous font goes back into the DC before the new one is deleted, since a GDI object
    // must not be deleted while it is selected.
    const HGDIOBJ old = ::SelectObject(dc, font);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ink);
    // For the 165 by 145 preview this leaves a box of 145 by 125. DT_NOCLIP lets a glyph that is
    // larger run over its edge instead of being cut.
    RECT r{10, 10, w - 10, h - 10};
    ::DrawTextW(dc, letter, 1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    ::SelectObject(dc, old);
    ::DeleteObject(font);
    ::GdiFlush();
    // GDI text output does not keep the alpha byte of the pixels it touches, so the whole picture
    // is made opaque again, after GdiFlush has finished the drawing.
    picture->SetAlpha(255);
    return picture;
}

} // namespace

// The layout comes first because the pictures take their size from the preview paint box it
// creates.
TseAnimationDesignerForm::TseAnimationDesignerForm(cl::TComponent* owner) : cl::TForm(owner) {
    BuildLayout();
    MakePreviewPictures();
}

TseAnimationDesignerForm::~TseAnimationDesignerForm() {
    // Called while the object is still of this class, so a virtual call made from it still reaches
    // the overrides here.
    BeforeDestruction();
}

void TseAnimationDesignerForm::SetAnimationItem(TseAnimation* item) {
    // Setting the same item again must not drop and renew the notification. For a new item the
    // registration moves along, so only the current one is watched.
    if (item == animationItem_) return;
    if (animationItem_) animationItem_->RemoveFreeNotification(this);
    animationItem_ = item;
    if (item) item->FreeNotification(this);
}

// An editor of an item that is gone edits nothing: a modal one closes.
void TseAnimationDesignerForm::Notification(cl::TComponent* component, cl::TOperation operation) {
    cl::TForm::Notification(component, operation);
    if (operation != cl::opRemove || component != animationItem_ || !animationItem_) return;
    // Forgotten before the dialog is closed, so neither a late control event nor Teardown touches
    // the freed item.
    animationItem_ = nullptr;
    if (IsModal()) SetModalResult(cl::mrCancel);
}

// The item may still point at the two pictures after a preview, so its pointers are cleared first.
// The pictures themselves go only after the base teardown, because PaintPreview uses the source
// picture without checking it.
void TseAnimationDesignerForm::Teardown() {
    if (animationItem_) {
        animationItem_->BorrowSourceImage(nullptr);
        animationItem_->BorrowDestImage(nullptr);
    }
    cl::TForm::Teardown();
    sourceImage_.reset();
    destImage_.reset();
}

void TseAnimationDesignerForm::BuildLayout() {
    SetBorderStyle(cl::bsDialog);
    SetPosition(cl::poScreenCenter);
    SetBounds(Left(), Top(), 400, 350);
    SetCaption(u"Animation editor");

    AddLabel(this, this, u"Animation:", 8, 8, 49, 13);
    aniCombo_ = DropDownList(this, this, 8, 26, 375, 21, 0);
    aniCombo_->SetDropDownCount(14);
    aniCombo_->SetItemHeight(13);
    aniCombo_->OnChange = [this](cl::TObject*) { EffectChanged(); };

    previewBox_ = Place<cl::TGroupBox>(this, this, 8, 58, 181, 225);
    previewBox_->SetCaption(u"Preview:");
    previewBox_->SetTabOrder(1);
    previewPaint_ = Place<cl::TPaintBox>(previewBox_, this, 8, 18, 165, 145);
    previewPaint_->OnPaint = [this](cl::TObject*) { PaintPreview(); };
    previewButton_ = Place<cl::TButton>(previewBox_, this, 53, 180, 75, 25);
    previewButton_->SetCaption(u"Execute");
    previewButton_->SetTabOrder(0);
    previewButton_->OnClick = [this](cl::TObject*) { ExecutePreview(); };

    settingBox_ = Place<cl::TGroupBox>(this, this, 194, 58, 189, 225);
    settingBox_->SetCaption(u"Settings:");
    settingBox_->SetTabOrder(2);
    const auto apply = [this](cl::TObject*) { ApplySettings(); };
    AddLabel(settingBox_, this, u"Time (ms):", 10, 18, 48, 13);
    timeEdit_ = DropDownList(settingBox_, this, 10, 34, 169, 22, 1);
    // Gives 98 entries, from 150 to 5000 in steps of 50.
    for (int ms = 150; ms <= 5000; ms += 50) timeEdit_->Items().Add(Number(ms));
    // Entry 10 is 150 + 10 * 50 = 650 ms. It stands only until LoadSettings selects the item's own
    // time.
    timeEdit_->SetItemIndex(10);
    timeEdit_->OnChange = apply;
    AddLabel(settingBox_, this, u"Rotation:", 10, 62, 45, 13);
    directionCombo_ = DropDownList(settingBox_, this, 10, 78, 169, 21, 0);
    // The order must match the values of TseRotation, since loading and applying cast directly
    // between the list index and the enum.
    for (const char16_t* text : {u"Default", u"Rotate 90", u"Rotate 180", u"Rotate 270"})
        directionCombo_->Items().Add(text);
    directionCombo_->OnChange = apply;
    AddLabel(settingBox_, this, u"Resolution:", 10, 106, 53, 13);
    resEdit_ = DropDownList(settingBox_, this, 10, 122, 83, 22, 2);
    AddLabel(settingBox_, this, u"Tile Count:", 106, 106, 51, 13);
    tileEdit_ = DropDownList(settingBox_, this, 106, 122, 73, 22, 3);
    for (int n = 1; n <= 20; ++n) {
        resEdit_->Items().Add(Number(n));
        tileEdit_->Items().Add(Number(n));
    }
    resEdit_->SetItemIndex(0);
    tileEdit_->SetItemIndex(0);
    resEdit_->OnChange = apply;
    tileEdit_->OnChange = apply;
    AddLabel(settingBox_, this, u"Bitmap :", 10, 152, 48, 13);
    auto* browse = Place<cl::TButton>(settingBox_, this, 10, 174, 54, 22);
    browse->SetCaption(u"Browse...");
    browse->OnClick = [this](cl::TObject*) { BrowseBitmap(); };
    bitmap_ = Place<cl::TImage>(settingBox_, this, 69, 152, 110, 62);
    bitmap_->SetStretch(true);

    auto* close = Place<cl::TButton>(this, this, 159, 290, 75, 25);
    close->SetCaption(u"Close");
    // The result only ends the modal loop. The settings are already in the item by then, and
    // ShowAnimationDesigner ignores the value.
    close->SetModalResult(cl::mrOk);
    close->SetTabOrder(3);

    bitmapDialog_ = new cl::TOpenDialog(this);
    bitmapDialog_->SetDefaultExt(u"bmp");
    // Every picture format the class library's pictures load.
    bitmapDialog_->SetFilter(u"All pictures|*.bmp;*.jpg;*.jpeg;*.ico|Bitmaps (*.bmp)|*.bmp|JPEG pictures|*.jpg;*.jpeg|"
                             u"Icons (*.ico)|*.ico");
}

void TseAnimationDesignerForm::MakePreviewPictures() {
    const int w = previewPaint_->Width();
    const int h = previewPaint_->Height();
    sourceImage_ = LetterPicture(w, h, 0xFFFFFFFF, RGB(0, 0, 255), L"A");
    destImage_ = LetterPicture(w, h, bsPack(0, 0, 255, 255), RGB(255, 255, 0), L"B");
}

// Clearing first lets the list be filled again without duplicates. The two special names come
// before the registered effects, so effect 0 of ProcList stands at index 2, but selection goes by
// text and does not depend on that.
void TseAnimationDesignerForm::FillEffectList() {
    aniCombo_->Items().Clear();
    aniCombo_->Items().Add(RandomEffectName);
    aniCombo_->Items().Add(BitmapEffectName);
    for (int i = 0; i < ProcList().Count(); ++i) aniCombo_->Items().Add(ProcList().Items(i).Name());
}

void TseAnimationDesignerForm::LoadSettings() {
    if (!animationItem_) return;
    // Keeps ApplySettings quiet while the controls are half loaded. Otherwise a change event could
    // write values not yet loaded back over the item's settings.
    updating_ = true;
    aniCombo_->SetItemIndex(IndexOfText(*aniCombo_, animationItem_->Effect()));
    // A time that is not in the list, such as 175, gives -1 and selects nothing. ApplySettings
    // skips a list without a selection, so the item keeps its 175 until the user picks an entry.
    timeEdit_->SetItemIndex(IndexOfText(*timeEdit_, Number(animationItem_->Time())));
    directionCombo_->SetItemIndex(static_cast<int>(animationItem_->Rotation()));
    resEdit_->SetItemIndex(IndexOfText(*resEdit_, Number(animationItem_->Resolution())));
    tileEdit_->SetItemIndex(IndexOfText(*tileEdit_, Number(animationItem_->TileCount())));
    if (animationItem_->Bitmap().Empty())
        bitmap_->Picture().SetGraphic(std::unique_ptr<cl::TGraphic>());
    else
        bitmap_->Picture().Assign(&animationItem_->Bitmap());
    bitmap_->Invalidate();
    updating_ = false;
}

// Writes every setting that has a selection, not just the one that changed, so one handler serves
// all the lists in the settings box.
void TseAnimationDesignerForm::ApplySettings() {
    if (updating_ || !animationItem_) return;
    if (aniCombo_->ItemIndex() >= 0) animationItem_->SetEffect(aniCombo_->Items()[aniCombo_->ItemIndex()]);
    if (timeEdit_->ItemIndex() >= 0) animationItem_->SetTime(cl::StrToInt(timeEdit_->Items()[timeEdit_->ItemIndex()]));
    if (directionCombo_->ItemIndex() >= 0)
        animationItem_->SetRotation(static_cast<TseRotation>(directionCombo_->ItemIndex()));
    if (resEdit_->ItemIndex() >= 0)
        animationItem_->SetResolution(cl::StrToInt(resEdit_->Items()[resEdit_->ItemIndex()]));
    if (tileEdit_->ItemIndex() >= 0)
        animationItem_->SetTileCount(cl::StrToInt(tileEdit_->Items()[tileEdit_->ItemIndex()]));
    // Stays empty when the image control shows nothing, so the item's bitmap is then replaced by
    // an empty one.
    TseBitmap picture;
    if (bitmap_->Picture().Graphic() && !bitmap_->Picture().Graphic()->Empty()) picture.Assign(&bitmap_->Picture());
    animationItem_->SetBitmap(picture);
}

void TseAnimationDesignerForm::EffectChanged() {
    if (animationItem_ && aniCombo_->ItemIndex() >= 0)
        animationItem_->SetEffect(aniCombo_->Items()[aniCombo_->ItemIndex()]);
}

// Draws the start picture without blending. After a preview the end picture stays visible until
// the next repaint brings this one back.
void TseAnimationDesignerForm::PaintPreview() {
    sourceImage_->SetAlphaBlend(false);
    sourceImage_->Draw(previewPaint_->Canvas(), 0, 0);
}

void TseAnimationDesignerForm::ExecutePreview() {
    if (!animationItem_) return;
    previewButton_->SetEnabled(false);
    // Enables the button again on every way out, including an exception from the play. Declared
    // before the target, it runs after the target is destroyed.
    struct Reenable {
        cl::TButton* button;
        ~Reenable() { button->SetEnabled(true); }
    } reenable{previewButton_};
    animationItem_->BorrowSourceImage(sourceImage_.get());
    animationItem_->BorrowDestImage(destImage_.get());
    // The target is the group box's window, and the paint box's position inside it, (8, 18) as
    // laid out, is where the frames are drawn.
    TseWindowFrameTarget target(previewBox_->Handle(), nullptr);
    animationItem_->ExecuteImage(target, previewPaint_->Left(), previewPaint_->Top());
}

void TseAnimationDesignerForm::BrowseBitmap() {
    if (!bitmapDialog_->Execute()) return;
    bitmap_->Picture().LoadFromFile(bitmapDialog_->FileName());
    bitmap_->Invalidate();
    // A new picture raises none of the lists' change events, so the settings are applied by hand.
    ApplySettings();
}

void ShowAnimationDesigner(TseAnimation& animation) {
    // Without an owner component the smart pointer is the only one to free the form. The item may
    // be freed while the dialog is open, so the reference is not used after ShowModal.
    std::unique_ptr<TseAnimationDesignerForm, cl::ComponentDeleter> designer(new TseAnimationDesignerForm(nullptr));
    designer->SetAnimationItem(&animation);
    designer->SetCaption(u"Animation editor");
    designer->FillEffectList();
    designer->LoadSettings();
    designer->ShowModal();
}

} // namespace skincore
