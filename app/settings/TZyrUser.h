// This program's per-user options: the frequency view's case option and the
// variable scan's options, on top of the language.
#pragma once

#include "app/settings/TXWUser.h"

#include <array>

namespace zyr {

// One pattern of custom missing values: a value made of the fill repeated and
// ending in the end text counts as missing while the row is enabled.
struct TZyrCustomMiss {
    bool enabled = false;
    cl::ustring fill;
    cl::ustring end;

    bool operator==(const TZyrCustomMiss&) const = default;
};

class TZyrUser : public TXWUser {
public:
    TZyrUser() { CreateMe(); }

    bool FFreqCaseSens = false;
    bool FSkipValList = false;
    bool FCustomMiss = true;
    std::array<TZyrCustomMiss, 3> FCustomMissArr; // rows 1 to 3 of the file

protected:
    void CreateMe_Private() override;
    void SaveUserINI_Private(cl::CustomIniFile& ini) override;
    void LoadUserINI_Private(const cl::CustomIniFile& ini) override;
    cl::ustring INIFileName() const override { return u"Zyr"; }
};

// The one settings object of the run, made with its defaults on first use.
TZyrUser& UserSettings();

} // namespace zyr
