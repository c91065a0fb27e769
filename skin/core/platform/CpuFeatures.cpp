/*
 * Reads the processor's identification data and decides from it whether MMX is present. The rule
 * itself is a pure function of three values, and MMXSupported feeds it what the readers return. On
 * other processors the readers return false and 0, so the same rule answers no.
 */
#include "skin/core/platform/CpuFeatures.h"

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#include <mmintrin.h>
#define SKIN_X86 1
#endif

namespace skincore {

// Signature 0x543 gives family 5 and passes if bit 23 is set; 0x480 gives family 4 and fails
// whatever the flags say.
bool MMXFromCpuid(bool cpuidAvailable, std::uint32_t signature, std::uint32_t featureFlags) noexcept {
    if (!cpuidAvailable) return false;
    const std::uint32_t family = (signature >> 8) & 0xF;
    return family >= 5 && (featureFlags & (1u << 23)) != 0;
}

#ifdef SKIN_X86

namespace {

bool Leaf1(unsigned& eax, unsigned& edx) noexcept {
    unsigned ebx = 0;
    unsigned ecx = 0;
    // __get_cpuid checks the identification flag (bit 21 of EFLAGS) on 32-bit
    // processors before it executes the instruction.
    return __get_cpuid(1, &eax, &ebx, &ecx, &edx) != 0;
}

} // namespace

bool CPUIDAvailable() noexcept {
    return __get_cpuid_max(0, nullptr) != 0;
}

std::uint32_t CPUIDSignature() noexcept {
    unsigned eax = 0;
    unsigned edx = 0;
    return Leaf1(eax, edx) ? eax : 0;
}

std::uint32_t CPUIDFeatureFlags() noexcept {
    unsigned eax = 0;
    unsigned edx = 0;
    return Leaf1(eax, edx) ? edx : 0;
}

// MMX shares its registers with the x87 unit, so floating-point code run afterwards needs them
// marked empty.
void EndMMX(bool mmxActive) noexcept {
    if (mmxActive) _mm_empty();
}

#else

bool CPUIDAvailable() noexcept {
    return false;
}
std::uint32_t CPUIDSignature() noexcept {
    return 0;
}
std::uint32_t CPUIDFeatureFlags() noexcept {
    return 0;
}
void EndMMX(bool) noexcept {}

#endif

bool MMXSupported() noexcept {
    return MMXFromCpuid(CPUIDAvailable(), CPUIDSignature(), CPUIDFeatureFlags());
}

} // namespace skincore
