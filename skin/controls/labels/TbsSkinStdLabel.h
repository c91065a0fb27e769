// The platform's label with its font and colour from the skin's "stdlabel"
// element, disabled text embossed in the skin's colours, and an optional
// ellipsis where the text does not fit.
#pragma once

#include "classlib/gui/extctrls/TCustomLabel.h"
#include "classlib/gui/graphics/TFont.h"
#include "skin/controls/base/control/SkinChangeListener.h"
#include "skin/controls/labels/SkinLabelFace.h"

#include <memory>

namespace skincore {
class TbsSkinData;
} // namespace skincore

namespace skincontrols {

enum class TbsEllipsType { bsetNone, bsetEndEllips, bsetPathEllips };

class TbsSkinStdLabel : public cl::TCustomLabel, public SkinChangeListener {
    CL_CLASS(TbsSkinStdLabel, cl::TCustomLabel)
public:
    explicit TbsSkinStdLabel(cl::TComponent* owner = nullptr);
    ~TbsSkinStdLabel() override;

    skincore::TbsSkinData* SkinData() const noexcept override { return face_.SkinData(); }
    // Not owned; a skin is applied at once.
    void SetSkinData(skincore::TbsSkinData* value);
    const cl::ustring& SkinDataName() const noexcept { return face_.SkinDataName(); }
    void SetSkinDataName(cl::ustring value) { face_.SetSkinDataName(std::move(value)); }
    int FIndex() const noexcept { return face_.Index(); }
    cl::TFont& DefaultFont() noexcept { return *defaultFont_; }
    // Takes a copy; no repaint.
    void SetDefaultFont(const cl::TFont& font) { defaultFont_->Assign(&font); }
    bool UseSkinFont() const noexcept { return useSkinFont_; }
    void SetUseSkinFont(bool value) noexcept { useSkinFont_ = value; }
    bool UseSkinColor() const noexcept { return useSkinColor_; }
    void SetUseSkinColor(bool value) noexcept { useSkinColor_ = value; }
    TbsEllipsType EllipsType() const noexcept { return ellipsType_; }
    void SetEllipsType(TbsEllipsType value);

    // text drawn as the label would draw it, onto canvas with the label's
    // top-left at (x, y): over its colour unless transparent, placed by its
    // alignment and layout.
    void PaintSkinTo(cl::TCanvas& canvas, int x, int y, const cl::ustring& text);

    void BeforeChangeSkinData() override { face_.ForgetElement(); }
    // Looks the element up again, fits the bounds under AutoSize, repaints.
    void ChangeSkinData() override;
    void GetSkinData();

protected:
    void DoDrawText(cl::TRect& rect, UINT flags) override;
    void Notification(cl::TComponent* component, cl::TOperation operation) override;

private:
    void SetTextFont(cl::TCanvas& canvas);
    void DrawLabelText(cl::TCanvas& canvas, cl::ustring text, cl::TRect& rect, UINT flags);

    SkinLabelFace face_;
    std::unique_ptr<cl::TFont> defaultFont_;
    bool useSkinFont_ = true;
    bool useSkinColor_ = true;
    TbsEllipsType ellipsType_ = TbsEllipsType::bsetNone;
};

} // namespace skincontrols
