// One skin of a skin list: a stored package (owned) with its name and the
// files it came from. Its package travels as the "Skin" property in the *.skn
// stream form.
#pragma once

#include "classlib/core/collections/TCollectionItem.h"
#include "classlib/core/components/TComponent.h"
#include "skin/core/data/TbsCompressedStoredSkin.h"

namespace skincore {

class TbsSkinListItem : public cl::TCollectionItem {
    CL_CLASS(TbsSkinListItem, cl::TCollectionItem)
public:
    // Named "bsSkin" and its index in the collection.
    explicit TbsSkinListItem(cl::TCollection* collection = nullptr);

    cl::ustring Description;
    cl::ustring Name;
    const cl::ustring& FileName() const noexcept { return fileName_; }
    void SetFileName(const cl::ustring& value);
    const cl::ustring& CompressedFileName() const noexcept { return compressedFileName_; }
    void SetCompressedFileName(const cl::ustring& value);
    TbsCompressedStoredSkin& Skin() noexcept { return *skin_; }
    const TbsCompressedStoredSkin& Skin() const noexcept { return *skin_; }

    void ReadSkin(cl::Stream& source) { skin_->LoadFromCompressStream(source); }
    void WriteSkin(cl::Stream& target) const { skin_->SaveToCompressStream(target); }

    cl::ustring DisplayName() const override { return Name; }
    void Assign(const cl::TPersistent* source) override;

private:
    // True while the owning skin list is designed and not being loaded.
    bool ListDesigning() const;

    cl::ComponentPtr<TbsCompressedStoredSkin> skin_;
    cl::ustring fileName_;
    cl::ustring compressedFileName_;
};

} // namespace skincore
