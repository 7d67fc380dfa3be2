#include "win32/message_box.h"

#include "win32/wide_text.h"

namespace tariff::win32 {

void BoxMessenger::show(const Message& message) {
    if (answerer_) {
        answerer_(message);
        return;
    }
    MessageBoxW(owner_, wide(message.text).c_str(), wide(message.title).c_str(), MB_OK);
}

}  // namespace tariff::win32
