// Incremental search: typed characters collect into a search text that finds
// the next node whose text begins with it, wrapping at the ends; Backspace
// searches backwards with the shortened text. The characters are taken as
// the UTF-16 units the window receives, so any script can be searched.
#include "treeview/tree/TVTWindowTree.h"

#include "classlib/core/components/CallOut.h"

namespace tv {

int TVTWindowTree::DoIncrementalSearch(PVNode node, const cl::ustring& text) {
    int result = 0;
    TreeCallOutLast(OnIncrementalSearch, *this, node, text, result);
    return result;
}

void TVTWindowTree::SignalSearchMiss() {
    ::MessageBeep(0);
}

PVNode TVTWindowTree::SearchStartNode() {
    PVNode node = nullptr;
    switch (searchStart_) {
    case ssAlwaysStartOver:
        break;
    case ssLastHit:
        node = LastSearchNode();
        break;
    case ssFocusedNode:
        node = FocusedNode();
        break;
    }
    if (node == nullptr) return nullptr;
    if (incrementalSearch_ == isInitializedOnly && !node->States.Contains(vsInitialized)) return nullptr;
    if (incrementalSearch_ == isVisibleOnly && !FullyVisible(node)) return nullptr;
    return node;
}

// One step of the search's iteration; from no node it starts at the first
// (forward) or last node.
PVNode TVTWindowTree::SearchStep(PVNode node, bool forward) {
    switch (incrementalSearch_) {
    case isInitializedOnly:
        if (node == nullptr) return forward ? GetFirstNoInit() : GetLastNoInit();
        return forward ? GetNextNoInit(node) : GetPreviousNoInit(node);
    case isVisibleOnly:
        if (node == nullptr) return forward ? GetFirstVisible() : GetLastVisible();
        return forward ? GetNextVisible(node) : GetPreviousVisible(node);
    case isAll:
    case isNone:
        break;
    }
    if (node == nullptr) return forward ? GetFirst() : GetLast();
    return forward ? GetNext(node) : GetPrevious(node);
}

void TVTWindowTree::ProcessIncrementalSearch(char16_t charCode) {
    StopTreeTimer(SearchTimer);
    if (incrementalSearch_ == isNone) return;
    if (charCode != 0) {
        DoStateChange({tsIncrementalSearching});
        const bool previousSearch = charCode == u'\b';
        if (!previousSearch || !searchBuffer_.empty()) {
            PVNode start = SearchStartNode();
            const bool forward = (searchDirection_ == sdForward) != previousSearch;
            // The same letter again moves on to the next node that begins
            // with it, unless the start node begins with the doubled letter.
            const bool cycling = searchBuffer_.size() == 1 && searchBuffer_[0] == charCode && !previousSearch &&
                                 (start == nullptr || DoIncrementalSearch(start, searchBuffer_ + charCode) != 0);
            PVNode node = start;
            const bool advanced = searchBuffer_.empty() || node == nullptr || cycling || previousSearch;
            if (advanced) {
                node = SearchStep(node, forward);
                if (node == nullptr) node = SearchStep(nullptr, forward);
            }
            cl::ustring text;
            if (cycling) {
                text = searchBuffer_;
            } else if (previousSearch) {
                searchBuffer_.pop_back();
                text = searchBuffer_;
            } else {
                text = searchBuffer_ + charCode;
            }

            PVNode found = nullptr;
            bool startTested = false;
            for (PVNode run = node; run != nullptr;) {
                if (run == start) {
                    if (advanced || startTested) break;
                    startTested = true;
                }
                if (DoIncrementalSearch(run, text) == 0) {
                    found = run;
                    break;
                }
                run = SearchStep(run, forward);
                if (run == nullptr && start != nullptr) run = SearchStep(nullptr, forward);
            }

            if (found != nullptr) {
                ClearSelection();
                searchBuffer_ = text;
                SetLastSearchNode(found);
                SetFocusedNode(found);
                SetSelected(found, true);
            } else if (start != nullptr && DoIncrementalSearch(start, text) != 0) {
                SignalSearchMiss();
            }
        }
    }
    SetTreeTimer(SearchTimer, searchTimeout_);
}

} // namespace tv
