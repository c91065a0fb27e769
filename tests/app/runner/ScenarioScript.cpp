/*
 * Turns the text of a scenario script into a list of steps. The text is decoded and cut into
 * lines; each line that is neither blank nor a comment gets a parser of its own, which picks a
 * method by the first word and fills one step from the rest. Every complaint goes through one
 * throwing method that puts the line number in front, so the first bad line ends the parse and no
 * steps are returned. Variables are filled in only after a line has been split, so their values
 * can't change how it is read.
 */
#include "tests/app/runner/ScenarioScript.h"

#include "classlib/core/Exception.h"
#include "classlib/core/dialogs/ModalResult.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/Utf8.h"

#include <array>
#include <charconv>
#include <utility>

namespace scenario {

namespace {

// The carriage return counts as blank, so lines ending in CRLF parse like those ending in LF
// alone.
bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r';
}

cl::ustring Trimmed(cl::ustring_view s) {
    std::size_t first = 0;
    std::size_t last = s.size();
    while (first < last && IsBlank(s[first])) ++first;
    while (last > first && IsBlank(s[last - 1])) --last;
    return cl::ustring(s.substr(first, last - first));
}

// Splits off the first word; the rest keeps its inner spaces.
std::pair<cl::ustring, cl::ustring> SplitWord(cl::ustring_view s) {
    const cl::ustring t = Trimmed(s);
    std::size_t end = 0;
    while (end < t.size() && !IsBlank(t[end])) ++end;
    return {t.substr(0, end), Trimmed(cl::ustring_view(t).substr(end))};
}

// Good for one line and one call of Parse, since the verb methods consume rest_ and append to
// step_.
class LineParser {
public:
    LineParser(cl::ustring_view text, int line) : line_(line) {
        auto [verb, rest] = SplitWord(text);
        verb_ = std::move(verb);
        rest_ = std::move(rest);
    }

    ScenarioStep Parse() {
        step_.Line = line_;
        // The array size must match the entries: more don't compile, and fewer would leave an
        // empty name with a null method. Names match in full and by case, so "Click" is unknown.
        static constexpr std::array<std::pair<std::u16string_view, void (LineParser::*)()>, 16> verbs{{
            {u"click", &LineParser::Click},
            {u"key", &LineParser::Key},
            {u"select", &LineParser::Select},
            {u"menu", &LineParser::Menu},
            {u"set", &LineParser::Set},
            {u"type", &LineParser::Type},
            {u"size", &LineParser::Size},
            {u"state", &LineParser::State},
            {u"answer", &LineParser::Answer},
            {u"file", &LineParser::File},
            {u"wait", &LineParser::Wait},
            {u"await", &LineParser::Await},
            {u"linger", &LineParser::Linger},
            {u"dump", &LineParser::Dump},
            {u"shot", &LineParser::Shot},
            {u"close", &LineParser::Close},
        }};
        for (const auto& [name, parse] : verbs)
            if (verb_ == name) {
                (this->*parse)();
                return step_;
            }
        Fail(u"unknown verb \"" + verb_ + u"\"");
    }

private:
    [[noreturn]] void Fail(const cl::ustring& what) const {
        throw cl::Exception(u"line " + cl::IntToStr(line_) + u": " + what);
    }

    // The component name and what follows it; the name is required.
    cl::ustring TakeName() {
        auto [name, rest] = SplitWord(rest_);
        if (name.empty()) Fail(verb_ + u" needs a component name");
        rest_ = std::move(rest);
        return name;
    }
    // Called once a verb has taken all it wants: for "click a b" rest_ is still "b", which is
    // reported rather than ignored.
    void NoMore() const {
        if (!rest_.empty()) Fail(verb_ + u" takes no more than shown: \"" + rest_ + u"\"");
    }
    void Require(const cl::ustring& what) const {
        if (rest_.empty()) Fail(verb_ + u" needs " + what);
    }

    void Click() { Named(Verb::Click); }
    void Menu() { Named(Verb::Menu); }
    void Named(Verb verb) {
        step_.Action = verb;
        step_.Target = TakeName();
        NoMore();
    }
    void Key() {
        step_.Action = Verb::Key;
        step_.Target = TakeName();
        Require(u"a key");
        auto [key, rest] = SplitWord(rest_);
        rest_ = std::move(rest);
        NoMore();
        step_.Args.push_back(std::move(key));
    }
    void Select() {
        step_.Action = Verb::Select;
        step_.Target = TakeName();
        Require(u"the texts of the rows");
        std::size_t start = 0;
        // The bound is <= so that a trailing comma is caught: for "a," the second lap starts at 2,
        // the size, and finds an empty text. For "q1 , q 2,Q3" the commas are at 3 and 8, giving
        // "q1", "q 2" and "Q3"; start then becomes 12, past the size 11, and the loop ends.
        while (start <= rest_.size()) {
            const std::size_t comma = std::min(rest_.find(u',', start), rest_.size());
            cl::ustring text = Trimmed(cl::ustring_view(rest_).substr(start, comma - start));
            if (text.empty()) Fail(u"select has an empty row text");
            step_.Args.push_back(std::move(text));
            start = comma + 1;
        }
    }
    void Set() {
        step_.Action = Verb::Set;
        step_.Target = TakeName();
        Require(u"a value");
        step_.Args.push_back(rest_);
    }
    void Type() {
        step_.Action = Verb::Type;
        step_.Target = TakeName();
        // Unlike set, type accepts an empty value; Args still gets one entry, an empty string.
        step_.Args.push_back(rest_);
    }
    void Shot() {
        step_.Action = Verb::Shot;
        Require(u"a file name");
        step_.Args.push_back(rest_);
    }
    void Dump() { Bare(Verb::Dump); }
    void Close() { Bare(Verb::Close); }
    void Bare(Verb verb) {
        step_.Action = verb;
        NoMore();
    }
    void Wait() {
        step_.Action = Verb::Wait;
        step_.Number = Count(rest_, u"wait needs milliseconds");
    }
    // await PATH [within MS]: the deadline is 30 seconds unless given.
    void Await() {
        step_.Action = Verb::Await;
        Require(u"a file path");
        // The last " within " counts, so a path may hold that word itself, but then it needs a
        // deadline after it: otherwise the end of the path is taken for the number and refused.
        // Without a deadline Number stays 0.
        const std::size_t within = rest_.rfind(u" within ");
        if (within == cl::ustring::npos) {
            step_.Args.push_back(rest_);
            return;
        }
        // 8 is the length of " within " with both its spaces.
        step_.Number = Count(rest_.substr(within + 8), u"await within needs milliseconds");
        step_.Args.push_back(rest_.substr(0, within));
    }
    void Linger() {
        step_.Action = Verb::Linger;
        step_.Number = Count(rest_, u"linger needs milliseconds");
    }
    void Size() {
        step_.Action = Verb::Size;
        step_.Target = TakeName();
        auto [width, height] = SplitWord(rest_);
        step_.Number = Count(width, u"size needs a width and a height");
        // height is everything after the first word, so a third word fails here without NoMore:
        // "1200 800 5" leaves "800 5", which is no whole number.
        step_.Number2 = Count(height, u"size needs a width and a height");
    }
    // The window state a form is put in through the platform's system command.
    void State() {
        step_.Action = Verb::State;
        step_.Target = TakeName();
        if (rest_ != u"minimize" && rest_ != u"maximize" && rest_ != u"restore")
            Fail(u"state needs minimize, maximize or restore, not \"" + rest_ + u"\"");
        step_.Args.push_back(rest_);
    }
    // A whole number from 0.
    int Count(const cl::ustring& text, const cl::ustring& what) const {
        const cl::astring digits = cl::Utf8Encode(text);
        int value = -1;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value < 0)
            Fail(what + u", not \"" + text + u"\"");
        return value;
    }
    void Answer() {
        step_.Action = Verb::Answer;
        auto [kind, rest] = SplitWord(rest_);
        rest_ = std::move(rest);
        step_.Target = kind;
        // From here on Require names the kind too, as in "answer open needs a path or cancel". The
        // verb has already been matched, so changing it affects messages only.
        verb_ += u" " + kind;
        if (kind == u"open" || kind == u"save") {
            Require(u"a path or cancel");
            // Only the exact word cancel becomes the empty path; "cancel.sav" stays a file name.
            step_.Args.push_back(rest_ == u"cancel" ? cl::ustring() : rest_);
        } else if (kind == u"msg") {
            step_.Number = ModalResult(rest_);
        } else {
            Fail(u"answer needs open, save or msg, not \"" + kind + u"\"");
        }
    }
    // What happens to files on disk while the program runs: one word, then
    // each path as one word (variables may hold spaces).
    void File() {
        step_.Action = Verb::File;
        auto [action, rest] = SplitWord(rest_);
        rest_ = std::move(rest);
        step_.Target = action;
        verb_ += u" " + action;
        int paths = 0;
        if (action == u"copy")
            paths = 2;
        else if (action == u"delete" || action == u"readonly")
            paths = 1;
        else
            Fail(u"file needs copy, delete or readonly, not \"" + action + u"\"");
        // Each lap takes one word. "file copy a" fails on the second lap, where rest_ is empty,
        // and the message asks for two paths.
        for (int i = 0; i < paths; ++i) {
            Require(paths == 1 ? u"a path" : u"two paths");
            auto [path, more] = SplitWord(rest_);
            rest_ = std::move(more);
            step_.Args.push_back(std::move(path));
        }
        NoMore();
    }
    // Compares the whole remainder by case, so "yes", an empty text or a second word are all
    // refused.
    int ModalResult(const cl::ustring& button) const {
        // SHOW: no answer; the box shows and the next steps answer it.
        static constexpr std::array<std::pair<std::u16string_view, int>, 5> buttons{{
            {u"YES", cl::mrYes},
            {u"NO", cl::mrNo},
            {u"CANCEL", cl::mrCancel},
            {u"OK", cl::mrOk},
            {u"SHOW", cl::mrNone},
        }};
        for (const auto& [name, result] : buttons)
            if (button == name) return result;
        Fail(u"answer msg needs YES, NO, CANCEL, OK or SHOW, not \"" + button + u"\"");
    }

    int line_;
    cl::ustring verb_;
    // What the verb's method has not taken yet, with no blanks at either end; empty means nothing
    // is left.
    cl::ustring rest_;
    ScenarioStep step_;
};

// The search resumes behind the inserted value, so a value holding its own pattern doesn't loop
// forever. Variables are applied in list order, so a value may bring in the pattern of a later
// variable, which is then replaced too. Unknown names stay as written.
void Expand(cl::ustring& text, const ScenarioScript::Variables& variables) {
    for (const auto& [name, value] : variables) {
        const cl::ustring pattern = u"${" + name + u"}";
        for (std::size_t at = text.find(pattern); at != cl::ustring::npos; at = text.find(pattern, at + value.size()))
            text.replace(at, pattern.size(), value);
    }
}

} // namespace

std::vector<ScenarioStep> ScenarioScript::Parse(std::string_view utf8, const Variables& variables) {
    // Left in place, the byte order mark would become part of the first line, and a '#' there
    // would no longer come first.
    if (utf8.starts_with("\xEF\xBB\xBF")) utf8.remove_prefix(3);
    const cl::ustring text = cl::Utf8Decode(utf8);
    std::vector<ScenarioStep> steps;
    std::size_t start = 0;
    int line = 0;
    while (start < text.size()) {
        // The last line may lack a newline; find then gives npos and min turns it into the end of
        // the text.
        const std::size_t end = std::min(text.find(u'\n', start), text.size());
        ++line;
        const cl::ustring content = Trimmed(cl::ustring_view(text).substr(start, end - start));
        // Must come before the continue below, or a skipped line would be read again without end.
        start = end + 1;
        if (content.empty() || content.front() == u'#') continue;
        steps.push_back(LineParser(content, line).Parse());
        // Only Args are expanded. Targets keep "${NAME}" as text, and numbers were already read,
        // so a variable can't supply milliseconds or a size.
        for (cl::ustring& arg : steps.back().Args) Expand(arg, variables);
    }
    return steps;
}

} // namespace scenario
