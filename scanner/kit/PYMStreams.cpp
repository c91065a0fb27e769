/*
 * Reads and writes signature records and 32-bit integers as little-endian bytes, whatever the byte
 * order of the machine. Checked reading takes in the whole record first, then compares the
 * signature and last the version, each with its own exception.
 */
#include "scanner/kit/PYMStreams.h"

#include "classlib/io/Stream.h"
#include "scanner/messages/TPYMResLangManager.h"

namespace scan {

namespace {

void PutLE(std::uint8_t* at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t GetLE(const std::uint8_t* at, int bytes) {
    std::uint32_t value = 0;
    // Starts at the highest byte, so the bytes 34 12 (hex) give 0x1234.
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | at[i];
    return value;
}

} // namespace

// The message is looked up when the exception is built.
ESIGErr::ESIGErr() : EPYM(PYMLangManager().GetStr(u"PYMStreams", u"SIGErr")) {}

EVERErr::EVERErr() : EPYM(PYMLangManager().GetStr(u"PYMStreams", u"VERErr")) {}

void ReadLSIGVER(cl::Stream& f, TLSIGVER& record) {
    // The layout is 4 + 2 + 2 + 8 + 1 bytes. Going through a byte array keeps any padding of the
    // struct out of the stream.
    std::uint8_t bytes[17];
    f.ReadBuffer(bytes, sizeof bytes);
    record.SIG.D1 = GetLE(bytes, 4);
    record.SIG.D2 = static_cast<std::uint16_t>(GetLE(bytes + 4, 2));
    record.SIG.D3 = static_cast<std::uint16_t>(GetLE(bytes + 6, 2));
    for (int i = 0; i < 8; ++i) record.SIG.D4[i] = bytes[8 + i];
    record.VER = bytes[16];
}

void WriteLSIGVER(cl::Stream& f, const TLSIGVER& record) {
    std::uint8_t bytes[17];
    PutLE(bytes, record.SIG.D1, 4);
    PutLE(bytes + 4, record.SIG.D2, 2);
    PutLE(bytes + 6, record.SIG.D3, 2);
    for (int i = 0; i < 8; ++i) bytes[8 + i] = record.SIG.D4[i];
    bytes[16] = record.VER;
    f.WriteBuffer(bytes, sizeof bytes);
}

void CheckSIG(const TGUID& a, const TGUID& b) {
    if (!(a == b)) throw ESIGErr();
}

std::uint8_t CheckVER(std::uint8_t version, std::uint8_t minimum, std::uint8_t maximum) {
    // Both limits are themselves accepted.
    if (version < minimum || version > maximum) throw EVERErr();
    return version;
}

void ReadAndCheckLSIGVER(cl::Stream& f, const TGUID& expected, std::uint8_t minimum, TLSIGVER& record,
                         std::uint8_t maximum) {
    // The record is already overwritten when one of the checks throws, and the stream has moved
    // past it.
    ReadLSIGVER(f, record);
    CheckSIG(expected, record.SIG);
    CheckVER(record.VER, minimum, maximum);
}

std::int32_t ReadInt32(cl::Stream& f) {
    std::uint8_t bytes[4];
    f.ReadBuffer(bytes, sizeof bytes);
    return static_cast<std::int32_t>(GetLE(bytes, 4));
}

void WriteInt32(cl::Stream& f, std::int32_t value) {
    std::uint8_t bytes[4];
    // Negative values travel as their two's complement bits: -1 is written as four FF bytes and
    // ReadInt32 turns them back into -1.
    PutLE(bytes, static_cast<std::uint32_t>(value), 4);
    f.WriteBuffer(bytes, sizeof bytes);
}

} // namespace scan
