// Per-user settings kept in an INI file: the language and a list of recent
// files, plus whatever a program adds through the four private operations. The
// file is read once at start and written once at the end; reading follows the
// platform's private-profile rules (missing keys keep the current value).
#pragma once

#include "app/settings/SettingsFolders.h"
#include "base/XWLang.h"
#include "classlib/text/StringList.h"

namespace cl {
class CustomIniFile;
}

namespace zyr {

class TXWUser {
public:
    virtual ~TXWUser() = default;
    TXWUser(const TXWUser&) = delete;
    TXWUser& operator=(const TXWUser&) = delete;

    // The name moves to the front; letter case does not tell names apart.
    void AddRecentFile(const cl::ustring& fileName);

    // Writes the file in the per-user folder; raises when it cannot be written
    // (also when the file is read-only, or is a folder, a pipe or a device).
    void SaveUserINI(const SettingsFolders& folders);
    // What the user is told, in the current language, when SaveUserINI raised
    // with the given message.
    static cl::ustring SaveFailureText(const cl::ustring& reason);
    // Reads the per-user file, else the program folder's one, else nothing.
    void LoadUserINI(const SettingsFolders& folders);

    // The file that SaveUserINI writes.
    cl::ustring UserINIPath(const SettingsFolders& folders) const;

    xw::TXWLangSet FLangSet = xw::ls_EN;
    cl::StringList FRecentFiles;
    // How many recent files the file holds; this program keeps none.
    int FRecentFilesCount = 0;

protected:
    TXWUser() = default;
    // Called by the descendant's constructor once its own members exist.
    void CreateMe() { CreateMe_Private(); }

    virtual void CreateMe_Private() = 0;
    virtual void SaveUserINI_Private(cl::CustomIniFile& ini) = 0;
    virtual void LoadUserINI_Private(const cl::CustomIniFile& ini) = 0;
    // The base name of the file ("name.ini").
    virtual cl::ustring INIFileName() const = 0;

private:
    void SaveRecentFiles(cl::CustomIniFile& ini) const;
    void LoadRecentFiles(const cl::CustomIniFile& ini);
};

} // namespace zyr
