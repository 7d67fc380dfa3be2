#pragma once

#include <QApplication>

namespace tariff {

// Held while a command runs, which may wait for another writer's lock: the
// window shows the wait cursor (a message box shown meanwhile has its own
// arrow). The command runs on the window's thread, so no other command or
// input is taken before it ends.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace tariff
