/*
 * Supplies the file dialog's own messages and menu text in Polish or English, to match the skin in
 * use. Each public function first works out the language from one label of the skin, then picks
 * the text, building it round a name or a set of characters where the message needs one. The two
 * lookup functions hand each other the kinds they do not word themselves, so a kind must have its
 * wording in one of them.
 */
#include "skin/adapter/dialogs/DialogOwnTexts.h"

#include "skin/core/data/TbsSkinData.h"
#include "skin/core/skins/ProgramUiStrings.h"
#include "skin/core/strings/TbsResourceStrData.h"

namespace skinadapter {

namespace {

// The skin speaks Polish when its file-name label is the Polish one.
bool SpeaksPolish(const skincore::TbsSkinData* skin) {
    // Without a skin, or with a skin that has no string data, the texts are English.
    if (!skin || !skin->ResourceStrData()) return false;
    // Looked up on the first call that gets this far and kept for the later ones, as the built-in
    // Polish label does not depend on the skin.
    static const cl::ustring polish =
        skincore::ProgramUiStrings(skincore::ProgramUiLanguage::Polish).Values(u"MSG_FILENAME");
    // The match is exact, so a skin whose label differs in a single character gets the English
    // texts, whatever its other strings say.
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
        // The ampersand marks the access key of the menu item: n in Polish, m in English.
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
    case DialogOwnText::WindowDisabled:
        return polish ? u"Nie otwarto okna wyboru pliku: procedura obsługi zdarzenia wyłączyła je przed pokazaniem."
                      : u"The file dialog was not opened: a handler disabled its window before it was shown.";
    // These messages name a subject, which is empty when they are asked for this way. Each of them
    // must keep its own case in DialogTextAbout: the default there calls back here, and the two
    // would recurse without end.
    case DialogOwnText::NoSuchFolder:
    case DialogOwnText::ReservedName:
    case DialogOwnText::BadCharacters:
        return DialogTextAbout(which, {}, skin);
    }
    // Reached only by a value that has no case above. Leaving out a default label lets compilers
    // warn when a new enumerator is not handled.
    return {};
}

namespace {

// "< > |" for "<>|": each character apart, so that none hides another.
cl::ustring SpacedCharacters(const cl::ustring& characters) {
    cl::ustring spaced;
    for (const char16_t c : characters) {
        // The space goes before each character but the first, so the list neither starts nor ends
        // with one added here.
        if (!spaced.empty()) spaced += u' ';
        if (c < 0x20)
            spaced += u"U+" + cl::ustring(c < 0x10 ? u"000" : u"00") + u"0123456789ABCDEF"[c >> 4] +
                      u"0123456789ABCDEF"[c & 15];
        else
            spaced += c;
    }
    return spaced;
}

} // namespace

// What subject holds depends on the kind: a folder, a file name, or the offending characters run
// together, which are spaced out here. It is put into the text as given for the first two.
cl::ustring DialogTextAbout(DialogOwnText which, const cl::ustring& subject, const skincore::TbsSkinData* skin) {
    const bool polish = SpeaksPolish(skin);
    switch (which) {
    case DialogOwnText::NoSuchFolder:
        return polish ? u"Folder „" + subject +
                            u"” nie istnieje albo nie można się do niego dostać. Sprawdź ścieżkę i spróbuj ponownie."
                      : u"The folder \"" + subject +
                            u"\" does not exist or cannot be reached. Check the path and try again.";
    case DialogOwnText::ReservedName:
        return polish ? u"Nazwa „" + subject +
                            u"” jest zarezerwowana przez system Windows dla urządzenia. Wybierz inną nazwę i spróbuj "
                            u"ponownie."
                      : u"The name \"" + subject +
                            u"\" is reserved by Windows for a device. Choose another name and try again.";
    case DialogOwnText::BadCharacters:
        return polish ? u"Nazwa pliku nie może zawierać znaków: " + SpacedCharacters(subject) +
                            u". Usuń je i spróbuj ponownie."
                      : u"A file name cannot contain these characters: " + SpacedCharacters(subject) +
                            u". Remove them and try again.";
    default:
        // The remaining kinds have fixed wording, so the subject is dropped.
        return DialogText(which, skin);
    }
}

// Names both possible causes in one text, since only the wanted name is passed in and not the
// reason for the refusal.
cl::ustring RenameRefusedText(const cl::ustring& name, const skincore::TbsSkinData* skin) {
    return SpeaksPolish(skin) ? u"Nie można zmienić nazwy na „" + name +
                                    u"”: taka nazwa już jest w tym folderze albo ma znaki, których "
                                    u"nazwa pliku mieć nie może."
                              : u"The name cannot be changed to \"" + name +
                                    u"\": the folder holds that name already, or it has characters a file name "
                                    u"cannot have.";
}

} // namespace skinadapter
