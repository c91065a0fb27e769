// The keyword enumerations of skin INI text and their words. Reading looks a
// word up exactly (letter case included); a word that matches no row gives the
// value of the table's last row, as stored skins expect.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/text/Alignment.h"
#include "classlib/text/FontStyle.h"

namespace skincore {

// How the centre of a picture is stretched.
enum class TbsStretchType { bsstFull, bsstHorz, bsstVert };
using enum TbsStretchType;

// How a control cross-fades between its pictures.
enum class TbsMorphKind { mkDefault, mkGradient, mkLeftGradient, mkRightGradient, mkLeftSlide, mkRightSlide, mkPush };
using enum TbsMorphKind;

// The effect that turns the form picture into its inactive look.
enum class TbsInActiveEffect { ieBrightness, ieDarkness, ieGrayScale, ieNoise, ieSplitBlur, ieInvert };
using enum TbsInActiveEffect;

// The command of a caption button.
enum class TbsStdCommand { cmClose, cmMaximize, cmMinimize, cmMinimizeToTray, cmSysMenu, cmDefault, cmRollUp };
using enum TbsStdCommand;

TbsStretchType StretchTypeFromWord(cl::ustring_view word);
TbsMorphKind MorphKindFromWord(cl::ustring_view word);
TbsInActiveEffect InActiveEffectFromWord(cl::ustring_view word);
cl::TAlignment AlignmentFromWord(cl::ustring_view word);
TbsStdCommand StdCommandFromWord(cl::ustring_view word);

// The word written for a value; empty text for a value outside the enumeration.
cl::ustring_view StretchTypeWord(TbsStretchType value);
cl::ustring_view MorphKindWord(TbsMorphKind value);
cl::ustring_view InActiveEffectWord(TbsInActiveEffect value);
cl::ustring_view AlignmentWord(cl::TAlignment value);
cl::ustring_view StdCommandWord(TbsStdCommand value);

} // namespace skincore
