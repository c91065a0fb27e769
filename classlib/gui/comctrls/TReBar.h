// TReBar: a band container over ReBarWindow32; each band holds one windowed
// control with a caption beside it. The bands are made again with the window.
#pragma once

#include "classlib/gui/window/TWinControl.h"

#include <vector>

namespace cl {

class TReBar : public TWinControl {
    CL_CLASS(TReBar, TWinControl)
public:
    explicit TReBar(TComponent* owner = nullptr);
    ~TReBar() override;

    // The control becomes the rebar's child; returns the band's index.
    int AddBand(TWinControl* control, const ustring& caption, int minHeight);
    int BandCount() const noexcept { return static_cast<int>(bands_.size()); }
    TWinControl* BandControl(int index) const;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateHandleDone() override;
    void AlignControls(TControl* control, TRect& rect) override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    struct Band {
        TWinControl* Control; // not owned; the band goes when the control goes
        ustring Caption;
        int MinHeight;
    };
    void InsertWindowBand(int index);

    std::vector<Band> bands_;
};

} // namespace cl
