// The fade effects that grow a shape with the percent (rows, diagonals,
// crosses, rectangles, circles, diamonds, a turning beam), each drawn in
// up to three shadings: a hard edge, an even fade, or a soft falling edge.
// The In forms invert the Out mask of the remaining percent.
#pragma once

#include <cstdint>

namespace skincore {

enum class TseShading { Slide, Fade, Smooth };

template <TseShading S>
void DiagonalEffect(std::uint8_t* mask, int w, int h, std::uint8_t p);
template <TseShading S>
void DiagonalInEffect(std::uint8_t* mask, int w, int h, std::uint8_t p);
template <TseShading S>
void DiagonalOutEffect(std::uint8_t* mask, int w, int h, std::uint8_t p);
template <TseShading S>
void DownEffect(std::uint8_t* mask, int w, int h, std::uint8_t p);
template <TseShading S>
void InEffect(std::uint8_t* mask, int w, int h, std::uint8_t p);
template <TseShading S>
void OutEffect(std::uint8_t* mask, int w, int h, std::uint8_t p);
template <TseShading S>
void CrossOutEffect(std::uint8_t* mask, int w, int h, std::uint8_t p);
template <TseShading S>
void CrossInEffect(std::uint8_t* mask, int w, int h, std::uint8_t p);
template <TseShading S>
void RectOutEffect(std::uint8_t* mask, int w, int h, std::uint8_t p);
template <TseShading S>
void RectInEffect(std::uint8_t* mask, int w, int h, std::uint8_t p);
template <TseShading S>
void CircleOutEffect(std::uint8_t* mask, int w, int h, std::uint8_t p);
template <TseShading S>
void CircleInEffect(std::uint8_t* mask, int w, int h, std::uint8_t p);
template <TseShading S>
void CircleCornerEffect(std::uint8_t* mask, int w, int h, std::uint8_t p);
template <TseShading S>
void DiamondOutEffect(std::uint8_t* mask, int w, int h, std::uint8_t p);
template <TseShading S>
void DiamondInEffect(std::uint8_t* mask, int w, int h, std::uint8_t p);
template <TseShading S>
void RotateEffect(std::uint8_t* mask, int w, int h, std::uint8_t p);

} // namespace skincore
