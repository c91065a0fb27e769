#include "questions/TZyrProject.h"

#include "base/XWExe.h"
#include "base/XWLang.h"
#include "base/project/XWDialogs.h"
#include "classlib/io/Paths.h"
#include "classlib/io/SafeFileWriter.h"
#include "classlib/io/Stream.h"
#include "classlib/text/CodePage.h"
#include "questions/ScriptNames.h"
#include "questions/TextClipboard.h"
#include "questions/diana/DianaNames.h"
#include "questions/diana/ValueBlockRegistry.h"
#include "scanner/script/TWNTScanner.h"
#include "scanner/script/WNTStreams.h"

using scan::TPYMTextPos;
using scan::TPYMTokenEOF;
using scan::TWNTScanner;
using scan::TWNTTokenDefEnd;
using scan::WriteDefBegin;
using scan::WriteDefEnd;
using scan::WriteEmptyLn;
using scan::WriteValueString;
using xw::BuildDialogFilter;
using xw::FromProgramRelativePath;
using xw::PickLang;
using xw::SkinSaveDialog;
using xw::ToProgramRelativePath;
using xw::TXWSPSSProject;

namespace qs {

namespace {

// A character beyond the code units of one (a surrogate pair) becomes a single
// "?", as every character the code page lacks does.
cl::ustring OneUnitPerCharacter(const cl::ustring& text) {
    cl::ustring single;
    single.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) ++i;
        single.push_back(high || low ? u'?' : unit);
    }
    return single;
}

bool LosesCharacters(const cl::ustring& text) {
    const cl::CodePage& codePage = cl::CodePage::System();
    const cl::ustring single = OneUnitPerCharacter(text);
    return single != text || codePage.ToUnicode(codePage.FromUnicode(single)) != single;
}

// The IDs of the questions written whose own text the code page cannot hold.
cl::ustring QuestionsLosingCharacters(const TZyrQList& questions, bool varText) {
    cl::ustring ids;
    for (int i = 0; i < questions.Count(); ++i) {
        const TZyrQ& question = *questions.QAt(i);
        if (!question.Selected()) continue;
        cl::ustring text;
        if (varText) {
            ValueBlockRegistry blocks;
            question.GetVARText(text, blocks);
        } else {
            question.GetJOBText(text);
        }
        if (LosesCharacters(text)) ids += (ids.empty() ? u"" : u", ") + question.ID();
    }
    return ids;
}

void WriteTextFile(const cl::ustring& fileName, const cl::ustring& text) {
    cl::SafeFileWriter writer(fileName);
    writer.GetStream().WriteBytes(cl::CodePage::System().FromUnicode(OneUnitPerCharacter(text)));
    writer.Commit();
}

// What the system code page lacks, in the current language: characters of the
// header (written in the program's language), of the questions named, or both.
cl::ustring LostPartsText(bool header, const cl::ustring& ids) {
    if (ids.empty())
        return PickLang(u"której brak niektórych znaków nagłówka pliku; w ich miejscu plik miałby \"?\".",
                        u"which lacks some characters of its header; the file would hold \"?\" in their place.");
    const cl::ustring parts = header ? PickLang(u"nagłówka pliku i tych pytań", u"its header and of these questions")
                                     : PickLang(u"tych pytań", u"these questions");
    return PickLang(u"której brak niektórych znaków " + parts + u"; w ich miejscu plik miałby \"?\":\r\n\r\n" + ids,
                    u"which lacks some characters of " + parts +
                        u"; the file would hold \"?\" in their place:\r\n\r\n" + ids);
}

// Once per file, before anything is written: which parts the file would hold
// with "?" for letters the system code page lacks, every line checked, the
// header's too; the user may stop there and keep the file as it was.
bool LostCharactersAgreed(const cl::ustring& fileName, const cl::ustring& header, const cl::ustring& ids) {
    const bool headerLoses = LosesCharacters(header);
    if (ids.empty() && !headerLoses) return true;
    const cl::ustring path = ToProgramRelativePath(fileName);
    return xw::SkinMessageBox(
               PickLang(u"Plik:\r\n\r\n" + path + u"\r\n\r\nzostałby zapisany w stronie kodowej systemu, ",
                        u"The file:\r\n\r\n" + path + u"\r\n\r\nwould be written in the system code page, ") +
                   LostPartsText(headerLoses, ids) + PickLang(u"\r\n\r\nMimo to zapisać?", u"\r\n\r\nWrite it anyway?"),
               xw::mtConfirmation, {xw::mbYes, xw::mbNo}, xw::mbNo) == xw::mrYes;
}

} // namespace

TZyrProject::TZyrProject() : FQList(std::make_unique<TZyrQList>()) {}

TZyrProject::~TZyrProject() {
    FQList.reset();
}

void TZyrProject::CreateMe() {
    FQList = std::make_unique<TZyrQList>();
    TXWSPSSProject::CreateMe();
    FVARFileName.clear();
    FJOBFileName.clear();
    FDroppedQuestions = 0;
}

void TZyrProject::DataFileReplacing() {
    FPendingVars = FQList->ReleaseVars(*SPSS()->VarList());
}

void TZyrProject::DataFileReplaced() {
    // Questions cut or dropped are a change the user may want to save, or not.
    const int before = FQList->Count();
    if (FQList->RebindVars(FPendingVars, *SPSS()->VarList())) FProjNeedSave = true;
    FDroppedQuestions += before - FQList->Count();
    FPendingVars.clear();
}

cl::ustring TZyrProject::DataFileLosses(const xw::TXWSPSS& candidate) const {
    return FQList->LossesAgainst(*SPSS()->VarList(), *candidate.VarList());
}

void TZyrProject::SaveToStream(cl::Stream& AStream, int& AIndent) {
    WriteDefBegin(AStream, AIndent, u"Project", {});
    // A name the code page cannot spell whole would read back as another
    // file's name: it is written escaped, under a key of its own.
    const cl::ustring stored = ToProgramRelativePath(FSAVFileName);
    if (LosesCharacters(stored))
        WriteValueString(AStream, AIndent, ScriptNames::EscapedKey(u"SAVFileName"), {},
                         ScriptNames::EscapedUtf8(stored));
    else
        WriteValueString(AStream, AIndent, u"SAVFileName", {}, stored);
    WriteDefEnd(AStream, AIndent, {});
    WriteEmptyLn(AStream);
    FQList->SaveToZyr(AStream, AIndent, SPSS()->VarList());
    WriteEmptyLn(AStream);
}

// A project handed on with its data file beside it opens from any folder: a
// bare name is looked for beside the project file first, and a stored path
// that leads nowhere gives way to a file of its name beside the project.
cl::ustring TZyrProject::DataFileOfProject(const cl::ustring& stored) const {
    if (stored.empty()) return stored;
    const cl::ustring named = FromProgramRelativePath(stored);
    const std::size_t folderEnd = stored.find_last_of(u"\\/:");
    const cl::ustring bare = folderEnd == cl::ustring::npos ? stored : stored.substr(folderEnd + 1);
    // Windows takes "/" as a separator too, which the name functions do not.
    const std::size_t projectFolderEnd = FProjFileName.find_last_of(u"\\/:");
    const cl::ustring projectDir =
        projectFolderEnd == cl::ustring::npos ? cl::ustring() : FProjFileName.substr(0, projectFolderEnd + 1);
    const cl::ustring beside = projectDir.empty() || bare.empty() ? cl::ustring() : projectDir + bare;
    if (folderEnd == cl::ustring::npos && !beside.empty() && cl::FileExists(beside)) return beside;
    if (!cl::FileExists(named) && !beside.empty() && cl::FileExists(beside)) return beside;
    return named;
}

void TZyrProject::ReadProjectDefinition(TWNTScanner& scanner, bool loadSAV) {
    while (!scanner.Accept<TWNTTokenDefEnd>()) {
        cl::ustring name;
        if (!ScriptNames::AcceptValueFileName(scanner, u"SAVFileName", name)) ScriptNames::RejectStatement(scanner);
        FSAVFileName = DataFileOfProject(name);
        if (loadSAV && !FSAVFileName.empty() && !LoadSAVFile(true))
            throw cl::Exception(PickLang(u"Nie można otworzyć pliku danych.", u"The data file cannot be opened."));
    }
    ScriptNames::ExpectInstrSep(scanner);
}

void TZyrProject::LoadFromScanner(TWNTScanner& AScanner, bool ALoadSAV) {
    bool projectRead = false;
    while (!AScanner.CurTokenIs(&TPYMTokenEOF::StaticClassInfo())) {
        TPYMTextPos at;
        at.Copy(AScanner.CurToken()->PosBeg());
        if (AScanner.AcceptDef(u"Project")) {
            // A second data file would leave the questions read so far and the
            // first file's copy behind.
            if (projectRead) ScriptNames::RejectStatementAt(AScanner, at);
            projectRead = true;
            ReadProjectDefinition(AScanner, ALoadSAV);
        } else if (AScanner.AcceptDef(u"Questions"))
            FQList->LoadFromZyr(AScanner, *SPSS()->VarList());
        else
            ScriptNames::RejectStatement(AScanner);
    }
    ScriptNames::ThrowIfErrors(AScanner);
    TellUnboundNames(FQList->TakeUnboundLines());
    TellRepeatedNames(FQList->BindRepeatedNamesToFirst(*SPSS()->VarList()));
}

// The questions a load could not bind as the file had them, one line each
// under what happened; nothing when there are none.
void TZyrProject::WarnOfLines(const cl::ustring& what, const cl::ustring& lines) {
    if (!lines.empty()) xw::SkinMessageBox(what + u"\r\n\r\n" + lines, xw::mtWarning, {xw::mbOK});
}

// A question whose variables the data file does not name (another file, or an
// older project written in another system's code page) is never lost unseen.
void TZyrProject::TellUnboundNames(const cl::ustring& lines) {
    WarnOfLines(PickLang(u"Plik danych nie ma zmiennych o tych nazwach; pytania bez żadnej zmiennej pominięto:",
                         u"The data file has no variables of these names; questions left without any variable "
                         u"are left out:"),
                lines);
}

// The file names its variables only by name: where the data file repeats one,
// the user learns which variable each question now uses.
void TZyrProject::TellRepeatedNames(const cl::ustring& lines) {
    WarnOfLines(PickLang(u"Plik danych ma więcej niż jedną zmienną o tej samej nazwie. Te pytania używają "
                         u"pierwszej zmiennej takiej nazwy:",
                         u"The data file has more than one variable of the same name. These questions use the "
                         u"first variable of such a name:"),
                lines);
}

// Names the text would define twice are told before anything is written or
// copied: the tabulation program would take one definition for the other.
bool TZyrProject::DefinitionNamesAgreed() const {
    const cl::ustring repeated = DianaNames::RepeatedDefinitions(*FQList);
    if (repeated.empty()) return true;
    return xw::SkinMessageBox(PickLang(u"Tekst NIPO DIANA zdefiniowałby te nazwy więcej niż raz:\r\n\r\n",
                                       u"The NIPO DIANA text would define these names more than once:\r\n\r\n") +
                                  repeated +
                                  PickLang(u"\r\nZmień identyfikatory pytań, aby każda nazwa była zdefiniowana raz. "
                                           u"Mimo to kontynuować?",
                                           u"\r\nRename the questions so that each name is defined once. "
                                           u"Go on anyway?"),
                              xw::mtConfirmation, {xw::mbYes, xw::mbNo}, xw::mbNo) == xw::mrYes;
}

// A string's text value that cannot stand as a code is told before the VAR
// text is written or copied: the tabulation program would misread its line.
bool TZyrProject::StringCodesAgreed() const {
    const cl::ustring values = DianaNames::UncodableStringCodes(*FQList);
    if (values.empty()) return true;
    return xw::SkinMessageBox(
               PickLang(u"Tych wartości zmiennych tekstowych tekst NIPO DIANA nie może zapisać jako kodów (wartość "
                        u"pusta, z odstępem, ze znakiem składni lub z literą, której brak stronie kodowej systemu):"
                        u"\r\n\r\n",
                        u"The NIPO DIANA text cannot write these values of string variables as codes (an empty value, "
                        u"one with a blank, a syntax character or a letter the system code page lacks):\r\n\r\n") +
                   values +
                   PickLang(u"\r\nNadaj tym wartościom etykiety innych wartości albo nie zaznaczaj tych pytań. "
                            u"Mimo to kontynuować?",
                            u"\r\nLabel other values or leave these questions out. Go on anyway?"),
               xw::mtConfirmation, {xw::mbYes, xw::mbNo}, xw::mbNo) == xw::mrYes;
}

void TZyrProject::DoSaveVAR(bool AAddHeader) {
    if (!DefinitionNamesAgreed() || !StringCodesAgreed()) return;
    cl::ustring filter;
    BuildDialogFilter({PickLang(u"Plik zmiennych NIPO DIANA", u"NIPO DIANA variables file")}, {u"*.var"}, filter);
    if (SkinSaveDialog(FVARFileName, PickLang(u"Zapisz plik zmiennych NIPO DIANA", u"Save NIPO DIANA variables file"),
                       u"var", filter, GetSaveInitDir(FProjFileName)))
        WriteVARFile(AAddHeader);
}

void TZyrProject::DoSaveJOB(bool AAddHeader) {
    if (!DefinitionNamesAgreed()) return;
    cl::ustring filter;
    BuildDialogFilter({PickLang(u"Plik zadań DIANA", u"DIANA job file")}, {u"*.job"}, filter);
    if (SkinSaveDialog(FJOBFileName, PickLang(u"Zapisz plik zadań NIPO DIANA", u"Save DIANA job file"), u"job", filter,
                       GetSaveInitDir(FVARFileName)))
        WriteJOBFile(AAddHeader);
}

void TZyrProject::DoCopyVAR(bool AAddHeader) {
    if (!DefinitionNamesAgreed() || !StringCodesAgreed()) return;
    CurrentClipboard().PutText(FQList->GetVARText(AAddHeader));
}

void TZyrProject::DoCopyJOB(bool AAddHeader) {
    if (!DefinitionNamesAgreed()) return;
    CurrentClipboard().PutText(FQList->GetJOBText(AAddHeader));
}

bool TZyrProject::WriteVARFile(bool AAddHeader) {
    if (!LostCharactersAgreed(FVARFileName, AAddHeader ? FQList->VARHeaderText() : cl::ustring(),
                              QuestionsLosingCharacters(*FQList, true)))
        return false;
    WriteTextFile(FVARFileName, FQList->GetVARText(AAddHeader));
    return true;
}

bool TZyrProject::WriteJOBFile(bool AAddHeader) {
    if (!LostCharactersAgreed(FJOBFileName, AAddHeader ? TZyrQList::JOBHeaderText() : cl::ustring(),
                              QuestionsLosingCharacters(*FQList, false)))
        return false;
    WriteTextFile(FJOBFileName, FQList->GetJOBText(AAddHeader));
    return true;
}

} // namespace qs
