// The processor test of the pixel and animation units: whether the processor
// has MMX, from the identification instruction read through the compiler's
// intrinsics. The blends use one plain implementation on every processor, so
// the answer only decides whether EndMMX clears the vector state.
#pragma once

#include <cstdint>

namespace skincore {

// The rule on given identification values: CPUID present, family (bits 8 to
// 11 of the signature) at least 5, feature bit 23 set.
bool MMXFromCpuid(bool cpuidAvailable, std::uint32_t signature, std::uint32_t featureFlags) noexcept;

bool CPUIDAvailable() noexcept;
// EAX and EDX of leaf 1; 0 without CPUID.
std::uint32_t CPUIDSignature() noexcept;
std::uint32_t CPUIDFeatureFlags() noexcept;
bool MMXSupported() noexcept;

// Clears the vector state after MMX work when mmxActive; nothing otherwise.
void EndMMX(bool mmxActive) noexcept;

} // namespace skincore
