// TNxSplitter: the class library's splitter painted as a bar with a gradient,
// edge lines and five grip dots in the colours of a colour scheme.
#pragma once

#include "classlib/gui/extctrls/TSplitter.h"
#include "controls/common/ColorScheme.h"

namespace nx {

class TNxSplitter : public cl::TSplitter {
    CL_CLASS(TNxSplitter, cl::TSplitter)
public:
    explicit TNxSplitter(cl::TComponent* owner = nullptr);
    ~TNxSplitter() override;

    bool AdaptiveColors() const noexcept { return adaptiveColors_; }
    void SetAdaptiveColors(bool value);
    TColorScheme ColorScheme() const noexcept { return colorScheme_; }
    void SetColorScheme(TColorScheme value);

protected:
    void Paint() override;

private:
    void PaintVerticalBar(cl::TColor start, cl::TColor end, cl::TColor edge);
    void PaintHorizontalBar(cl::TColor start, cl::TColor end, cl::TColor edge);

    TColorScheme colorScheme_ = csDefault;
    bool adaptiveColors_ = true;
};

} // namespace nx
