// The quick buttons of a skinned form's caption. A change of a button repaints
// the caption, except while the form component is loading or designed.
#pragma once

#include "classlib/core/collections/TCollection.h"

#include <functional>

namespace cl {
class TComponent;
} // namespace cl

namespace skinforms {

class TbsQuickButtonItem;

class TbsQuickButtonItems : public cl::TCollection {
    CL_CLASS(TbsQuickButtonItems, cl::TCollection)
public:
    TbsQuickButtonItems(cl::TComponent* form, std::function<void()> repaintCaption);

    TbsQuickButtonItem* Button(int index) const;
    TbsQuickButtonItem* AddButton();

    void Update(cl::TCollectionItem* item) override;

private:
    cl::TComponent* form_; // not owned
    std::function<void()> repaintCaption_;
};

} // namespace skinforms
