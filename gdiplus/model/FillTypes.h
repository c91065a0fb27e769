// The kinds a fill is described with: gradient kinds, glow modes, where its
// pictures go and which corners are rounded.
#pragma once

namespace gdip {

enum class TGDIPGradientType : int {
    gtSolid,
    gtRadial,
    gtVertical,
    gtHorizontal,
    gtForwardDiagonal,
    gtBackwardDiagonal,
    gtAngle,
    gtHatch,
    gtPath,
    gtTexture,
    gtNone
};
using enum TGDIPGradientType;
enum class TGlowMode : int { gmNone, gmGradient, gmRadial, gmRadialGradient };
using enum TGlowMode;
enum class TFillPicturePosition : int {
    ppTopLeft,
    ppTopCenter,
    ppTopRight,
    ppBottomLeft,
    ppBottomCenter,
    ppBottomRight,
    ppTiled,
    ppStretched,
    ppCenterLeft,
    ppCenterCenter,
    ppCenterRight,
    ppCustom
};
using enum TFillPicturePosition;
enum class TFillRoundingType : int { rtNone, rtTop, rtBottom, rtBoth, rtLeft, rtRight };
using enum TFillRoundingType;
enum class TFillPictureSize : int { psOriginal, psCustom };
using enum TFillPictureSize;
enum class TFillPictureMode : int { pmInsideFill, pmOutsideFill };
using enum TFillPictureMode;

} // namespace gdip
