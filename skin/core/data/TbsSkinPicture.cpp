#include "skin/core/data/TbsSkinPicture.h"

#include "classlib/io/MemoryStream.h"

void TbsSkinPicture::LoadFromStream(cl::Stream& source) {
    bmp_ = cl::Bmp::LoadFromStream(source);
}

void TbsSkinPicture::SaveToStream(cl::Stream& target) const {
    bmp_.SaveToStream(target);
}

void TbsSkinPicture::LoadFromFile(const cl::ustring& fileName) {
    cl::MemoryStream file;
    file.LoadFromFile(fileName);
    LoadFromStream(file);
}

void TbsSkinPicture::SaveToFile(const cl::ustring& fileName) const {
    cl::MemoryStream file;
    SaveToStream(file);
    file.SaveToFile(fileName);
}
