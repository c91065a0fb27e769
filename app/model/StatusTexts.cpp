#include "app/model/StatusTexts.h"

#include "app/model/MainFormTexts.h"
#include "classlib/io/Paths.h"
#include "classlib/text/Format.h"

using xw::TXWLangSet;

namespace zyr {

namespace {

cl::ustring StatusText(MainText key, TXWLangSet lang) {
    return cl::ustring(MainFormTexts::Get(key, lang));
}

void SetProjectTexts(StatusTexts& texts, const ProjectSnapshot& project, TXWLangSet lang) {
    if (project.projFileName.empty()) {
        texts.zyrGroup = StatusText(MainText::ProjectGroupNoName, lang);
        texts.zyrInfo = StatusText(MainText::ProjectNew, lang);
        return;
    }
    texts.zyrGroup = StatusText(MainText::ProjectGroupPrefix, lang) + cl::ExtractFileName(project.projFileName);
    texts.zyrInfo = StatusText(project.projNeedSave ? MainText::ProjectModified : MainText::ProjectSaved, lang);
}

void SetDataTexts(StatusTexts& texts, const ProjectSnapshot& project, TXWLangSet lang) {
    texts.spsGroup = StatusText(MainText::DataGroupPrefix, lang) + cl::ExtractFileName(project.savFileName);
    if (project.savFileName.empty()) {
        texts.savInfo = StatusText(MainText::NoDataFile, lang);
        texts.nLabel = StatusText(MainText::NoRecords, lang);
        return;
    }
    texts.savInfo = cl::Format(MainFormTexts::Get(MainText::DataOpenedFormat, lang),
                               {project.varsCount, project.recsCount, project.recLength}) +
                    u"\r\n" +
                    cl::Format(MainFormTexts::Get(MainText::DataVersionFormat, lang),
                               {cl::ustring_view(project.savDataRel), cl::ustring_view(project.codePage)});
    texts.nLabel = cl::Format(MainFormTexts::Get(MainText::RecordsFormat, lang), {project.recsCount});
}

} // namespace

StatusTexts StatusTexts::ShowInfo(const ProjectSnapshot& project, TXWLangSet lang) {
    StatusTexts texts;
    SetProjectTexts(texts, project, lang);
    SetDataTexts(texts, project, lang);
    return texts;
}

} // namespace zyr
