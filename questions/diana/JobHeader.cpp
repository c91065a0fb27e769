/*
 * Writes the fixed opening lines of the job text from a constant table, in the order of its rows.
 * Each row holds its text in Polish and, where the languages differ, in English as well;
 * AppendJobHeader walks the table once and settles the language row by row. Nothing is computed or
 * kept, so two calls in the same language append the same lines. A change to the header is a
 * change to the table, and the loop follows its length by itself.
 */
#include "questions/diana/JobHeader.h"

#include "base/XWLang.h"
#include "scanner/kit/PYMStrings.h"

using scan::AppendLine;
using xw::PickLang;

namespace qs {

namespace {

// One line of the header: the same in both languages (no English form), or the
// Polish and the English form.
struct HeaderLine {
    // Needed in every row, since both branches of AppendJobHeader read it; for a blank line it is
    // an empty text, not nullptr.
    const char16_t* polish;
    // nullptr means that the Polish field serves both languages, so a row whose wording is
    // translated needs both fields, or English users get the Polish text.
    const char16_t* english;
};

// The title block, the two table layouts (they differ only in the "V2:" name
// and in "F " for "F." and "F /" for "CR/"), the output settings and the three
// macros that the question lines call.
const HeaderLine kHeader[] = {
    {u"DE ???", nullptr},
    {u"", nullptr},
    {u"TV", nullptr},
    {u"N:[FONT 12,ARIAL CE]Nazwa badania...", u"N:[FONT 12,ARIAL CE]Survey name..."},
    {u"E2:[BOLD][FONT 10,TIMES NEW ROMAN]Nazwa firmy...", u"E2:[BOLD][FONT 10,TIMES NEW ROMAN]Company name..."},
    {u"E: N=???. Realizacja w terenie: ???.", u"E: N=???. Fieldwork: ???."},
    {u"SIGV: *\\+\\-: różnice statystycznie istotne na poziomie [SIGLEV]%",
     u"SIGV: *\\+\\-: significant difference on [SIGLEV]% level"},
    {u"T: [FONT,10]Tabela [TN][AB a]", u"T: [FONT,10]Table [TN][AB a]"},
    {u"PV: Wielkość próby:", u"PV: Sample Size:"},
    {u"PH: Wszyscy[LF]respondenci", u"PH: All[LF]respondents"},
    {u"F: N=", nullptr},
    {u"GO: [ITALIC]brak odpowiedzi", u"GO: [ITALIC]no answer"},
    {u"RM: Średnia:", u"RM: Average:"},
    {u"GM: śr.", u"GM: ave."},
    {u"END", nullptr},
    {u"", nullptr},
    {u"LOV", nullptr},
    {u"V1: HLX,P,T(CR/T),T(CM/N),2?L,T(/SE),T(/FI),3?L,HKT,HK,SH,HG,-G,HC,\\", nullptr},
    {u"T+,VK,?L2,SV,?-?V?(?L2,F.),SH,S(?L2/SP),-C,?L2,VA(?L2/AVD),\\", nullptr},
    {u"VP(?L2/PVD),VB(?L2/PBD),VO(?L2/OBD),VA(?L2/AV),VP(?L2,CR/PV),\\", nullptr},
    {u"VB(?L2/PB),VO(?L2/OB),S(?L2,CR/RM),S(?L2/RSD),S(?L2/RSF),S(?L2/Q1),\\", nullptr},
    {u"S(?L2/ME),S(?L2/Q3),S(?L2/QS),S(?L2/MO),NS,S(?L2/RC),S(?L2/RL),\\", nullptr},
    {u"S(?L2/RG),S(?L2/RF),S(?L2/RKW),S(?L2/RR),S(?L2/RRG),S(?L2/RKS),\\", nullptr},
    {u"S(/SIGALL),S(?L2/SIGAL2),S(/RKWALL),S(?L2/RCLUS),S(?L2/TSA),\\", nullptr},
    {u"S(?L2/TSAW),L,TE+,4?L,T(/SIGV),T(/E),T(/E2),T(/E3),2L", nullptr},
    {u"", nullptr},
    {u"V2: HLX,P,T(CR/T),T(CM/N),2?L,T(/SE),T(/FI),3?L,HKT,HK,SH,HG,-G,HC,\\", nullptr},
    {u"T+,VK,?L2,SV,?-?V?(?L2,F ),SH,S(?L2/SP),-C,?L2,VA(?L2/AVD),\\", nullptr},
    {u"VP(?L2/PVD),VB(?L2/PBD),VO(?L2/OBD),VA(?L2/AV),VP(?L2,F /PV),\\", nullptr},
    {u"VB(?L2/PB),VO(?L2/OB),S(?L2,F /RM),S(?L2/RSD),S(?L2/RSF),S(?L2/Q1),\\", nullptr},
    {u"S(?L2/ME),S(?L2/Q3),S(?L2/QS),S(?L2/MO),NS,S(?L2/RC),S(?L2/RL),\\", nullptr},
    {u"S(?L2/RG),S(?L2/RF),S(?L2/RKW),S(?L2/RR),S(?L2/RRG),S(?L2/RKS),\\", nullptr},
    {u"S(/SIGALL),S(?L2/SIGAL2),S(/RKWALL),S(?L2/RCLUS),S(?L2/TSA),\\", nullptr},
    {u"S(?L2/TSAW),L,TE+,4?L,T(/SIGV),T(/E),T(/E2),T(/E3),2L", nullptr},
    {u"END", nullptr},
    {u"", nullptr},
    {u"LO 1", nullptr},
    {u"**LO 2/US tab.prn/DRF/#AFDR/PRIF tab", nullptr},
    {u"", nullptr},
    {u"VBA", nullptr},
    {u"SIGV/SIGPN", nullptr},
    {u"#ALFA", nullptr},
    {u"", nullptr},
    {u"MACRO CROFF", nullptr},
    {u"                HP/HPL", nullptr},
    {u"        CR ???*?0", nullptr},
    {u"                #HP", nullptr},
    {u"MACEND", nullptr},
    {u"", nullptr},
    {u"MACRO CRON", nullptr},
    {u"                RM.2/RF", nullptr},
    {u"        !CROFF ?0", nullptr},
    {u"                #RM/#RF", nullptr},
    {u"MACEND", nullptr},
    {u"", nullptr},
    {u"MACRO CROFFON", nullptr},
    {u"        !CROFF ?0", nullptr},
    {u"                KV", nullptr},
    {u"        !CRON ?1", nullptr},
    {u"MACEND", nullptr},
    {u"", nullptr},
    {u"*** TABELE ***", u"*** TABLES ***"},
};

} // namespace

// Adds to what the text already holds and clears nothing, so the caller decides what stands before
// the header.
void AppendJobHeader(cl::ustring& text) {
    for (const HeaderLine& line : kHeader)
        AppendLine(text, line.english ? PickLang(line.polish, line.english) : cl::ustring(line.polish));
}

} // namespace qs
