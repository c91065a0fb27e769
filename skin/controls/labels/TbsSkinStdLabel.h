// The platform's label with its font and colour from the skin's "stdlabel"
// element, disabled text embossed in the skin's colours, and an optional
// ellipsis where the text does not fit.
#pragma once

#include "classlib/gui/extctrls/TCustomLabel.h"
#include "classlib/gui/graphics/TFont.h"

#include <memory>

namespace skincore {
class TbsSkinData;
} // namespace skincore

namespace skincontrols {

enum class TbsEllipsType { bsetNone, bsetEndEllips, bsetPathEllips };

class TbsSkinStdLabel : public cl::TCustomLabel {
    CL_CLASS(TbsSkinStdLabel, cl::TCustomLabel)
public:
    explicit TbsSkinStdLabel(cl::TComponent* owner = nullptr);
    ~TbsSkinStdLabel() override;

    skincore::TbsSkinData* SkinData() const noexcept { return skin_; }
    // Not owned; a skin is applied at once.
    void SetSkinData(skincore::TbsSkinData* value);
    const cl::ustring& SkinDataName() const noexcept { return skinDataName_; }
    void SetSkinDataName(cl::ustring value) { skinDataName_ = std::move(value); }
    int FIndex() const noexcept { return index_; }
    cl::TFont& DefaultFont() noexcept { return *defaultFont_; }
    // Takes a copy; no repaint.
    void SetDefaultFont(const cl::TFont& font) { defaultFont_->Assign(&font); }
    bool UseSkinFont() const noexcept { return useSkinFont_; }
    void SetUseSkinFont(bool value) noexcept { useSkinFont_ = value; }
    bool UseSkinColor() const noexcept { return useSkinColor_; }
    void SetUseSkinColor(bool value) noexcept { useSkinColor_ = value; }
    TbsEllipsType EllipsType() const noexcept { return ellipsType_; }
    void SetEllipsType(TbsEllipsType value);

    // Looks the element up again, fits the bounds under AutoSize, repaints.
    void ChangeSkinData();
    void GetSkinData();

protected:
    void DoDrawText(cl::TRect& rect, UINT flags) override;
    void Notification(cl::TComponent* component, cl::TOperation operation) override;

private:
    void SetTextFont(cl::TCanvas& canvas);

    skincore::TbsSkinData* skin_ = nullptr; // not owned
    cl::ustring skinDataName_ = u"stdlabel";
    int index_ = -1;
    std::unique_ptr<cl::TFont> defaultFont_;
    bool useSkinFont_ = true;
    bool useSkinColor_ = true;
    TbsEllipsType ellipsType_ = TbsEllipsType::bsetNone;
    // From the element.
    cl::ustring fontName_ = u"Arial";
    cl::TFontStyles fontStyle_;
    int fontHeight_ = 12;
    cl::TColor fontColor_ = 0;
};

} // namespace skincontrols
