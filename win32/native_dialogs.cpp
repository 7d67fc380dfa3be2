#include "win32/native_dialogs.h"

#include <commctrl.h>
#include <shlobj.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "encoding/path_text.h"
#include "form/mnemonics.h"
#include "frontend/consolidation_dialog.h"
#include "win32/form_keys.h"
#include "win32/reader_names.h"
#include "win32/wide_text.h"

namespace tariff::win32 {

namespace {

constexpr const wchar_t* modal_class = L"TarifikatsiyaModal";

struct Modal {
    bool done = false;
    bool ok = false;
    HWND list = nullptr;                  // a list view whose activation is OK
    std::function<void(int id)> command;  // a button of the dialog's own besides OK and cancel
    // the button Enter presses while the focus is on no button, and the
    // control the operator starts at (also when the focused one goes dead)
    std::function<int()> default_id = [] { return IDOK; };
    std::function<HWND()> start;
    HWND last_focus = nullptr;  // given back when the dialog is active again
};

bool is_push_button(HWND control) {
    wchar_t cls[16] = {};
    GetClassNameW(control, cls, 16);
    const LONG type = GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK;
    return std::wstring_view(cls) == L"Button" && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

// The button Enter presses now: the focused push button, else the dialog's default.
int default_now(HWND window, const Modal& modal) {
    HWND focus = GetFocus();
    if (focus && IsChild(window, focus) && is_push_button(focus)) return GetDlgCtrlID(focus);
    return modal.default_id();
}

// Draws the button Enter presses as the default, and it alone (the dialog
// manager's Tab may have drawn another).
void follow_default(HWND window, const Modal& modal) {
    const int id = default_now(window, modal);
    for (HWND c = GetWindow(window, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (!is_push_button(c)) continue;
        const LONG style = GetDlgCtrlID(c) == id ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        if ((GetWindowLongW(c, GWL_STYLE) & BS_TYPEMASK) != style) SendMessageW(c, BM_SETSTYLE, style, TRUE);
    }
}

// A disabled control loses the focus to nobody, and a dialog active again
// (after the folder picker) holds it itself, where no key reaches a control:
// the focus goes back to the control that had it, else where the operator starts.
void keep_focus_live(HWND window, Modal& modal) {
    HWND focus = GetFocus();
    const auto live = [window](HWND control) {
        return control && IsChild(window, control) && IsWindowEnabled(control) && IsWindowVisible(control);
    };
    if (live(focus)) {
        modal.last_focus = focus;
        return;
    }
    const bool dead = focus ? focus == window || IsChild(window, focus) : GetActiveWindow() == window;
    if (!dead) return;
    HWND start = live(modal.last_focus) ? modal.last_focus : modal.start ? modal.start() : nullptr;
    if (!start || !IsWindowEnabled(start)) start = GetNextDlgTabItem(window, nullptr, FALSE);
    if (start) SetFocus(start);
}

// Enter presses the focused button, else the default one when it is
// enabled; a box that takes Enter itself keeps it. True when it was taken here.
bool press_enter(HWND window, const Modal& modal, MSG& message) {
    HWND focus = GetFocus();
    if (!focus || !IsChild(window, focus)) return false;
    if (is_push_button(focus)) {
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(focus), BN_CLICKED), reinterpret_cast<LPARAM>(focus));
        return true;
    }
    const LRESULT wants = SendMessageW(focus, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&message));
    if (wants & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) return false;
    const int id = modal.default_id();
    HWND button = GetDlgItem(window, id);
    if (button && IsWindowEnabled(button) && IsWindowVisible(button))
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    return true;
}

// A box of lines takes every key, Tab too, where the operator would be
// held in it: Tab (and Shift+Tab) goes on to the next control. True when taken here.
bool tab_out_of_lines(HWND window) {
    HWND focus = GetFocus();
    if (!focus || !IsChild(window, focus) || (GetKeyState(VK_CONTROL) & 0x8000)) return false;
    wchar_t cls[16] = {};
    GetClassNameW(focus, cls, 16);
    if (std::wstring_view(cls) != L"Edit" || !(GetWindowLongW(focus, GWL_STYLE) & ES_MULTILINE)) return false;
    if (HWND next = GetNextDlgTabItem(window, focus, (GetKeyState(VK_SHIFT) & 0x8000) != 0)) {
        SetFocus(next);
        if (SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageW(next, EM_SETSEL, 0, -1);
    }
    return true;
}

LRESULT CALLBACK modal_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* modal = reinterpret_cast<Modal*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
        case WM_COMMAND:
            if (modal && (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL)) {
                // a disabled OK is never pressed, whatever sends its command
                if (LOWORD(wparam) == IDOK && GetDlgItem(window, IDOK) && !IsWindowEnabled(GetDlgItem(window, IDOK)))
                    return 0;
                modal->done = true;
                modal->ok = LOWORD(wparam) == IDOK;
                return 0;
            }
            if (modal && modal->command && HIWORD(wparam) == BN_CLICKED) {
                if (HWND button = GetDlgItem(window, LOWORD(wparam)); button && !IsWindowEnabled(button)) return 0;
                modal->command(LOWORD(wparam));
                return 0;
            }
            break;
        case DM_GETDEFID:
            if (modal) return MAKELRESULT(default_now(window, *modal), DC_HASDEFID);
            break;
        case WM_NOTIFY:
            if (modal && reinterpret_cast<NMHDR*>(lparam)->hwndFrom == modal->list &&
                (reinterpret_cast<NMHDR*>(lparam)->code == NM_DBLCLK ||
                 reinterpret_cast<NMHDR*>(lparam)->code == NM_RETURN)) {
                modal->done = modal->ok = true;
                return 0;
            }
            break;
        case WM_CLOSE:
            if (modal) modal->done = true;
            return 0;
        default: break;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

int px(int pixels_at_96, int dpi) { return MulDiv(pixels_at_96, dpi, 96); }

HFONT message_font(int dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    metrics.lfMessageFont.lfHeight = -px(12, dpi);
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

// A popup of the client size given, centred on its owner, which stays disabled while it stands.
HWND make_modal(HWND owner, const std::wstring& title, int width, int height, Modal& modal) {
    static const bool registered = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = modal_proc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = modal_class;
        return RegisterClassExW(&wc) != 0;
    }();
    (void)registered;
    constexpr DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    RECT r{0, 0, width, height};
    AdjustWindowRectEx(&r, style, FALSE, WS_EX_DLGMODALFRAME);
    RECT o;
    GetWindowRect(owner, &o);
    const int w = r.right - r.left, h = r.bottom - r.top;
    HWND window = CreateWindowExW(
        WS_EX_DLGMODALFRAME, modal_class, title.c_str(), style, o.left + std::max(0L, (o.right - o.left - w) / 2),
        o.top + std::max(0L, (o.bottom - o.top - h) / 2), w, h, owner, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&modal));
    return window;
}

HWND child(HWND parent, const wchar_t* type, const std::wstring& text, DWORD style, RECT r, int id, HFONT font) {
    HWND w = CreateWindowExW(0, type, text.c_str(), WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                             r.bottom - r.top, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                             GetModuleHandleW(nullptr), nullptr);
    SendMessageW(w, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return w;
}

// Runs the popup until OK or a cancel; its owner takes the focus back.
bool run_modal(HWND owner, HWND window, Modal& modal, HWND first) {
    if (!modal.start) modal.start = [first] { return first; };
    EnableWindow(owner, FALSE);
    ShowWindow(window, SW_SHOW);
    SetFocus(modal.start());
    follow_default(window, modal);
    MSG message;
    while (!modal.done && GetMessageW(&message, nullptr, 0, 0) > 0) {
        read_letter_key_as_ukrainian(message);
        const bool key = message.message == WM_KEYDOWN && (message.hwnd == window || IsChild(window, message.hwnd));
        const bool taken = key && ((message.wParam == VK_RETURN && press_enter(window, modal, message)) ||
                                   (message.wParam == VK_TAB && tab_out_of_lines(window)));
        if (!taken && !IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (modal.done) break;
        keep_focus_live(window, modal);
        follow_default(window, modal);
    }
    EnableWindow(owner, TRUE);
    SetActiveWindow(owner);
    return modal.ok;
}

std::wstring joined_lines(const std::vector<std::string>& lines) {
    std::wstring text;
    for (const std::string& line : lines) text += wide(line) + L"\r\n";
    return text;
}

std::wstring text_of(HWND box) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(box)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(box, text.data(), static_cast<int>(text.size()))));
    return text;
}

void buttons(HWND window, const std::wstring& ok, int right, int top, int dpi, HFONT font) {
    child(window, L"BUTTON", ok, WS_TABSTOP | BS_PUSHBUTTON,
          {right - px(220, dpi), top, right - px(115, dpi), top + px(26, dpi)}, IDOK, font);
    child(window, L"BUTTON", L"Скасувати", WS_TABSTOP | BS_PUSHBUTTON,
          {right - px(105, dpi), top, right, top + px(26, dpi)}, IDCANCEL, font);
}

}  // namespace

DialogAnswer ask_field_dialog(HWND owner, const FieldDialog& dialog, DialogAnswer shown, int dpi) {
    const int margin = px(10, dpi), label = px(230, dpi), box = px(320, dpi), line = px(24, dpi), lines = px(80, dpi);
    int height = margin;
    for (const FieldCaption& f : dialog.fields)
        height += (std::holds_alternative<std::vector<std::string>>(*shown.find(f.key)) ? lines : line) + px(6, dpi);
    const int width = margin * 2 + label + box;
    Modal modal;
    HWND window = make_modal(owner, wide(std::string(dialog.title)), width, height + px(40, dpi), modal);
    HFONT font = message_font(dpi);
    std::vector<HWND> boxes;
    int top = margin;
    for (const FieldCaption& f : dialog.fields) {
        const AnswerValue& value = *shown.find(f.key);
        const bool many = std::holds_alternative<std::vector<std::string>>(value);
        const int h = many ? lines : line;
        child(window, L"STATIC", wide(std::string(f.caption)), SS_LEFT,
              {margin, top + px(3, dpi), margin + label, top + h}, 0, font);
        const std::wstring text =
            many ? joined_lines(std::get<std::vector<std::string>>(value)) : wide(std::get<std::string>(value));
        const DWORD style = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL |
                            (many ? ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL : 0);
        boxes.push_back(child(window, L"EDIT", text, style, {margin + label, top, width - margin, top + h}, 0, font));
        top += h + px(6, dpi);
    }
    buttons(window, wide(std::string(dialog.ok)), width - margin, top + px(4, dpi), dpi, font);
    const bool ok = run_modal(owner, window, modal, boxes.front());
    if (ok) {
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const std::string text = narrow(text_of(boxes[i]));
            const std::string_view key = dialog.fields[i].key;
            if (!std::holds_alternative<std::vector<std::string>>(*shown.find(key))) {
                shown.set(key, text);
                continue;
            }
            std::vector<std::string> items;
            for (std::size_t at = 0; at <= text.size();) {
                const std::size_t end = std::min(text.find('\n', at), text.size());
                std::string item = text.substr(at, end - at);
                if (!item.empty() && item.back() == '\r') item.pop_back();
                items.push_back(std::move(item));
                at = end + 1;
            }
            shown.set(key, std::move(items));
        }
    } else {
        shown.button = DialogButton::Cancel;
    }
    DestroyWindow(window);
    DeleteObject(font);
    return shown;
}

std::optional<std::size_t> pick_from_list(HWND owner, const TeacherRows& rows, int dpi) {
    const int margin = px(10, dpi), width = px(620, dpi), height = px(380, dpi);
    Modal modal;
    HWND window = make_modal(owner, wide(std::string(TeacherRows::title)), width, height, modal);
    HFONT font = message_font(dpi);
    child(window, L"STATIC", wide(std::string(TeacherRows::prompt)), SS_LEFT,
          {margin, margin, width - margin, margin + px(20, dpi)}, 0, font);
    // right before the list in the z-order, where a screen reader looks for its name
    child(window, L"STATIC", wide(std::string(TeacherRows::title) + ":"), SS_LEFT | SS_NOPREFIX,
          {margin, margin + px(24, dpi), width - margin, margin + px(42, dpi)}, 0, font);
    HWND list =
        child(window, WC_LISTVIEWW, L"", WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
              {margin, margin + px(46, dpi), width - margin, height - px(46, dpi)}, 0, font);
    // a reader that takes no name from the label before a list (wine's) asks the list itself
    name_for_readers(list, [] { return wide(std::string(TeacherRows::title)); });
    modal.list = list;
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT);
    constexpr int widths[] = {40, 300, 140, 110};
    for (std::size_t c = 0; c < TeacherRows::headings.size(); ++c) {
        std::wstring heading = wide(std::string(TeacherRows::headings[c]));
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        column.fmt = c == TeacherRows::sum_column ? LVCFMT_RIGHT : LVCFMT_LEFT;
        column.cx = px(widths[c], dpi);
        column.pszText = heading.data();
        SendMessageW(list, LVM_INSERTCOLUMNW, c, reinterpret_cast<LPARAM>(&column));
    }
    for (std::size_t r = 0; r < rows.rows.size(); ++r) {
        for (std::size_t c = 0; c < TeacherRows::headings.size(); ++c) {
            std::wstring cell = wide(rows.rows[r][c]);
            LVITEMW item{};
            item.mask = LVIF_TEXT;
            item.iItem = static_cast<int>(r);
            item.iSubItem = static_cast<int>(c);
            item.pszText = cell.data();
            SendMessageW(list, c == 0 ? LVM_INSERTITEMW : LVM_SETITEMTEXTW, r, reinterpret_cast<LPARAM>(&item));
        }
    }
    LVITEMW first{};
    first.stateMask = first.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&first));
    const int row = height - px(36, dpi), right = width - margin;
    child(window, L"BUTTON", wide(with_mnemonic(TeacherRows::pick.name, TeacherRows::pick.letter)),
          WS_TABSTOP | BS_PUSHBUTTON, {right - px(220, dpi), row, right - px(115, dpi), row + px(26, dpi)}, IDOK, font);
    child(window, L"BUTTON", wide(with_mnemonic(TeacherRows::close.name, TeacherRows::close.letter)),
          WS_TABSTOP | BS_PUSHBUTTON, {right - px(105, dpi), row, right, row + px(26, dpi)}, IDCANCEL, font);
    const bool ok = run_modal(owner, window, modal, list);
    const LRESULT picked = SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED);
    DestroyWindow(window);
    DeleteObject(font);
    if (!ok || picked < 0) return std::nullopt;
    return static_cast<std::size_t>(picked) + 1;
}

void show_text_window(HWND owner, const Message& text, int dpi) {
    const int margin = px(10, dpi), width = px(720, dpi), height = px(560, dpi);
    Modal modal;
    HWND window = make_modal(owner, wide(text.title), width, height, modal);
    HFONT font = message_font(dpi);
    std::wstring body;
    for (const wchar_t c : wide(text.text)) body += c == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, c);
    HWND box = child(window, L"EDIT", body, WS_TABSTOP | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY,
                     {margin, margin, width - margin, height - px(46, dpi)}, 0, font);
    // no label stands before the text: a screen reader names it by the window's title
    name_for_readers(box, [title = wide(text.title)] { return title; });
    modal.default_id = [] { return IDCANCEL; };
    child(window, L"BUTTON", L"Закрити", WS_TABSTOP | BS_PUSHBUTTON,
          {width - margin - px(105, dpi), height - px(36, dpi), width - margin, height - px(10, dpi)}, IDCANCEL, font);
    run_modal(owner, window, modal, box);
    DestroyWindow(window);
    DeleteObject(font);
}

DialogAnswer ask_consolidation_dialog(HWND owner, DialogAnswer shown, const std::filesystem::path& start, int dpi) {
    constexpr int add_id = 101, remove_id = 102;
    const int margin = px(10, dpi), width = px(600, dpi), height = px(340, dpi);
    ConsolidationFolders folders = answered_folders(shown);
    Modal modal;
    HWND window = make_modal(owner, wide(std::string(consolidation_title)), width, height, modal);
    HFONT font = message_font(dpi);
    child(window, L"STATIC", wide(std::string(consolidation_prompt)), SS_LEFT,
          {margin, margin, width - margin, margin + px(34, dpi)}, 0, font);
    HWND list = child(window, L"LISTBOX", L"", WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                      {margin, margin + px(40, dpi), width - margin, height - px(84, dpi)}, 0, font);
    name_for_readers(list, [] { return wide(std::string(consolidation_title)); });
    const int row = height - px(76, dpi);
    HWND add = child(window, L"BUTTON", wide(with_mnemonic(add_folder_caption, "Д")), WS_TABSTOP | BS_PUSHBUTTON,
                     {margin, row, margin + px(130, dpi), row + px(26, dpi)}, add_id, font);
    HWND remove = child(window, L"BUTTON", wide(with_mnemonic(remove_folder_caption, "В")), WS_TABSTOP | BS_PUSHBUTTON,
                        {margin + px(140, dpi), row, margin + px(250, dpi), row + px(26, dpi)}, remove_id, font);
    buttons(window, wide(std::string(consolidation_ok)), width - margin, height - px(36, dpi), dpi, font);
    HWND ok = GetDlgItem(window, IDOK);
    const auto show = [&] {
        SendMessageW(list, LB_RESETCONTENT, 0, 0);
        for (const std::string& f : folders.folders())
            SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide(f).c_str()));
        const auto count = static_cast<int>(folders.folders().size());
        SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(count - 1), 0);
        EnableWindow(remove, count > 0);
        EnableWindow(ok, count > 0);
    };
    show();
    // the operator starts by adding a folder: the focus on «Додати папку…», which Enter presses
    modal.start = [add] { return add; };
    modal.command = [&](int id) {
        if (id == add_id) {
            const auto chosen = choose_folder(window, path_from_utf8(folders.start(path_to_utf8(start))),
                                              std::string(consolidation_title));
            if (chosen && folders.add(path_to_utf8(*chosen))) show();
        } else if (id == remove_id) {
            const LRESULT current = SendMessageW(list, LB_GETCURSEL, 0, 0);
            if (current == LB_ERR) return;
            folders.remove(static_cast<std::size_t>(current));
            show();
        }
    };
    const bool accepted = run_modal(owner, window, modal, nullptr);
    DestroyWindow(window);
    DeleteObject(font);
    if (!accepted) {
        shown.button = DialogButton::Cancel;
        return shown;
    }
    shown.set(folders_key, folders.folders());
    return shown;
}

std::optional<std::filesystem::path> choose_folder(HWND owner, const std::filesystem::path& start,
                                                   const std::string& title) {
    const std::wstring begin = start.wstring();
    const std::wstring caption = wide(title);
    BROWSEINFOW info{};
    info.hwndOwner = owner;
    info.lpszTitle = caption.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    info.lpfn = [](HWND window, UINT message, LPARAM, LPARAM data) -> int {
        if (message == BFFM_INITIALIZED && data) SendMessageW(window, BFFM_SETSELECTIONW, TRUE, data);
        return 0;
    };
    info.lParam = begin.empty() ? 0 : reinterpret_cast<LPARAM>(begin.c_str());
    std::optional<std::filesystem::path> chosen;
    if (PIDLIST_ABSOLUTE list = SHBrowseForFolderW(&info)) {
        wchar_t path[MAX_PATH * 4] = {};
        if (SHGetPathFromIDListW(list, path)) chosen = std::filesystem::path(path);
        ILFree(list);
    }
    return chosen;
}

}  // namespace tariff::win32
