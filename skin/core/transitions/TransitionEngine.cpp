/*
 * Plays picture transitions from a fixed table of slots. StartAnimation picks an effect, sizes a
 * cell grid from the from-image, allocates that effect's buffers and switches the driver's timer
 * on. Each tick DoMultiTimer hands every slot to StepAnimation, which copies the from-image into
 * Work, lets the renderer for the effect's kind bring in the to-image, and sends Work to the
 * canvas. At 100 percent, or once the canvas is gone, StopAnimation drops the buffers and updates
 * the timer. The table, driver and random generator are unlocked function statics, so calls must
 * not overlap between threads.
 */
#include "skin/core/transitions/TransitionEngine.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/core/components/LibraryPumpScope.h"
#include "classlib/text/Numbers.h"
#include "skin/core/pixels/PixelRoutines.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <random>

namespace skincore {
namespace {

// The table never moves or grows, so a slot reference held across StopAnimation or a nested tick
// stays valid.
std::array<TseAnimationSlot, AnimationSlotCount>& Slots() {
    static std::array<TseAnimationSlot, AnimationSlotCount> slots;
    return slots;
}

// The default driver is created at the first request, even when that request comes from
// SetEngineDriver, which then returns it as the previous one.
std::unique_ptr<TseEngineDriver>& DriverHolder() {
    static std::unique_ptr<TseEngineDriver> driver = CreateDefaultEngineDriver();
    return driver;
}

std::mt19937& Random() {
    static std::mt19937 generator(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

bool ValidSlot(int slot) noexcept {
    return slot >= 0 && slot < AnimationSlotCount;
}

bool HasPixels(const TseBitmap* image) noexcept {
    return image && !image->Empty() && image->Width() > 0 && image->Height() > 0;
}

// For a quarter turn the effect works on a grid Rows wide and Cols high, so callers swap the two
// sizes and use Rows as the stride.
bool TurnedQuarter(TseRotation rotation) noexcept {
    return rotation == krRotate90 || rotation == krRotate270;
}

// Must follow each change of Active: the table is asked again each time, so the timer stops only
// when the last running slot has ended.
void UpdateTimer() {
    EngineDriver().SetTimerEnabled(AnySlotActive());
}

TseProcItem* ChooseItem(const TseAnimationRec& animation) {
    TseProcList& list = ProcList();
    if (animation.Effect() == RandomEffectName) {
        // An empty list has to leave here, since the distribution's range would otherwise be 0 to
        // -1, which the standard does not allow.
        if (list.Count() == 0) return nullptr;
        std::uniform_int_distribution<int> pick(0, list.Count() - 1);
        return list.FindByName(list.Items(pick(Random())).Name());
    }
    return list.FindByName(animation.Effect());
}

// Byte k of both masks is the blue of the k-th pixel of the picture stretched
// (nearest pixel) over the grid, turned for the quarter rotations.
void LoadBitmapMask(TseAnimationSlot& s) {
    const bool turned = TurnedQuarter(s.Animation->Rotation());
    const int gridW = turned ? s.Rows : s.Cols;
    const int gridH = turned ? s.Cols : s.Rows;
    const TseBitmap& picture = s.Animation->Bitmap();
    // Both masks then stay zero, and the lift in RenderBitmapMask alone sets one even opacity for
    // the whole grid.
    if (picture.Empty()) return;
    const TseColor* pixels = picture.Bits();
    for (int k = 0; k < s.MaskSize; ++k) {
        // The product is widened to 64 bits before dividing. In a grid 4 wide over a picture 10
        // wide, column 3 reads pixel 3 * 10 / 4 = 7; the result stays below the picture's width
        // because the column is below gridW.
        const int sx = static_cast<int>(static_cast<std::int64_t>(k % gridW) * picture.Width() / gridW);
        const int sy = static_cast<int>(static_cast<std::int64_t>(k / gridW) * picture.Height() / gridH);
        // MaskB keeps the picture's values for the whole run, while MaskA is computed anew from it
        // on each frame.
        s.MaskA[static_cast<std::size_t>(k)] = s.MaskB[static_cast<std::size_t>(k)] =
            static_cast<std::uint8_t>(bsBlue(pixels[sx + sy * picture.Width()]));
    }
}

// Cols and Rows must be set already, and Item too unless bitmapMask is true.
void AllocateBuffers(TseAnimationSlot& s, bool bitmapMask) {
    const auto cells = static_cast<std::size_t>(s.Cols) * static_cast<std::size_t>(s.Rows);
    if (bitmapMask) {
        s.MaskSize = static_cast<int>(cells);
        s.MaskA.assign(cells, 0);
        s.MaskB.assign(cells, 0);
        LoadBitmapMask(s);
        return;
    }
    switch (s.Item->Kind()) {
    case pkFade:
        s.MaskSize = static_cast<int>(cells);
        s.MaskA.assign(cells, 0);
        // Without rotation the effect draws straight into MaskA, so the second mask is needed only
        // for a turn.
        if (s.Animation->Rotation() != krNone) s.MaskB.assign(cells, 0);
        break;
    case pkSlide:
        s.MaskSize = static_cast<int>(cells * 6);
        s.SlideMap.assign(cells, TseSlideCell{});
        break;
    // A manual effect paints on Work itself and needs no grid buffer.
    case pkManual:
        break;
    }
}

// Leaves Active alone, so callers clear it themselves. With Work gone, StepAnimation and
// StopAnimation return early for this slot.
void FreeBuffers(TseAnimationSlot& s) noexcept {
    s.MaskA = {};
    s.MaskB = {};
    s.SlideMap = {};
    s.MaskSize = 0;
    s.Work.reset();
}

// The mask stretched into ToImage's alpha in every tile, key-colour pixels
// cleared, and ToImage blended into Work.
void ApplyMask(TseAnimationSlot& s) {
    const int res = s.Animation->Resolution();
    const int tiles = s.Animation->TileCount();
    // This is the caller's bitmap: its alpha bytes are overwritten on each frame and are not
    // restored afterwards.
    TseBitmap& to = *s.ToImage;
    TseColor* pixels = to.Bits();
    for (int ty = 0; ty < tiles; ++ty)
        for (int tx = 0; tx < tiles; ++tx) {
            // Tiles lie res * Cols pixels apart and may reach past the image. With width 100,
            // resolution 3 and 2 tiles, Cols is 17, so the second tile spans 51 to 102 and
            // StretchMaskToAlpha clips it at 100.
            const int left = tx * res * s.Cols;
            const int top = ty * res * s.Rows;
            StretchMaskToAlpha(pixels, to.Width(), to.Height(), s.MaskA.data(), s.Cols, s.Rows,
                               cl::TRect{left, top, left + res * s.Cols, top + res * s.Rows});
        }
    // Has to come after the stretch, which writes alpha without regard to colour and would make
    // key-colour pixels visible again.
    PixelRoutines().ClearKeyAlpha(pixels, to.Width() * to.Height(), TransparentKey);
    to.SetAlphaBlend(true);
    to.Draw(*s.Work, 0, 0);
}

void RenderFadeMask(TseAnimationSlot& s, std::uint8_t percent) {
    const int cols = s.Cols;
    const int rows = s.Rows;
    const TseRotation rotation = s.Animation->Rotation();
    if (rotation == krNone) {
        // Each frame starts from a blank mask, so nothing drawn for an earlier percent remains.
        std::fill(s.MaskA.begin(), s.MaskA.end(), 0);
        s.Item->Proc().Fade(s.MaskA.data(), cols, rows, percent);
    } else {
        std::fill(s.MaskB.begin(), s.MaskB.end(), 0);
        // The effect draws unturned into MaskB, on swapped sizes for a quarter turn; the loop
        // below then moves each cell to its turned place in MaskA.
        if (TurnedQuarter(rotation))
            s.Item->Proc().Fade(s.MaskB.data(), rows, cols, percent);
        else
            s.Item->Proc().Fade(s.MaskB.data(), cols, rows, percent);
        auto& a = s.MaskA;
        const auto& b = s.MaskB;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < cols; ++x) {
                switch (rotation) {
                case krRotate90:
                    // With cols 3 and rows 2, the effect's first cell b[0] lands in a[3], the
                    // bottom left of the image grid.
                    a[x + cols * (rows - 1 - y)] = b[y + rows * x];
                    break;
                case krRotate180:
                    a[(cols - 1 - x) + cols * (rows - 1 - y)] = b[x + cols * y];
                    break;
                // krNone was handled above, so only krRotate270 arrives here.
                default:
                    a[(cols - 1 - x) + cols * y] = b[y + rows * x];
                    break;
                }
            }
    }
    ApplyMask(s);
}

void RenderBitmapMask(TseAnimationSlot& s, std::uint8_t percent) {
    const int cols = s.Cols;
    const int rows = s.Rows;
    // Runs from -255 at 0 percent through 0 at 50 to 255 at 100, so every cell starts transparent
    // and ends opaque, brighter blues appearing first.
    const int lift = cl::MulDiv(510, percent, 100) - 255;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            int index = x + cols * y;
            switch (s.Animation->Rotation()) {
            case krRotate90:
                index = y + rows * x;
                break;
            case krRotate180:
                index = (cols - 1 - x) + cols * (rows - 1 - y);
                break;
            case krRotate270:
                index = (rows - 1 - y) + rows * x;
                break;
            case krNone:
                break;
            }
            // The sum is clamped as an int, before the cast could wrap it. At 80 percent the lift
            // is 153: a blue of 100 gives 253, and 200 is capped at 255.
            s.MaskA[x + cols * y] = static_cast<std::uint8_t>(std::clamp(s.MaskB[index] + lift, 0, 255));
        }
    ApplyMask(s);
}

// Entry E of the map for cell (i, j) and the cell its pixels come from, as the
// rotation turns the effect's picture.
void SlideSource(const TseAnimationSlot& s, int i, int j, const TseSlideCell*& entry, int& col, int& row) {
    const int cols = s.Cols;
    const int rows = s.Rows;
    switch (s.Animation->Rotation()) {
    case krNone:
        entry = &s.SlideMap[i + cols * j];
        col = entry->Col;
        row = entry->Row;
        break;
    case krRotate90:
        // The entry lookup and the source cell must be turned by matching formulas. An entry that
        // names its own place, Col = j and Row = cols - 1 - i, then yields (i, j) again, so an
        // unmoved cell stays put; the other rotations keep the same rule.
        entry = &s.SlideMap[j + rows * (cols - 1 - i)];
        col = cols - 1 - entry->Row;
        row = entry->Col;
        break;
    case krRotate180:
        entry = &s.SlideMap[(cols - 1 - i) + cols * (rows - 1 - j)];
        col = cols - 1 - entry->Col;
        row = rows - 1 - entry->Row;
        break;
    case krRotate270:
        entry = &s.SlideMap[(rows - 1 - j) + rows * i];
        col = entry->Row;
        row = rows - 1 - entry->Col;
        break;
    }
}

void RenderSlideMap(TseAnimationSlot& s, std::uint8_t percent) {
    // Entries the effect does not write on this frame fall back to the default cell instead of
    // keeping the last frame's move.
    std::fill(s.SlideMap.begin(), s.SlideMap.end(), TseSlideCell{});
    if (TurnedQuarter(s.Animation->Rotation()))
        s.Item->Proc().Slide(s.SlideMap.data(), s.Rows, s.Cols, percent);
    else
        s.Item->Proc().Slide(s.SlideMap.data(), s.Cols, s.Rows, percent);
    TseBitmap& to = *s.ToImage;
    TseBitmap& work = *s.Work;
    const TseColor* src = to.Bits();
    TseColor* dst = work.Bits();
    const int tiles = s.Animation->TileCount();
    // One more than the even share, so the tiles also cover the division's remainder: 100 pixels
    // in 3 tiles gives 34 each, 102 in all.
    const int tileW = work.Width() / tiles + 1;
    const int tileH = work.Height() / tiles + 1;
    const int r = s.Animation->Resolution();
    const auto blend = PixelRoutines().BlendPixel;
    for (int ty = 0; ty < tiles; ++ty)
        for (int tx = 0; tx < tiles; ++tx)
            for (int j = 0; j < s.Rows; ++j)
                for (int i = 0; i < s.Cols; ++i) {
                    const TseSlideCell* entry = nullptr;
                    int col = 0;
                    int row = 0;
                    SlideSource(s, i, j, entry, col, row);
                    // Only the low byte counts: 0 leaves the from-image showing, 255 copies the
                    // pixel, and values between serve as its alpha in the blend.
                    const int flag = entry->Flag & 0xFF;
                    if (flag == 0) continue;
                    // Both loops include r, so a cell paints r + 1 pixels each way and reaches one
                    // pixel into its right and lower neighbours; cells drawn later paint over that
                    // edge.
                    for (int v = 0; v <= r; ++v)
                        for (int u = 0; u <= r; ++u) {
                            const int dx = tx * tileW + i * r + u;
                            const int dy = ty * tileH + j * r + v;
                            const int sx = col * r + tx * tileW + u;
                            const int sy = row * r + ty * tileH + v;
                            // The target is tested against both bitmaps because the to-image and
                            // Work, which has the from-image's size, may differ.
                            if (dx < 0 || dy < 0 || dx >= to.Width() || dy >= to.Height() || dx >= work.Width() ||
                                dy >= work.Height())
                                continue;
                            if (sx < 0 || sy < 0 || sx >= to.Width() || sy >= to.Height()) continue;
                            // Keeps the source within its own tile, so a moving cell does not
                            // bring in pixels from further tiles.
                            if (sx < tx * tileW || sx > (tx + 1) * tileW || sy < ty * tileH || sy > (ty + 1) * tileH)
                                continue;
                            const TseColor pixel = src[sx + sy * to.Width()];
                            if (bsAlpha(pixel) == 0) continue;
                            TseColor& out = dst[dx + dy * work.Width()];
                            out = flag == 255 ? pixel : blend((pixel & kRgbMask) | (TseColor(flag) << 24), out);
                        }
                }
}

void RenderManual(TseAnimationSlot& s, std::uint8_t percent) {
    TseBitmap& to = *s.ToImage;
    // Done before the effect runs, so it receives a to-image whose key-colour pixels already have
    // zero alpha.
    PixelRoutines().ClearKeyAlpha(to.Bits(), to.Width() * to.Height(), TransparentKey);
    s.Item->Proc().Manual(*s.Work, to, *s.Animation, percent);
}

void StepAnimation(int slot) {
    TseAnimationSlot& s = Slots()[static_cast<std::size_t>(slot)];
    if (!s.Active || !s.ToImage || !s.FromImage || !s.Work) return;
    if (!s.Canvas->Alive()) {
        StopAnimation(slot, false);
        return;
    }
    // The clock advances before the re-entry test: a tick arriving while this slot is still
    // drawing skips its frame but not its time.
    s.Clock += static_cast<float>(EngineTickMs);
    if (s.InStep) return;
    s.InStep = true;
    // Clears the flag on every exit, exceptions included. It refers to the table's slot, not to
    // Work, so it still holds after StopAnimation below.
    const auto stepDone = cl::MakeScopeGuard([&s] { s.InStep = false; });
    // With a time of 400, the first tick gives 20.01 / 400, or 5 percent, and the twentieth
    // reaches 100. Rounding can end long runs slightly early: at 9000 the clock value 8960.01 is
    // 99.56 percent and becomes 100.
    const double ratio = static_cast<double>(s.Clock) / s.Animation->Time() * 100.0;
    const auto percent = static_cast<std::uint8_t>(std::min(100, RoundHalfEven(ratio)));
    // The renderers paint over what Work holds, so without this fresh copy successive frames would
    // pile up.
    PixelRoutines().BitmapCopyRect(*s.Work, cl::TRect{0, 0, s.Work->Width(), s.Work->Height()}, *s.FromImage, 0, 0);
    // StartAnimation activates a slot without an item only for the bitmap animation.
    if (!s.Item)
        RenderBitmapMask(s, percent);
    else if (s.Item->Kind() == pkFade)
        RenderFadeMask(s, percent);
    else if (s.Item->Kind() == pkSlide)
        RenderSlideMap(s, percent);
    else
        RenderManual(s, percent);
    s.Canvas->DrawFrame(*s.Work, s.X, s.Y);
    // The full frame was drawn just above, so no final drawing is asked for.
    if (percent == 100) StopAnimation(slot, false);
}

} // namespace

int StartAnimation(TseFrameTarget& canvas, int x, int y, TseBitmap* fromImage, TseBitmap* toImage,
                   const TseAnimationRec& animation, int slot) {
    auto& slots = Slots();
    if (slot == -1) {
        const auto free = std::find_if(slots.begin(), slots.end(), [](const TseAnimationSlot& s) { return !s.Active; });
        if (free == slots.end()) return -1;
        slot = static_cast<int>(free - slots.begin());
    } else if (!ValidSlot(slot)) {
        return -1;
    }
    StopAnimation(slot, false);
    TseAnimationSlot& s = slots[static_cast<std::size_t>(slot)];
    FreeBuffers(s);
    s.Active = false;
    // Only the address is kept: animation, both images and the canvas must outlive the run.
    // StopAnimationsOf ends the runs of parameters that are about to go.
    s.Animation = &animation;
    s.ToImage = toImage;
    s.FromImage = fromImage;
    s.Item = nullptr;
    if (!HasPixels(fromImage) || !HasPixels(toImage)) return slot;
    const bool bitmapMask = animation.Effect() == BitmapEffectName;
    if (!bitmapMask) {
        s.Item = ChooseItem(animation);
        // The slot index is still returned, but Active stays false, so IsAnimationActive tells
        // whether the run began.
        if (!s.Item || !s.Item->Proc().Assigned()) return slot;
    }
    s.Work = std::make_unique<TseBitmap>();
    s.Work->SetSize(fromImage->Width(), fromImage->Height());
    // The added cell covers what the integer divisions drop and keeps the count at 1 or more:
    // width 100, resolution 3 and one tile give 34 cells, or 102 pixels. The setters' lower limit
    // of 1 keeps both divisors above zero.
    s.Cols = fromImage->Width() / animation.Resolution() / animation.TileCount() + 1;
    s.Rows = fromImage->Height() / animation.Resolution() / animation.TileCount() + 1;
    AllocateBuffers(s, bitmapMask);
    // The small offset lifts exact halves: with a time of 4000, the first tick is 0.50025 percent
    // and rounds to 1, where 0.5 would round to the even 0.
    s.Clock = 0.01f;
    // Set only after Work and the buffers exist, so an exception while allocating leaves the slot
    // stopped.
    s.Active = true;
    s.InStep = false;
    s.Canvas = &canvas;
    s.X = x;
    s.Y = y;
    UpdateTimer();
    return slot;
}

void StopAnimation(int slot, bool drawFinal) {
    if (!ValidSlot(slot)) return;
    TseAnimationSlot& s = Slots()[static_cast<std::size_t>(slot)];
    if (!s.Active || !s.ToImage || !s.FromImage || !s.Work) return;
    if (drawFinal && s.Canvas && s.Canvas->Alive()) {
        // Has to precede FreeBuffers, which destroys Work.
        s.ToImage->SetAlphaBlend(true);
        s.ToImage->Draw(*s.Work, 0, 0);
        s.Canvas->DrawFrame(*s.Work, s.X, s.Y);
    }
    FreeBuffers(s);
    s.Active = false;
    // Active must be false by now, or this slot would keep the timer running.
    UpdateTimer();
}

bool IsAnimationActive(int slot) {
    return ValidSlot(slot) && Slots()[static_cast<std::size_t>(slot)].Active;
}

void StopAnimationsOf(const TseAnimationRec& animation) {
    // Records are matched by address, not content. Ended slots keep their old pointer, but
    // StopAnimation ignores them.
    for (int slot = 0; slot < AnimationSlotCount; ++slot)
        if (AnimationSlot(slot).Animation == &animation) StopAnimation(slot, false);
}

void ExecuteAnimation(TseFrameTarget& canvas, int x, int y, TseBitmap* fromImage, TseBitmap* toImage,
                      const TseAnimationRec& animation) {
    // If the table is full the result is -1, which counts as inactive, so the wait ends at once,
    // as it does for a slot that was not started.
    const int slot = StartAnimation(canvas, x, y, fromImage, toImage, animation, -1);
    // One hold for the whole wait: a hold that ended with each round would ask
    // the release queue for a turn every round, and that message, always
    // waiting, would keep the tick's timer from ever coming.
    const cl::LibraryPumpScope wait;
    while (IsAnimationActive(slot)) EngineDriver().Pump();
}

bool AnySlotActive() {
    const auto& slots = Slots();
    return std::any_of(slots.begin(), slots.end(), [](const TseAnimationSlot& s) { return s.Active; });
}

void DoMultiTimer() {
    for (int slot = 0; slot < AnimationSlotCount; ++slot) StepAnimation(slot);
}

const TseAnimationSlot& AnimationSlot(int slot) {
    // An index outside the table, negative ones included after the cast, throws std::out_of_range.
    return Slots().at(static_cast<std::size_t>(slot));
}

TseEngineDriver& EngineDriver() {
    return *DriverHolder();
}

std::unique_ptr<TseEngineDriver> SetEngineDriver(std::unique_ptr<TseEngineDriver> driver) {
    // driver must not be null, as it is used on the next line. The new driver takes over the
    // current timer state, so running transitions go on under it.
    std::swap(DriverHolder(), driver);
    DriverHolder()->SetTimerEnabled(AnySlotActive());
    return driver;
}

void StretchMaskToAlpha(TseColor* pixels, int width, int height, const std::uint8_t* mask, int maskCols, int maskRows,
                        const cl::TRect& rect) {
    // The unclipped size sets the scale, so a rectangle partly outside the image is cut off rather
    // than squeezed.
    const int w = rect.Right - rect.Left;
    const int h = rect.Bottom - rect.Top;
    const int left = std::max(rect.Left, 0);
    const int top = std::max(rect.Top, 0);
    const int right = std::min(rect.Right, width);
    const int bottom = std::min(rect.Bottom, height);
    if (w <= 0 || h <= 0 || right <= left || bottom <= top) return;
    // Mask cells per pixel in 16.16 form: 4 cells over 8 pixels step by 32768, so pixels 0 and 1
    // read cell 0 and pixel 7 reads cell 3. Truncating the step keeps a walk from 0 inside the
    // mask.
    const std::int64_t sx = static_cast<std::int64_t>(maskCols) * 65536 / w;
    const std::int64_t sy = static_cast<std::int64_t>(maskRows) * 65536 / h;
    // Skips the part of the mask that lies left of the image; it is 0 when rect.Left is not
    // negative.
    const std::int64_t startX = cl::MulDiv(maskCols * (left - rect.Left), 65535, w);
    std::int64_t fy = cl::MulDiv(maskRows * (top - rect.Top), 65535, h);
    for (int y = top; y < bottom; ++y, fy += sy) {
        const std::uint8_t* maskRow = mask + (fy >> 16) * maskCols;
        std::int64_t fx = startX;
        auto* row = reinterpret_cast<std::uint8_t*>(pixels + static_cast<std::ptrdiff_t>(y) * width);
        for (int x = left; x < right; ++x, fx += sx) row[x * 4 + 3] = maskRow[fx >> 16];
    }
}

} // namespace skincore
