// OLE for the UI thread for as long as the object lives: drag and drop and
// the clipboard's OLE side need it. Made in the entry function before any
// window, so that no later CoInitializeEx can put the thread into the wrong
// apartment; a second one on the same thread only counts.
#pragma once

namespace cl {

class OleInitializer {
public:
    // Raises EOleError when the thread is already in a multi-threaded apartment.
    OleInitializer();
    OleInitializer(const OleInitializer&) = delete;
    OleInitializer& operator=(const OleInitializer&) = delete;
    ~OleInitializer();
};

} // namespace cl
