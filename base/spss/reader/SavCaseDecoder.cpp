#include "base/spss/reader/SavCaseDecoder.h"
#include "base/spss/reader/SavCompressedUnits.h"

#include "base/spss/reader/FixedNumberText.h"
#include "base/spss/reader/SavFormatError.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>

namespace xw {

namespace {

constexpr uint8_t kSpaces = 254;
constexpr uint8_t kSysmis = 255;
// Codes 1 to 251; the table of a field keeps a row for code 0 too, never used.
constexpr int kCodes = 252;
// Wider numeric fields are rare and take the general way.
constexpr int kWidestCodeText = 40;

// The code of a small whole number that has a ready text (1 to 251), or 0:
// compressed data carry value + bias in it.
inline uint8_t CodeOf(double value, int bias) {
    if (value < 1 - bias || value > kCodes - 1 - bias) return 0;
    const int whole = static_cast<int>(value);
    return whole == value ? static_cast<uint8_t>(whole + bias) : 0;
}

inline double UnitAsDouble(const char unit[8]) {
    const uint64_t bits = LittleEndianUnit(unit);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

char Printable(char c) {
    return c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
}

// Whether a string's bytes may need more than copying: a control character
// (tabs and line breaks are blanked). Eight bytes at a time: a byte below 0x20
// leaves its top bit set in (word - 0x20..) & ~word.
bool NeedsCare(const char* bytes, size_t length) {
    constexpr uint64_t kEachByte = 0x0101010101010101;
    constexpr uint64_t kTopBits = 0x8080808080808080;
    uint64_t control = 0;
    size_t i = 0;
    for (; i + 8 <= length; i += 8) {
        uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        control |= (word - kEachByte * 0x20) & ~word & kTopBits;
    }
    for (; i < length; ++i) control |= static_cast<unsigned char>(bytes[i]) < 0x20 ? 1 : 0;
    return control != 0;
}

// Where a UTF-8 text cut to at most `width` bytes ends without splitting a
// letter: a letter's continuation bytes are 10xxxxxx.
size_t Utf8CutAt(std::string_view text, size_t width) {
    if (text.size() <= width) return text.size();
    size_t cut = width;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return cut;
}

} // namespace

SavCaseDecoder::SavCaseDecoder(const SavCaseLayout& layout, SavCursor& cursor, char decimalSeparator,
                               SavStringRecoding recoding)
    : layout_(layout), cursor_(&cursor), separator_(decimalSeparator), recoding_(recoding) {
    PrepareSteps();
    PrepareCodeTexts();
}

void SavCaseDecoder::PrepareSteps() {
    steps_.resize(layout_.fields.size());
    size_t column = 0;
    size_t longest = 0;
    for (size_t i = 0; i < layout_.fields.size(); ++i) {
        const SavCaseField& field = layout_.fields[i];
        Step& step = steps_[i];
        step.field = &field;
        step.column = column;
        step.width = static_cast<size_t>(std::max(field.width, 0));
        step.isString = field.isString;
        plainCaseBytes_ += StoredUnits(field) * 8;
        if (field.isString) {
            step.inPlace = field.segments.size() == 1 && field.segments[0] == field.width;
            const int64_t length = std::accumulate(field.segments.begin(), field.segments.end(), int64_t{0},
                                                   [](int64_t sum, int segment) { return sum + std::max(segment, 0); });
            longest = std::max(longest, static_cast<size_t>(length));
            // The bytes of a field may run 7 past its end (into the next field,
            // which overwrites them) as whole units.
            step.unitRoom = !step.inPlace || step.column + step.width + 8 <= static_cast<size_t>(layout_.recordLength);
        }
        column += step.width;
    }
    value_.resize(longest + 8);
}

void SavCaseDecoder::PrepareCodeTexts() {
    struct Format {
        int width;
        int decimals;
    };
    std::vector<Format> formats;
    std::vector<size_t> tableOf(layout_.fields.size(), SIZE_MAX);
    for (size_t i = 0; i < layout_.fields.size(); ++i) {
        const SavCaseField& field = layout_.fields[i];
        if (field.isString || field.width <= 0 || field.width > kWidestCodeText) continue;
        const auto same = std::find_if(formats.begin(), formats.end(), [&](const Format& format) {
            return format.width == field.width && format.decimals == field.decimals;
        });
        tableOf[i] = static_cast<size_t>(same - formats.begin());
        if (same == formats.end()) formats.push_back({field.width, field.decimals});
    }
    // The texts come from the general writer, so a code reads exactly as the
    // same value would in a raw unit.
    for (const Format& format : formats) {
        const auto width = static_cast<size_t>(format.width);
        // Eight bytes past the last row, so that any row can be read as a whole unit.
        std::string table(width * kCodes + 8, ' ');
        for (int code = 1; code < kCodes; ++code) {
            const double value = static_cast<double>(code) - layout_.bias;
            if (value != layout_.sysmis)
                WriteNumberField(value, format.width, format.decimals, separator_, table.data() + code * width);
        }
        texts_.push_back(std::move(table));
    }
    for (size_t i = 0; i < steps_.size(); ++i) {
        if (tableOf[i] == SIZE_MAX) continue;
        Step& step = steps_[i];
        step.codeTexts = texts_[tableOf[i]].data();
        step.wholeUnit = step.width <= 8 && step.column + 8 <= static_cast<size_t>(layout_.recordLength);
    }
    // From the last field back, the runs of like fields that take whole units.
    for (size_t i = steps_.size(); i-- > 0;) {
        Step& step = steps_[i];
        if (!step.wholeUnit) continue;
        const Step* next = i + 1 < steps_.size() ? &steps_[i + 1] : nullptr;
        const bool alike = next != nullptr && next->wholeUnit && next->codeTexts == step.codeTexts;
        step.codeRun = alike ? next->codeRun + 1 : 1;
    }
}

void SavCaseDecoder::Resume(SavCursor& cursor, uint64_t pendingCommands) {
    cursor_ = &cursor;
    commands_ = pendingCommands;
    ended_ = false;
}

bool SavCaseDecoder::TakeUnspelled(std::string& value) {
    if (!unspelled_) return false;
    value = std::move(unspelledValue_);
    unspelled_ = false;
    return true;
}

// Once one value is found unspelled, whether the others are spelled no longer
// matters to a copy that only notes it.
inline void SavCaseDecoder::AfterString(const Step& step, char* out) {
    if (recoding_.recoder == nullptr || (unspelled_ && !recoding_.rewrite)) return;
    if (!HasBytesBeyondAscii(out, step.width)) return;
    const bool spelled = recoding_.rewrite ? RecodeStringField(out, step.width, *recoding_.recoder, spelled_)
                                           : SpellsStringField(out, step.width, *recoding_.recoder, spelled_);
    if (spelled || unspelled_) return;
    unspelled_ = true;
    unspelledValue_ = StringFieldValue(out, step.width);
}

void SavCaseDecoder::Fail(cl::ustring_view polish, cl::ustring_view english) const {
    ThrowSavFormatError(cursor_->Position(), polish, english);
}

inline uint8_t SavCaseDecoder::TakeCommand(Commands& commands, bool atCaseStart) {
    for (;;) {
        if (commands == 0) {
            // The data may end after any complete case without an end-of-data code.
            if (atCaseStart && cursor_->AtEnd()) return kSavEndOfDataCode;
            char block[8];
            cursor_->ReadUnit(block);
            commands = LittleEndianUnit(block);
            if (commands == 0) continue;
        }
        const auto command = static_cast<uint8_t>(commands);
        commands >>= 8;
        if (command != 0) return command;
    }
}

inline void SavCaseDecoder::PutRawNumber(const Step& step, char* out) {
    char unit[8];
    cursor_->ReadUnit(unit);
    PutNumber(step, UnitAsDouble(unit), out);
}

inline SavCaseDecoder::Commands SavCaseDecoder::ReadCommandBlock() {
    char block[8];
    cursor_->ReadUnit(block);
    return LittleEndianUnit(block);
}

inline void SavCaseDecoder::PutCode(const Step& step, uint8_t command, char* out) {
    const char* text = step.codeTexts + command * step.width;
    if (step.wholeUnit)
        std::memcpy(out, text, 8);
    else
        std::memcpy(out, text, step.width);
}

bool SavCaseDecoder::Next(char* record) {
    if (ended_ || steps_.empty()) return false;
    // Whatever follows the end of the data is not read: DecodeCase sets ended_.
    return layout_.compressed ? DecodeCase<true>(record) : DecodeCase<false>(record);
}

inline size_t SavCaseDecoder::TakeCodeRun(const Step& step, Commands& commands, char* out) {
    const char* texts = step.codeTexts;
    const size_t width = step.width;
    const size_t run = step.codeRun;
    size_t taken = 0;
    while (taken < run) {
        const auto command = static_cast<uint8_t>(commands);
        if (command == 0 || command >= kSavEndOfDataCode) break;
        std::memcpy(out + taken * width, texts + command * width, 8);
        commands >>= 8;
        ++taken;
    }
    return taken;
}

inline size_t SavCaseDecoder::TakeCommonUnits(const Step& step, Commands& commands, bool atCaseStart, char* out) {
    if (commands == 0 && !atCaseStart) commands = ReadCommandBlock();
    if (step.codeRun > 0) {
        const size_t taken = TakeCodeRun(step, commands, out);
        if (taken > 0) return taken;
    }
    const auto command = static_cast<uint8_t>(commands);
    if (step.codeTexts != nullptr && command != 0 && command < kSavEndOfDataCode) {
        commands >>= 8;
        PutCode(step, command, out);
        return 1;
    }
    if (command == kSavRawUnitCode && !atCaseStart) {
        commands >>= 8;
        PutRawNumber(step, out);
        return 1;
    }
    return 0;
}

template <bool Compressed>
bool SavCaseDecoder::DecodeCase(char* record) {
    if constexpr (!Compressed) {
        const char* bytes = plainCaseBytes_ > 0 ? cursor_->TakeBuffered(plainCaseBytes_) : nullptr;
        if (bytes != nullptr) {
            DecodeBufferedCase(bytes, record);
            return true;
        }
    }
    Commands commands = commands_;
    bool atCaseStart = true;
    const size_t count = steps_.size();
    for (size_t i = 0; i < count; ++i) {
        const Step& step = steps_[i];
        char* out = record + step.column;
        if constexpr (Compressed) {
            const size_t done = step.isString ? 0 : TakeCommonUnits(step, commands, atCaseStart, out);
            if (done > 0) {
                i += done - 1;
                atCaseStart = false;
                continue;
            }
        }
        commands = step.isString ? DecodeString<Compressed>(step, commands, atCaseStart, out)
                                 : DecodeNumber<Compressed>(step, commands, atCaseStart, out);
        if (ended_) return false;
        atCaseStart = false;
    }
    commands_ = commands;
    return true;
}

void SavCaseDecoder::DecodeBufferedCase(const char* bytes, char* record) {
    const size_t count = steps_.size();
    for (size_t i = 0; i < count;) {
        const Step& step = steps_[i];
        char* out = record + step.column;
        if (!step.isString) {
            const size_t done = PutNumberRun(step, bytes, out);
            i += done;
            bytes += 8 * done;
            continue;
        }
        // A segment's bytes are followed by the padding of its last unit.
        char* to = step.inPlace ? out : value_.data();
        size_t length = 0;
        for (const int segment : step.field->segments) {
            const auto size = static_cast<size_t>(std::max(segment, 0));
            std::memcpy(to + length, bytes, size);
            length += size;
            bytes += (size + 7) / 8 * 8;
        }
        if (!step.inPlace) {
            PutString(step, to, length, out);
        } else if (NeedsCare(out, length)) {
            std::memcpy(value_.data(), out, length);
            PutString(step, value_.data(), length, out);
        }
        AfterString(step, out);
        ++i;
    }
}

inline size_t SavCaseDecoder::PutNumberRun(const Step& step, const char* bytes, char* out) const {
    const size_t run = step.codeRun;
    if (run == 0) {
        PutNumber(step, UnitAsDouble(bytes), out);
        return 1;
    }
    const char* texts = step.codeTexts;
    const size_t width = step.width;
    for (size_t j = 0; j < run; ++j) {
        const double value = UnitAsDouble(bytes + 8 * j);
        // The fields of the run share their texts, whole units of them.
        if (const uint8_t code = CodeOf(value, layout_.bias); code != 0)
            std::memcpy(out + j * width, texts + code * width, 8);
        else
            PutNumber((&step)[j], value, out + j * width);
    }
    return run;
}

template <bool Compressed>
SavCaseDecoder::Commands SavCaseDecoder::DecodeNumber(const Step& step, Commands commands, bool atCaseStart,
                                                      char* out) {
    if constexpr (!Compressed) {
        if (atCaseStart && cursor_->AtEnd())
            ended_ = true;
        else
            PutRawNumber(step, out);
        return commands;
    }
    const uint8_t command = TakeCommand(commands, atCaseStart);
    if (command < kSavEndOfDataCode) {
        if (step.codeTexts == nullptr)
            PutNumber(step, static_cast<double>(command) - layout_.bias, out);
        else
            PutCode(step, command, out);
        return commands;
    }
    switch (command) {
    case kSavRawUnitCode:
        PutRawNumber(step, out);
        break;
    case kSysmis:
        std::memset(out, ' ', step.width);
        break;
    case kSpaces:
        Fail(u"kod spacji dla zmiennej liczbowej", u"a code of spaces for a numeric variable");
    default:
        if (!atCaseStart) Fail(u"koniec danych w środku przypadku", u"end of data inside a case");
        ended_ = true;
    }
    return commands;
}

void SavCaseDecoder::PutNumber(const Step& step, double value, char* out) const {
    // The system-missing value is blank whether or not the data are compressed.
    if (value == layout_.sysmis) {
        std::memset(out, ' ', step.width);
        return;
    }
    // The small whole numbers that compressed data hold as codes, and raw data
    // hold in plenty, have their texts ready.
    if (step.codeTexts != nullptr) {
        if (const uint8_t code = CodeOf(value, layout_.bias); code != 0) {
            PutCode(step, code, out);
            return;
        }
    }
    WriteNumberField(value, step.field->width, step.field->decimals, separator_, out);
}

template <bool Compressed>
SavCaseDecoder::Commands SavCaseDecoder::DecodeString(const Step& step, Commands commands, bool atCaseStart,
                                                      char* out) {
    char* to = step.inPlace ? out : value_.data();
    size_t length = 0;
    for (const int segment : step.field->segments) {
        // A segment takes its bytes 8 at a time; the padding of its last unit is dropped.
        for (int remaining = segment; remaining > 0; remaining -= 8) {
            const size_t take = static_cast<size_t>(std::min(remaining, 8));
            bool raw = true;
            if constexpr (Compressed) {
                const uint8_t command = TakeCommand(commands, atCaseStart);
                if (command == kSavEndOfDataCode) {
                    if (!atCaseStart) Fail(u"koniec danych w środku przypadku", u"end of data inside a case");
                    ended_ = true;
                    return commands;
                }
                if (command != kSavRawUnitCode && command != kSpaces)
                    Fail(u"kod liczby dla zmiennej tekstowej", u"a number code for a string variable");
                raw = command == kSavRawUnitCode;
            } else if (atCaseStart && cursor_->AtEnd()) {
                ended_ = true;
                return commands;
            }
            char unit[8];
            if (raw)
                cursor_->ReadUnit(unit);
            else
                std::memset(unit, ' ', 8);
            // Whole units where there is room: a fixed-size copy costs no call.
            if (step.unitRoom)
                std::memcpy(to + length, unit, 8);
            else
                std::memcpy(to + length, unit, take);
            length += take;
            atCaseStart = false;
        }
    }
    if (!step.inPlace) {
        PutString(step, to, length, out);
    } else if (NeedsCare(out, length)) {
        std::memcpy(value_.data(), out, length);
        PutString(step, value_.data(), length, out);
    }
    AfterString(step, out);
    return commands;
}

// The bytes go as the file holds them, so that a field keeps the width its
// variable declares in every code page, UTF-8 among them: a letter
// converted to another code page would take another number of bytes, or be
// lost.
void SavCaseDecoder::PutString(const Step& step, char* bytes, size_t length, char* out) {
    std::transform(bytes, bytes + length, bytes, Printable);
    const std::string_view value(bytes, length);
    const size_t copied = layout_.utf8 ? Utf8CutAt(value, step.width) : std::min(step.width, value.size());
    std::memcpy(out, value.data(), copied);
    std::memset(out + copied, ' ', step.width - copied);
}

} // namespace xw
