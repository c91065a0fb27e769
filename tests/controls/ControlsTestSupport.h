// What the control-set tests share: an off-screen canvas to probe pixels on,
// and where screenshots go (below the build folder, never the source tree).
#pragma once

#include "classlib/gui/graphics/Bitmap.h"
#include "classlib/gui/graphics/Canvas.h"

#include <filesystem>
#include <memory>
#include <string>

namespace controlstest {

// A 24-bit bitmap filled with one colour.
inline std::unique_ptr<cl::TBitmap> FilledBitmap(int width, int height, cl::TColor color) {
    auto bitmap = std::make_unique<cl::TBitmap>(width, height, cl::pf24bit);
    bitmap->Canvas().Brush().SetColor(color);
    bitmap->Canvas().FillRect(cl::Rect(0, 0, width, height));
    return bitmap;
}

// The path of a screenshot, its folder made; Wine shows the Unix root as Z:.
inline std::string ScreenshotPath(const std::string& name) {
    std::string folder = ZYR_CONTROLS_SCREENSHOT_DIR;
    if (!folder.empty() && folder.front() == '/') folder = "Z:" + folder;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder + "/" + name;
}

} // namespace controlstest
