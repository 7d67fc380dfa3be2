#pragma once

namespace tariff {

// Held while a command runs, which may wait for another writer's lock: the
// window shows the wait cursor, and the clicks and keys that came in
// meanwhile are dropped, so that nothing the operator did while it waited
// runs once it is over. A message box shown meanwhile has its own arrow.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace tariff
