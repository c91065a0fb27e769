// Builds data files byte by byte for tests: each call appends one field or one
// record in the file's little-endian layout, so a test can write exactly the
// (possibly broken) file it needs.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class SavBuilder {
public:
    std::string bytes;

    SavBuilder& Int(int32_t value) {
        for (int i = 0; i < 4; ++i) bytes += static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF);
        return *this;
    }
    SavBuilder& Double(double value) {
        uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        for (int i = 0; i < 8; ++i) bytes += static_cast<char>((bits >> (8 * i)) & 0xFF);
        return *this;
    }
    SavBuilder& Byte(int value) {
        bytes += static_cast<char>(value);
        return *this;
    }
    // Text padded with spaces (or cut) to exactly width bytes.
    SavBuilder& Text(const std::string& text, size_t width) {
        std::string field = text.substr(0, width);
        field.resize(width, ' ');
        bytes += field;
        return *this;
    }
    SavBuilder& Raw(const std::string& raw) {
        bytes += raw;
        return *this;
    }

    // The 176-byte file header.
    SavBuilder& Header(int32_t cases, int32_t compression = 0, int32_t caseSize = 0, int32_t layout = 2,
                       int32_t weightIndex = 0, double bias = 100) {
        Text("$FL2", 4); // record type code
        Text("@(#) test writer", 60); // product identification
        Int(layout); // layout code
        Int(caseSize); // nominal case size
        Int(compression); // compression code
        Int(weightIndex); // weight index
        Int(cases); // number of cases
        Double(bias); // compression bias
        Text("01 Jan 26", 9); // creation date
        Text("10:00:00", 8); // creation time
        Text("", 64); // file label
        return Text("", 3); // padding
    }

    // A variable record: type 0 for numbers, the width for strings, -1 for a
    // continuation. Missing values follow the kind (0, 1..3, -2, -3).
    SavBuilder& Variable(int32_t type, const std::string& name, int width, int decimals = 0,
                         const std::string& label = "", int32_t misKind = 0,
                         std::initializer_list<double> missing = {}) {
        const int format = type > 0 ? 1 : 5; // A or F
        Int(2).Int(type).Int(label.empty() ? 0 : 1).Int(misKind);
        const int32_t formatWord = decimals | width << 8 | format << 16;
        Int(formatWord).Int(formatWord); // print and write format
        Text(name, 8);
        if (!label.empty()) {
            Int(static_cast<int32_t>(label.size())).Raw(label);
            bytes.append((4 - label.size() % 4) % 4, ' ');
        }
        for (double value : missing) Double(value);
        return *this;
    }
    SavBuilder& Numeric(const std::string& name, int width, int decimals = 0) {
        return Variable(0, name, width, decimals);
    }
    // A string variable with its continuation records (one per further 8 bytes).
    SavBuilder& String(const std::string& name, int width) {
        Variable(width, name, width);
        for (int rest = width - 8; rest > 0; rest -= 8) Variable(-1, "", 0);
        return *this;
    }
    SavBuilder& ValueLabels(std::initializer_list<std::pair<double, std::string>> labels) {
        Int(3).Int(static_cast<int32_t>(labels.size()));
        for (const auto& [value, label] : labels) {
            Double(value).Byte(static_cast<int>(label.size())).Raw(label);
            bytes.append((8 - (1 + label.size()) % 8) % 8, ' ');
        }
        return *this;
    }
    // Labels of a string variable: each value is text padded to its 8 bytes.
    SavBuilder& StringValueLabels(std::initializer_list<std::pair<std::string, std::string>> labels) {
        Int(3).Int(static_cast<int32_t>(labels.size()));
        for (const auto& [value, label] : labels) {
            Text(value, 8).Byte(static_cast<int>(label.size())).Raw(label);
            bytes.append((8 - (1 + label.size()) % 8) % 8, ' ');
        }
        return *this;
    }
    SavBuilder& Indices(std::initializer_list<int32_t> indices) {
        Int(4).Int(static_cast<int32_t>(indices.size()));
        for (int32_t index : indices) Int(index);
        return *this;
    }
    SavBuilder& Extension(int32_t subtype, const std::string& content) {
        return Int(7).Int(subtype).Int(1).Int(static_cast<int32_t>(content.size())).Raw(content);
    }
    SavBuilder& End() { return Int(999).Int(0); }

    // Compressed data: one block of eight command bytes.
    SavBuilder& Commands(std::initializer_list<int> commands) {
        for (int command : commands) Byte(command);
        return *this;
    }
};
