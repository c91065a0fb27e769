// The questions of a project (or of a dialog's preview) in data-file order: by
// the start column of each question's first variable, the one added last first
// among equals. Owns its questions; builds the VAR and JOB texts and reads and
// writes the "Questions" part of the project script.
#pragma once

#include "base/TXWObjectList.h"
#include "questions/kinds/TZyrQ.h"

#include <vector>

namespace qs {

class TZyrQList : public xw::TXWObjectList {
public:
    TZyrQList() : xw::TXWObjectList(true) {}
    TZyrQList(const TZyrQList& source) = default;
    std::unique_ptr<xw::TXWObject> CopySelf() const override { return Copy<TZyrQList>(this); }

    // Takes the question over and places it by column; a question without
    // variables is freed instead. With setCommonID the ID is made from the names.
    void AddQ(std::unique_ptr<TZyrQ> question, bool setCommonID);
    TZyrQ* QAt(int index) const;
    int GetIDCount(cl::ustring_view id) const;
    TZyrQ* GetQWithID(cl::ustring_view id) const;
    void SetSelectedState(bool state);

    cl::ustring GetVARText(bool addHeader) const;
    cl::ustring GetJOBText(bool addHeader) const;

    // Reads the definitions inside "Questions" up to its "End;"; the scanner
    // stands behind "Set Questions".
    void LoadFromZyr(scan::TWNTScanner& scanner, xw::TXWSPSSVarList& varList);
    void SaveToZyr(cl::Stream& stream, int& indent) const;

    // Before the data file is replaced: every question's variable names, in
    // list order, and no question keeps a variable.
    std::vector<std::vector<cl::ustring>> ReleaseVars();
    // After: each question takes the variables of its names from the new file;
    // a question left without variables is freed.
    void RebindVars(const std::vector<std::vector<cl::ustring>>& names, xw::TXWSPSSVarList& varList);

private:
    // Places the question after every question of its column or before.
    void AddQInFileOrder(std::unique_ptr<TZyrQ> question);
    // The first position whose question's first column is not before pos
    // (afterEqual false) or is after pos (afterEqual true).
    int SearchColumn(int pos, bool afterEqual) const;
    void AppendScaleHeader(cl::ustring& text) const;
};

} // namespace qs
