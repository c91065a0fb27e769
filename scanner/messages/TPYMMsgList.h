// The owning list of messages a reading collects. It keeps at most MaxMessages
// messages and stops the reading, by raising EMsgList_FatalError, at a fatal
// message or once the errors reach MaxErrors.
#pragma once

#include "scanner/kit/TPYMObjectList.h"
#include "scanner/messages/TPYMMsg.h"

namespace cl {
class TextFileWriter;
}

namespace scan {

CL_DECLARE_EXCEPTION(EMsgList, EPYM);
CL_DECLARE_EXCEPTION(EMsgList_FatalError, EMsgList);

class TPYMMsgList : public TPYMObjectList {
    CL_CLASS(TPYMMsgList, TPYMObjectList)
public:
    // AMaxMessages 0: no message limit; AMaxErrors 0 or less: no error limit.
    TPYMMsgList(std::int32_t AMaxMessages = 0, std::int32_t AMaxErrors = 0);

    std::int32_t MaxErrors() const { return FMaxErrors; }
    void SetMaxErrors(std::int32_t AValue) { FMaxErrors = AValue; }
    std::int32_t MaxMessages() const { return FMaxMessages; }
    void SetMaxMessages(std::int32_t AValue) { FMaxMessages = AValue; }
    const Comparator& SortFun() const { return FSortFun; }
    void SetSortFun(Comparator AValue) { FSortFun = std::move(AValue); }

    virtual TPYMMsg* MsgAt(int AIndex) const;
    // Takes the message over; may raise EMsgList_FatalError.
    virtual void AddMessage(std::unique_ptr<TPYMMsg> AMessage);
    virtual int MessageCount(std::initializer_list<TPYMMsgKindClass> AKinds) const;
    // Numbers the messages by their current index, then sorts with SortFun.
    virtual void Sort();

    int GetFirstByType(std::initializer_list<TPYMMsgKindClass> AKinds) const;
    int GetLastByType(std::initializer_list<TPYMMsgKindClass> AKinds) const;
    int GetNextByType(std::initializer_list<TPYMMsgKindClass> AKinds, int AIndex) const;
    int GetPrevByType(std::initializer_list<TPYMMsgKindClass> AKinds, int AIndex) const;

    // Every message as "[Kind ID] file(line): text", with nothing between messages.
    void Write(cl::TextFileWriter& F) const;
    // Puts a marker line under each line of the file that a message refers to,
    // after removing the marker lines of an earlier run (lines starting AErrSig).
    void InsertIntoFile(const cl::ustring& AFileName, const cl::ustring& AErrSig);

    void Copy(const TPYMObject& AExtObject) override;

    // The order of SortFun: by position, then by the order of adding.
    static int ComparePositions(const TPYMObject* A, const TPYMObject* B);

private:
    cl::ustring MarkerLine(const TPYMMsg& AMessage, const cl::ustring& AErrSig) const;

    std::int32_t FMaxErrors;
    std::int32_t FMaxMessages;
    Comparator FSortFun;
};

} // namespace scan
