/*
 * Holds a skin as one deflated package and converts it to and from skin data, INI files and
 * compressed files. A package is a version number, three pictures with a flag byte each, a count
 * with that many unflagged pictures, and then the INI text up to the end. Both builders write this
 * layout into a memory stream and finish with Deflate, which replaces the stored bytes. Compressed
 * files wrap those bytes in a version and a length, and DeCompressToStream gives the package back.
 */
#include "skin/core/data/TbsCompressedStoredSkin.h"

#include "classlib/core/Exception.h"
#include "classlib/io/MemIniFile.h"
#include "classlib/io/Paths.h"
#include "classlib/io/Zlib.h"
#include "classlib/text/StringList.h"
#include "skin/core/data/SkinPackageBudget.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/ini/SkinIniValues.h"

#include <algorithm>

namespace skincore {

namespace {

// A flag byte (0: a BMP file follows) and the picture.
void WritePicture(cl::Stream& package, const TbsSkinPicture& picture) {
    package.WriteUInt8(picture.Empty() ? 1 : 0);
    // An empty picture is its flag byte alone, so a reader must test the flag before expecting a
    // BMP.
    if (!picture.Empty()) picture.SaveToStream(package);
}

void WritePictureFile(cl::Stream& package, const cl::ustring& folder, const cl::ustring& name) {
    TbsSkinPicture picture;
    if (!name.empty()) picture.LoadFromFile(folder + name);
    WritePicture(package, picture);
}

} // namespace

TbsCompressedStoredSkin::TbsCompressedStoredSkin(cl::TComponent* owner) : cl::TComponent(owner) {}

// At design time, outside loading, setting the name also imports the skin: the full path is read,
// but only the bare file name is kept. Otherwise the value is just stored.
void TbsCompressedStoredSkin::SetFileName(const cl::ustring& value) {
    if (ComponentState().Contains(cl::csDesigning) && !IsLoading()) {
        fileName_ = cl::ExtractFileName(value);
        LoadFromIniFile(value);
    } else {
        fileName_ = value;
    }
}

void TbsCompressedStoredSkin::SetCompressedFileName(const cl::ustring& value) {
    if (ComponentState().Contains(cl::csDesigning) && !IsLoading()) {
        compressedFileName_ = cl::ExtractFileName(value);
        LoadFromCompressFile(value);
    } else {
        compressedFileName_ = value;
    }
}

void TbsCompressedStoredSkin::SetCompressedData(cl::astring_view bytes) {
    compressed_.Clear();
    compressed_.WriteBytes(bytes);
}

// Inflates at the target's current position and leaves the position at the end of the data.
void TbsCompressedStoredSkin::DeCompressToStream(cl::MemoryStream& target) const {
    cl::ReadOnlyMemoryStream source(compressed_.View());
    // Room for a typical package up front: growing megabytes of pictures piece
    // by piece costs more than inflating them.
    constexpr std::int64_t kExpectedRatio = 6;
    const std::int64_t originalSize = target.Size();
    // 1,000,000 stored bytes at position 0 reserve 6,000,000. A bounded target may clamp this, and
    // a low guess only means that the stream grows while inflating.
    const std::int64_t guess = target.Position() + static_cast<std::int64_t>(compressed_.Size()) * kExpectedRatio;
    target.SetSize(std::max(originalSize, guess));
    cl::InflateToStream(source, target);
    // Cuts off the unused part of the guess, which would otherwise read as trailing INI text, but
    // never shrinks the target below its first size.
    target.SetSize(std::max(originalSize, target.Position()));
}

// Rewinds first, since the builders leave the position at the end of what they wrote.
void TbsCompressedStoredSkin::Deflate(cl::Stream& package) {
    package.SetPosition(0);
    compressed_.Clear();
    cl::DeflateLevel9(package, package.Size(), compressed_);
}

void TbsCompressedStoredSkin::LoadFromSkinData(TbsSkinData& skinData) {
    cl::MemoryStream package;
    package.WriteInt32(kVersion);
    WritePicture(package, skinData.FPicture);
    WritePicture(package, skinData.FInActivePicture);
    WritePicture(package, skinData.FMask);
    package.WriteInt32(skinData.FActivePictures.Count());
    // No flag byte here: the count written before tells a reader how many pictures follow.
    for (const TbsSkinPicture* picture : skinData.FActivePictures) picture->SaveToStream(package);
    cl::MemIniFile ini;
    skinData.WriteSkinIni(ini);
    cl::StringList lines;
    ini.GetStrings(lines);
    // The text has no length of its own, so it must come last.
    lines.SaveToStream(package);
    Deflate(package);
}

void TbsCompressedStoredSkin::LoadFromIniFile(const cl::ustring& fileName) {
    // Checked before loading, so an oversized file is refused without being read into memory.
    SkinPackageBudget::TakeIniFile(fileName);
    cl::StringList lines;
    lines.LoadFromFile(fileName);
    cl::MemIniFile ini;
    ini.SetStrings(lines);
    // An invalid INI leaves the package held so far untouched, as does an exception from a picture
    // below: the stored bytes change only in Deflate.
    if (!IsSkinIniValid(ini)) return;
    const cl::ustring folder = cl::ExtractFilePath(fileName);
    cl::MemoryStream package;
    package.WriteInt32(kVersion);
    for (const cl::ustring_view key : {u"picture", u"inactivepicture", u"mask"})
        WritePictureFile(package, folder, ini.ReadString(u"PICTURES", key, u""));
    cl::StringList names;
    ReadSkinStrings(ini, u"PICTURES", u"activepictures", names);
    package.WriteInt32(names.Count());
    for (int i = 0; i < names.Count(); ++i) {
        TbsSkinPicture picture;
        picture.LoadFromFile(folder + names.Get(i));
        picture.SaveToStream(package);
    }
    // The file's lines are stored as read, not written back out from the parsed INI.
    lines.SaveToStream(package);
    Deflate(package);
}

void TbsCompressedStoredSkin::LoadFromCompressFile(const cl::ustring& fileName) {
    cl::MemoryStream file;
    file.LoadFromFile(fileName);
    LoadFromCompressStream(file);
}

void TbsCompressedStoredSkin::SaveToCompressFile(const cl::ustring& fileName) const {
    // Nothing to save means no file is created, and an existing one is not overwritten.
    if (Empty()) return;
    cl::MemoryStream file;
    SaveToCompressStream(file);
    file.SaveToFile(fileName);
}

void TbsCompressedStoredSkin::LoadFromCompressStream(cl::Stream& source) {
    // Cleared before the version is checked, so an unknown version leaves the skin empty without
    // raising an error.
    compressed_.Clear();
    if (!KnownVersion(source.ReadInt32())) return;
    const std::int32_t length = source.ReadInt32();
    // A negative length would turn into a huge size in the cast below.
    if (length < 0) throw cl::EReadError(u"Stream read error");
    compressed_.WriteBytes(source.ReadBytes(static_cast<std::size_t>(length)));
}

void TbsCompressedStoredSkin::SaveToCompressStream(cl::Stream& target) const {
    target.WriteInt32(kVersion);
    target.WriteInt32(static_cast<std::int32_t>(compressed_.Size()));
    target.WriteBytes(compressed_.View());
}

} // namespace skincore
