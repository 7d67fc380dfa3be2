#include "win32/replay_runner.h"

#include "form/menu_table.h"
#include "frontend/replay_driver.h"
#include "win32/control_windows.h"
#include "win32/form_menu.h"
#include "win32/form_window.h"
#include "win32/wide_text.h"

namespace tariff::win32 {

namespace {

void act_on(HWND w, Kind kind, const ReplayAction& action) {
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
        case ReplayVerb::Answer:
        case ReplayVerb::Reply: break;  // not a control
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

// The Windows window's controls as a replay reaches them.
class Win32ReplayWindow : public ReplayWindow {
public:
    explicit Win32ReplayWindow(FormWindow& window) : window_(window) {}
    void replay_with(DialogAnswerer* answers) override { window_.replay_with(answers); }
    void pick(std::size_t number) override { window_.pick(number); }
    void run_menu(std::string_view command) override {
        const WPARAM id = MAKEWPARAM(menu_id(*menu_command(command)), 1);
        SendMessageW(window_.handle(), WM_COMMAND, id, 0);
    }
    ControlState control_state(std::size_t control) const override {
        HWND w = window_.control_window(control);
        return (GetWindowLongW(w, GWL_STYLE) & WS_VISIBLE) == 0 ? ControlState::Hidden
               : !IsWindowEnabled(w)                            ? ControlState::Disabled
                                                                : ControlState::Usable;
    }
    void perform(std::size_t control, const ReplayAction& action) override {
        act_on(window_.control_window(control), controls()[control].kind, action);
    }
    bool ended() const override { return window_.ended(); }
    void after_action() override { run_posted(window_); }

private:
    FormWindow& window_;
};

}  // namespace

int run_replay(FormWindow& window, std::span<const ReplayAction> actions, std::ostream& errors) {
    Win32ReplayWindow replayed(window);
    return tariff::run_replay(replayed, actions, errors);
}

}  // namespace tariff::win32
