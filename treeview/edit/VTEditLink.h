// What the tree asks of an in-place editor: an edit link prepares its editor
// over a cell, starts, ends or cancels the edit and keeps the editor where
// the cell is. The tree holds the running edit's link; an editor may hold it
// too, so a link lives as long as either needs it. The edit events come
// with it.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/geometry/Geometry.h"
#include "classlib/gui/window/Messages.h"
#include "treeview/core/VTreeTypes.h"

#include <functional>
#include <memory>

namespace tv {

class TBaseVTree;

class IVTEditLink {
public:
    virtual ~IVTEditLink() = default;

    // True when the editor is shown and has the focus.
    virtual bool BeginEdit() = 0;
    // True when the edit ended without taking the text.
    virtual bool CancelEdit() = 0;
    // True when the edit ended and its text was handed back.
    virtual bool EndEdit() = 0;
    virtual cl::TRect GetBounds() = 0;
    // False refuses the cell; the tree then starts no edit.
    virtual bool PrepareEdit(TBaseVTree& tree, PVNode node, TColumnIndex column) = 0;
    virtual void ProcessMessage(cl::TMessage& message) = 0;
    virtual void SetBounds(cl::TRect r) = 0;
};

using TVTEditLinkPtr = std::shared_ptr<IVTEditLink>;

using TVTEditingEvent = cl::EventHandler<void(TBaseVTree& sender, PVNode node, TColumnIndex column, bool& allowed)>;
using TVTCreateEditorEvent =
    cl::EventHandler<void(TBaseVTree& sender, PVNode node, TColumnIndex column, TVTEditLinkPtr& editLink)>;
using TVTEditChangeEvent = cl::EventHandler<void(TBaseVTree& sender, PVNode node, TColumnIndex column)>;
using TVTEditCancelEvent = cl::EventHandler<void(TBaseVTree& sender, TColumnIndex column)>;

} // namespace tv
