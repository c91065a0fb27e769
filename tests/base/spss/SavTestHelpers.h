// Reading and converting data files held in memory, for the tests.
#pragma once

#include "base/spss/TXWSPSS.h"
#include "classlib/io/MemoryStream.h"
#include "classlib/text/CodePage.h"
#include "classlib/text/FormatSettings.h"

#include <memory>
#include <string>

inline std::unique_ptr<xw::TXWSPSS> ReadSav(const std::string& bytes) {
    cl::MemoryStream stream(bytes);
    auto spss = std::make_unique<xw::TXWSPSS>();
    spss->ReadSAVDefsFromStream(stream, nullptr);
    return spss;
}

// The fixed-ASCII copy of the file's cases.
inline std::string CopySav(const std::string& bytes) {
    auto spss = ReadSav(bytes);
    cl::MemoryStream data(bytes), output;
    spss->WriteSAV2DAT(data, output, nullptr);
    return output.Bytes();
}

// "." in an expected text becomes the locale's decimal separator.
inline std::string Localized(std::string text) {
    const char separator = static_cast<char>(cl::CurrentFormatSettings().DecimalSeparator);
    for (char& c : text)
        if (c == '.') c = separator;
    return text;
}

// Sets the decimal separator for one test and restores the previous one.
class DecimalSeparatorGuard {
public:
    explicit DecimalSeparatorGuard(char16_t separator) : saved_(cl::CurrentFormatSettings()) {
        cl::FormatSettings settings = saved_;
        settings.DecimalSeparator = separator;
        cl::SetFormatSettings(settings);
    }
    ~DecimalSeparatorGuard() { cl::SetFormatSettings(saved_); }

private:
    cl::FormatSettings saved_;
};

// Makes a built-in table the system code page for one test.
class SystemCodePageGuard {
public:
    explicit SystemCodePageGuard(int id) { cl::SetSystemCodePageForTests(id); }
    ~SystemCodePageGuard() { cl::SetSystemCodePageForTests(0); }
    SystemCodePageGuard(const SystemCodePageGuard&) = delete;
    SystemCodePageGuard& operator=(const SystemCodePageGuard&) = delete;
};
