/*
 * Lays out a version 3 compound document as a header, the allocation table, one directory sector
 * and the stream, in one unbroken run. Each position therefore follows from the number of table
 * sectors and of stream sectors, which Build works out before writing anything. Sector numbers
 * start after the 512-byte header, so sector 0 is the first table sector.
 */
#include "base/export/CompoundFileWriter.h"

#include "base/XWLang.h"
#include "classlib/core/Exception.h"
#include "classlib/io/MemoryStream.h"

#include <cstdint>

namespace xw {

namespace {

constexpr std::uint32_t kSectorSize = 512;
constexpr std::uint32_t kMiniStreamCutoff = 4096;
constexpr std::uint32_t kHeaderFatEntries = 109;
constexpr std::uint32_t kEntriesPerFatSector = kSectorSize / 4;
constexpr std::uint32_t kFreeSector = 0xFFFFFFFF;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFatSector = 0xFFFFFFFD;
constexpr std::uint32_t kNoStream = 0xFFFFFFFF;

// Rounds up to whole sectors: 4097 bytes need 9.
std::uint32_t SectorsFor(std::uint64_t bytes) {
    return static_cast<std::uint32_t>((bytes + kSectorSize - 1) / kSectorSize);
}

void WriteHeader(cl::Stream& out, std::uint32_t fatSectors) {
    out.WriteBytes(cl::astring("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    out.WriteBytes(cl::astring(16, '\0')); // class id
    out.WriteUInt16(0x003E); // minor version
    out.WriteUInt16(0x0003); // major version: 512-byte sectors
    out.WriteUInt16(0xFFFE); // little-endian
    out.WriteUInt16(9); // sector size 2^9
    out.WriteUInt16(6); // mini sector size 2^6
    out.WriteBytes(cl::astring(6, '\0'));
    out.WriteUInt32(0); // directory sectors (always 0 in version 3)
    out.WriteUInt32(fatSectors);
    out.WriteUInt32(fatSectors); // the directory follows the allocation table
    out.WriteUInt32(0); // transaction signature
    out.WriteUInt32(kMiniStreamCutoff);
    out.WriteUInt32(kEndOfChain); // no mini allocation table
    out.WriteUInt32(0);
    out.WriteUInt32(kEndOfChain); // no further allocation-table index sectors
    out.WriteUInt32(0);
    // The table occupies the first sectors, so each used slot holds its own index.
    for (std::uint32_t i = 0; i < kHeaderFatEntries; ++i) out.WriteUInt32(i < fatSectors ? i : kFreeSector);
}

void WriteDirectoryEntry(cl::Stream& out, cl::ustring_view name, std::uint8_t type, std::uint32_t child,
                         std::uint32_t start, std::uint32_t size) {
    cl::MemoryStream entry;
    for (char16_t c : name) entry.WriteUInt16(c);
    // The name field has a fixed 64 bytes; 31 characters leave two for the terminator.
    entry.SetSize(64);
    entry.SetPosition(64);
    // Counted in bytes with the terminator, so "Workbook" gives 18; an unused entry gives 0.
    entry.WriteUInt16(name.empty() ? 0 : static_cast<std::uint16_t>((name.size() + 1) * 2));
    entry.WriteUInt8(type);
    entry.WriteUInt8(1); // black in the red-black tree
    entry.WriteUInt32(kNoStream); // left sibling
    entry.WriteUInt32(kNoStream); // right sibling
    entry.WriteUInt32(child);
    entry.WriteBytes(cl::astring(16 + 4 + 8 + 8, '\0')); // class id, state, times
    entry.WriteUInt32(start);
    entry.WriteUInt64(size);
    out.WriteBytes(entry.View());
}

} // namespace

cl::astring CompoundFileWriter::Build(cl::ustring_view streamName, cl::astring stream) {
    cl::Assert(streamName.size() < 32, u"A compound-document name has at most 31 characters");
    // The padded length is also the size recorded in the directory.
    if (stream.size() < kMiniStreamCutoff) stream.resize(kMiniStreamCutoff, '\0');
    const std::uint32_t streamSectors = SectorsFor(stream.size());
    // The table must also describe its own sectors and the directory. A stream of 70000 bytes has
    // 137 sectors; one table sector has 128 entries for 139 sectors, so two are used, with 256
    // entries for 140.
    std::uint32_t fatSectors = 1;
    while (fatSectors * kEntriesPerFatSector < fatSectors + 1 + streamSectors) ++fatSectors;
    // With 109 table sectors there are 13952 entries, leaving 13842 for the stream, or 7087104
    // bytes.
    if (fatSectors > kHeaderFatEntries)
        throw cl::Exception(PickLang(u"Skoroszyt jest za duży", u"The workbook is too large"));

    cl::MemoryStream out;
    WriteHeader(out, fatSectors);
    const std::uint32_t directory = fatSectors;
    const std::uint32_t firstStreamSector = directory + 1;
    // For one table sector and an 8-sector stream, entry 0 marks the table, 1 ends the directory,
    // 2 to 8 each name the next sector, 9 ends the stream and 10 to 127 are free.
    for (std::uint32_t i = 0; i < fatSectors * kEntriesPerFatSector; ++i) {
        std::uint32_t next = kFreeSector;
        if (i < fatSectors) {
            next = kFatSector;
        } else if (i == directory) {
            next = kEndOfChain;
        } else if (i >= firstStreamSector && i < firstStreamSector + streamSectors) {
            next = i + 1 == firstStreamSector + streamSectors ? kEndOfChain : i + 1;
        }
        out.WriteUInt32(next);
    }
    // Four entries of 128 bytes fill the directory sector exactly. The root's child number 1 is
    // the index of the stream's entry, so the order matters.
    WriteDirectoryEntry(out, u"Root Entry", 5, 1, kEndOfChain, 0);
    WriteDirectoryEntry(out, streamName, 2, kNoStream, firstStreamSector, static_cast<std::uint32_t>(stream.size()));
    WriteDirectoryEntry(out, u"", 0, kNoStream, 0, 0);
    WriteDirectoryEntry(out, u"", 0, kNoStream, 0, 0);
    out.WriteBytes(stream);
    out.WriteBytes(cl::astring(static_cast<std::size_t>(streamSectors) * kSectorSize - stream.size(), '\0'));
    return out.Bytes();
}

} // namespace xw
