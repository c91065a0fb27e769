#include "skin/adapter/dialogs/DialogOwnTexts.h"

#include "skin/core/data/TbsSkinData.h"
#include "skin/core/skins/ProgramUiStrings.h"
#include "skin/core/strings/TbsResourceStrData.h"

namespace skinadapter {

namespace {

// The skin speaks Polish when its file-name label is the Polish one.
bool SpeaksPolish(const skincore::TbsSkinData* skin) {
    if (!skin || !skin->ResourceStrData()) return false;
    static const cl::ustring polish =
        skincore::ProgramUiStrings(skincore::ProgramUiLanguage::Polish).Values(u"MSG_FILENAME");
    return skin->ResourceStrData()->GetResStr(u"MSG_FILENAME") == polish;
}

} // namespace

cl::ustring DialogText(DialogOwnText which, const skincore::TbsSkinData* skin) {
    const bool polish = SpeaksPolish(skin);
    switch (which) {
    case DialogOwnText::NotInFileSystem:
        return polish ? u"Pokazany folder nie należy do systemu plików. Wybierz folder na dysku albo wpisz pełną "
                        u"ścieżkę pliku."
                      : u"The folder shown is not a folder on a disk. Choose a folder on a disk or type the file's "
                        u"full path.";
    case DialogOwnText::Rename:
        return polish ? u"Zmień &nazwę" : u"Rena&me";
    case DialogOwnText::NameTooLong:
        return polish ? u"Nazwa pliku jest za długa. Wpisz krótszą nazwę albo wybierz folder bliżej katalogu "
                        u"głównego dysku."
                      : u"The file name is too long. Type a shorter name or choose a folder nearer the drive's "
                        u"root.";
    case DialogOwnText::FolderNotReady:
        return polish ? u"Nie można odczytać pokazanego folderu: napęd nie jest gotowy albo folderu już nie ma. "
                        u"Wybierz inny folder."
                      : u"The folder shown cannot be read: its drive is not ready or the folder is gone. Choose "
                        u"another folder.";
    }
    return {};
}

cl::ustring RenameRefusedText(const cl::ustring& name, const skincore::TbsSkinData* skin) {
    return SpeaksPolish(skin) ? u"Nie można zmienić nazwy na „" + name +
                                    u"”: taka nazwa już jest w tym folderze albo ma znaki, których "
                                    u"nazwa pliku mieć nie może."
                              : u"The name cannot be changed to \"" + name +
                                    u"\": the folder holds that name already, or it has characters a file name "
                                    u"cannot have.";
}

} // namespace skinadapter
