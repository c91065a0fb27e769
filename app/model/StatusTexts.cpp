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
    const bool named = !project.projFileName.empty();
    texts.zyrGroup = named ? StatusText(MainText::ProjectGroupPrefix, lang) + cl::ExtractFileName(project.projFileName)
                           : StatusText(MainText::ProjectGroupNoName, lang);
    // Questions another data file dropped are said until the project is
    // saved: the box that asked is gone, and the tree only shows what is left.
    if (project.droppedQuestions > 0) {
        const MainText format = named ? MainText::ModifiedDroppedFormat : MainText::NewDroppedFormat;
        texts.zyrInfo = cl::Format(MainFormTexts::Get(format, lang), {project.droppedQuestions});
        return;
    }
    if (!named)
        texts.zyrInfo = StatusText(MainText::ProjectNew, lang);
    else
        texts.zyrInfo = StatusText(project.projNeedSave ? MainText::ProjectModified : MainText::ProjectSaved, lang);
}

void SetDataTexts(StatusTexts& texts, const ProjectSnapshot& project, TXWLangSet lang) {
    // A data file that failed to load is named but not open: the status says
    // so rather than reporting an open file of no variables.
    const bool opened = !project.savFileName.empty() && project.savLoaded;
    texts.spsGroup = StatusText(MainText::DataGroupPrefix, lang);
    if (opened) texts.spsGroup += cl::ExtractFileName(project.savFileName);
    if (!opened) {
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
