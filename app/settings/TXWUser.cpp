#include "app/settings/TXWUser.h"

#include "classlib/core/Exception.h"
#include "classlib/io/IniFile.h"
#include "classlib/io/Paths.h"
#include "classlib/io/SafeFileWriter.h"
#include "classlib/text/StrUtils.h"

#include <algorithm>
#include <filesystem>
#include <memory>

using xw::CurrentLang;
using xw::LangCodes;
using xw::LangFromCode;

namespace zyr {

namespace {

constexpr cl::ustring_view kUserSection = u"User";
constexpr cl::ustring_view kRecentSection = u"RecentFiles";

cl::ustring RecentFileKey(int index) {
    return u"File" + cl::IntToStr(index);
}

// Only a regular file is a settings file: reading a pipe would wait for a
// writer, and a folder or a device holds no settings.
bool IsSettingsFile(const cl::ustring& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(path), error);
}

// What stands in the file's place is left as it is when it is not a regular
// file, or is one the user made read-only: the save would otherwise rename a
// new file over it.
void RefuseToReplace(const cl::ustring& path) {
    std::error_code error;
    const auto status = std::filesystem::status(std::filesystem::path(path), error);
    if (error || !std::filesystem::exists(status)) return;
    if (!std::filesystem::is_regular_file(status))
        throw cl::EFCreateError(cl::FileWriteText(cl::FileWriteFault::NotRegularFile) + u" \"" + path + u"\".");
    if ((status.permissions() & std::filesystem::perms::owner_write) != std::filesystem::perms::none) return;
    throw cl::EFCreateError(cl::FileWriteText(cl::FileWriteFault::CannotWrite) + u" \"" + path + u"\". " +
                            xw::PickLang(u"Plik jest tylko do odczytu.", u"The file is read-only."));
}

} // namespace

void TXWUser::AddRecentFile(const cl::ustring& fileName) {
    const int found = FRecentFiles.IndexOf(fileName);
    if (found == 0) return;
    if (found > 0) {
        FRecentFiles.Move(found, 0);
        return;
    }
    FRecentFiles.Insert(0, fileName);
}

cl::ustring TXWUser::UserINIPath(const SettingsFolders& folders) const {
    return cl::IncludeTrailingPathDelimiter(folders.userDir) + INIFileName() + u".ini";
}

cl::ustring TXWUser::SaveFailureText(const cl::ustring& reason) {
    return xw::PickLang(u"Nie zapisano ustawień.", u"The settings were not saved.") + u"\n\n" + reason;
}

void TXWUser::SaveUserINI(const SettingsFolders& folders) {
    const cl::ustring path = UserINIPath(folders);
    RefuseToReplace(path);
    cl::IniFile ini(path);
    ini.WriteString(kUserSection, u"Lang", LangCodes[static_cast<int>(FLangSet)]);
    SaveUserINI_Private(ini);
    SaveRecentFiles(ini);
    // Here, not in the destructor, so that a failed write reaches the caller.
    ini.UpdateFile();
}

void TXWUser::SaveRecentFiles(cl::CustomIniFile& ini) const {
    ini.EraseSection(kRecentSection);
    const int count = std::min(FRecentFiles.Count(), FRecentFilesCount);
    for (int i = 0; i < count; ++i) ini.WriteString(kRecentSection, RecentFileKey(i), FRecentFiles[i]);
}

void TXWUser::LoadUserINI(const SettingsFolders& folders) {
    cl::ustring path = UserINIPath(folders);
    if (!IsSettingsFile(path)) path = cl::IncludeTrailingPathDelimiter(folders.programDir) + INIFileName() + u".ini";
    if (!IsSettingsFile(path)) return;
    std::unique_ptr<const cl::IniFile> opened;
    try {
        opened = std::make_unique<const cl::IniFile>(path);
    } catch (const cl::Exception&) {
        return; // like the platform's profile readers: an unreadable file reads as empty
    }
    const cl::IniFile& ini = *opened;
    FLangSet = LangFromCode(ini.ReadString(kUserSection, u"Lang", LangCodes[static_cast<int>(CurrentLang)]));
    LoadUserINI_Private(ini);
    LoadRecentFiles(ini);
}

void TXWUser::LoadRecentFiles(const cl::CustomIniFile& ini) {
    for (int i = 0; i < FRecentFilesCount; ++i) {
        const cl::ustring key = RecentFileKey(i);
        if (ini.ValueExists(kRecentSection, key)) FRecentFiles.Add(ini.ReadString(kRecentSection, key, u""));
    }
}

} // namespace zyr
