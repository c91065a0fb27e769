// The base of every skin object element (caption, caption buttons, menu items): a plain data object
// named by its IDName, reading the section of that name.
#pragma once

#include "classlib/core/Types.h"
#include "skin/core/ini/SkinKeyTable.h"

#include <span>
#include <vector>

namespace cl {
class CustomIniFile;
}

class TbsDataSkinObject {
public:
    explicit TbsDataSkinObject(cl::ustring idName);
    virtual ~TbsDataSkinObject() = default;
    TbsDataSkinObject(const TbsDataSkinObject&) = delete;
    TbsDataSkinObject& operator=(const TbsDataSkinObject&) = delete;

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
    cl::ustring Hint;
    bool SkinRectInAPicture = false;
    cl::TRect SkinRect;
    cl::TRect ActiveSkinRect;
    int ActivePictureIndex = 0;
    int ActiveMaskPictureIndex = 0;
    cl::TRect InActiveSkinRect;
    bool Morphing = false;
    TbsMorphKind MorphKind = mkDefault;
    int GlowLayerPictureIndex = 0;
    int GlowLayerMaskPictureIndex = 0;
    int GlowLayerOffsetX = 0;
    int GlowLayerOffsetY = 0;
    int GlowLayerAlphaBlendValue = 0;

    static std::span<const SkinKey<TbsDataSkinObject>> Keys();
};
