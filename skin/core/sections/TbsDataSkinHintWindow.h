// The skin's "HINTWINDOW" section: the hint window's picture (WindowPictureIndex, no rectangle of
// its own) and mask, its nine-piece geometry (corner points, ClRect, stretch flags) and its font.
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

class TbsDataSkinHintWindow {
public:
    void LoadFromFile(const cl::CustomIniFile& ini);
    // Erases the section, then writes every key.
    void SaveToFile(cl::CustomIniFile& ini) const;
    static std::vector<SkinKeyInfo> KeyInfos();

    int WindowPictureIndex = -1;
    int MaskPictureIndex = -1;
    TbsNinePieceCut Cut;
    cl::ustring FontName = u"Arial";
    cl::TFontStyles FontStyle;
    int FontHeight = 12;
    cl::TColor FontColor = 0;

    static std::span<const SkinKey<TbsDataSkinHintWindow>> Keys();
};

} // namespace skincore
