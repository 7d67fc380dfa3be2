/*
 * Ends a wait by discarding pending input, then restoring the earlier cursor.
 */
#include "win32/wait_cursor.h"

namespace tariff::win32 {

WaitCursor::~WaitCursor() {
    MSG dropped;
    // Left queued, keys typed during the wait would act afterwards.
    while (PeekMessageW(&dropped, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
    }
    while (PeekMessageW(&dropped, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
    }
    SetCursor(before_);
}

}  // namespace tariff::win32
