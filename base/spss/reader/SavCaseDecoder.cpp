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
        // Eight bytes past the last row, so that any row can be read as a whole unit.
        std::string table(width * kCodes + 8, ' ');
        for (int code = 1; code < kCodes; ++code) {
            const double value = static_cast<double>(code) - kBias;
            if (value != layout_.sysmis)
                WriteNumberField(value, format.width, format.decimals, separator_, table.data() + code * width);
        }
        texts_.push_back(std::move(table));
    }
    codeRows_.assign(layout_.fields.size(), CodeRow());
    int column = 0;
    for (size_t i = 0; i < layout_.fields.size(); ++i) {
        const int width = layout_.fields[i].width;
        if (tableOf[i] != SIZE_MAX)
            codeRows_[i] = {texts_[tableOf[i]].data(), static_cast<size_t>(width),
                            width <= 8 && column + 8 <= layout_.recordLength};
        column += width;
    }
}

void SavCaseDecoder::PutCodeText(const CodeRow& row, uint8_t command, char* out) {
    const char* text = row.texts + command * row.width;
    if (row.wholeUnit)
        std::memcpy(out, text, 8);
    else
        std::memcpy(out, text, row.width);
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
        const CodeRow* row = codeRows_.empty() || codeRows_[i].texts == nullptr ? nullptr : &codeRows_[i];
        // A code already read with its block is the common case: taken here.
        if (row != nullptr && nextCommand_ < 8) {
            const uint8_t command = commands_[nextCommand_];
            if (command != 0 && command < kEndOfData) {
                ++nextCommand_;
                PutCodeText(*row, command, out);
                atCaseStart = false;
                column += field.width;
                continue;
            }
        }
        const bool decoded =
            field.isString ? DecodeString(field, out, atCaseStart) : DecodeNumber(field, row, out, atCaseStart);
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

bool SavCaseDecoder::DecodeNumber(const SavCaseField& field, const CodeRow* row, char* out, bool atCaseStart) {
    Unit unit;
    if (row != nullptr) {
        const uint8_t command = NextCommand(atCaseStart);
        if (command < kEndOfData) {
            PutCodeText(*row, command, out);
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
    size_t length = 0;
    for (const int segment : field.segments) {
        // A segment takes its bytes 8 at a time; the padding of its last unit is dropped.
        for (int remaining = segment; remaining > 0; remaining -= 8) {
            const size_t take = static_cast<size_t>(std::min(remaining, 8));
            if (value_.size() < length + take) value_.resize(2 * (length + take));
            char* to = value_.data() + length;
            switch (NextUnit(atCaseStart)) {
            case Unit::End:
                return false;
            case Unit::Raw:
                for (size_t i = 0; i < take; ++i) to[i] = Printable(unit_[i]);
                break;
            case Unit::Spaces:
                std::memset(to, ' ', take);
                break;
            case Unit::Number:
            case Unit::Missing:
                Fail(u"kod liczby dla zmiennej tekstowej", u"a number code for a string variable");
            }
            length += take;
            atCaseStart = false;
        }
    }
    PutString(field, std::string_view(value_.data(), length), out);
    return true;
}

void SavCaseDecoder::PutString(const SavCaseField& field, std::string_view value, char* out) {
    const size_t width = static_cast<size_t>(field.width);
    std::string converted;
    // ASCII reads alike in UTF-8 and in every system code page.
    if (layout_.utf8 &&
        !std::all_of(value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        converted = codePage_.FromUnicode(cl::Utf8Decode(value));
        value = converted;
    }
    const size_t length = std::min(width, value.size());
    std::memcpy(out, value.data(), length);
    std::memset(out + length, ' ', width - length);
}

} // namespace xw
