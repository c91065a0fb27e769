// The kit's floor: its exception class, the array and character-set types every
// kit unit shares, and the GUID and signature record of binary persistence.
#pragma once

#include "classlib/core/Exception.h"
#include "classlib/core/Types.h"

#include <bitset>
#include <cstdint>
#include <vector>

namespace scan {

class EPYM : public cl::Exception {
public:
    using Exception::Exception;
};

using TDynByteArr = std::vector<std::uint8_t>;
using TDynStringArr = std::vector<cl::ustring>;
// A set of 8-bit characters, indexed by byte value.
using TPYMCharSet = std::bitset<256>;

// Builds a character set from the bytes of a string and from byte ranges.
TPYMCharSet CharSetOf(cl::astring_view chars);
TPYMCharSet CharRange(unsigned char first, unsigned char last);

struct TGUID {
    std::uint32_t D1 = 0;
    std::uint16_t D2 = 0;
    std::uint16_t D3 = 0;
    std::uint8_t D4[8] = {};

    friend bool operator==(const TGUID&, const TGUID&) = default;
};

// The platform's standard text form, "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}";
// hexadecimal digits of either case are read, upper case is written.
bool TryStringToGUID(cl::ustring_view text, TGUID& guid);
cl::ustring GUIDToString(const TGUID& guid);

// The signature of a kit class in binary persistence: 16 bytes of GUID (in its
// little-endian memory layout) and one version byte, 17 bytes in a stream.
struct TLSIGVER {
    TGUID SIG;
    std::uint8_t VER = 0;

    friend bool operator==(const TLSIGVER&, const TLSIGVER&) = default;
};

} // namespace scan
