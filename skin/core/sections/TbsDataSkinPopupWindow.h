// The skin's "POPUPWINDOW" section: the frame of skinned popup menus, a picture
// composed from nine pieces by its corner points and stretch flags, with the
// items' area and the colours of the scroll markers.
#pragma once

#include "classlib/core/Types.h"
#include "skin/core/compose/TbsNinePieceCut.h"
#include "skin/core/ini/SkinKeyTable.h"

#include <span>
#include <vector>

namespace cl {
class CustomIniFile;
}

namespace skincore {

class TbsDataSkinPopupWindow {
public:
    void LoadFromFile(const cl::CustomIniFile& ini);
    // Erases the section, then writes every key.
    void SaveToFile(cl::CustomIniFile& ini) const;
    static std::vector<SkinKeyInfo> KeyInfos();

    int WindowPictureIndex = -1;
    int MaskPictureIndex = -1;
    // The section keeps the corners and the stretching; ItemsRect is its client.
    TbsNinePieceCut Cut;
    cl::TRect ItemsRect;
    int ScrollMarkerColor = 0;
    int ScrollMarkerActiveColor = 0;

    static std::span<const SkinKey<TbsDataSkinPopupWindow>> Keys();
};

} // namespace skincore
