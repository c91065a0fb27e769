#include "questions/diana/DianaNames.h"

#include "base/XWLang.h"
#include "classlib/text/CharCategory.h"
#include "classlib/text/CodePage.h"
#include "classlib/text/Format.h"
#include "classlib/text/StrUtils.h"
#include "questions/TZyrQList.h"
#include "questions/kinds/TZyrQMultiCode.h"
#include "questions/kinds/TZyrQScale.h"
#include "questions/kinds/TZyrQSingle.h"
#include "scanner/kit/PYMStrings.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

using xw::PickLang;

namespace qs {

namespace DianaNames {

namespace {

// What the variables and job texts write around names: a definition's "*",
// the ":" after it, "=" of a reference, the code pairs "(name,code)" joined
// by "\", the filters' "&", "<" and ">", the "!" and "%" that open lines, and
// the characters of its own markup.
constexpr cl::ustring_view kSyntax = u"*:=(),\\&<>!%/[]{};\"";

bool IsSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

// Whether the code page spells the character; none spells one beyond a code unit.
bool CodePageSpells(cl::ustring_view character) {
    if (IsSurrogate(character.front())) return false;
    const cl::CodePage& codePage = cl::CodePage::System();
    return codePage.ToUnicode(codePage.FromUnicode(character)) == character;
}

char32_t CodePointOf(cl::ustring_view character) {
    if (character.size() < 2) return character.front();
    return 0x10000 + ((static_cast<char32_t>(character[0]) - 0xD800) << 10) +
           (static_cast<char32_t>(character[1]) - 0xDC00);
}

// A separator ends a name as a blank does, a line or paragraph separator
// breaks the line, and a control, a format character or a noncharacter is
// nothing a reader could see or type: the name would not be the one shown.
bool ActsAsBlank(char32_t code) {
    return cl::CategoryOf(code) != cl::CharCategory::Other || cl::IsNoncharacter(code);
}

cl::ustring CharacterProblem(cl::ustring_view character, bool codePageToo) {
    const char16_t unit = character.front();
    if (ActsAsBlank(CodePointOf(character)))
        return PickLang(u"Identyfikator pytania nie może zawierać odstępu: w pliku zmiennych NIPO DIANA odstęp kończy "
                        u"nazwę.",
                        u"A question ID cannot hold a blank: in the NIPO DIANA variables file a blank ends the name.");
    if (kSyntax.find(unit) != cl::ustring_view::npos)
        return cl::Format(PickLang(u"Identyfikator pytania nie może zawierać znaku \"%s\": plik zmiennych NIPO DIANA "
                                   u"czyta go jako część swojej składni.",
                                   u"A question ID cannot hold the character \"%s\": the NIPO DIANA variables file "
                                   u"reads it as part of its syntax."),
                          {character});
    if (codePageToo && !CodePageSpells(character))
        return cl::Format(PickLang(u"Identyfikator pytania nie może zawierać znaku \"%s\": pliki VAR i JOB są "
                                   u"zapisywane w stronie kodowej systemu, której tego znaku brak.",
                                   u"A question ID cannot hold the character \"%s\": the VAR and JOB files are "
                                   u"written in the system code page, which lacks it."),
                          {character});
    return {};
}

cl::ustring IdProblemOf(cl::ustring_view id, bool codePageToo) {
    if (id.empty()) return PickLang(u"Identyfikator pytania nie może być pusty.", u"A question ID cannot be empty.");
    for (size_t i = 0; i < id.size(); ++i) {
        const size_t length = IsSurrogate(id[i]) && i + 1 < id.size() && IsSurrogate(id[i + 1]) ? 2 : 1;
        cl::ustring problem = CharacterProblem(id.substr(i, length), codePageToo);
        if (!problem.empty()) return problem;
        i += length - 1;
    }
    return {};
}

} // namespace

cl::ustring IdProblem(cl::ustring_view id) {
    return IdProblemOf(id, true);
}

cl::ustring IdSyntaxProblem(cl::ustring_view id) {
    return IdProblemOf(id, false);
}

cl::ustring RepeatedDefinitions(const TZyrQList& questions) {
    // Each name, upper-cased, with the names as written and who defines it.
    struct Definers {
        cl::ustring name;
        std::vector<cl::ustring> ids;
        int count = 0;
    };
    std::map<cl::ustring, Definers> names;
    std::vector<cl::ustring> order;
    // The header defines each scale range once, for all the scales of it.
    std::set<cl::ustring> header;
    const auto define = [&](const cl::ustring& name, const cl::ustring& id, bool once) {
        const cl::ustring key = cl::AnsiUpperCase(name);
        Definers& definers = names[key];
        if (definers.count == 0) {
            definers.name = name;
            order.push_back(key);
        }
        if (!once || header.insert(key).second) ++definers.count;
        if (std::find(definers.ids.begin(), definers.ids.end(), id) == definers.ids.end()) definers.ids.push_back(id);
    };
    for (int i = 0; i < questions.Count(); ++i) {
        const TZyrQ& question = *questions.QAt(i);
        if (!question.Selected()) continue;
        if (const auto* scale = dynamic_cast<const TZyrQScale*>(&question))
            define(scale->TechnicalName(), question.ID(), true);
        for (const cl::ustring& name : question.DefinedNames()) define(name, question.ID(), false);
    }
    cl::ustring lines;
    for (const cl::ustring& key : order) {
        const Definers& definers = names[key];
        if (definers.count < 2) continue;
        cl::ustring ids;
        for (const cl::ustring& id : definers.ids) ids += (ids.empty() ? u"" : u", ") + id;
        scan::AppendLine(lines, definers.name + PickLang(u" (pytania: ", u" (questions: ") + ids + u")");
    }
    return lines;
}

namespace {

// The variable whose value labels the question writes as its codes, if any.
const xw::TXWSPSSVar* CodedVariable(const TZyrQ& question) {
    if (dynamic_cast<const TZyrQSingle*>(&question) != nullptr) return question.VarAt(0);
    const auto* multi = dynamic_cast<const TZyrQMultiCode*>(&question);
    return multi != nullptr && !multi->FromLabels() ? question.VarAt(0) : nullptr;
}

// A value the text can hold as a code follows the rules of a name.
bool CanBeCode(cl::ustring_view value) {
    return IdProblem(value).empty();
}

} // namespace

cl::ustring UncodableStringCodes(const TZyrQList& questions) {
    cl::ustring lines;
    for (int i = 0; i < questions.Count(); ++i) {
        const TZyrQ& question = *questions.QAt(i);
        const xw::TXWSPSSVar* var = question.Selected() ? CodedVariable(question) : nullptr;
        if (var == nullptr || var->Kind() != xw::vkString || var->ValList() == nullptr) continue;
        cl::ustring values;
        for (int v = 0; v < var->ValList()->Count(); ++v) {
            const cl::ustring& value = var->ValList()->ValAt(v)->FValueText;
            if (!CanBeCode(value)) values += (values.empty() ? u"'" : u", '") + value + u"'";
        }
        if (!values.empty()) scan::AppendLine(lines, question.ID() + u": " + values);
    }
    return lines;
}

} // namespace DianaNames

} // namespace qs
