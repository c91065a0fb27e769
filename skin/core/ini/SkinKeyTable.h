// How a skin element describes itself: one table row per INI key with the key's
// value form, the field it fills and the default a missing key gives. Loading,
// saving and listing the keys all walk the same rows, so they can never
// disagree about a key; the value after construction is the field's initialiser.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/geometry/Geometry.h"
#include "classlib/image/Color.h"
#include "skin/core/ini/SkinKeywords.h"

#include <initializer_list>
#include <span>
#include <variant>
#include <vector>

namespace cl {
class CustomIniFile;
}

namespace skincore {

// The value forms of skin INI keys.
enum class SkinValueKind {
    Integer,
    Colour,
    PictureIndex,
    String,
    Boolean,
    Rectangle,
    Point,
    FontStyles,
    Alignment,
    StretchType,
    MorphKind,
    InActiveEffect,
    Command
};

using SkinValue = std::variant<int, bool, cl::ustring, cl::TRect, cl::TPoint, cl::TFontStyles, cl::TAlignment,
                               TbsStretchType, TbsMorphKind, TbsInActiveEffect, TbsStdCommand>;

// Reads one key in its form; a missing key gives `missing`. Rectangles and
// points without digits in a field raise EConvertError.
SkinValue ReadSkinValue(const cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key,
                        SkinValueKind kind, const SkinValue& missing);
void WriteSkinValue(cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key, SkinValueKind kind,
                    const SkinValue& value);
// The text WriteSkinValue writes for value.
cl::ustring SkinValueText(SkinValueKind kind, const SkinValue& value);

// One row of a class's key table, without the field: what tests and tools see.
struct SkinKeyInfo {
    cl::ustring_view key;
    SkinValueKind kind;
    SkinValue missing;
};

// A field inside a value that C holds, for key-table fragments that several
// classes share: the row reaches the field through functions where a member
// pointer cannot name it.
template <class C, class T>
struct SkinReach {
    T& (*field)(C&);
    const T& (*read)(const C&);
};

template <class C, class... T>
using SkinMemberOf = std::variant<T C::*..., SkinReach<C, T>...>;

template <class C>
using SkinMember = SkinMemberOf<C, int, bool, cl::ustring, cl::TRect, cl::TPoint, cl::TFontStyles, cl::TAlignment,
                                TbsStretchType, TbsMorphKind, TbsInActiveEffect, TbsStdCommand>;

template <class C, class T>
T& SkinField(C& target, T C::*member) noexcept {
    return target.*member;
}
template <class C, class T>
const T& SkinField(const C& target, T C::*member) noexcept {
    return target.*member;
}
template <class C, class T>
T& SkinField(C& target, SkinReach<C, T> reach) noexcept {
    return reach.field(target);
}
template <class C, class T>
const T& SkinField(const C& target, SkinReach<C, T> reach) noexcept {
    return reach.read(target);
}

template <class C>
struct SkinKey {
    cl::ustring_view key;
    SkinValueKind kind;
    SkinMember<C> member;
    SkinValue missing;
};

// One table from runs of rows, for tables that splice in a fragment shared
// with other classes.
template <class C>
std::vector<SkinKey<C>> JoinSkinKeys(std::initializer_list<std::span<const SkinKey<C>>> runs) {
    std::vector<SkinKey<C>> keys;
    for (std::span<const SkinKey<C>> run : runs) keys.insert(keys.end(), run.begin(), run.end());
    return keys;
}

template <class C>
void ReadSkinKeys(C& target, std::span<const SkinKey<C>> keys, const cl::CustomIniFile& ini, cl::ustring_view section) {
    for (const SkinKey<C>& row : keys) {
        SkinValue value = ReadSkinValue(ini, section, row.key, row.kind, row.missing);
        std::visit(
            [&](auto member) {
                auto& field = SkinField(target, member);
                field = std::get<std::decay_t<decltype(field)>>(value);
            },
            row.member);
    }
}

template <class C>
void WriteSkinKeys(const C& source, std::span<const SkinKey<C>> keys, cl::CustomIniFile& ini,
                   cl::ustring_view section) {
    for (const SkinKey<C>& row : keys)
        std::visit(
            [&](auto member) { WriteSkinValue(ini, section, row.key, row.kind, SkinValue(SkinField(source, member))); },
            row.member);
}

template <class C>
void AppendSkinKeyInfos(std::vector<SkinKeyInfo>& infos, std::span<const SkinKey<C>> keys) {
    for (const SkinKey<C>& row : keys) infos.push_back({row.key, row.kind, row.missing});
}

// Every font of the rows takes fontName (the keys ending in "fontname") and
// grows by heightCorrection (the keys ending in "fontheight").
template <class C>
void ChangeSkinFonts(C& target, std::span<const SkinKey<C>> keys, cl::ustring_view fontName, int heightCorrection) {
    for (const SkinKey<C>& row : keys) {
        if (row.key.ends_with(u"fontname")) {
            if (const auto* member = std::get_if<cl::ustring C::*>(&row.member)) target.** member = fontName;
        } else if (row.key.ends_with(u"fontheight")) {
            if (const auto* member = std::get_if<int C::*>(&row.member)) target.** member += heightCorrection;
        }
    }
}

} // namespace skincore
