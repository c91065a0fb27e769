// A list of stored skin packages that skin data can pick from by index.
// Owns its items.
#pragma once

#include "classlib/core/collections/TCollection.h"
#include "classlib/core/components/TComponent.h"
#include "skin/core/data/TbsSkinListItem.h"

#include <memory>

namespace skincore {

class TbsCompressedSkinList : public cl::TComponent {
    CL_CLASS(TbsCompressedSkinList, cl::TComponent)
public:
    explicit TbsCompressedSkinList(cl::TComponent* owner = nullptr);

    cl::TCollection& Skins() noexcept { return *skins_; }
    const cl::TCollection& Skins() const noexcept { return *skins_; }
    // Copies the items of value.
    void SetSkins(const cl::TCollection& value) { skins_->Assign(&value); }
    int Count() const noexcept { return skins_->Count(); }
    TbsSkinListItem* Items(int index) const { return static_cast<TbsSkinListItem*>(skins_->Items(index)); }
    TbsSkinListItem* Add() { return static_cast<TbsSkinListItem*>(skins_->Add()); }

private:
    std::unique_ptr<cl::TCollection> skins_;
};

} // namespace skincore
