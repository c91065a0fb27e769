/*
 * Holds one entry of a skin collection: an owned skin package, its names and the two file names it
 * can be loaded from. While the owning component is designed and not loading, a file name setter
 * keeps the bare name and loads the package at once; otherwise it only stores the string.
 */
#include "skin/core/data/TbsSkinListItem.h"

#include "classlib/core/collections/TCollection.h"
#include "classlib/io/Paths.h"
#include "classlib/text/StrUtils.h"

namespace skincore {

TbsSkinListItem::TbsSkinListItem(cl::TCollection* collection)
    : cl::TCollectionItem(collection), skin_(new TbsCompressedStoredSkin()) {
    Name = u"bsSkin" + cl::IntToStr(Index());
}

bool TbsSkinListItem::ListDesigning() const {
    // Without a collection, or with an owner that is not a TComponent, the cast gives null and the
    // answer is false.
    const auto* list = dynamic_cast<const cl::TComponent*>(Collection() ? Collection()->Owner() : nullptr);
    return list != nullptr && list->ComponentState().Contains(cl::csDesigning) && !list->IsLoading();
}

void TbsSkinListItem::SetFileName(const cl::ustring& value) {
    if (ListDesigning()) {
        fileName_ = cl::ExtractFileName(value);
        skin_->LoadFromIniFile(value);
    } else {
        fileName_ = value;
    }
}

void TbsSkinListItem::SetCompressedFileName(const cl::ustring& value) {
    if (ListDesigning()) {
        compressedFileName_ = cl::ExtractFileName(value);
        skin_->LoadFromCompressFile(value);
    } else {
        compressedFileName_ = value;
    }
}

void TbsSkinListItem::Assign(const cl::TPersistent* source) {
    const auto* item = dynamic_cast<const TbsSkinListItem*>(source);
    if (item == nullptr) {
        cl::TCollectionItem::Assign(source);
        return;
    }
    Description = item->Description;
    Name = item->Name;
    // Copied past the setters, which would load the files on a designed list.
    fileName_ = item->fileName_;
    compressedFileName_ = item->compressedFileName_;
    skin_->SetCompressedData(item->skin_->CompressedData());
}

} // namespace skincore
