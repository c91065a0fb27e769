#include "app/settings/TXWUser.h"

#include "classlib/core/Exception.h"
#include "classlib/io/IniFile.h"
#include "classlib/io/Paths.h"
#include "classlib/text/StrUtils.h"

#include <algorithm>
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

void TXWUser::SaveUserINI(const SettingsFolders& folders) {
    cl::IniFile ini(UserINIPath(folders));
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
    if (!cl::FileExists(path)) path = cl::IncludeTrailingPathDelimiter(folders.programDir) + INIFileName() + u".ini";
    if (!cl::FileExists(path)) return;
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
