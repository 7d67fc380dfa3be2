#include "win32/replay_runner.h"

#include "form/menu_table.h"
#include "replay/replay_answers.h"
#include "win32/control_windows.h"
#include "win32/form_menu.h"
#include "win32/form_window.h"
#include "win32/wide_text.h"

namespace tariff::win32 {

namespace {

void perform(HWND w, Kind kind, const ReplayAction& action) {
    switch (action.verb) {
        case ReplayVerb::Set: {
            const std::wstring text = wide(action.text);
            const auto typed = reinterpret_cast<LPARAM>(text.c_str());
            if (kind != Kind::ComboBox) {
                SendMessageW(w, WM_SETTEXT, 0, typed);
                break;
            }
            // a list's box tells the form of a text pasted over its whole
            // text, not of one set from outside
            SendMessageW(w, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
            SendMessageW(typing_box(w, kind), EM_REPLACESEL, TRUE, typed);
            break;
        }
        case ReplayVerb::Tick:
        case ReplayVerb::Untick: {
            const bool ticked = SendMessageW(w, BM_GETCHECK, 0, 0) == BST_CHECKED;
            if (ticked != (action.verb == ReplayVerb::Tick)) SendMessageW(w, BM_CLICK, 0, 0);
            break;
        }
        case ReplayVerb::Choose:
        case ReplayVerb::Click: SendMessageW(w, BM_CLICK, 0, 0); break;
        case ReplayVerb::Menu:
        case ReplayVerb::Pick:
        case ReplayVerb::Answer: break;  // not a control
    }
}

// What a command posted for later (the preview's update) runs before the next action.
void run_posted(FormWindow& window) {
    MSG message;
    while (!window.ended() && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) return;
        if (window.translate(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace

int run_replay(FormWindow& window, std::span<const ReplayAction> actions, std::ostream& errors) {
    ReplayAnswers answers;
    window.replay_with(&answers);
    struct Unset {
        FormWindow& window;
        ~Unset() { window.replay_with(nullptr); }
    } unset{window};
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const ReplayAction& action = actions[i];
        if (action.verb == ReplayVerb::Answer) {
            continue;  // the dialog of the menu line before took it
        } else if (action.verb == ReplayVerb::Pick) {
            window.pick(action.number);
        } else if (action.verb == ReplayVerb::Menu) {
            answers.expect(actions, i);
            // as a shortcut reaches it: a menu command is never hidden or disabled
            const WPARAM command = MAKEWPARAM(menu_id(*menu_command(action.control)), 1);
            SendMessageW(window.handle(), WM_COMMAND, command, 0);
        } else {
            const std::size_t control = *control_index(action.control);
            HWND w = window.control_window(control);
            const bool visible = (GetWindowLongW(w, GWL_STYLE) & WS_VISIBLE) != 0;
            const char* problem = !visible ? "is hidden" : !IsWindowEnabled(w) ? "is disabled" : nullptr;
            if (problem) {
                errors << describe({action.line, action.control + " " + problem}) << '\n';
                return 2;
            }
            perform(w, controls()[control].kind, action);
        }
        if (window.ended()) break;
        run_posted(window);
    }
    return 0;
}

}  // namespace tariff::win32
