/*
 * Moves one skin value between INI text and a typed variant, choosing the reader or writer by the
 * value's kind. The templates that walk a class's key table call these functions once per row, so
 * the kind, the type in the variant and the type of the field must agree. A mismatch ends in
 * std::bad_variant_access, not in a conversion.
 */
#include "skin/core/ini/SkinKeyTable.h"

#include "classlib/io/CustomIniFile.h"
#include "classlib/io/MemIniFile.h"
#include "skin/core/ini/SkinIniValues.h"

namespace skincore {

// Only the three integer kinds and String pass missing on. From Boolean down, the called reader
// gets no default, so what it returns for an absent key stands.
SkinValue ReadSkinValue(const cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key,
                        SkinValueKind kind, const SkinValue& missing) {
    // There is no default label, so a compiler that checks switches over enumerations can point
    // out a newly added kind here.
    switch (kind) {
    case SkinValueKind::Integer:
    case SkinValueKind::Colour:
    case SkinValueKind::PictureIndex:
        return ini.ReadInteger(section, key, std::get<int>(missing));
    case SkinValueKind::String:
        return ini.ReadString(section, key, std::get<cl::ustring>(missing));
    case SkinValueKind::Boolean:
        return ReadSkinBoolean(ini, section, key);
    case SkinValueKind::Rectangle:
        return ReadSkinRect(ini, section, key);
    case SkinValueKind::Point:
        return ReadSkinPoint(ini, section, key);
    case SkinValueKind::FontStyles:
        return ReadFontStyles(ini, section, key);
    case SkinValueKind::Alignment:
        return ReadAlignment(ini, section, key);
    case SkinValueKind::StretchType:
        return ReadStretchType(ini, section, key);
    case SkinValueKind::MorphKind:
        return ReadMorphKind(ini, section, key);
    case SkinValueKind::InActiveEffect:
        return ReadInActiveEffect(ini, section, key);
    case SkinValueKind::Command:
        return ReadStdCommand(ini, section, key);
    }
    // Reached only by a kind outside the enumeration.
    return missing;
}

// The variant must already hold the type that belongs to kind: a Colour row holding a bool throws
// from std::get before the key is written. A kind outside the enumeration writes nothing.
void WriteSkinValue(cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key, SkinValueKind kind,
                    const SkinValue& value) {
    switch (kind) {
    case SkinValueKind::Integer:
    case SkinValueKind::Colour:
    case SkinValueKind::PictureIndex:
        ini.WriteInteger(section, key, std::get<int>(value));
        return;
    case SkinValueKind::String:
        ini.WriteString(section, key, std::get<cl::ustring>(value));
        return;
    case SkinValueKind::Boolean:
        WriteSkinBoolean(ini, section, key, std::get<bool>(value));
        return;
    case SkinValueKind::Rectangle:
        WriteSkinRect(ini, section, key, std::get<cl::TRect>(value));
        return;
    case SkinValueKind::Point:
        WriteSkinPoint(ini, section, key, std::get<cl::TPoint>(value));
        return;
    case SkinValueKind::FontStyles:
        WriteFontStyles(ini, section, key, std::get<cl::TFontStyles>(value));
        return;
    case SkinValueKind::Alignment:
        WriteAlignment(ini, section, key, std::get<cl::TAlignment>(value));
        return;
    case SkinValueKind::StretchType:
        WriteStretchType(ini, section, key, std::get<TbsStretchType>(value));
        return;
    case SkinValueKind::MorphKind:
        WriteMorphKind(ini, section, key, std::get<TbsMorphKind>(value));
        return;
    case SkinValueKind::InActiveEffect:
        WriteInActiveEffect(ini, section, key, std::get<TbsInActiveEffect>(value));
        return;
    case SkinValueKind::Command:
        WriteStdCommand(ini, section, key, std::get<TbsStdCommand>(value));
        return;
    }
}

cl::ustring SkinValueText(SkinValueKind kind, const SkinValue& value) {
    // A throwaway INI object takes the value through the normal writer and gives it back as a
    // string, so this text cannot drift from what saving produces. The section and key names
    // matter only in that both calls use the same pair.
    cl::MemIniFile ini;
    WriteSkinValue(ini, u"S", u"K", kind, value);
    return ini.ReadString(u"S", u"K", u"");
}

} // namespace skincore
