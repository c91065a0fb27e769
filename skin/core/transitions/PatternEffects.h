// The fade effects that are not growing shapes: an even fade, scattered
// pixels, falling streams and a plasma. The scattered ones draw from a
// generator seeded by the mask's size, so every frame repeats the same choice
// and the cells of a frame include those of every earlier frame.
#pragma once

#include <cstdint>

namespace skincore {

void FadeEffect(std::uint8_t* mask, int w, int h, std::uint8_t p);
void PixelEffect(std::uint8_t* mask, int w, int h, std::uint8_t p);
void PixelFadeEffect(std::uint8_t* mask, int w, int h, std::uint8_t p);
void PixelLineEffect(std::uint8_t* mask, int w, int h, std::uint8_t p);
void StreamEffect(std::uint8_t* mask, int w, int h, std::uint8_t p);
void PlasmaEffect(std::uint8_t* mask, int w, int h, std::uint8_t p);

} // namespace skincore
