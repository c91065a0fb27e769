// The process-wide number format of the user's locale: decimal and thousands
// separator. A Windows build reads them from the platform at first use;
// elsewhere they are "." and ","; tests set their own.
#pragma once

namespace cl {

struct FormatSettings {
    char16_t DecimalSeparator = u'.';
    char16_t ThousandSeparator = u',';
};

const FormatSettings& CurrentFormatSettings();
void SetFormatSettings(FormatSettings settings);

// What the platform says; supplied by the platform half of the library.
FormatSettings PlatformFormatSettings();

} // namespace cl
