// TStatusBar: a status line over msctls_statusbar32, either one simple text
// or a row of panels of given widths (the last one takes the rest).
#pragma once

#include "classlib/gui/window/TWinControl.h"

#include <vector>

namespace cl {

struct TStatusPanel {
    ustring Text;
    int Width = 50;
};

class TStatusBar : public TWinControl {
    CL_CLASS(TStatusBar, TWinControl)
public:
    explicit TStatusBar(TComponent* owner = nullptr);
    ~TStatusBar() override;

    bool SimplePanel() const noexcept { return simplePanel_; }
    void SetSimplePanel(bool value);
    const ustring& SimpleText() const noexcept { return simpleText_; }
    void SetSimpleText(const ustring& text);
    int PanelCount() const noexcept { return static_cast<int>(panels_.size()); }
    const TStatusPanel& Panels(int index) const;
    int AddPanel(const ustring& text, int width);
    void SetPanelText(int index, const ustring& text);
    void SetPanelWidth(int index, int width);
    void ClearPanels();
    bool SizeGrip() const noexcept { return sizeGrip_; }
    void SetSizeGrip(bool value);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateHandleDone() override;

private:
    void UpdatePanels();

    bool simplePanel_ = false;
    ustring simpleText_;
    std::vector<TStatusPanel> panels_;
    bool sizeGrip_ = true;
};

} // namespace cl
