// TNxCustomEdit: a single-line edit with an information box at its left end (a
// clickable glyph and an optional preview area), typed accessors for its text,
// text margins that leave room for the box, and a themed frame. The glyph,
// the margins and the information box are owned.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/stdctrls/TCustomEdit.h"
#include "controls/edits/TNxEditMargins.h"

#include <functional>
#include <memory>

namespace nx {

class TNxEditInfo;

// Days since 30 December 1899, the fraction the time of day.
using TDateTime = double;
using TCustomPreviewDrawEvent = cl::EventHandler<void(cl::TObject* sender, cl::TCanvas& canvas, const cl::TRect& rect)>;

class TNxCustomEdit : public cl::TCustomEdit {
    CL_CLASS(TNxCustomEdit, cl::TCustomEdit)
public:
    explicit TNxCustomEdit(cl::TComponent* owner = nullptr);
    ~TNxCustomEdit() override;

    // The text as a value: an empty text reads as 0 (false); a malformed one
    // raises cl::EConvertError.
    bool AsBoolean() { return GetAsBoolean(); }
    void SetAsBoolean(bool value) { SetAsBooleanValue(value); }
    int AsInteger() { return GetAsInteger(); }
    void SetAsInteger(int value) { SetAsIntegerValue(value); }
    double AsFloat() { return GetAsFloat(); }
    void SetAsFloat(double value) { SetAsFloatValue(value); }
    TDateTime AsDateTime() { return GetAsDateTime(); }
    void SetAsDateTime(TDateTime value) { SetAsDateTimeValue(value); }
    cl::ustring AsString() { return GetAsString(); }
    void SetAsString(const cl::ustring& value) { SetAsStringValue(value); }

    cl::TAlignment Alignment() const noexcept { return alignment_; }
    void SetAlignment(cl::TAlignment value);
    TNxEditMargins& EditMargins() noexcept { return *editMargins_; }
    cl::TBitmap& Glyph() noexcept { return *glyph_; }
    void SetGlyph(const cl::TBitmap& glyph);
    bool PreviewBorder() const noexcept { return previewBorder_; }
    void SetPreviewBorder(bool value);
    bool ShowPreview() const noexcept { return showPreview_; }
    void SetShowPreview(bool value);
    bool WantTabs() const noexcept { return wantTabs_; }
    void SetWantTabs(bool value) noexcept { wantTabs_ = value; }

    // State kept for a control that uses this edit as its in-place editor:
    // the edit serves as one, an edit is running, and the host is writing the
    // editor's value. The edit itself only stores them.
    bool InplaceEditor() const noexcept { return inplaceEditor_; }
    void SetInplaceEditor(bool value) noexcept { inplaceEditor_ = value; }
    bool Editing() const noexcept { return editing_; }
    void SetEditing(bool value) noexcept { editing_ = value; }
    bool EditorUpdating() const noexcept { return editorUpdating_; }
    void SetEditorUpdating(bool value) noexcept { editorUpdating_ = value; }

    // Types the character into the window.
    void PressKey(char16_t key);
    void RefreshPreview();
    // The box is shown with a glyph or a preview; it is the glyph's width
    // + 4 wide, 20 more with the preview.
    bool InfoBoxShown() const noexcept;
    int InfoBoxWidth() const noexcept;
    virtual cl::TRect PreviewRect();
    virtual void GlyphClick();
    // Fires OnCustomPreviewDraw.
    virtual void PaintPreview(cl::TCanvas& canvas, const cl::TRect& rect);
    virtual void ApplyEditing() {}
    virtual void BeginEditing() {}
    virtual void EndEditing() {}

    cl::TNotifyEvent OnGlyphClick{u"OnGlyphClick"};
    TCustomPreviewDrawEvent OnCustomPreviewDraw{u"OnCustomPreviewDraw"};

    void WndProc(cl::TMessage& message) override;

protected:
    virtual bool GetAsBoolean();
    virtual TDateTime GetAsDateTime();
    virtual double GetAsFloat();
    virtual int GetAsInteger();
    virtual cl::ustring GetAsString();
    virtual bool CanEraseBackground() { return true; }
    virtual void AfterPaint() {}
    virtual void SetAsBooleanValue(bool value);
    virtual void SetAsDateTimeValue(TDateTime value);
    virtual void SetAsFloatValue(double value);
    virtual void SetAsIntegerValue(int value);
    virtual void SetAsStringValue(const cl::ustring& value);
    // Sends the text margins to the window and places the information box.
    virtual void AdjustMargins();

    void CreateParams(cl::TCreateParams& params) override;
    void CreateHandleDone() override;

private:
    cl::TAlignment alignment_ = cl::taLeftJustify;
    TNxEditInfo* editInfo_; // owned as a component of this edit
    bool editing_ = false;
    bool editorUpdating_ = false;
    bool inplaceEditor_ = false;
    std::unique_ptr<TNxEditMargins> editMargins_;
    std::unique_ptr<cl::TBitmap> glyph_;
    bool previewBorder_ = true;
    bool showPreview_ = false;
    bool wantTabs_ = false;
};

} // namespace nx
