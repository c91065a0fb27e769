/*
 * Answers the language name from an override while one is set, otherwise from the platform's
 * answer, asked for once and then kept.
 */
#include "classlib/sys/Platform.h"

#include <mutex>

namespace cl {

namespace {

std::mutex& OverrideLock() {
    static std::mutex lock;
    return lock;
}

ustring& LanguageOverride() {
    static ustring name;
    return name;
}

} // namespace

ustring LocaleLanguageName() {
    {
        std::lock_guard<std::mutex> guard(OverrideLock());
        // The copy is made under the lock, so a concurrent set cannot change it midway.
        if (!LanguageOverride().empty()) return LanguageOverride();
    }
    static const ustring platform = PlatformLocaleLanguageName();
    return platform;
}

void SetLocaleLanguageNameForTests(ustring name) {
    std::lock_guard<std::mutex> guard(OverrideLock());
    LanguageOverride() = std::move(name);
}

} // namespace cl
