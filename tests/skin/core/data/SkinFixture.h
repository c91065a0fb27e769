// Small skins that tests build: an INI text with BMP files beside it in a
// fresh folder, and a messenger that records what the forms would receive.
#pragma once

#include "classlib/image/Bmp.h"
#include "classlib/io/MemoryStream.h"
#include "classlib/io/Paths.h"
#include "classlib/text/StringList.h"
#include "classlib/text/Utf8.h"
#include "skin/core/data/SkinFormMessenger.h"
#include "tests/support/TestSupport.h"

#include <utility>
#include <vector>

namespace skin_test {

inline cl::ustring TempPath(cl::ustring_view name) {
    return cl::Utf8Decode(testing_support::TempDir()) + cl::PathDelim + cl::ustring(name);
}

// The bytes of a BMP file of the given size, filled with one colour.
inline cl::astring BmpBytes(int width, int height, std::uint32_t color) {
    cl::MemoryStream stream;
    cl::Bmp(cl::PixelBuffer(width, height, color)).SaveToStream(stream);
    return stream.Bytes();
}

inline void WriteFile(const cl::ustring& path, cl::astring_view bytes) {
    cl::MemoryStream(bytes).SaveToFile(path);
}

// A skin with a main picture, a mask, two active pictures, two caption objects
// and three controls.
constexpr char16_t kSkinIni[] =
    u"[VERSION]\r\nver=1\r\nskinname=Fixture\r\nskinauthor=Tests\r\n"
    u"[PICTURES]\r\npicture=main.bmp\r\ninactivepicture=\r\nmask=mask.bmp\r\nactivepicturescount=2\r\n"
    u"0=a.bmp\r\n1=b.bmp\r\n"
    u"[FORMINFO]\r\nlefttoppoint=5,20\r\nrighttoppoint=35,20\r\nleftbottompoint=5,35\r\nrightbottompoint=35,35\r\n"
    u"clientrect=4,22,36,34\r\nborderwidth=4\r\nhittestlefttoppoint=0,5\r\nformminheight=\r\n"
    u"[SKINCOLORS]\r\ncbtnface=12632256\r\n"
    u"[SKINOBJECTS]\r\ncount=2\r\n0=caption:caption\r\n1=closebutton:stdbutton\r\n"
    u"[caption]\r\nskinrect=0,0,40,20\r\nfontheight=16\r\n"
    u"[closebutton]\r\nhint=Close\r\ncommand=cmclose\r\nskinrect=30,2,38,10\r\n"
    u"[SKINCONTROLS]\r\ncount=3\r\n0=button:button\r\n1=myedit:edit\r\n2=hupdown:updown\r\n"
    u"[button]\r\npictureindex=0\r\nskinrect=0,0,20,10\r\nfontcolor=255\r\n"
    u"[myedit]\r\npictureindex=1\r\nskinrect=0,0,20,10\r\n"
    u"[hupdown]\r\npictureindex=1\r\nupbuttonrect=0,0,5,5\r\n";

// Writes kSkinIni (or iniText) and its pictures into a folder of its own;
// returns the INI file's path.
inline cl::ustring WriteSkinFolder(cl::ustring_view folderName, cl::ustring_view iniText = kSkinIni) {
    const cl::ustring folder = TempPath(folderName);
    cl::ForceDirectories(folder);
    const cl::ustring base = folder + cl::PathDelim;
    WriteFile(base + u"main.bmp", BmpBytes(40, 40, 0xFF336699));
    WriteFile(base + u"mask.bmp", BmpBytes(40, 40, 0xFF000000));
    WriteFile(base + u"a.bmp", BmpBytes(20, 10, 0xFFFF0000));
    WriteFile(base + u"b.bmp", BmpBytes(30, 12, 0xFF00FF00));
    cl::StringList lines;
    lines.SetText(iniText);
    lines.SaveToFile(base + u"skin.ini");
    return base + u"skin.ini";
}

// Records each message with the form it went to.
class RecordingMessenger : public skincore::SkinFormMessenger {
public:
    void* owner = nullptr;
    std::vector<skincore::SkinMessageTarget> forms;
    std::vector<std::pair<void*, int>> sent;

    void* OwnerFormHandle(const cl::TComponent*) const override { return owner; }
    std::vector<skincore::SkinMessageTarget> Forms() const override { return forms; }
    void Send(void* handle, int message, skincore::TbsSkinData*) override { sent.emplace_back(handle, message); }

    std::vector<int> Messages() const {
        std::vector<int> messages;
        for (const auto& [handle, message] : sent) messages.push_back(message);
        return messages;
    }
};

} // namespace skin_test
