// The transition engine: up to 201 transitions at once, each in a slot of a
// fixed table, stepped together by one 20 ms tick. Every tick adds exactly
// 20 ms to each slot's clock, so a transition of a given time always has the
// same frames. Main thread only.
#pragma once

#include "skin/core/bitmaps/SeBitmap.h"
#include "skin/core/transitions/TseAnimationRec.h"
#include "skin/core/transitions/TseFrameTarget.h"
#include "skin/core/transitions/TseProcList.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace skincore {

constexpr int AnimationSlotCount = 201;
constexpr int EngineTickMs = 20;

struct TseAnimationSlot {
    int Cols = 0;
    int Rows = 0;
    int MaskSize = 0;
    std::vector<std::uint8_t> MaskA; // the opacity mask as the image lies
    std::vector<std::uint8_t> MaskB; // the mask as the effect drew it, turned; or the stored picture's
    std::vector<TseSlideCell> SlideMap;
    bool Active = false;
    bool InStep = false;
    float Clock = 0;
    const TseAnimationRec* Animation = nullptr; // not owned
    TseBitmap* ToImage = nullptr; // not owned
    TseBitmap* FromImage = nullptr; // not owned
    std::unique_ptr<TseBitmap> Work;
    TseProcItem* Item = nullptr; // in the registry
    TseFrameTarget* Canvas = nullptr; // not owned
    int X = 0;
    int Y = 0;
};

// Slot -1 takes the first free slot. Returns the slot index, or -1 when no
// slot is free or the given slot lies outside the table. A slot still running
// is stopped (its buffers freed) before it is reused. When an image is
// missing or empty, or the effect is unknown, the slot is returned without
// being started.
int StartAnimation(TseFrameTarget& canvas, int x, int y, TseBitmap* fromImage, TseBitmap* toImage,
                   const TseAnimationRec& animation, int slot = -1);
// With drawFinal the to-image is blended over the from-image and put on the
// target once more. Slots outside the table or not running are left alone.
void StopAnimation(int slot, bool drawFinal);
bool IsAnimationActive(int slot);
// Stops, without the final drawing, every slot that plays animation: its
// parameters or pictures are going away.
void StopAnimationsOf(const TseAnimationRec& animation);
// Starts a transition and lets the driver pump until it has ended.
void ExecuteAnimation(TseFrameTarget& canvas, int x, int y, TseBitmap* fromImage, TseBitmap* toImage,
                      const TseAnimationRec& animation);
bool AnySlotActive();
// One tick: a frame of every active slot.
void DoMultiTimer();
const TseAnimationSlot& AnimationSlot(int slot);

// The tick and pump in use; the platform's own unless replaced. Replacing it
// returns the previous one.
TseEngineDriver& EngineDriver();
std::unique_ptr<TseEngineDriver> SetEngineDriver(std::unique_ptr<TseEngineDriver> driver);
std::unique_ptr<TseEngineDriver> CreateDefaultEngineDriver();

// Stretches a MaskCols x MaskRows opacity grid into the alpha bytes of rect of
// a width x height pixel array (16.16 fixed-point steps); colours unchanged.
void StretchMaskToAlpha(TseColor* pixels, int width, int height, const std::uint8_t* mask, int maskCols, int maskRows,
                        const cl::TRect& rect);

} // namespace skincore
