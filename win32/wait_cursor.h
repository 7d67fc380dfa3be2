#pragma once

#include <windows.h>

namespace tariff::win32 {

// Held while a command runs, which may wait for another writer's lock: the
// wait cursor shows, and the clicks and keys queued meanwhile are dropped, so
// that nothing the operator did while it waited runs once it is over. A
// message box shown meanwhile sets its own arrow.
class WaitCursor {
public:
    WaitCursor() : before_(SetCursor(LoadCursorW(nullptr, IDC_WAIT))) {}
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    HCURSOR before_;
};

}  // namespace tariff::win32
