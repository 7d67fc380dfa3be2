#pragma once

#include <windows.h>

namespace tariff::win32 {

// Held while a command runs, which may wait for another writer's lock: the
// wait cursor shows (a message box shown meanwhile sets its own arrow). The
// command runs on the window's thread, so no other command or input is taken
// before it ends.
class WaitCursor {
public:
    WaitCursor() : before_(SetCursor(LoadCursorW(nullptr, IDC_WAIT))) {}
    ~WaitCursor() { SetCursor(before_); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    HCURSOR before_;
};

}  // namespace tariff::win32
