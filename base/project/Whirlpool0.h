// The first published version of the 512-bit Whirlpool hash (the 2000 one, with
// its own S-box and diffusion row). Project-file keys are derived with it, so it
// must stay this version; the later ones give other keys.
#pragma once

#include "classlib/core/Types.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace xw {

class Whirlpool0 {
public:
    static constexpr std::size_t kDigestSize = 64;
    using Digest = std::array<std::uint8_t, kDigestSize>;

    Whirlpool0();
    ~Whirlpool0();
    Whirlpool0(const Whirlpool0&) = delete;
    Whirlpool0& operator=(const Whirlpool0&) = delete;

    void Update(const void* data, std::size_t size);
    void Update(cl::astring_view bytes) { Update(bytes.data(), bytes.size()); }
    // Pads, hashes the last block and starts over for the next message.
    Digest Finish();

    static Digest Hash(cl::astring_view bytes);

private:
    void Reset();
    void ProcessBuffer();

    std::array<std::uint8_t, 64> hash_{};
    std::array<std::uint8_t, 64> buffer_{};
    std::size_t buffered_ = 0;
    // Bytes hashed so far; the bit length field is 256 bits wide, but a message
    // of more than 2^61 bytes cannot occur here.
    std::uint64_t length_ = 0;
};

} // namespace xw
