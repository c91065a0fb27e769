/*
 * Checks the five texts that StatusTexts::ShowInfo makes from a project snapshot and a language:
 * the project's name and state, the data file's name and details, and the number of records. Small
 * helpers build an empty snapshot and one with a data file, and the cases vary single fields of
 * these to show which one decides each text.
 */
#include "app/model/StatusTexts.h"

#include "classlib/io/Paths.h"

#include <gtest/gtest.h>

using namespace xw;
using namespace zyr;

namespace {

// Puts the name in a folder with the platform's own delimiter. The expected texts hold the bare
// file name, so the folder must be cut off wherever the test runs.
cl::ustring InFolder(cl::ustring_view name) {
    return cl::ustring(u"data") + cl::PathDelim + u"2026" + cl::PathDelim + cl::ustring(name);
}

ProjectSnapshot Empty() {
    return {};
}

// Without a name the project file name stays empty, which is what makes a project unnamed.
ProjectSnapshot WithData(bool named, bool needSave) {
    ProjectSnapshot project;
    if (named) project.projFileName = InFolder(u"survey.zyr");
    project.projNeedSave = needSave;
    project.savFileName = InFolder(u"wave 1.sav");
    project.savLoaded = true;
    project.varsCount = 12;
    project.recsCount = 2500;
    project.recLength = 87;
    project.savDataRel = u"24.0.0";
    project.codePage = u"1250";
    return project;
}

} // namespace

// An unnamed project reads as new even with unsaved changes, while a named one reads as saved or
// changed. Dropped questions take precedence over both and also show for an unnamed project. A
// language other than Polish gives the English texts.
TEST(StatusTexts, ShowInfoDescribesTheProjectAndTheDataFile) {
    const struct {
        const char* what;
        ProjectSnapshot project;
        TXWLangSet lang;
        StatusTexts texts;
    } cases[] = {
        {"empty, English",
         Empty(),
         ls_EN,
         {u"Project [*.zyr]: no name", u"New (not saved) project...", u"SPSS - data [*.sav]: ",
          u"No data file opened...", u" N= "}},
        {"empty, Polish",
         Empty(),
         ls_PL,
         {u"Projekt [*.zyr]: bez nazwy", u"Nowy (niezapisany) projekt...", u"SPSS - dane [*.sav]: ",
          u"Nie wybrano pliku danych...", u" N= "}},
        {"empty, no language",
         Empty(),
         ls_XX,
         {u"Project [*.zyr]: no name", u"New (not saved) project...", u"SPSS - data [*.sav]: ",
          u"No data file opened...", u" N= "}},
        {"saved project with data, English",
         WithData(true, false),
         ls_EN,
         {u"Project [*.zyr]: survey.zyr", u"Project file saved...", u"SPSS - data [*.sav]: wave 1.sav",
          u"Data file opened; variables: 12, records: 2500, record size: 87.\r\nSPSS version: 24.0.0; codepage: 1250",
          u" N=2500 "}},
        {"modified project with data, Polish",
         WithData(true, true),
         ls_PL,
         {u"Projekt [*.zyr]: survey.zyr", u"Plik projektu zmieniony!...", u"SPSS - dane [*.sav]: wave 1.sav",
          u"Plik danych otwarty; zmiennych: 12, rekordów: 2500, dł. rekordu: 87.\r\nWersja SPSS: 24.0.0; strona "
          u"kodowa: 1250",
          u" N=2500 "}},
        {"a data file named but not loaded is not open",
         [] {
             // The data file's name stays set while its loaded flag is cleared, which shows that
             // the flag decides: neither the name nor a record count may appear.
             ProjectSnapshot project = WithData(false, true);
             project.savLoaded = false;
             project.varsCount = project.recsCount = project.recLength = 0;
             return project;
         }(),
         ls_EN,
         {u"Project [*.zyr]: no name", u"New (not saved) project...", u"SPSS - data [*.sav]: ",
          u"No data file opened...", u" N= "}},
        {"questions dropped by another data file, named, Polish",
         [] {
             ProjectSnapshot project = WithData(true, true);
             // With two questions dropped, the count replaces the plain message about a changed
             // project; the data file's texts stay as they were.
             project.droppedQuestions = 2;
             return project;
         }(),
         ls_PL,
         {u"Projekt [*.zyr]: survey.zyr", u"Projekt zmieniony! Usunięto pytań: 2",
          u"SPSS - dane [*.sav]: wave 1.sav",
          u"Plik danych otwarty; zmiennych: 12, rekordów: 2500, dł. rekordu: 87.\r\nWersja SPSS: 24.0.0; strona "
          u"kodowa: 1250",
          u" N=2500 "}},
        {"questions dropped by another data file, unnamed, English",
         [] {
             ProjectSnapshot project = WithData(false, true);
             // The same rule without a project name: the message speaks of a new project but still
             // gives the count, here 1.
             project.droppedQuestions = 1;
             return project;
         }(),
         ls_EN,
         {u"Project [*.zyr]: no name", u"New project! Questions dropped: 1",
          u"SPSS - data [*.sav]: wave 1.sav",
          u"Data file opened; variables: 12, records: 2500, record size: 87.\r\nSPSS version: 24.0.0; codepage: 1250",
          u" N=2500 "}},
        {"unnamed project with data: changes do not show",
         WithData(false, true),
         ls_EN,
         {u"Project [*.zyr]: no name", u"New (not saved) project...", u"SPSS - data [*.sav]: wave 1.sav",
          u"Data file opened; variables: 12, records: 2500, record size: 87.\r\nSPSS version: 24.0.0; codepage: 1250",
          u" N=2500 "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Comparing the whole struct checks the five texts at once, including their blanks: the
        // count reads " N=2500 " with data and " N= " without.
        EXPECT_EQ(StatusTexts::ShowInfo(c.project, c.lang), c.texts);
    }
}
