/*
 * Translates between keyword enumerations and their INI words through one constant table per
 * enumeration. Both directions search the same table from the top, so a word that is read and
 * written again stays the same if it is known. An unknown word comes back as the word of the last
 * row. Row order therefore carries meaning: a row appended at the end changes what unknown words
 * give.
 */
#include "skin/core/ini/SkinKeywords.h"

#include <span>

namespace skincore {

namespace {

// One word and its value. The words are views of string literals, so views handed out by ToWord
// stay valid for the whole run.
template <class E>
struct Row {
    cl::ustring_view word;
    E value;
};

// The last row is the value of every word that matches none.
template <class E>
E FromWord(std::span<const Row<E>> rows, cl::ustring_view word) {
    for (const Row<E>& row : rows)
        if (row.word == word) return row.value;
    // back() needs at least one row, so a table must not be empty. An empty word ends here too, as
    // no row has one.
    return rows.back().value;
}

// A new enumerator without a row would be written as empty text and then read back as the last
// row's value.
template <class E>
cl::ustring_view ToWord(std::span<const Row<E>> rows, E value) {
    for (const Row<E>& row : rows)
        if (row.value == value) return row.word;
    return {};
}

// "STFULL" differs in case from the first row, matches nothing and so reads as bsstHorz.
constexpr Row<TbsStretchType> kStretchTypes[] = {{u"stfull", bsstFull}, {u"stvert", bsstVert}, {u"sthorz", bsstHorz}};

// Here the fallback is mkDefault, which has to stay last.
constexpr Row<TbsMorphKind> kMorphKinds[] = {
    {u"mkgradient", mkGradient},   {u"mkleftgradient", mkLeftGradient}, {u"mkrightgradient", mkRightGradient},
    {u"mkleftslide", mkLeftSlide}, {u"mkrightslide", mkRightSlide},     {u"mkpush", mkPush},
    {u"mkdefault", mkDefault}};

// Unknown words give ieGrayScale.
constexpr Row<TbsInActiveEffect> kInActiveEffects[] = {{u"iebrightness", ieBrightness}, {u"iedarkness", ieDarkness},
                                                       {u"ienoise", ieNoise},           {u"iesplitblur", ieSplitBlur},
                                                       {u"ieinvert", ieInvert},         {u"iegrayscale", ieGrayScale}};

// Unknown words give taRightJustify, not the centre or left value.
constexpr Row<cl::TAlignment> kAlignments[] = {
    {u"tacenter", cl::taCenter}, {u"taleftjustify", cl::taLeftJustify}, {u"tarightjustify", cl::taRightJustify}};

// The fallback is cmMinimizeToTray, the last row; cmDefault is given only for its own word.
constexpr Row<TbsStdCommand> kStdCommands[] = {{u"cmclose", cmClose},
                                               {u"cmmaximize", cmMaximize},
                                               {u"cmminimize", cmMinimize},
                                               {u"cmsysmenu", cmSysMenu},
                                               {u"cmdefault", cmDefault},
                                               {u"cmrollup", cmRollUp},
                                               {u"cmminimizetotray", cmMinimizeToTray}};

} // namespace

// The enumeration is named explicitly here and in the functions below because E cannot be deduced
// from an array that still has to convert to a span.
TbsStretchType StretchTypeFromWord(cl::ustring_view word) {
    return FromWord<TbsStretchType>(kStretchTypes, word);
}
TbsMorphKind MorphKindFromWord(cl::ustring_view word) {
    return FromWord<TbsMorphKind>(kMorphKinds, word);
}
TbsInActiveEffect InActiveEffectFromWord(cl::ustring_view word) {
    return FromWord<TbsInActiveEffect>(kInActiveEffects, word);
}
cl::TAlignment AlignmentFromWord(cl::ustring_view word) {
    return FromWord<cl::TAlignment>(kAlignments, word);
}
TbsStdCommand StdCommandFromWord(cl::ustring_view word) {
    return FromWord<TbsStdCommand>(kStdCommands, word);
}

cl::ustring_view StretchTypeWord(TbsStretchType value) {
    return ToWord<TbsStretchType>(kStretchTypes, value);
}
cl::ustring_view MorphKindWord(TbsMorphKind value) {
    return ToWord<TbsMorphKind>(kMorphKinds, value);
}
cl::ustring_view InActiveEffectWord(TbsInActiveEffect value) {
    return ToWord<TbsInActiveEffect>(kInActiveEffects, value);
}
cl::ustring_view AlignmentWord(cl::TAlignment value) {
    return ToWord<cl::TAlignment>(kAlignments, value);
}
cl::ustring_view StdCommandWord(TbsStdCommand value) {
    return ToWord<TbsStdCommand>(kStdCommands, value);
}

} // namespace skincore
