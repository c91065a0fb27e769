// Rebinds the process-wide skin utilities with another loader for one scope;
// afterwards the next use binds the system's loader again.
#pragma once

#include "skin/core/platform/SkinUtilsPlatform.h"

class ScopedSkinUtils {
public:
    explicit ScopedSkinUtils(skincore::LibraryLoader& loader) {
        Stop();
        skincore::SkinUtilsBinding().Start(loader);
    }
    ~ScopedSkinUtils() { Stop(); }
    ScopedSkinUtils(const ScopedSkinUtils&) = delete;
    ScopedSkinUtils& operator=(const ScopedSkinUtils&) = delete;

private:
    static void Stop() {
        while (skincore::SkinUtilsBinding().Started()) skincore::SkinUtilsBinding().End();
    }
};
