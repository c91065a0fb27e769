// The base of every skin control element: a plain data object named by its IDName that reads and
// writes the INI section of that name.
#pragma once

#include "classlib/core/Types.h"
#include "skin/core/ini/SkinKeyTable.h"

#include <span>
#include <vector>

namespace cl {
class CustomIniFile;
}

class TbsDataSkinControl {
public:
    explicit TbsDataSkinControl(cl::ustring idName);
    virtual ~TbsDataSkinControl() = default;
    TbsDataSkinControl(const TbsDataSkinControl&) = delete;
    TbsDataSkinControl& operator=(const TbsDataSkinControl&) = delete;

    // Reads the section IDName; a missing key sets its field to the key's default.
    virtual void LoadFromFile(const cl::CustomIniFile& ini);
    // Erases the section IDName, then writes exactly the keys LoadFromFile reads.
    virtual void SaveToFile(cl::CustomIniFile& ini);
    // The word of the skin's element list that names this class; empty for a base.
    virtual cl::ustring_view KindWord() const { return {}; }
    // Every key of the element's section, inherited ones first.
    virtual std::vector<SkinKeyInfo> KeyInfos() const;
    // Takes fontName and adds heightCorrection to each font the element has.
    virtual void ChangeFont(cl::ustring_view fontName, int heightCorrection);

    cl::ustring IDName;
    int PictureIndex = 0;
    int MaskPictureIndex = 0;
    cl::TRect SkinRect;

    static std::span<const SkinKey<TbsDataSkinControl>> Keys();
};
