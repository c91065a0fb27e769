// A stored skin package: one zlib stream holding the skin's pictures as BMP
// files and its INI text, as it travels inside the program or in a *.skn file
// (version, compressed length, compressed bytes). Owns the compressed bytes.
#pragma once

#include "classlib/core/components/TComponent.h"
#include "classlib/io/MemoryStream.h"

namespace skincore {

class TbsSkinData;

class TbsCompressedStoredSkin : public cl::TComponent {
    CL_CLASS(TbsCompressedStoredSkin, cl::TComponent)
public:
    // The version that writers put into packages and *.skn files.
    static constexpr std::int32_t kVersion = 3;
    // Versions that readers know.
    static bool KnownVersion(std::int32_t version) noexcept { return version >= 1 && version <= kVersion; }

    explicit TbsCompressedStoredSkin(cl::TComponent* owner = nullptr);

    cl::ustring Description;
    const cl::ustring& FileName() const noexcept { return fileName_; }
    void SetFileName(const cl::ustring& value);
    const cl::ustring& CompressedFileName() const noexcept { return compressedFileName_; }
    void SetCompressedFileName(const cl::ustring& value);

    bool Empty() const noexcept { return compressed_.Size() == 0; }
    // The stored bytes ("CompressedData" of a form resource): the zlib stream.
    cl::astring_view CompressedData() const noexcept { return compressed_.View(); }
    void SetCompressedData(cl::astring_view bytes);

    // Inflates the whole package into target at its position.
    void DeCompressToStream(cl::MemoryStream& target) const;
    // Builds the package from a loaded skin.
    void LoadFromSkinData(TbsSkinData& skinData);
    // Builds the package from a skin INI file and the BMP files of its folder;
    // nothing changes when the file is no skin INI.
    void LoadFromIniFile(const cl::ustring& fileName);
    // A *.skn file of an unknown version leaves the package empty.
    void LoadFromCompressFile(const cl::ustring& fileName);
    void SaveToCompressFile(const cl::ustring& fileName) const;
    // The *.skn form, read and written at the stream's position.
    void LoadFromCompressStream(cl::Stream& source);
    void SaveToCompressStream(cl::Stream& target) const;

private:
    void Deflate(cl::Stream& package);

    cl::ustring fileName_;
    cl::ustring compressedFileName_;
    cl::MemoryStream compressed_;
};

} // namespace skincore
