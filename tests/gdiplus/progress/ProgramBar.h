// The look the program gives its two bars, for the tests of the appearance
// and of the bar.
#pragma once

#include "gdiplus/progress/TGDIPProgress.h"

namespace gdiptest {

// Works on the fills and fonts the look owns, through the references it hands out. A test can
// change single parts afterwards, as those that hide the value do.
inline void ApplyProgramLook(gdip::TGDIPProgress& look) {
    gdip::TGDIPFill& background = look.BackGroundFill();
    background.SetColor(cl::clWhite);
    background.SetColorTo(cl::clWhite);
    background.SetColorMirror(cl::clNone);
    background.SetColorMirrorTo(cl::clNone);
    background.SetBorderColor(cl::clSilver);
    gdip::TGDIPFill& progress = look.ProgressFill();
    progress.SetColor(cl::clLime);
    progress.SetColorTo(52377);
    progress.SetColorMirror(52377);
    progress.SetColorMirrorTo(cl::clLime);
    progress.SetGradientType(gdip::gtForwardDiagonal);
    progress.SetGradientMirrorType(gdip::gtForwardDiagonal);
    progress.SetHatchStyle(gp::HatchStyleLargeConfetti);
    progress.SetHatchStyleMirror(gp::HatchStyleWave);
    progress.SetBorderColor(16765357);
    // Both fonts get the same settings, so the text looks alike whether or not the fill has passed
    // its middle.
    for (cl::TFont* font : {&look.Font(), &look.ProgressFont()}) {
        font->SetName(u"Tahoma");
        font->SetHeight(-11);
        font->SetColor(cl::clWindowText);
    }
    // The value is rounded to a whole number and the doubled sign prints one percent sign: 37.4
    // becomes 37%.
    look.SetValueFormat(u"%.0f%%");
    look.SetValueType(gdip::vtPercentage);
    look.SetValueVisible(true);
}

} // namespace gdiptest
