// The messages of a form that end its open menu: moving, sizing,
// activation changes, focus loss, cancelled modes and any mouse button
// pressed on the form or its frame.
#pragma once

namespace skinforms {

bool IsMenuCloseMessage(unsigned message) noexcept;

} // namespace skinforms
