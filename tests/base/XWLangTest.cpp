#include "base/XWLang.h"

#include <gtest/gtest.h>

using namespace xw;

namespace {

class CurrentLangGuard {
public:
    explicit CurrentLangGuard(TXWLangSet lang) : saved_(CurrentLang) { CurrentLang = lang; }
    ~CurrentLangGuard() { CurrentLang = saved_; }

private:
    TXWLangSet saved_;
};

} // namespace

TEST(XWLang, StartsInEnglish) {
    EXPECT_EQ(CurrentLang, ls_EN);
}

TEST(XWLang, LangFromCodeIsExact) {
    const struct {
        const char16_t* code;
        TXWLangSet lang;
    } cases[] = {{u"XX", ls_XX}, {u"PL", ls_PL}, {u"EN", ls_EN}, {u"pl", ls_EN}, {u" PL", ls_EN}, {u"", ls_EN}};
    for (const auto& c : cases) EXPECT_EQ(LangFromCode(c.code), c.lang);
}

TEST(XWLang, LangTextForPicksSections) {
    const struct {
        const char16_t* text;
        TXWLangSet lang;
        const char16_t* result;
    } cases[] = {
        {u"plain", ls_EN, u"plain"},          {u"plain", ls_PL, u"plain"},
        {u"plain", ls_XX, u"plain"},          {u"[PL]tak[EN]yes", ls_EN, u"yes"},
        {u"[PL]tak[EN]yes", ls_PL, u"tak"},   {u"a[PL]b[EN]c[XX]d", ls_EN, u"acd"},
        {u"a[PL]b[EN]c[XX]d", ls_PL, u"abd"}, {u"[PL]x", ls_EN, u""},
        {u"[pl]x[", ls_EN, u"[pl]x["}, // not a marker: kept
    };
    for (const auto& c : cases) EXPECT_EQ(LangTextFor(c.text, c.lang), c.result);
}

TEST(XWLang, TextsFollowTheCurrentLanguage) {
    {
        CurrentLangGuard polish(ls_PL);
        EXPECT_EQ(PickLang(u"tak", u"yes"), u"tak");
        EXPECT_EQ(LangText(u"[PL]tak[EN]yes"), u"tak");
    }
    CurrentLangGuard none(ls_XX);
    EXPECT_EQ(PickLang(u"tak", u"yes"), u"yes");
}
