// Move-only ownership of theme data opened through the bound theme library:
// closed on destruction or Reset, whether themes are still active or not.
#pragma once

#include "controls/theme/ThemeLibrary.h"

#include <utility>

namespace nx {

class ThemeData {
public:
    ThemeData() noexcept = default;
    explicit ThemeData(HTHEME theme) noexcept : theme_(theme) {}
    ThemeData(const ThemeData&) = delete;
    ThemeData& operator=(const ThemeData&) = delete;
    ThemeData(ThemeData&& other) noexcept : theme_(std::exchange(other.theme_, nullptr)) {}
    ThemeData& operator=(ThemeData&& other) noexcept {
        if (this != &other) Reset(std::exchange(other.theme_, nullptr));
        return *this;
    }
    ~ThemeData() { Reset(); }

    HTHEME Get() const noexcept { return theme_; }
    explicit operator bool() const noexcept { return theme_ != nullptr; }
    void Reset(HTHEME theme = nullptr) noexcept {
        const HTHEME old = std::exchange(theme_, theme);
        if (old && old != theme) ThemeLibrary::Instance().Close(old);
    }

private:
    HTHEME theme_ = nullptr;
};

} // namespace nx
