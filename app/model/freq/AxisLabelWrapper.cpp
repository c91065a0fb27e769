#include "app/model/freq/AxisLabelWrapper.h"

#include "classlib/text/StrUtils.h"

#include <climits>
#include <tuple>
#include <utility>

namespace zyr {

namespace {

constexpr cl::ustring_view kWrapEllipsis = u"...";
constexpr int kWrapLineBudget = 22;

// The first word of text and what follows the blanks after it; a run of
// blanks separates two words like one blank, so it never ends the label early.
std::pair<cl::ustring, cl::ustring> SplitFirstLabelWord(const cl::ustring& text) {
    const size_t blank = text.find(u' ');
    if (blank == cl::ustring::npos) return {text, cl::ustring()};
    const size_t next = text.find_first_not_of(u' ', blank);
    return {text.substr(0, blank), next == cl::ustring::npos ? cl::ustring() : text.substr(next)};
}

} // namespace

// One run of the wrapping: the result so far and the number of the line the
// next added line will be.
class AxisLabelWrapper::Wrap {
public:
    Wrap(const AxisLabelWrapper& owner, int linesAllowed)
        : owner_(owner), linesAllowed_(linesAllowed > 0 ? linesAllowed : INT_MAX - 1) {}

    // The last allowed line keeps room for the "..." that follows it when
    // more words are left than it takes.
    bool LabelFits(cl::ustring_view text, bool moreFollows = true) const {
        int room = owner_.availableWidth_;
        if (counter_ == linesAllowed_ && moreFollows) room -= owner_.measure_(kWrapEllipsis);
        return owner_.measure_(text) <= room;
    }

    // A word is cut only when no line holds it whole.
    bool WiderThanALine(cl::ustring_view word) const { return owner_.measure_(word) > owner_.availableWidth_; }

    void AddLabelLine(const cl::ustring& line) {
        if (counter_ == linesAllowed_ + 1) {
            result_ += kWrapEllipsis;
            ++counter_;
        }
        if (counter_ > linesAllowed_) return;
        if (!result_.empty()) result_ += kLineBreak;
        result_ += line;
        ++counter_;
    }

    cl::ustring Run(const cl::ustring& text);

private:
    // A word starting the last allowed line with more words after it, too
    // wide for the "..." to follow: its longest start that leaves the room,
    // one character at least, since the label ends there anyway.
    cl::ustring CutBeforeTheDots(const cl::ustring& word) const {
        std::size_t count = 1;
        while (count < word.size() && LabelFits(word.substr(0, count + 1))) ++count;
        return word.substr(0, count);
    }

    // The part of the word that still fits on the line, ended with "-", goes
    // out as a line; the rest, started with "-", is put back in front of the
    // remaining words. At least one character moves (two from a continued
    // word, whose first is the "-"), so a label area narrower than one
    // character still comes to an end. When not even that part fits behind
    // the line, the line goes out first and the word starts the next one.
    void Hyphenate(cl::ustring& line, cl::ustring& word, cl::ustring& rest, bool continued) {
        const int least = continued ? 2 : 1;
        if (!line.empty() && !LabelFits(line + u' ' + word.substr(0, least) + u'-')) {
            AddLabelLine(line);
            line.clear();
        }
        int count = least;
        while (count + 1 < static_cast<int>(word.size()) && LabelFits(line + u' ' + word.substr(0, count + 1) + u'-'))
            ++count;
        if (count >= static_cast<int>(word.size())) {
            AddLabelLine(line.empty() ? word : line + u' ' + word);
        } else {
            AddLabelLine(line + u' ' + word.substr(0, count) + u'-');
            cl::ustring continuation = u'-' + word.substr(count);
            rest = rest.empty() ? continuation : continuation + u' ' + rest;
        }
        line.clear();
        word.clear();
    }

    const AxisLabelWrapper& owner_;
    int linesAllowed_;
    int counter_ = 1;
    cl::ustring result_;
};

cl::ustring AxisLabelWrapper::Wrap::Run(const cl::ustring& text) {
    if (LabelFits(text, false)) return text;
    cl::ustring line;
    auto [word, rest] = SplitFirstLabelWord(text);
    bool continued = false;
    while (!word.empty()) {
        bool hyphenated = false;
        const bool moreFollows = !rest.empty();
        if (!line.empty() && LabelFits(line + u' ' + word, moreFollows)) {
            line += u' ' + word;
        } else if (!WiderThanALine(word)) {
            // Words go whole onto the next line, past the last allowed one
            // too, where the "..." behind the last line says the label goes on.
            if (!line.empty()) AddLabelLine(line);
            line = LabelFits(word, moreFollows) ? word : CutBeforeTheDots(word);
        } else {
            Hyphenate(line, word, rest, continued);
            hyphenated = true;
        }
        continued = hyphenated;
        std::tie(word, rest) = SplitFirstLabelWord(rest);
    }
    if (!line.empty()) AddLabelLine(line);
    return result_;
}

AxisLabelWrapper::AxisLabelWrapper(Measurer measure, int availableWidth)
    : measure_(std::move(measure)), availableWidth_(availableWidth) {}

int AxisLabelWrapper::LinesAllowed(int pointsPerPage) {
    return pointsPerPage > 0 ? kWrapLineBudget / pointsPerPage : 0;
}

cl::ustring AxisLabelWrapper::WrapAxisLabel(cl::ustring_view text, int linesAllowed) const {
    return Wrap(*this, linesAllowed).Run(cl::Trim(text));
}

} // namespace zyr
