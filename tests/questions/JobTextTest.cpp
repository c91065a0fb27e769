/*
 * Checks the JOB text of a question list: an optional header that depends on the language, then
 * CRON or CROFF lines for the selected questions, in list order and split into paragraphs by blank
 * lines.
 */
#include "tests/questions/QuestionTestSupport.h"

#include <gtest/gtest.h>

using namespace xw;
using namespace qs;

namespace {

TEST(JobText, HeaderInBothLanguages) {
    TZyrQList empty;
    for (const auto& [lang, golden] : {std::pair{ls_EN, "job_header_en.txt"}, std::pair{ls_PL, "job_header_pl.txt"},
                                       std::pair{ls_XX, "job_header_en.txt"}}) {
        LangGuard guard(lang);
        const cl::ustring text = empty.GetJOBText(true);
        SaveActual(golden, text);
        EXPECT_EQ(text, GoldenText(golden)) << golden;
    }
    EXPECT_EQ(empty.GetJOBText(false), u"");
}

TEST(JobText, ParagraphsByFirstLetterOfTheFirstVariable) {
    VarSet vars;
    TZyrQList list;
    list.AddQ(MakeQ<TZyrQSingle>({vars.Add(u"A1", 1, 1, u"")}), false);
    list.AddQ(MakeQ<TZyrQMean>({vars.Add(u"A2", 2, 1, u"")}), false);
    list.AddQ(MakeQ<TZyrQMultiDich>({vars.Add(u"B1", 3, 1, u""), vars.Add(u"B2", 4, 1, u"")}, u"XB"), false);
    list.AddQ(MakeQ<TZyrQText>({vars.Add(u"a1", 5, 1, u"")}), false);
    // A blank line comes first and again at each change of letter. A1 and A2 share a paragraph,
    // while a1 comes after XB in its own.
    EXPECT_EQ(list.GetJOBText(false), u"\r\n!CROFF A1\r\n!CRON A2\r\n\r\n!CROFF XB\r\n\r\n!CROFF a1\r\n");

    LangGuard english(ls_EN);
    const cl::ustring header = GoldenText("job_header_en.txt");
    EXPECT_EQ(list.GetJOBText(true), header + list.GetJOBText(false));
}

TEST(JobText, LinesOfEachKind) {
    VarSet vars;
    TZyrQList list;
    TXWSPSSVar* q3a = vars.Add(u"Q3.1", 1, 1, u"");
    TXWSPSSVar* q3b = vars.Add(u"Q3.2", 2, 1, u"");
    list.AddQ(MakeQ<TZyrQScale>({q3a, q3b}, u"Q3"), false);
    list.AddQ(MakeQ<TZyrQScale>({vars.Add(u"Q4", 3, 1, u"")}), false);
    list.AddQ(MakeQ<TZyrQMultiCode>({vars.Add(u"Q5", 4, 1, u""), vars.Add(u"Q6", 5, 1, u"")}, u"Q56"), false);
    // A scale over two variables gives a line for each and one for the group; the multiple-code
    // question gives only its group line.
    EXPECT_EQ(list.GetJOBText(false), u"\r\n!CRON Q3.1\r\n!CRON Q3.2\r\n!CRON Q3\r\n!CRON Q4\r\n!CROFF Q56\r\n");
    // Deselecting the first question removes its three lines, but the opening blank line stays.
    list.QAt(0)->SetSelected(false);
    EXPECT_EQ(list.GetJOBText(false), u"\r\n!CRON Q4\r\n!CROFF Q56\r\n");
}

} // namespace
