/*
 * Produces the library's own interface texts as NAME=text lines in English or Polish. The default
 * table of TbsResourceStrData supplies the names, their order and the English texts; for Polish,
 * each line's text is swapped by looking its name up in a map. Because the loop runs over the
 * default lines, a map entry whose name is not among them has no effect, and the result has the
 * same number of lines in both languages.
 */
#include "skin/core/skins/ProgramUiStrings.h"

#include "skin/core/strings/TbsResourceStrData.h"

#include <map>

namespace skincore {

namespace {

// Polish texts by name; every name of the default table has one.
const std::map<cl::ustring, cl::ustring>& PolishTexts() {
    // Built on the first call and kept for the rest of the run. Names are looked up exactly as
    // spelled, so the mixed case of FIND_REPLACE_All matters. In the captions an ampersand marks
    // the next letter as the keyboard mnemonic: T in "&Tak", a in "T&ak dla wszystkich". Texts are
    // used as they stand, including the trailing blank of FLV_LOOKIN. A name entered twice would
    // keep just one of its texts, without any error.
    static const std::map<cl::ustring, cl::ustring> texts{
        {u"MI_MINCAPTION", u"Mi&nimalizuj"},
        {u"MI_MAXCAPTION", u"Ma&ksymalizuj"},
        {u"MI_CLOSECAPTION", u"&Zamknij"},
        {u"MI_RESTORECAPTION", u"&Przywróć"},
        {u"MI_MINTOTRAYCAPTION", u"Minimalizuj do &zasobnika"},
        {u"MI_ROLLUPCAPTION", u"Z&wiń"},
        {u"MINBUTTON_HINT", u"Minimalizuj"},
        {u"MAXBUTTON_HINT", u"Maksymalizuj"},
        {u"CLOSEBUTTON_HINT", u"Zamknij"},
        {u"TRAYBUTTON_HINT", u"Minimalizuj do zasobnika"},
        {u"ROLLUPBUTTON_HINT", u"Zwiń"},
        {u"MENUBUTTON_HINT", u"Menu systemowe"},
        {u"RESTORE_HINT", u"Przywróć"},
        {u"EDIT_UNDO", u"Cofnij"},
        {u"EDIT_COPY", u"Kopiuj"},
        {u"EDIT_CUT", u"Wytnij"},
        {u"EDIT_PASTE", u"Wklej"},
        {u"EDIT_DELETE", u"Usuń"},
        {u"EDIT_SELECTALL", u"Zaznacz wszystko"},
        {u"MSG_BTN_YES", u"&Tak"},
        {u"MSG_BTN_NO", u"&Nie"},
        {u"MSG_BTN_OK", u"OK"},
        {u"MSG_BTN_CANCEL", u"Anuluj"},
        {u"MSG_BTN_ABORT", u"&Pomiń"},
        {u"MSG_BTN_RETRY", u"P&onów"},
        {u"MSG_BTN_IGNORE", u"&Zignoruj"},
        {u"MSG_BTN_ALL", u"&Wszystkie"},
        {u"MSG_BTN_NOTOALL", u"N&ie dla wszystkich"},
        // Yes holds "&T" and Abort "&P"; any two buttons may share a box.
        {u"MSG_BTN_YESTOALL", u"T&ak dla wszystkich"},
        {u"MSG_BTN_HELP", u"Pomo&c"},
        {u"MSG_BTN_OPEN", u"&Otwórz"},
        {u"MSG_BTN_SAVE", u"&Zapisz"},
        {u"MSG_BTN_CLOSE", u"Zamknij"},
        {u"MSG_BTN_BACK_HINT", u"Przejdź do poprzedniego katalogu"},
        {u"MSG_BTN_UP_HINT", u"Przejdź poziom wyżej"},
        {u"MSG_BTN_NEWFOLDER_HINT", u"Utwórz nowy folder"},
        {u"MSG_BTN_VIEWMENU_HINT", u"Menu widoku"},
        {u"MSG_BTN_STRETCH_HINT", u"Rozciągnij obraz"},
        {u"MSG_FILENAME", u"Nazwa pliku:"},
        {u"MSG_FILETYPE", u"Typ pliku:"},
        {u"MSG_NEWFOLDER", u"Nowy katalog"},
        {u"MSG_LV_DETAILS", u"Szczegóły"},
        {u"MSG_LV_ICON", u"Duże ikony"},
        {u"MSG_LV_SMALLICON", u"Małe ikony"},
        {u"MSG_LV_LIST", u"Lista"},
        {u"MSG_PREVIEWSKIN", u"Podgląd"},
        {u"MSG_PREVIEWBUTTON", u"Przycisk"},
        {u"MSG_OVERWRITE", u"Czy chcesz nadpisać istniejący plik?"},
        {u"MSG_CAP_WARNING", u"Ostrzeżenie"},
        {u"MSG_CAP_ERROR", u"Błąd"},
        {u"MSG_CAP_INFORMATION", u"Informacja"},
        {u"MSG_CAP_CONFIRM", u"Potwierdzenie"},
        {u"MSG_CAP_SHOWFLAG", u"Nie wyświetlaj tego komunikatu ponownie"},
        {u"CALC_CAP", u"Kalkulator"},
        {u"ERROR", u"Błąd"},
        {u"COLORGRID_CAP", u"Kolory podstawowe"},
        {u"CUSTOMCOLORGRID_CAP", u"Kolory niestandardowe"},
        {u"ADDCUSTOMCOLORBUTTON_CAP", u"Dodaj do kolorów niestandardowych"},
        {u"FONTDLG_COLOR", u"Kolor:"},
        {u"FONTDLG_NAME", u"Nazwa:"},
        {u"FONTDLG_SIZE", u"Rozmiar:"},
        {u"FONTDLG_HEIGHT", u"Wysokość:"},
        {u"FONTDLG_EXAMPLE", u"Przykład:"},
        {u"FONTDLG_STYLE", u"Styl:"},
        {u"FONTDLG_SCRIPT", u"Skrypt:"},
        {u"DB_DELETE_QUESTION", u"Usunąć rekord?"},
        {u"DB_MULTIPLEDELETE_QUESTION", u"Usunąć wszystkie zaznaczone rekordy?"},
        {u"NODISKINDRIVE", u"W napędzie nie ma dysku lub napęd nie jest gotowy"},
        {u"NOVALIDDRIVEID", u"Nieprawidłowe oznaczenie napędu"},
        {u"FLV_NAME", u"Nazwa"},
        {u"FLV_SIZE", u"Rozmiar"},
        {u"FLV_TYPE", u"Typ"},
        {u"FLV_LOOKIN", u"Patrz w: "},
        {u"FLV_MODIFIED", u"Zmodyfikowany"},
        {u"FLV_ATTRIBUTES", u"Atrybuty"},
        {u"FLV_DISKSIZE", u"Rozmiar dysku"},
        {u"FLV_FREESPACE", u"Wolne miejsce"},
        {u"PRNDLG_NAME", u"Nazwa:"},
        {u"PRNDLG_PRINTER", u"Drukarka"},
        {u"PRNDLG_PROPERTIES", u"Właściwości..."},
        {u"PRNDLG_TYPE", u"Typ:"},
        {u"PRNDLG_STATUS", u"Stan:"},
        {u"PRNDLG_WHERE", u"Gdzie:"},
        {u"PRNDLG_COMMENT", u"Komentarz:"},
        {u"PRNDLG_PRINTRANGE", u"Zakres wydruku"},
        {u"PRNDLG_COPIES", u"Kopie"},
        {u"PRNDLG_NUMCOPIES", u"Liczba kopii:"},
        {u"PRNDLG_COLLATE", u"Sortuj"},
        {u"PRNDLG_ALL", u"Wszystko"},
        {u"PRNDLG_PAGES", u"Strony"},
        {u"PRNDLG_SELECTION", u"Zaznaczenie"},
        {u"PRNDLG_PRINTTOFILE", u"Drukuj do pliku"},
        {u"PRNDLG_FROM", u"od:"},
        {u"PRNDLG_TO", u"do:"},
        {u"PRNDLG_ORIENTATION", u"Orientacja"},
        {u"PRNDLG_PAPER", u"Papier"},
        {u"PRNDLG_PORTRAIT", u"Pionowa"},
        {u"PRNDLG_LANDSCAPE", u"Pozioma"},
        {u"PRNDLG_SOURCE", u"Źródło:"},
        {u"PRNDLG_SIZE", u"Rozmiar:"},
        {u"PRNDLG_MARGINS", u"Marginesy (milimetry)"},
        {u"PRNDLG_MARGINS_INCHES", u"Marginesy (cale)"},
        {u"PRNDLG_LEFT", u"Lewy:"},
        {u"PRNDLG_RIGHT", u"Prawy:"},
        {u"PRNDLG_TOP", u"Górny:"},
        {u"PRNDLG_BOTTOM", u"Dolny:"},
        {u"PRNDLG_WARNING", u"W systemie nie ma żadnej drukarki!"},
        {u"FIND_NEXT", u"Znajdź następny"},
        {u"FIND_WHAT", u"Znajdź:"},
        {u"FIND_DIRECTION", u"Kierunek"},
        {u"FIND_DIRECTIONUP", u"W górę"},
        {u"FIND_DIRECTIONDOWN", u"W dół"},
        {u"FIND_MATCH_CASE", u"Uwzględniaj wielkość liter"},
        {u"FIND_MATCH_WHOLE_WORD_ONLY", u"Tylko całe wyrazy"},
        {u"FIND_REPLACE_WITH", u"Zamień na:"},
        {u"FIND_REPLACE", u"Zamień"},
        {u"FIND_REPLACE_All", u"Zamień wszystko"},
        {u"FIND_REPLACE_CLOSE", u"Zamknij"},
        {u"MORECOLORS", u"Więcej kolorów..."},
        {u"AUTOCOLOR", u"Automatyczny"},
        {u"CUSTOMCOLOR", u"Niestandardowy..."},
        {u"DBNAV_FIRST", u"PIERWSZY"},
        {u"DBNAV_PRIOR", u"POPRZEDNI"},
        {u"DBNAV_NEXT", u"NASTĘPNY"},
        {u"DBNAV_LAST", u"OSTATNI"},
        {u"DBNAV_INSERT", u"WSTAW"},
        {u"DBNAV_DELETE", u"USUŃ"},
        {u"DBNAV_EDIT", u"EDYTUJ"},
        {u"DBNAV_POST", u"ZATWIERDŹ"},
        {u"DBNAV_CANCEL", u"ANULUJ"},
        {u"DBNAV_REFRESH", u"ODŚWIEŻ"},
    };
    // Handing out a reference spares a copy of the whole map for each line looked up.
    return texts;
}

} // namespace

// Anything other than English takes the Polish branch, so a further language needs its own map and
// a choice between them here. The caller gets its own list and may change it without touching the
// default table.
cl::StringList ProgramUiStrings(ProgramUiLanguage language) {
    const TbsResourceStrData defaults;
    cl::StringList lines;
    // The lines are copied because defaults ends with this function, and because the loop below
    // overwrites them in place.
    lines.Assign(defaults.ResStrings());
    // English needs no map: the default texts are the English ones.
    if (language == ProgramUiLanguage::English) return lines;
    // Lines are replaced at their own index, never added or removed, which keeps the default
    // order.
    for (int i = 0; i < lines.Count(); ++i) {
        const cl::ustring line = lines.Get(i);
        // The name ends at the first equals sign, so a text may contain further ones. For
        // EDIT_COPY the name is the nine characters before the sign, and the line becomes
        // EDIT_COPY=Kopiuj. A line with no sign at all would be taken whole as the name, and an
        // empty line gives an empty name, which the map does not hold.
        const cl::ustring name = line.substr(0, line.find(u'='));
        const auto it = PolishTexts().find(name);
        // A name without a translation keeps its English text rather than vanish.
        if (it != PolishTexts().end()) lines.Put(i, name + u"=" + it->second);
    }
    return lines;
}

} // namespace skincore
