// The project of this program: the project base (data file, project file,
// exports) plus the question list it owns, and the commands that write the
// NIPO DIANA variables and job texts to a file or to the clipboard.
#pragma once

#include "base/project/TXWSPSSProject.h"
#include "questions/TZyrQList.h"

#include <memory>
#include <vector>

namespace qs {

class TZyrProject : public xw::TXWSPSSProject {
public:
    TZyrProject();
    // The questions go before the data file whose variables they refer to.
    ~TZyrProject() override;

    // Reads the whole script: "Project" (the data file, loaded when loadSAV),
    // then "Questions". Any syntax error ends the load with an exception.
    void LoadFromScanner(scan::TWNTScanner& AScanner, bool ALoadSAV) override;
    void SaveToStream(cl::Stream& AStream, int& AIndent) override;
    cl::ustring ProjTypeID() const override { return u"Zyr"; }
    cl::ustring ProjTitle() const override { return u"Z-Y-R"; }
    cl::ustring ProjFileMask() const override { return u"*.zyr"; }
    cl::ustring ProjPassword() const override { return u"R7K tule"; }
    void CreateMe() override;

    void DoSaveVAR(bool AAddHeader);
    void DoSaveJOB(bool AAddHeader);
    void DoCopyVAR(bool AAddHeader);
    void DoCopyJOB(bool AAddHeader);
    // Write the file under its name; where the system code page lacks letters
    // of the text the user is asked first, and false is a refusal (nothing
    // written).
    bool WriteVARFile(bool AAddHeader);
    bool WriteJOBFile(bool AAddHeader);

    TZyrQList* QList() const { return FQList.get(); }

    cl::ustring FVARFileName;
    cl::ustring FJOBFileName;
    std::unique_ptr<TZyrQList> FQList;
    // The questions that other data files left without variables, and so
    // dropped, since the project was made, opened or last saved; the window
    // sets it back to 0 when it saves.
    int FDroppedQuestions = 0;

protected:
    // Opening another data file keeps the questions: each takes the variables of
    // its names from the new file, and a question left without any is dropped;
    // the user is asked first when any would lose a variable.
    void DataFileReplacing() override;
    void DataFileReplaced() override;
    cl::ustring DataFileLosses(const xw::TXWSPSS& candidate) const override;

private:
    void ReadProjectDefinition(scan::TWNTScanner& scanner, bool loadSAV);
    // True when the selected questions define each name once, or the user
    // chose to go on after being told which names repeat.
    bool DefinitionNamesAgreed() const;
    // True when every string code can be written, or the user chose to go on.
    bool StringCodesAgreed() const;
    static void TellRepeatedNames(const cl::ustring& lines);
    static void TellUnboundNames(const cl::ustring& lines);
    static void WarnOfLines(const cl::ustring& what, const cl::ustring& lines);
    // The data file a project file's stored name leads to.
    cl::ustring DataFileOfProject(const cl::ustring& stored) const;

    // The questions' variables while the data file is being replaced.
    TZyrQVarRefs FPendingVars;
};

} // namespace qs
