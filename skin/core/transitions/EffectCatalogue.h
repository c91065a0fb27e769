// The effects every transition can name, registered in one fixed order so
// that a random choice and the editor's list are the same on every run.
#pragma once

namespace skincore {

// Called once, by the registry on its first use.
void RegisterCatalogue();

} // namespace skincore
