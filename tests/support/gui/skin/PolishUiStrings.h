// The program's Polish user-interface strings put on a skin for as long as
// the object lives; the skin's own strings come back afterwards.
#pragma once

#include "skin/core/data/TbsSkinData.h"
#include "skin/core/skins/ProgramUiStrings.h"
#include "skin/core/strings/TbsResourceStrData.h"

namespace testing_support {

class PolishUiStrings {
public:
    explicit PolishUiStrings(skincore::TbsSkinData& skin) : skin_(skin), previous_(skin.ResourceStrData()) {
        strings_.SetResStrings(skincore::ProgramUiStrings(skincore::ProgramUiLanguage::Polish));
        skin_.SetResourceStrData(&strings_);
    }
    PolishUiStrings(const PolishUiStrings&) = delete;
    PolishUiStrings& operator=(const PolishUiStrings&) = delete;
    ~PolishUiStrings() { skin_.SetResourceStrData(previous_); }

private:
    skincore::TbsSkinData& skin_;
    skincore::TbsResourceStrData* previous_;
    skincore::TbsResourceStrData strings_;
};

} // namespace testing_support
