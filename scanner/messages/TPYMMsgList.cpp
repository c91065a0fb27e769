/*
 * Collects messages under two limits, sorts and searches them, and puts them out as report lines
 * or as markers inside the text file itself. AddMessage first decides whether the message is
 * stored, then whether reading must stop, which it signals by an exception. The searches and
 * counts test kinds through IsOfKind, so asking for errors finds fatal errors too. Sort numbers
 * the messages before comparing them, and InsertIntoFile sorts the list itself before it places
 * any marker.
 */
#include "scanner/messages/TPYMMsgList.h"

#include "classlib/io/TextFileWriter.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/StringList.h"
#include "scanner/kit/PYMStrings.h"

#include <algorithm>

namespace scan {

namespace {

const TPYMMsgKind* ErrorKind() {
    return &TPYMMsgKind_Error::Kind();
}

} // namespace

TPYMMsgList::TPYMMsgList(std::int32_t AMaxMessages, std::int32_t AMaxErrors)
    : TPYMObjectList(true), FMaxErrors(AMaxErrors), FMaxMessages(AMaxMessages), FSortFun(ComparePositions) {
    cl::Assert(AMaxMessages >= 0, u"Message limit below 0");
    // The two limits are compared only when there is a message limit, as 0 stands for none.
    cl::Assert(AMaxMessages == 0 || AMaxErrors <= AMaxMessages, u"Error limit above the message limit");
}

TPYMMsg* TPYMMsgList::MsgAt(int AIndex) const {
    TPYMObject* item = Items(AIndex);
    cl::Assert(item->InheritsFrom(TPYMMsg::StaticClassInfo()), u"Message list holds no message");
    return static_cast<TPYMMsg*>(item);
}

void TPYMMsgList::AddMessage(std::unique_ptr<TPYMMsg> AMessage) {
    cl::Assert(AMessage != nullptr, u"No message to add");
    // A message left out stays alive in AMessage until the end, so the steps
    // below can still read it; it is freed on return or when an exception leaves.
    const bool isError = AMessage->IsOfKind({ErrorKind()});
    // This pointer outlives the release below, since the list then owns the object.
    TPYMMsg* message = AMessage.get();
    if (FMaxMessages != 0 && Count() >= FMaxMessages) {
        if (!isError) return;
        // An error reaching a full list pushes out every message that is not an error. Going
        // backwards keeps the remaining indexes valid after each Delete. With a limit of 3, one
        // error and two others shrink to one, and the new error makes two.
        for (int i = Count() - 1; i >= 0; --i)
            if (!MsgAt(i)->IsOfKind({ErrorKind()})) Delete(i);
        // When errors alone fill the list, the new one is not stored, yet the stop checks below
        // still run.
        if (Count() < FMaxMessages) Add(std::unique_ptr<TPYMObject>(AMessage.release()));
    } else {
        Add(std::unique_ptr<TPYMObject>(AMessage.release()));
    }
    if (message->IsOfKind({&TPYMMsgKind_FatalError::Kind()})) throw EMsgList_FatalError(message->Text());
    // Reaching or passing the limit both stop: a reader that absorbed the first
    // stop must not read on unchecked.
    if (FMaxErrors > 0 && MessageCount({ErrorKind()}) >= FMaxErrors) {
        auto tooMany = TPYMMsg::New<TPYMMsg_FatalError_TooManyErrors>(message->Pos());
        TPYMMsg* added = tooMany.get();
        // Add is called directly, so this notice is stored even when errors already fill the list.
        Add(std::unique_ptr<TPYMObject>(tooMany.release()));
        throw EMsgList_FatalError(added->Text());
    }
}

int TPYMMsgList::MessageCount(std::initializer_list<TPYMMsgKindClass> AKinds) const {
    int count = 0;
    for (int i = 0; i < Count(); ++i)
        if (MsgAt(i)->IsOfKind(AKinds)) ++count;
    return count;
}

void TPYMMsgList::Sort() {
    // The numbers let ComparePositions keep messages at the same position in the order they had
    // before the sort.
    for (int i = 0; i < Count(); ++i) MsgAt(i)->SetOrder(i);
    TPYMObjectList::Sort(FSortFun);
}

int TPYMMsgList::ComparePositions(const TPYMObject* A, const TPYMObject* B) {
    const auto* a = static_cast<const TPYMMsg*>(A);
    const auto* b = static_cast<const TPYMMsg*>(B);
    const int byPosition = a->Pos().Compare(b->Pos());
    if (byPosition != 0) return byPosition;
    return a->Order() < b->Order() ? -1 : (a->Order() > b->Order() ? 1 : 0);
}

int TPYMMsgList::GetFirstByType(std::initializer_list<TPYMMsgKindClass> AKinds) const {
    return GetNextByType(AKinds, -1);
}

int TPYMMsgList::GetLastByType(std::initializer_list<TPYMMsgKindClass> AKinds) const {
    return GetPrevByType(AKinds, Count());
}

int TPYMMsgList::GetNextByType(std::initializer_list<TPYMMsgKindClass> AKinds, int AIndex) const {
    // AIndex itself is left out of the search, so -1 starts at the first message.
    for (int i = std::max(AIndex + 1, 0); i < Count(); ++i)
        if (MsgAt(i)->IsOfKind(AKinds)) return i;
    return -1;
}

int TPYMMsgList::GetPrevByType(std::initializer_list<TPYMMsgKindClass> AKinds, int AIndex) const {
    // AIndex is left out here too, so Count() starts at the last message.
    for (int i = std::min(AIndex, Count()) - 1; i >= 0; --i)
        if (MsgAt(i)->IsOfKind(AKinds)) return i;
    return -1;
}

void TPYMMsgList::Write(cl::TextFileWriter& F) const {
    for (int i = 0; i < Count(); ++i) {
        const TPYMMsg& message = *MsgAt(i);
        const cl::ustring line =
            cl::Concat({u"[", message.Kind()->AsString(), u" ", message.ID(), u"] ", message.FileName(), u"(",
                        cl::IntToStr(message.Pos().Line()), u"): ", message.Text()});
        F.Write(line);
    }
}

cl::ustring TPYMMsgList::MarkerLine(const TPYMMsg& AMessage, const cl::ustring& AErrSig) const {
    cl::ustring line = AErrSig;
    const std::int64_t column = AMessage.Pos().Col();
    // The caret stands under the message's column where the signature leaves room: with a
    // signature of 2 characters and column 6, 3 blanks follow it and the caret is character 6. For
    // a column within the signature it comes right after it.
    if (column > static_cast<std::int64_t>(AErrSig.size()))
        line.append(static_cast<std::size_t>(column - 1 - static_cast<std::int64_t>(AErrSig.size())), u' ');
    return line + u"^ " + AMessage.Kind()->AsString() + u": " + AMessage.Text();
}

void TPYMMsgList::InsertIntoFile(const cl::ustring& AFileName, const cl::ustring& AErrSig) {
    Sort();
    cl::StringList file;
    file.LoadFromFile(AFileName);
    const int lineCount = file.Count();
    // Marker lines per line of the file, in list order; messages past the last
    // line go after it, messages without a line (line 0) have no place.
    std::vector<std::vector<cl::ustring>> markers(static_cast<std::size_t>(lineCount) + 2);
    for (int i = 0; i < Count(); ++i) {
        // Line numbers refer to the file as loaded, with marker lines of an earlier run counted.
        const std::int32_t line = MsgAt(i)->Pos().Line();
        if (line >= 1)
            markers[static_cast<std::size_t>(std::min(line, lineCount + 1))].push_back(MarkerLine(*MsgAt(i), AErrSig));
    }
    cl::StringList annotated;
    for (int line = 1; line <= lineCount + 1; ++line) {
        // An empty signature would match every line: then nothing is an old marker.
        if (line <= lineCount && !(!AErrSig.empty() && file.At(line - 1).starts_with(AErrSig)))
            annotated.Add(file.At(line - 1));
        for (const cl::ustring& marker : markers[static_cast<std::size_t>(line)]) annotated.Add(marker);
    }
    annotated.SaveToFile(AFileName);
}

void TPYMMsgList::Copy(const TPYMObject& AExtObject) {
    TPYMObjectList::Copy(AExtObject);
    const auto& source = static_cast<const TPYMMsgList&>(AExtObject);
    FMaxErrors = source.FMaxErrors;
    FMaxMessages = source.FMaxMessages;
    FSortFun = source.FSortFun;
}

} // namespace scan
