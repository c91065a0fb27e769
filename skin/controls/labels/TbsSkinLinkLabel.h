// A label that acts as a hyperlink: hand cursor, a hover colour or glow, an
// underline, and an address opened through the class library's launcher when
// clicked. Font and colours come from the skin's "stdlabel" element.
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

class TbsSkinLinkLabel : public cl::TCustomLabel, public SkinChangeListener {
    CL_CLASS(TbsSkinLinkLabel, cl::TCustomLabel)
public:
    explicit TbsSkinLinkLabel(cl::TComponent* owner = nullptr);
    ~TbsSkinLinkLabel() override;

    skincore::TbsSkinData* SkinData() const noexcept override { return face_.SkinData(); }
    // Not owned; a skin is applied at once.
    void SetSkinData(skincore::TbsSkinData* value);
    const cl::ustring& SkinDataName() const noexcept { return face_.SkinDataName(); }
    void SetSkinDataName(cl::ustring value) { face_.SetSkinDataName(std::move(value)); }
    int FIndex() const noexcept { return face_.Index(); }
    const cl::ustring& URL() const noexcept { return url_; }
    void SetURL(cl::ustring value) { url_ = std::move(value); }
    cl::TFont& DefaultFont() noexcept { return *defaultFont_; }
    void SetDefaultFont(const cl::TFont& font) { defaultFont_->Assign(&font); }
    bool UseSkinFont() const noexcept { return useSkinFont_; }
    void SetUseSkinFont(bool value) noexcept { useSkinFont_ = value; }
    bool UseUnderLine() const noexcept { return useUnderLine_; }
    void SetUseUnderLine(bool value);
    cl::TColor DefaultActiveFontColor() const noexcept { return defaultActiveFontColor_; }
    void SetDefaultActiveFontColor(cl::TColor value) noexcept { defaultActiveFontColor_ = value; }
    bool GlowEffect() const noexcept { return glowEffect_; }
    void SetGlowEffect(bool value) noexcept { glowEffect_ = value; }
    int GlowSize() const noexcept { return glowSize_; }
    void SetGlowSize(int value) noexcept { glowSize_ = value; }
    bool MouseIn() const noexcept { return mouseIn_; }

    void BeforeChangeSkinData() override { face_.ForgetElement(); }
    void ChangeSkinData() override;
    // OnClick fires; then an address goes to the launcher.
    void Click() override;

protected:
    void DoDrawText(cl::TRect& rect, UINT flags) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void Notification(cl::TComponent* component, cl::TOperation operation) override;

private:
    // The label and every container up to its form shown and enabled.
    bool Acting() const;
    void GetSkinData();
    void SetLinkFont(cl::TCanvas& canvas);

    SkinLabelFace face_;
    cl::ustring url_;
    std::unique_ptr<cl::TFont> defaultFont_;
    bool useSkinFont_ = true;
    bool useUnderLine_ = true;
    cl::TColor defaultActiveFontColor_ = cl::clBlue;
    bool glowEffect_ = false;
    int glowSize_ = 7;
    bool mouseIn_ = false;
};

} // namespace skincontrols
