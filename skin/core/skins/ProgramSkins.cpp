/*
 * Turns a palette into a skin in memory, then into a folder of files, then into the bytes of one
 * package. The steps build on each other: the result of GenerateProgramSkin feeds WriteSkinFolder,
 * which BuildSkinPackage calls itself.
 */
#include "skin/core/skins/ProgramSkins.h"

#include "classlib/image/Bmp.h"
#include "classlib/io/MemoryStream.h"
#include "classlib/io/Paths.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/StringList.h"
#include "skin/core/data/TbsCompressedStoredSkin.h"
#include "skin/core/skins/SkinLayout.h"

namespace skincore {

namespace {

void SaveBmp(const cl::PixelBuffer& picture, const cl::ustring& path) {
    cl::MemoryStream stream;
    cl::Bmp(picture).SaveToStream(stream);
    stream.SaveToFile(path);
}

} // namespace

GeneratedSkin GenerateProgramSkin(const SkinPalette& palette) {
    SkinBuilder builder;
    DescribeSkinLayout(builder, palette);
    return builder.Finish();
}

cl::ustring WriteSkinFolder(const GeneratedSkin& skin, const cl::ustring& folder) {
    cl::ForceDirectories(folder);
    const cl::ustring base = cl::IncludeTrailingPathDelimiter(folder);
    SaveBmp(skin.Frame, base + cl::ustring(kFramePictureName));
    SaveBmp(skin.Mask, base + cl::ustring(kMaskPictureName));
    // The position in ActivePictures becomes the number in the file name, so entry 0, the sheet,
    // is saved as picture0.bmp.
    for (std::size_t i = 0; i < skin.ActivePictures.size(); ++i)
        SaveBmp(skin.ActivePictures[i], base + ActivePictureName(static_cast<int>(i)));
    cl::StringList lines;
    lines.SetText(skin.IniText);
    lines.SaveToFile(base + u"skin.ini");
    return base + u"skin.ini";
}

cl::astring BuildSkinPackage(const GeneratedSkin& skin, const cl::ustring& workFolder) {
    TbsCompressedStoredSkin stored;
    // The package is read back from disk, so the pictures and skin.ini must all be written before
    // loading starts; the files stay in workFolder afterwards.
    stored.LoadFromIniFile(WriteSkinFolder(skin, workFolder));
    cl::MemoryStream file;
    stored.SaveToCompressStream(file);
    return cl::astring(file.View());
}

// The index goes in without padding: 2 gives a name ending in 2.skn.
cl::ustring ProgramSkinFileName(int index) {
    return u"zyrskin" + cl::IntToStr(index) + u".skn";
}

} // namespace skincore
