// Reading, writing and checking the kit's 17-byte signature records, and the
// two exceptions a mismatch raises (their messages come from the kit's texts).
#pragma once

#include "scanner/kit/PYMKernel.h"

namespace cl {
class Stream;
}

namespace scan {

class ESIGErr : public EPYM {
public:
    ESIGErr();
};

class EVERErr : public EPYM {
public:
    EVERErr();
};

void ReadLSIGVER(cl::Stream& f, TLSIGVER& record);
void WriteLSIGVER(cl::Stream& f, const TLSIGVER& record);
void CheckSIG(const TGUID& a, const TGUID& b);
std::uint8_t CheckVER(std::uint8_t version, std::uint8_t minimum, std::uint8_t maximum);
void ReadAndCheckLSIGVER(cl::Stream& f, const TGUID& expected, std::uint8_t minimum, TLSIGVER& record,
                         std::uint8_t maximum);
std::int32_t ReadInt32(cl::Stream& f);
void WriteInt32(cl::Stream& f, std::int32_t value);

} // namespace scan
