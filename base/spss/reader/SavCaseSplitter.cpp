#include "base/spss/reader/SavCaseSplitter.h"
#include "base/spss/reader/SavCompressedUnits.h"

#include <algorithm>
#include <cstring>

namespace xw {

namespace {

// The top bit of each zero byte of x, of no other (no borrow runs between bytes).
inline uint64_t ZeroBytes(uint64_t x) {
    constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7F;
    return ~(((x & kLow7) + kLow7) | x | kLow7);
}

// How many of the top bits of bytes a mask of ZeroBytes has set, by one
// multiplication (the machine may have no instruction to count bits).
inline size_t CountBytes(uint64_t mask) {
    return static_cast<size_t>(((mask >> 7) * 0x0101010101010101) >> 56);
}

inline size_t CountOf(uint8_t command, uint64_t commands) {
    return CountBytes(ZeroBytes(commands ^ (uint64_t{0x0101010101010101} * command)));
}

} // namespace

SavCaseSplitter::SavCaseSplitter(size_t caseUnits, bool compressed)
    : caseUnits_(std::max<size_t>(caseUnits, 1)), compressed_(compressed) {}

SavCaseSplitter::Stop SavCaseSplitter::Walk(const char* bytes, size_t size, bool atEnd, size_t wanted, size_t& offset,
                                            size_t& cases) {
    for (size_t taken = 0; taken < wanted; ++taken) {
        const Stop stop = WalkCase(bytes, size, atEnd, offset);
        if (stop != Stop::Enough) return stop;
        ++cases;
    }
    return Stop::Enough;
}

size_t SavCaseSplitter::DropPadding(char* bytes, size_t offset, size_t& size) {
    if (!compressed_ || !resume_) return 0;
    // The case is walked again up to where the walk stands, as the decoder
    // will walk it: a block of commands where the last block's are used up.
    const size_t end = offset + unfinished_.at;
    uint64_t commands = commands_;
    size_t at = offset;
    size_t kept = offset;
    const auto keep = [&] {
        if (kept != at) std::memmove(bytes + kept, bytes + at, kSavUnitBytes);
        at += kSavUnitBytes;
        kept += kSavUnitBytes;
    };
    while (at < end) {
        if (commands == 0) {
            commands = LittleEndianUnit(bytes + at);
            if (commands == 0)
                at += kSavUnitBytes;
            else
                keep();
            continue;
        }
        const auto command = static_cast<uint8_t>(commands);
        commands >>= 8;
        if (command == kSavRawUnitCode) keep();
    }
    const size_t dropped = at - kept;
    if (dropped == 0) return 0;
    std::memmove(bytes + kept, bytes + at, size - at);
    size -= dropped;
    unfinished_.at -= dropped;
    return dropped;
}

SavCaseSplitter::Stop SavCaseSplitter::WalkCase(const char* bytes, size_t size, bool atEnd, size_t& offset) {
    if (compressed_) return WalkCompressedCase(bytes, size, atEnd, offset);
    const size_t caseBytes = caseUnits_ * kSavUnitBytes;
    if (size - offset >= caseBytes) {
        offset += caseBytes;
        return Stop::Enough;
    }
    if (!atEnd) return Stop::NeedMore;
    if (offset < size) return Stop::Broken;
    endOffset_ = offset;
    return Stop::End;
}

SavCaseSplitter::Stop SavCaseSplitter::WalkCompressedCase(const char* bytes, size_t size, bool atEnd, size_t& offset) {
    // Each command but padding stands for one unit of the case; a raw unit's
    // bytes follow the block of commands, in the commands' order.
    uint64_t commands = commands_;
    size_t at = offset;
    size_t units = 0;
    if (resume_) {
        commands = unfinished_.commands;
        at = offset + unfinished_.at;
        units = unfinished_.units;
        resume_ = false;
    }
    // Short of bytes: the next call goes on from here rather than from the
    // case's start, so a long case is walked once whatever the pieces.
    const auto cut = [&] {
        if (atEnd) return Stop::Broken;
        unfinished_ = {at - offset, units, commands};
        resume_ = true;
        return Stop::NeedMore;
    };
    while (units < caseUnits_) {
        if (commands == 0) {
            // Blocks of padding alone before a case belong to no case: the
            // case starts after them, and they need not be kept.
            if (units == 0) {
                while (size - at >= kSavUnitBytes && LittleEndianUnit(bytes + at) == 0) at += kSavUnitBytes;
                offset = at;
            }
            // The data may end after any whole case without an end-of-data code.
            if (units == 0 && at == size && atEnd) {
                endOffset_ = at;
                return Stop::End;
            }
            if (size - at < kSavUnitBytes) return cut();
            commands = LittleEndianUnit(bytes + at);
            at += kSavUnitBytes;
            continue;
        }
        // Most blocks lie wholly inside one case: all their commands at once.
        if (CountOf(kSavEndOfDataCode, commands) == 0) {
            const size_t used = 8 - CountBytes(ZeroBytes(commands));
            if (used <= caseUnits_ - units) {
                const size_t raw = CountOf(kSavRawUnitCode, commands) * kSavUnitBytes;
                if (size - at < raw) return cut();
                at += raw;
                units += used;
                commands = 0;
                continue;
            }
        }
        const auto command = static_cast<uint8_t>(commands);
        if (command == kSavRawUnitCode && size - at < kSavUnitBytes) return cut();
        commands >>= 8;
        if (command == 0) continue;
        if (command == kSavEndOfDataCode) {
            if (units != 0) return Stop::Broken;
            endOffset_ = at;
            return Stop::End;
        }
        if (command == kSavRawUnitCode) at += kSavUnitBytes;
        ++units;
    }
    commands_ = commands;
    offset = at;
    return Stop::Enough;
}

} // namespace xw
