// The parameters of one transition: how long it runs, the grid it is computed
// on, how often it tiles, which effect draws it and how that effect is turned.
// It owns the picture that a bitmap-mask transition takes its mask from.
#pragma once

#include "classlib/core/components/TComponent.h"
#include "skin/core/bitmaps/SeBitmap.h"

#include <memory>

namespace skincore {

enum class TseRotation { krNone, krRotate90, krRotate180, krRotate270 };
using enum TseRotation;

inline const cl::ustring RandomEffectName = u"[ RANDOM ] - Random selection";
inline const cl::ustring BitmapEffectName = u"[ BITMAP ] - Bitmap Animation";

class TseAnimationRec : public cl::TComponent {
    CL_CLASS(TseAnimationRec, cl::TComponent)
public:
    explicit TseAnimationRec(cl::TComponent* owner = nullptr);
    ~TseAnimationRec() override;

    bool Enabled() const noexcept { return enabled_; }
    void SetEnabled(bool value) noexcept { enabled_ = value; }
    // Milliseconds, kept within 50..9000.
    int Time() const noexcept { return time_; }
    void SetTime(int value) noexcept;
    // Pixels a grid cell, kept within 1..10.
    int Resolution() const noexcept { return resolution_; }
    void SetResolution(int value) noexcept;
    // Kept within 1..20.
    int TileCount() const noexcept { return tileCount_; }
    void SetTileCount(int value) noexcept;
    const cl::ustring& Effect() const noexcept { return effect_; }
    void SetEffect(cl::ustring value) { effect_ = std::move(value); }
    TseRotation Rotation() const noexcept { return rotation_; }
    void SetRotation(TseRotation value) noexcept { rotation_ = value; }
    // The mask picture of the bitmap animation; empty by default.
    const TseBitmap& Bitmap() const noexcept { return *bitmap_; }
    void SetBitmap(const TseBitmap& value);

    using cl::TPersistent::Assign;
    void Assign(const cl::TPersistent* source) override;

private:
    bool enabled_ = false;
    int time_ = 400;
    int resolution_ = 1;
    int tileCount_ = 1;
    cl::ustring effect_ = RandomEffectName;
    TseRotation rotation_ = krNone;
    std::unique_ptr<TseBitmap> bitmap_;
};

} // namespace skincore
