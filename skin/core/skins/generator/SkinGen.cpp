// Writes the program's four stored skin packages (zyrskin0.skn ..
// zyrskin3.skn) into the folder given, from the one layout and the four
// palettes, and each skin's INI and pictures under work/ for review.
// The packages in app/skins are this program's output and a test holds them
// to it.
#include "classlib/io/MemoryStream.h"
#include "classlib/io/Paths.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/Utf8.h"
#include "skin/core/skins/ProgramSkins.h"
#include "skin/core/skins/SkinValidator.h"

#include <cstdio>

using skincore::BuildSkinPackage;
using skincore::GeneratedSkin;
using skincore::GenerateProgramSkin;
using skincore::ProgramSkinFileName;
using skincore::ProgramSkinPalettes;
using skincore::ValidateSkin;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: zyr_skingen <output folder>\n");
        return 2;
    }
    const cl::ustring out = cl::IncludeTrailingPathDelimiter(cl::Utf8Decode(argv[1]));
    cl::ForceDirectories(out);
    int status = 0;
    for (int i = 0; i < 4; ++i) {
        const GeneratedSkin skin = GenerateProgramSkin(ProgramSkinPalettes()[static_cast<std::size_t>(i)]);
        for (const cl::ustring& problem : ValidateSkin(skin)) {
            std::fprintf(stderr, "skin %d: %s\n", i, cl::Utf8Encode(problem).c_str());
            status = 1;
        }
        const cl::ustring work = out + u"work" + cl::PathDelim + u"skin" + cl::IntToStr(i);
        cl::MemoryStream(BuildSkinPackage(skin, work)).SaveToFile(out + ProgramSkinFileName(i));
    }
    return status;
}
