// Variables made in memory for the dialog models' tests, owned with their value
// labels and missing values by one set; Select puts them into SelectedVarList
// for one test and empties it again.
#pragma once

#include "base/spss/TXWSPSSVarList.h"

#include <initializer_list>
#include <memory>
#include <vector>

class DialogTestVars {
public:
    ~DialogTestVars();

    // Placed behind the previous variable in the record, with value labels
    // (in file order) and declared discrete missing values.
    xw::TXWSPSSVar* Add(int size, int decimals = 0, std::vector<double> labels = {}, std::vector<double> missing = {});
    // A string variable of that width whose labels (in file order) name these
    // text values; each label's number is made of its text's bytes, as a
    // file's is.
    xw::TXWSPSSVar* AddString(int size, std::vector<cl::ustring> values);
    xw::TXWSPSSVarList& List() { return vars_; }
    // SelectedVarList := the variables, until this set ends.
    void Select();

private:
    xw::TXWSPSSVarList vars_{true};
    std::vector<std::unique_ptr<xw::TXWSPSSValList>> labels_;
    std::vector<std::unique_ptr<xw::TXWSPSSMisList>> missing_;
    int nextPos_ = 1;
    bool selected_ = false;
};
