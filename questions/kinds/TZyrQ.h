// A question: one or more variables of the open data file grouped into one
// NIPO DIANA variable. The question refers to its variables and never owns
// them: they belong to the data file, which must outlive the question.
#pragma once

#include "base/TXWObject.h"
#include "base/spss/TXWSPSSVarList.h"
#include "questions/kinds/TZyrQKind.h"

#include <memory>
#include <vector>

namespace cl {
class Stream;
}
namespace scan {
class TPYMTextPos;
}

namespace qs {

class DefinedNameSet;
class ValueBlockRegistry;

// The question ID made from a name: trailing "()-.[]_{}" dropped, "." made "_",
// at most 12 characters.
cl::ustring MakeQuestionID(cl::ustring_view text);

class TZyrQ : public xw::TXWObject {
public:
    ~TZyrQ() override;
    TZyrQ(const TZyrQ& source);

    virtual const TZyrQKind& Kind() const = 0;
    cl::ustring_view KindID() const { return Kind().KindID(); }

    // The kind's own keys of a question definition; reads each only when it stands next.
    virtual bool LoadFromZyr_Private(scan::TWNTScanner& scanner);
    // Appends this question's block of the VAR text; value-label blocks already
    // written in the same text are looked up and remembered in blocks.
    virtual void GetVARText(cl::ustring& text, ValueBlockRegistry& blocks) const = 0;
    // Appends the JOB line or lines, without a line break after the last.
    virtual void GetJOBText(cl::ustring& text) const = 0;
    // The names this question's block of the VAR text defines: those of the
    // variables some kinds define one by one, then those made from its ID.
    std::vector<cl::ustring> DefinedNames() const;
    // The names the block would define from an ID: the ID, and in some kinds
    // names made from it.
    virtual std::vector<cl::ustring> NamesFromID(const cl::ustring& id) const;
    // The names the block defines whatever its ID.
    virtual std::vector<cl::ustring> NamesFromVariables() const;
    // occurrences: for each variable, which of the data file's variables of its
    // name it is (0 the first); empty when the file repeats none of its names.
    void SaveToZyr(cl::Stream& stream, int& indent, const std::vector<int>& occurrences = {}) const;
    virtual void SaveToZyr_Private(cl::Stream& stream, int& indent) const;
    // The settings of the template, which is of this question's own kind.
    virtual void CopySettings(const TZyrQ& templateQ);
    // The first setting outside what the question dialogs allow, as "key = value";
    // empty when every setting holds. A project file is refused on it.
    virtual cl::ustring InvalidSetting() const;

    // Reads the statements of one definition up to its "End;" (see TZyrQKind).
    void LoadDefinition(scan::TWNTScanner& scanner, xw::TXWSPSSVarList& varList);
    // Whether the definition read said which variable of a repeated name each
    // variable is, so that its variables are those it was saved with.
    bool OccurrencesRead() const { return occurrencesRead_; }
    // The names of the definition that the data file does not have.
    const std::vector<cl::ustring>& UnboundNames() const { return unboundNames_; }

    const cl::ustring& ID() const { return FID; }
    void SetID(cl::ustring id) { FID = std::move(id); }
    xw::TXWSPSSVarList* VarList() const { return FVarList.get(); }
    int VarCount() const { return FVarList->Count(); }
    xw::TXWSPSSVar* VarAt(int index) const { return FVarList->VarAt(index); }
    void AddVar(xw::TXWSPSSVar* var);
    bool Selected() const { return FSelected; }
    void SetSelected(bool selected) { FSelected = selected; }

    // The ID from the variables' names, at most 12 characters, apart from
    // every other name the question's text defines and from the names taken,
    // which then hold the question's names too; needs at least one variable.
    void SetCommonID();
    void SetCommonID(DefinedNameSet& taken);
    cl::ustring GetCommonDesc() const;
    cl::ustring GetCombinedDesc() const;
    cl::ustring GetDistinctDesc(const cl::ustring& desc) const;
    // The distinct part of every variable's description, in variable order:
    // the common runs found once for all of them.
    std::vector<cl::ustring> GetDistinctDescs() const;

    // The variables' names, in list order.
    std::vector<cl::ustring> VarNames() const;

    cl::ustring FID;
    std::unique_ptr<xw::TXWSPSSVarList> FVarList; // not owning its variables
    bool FSelected = false;

protected:
    TZyrQ();

private:
    // The variables named, by name and, where the definition says so, by which
    // of the file's variables of that name; a name the file no longer spells
    // finds the variable it names as the program once read it.
    void BindVars(xw::TXWSPSSVarList& varList, const std::vector<cl::ustring>& names,
                  const std::vector<int>& occurrences);
    // The base, or the base with a numbered tail within 12 characters,
    // whichever first defines no name twice.
    cl::ustring FreeIDFrom(const cl::ustring& base, DefinedNameSet& taken) const;
    // The ID read from a definition whose value began at `at`.
    void TakeLoadedID(const cl::ustring& id, const scan::TPYMTextPos& at);

    bool occurrencesRead_ = false;
    std::vector<cl::ustring> unboundNames_;
    struct DescRuns;
    DescRuns FindDescRuns() const;
};

} // namespace qs
