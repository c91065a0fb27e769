/*
 * Stores a transition's parameters, limits the numeric ones to ranges the engine can work with,
 * and gives each record a bitmap object of its own.
 */
#include "skin/core/transitions/TseAnimationRec.h"

#include <algorithm>

namespace skincore {

TseAnimationRec::TseAnimationRec(cl::TComponent* owner)
    : cl::TComponent(owner), bitmap_(std::make_unique<TseBitmap>()) {}

TseAnimationRec::~TseAnimationRec() = default;

void TseAnimationRec::SetTime(int value) noexcept {
    time_ = std::clamp(value, 50, 9000);
}

void TseAnimationRec::SetResolution(int value) noexcept {
    // The engine divides by this value and by the tile count, so neither may reach zero.
    resolution_ = std::clamp(value, 1, 10);
}

void TseAnimationRec::SetTileCount(int value) noexcept {
    tileCount_ = std::clamp(value, 1, 20);
}

void TseAnimationRec::SetBitmap(const TseBitmap& value) {
    // Handing a record its own picture changes nothing.
    if (&value == bitmap_.get()) return;
    auto copy = std::make_unique<TseBitmap>();
    if (!value.Empty()) copy->Assign(&value);
    // Replaced only once the copy is complete, so an exception leaves the old picture in place.
    bitmap_ = std::move(copy);
}

void TseAnimationRec::Assign(const cl::TPersistent* source) {
    const auto* other = dynamic_cast<const TseAnimationRec*>(source);
    if (!other) {
        cl::TComponent::Assign(source);
        return;
    }
    enabled_ = other->enabled_;
    // Copied without clamping, since the source's setters have already done it.
    time_ = other->time_;
    resolution_ = other->resolution_;
    tileCount_ = other->tileCount_;
    effect_ = other->effect_;
    rotation_ = other->rotation_;
    SetBitmap(*other->bitmap_);
}

} // namespace skincore
