/*
 * Holds one sound for the whole program: Play calls it when set and falls back on the system beep,
 * while Replace swaps it and returns the old one.
 */
#include "skin/controls/edits/RefusalBeep.h"

#include <windows.h>

#include <utility>

namespace skincontrols {

namespace {

RefusalBeep::Sound& InstalledRefusalSound() {
    static RefusalBeep::Sound sound;
    return sound;
}

} // namespace

void RefusalBeep::Play() {
    const Sound& sound = InstalledRefusalSound();
    if (sound)
        sound();
    else
        ::MessageBeep(0);
}

RefusalBeep::Sound RefusalBeep::Replace(Sound sound) {
    Sound previous = std::move(InstalledRefusalSound());
    InstalledRefusalSound() = std::move(sound);
    return previous;
}

} // namespace skincontrols
