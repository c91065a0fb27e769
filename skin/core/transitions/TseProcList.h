// The registry of transition effects: each effect is a procedure of one kind
// (an opacity mask, a map of where pixels come from, or a whole frame) under a
// name that carries its kind as a prefix. One registry for the process; it
// owns its items.
#pragma once

#include "classlib/core/Exception.h"
#include "classlib/core/Types.h"
#include "skin/core/bitmaps/SeBitmap.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace skincore {

class TseAnimationRec;

enum class TseProcKind { pkFade, pkSlide, pkManual };
using enum TseProcKind;

// One cell of a slide map: flag 0 leaves the cell undrawn, 255 copies it, any
// other value blends with that opacity; Col and Row name the source cell.
struct TseSlideCell {
    std::uint16_t Flag;
    std::int16_t Col;
    std::int16_t Row;
};

using TseFadeProc = void (*)(std::uint8_t* mask, int width, int height, std::uint8_t percent);
using TseSlideProc = void (*)(TseSlideCell* map, int width, int height, std::uint8_t percent);
using TseManualProc = void (*)(TseBitmap& work, TseBitmap& toImage, const TseAnimationRec& animation,
                               std::uint8_t percent);

struct TseProc {
    TseFadeProc Fade = nullptr;
    TseSlideProc Slide = nullptr;
    TseManualProc Manual = nullptr;

    bool Assigned() const noexcept { return Fade || Slide || Manual; }
    bool operator==(const TseProc&) const = default;
};

class EProcItemError : public cl::Exception {
public:
    using cl::Exception::Exception;
};

class TseProcItem {
public:
    TseProcItem(cl::ustring name, TseProcKind kind, TseProc proc) : name_(std::move(name)), kind_(kind), proc_(proc) {}

    const cl::ustring& Name() const noexcept { return name_; }
    TseProcKind Kind() const noexcept { return kind_; }
    const TseProc& Proc() const noexcept { return proc_; }

private:
    cl::ustring name_;
    TseProcKind kind_;
    TseProc proc_;
};

class TseProcList {
public:
    int Count() const noexcept { return static_cast<int>(items_.size()); }
    TseProcItem& Items(int index) const { return *items_.at(static_cast<std::size_t>(index)); }
    // By full name, else by the name without its kind prefix; both regardless
    // of case. nullptr when neither matches.
    TseProcItem* FindByName(const cl::ustring& name) const;
    void Add(std::unique_ptr<TseProcItem> item) { items_.push_back(std::move(item)); }
    void Clear() noexcept { items_.clear(); }

private:
    std::vector<std::unique_ptr<TseProcItem>> items_;
};

// The process-wide registry; the catalogue's effects are in it from first use.
TseProcList& ProcList();

// Appends the effect as "[ FADE ] - name", "[ SLIDE ] - name" or
// "[ MANUAL ] - name". A procedure that is registered already raises
// EProcItemError.
void RegisterEffect(const cl::ustring& name, TseFadeProc proc);
void RegisterEffect(const cl::ustring& name, TseSlideProc proc);
void RegisterEffect(const cl::ustring& name, TseManualProc proc);

} // namespace skincore
