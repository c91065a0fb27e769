// The effects that move the new picture in rather than reveal it: two slide
// maps (interlaced rows, from the corner) and three whole-frame effects
// (slide, push, blur).
#pragma once

#include "skin/core/transitions/TseProcList.h"

#include <cstdint>

namespace skincore {

void InterlaceEffect(TseSlideCell* map, int w, int h, std::uint8_t p);
void CornerEffect(TseSlideCell* map, int w, int h, std::uint8_t p);

void SlideEffect(TseBitmap& work, TseBitmap& toImage, const TseAnimationRec& animation, std::uint8_t p);
void PushEffect(TseBitmap& work, TseBitmap& toImage, const TseAnimationRec& animation, std::uint8_t p);
void BlurEffect(TseBitmap& work, TseBitmap& toImage, const TseAnimationRec& animation, std::uint8_t p);

} // namespace skincore
