// The questions of a project (or of a dialog's preview) in data-file order: by
// the start column of each question's first variable, the one added last first
// among equals. Owns its questions; builds the VAR and JOB texts and reads and
// writes the "Questions" part of the project script.
#pragma once

#include "base/TXWObjectList.h"
#include "questions/diana/DefinedNameSet.h"
#include "questions/kinds/TZyrQ.h"

#include <vector>

namespace qs {

// A question's variable as its data file knows it: the name, and which of the
// variables of that name it is (0 for the first), since a file may repeat names.
struct TZyrQVarRef {
    cl::ustring name;
    int occurrence = 0;
};
using TZyrQVarRefs = std::vector<std::vector<TZyrQVarRef>>;

class TZyrQList : public xw::TXWObjectList {
public:
    TZyrQList() : xw::TXWObjectList(true) {}
    TZyrQList(const TZyrQList& source) = default;
    std::unique_ptr<xw::TXWObject> CopySelf() const override { return Copy<TZyrQList>(this); }

    // Takes the question over and places it by column; a question without
    // variables is freed instead. With setCommonID the ID is made from the
    // names, apart from every name the list's questions define.
    void AddQ(std::unique_ptr<TZyrQ> question, bool setCommonID);
    // The same with the ID made apart from the names taken, which then hold
    // the question's too: questions added one after another share one set.
    void AddQ(std::unique_ptr<TZyrQ> question, DefinedNameSet& taken);
    TZyrQ* QAt(int index) const;
    int GetIDCount(cl::ustring_view id) const;
    TZyrQ* GetQWithID(cl::ustring_view id) const;
    void SetSelectedState(bool state);

    cl::ustring GetVARText(bool addHeader) const;
    cl::ustring GetJOBText(bool addHeader) const;
    // The lines GetVARText and GetJOBText write before the questions with the
    // header: the scale variables of the selected scale questions, the job
    // text's fixed header.
    cl::ustring VARHeaderText() const;
    static cl::ustring JOBHeaderText();

    // Reads the definitions inside "Questions" up to its "End;"; the scanner
    // stands behind "Set Questions".
    void LoadFromZyr(scan::TWNTScanner& scanner, xw::TXWSPSSVarList& varList);
    // fileVars: the data file of the questions' variables, so that a variable
    // of a name the file repeats is saved as which of them it is.
    void SaveToZyr(cl::Stream& stream, int& indent, const xw::TXWSPSSVarList* fileVars = nullptr) const;

    // Before the data file is replaced: every question's variables, and no
    // question keeps a variable. fileVars is the file they belong to.
    TZyrQVarRefs ReleaseVars(const xw::TXWSPSSVarList& fileVars);
    // After: each question takes its variables from the new file, by name and,
    // where the file repeats a name, by which of the variables of that name it
    // was; a question left without variables is freed. True when a question
    // lost a variable or went.
    bool RebindVars(const TZyrQVarRefs& refs, const xw::TXWSPSSVarList& varList);
    // Where the file repeats a name, a question read from a project file that
    // does not say which of them it was is bound to the first variable of that
    // name, whichever a search found:
    // one line per such question and name, for the user; empty when none.
    cl::ustring BindRepeatedNamesToFirst(const xw::TXWSPSSVarList& fileVars);
    // What LoadFromZyr could not bind since it was last asked: one line per
    // question with the names the data file does not have, in the current
    // language, marked where the question was left out; empty when all bound.
    cl::ustring TakeUnboundLines();
    // What the questions would lose if candidate replaced fileVars: one line
    // per question that would lose variables, in the current language; empty
    // when none would.
    cl::ustring LossesAgainst(const xw::TXWSPSSVarList& fileVars, const xw::TXWSPSSVarList& candidate) const;

private:
    // Places the question after every question of its column or before.
    void AddQInFileOrder(std::unique_ptr<TZyrQ> question);
    // The first position whose question's first column is not before pos
    // (afterEqual false) or is after pos (afterEqual true).
    int SearchColumn(int pos, bool afterEqual) const;
    void AppendScaleHeader(cl::ustring& text) const;
    TZyrQVarRefs VarRefs(const xw::TXWSPSSVarList& fileVars) const;
    void NoteUnbound(const TZyrQ& question);

    cl::ustring unboundLines_;
    int unboundQuestions_ = 0;
};

} // namespace qs
