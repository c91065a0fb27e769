#include "questions/TZyrProject.h"

#include "base/XWExe.h"
#include "base/XWLang.h"
#include "base/project/XWDialogs.h"
#include "classlib/core/ScopeGuard.h"
#include "classlib/text/CodePage.h"
#include "classlib/io/SafeFileWriter.h"
#include "classlib/io/Stream.h"
#include "questions/ScriptNames.h"
#include "questions/TextClipboard.h"
#include "scanner/script/TWNTScanner.h"
#include "scanner/script/WNTStreams.h"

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

template <class Operation>
bool TZyrProject::KeepingQuestions(Operation operation) {
    // The operation frees the old data file's variables: the questions let go
    // of them first and find theirs in the new file by name afterwards.
    const auto names = FQList->ReleaseVars();
    const auto rebind = cl::MakeScopeGuard([this, &names] { FQList->RebindVars(names, *SPSS()->VarList()); });
    return operation();
}

bool TZyrProject::DoLoadSAV(bool ASAV2DAT) {
    return KeepingQuestions([&] { return TXWSPSSProject::DoLoadSAV(ASAV2DAT); });
}

bool TZyrProject::LoadSAVFile(bool ASAV2DAT) {
    return KeepingQuestions([&] { return TXWSPSSProject::LoadSAVFile(ASAV2DAT); });
}

void TZyrProject::ResetSPSS() {
    KeepingQuestions([&] {
        TXWSPSSProject::ResetSPSS();
        return true;
    });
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
        if (!ScriptNames::AcceptValueVerbatimString(scanner, u"SAVFileName", name)) ScriptNames::RejectStatement(scanner);
        FSAVFileName = FromProgramRelativePath(name);
        if (loadSAV && !FSAVFileName.empty() && !LoadSAVFile(true)) throw cl::Exception(u"SAV not loaded!!!");
    }
    ScriptNames::ExpectInstrSep(scanner);
}

void TZyrProject::LoadFromScanner(TWNTScanner& AScanner, bool ALoadSAV) {
    while (!AScanner.CurTokenIs(&TPYMTokenEOF::StaticClassInfo())) {
        if (AScanner.AcceptDef(u"Project"))
            ReadProjectDefinition(AScanner, ALoadSAV);
        else if (AScanner.AcceptDef(u"Questions"))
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
