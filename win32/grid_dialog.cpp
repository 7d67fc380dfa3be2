#include "win32/grid_dialog.h"

#include <array>
#include <cwchar>
#include <string>

#include "form/rates_dialog.h"
#include "win32/wide_text.h"

namespace tariff::win32 {

namespace {

enum : WORD {
    date_id = 101,
    first_rank_id = 102,
    pupils_id = 103,
    deputies_id = 104,
    first_grade_id = 110,
    first_salary_id = 120
};

constexpr std::array<const wchar_t*, 6> box_captions{L"спеціаліст(1), Text110:",  L"спеціаліст(2), Text111:",
                                                     L"ІІ категорія, Text112:",   L"І категорія, Text113:",
                                                     L"Вища категорія, Text114:", L"посади, Text115:"};

// A dialog template in memory: its header, then each item, WORD-aligned and
// each item on a DWORD boundary, as DialogBoxIndirect reads them.
class Template {
public:
    Template(const wchar_t* title, short width, short height, std::size_t items) {
        add_dword(DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU);
        add_dword(0);
        add_word(static_cast<WORD>(items));
        for (short v : {short(0), short(0), width, height}) add_word(static_cast<WORD>(v));
        add_word(0);  // no menu
        add_word(0);  // the standard class
        add_text(title);
        add_word(8);
        add_text(L"MS Shell Dlg");
    }
    void item(DWORD style, short x, short y, short w, short h, WORD id, WORD atom, const wchar_t* text) {
        while (bytes_.size() % 4 != 0) bytes_.push_back(0);
        add_dword(style | WS_CHILD | WS_VISIBLE);
        add_dword(0);
        for (short v : {x, y, w, h}) add_word(static_cast<WORD>(v));
        add_word(id);
        add_word(0xFFFF);
        add_word(atom);
        add_text(text);
        add_word(0);  // no creation data
    }
    const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(bytes_.data()); }

private:
    void add_word(WORD w) {
        bytes_.push_back(static_cast<unsigned char>(w & 0xFF));
        bytes_.push_back(static_cast<unsigned char>(w >> 8));
    }
    void add_dword(DWORD d) {
        add_word(static_cast<WORD>(d & 0xFFFF));
        add_word(static_cast<WORD>(d >> 16));
    }
    void add_text(const wchar_t* text) {
        for (; *text; ++text) add_word(static_cast<WORD>(*text));
        add_word(0);
    }
    std::vector<unsigned char> bytes_;
};

constexpr WORD button_atom = 0x0080, edit_atom = 0x0081, static_atom = 0x0082;

struct State {
    const std::vector<FirstRankFrom>* table;
    DialogAnswer shown;
    DialogAnswer answered;
    bool typed = false;    // the amount follows the date until the operator types one
    bool setting = false;  // the program itself is setting a box
};

std::wstring text_of(HWND dialog, int id) {
    HWND box = GetDlgItem(dialog, id);
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(box)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(box, text.data(), static_cast<int>(text.size()))));
    return text;
}

RateGrades grades_of(HWND dialog) {
    RateGrades grades{};
    for (std::size_t i = 0; i < grades.size(); ++i)
        grades[i] = static_cast<int>(GetDlgItemInt(dialog, first_grade_id + static_cast<int>(i), nullptr, FALSE));
    return grades;
}

void show_salaries(HWND dialog) {
    const std::string first_rank = narrow(text_of(dialog, first_rank_id));
    const auto rates = rates_of(first_rank, grades_of(dialog));
    for (std::size_t i = 0; i < rates.size(); ++i)
        SetDlgItemTextW(dialog, first_salary_id + static_cast<int>(i), (wide(rates[i]) + L" грн").c_str());
    SetDlgItemTextW(dialog, deputies_id,
                    wide(deputies_rate_shown(first_rank, narrow(text_of(dialog, pupils_id)))).c_str());
}

// The number of pupils gives the posts' grade, the director's.
void follow_pupils(HWND dialog, State& state) {
    if (const auto grade = director_grade_shown(narrow(text_of(dialog, pupils_id)))) {
        state.setting = true;
        SetDlgItemInt(dialog, first_grade_id + 5, static_cast<UINT>(*grade), FALSE);
        state.setting = false;
    }
}

std::string string_of(const DialogAnswer& a, std::string_view key) {
    const AnswerValue* v = a.find(key);
    const auto* t = v ? std::get_if<std::string>(v) : nullptr;
    return t ? *t : std::string();
}

INT_PTR CALLBACK dialog_procedure(HWND dialog, UINT message, WPARAM w, LPARAM l) {
    auto* state = reinterpret_cast<State*>(GetWindowLongPtrW(dialog, DWLP_USER));
    switch (message) {
        case WM_INITDIALOG: {
            state = reinterpret_cast<State*>(l);
            SetWindowLongPtrW(dialog, DWLP_USER, l);
            state->setting = true;
            const std::string date = string_of(state->shown, "date");
            SetDlgItemTextW(dialog, date_id, wide(date).c_str());
            SetDlgItemTextW(dialog, first_rank_id, wide(first_rank_shown(date, *state->table)).c_str());
            RateGrades grades = default_rate_grades;
            if (const auto* g = state->shown.find("grades"))
                if (const auto* list = std::get_if<std::vector<int>>(g); list && list->size() == grades.size())
                    std::copy(list->begin(), list->end(), grades.begin());
            for (std::size_t i = 0; i < grades.size(); ++i)
                SetDlgItemInt(dialog, first_grade_id + static_cast<int>(i), static_cast<UINT>(grades[i]), FALSE);
            SetDlgItemTextW(dialog, pupils_id, wide(string_of(state->shown, "pupils")).c_str());
            state->setting = false;
            follow_pupils(dialog, *state);
            show_salaries(dialog);
            return TRUE;
        }
        case WM_COMMAND: {
            const WORD id = LOWORD(w);
            if (id == IDOK || id == IDCANCEL) {
                DialogAnswer& a = state->answered;
                a.button = id == IDOK ? DialogButton::Ok : DialogButton::Cancel;
                a.set("date", narrow(text_of(dialog, date_id)));
                a.set("first_rank", narrow(text_of(dialog, first_rank_id)));
                const RateGrades g = grades_of(dialog);
                a.set("grades", std::vector<int>(g.begin(), g.end()));
                a.set("pupils", narrow(text_of(dialog, pupils_id)));
                EndDialog(dialog, id);
                return TRUE;
            }
            if (HIWORD(w) != EN_CHANGE || !state || state->setting) return FALSE;
            if (id == first_rank_id) state->typed = true;
            if (id == date_id && !state->typed) {
                state->setting = true;
                const std::string date = narrow(text_of(dialog, date_id));
                SetDlgItemTextW(dialog, first_rank_id, wide(first_rank_shown(date, *state->table)).c_str());
                state->setting = false;
            }
            if (id == pupils_id) follow_pupils(dialog, *state);
            show_salaries(dialog);
            return TRUE;
        }
    }
    return FALSE;
}

}  // namespace

std::optional<DialogAnswer> GridDialog::answer(std::string_view, DialogAnswer shown) {
    constexpr short width = 250, row = 16;
    Template t(L"Розряди за тарифною сіткою", width, 7 + row * 11 + 24, 4 + 3 * 6 + 4 + 3);
    t.item(SS_LEFT, 7, 9, 120, 10, 0xFFFF, static_atom, L"Дата (дд.мм.рррр):");
    t.item(ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 130, 7, 60, 12, date_id, edit_atom, L"");
    t.item(SS_LEFT, 7, 9 + row, 120, 10, 0xFFFF, static_atom, L"Оклад першого розряду, грн:");
    t.item(ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 130, 7 + row, 60, 12, first_rank_id, edit_atom, L"");
    for (short i = 0; i < 6; ++i) {
        const short y = static_cast<short>(7 + row * (2 + i));
        t.item(SS_LEFT, 7, static_cast<short>(y + 2), 120, 10, 0xFFFF, static_atom,
               box_captions[static_cast<std::size_t>(i)]);
        t.item(ES_NUMBER | WS_BORDER | WS_TABSTOP, 130, y, 25, 12, static_cast<WORD>(first_grade_id + i), edit_atom,
               L"");
        t.item(SS_LEFT, 162, static_cast<short>(y + 2), 80, 10, static_cast<WORD>(first_salary_id + i), static_atom,
               L"");
    }
    const short pupils_row = static_cast<short>(7 + row * 8);
    t.item(SS_LEFT, 7, static_cast<short>(pupils_row + 2), 120, 10, 0xFFFF, static_atom,
           L"Учнів (директор, заступники):");
    t.item(ES_NUMBER | WS_BORDER | WS_TABSTOP, 130, pupils_row, 40, 12, pupils_id, edit_atom, L"");
    t.item(SS_LEFT, 7, static_cast<short>(pupils_row + row + 2), 120, 10, 0xFFFF, static_atom, L"заступники, Text123:");
    t.item(SS_LEFT, 130, static_cast<short>(pupils_row + row + 2), 112, 10, deputies_id, static_atom, L"");
    t.item(SS_LEFT, 7, static_cast<short>(7 + row * 10 + 2), 236, 18, 0xFFFF, static_atom,
           L"Розряд поля Text110 — це й ставка гурткової роботи без «гурткова освіта».");
    const short buttons = static_cast<short>(7 + row * 11 + 4);
    t.item(BS_DEFPUSHBUTTON | WS_TABSTOP, 136, buttons, 50, 14, IDOK, button_atom, L"OK");
    t.item(BS_PUSHBUTTON | WS_TABSTOP, 193, buttons, 50, 14, IDCANCEL, button_atom, L"Скасувати");
    State state{&table_, std::move(shown), {}};
    const INT_PTR closed = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), t.get(), owner_, dialog_procedure,
                                                   reinterpret_cast<LPARAM>(&state));
    if (closed <= 0) return std::nullopt;
    return state.answered;
}

}  // namespace tariff::win32
