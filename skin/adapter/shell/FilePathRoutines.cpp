/*
 * Builds the text shown for a drive from its letter, and tests whether a folder exists. The
 * network look-up comes first and falls back on the volume label. Both answers are cased to match
 * the letter passed in, so that letter carries the caller's choice of case as well as the drive.
 */
#include "skin/adapter/shell/FilePathRoutines.h"

#include "classlib/io/Paths.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/win/WideText.h"

#include <windows.h>
#include <winnetwk.h>

namespace skinadapter {

namespace {

bool IsLowerDriveLetter(char16_t drive) noexcept {
    return drive >= u'a' && drive <= u'z';
}

cl::ustring CasedForDrive(char16_t drive, const cl::ustring& text) {
    return IsLowerDriveLetter(drive) ? cl::AnsiLowerCase(text) : cl::AnsiUpperCase(text);
}

// Keeps "insert a disk" boxes away while a drive is asked about.
class QuietDriveErrors {
public:
    QuietDriveErrors() : old_(::SetErrorMode(SEM_FAILCRITICALERRORS)) {}
    ~QuietDriveErrors() { ::SetErrorMode(old_); }
    QuietDriveErrors(const QuietDriveErrors&) = delete;
    QuietDriveErrors& operator=(const QuietDriveErrors&) = delete;

private:
    UINT old_;
};

} // namespace

bool IsExistingDirectory(cl::ustring_view name) {
    return cl::DirectoryExists(name);
}

cl::ustring VolumeLabelText(char16_t drive) {
    const cl::ustring root = cl::ustring(1, drive) + u":\\";
    wchar_t label[MAX_PATH + 1] = {};
    {
        QuietDriveErrors quiet;
        // The root needs its closing backslash for this call. A failure clears the label, so the
        // answer is still "[]".
        if (!::GetVolumeInformationW(cl::WideText(root), label, MAX_PATH + 1, nullptr, nullptr, nullptr, nullptr, 0))
            label[0] = 0;
    }
    return u"[" + CasedForDrive(drive, cl::FromWide(label)) + u"]";
}

cl::ustring NetworkDriveText(char16_t drive) {
    // Only the name asked about is upper-cased: 'z' looks up "Z:" but still gets its answer in
    // lower case.
    const cl::ustring local = cl::UpperCase(cl::ustring(1, drive)) + u":";
    wchar_t remote[MAX_PATH + 1] = {};
    DWORD length = MAX_PATH + 1;
    if (::WNetGetConnectionW(cl::WideText(local), remote, &length) != NO_ERROR) return VolumeLabelText(drive);
    return CasedForDrive(drive, cl::FromWide(remote));
}

} // namespace skinadapter
