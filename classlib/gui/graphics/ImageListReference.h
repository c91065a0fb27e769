// A control's reference to an image list it does not own: it follows the
// list's changes through a change link and forgets the list when it is freed
// (the control passes its removal notices on). OnChange runs after either.
#pragma once

#include "classlib/core/collections/TChangeLink.h"
#include "classlib/core/components/EventHandler.h"
#include "classlib/core/components/TComponent.h"

#include <functional>

namespace cl {

class TCustomImageList;

class ImageListReference {
public:
    explicit ImageListReference(TComponent& owner);
    ImageListReference(const ImageListReference&) = delete;
    ImageListReference& operator=(const ImageListReference&) = delete;
    ~ImageListReference();

    TCustomImageList* Get() const noexcept { return images_; }
    void Set(TCustomImageList* images);
    // The owner's Notification: true when it was about this list.
    bool Notification(TComponent* component, TOperation operation);

    cl::EventHandler<void()> OnChange{u"OnChange"};

private:
    void Changed();

    TComponent& owner_;
    TCustomImageList* images_ = nullptr; // not owned
    TChangeLink link_;
};

} // namespace cl
