// How far a text effect's shadow or glow reaches around its text at most.
// Sizes come from skins and properties as any integer; past this a blur shows
// nothing more, while the effect's buffer grows by twice the size each way.
#pragma once

namespace skincore {

constexpr int kMaxTextEffectSize = 100;

} // namespace skincore
