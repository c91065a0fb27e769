/*
 * Creates the caption's buttons through a factory handed to the base collection and turns their
 * change reports into a call of the repaint callback, unless the form's state forbids it.
 */
#include "skin/forms/form/caption/TbsQuickButtonItems.h"

#include "classlib/core/components/TComponent.h"
#include "skin/forms/form/caption/TbsQuickButtonItem.h"

namespace skinforms {

TbsQuickButtonItems::TbsQuickButtonItems(cl::TComponent* form, std::function<void()> repaintCaption)
    : cl::TCollection(
          TbsQuickButtonItem::StaticClassInfo(),
          [](cl::TCollection* c) { return std::unique_ptr<cl::TCollectionItem>(new TbsQuickButtonItem(c)); }, form),
      form_(form), repaintCaption_(std::move(repaintCaption)) {}

TbsQuickButtonItem* TbsQuickButtonItems::Button(int index) const {
    // The cast holds because the factory makes nothing but TbsQuickButtonItem.
    return static_cast<TbsQuickButtonItem*>(Items(index));
}

TbsQuickButtonItem* TbsQuickButtonItems::AddButton() {
    return static_cast<TbsQuickButtonItem*>(Add());
}

void TbsQuickButtonItems::Update(cl::TCollectionItem*) {
    if (form_ == nullptr || form_->IsLoading()) return;
    const auto state = form_->ComponentState();
    // A form being destroyed gets no repaint either, since its caption may be partly gone.
    if (state.Contains(cl::csDesigning) || state.Contains(cl::csDestroying)) return;
    if (repaintCaption_) repaintCaption_();
}

} // namespace skinforms
