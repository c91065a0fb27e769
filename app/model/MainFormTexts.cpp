/*
 * Keeps the window's texts in two constant tables and picks the Polish or the English side of a
 * row. Components hands out the first table whole, for a caller to walk with In giving each row's
 * text. Get reads the second one text at a time, using the enum value itself as the row number.
 * That works only while the rows follow the enum, so a compile-time check stops the build when
 * they do not. No current language is stored here: the caller passes it with each call.
 */
#include "app/model/MainFormTexts.h"

#include <array>

using xw::ls_PL;
using xw::TXWLangSet;

namespace zyr {

namespace {

// Components are named by strings, so the compiler does not notice when one is renamed, and its
// row has to be changed by hand. The column is -1 except for the two tree headers, 4 in Vars_VTree
// and 0 in Freq_VTree. The spaces around the GetFreq_Label text belong to it. The Freq_Chart text
// is a format for two integers, so both languages must keep the same placeholders in the same
// order.
constexpr MainFormText kComponentTexts[] = {
    {u"ZyrNew_Button", TextProperty::Hint, -1, u"Utwórz nowy projekt", u"Create new project"},
    {u"ZyrOpen_Button", TextProperty::Hint, -1, u"Otwórz projekt", u"Open project"},
    {u"ZyrSave_Button", TextProperty::Hint, -1, u"Zapisz projekt", u"Save project"},
    {u"ZyrSaveAs_MenuItem", TextProperty::Caption, -1, u"Projekt: Zapisz jako...", u"Project: Save as..."},
    {u"SAVOpen_Button", TextProperty::Hint, -1, u"Otwórz plik danych [*.sav]", u"Open data file [*.sav]"},
    {u"SAV2DAT_Button", TextProperty::Hint, -1, u"Konwertuj plik danych do formatu Fixed ASCII [*.dat]",
     u"Convert data file to Fixed ASCII format [*.dat]"},
    {u"SAV2XLS_Button", TextProperty::Hint, -1, u"Zapisz listę zmiennych w formacie Excel [*.xls]",
     u"Save variables list in Excel format [*.xls]"},
    {u"SAV2TXT_Button", TextProperty::Hint, -1, u"Zapisz listę zmiennych w formacie tekstowym [*.txt]",
     u"Save variables list in Text format [*.txt]"},
    {u"QSNGAdd_Action", TextProperty::CaptionAndHint, -1, u"Pytanie jednowyborowe", u"Single choice question"},
    {u"QSCLAdd_Action", TextProperty::CaptionAndHint, -1, u"Skala + średnia...", u"Range + average..."},
    {u"QAVEAdd_Action", TextProperty::CaptionAndHint, -1, u"Średnia...", u"Average..."},
    {u"QMLTAdd_Action", TextProperty::CaptionAndHint, -1, u"Pytanie wielowyborowe...", u"Multi choice question..."},
    {u"QMLTDLAdd_Action", TextProperty::CaptionAndHint, -1, u"...dychotomiczne (po labelkach zmiennych)",
     u"...dichotomic (use variables labels)"},
    {u"QMLTDVAdd_Action", TextProperty::CaptionAndHint, -1, u"...dychotomiczne (po labelkach wartości)",
     u"...dichotomic (use values labels)"},
    {u"QMLTCLAdd_Action", TextProperty::CaptionAndHint, -1, u"...wielokodowe (po labelkach zmiennych)",
     u"...multi-coded (use variables labels)"},
    {u"QMLTCVAdd_Action", TextProperty::CaptionAndHint, -1, u"...wielokodowe (po labelkach wartości)",
     u"...multi-coded (use values labels)"},
    {u"QTXTAdd_Action", TextProperty::CaptionAndHint, -1, u"Pytanie tekstowe", u"Text (open-ended) question"},
    {u"QSNGDrop_Button", TextProperty::Hint, -1, u"Pytania jednowyborowe, skale, średnie",
     u"Single choice question, scales, averages"},
    {u"QMLTDrop_Button", TextProperty::Hint, -1, u"Pytania wielowyborowe: dychotomiczne, wielokodowe",
     u"Multi choice question: dichotomic, multi-coded"},
    {u"Vars_VTree", TextProperty::ColumnTitle, 4, u"Opis", u"Description"},
    {u"NxLabel6", TextProperty::Caption, -1, u"Tekst", u"Text"},
    {u"SPSSTextVars_Button", TextProperty::Hint, -1, u"Pokaż / ukryj zmienne tekstowe - (A)",
     u"Show / hide string variables - (A)"},
    {u"AutoAssign_Button", TextProperty::Hint, -1, u"Skanuj zmienne (pobierz min / max wartości)",
     u"Scan variables (get min / max values)"},
    {u"NxLabel1", TextProperty::Caption, -1, u"Pytania", u"Quest's"},
    {u"QToVar_Button", TextProperty::Hint, -1, u"Rozgrupuj pytania do zmiennych", u"Ungroup questions to variables"},
    {u"NxLabel3", TextProperty::Caption, -1, u"Wybór", u"Check"},
    {u"SelNon_Button", TextProperty::Hint, -1, u"Odznacz wszystkie pytania", u"Uncheck all questions"},
    {u"SelInv_Button", TextProperty::Hint, -1, u"Odwróć zaznaczenie pytań", u"Invert checked questions"},
    {u"SelAll_Button", TextProperty::Hint, -1, u"Zaznacz wszystkie pytania", u"Check all questions"},
    {u"NxLabel2", TextProperty::Caption, -1, u"Drzewo", u"Tree"},
    {u"AllCollapse_Button", TextProperty::Hint, -1, u"Zwiń wszystkie", u"Collapse all"},
    {u"AllExpand_Button", TextProperty::Hint, -1, u"Rozwiń wszystkie", u"Expand all"},
    {u"Output_Button", TextProperty::Hint, -1, u"Pokaż pliki wynikowe (VAR i  JOB)", u"Show output files (VAR i  JOB)"},
    {u"VARSave_Button", TextProperty::Hint, -1, u"Zapisz plik VAR (wszystkie pytania)",
     u"Save VAR file (all questions)"},
    {u"VARSaveDrop_Button", TextProperty::Hint, -1, u"Zapisz plik VAR (wybrane pytania)",
     u"Save VAR file (selected questions)"},
    {u"VARCopy_Button", TextProperty::Hint, -1, u"Kopiuj VAR do schowka (wszystkie pytania)",
     u"Copy VAR to clipboard (all questions)"},
    {u"VARCopyDrop_Button", TextProperty::Hint, -1, u"Kopiuj VAR do schowka (wybrane pytania)",
     u"Copy VAR to clipboard (selected questions)"},
    {u"JOBSave_Button", TextProperty::Hint, -1, u"Zapisz plik JOB (wszystkie pytania)",
     u"Save JOB file (all questions)"},
    {u"JOBSaveDrop_Button", TextProperty::Hint, -1, u"Zapisz plik JOB (wybrane pytania)",
     u"Save JOB file (selected questions)"},
    {u"JOBCopy_Button", TextProperty::Hint, -1, u"Kopiuj JOB do schowka (wszystkie pytania)",
     u"Copy JOB to clipboard (all questions)"},
    {u"JOBCopyDrop_Button", TextProperty::Hint, -1, u"Kopiuj JOB do schowka (wybrane pytania)",
     u"Copy JOB to clipboard (selected questions)"},
    {u"GetFreq_Button", TextProperty::Hint, -1, u"Pokaż rozkład wybranej zmiennej [SPACE]",
     u"Show selected variable frequency [SPACE]"},
    {u"GetFreq_Label", TextProperty::Caption, -1, u" Rozkład: ", u" Freq.: "},
    {u"Freq_VTree", TextProperty::ColumnTitle, 0, u"Wartość", u"Value"},
    {u"TextCaseSens_Check", TextProperty::Caption, -1, u"Uwzględnij wielkość liter w tekście", u"Text case sensitive"},
    {u"FreqChart_Panel", TextProperty::Caption, -1, u"Wykres", u"Chart"},
    {u"Freq_Chart", TextProperty::Text, -1, u"Str. %d z %d", u"Page %d of %d"},
};

// The key repeats the row's place in the table; Get does not read it, only the compile-time check
// does.
struct MainTextPair {
    MainText key;
    const char16_t* polish;
    const char16_t* english;
};

// A new text needs an enumerator before Count and a row at the same place here. In a format, both
// languages keep the same placeholders in the same order, since one set of arguments has to fit
// either: DataOpenedFormat takes three integers, DataVersionFormat two strings. Prefixes end with
// a space and suffixes begin with one, so the pieces join without a separator, as in "Save VAR
// file" and " (selected questions, with header)".
constexpr MainTextPair kMainTexts[] = {
    {MainText::ProjectGroupPrefix, u"Projekt [*.zyr]: ", u"Project [*.zyr]: "},
    {MainText::ProjectGroupNoName, u"Projekt [*.zyr]: bez nazwy", u"Project [*.zyr]: no name"},
    {MainText::ProjectModified, u"Plik projektu zmieniony!...", u"Project file modified!..."},
    {MainText::ProjectSaved, u"Plik projektu zapisany...", u"Project file saved..."},
    {MainText::ProjectNew, u"Nowy (niezapisany) projekt...", u"New (not saved) project..."},
    {MainText::DataGroupPrefix, u"SPSS - dane [*.sav]: ", u"SPSS - data [*.sav]: "},
    {MainText::DataOpenedFormat, u"Plik danych otwarty; zmiennych: %d, rekordów: %d, dł. rekordu: %d.",
     u"Data file opened; variables: %d, records: %d, record size: %d."},
    {MainText::DataVersionFormat, u"Wersja SPSS: %s; strona kodowa: %s", u"SPSS version: %s; codepage: %s"},
    {MainText::NoDataFile, u"Nie wybrano pliku danych...", u"No data file opened..."},
    {MainText::RecordsFormat, u" N=%d ", u" N=%d "},
    {MainText::NoRecords, u" N= ", u" N= "},
    {MainText::SaveVARBase, u"Zapisz plik VAR", u"Save VAR file"},
    {MainText::CopyVARBase, u"Kopiuj plik VAR do schowka", u"Copy VAR file to clipboard"},
    {MainText::SaveJOBBase, u"Zapisz plik JOB", u"Save JOB file"},
    {MainText::CopyJOBBase, u"Kopiuj plik JOB do schowka", u"Copy JOB file to clipboard"},
    {MainText::WithHeaderSuffix, u" (wybrane pytania, z nagłówkiem)", u" (selected questions, with header)"},
    {MainText::WithoutHeaderSuffix, u" (wybrane pytania, bez nagłówka)", u" (selected questions, without header)"},
    {MainText::ScanNeedsData, u"Nie otwarto pliku danych.", u"No data file is open."},
    {MainText::ModifiedDroppedFormat, u"Projekt zmieniony! Usunięto pytań: %d",
     u"Project modified! Questions dropped: %d"},
    {MainText::NewDroppedFormat, u"Nowy projekt! Usunięto pytań: %d", u"New project! Questions dropped: %d"},
};

// The pairs in key order, checked when compiled so that Get can index them.
constexpr bool MainTextsInKeyOrder() {
    // Count comes last in the enum, so its value is the number of texts, 20. The loop alone would
    // accept a table without its last row, as the other 19 would still match, and Get would then
    // read past the end for the last key.
    if (std::size(kMainTexts) != static_cast<std::size_t>(MainText::Count)) return false;
    // Row i has to carry key i. With the first two rows swapped, row 0 would hold
    // ProjectGroupNoName, whose value is 1, and the check would fail there.
    for (std::size_t i = 0; i < std::size(kMainTexts); ++i)
        if (kMainTexts[i].key != static_cast<MainText>(i)) return false;
    return true;
}
// Without this, a row out of place would compile and Get would return the wrong text with no sign
// of it.
static_assert(MainTextsInKeyOrder(), "every MainText has one pair, in key order");

} // namespace

// The span refers to a constant array that lives as long as the program, so it can be kept.
std::span<const MainFormText> MainFormTexts::Components() {
    return kComponentTexts;
}

// The result refers to a string literal, not to the row, so it outlives the text argument.
cl::ustring_view MainFormTexts::In(const MainFormText& text, TXWLangSet lang) {
    return lang == ls_PL ? text.polish : text.english;
}

cl::ustring_view MainFormTexts::Get(MainText key, TXWLangSet lang) {
    // DataOpenedFormat is 6 and so picks the seventh row. The key must name a real text: Count
    // lies one past the last row, and the index is not checked at run time.
    const MainTextPair& pair = kMainTexts[static_cast<std::size_t>(key)];
    return lang == ls_PL ? pair.polish : pair.english;
}

} // namespace zyr
