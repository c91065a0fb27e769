#include "base/spss/reader/SavCaseDecoder.h"

#include "base/spss/reader/FixedNumberText.h"
#include "base/spss/reader/SavFormatError.h"
#include "classlib/text/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace xw {

namespace {

// Compressed data: codes 1 to 251 carry small integers with this bias; the
// header's own bias field is ignored, as every writer uses 100.
constexpr int kBias = 100;
constexpr uint8_t kEndOfData = 252;
constexpr uint8_t kRawUnit = 253;
constexpr uint8_t kSpaces = 254;
constexpr uint8_t kSysmis = 255;
// Codes 1 to 251; the table of a field keeps a row for code 0 too, never used.
constexpr int kCodes = 252;
// Wider numeric fields are rare and take the general way.
constexpr int kWidestCodeText = 40;

double UnitAsDouble(const char unit[8]) {
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = bits << 8 | static_cast<unsigned char>(unit[i]);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

char Printable(char c) {
    return c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
}

} // namespace

SavCaseDecoder::SavCaseDecoder(const SavCaseLayout& layout, SavCursor& cursor, char decimalSeparator,
                               const cl::CodePage& systemCodePage)
    : layout_(layout), cursor_(cursor), separator_(decimalSeparator), codePage_(systemCodePage) {
    if (layout_.compressed) PrepareCodeTexts();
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
        std::string table(width * kCodes, ' ');
        for (int code = 1; code < kCodes; ++code) {
            const double value = static_cast<double>(code) - kBias;
            if (value != layout_.sysmis)
                WriteNumberField(value, format.width, format.decimals, separator_, table.data() + code * width);
        }
        texts_.push_back(std::move(table));
    }
    codeTexts_.assign(layout_.fields.size(), nullptr);
    for (size_t i = 0; i < layout_.fields.size(); ++i)
        if (tableOf[i] != SIZE_MAX) codeTexts_[i] = texts_[tableOf[i]].data();
}

void SavCaseDecoder::Fail(cl::ustring_view polish, cl::ustring_view english) const {
    ThrowSavFormatError(cursor_.Position(), polish, english);
}

uint8_t SavCaseDecoder::NextCommand(bool atCaseStart) {
    for (;;) {
        if (nextCommand_ == 8) {
            // The data may end after any complete case without an end-of-data code.
            if (atCaseStart && cursor_.AtEnd()) return kEndOfData;
            cursor_.ReadUnit(reinterpret_cast<char*>(commands_));
            nextCommand_ = 0;
        }
        const uint8_t command = commands_[nextCommand_++];
        if (command != 0) return command;
    }
}

SavCaseDecoder::Unit SavCaseDecoder::NextUnit(bool atCaseStart) {
    if (!layout_.compressed) {
        if (atCaseStart && cursor_.AtEnd()) return Unit::End;
        cursor_.ReadUnit(unit_);
        return Unit::Raw;
    }
    return UnitOfCommand(NextCommand(atCaseStart), atCaseStart);
}

SavCaseDecoder::Unit SavCaseDecoder::UnitOfCommand(uint8_t command, bool atCaseStart) {
    switch (command) {
    case kEndOfData:
        if (!atCaseStart) Fail(u"koniec danych w środku przypadku", u"end of data inside a case");
        return Unit::End;
    case kRawUnit:
        cursor_.ReadUnit(unit_);
        return Unit::Raw;
    case kSpaces:
        return Unit::Spaces;
    case kSysmis:
        return Unit::Missing;
    default:
        number_ = static_cast<double>(command) - kBias;
        return Unit::Number;
    }
}

bool SavCaseDecoder::Next(char* record) {
    if (ended_ || layout_.fields.empty()) return false;
    int column = 0;
    bool atCaseStart = true;
    const size_t count = layout_.fields.size();
    for (size_t i = 0; i < count; ++i) {
        const SavCaseField& field = layout_.fields[i];
        char* out = record + column;
        const char* codeTexts = codeTexts_.empty() ? nullptr : codeTexts_[i];
        const bool decoded = field.isString ? DecodeString(field, out, atCaseStart)
                                            : DecodeNumber(field, codeTexts, out, atCaseStart);
        if (!decoded) {
            // Whatever follows the end of the data is not read.
            ended_ = true;
            return false;
        }
        atCaseStart = false;
        column += field.width;
    }
    return true;
}

bool SavCaseDecoder::DecodeNumber(const SavCaseField& field, const char* codeTexts, char* out, bool atCaseStart) {
    Unit unit;
    if (codeTexts != nullptr) {
        const uint8_t command = NextCommand(atCaseStart);
        if (command < kEndOfData) {
            const auto width = static_cast<size_t>(field.width);
            const char* text = codeTexts + command * width;
            for (size_t i = 0; i < width; ++i) out[i] = text[i];
            return true;
        }
        unit = UnitOfCommand(command, atCaseStart);
    } else {
        unit = NextUnit(atCaseStart);
    }
    switch (unit) {
    case Unit::End:
        return false;
    case Unit::Raw:
        number_ = UnitAsDouble(unit_);
        break;
    case Unit::Number:
        break;
    case Unit::Missing:
        std::memset(out, ' ', static_cast<size_t>(field.width));
        return true;
    case Unit::Spaces:
        Fail(u"kod spacji dla zmiennej liczbowej", u"a code of spaces for a numeric variable");
    }
    // The system-missing value is blank whether or not the data are compressed.
    if (number_ == layout_.sysmis)
        std::memset(out, ' ', static_cast<size_t>(field.width));
    else
        WriteNumberField(number_, field.width, field.decimals, separator_, out);
    return true;
}

bool SavCaseDecoder::DecodeString(const SavCaseField& field, char* out, bool atCaseStart) {
    value_.clear();
    for (const int segment : field.segments) {
        // A segment takes its bytes 8 at a time; the padding of its last unit is dropped.
        for (int remaining = segment; remaining > 0; remaining -= 8) {
            const size_t take = static_cast<size_t>(std::min(remaining, 8));
            switch (NextUnit(atCaseStart)) {
            case Unit::End:
                return false;
            case Unit::Raw:
                for (size_t i = 0; i < take; ++i) value_ += Printable(unit_[i]);
                break;
            case Unit::Spaces:
                value_.append(take, ' ');
                break;
            case Unit::Number:
            case Unit::Missing:
                Fail(u"kod liczby dla zmiennej tekstowej", u"a number code for a string variable");
            }
            atCaseStart = false;
        }
    }
    PutString(field, out);
    return true;
}

void SavCaseDecoder::PutString(const SavCaseField& field, char* out) {
    const size_t width = static_cast<size_t>(field.width);
    std::string converted;
    const std::string* text = &value_;
    // ASCII reads alike in UTF-8 and in every system code page.
    const bool ascii =
        std::all_of(value_.begin(), value_.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (layout_.utf8 && !ascii) {
        converted = codePage_.FromUnicode(cl::Utf8Decode(value_));
        text = &converted;
    }
    const size_t length = std::min(width, text->size());
    std::memcpy(out, text->data(), length);
    std::memset(out + length, ' ', width - length);
}

} // namespace xw
