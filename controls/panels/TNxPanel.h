// TNxPanel: a container with a solid, gradient, themed or see-through
// background, borders on any side drawn with its own pen, inner margins that
// shrink the area its children are aligned in, and a centred caption. The
// base colour comes from a colour scheme or from Color. The pen and the
// margins are owned.
#pragma once

#include "classlib/core/EnumSet.h"
#include "classlib/gui/graphics/TPen.h"
#include "classlib/gui/window/TCustomControl.h"
#include "controls/common/ColorScheme.h"
#include "controls/common/TNxMargins.h"

#include <memory>

namespace nx {

enum class TNxPanelBackgroundStyle { pbControl, pbHorzGradient, pbSolid, pbTransparent, pbVertGradient };
using enum TNxPanelBackgroundStyle;
enum class TPanelBorder { boBottom, boLeft, boRight, boTop };
using enum TPanelBorder;
using TPanelBorders = cl::EnumSet<TPanelBorder>;

class TNxPanel : public cl::TCustomControl {
    CL_CLASS(TNxPanel, cl::TCustomControl)
public:
    explicit TNxPanel(cl::TComponent* owner = nullptr);
    ~TNxPanel() override;

    bool AdaptiveColors() const noexcept { return adaptiveColors_; }
    void SetAdaptiveColors(bool value);
    TNxPanelBackgroundStyle BackgroundStyle() const noexcept { return backgroundStyle_; }
    void SetBackgroundStyle(TNxPanelBackgroundStyle value);
    cl::TPen& BorderPen() noexcept { return *borderPen_; }
    TColorScheme ColorScheme() const noexcept { return colorScheme_; }
    void SetColorScheme(TColorScheme value);
    TNxMargins& InnerMargins() noexcept { return *innerMargins_; }
    // Copies the four values.
    void SetInnerMargins(const TNxMargins& margins) { innerMargins_->Assign(&margins); }
    TPanelBorders PanelBorders() const noexcept { return panelBorders_; }
    void SetPanelBorders(TPanelBorders value);
    bool FullRepaint() const noexcept { return fullRepaint_; }
    void SetFullRepaint(bool value) noexcept { fullRepaint_ = value; }

    // The colour the background ends in: role 3 of the scheme, or Color.
    cl::TColor BaseColor() const;
    bool CanAutoSize(int& newWidth, int& newHeight) override;
    void WndProc(cl::TMessage& message) override;

protected:
    void Paint() override;
    // A new one takes its name as its caption.
    void NameChanged(const cl::ustring& oldName) override;
    void CreateParams(cl::TCreateParams& params) override;
    void AdjustClientRect(cl::TRect& rect) override;

private:
    void PaintBackground(const cl::TRect& r);
    void PaintBorders();

    bool adaptiveColors_ = true;
    TNxPanelBackgroundStyle backgroundStyle_ = pbSolid;
    std::unique_ptr<cl::TPen> borderPen_;
    TColorScheme colorScheme_ = csDefault;
    std::unique_ptr<TNxMargins> innerMargins_;
    TPanelBorders panelBorders_{boBottom, boLeft, boRight, boTop};
    bool fullRepaint_ = false;
};

} // namespace nx
