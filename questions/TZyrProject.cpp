#include "questions/TZyrProject.h"

#include "base/XWExe.h"
#include "base/XWLang.h"
#include "base/project/XWDialogs.h"
#include "classlib/io/SafeFileWriter.h"
#include "classlib/io/Stream.h"
#include "classlib/text/CodePage.h"
#include "questions/ScriptNames.h"
#include "questions/TextClipboard.h"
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

void WriteTextFile(const cl::ustring& fileName, const cl::ustring& text) {
    cl::SafeFileWriter writer(fileName);
    writer.GetStream().WriteBytes(cl::CodePage::System().FromUnicode(text));
    writer.Commit();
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
}

void TZyrProject::DataFileReplacing() {
    FPendingNames = FQList->ReleaseVars();
}

void TZyrProject::DataFileReplaced() {
    FQList->RebindVars(FPendingNames, *SPSS()->VarList());
    FPendingNames.clear();
}

void TZyrProject::SaveToStream(cl::Stream& AStream, int& AIndent) {
    WriteDefBegin(AStream, AIndent, u"Project", {});
    WriteValueString(AStream, AIndent, u"SAVFileName", {}, ToProgramRelativePath(FSAVFileName));
    WriteDefEnd(AStream, AIndent, {});
    WriteEmptyLn(AStream);
    FQList->SaveToZyr(AStream, AIndent);
    WriteEmptyLn(AStream);
}

void TZyrProject::ReadProjectDefinition(TWNTScanner& scanner, bool loadSAV) {
    while (!scanner.Accept<TWNTTokenDefEnd>()) {
        cl::ustring name;
        if (!ScriptNames::AcceptValueVerbatimString(scanner, u"SAVFileName", name))
            ScriptNames::RejectStatement(scanner);
        FSAVFileName = FromProgramRelativePath(name);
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
}

void TZyrProject::DoSaveVAR(bool AAddHeader) {
    cl::ustring filter;
    BuildDialogFilter({PickLang(u"Plik zmiennych NIPO DIANA", u"NIPO DIANA variables file")}, {u"*.var"}, filter);
    if (SkinSaveDialog(FVARFileName, PickLang(u"Zapisz plik zmiennych NIPO DIANA", u"Save NIPO DIANA variables file"),
                       u"var", filter, GetSaveInitDir(FProjFileName)))
        WriteVARFile(AAddHeader);
}

void TZyrProject::DoSaveJOB(bool AAddHeader) {
    cl::ustring filter;
    BuildDialogFilter({PickLang(u"Plik zadań DIANA", u"DIANA job file")}, {u"*.job"}, filter);
    if (SkinSaveDialog(FJOBFileName, PickLang(u"Zapisz plik zadań NIPO DIANA", u"Save DIANA job file"), u"job", filter,
                       GetSaveInitDir(FVARFileName)))
        WriteJOBFile(AAddHeader);
}

void TZyrProject::DoCopyVAR(bool AAddHeader) {
    CurrentClipboard().PutText(FQList->GetVARText(AAddHeader));
}

void TZyrProject::DoCopyJOB(bool AAddHeader) {
    CurrentClipboard().PutText(FQList->GetJOBText(AAddHeader));
}

void TZyrProject::WriteVARFile(bool AAddHeader) {
    WriteTextFile(FVARFileName, FQList->GetVARText(AAddHeader));
}

void TZyrProject::WriteJOBFile(bool AAddHeader) {
    WriteTextFile(FJOBFileName, FQList->GetJOBText(AAddHeader));
}

} // namespace qs
