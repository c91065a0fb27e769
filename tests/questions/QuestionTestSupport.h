// Shared helpers of the question tests: variables made in memory, the survey
// data file that covers all six question kinds, golden files, and guards that
// set the language and the decimal separator for one test.
#pragma once

#include "base/XWLang.h"
#include "base/spss/TXWSPSS.h"
#include "classlib/text/FormatSettings.h"
#include "questions/kinds/QuestionKinds.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Variables built field by field; the set owns them and their value labels.
class VarSet {
public:
    struct Label {
        double value;
        const char16_t* text;
    };

    xw::TXWSPSSVar* Add(const char16_t* id, int pos, int size, const char16_t* desc,
                        std::initializer_list<Label> labels = {}, int decimals = 0);
    struct StringLabel {
        const char16_t* value;
        const char16_t* text;
    };
    // A string variable of that width whose labels name text values.
    xw::TXWSPSSVar* AddString(const char16_t* id, int pos, int size, const char16_t* desc,
                              std::initializer_list<StringLabel> labels);
    // Gives var the same value-label list as other.
    void ShareLabels(xw::TXWSPSSVar* var, const xw::TXWSPSSVar* other);
    xw::TXWSPSSVarList& List() { return vars_; }

private:
    xw::TXWSPSSVarList vars_{true};
    std::vector<std::unique_ptr<xw::TXWSPSSValList>> labels_;
};

// A question of kind T over the variables, selected, with the given ID (the
// common ID when empty).
template <class T>
std::unique_ptr<T> MakeQ(std::initializer_list<xw::TXWSPSSVar*> vars, const char16_t* id = u"") {
    auto question = std::unique_ptr<T>(static_cast<T*>(T::StaticKind().CreateWith().release()));
    for (xw::TXWSPSSVar* var : vars) question->AddVar(var);
    if (*id)
        question->SetID(id);
    else
        question->SetCommonID();
    question->SetSelected(true);
    return question;
}

// The bytes of the survey data file of the golden tests (see the .cpp).
std::string SurveySavBytes();
// The survey's questions of all six kinds, selected, over the file's variables.
void AddSurveyQuestions(qs::TZyrQList& list, xw::TXWSPSSVarList& vars);

// Questions of all six kinds over the fixture file simple_alltypes.sav.
void AddAllTypesQuestions(qs::TZyrQList& list, xw::TXWSPSSVarList& vars);

// A golden file (UTF-8, LF line ends) as the program's text: UTF-16, CR LF.
cl::ustring GoldenText(const std::string& name);
// With ZYR_QUESTIONS_ACTUAL naming a folder, writes the text there as a golden
// file would hold it, so that a failing comparison can be looked at.
void SaveActual(const std::string& name, const cl::ustring& text);

class LangGuard {
public:
    explicit LangGuard(xw::TXWLangSet lang) : saved_(xw::CurrentLang) { xw::CurrentLang = lang; }
    ~LangGuard() { xw::CurrentLang = saved_; }

private:
    xw::TXWLangSet saved_;
};

class SeparatorGuard {
public:
    explicit SeparatorGuard(char16_t separator) : saved_(cl::CurrentFormatSettings()) {
        cl::FormatSettings settings = saved_;
        settings.DecimalSeparator = separator;
        cl::SetFormatSettings(settings);
    }
    ~SeparatorGuard() { cl::SetFormatSettings(saved_); }

private:
    cl::FormatSettings saved_;
};
