// The skin's "SKINCOLORS" section: eight colours named after the system colours they stand in for.
#pragma once

#include "classlib/core/Types.h"
#include "skin/core/ini/SkinKeyTable.h"

#include <span>
#include <vector>

namespace cl {
class CustomIniFile;
}

namespace skincore {

class TbsSkinColors {
public:
    void LoadFromFile(const cl::CustomIniFile& ini);
    // Writes the eight colours without erasing the section first.
    void SaveToFile(cl::CustomIniFile& ini) const;
    // The system colours the eight stand in for: how a skinless state looks.
    void SetColorsToDefault();
    static std::vector<SkinKeyInfo> KeyInfos();

    cl::TColor FcBtnFace = 0;
    cl::TColor FcBtnText = 0;
    cl::TColor FcWindow = 0;
    cl::TColor FcWindowText = 0;
    cl::TColor FcHighLight = 0;
    cl::TColor FcHighLightText = 0;
    cl::TColor FcBtnHighLight = 0;
    cl::TColor FcBtnShadow = 0;

    static std::span<const SkinKey<TbsSkinColors>> Keys();
};

} // namespace skincore
