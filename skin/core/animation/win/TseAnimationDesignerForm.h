// The modal editor of one animation item: effect, time, rotation, grid
// resolution, tile count and mask picture, with a preview that turns a
// picture of "A" into a picture of "B". Built in code. The item is borrowed
// and watched: freed while the editor is open, it is forgotten and a modal
// editor closes. The preview pictures belong to the dialog and are only lent
// to the item.
#pragma once

#include "classlib/gui/forms/TCustomForm.h"
#include "skin/core/bitmaps/SeBitmap.h"

#include <memory>

namespace cl {
class TButton;
class TComboBox;
class TGroupBox;
class TImage;
class TOpenDialog;
class TPaintBox;
} // namespace cl

namespace skincore {

class TseAnimation;

class TseAnimationDesignerForm : public cl::TForm {
    CL_CLASS(TseAnimationDesignerForm, cl::TForm)
public:
    explicit TseAnimationDesignerForm(cl::TComponent* owner = nullptr);
    ~TseAnimationDesignerForm() override;

    void SetAnimationItem(TseAnimation* item);
    void FillEffectList();
    void LoadSettings();
    void ApplySettings();
    void EffectChanged();
    void ExecutePreview();
    void BrowseBitmap();

    cl::TComboBox& AniCombo() const noexcept { return *aniCombo_; }
    cl::TComboBox& DirectionCombo() const noexcept { return *directionCombo_; }
    cl::TComboBox& TimeEdit() const noexcept { return *timeEdit_; }
    cl::TComboBox& ResEdit() const noexcept { return *resEdit_; }
    cl::TComboBox& TileEdit() const noexcept { return *tileEdit_; }
    cl::TButton& PreviewButton() const noexcept { return *previewButton_; }
    cl::TPaintBox& PreviewPaint() const noexcept { return *previewPaint_; }
    cl::TImage& BitmapImage() const noexcept { return *bitmap_; }

protected:
    void Notification(cl::TComponent* component, cl::TOperation operation) override;
    void Teardown() override;

private:
    void BuildLayout();
    void MakePreviewPictures();
    void PaintPreview();

    cl::TComboBox* aniCombo_ = nullptr; // the controls are owned by the form
    cl::TButton* previewButton_ = nullptr;
    cl::TGroupBox* previewBox_ = nullptr;
    cl::TPaintBox* previewPaint_ = nullptr;
    cl::TGroupBox* settingBox_ = nullptr;
    cl::TComboBox* directionCombo_ = nullptr;
    cl::TComboBox* timeEdit_ = nullptr;
    cl::TComboBox* resEdit_ = nullptr;
    cl::TComboBox* tileEdit_ = nullptr;
    cl::TImage* bitmap_ = nullptr;
    cl::TOpenDialog* bitmapDialog_ = nullptr;
    bool updating_ = false;
    TseAnimation* animationItem_ = nullptr; // not owned
    std::unique_ptr<TseBitmap> sourceImage_;
    std::unique_ptr<TseBitmap> destImage_;
};

// Opens the editor modally for the item and frees it when it closes.
void ShowAnimationDesigner(TseAnimation& animation);

} // namespace skincore
