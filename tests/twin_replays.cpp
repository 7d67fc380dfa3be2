// Writes random operator replays for the twin check: the Linux and the Windows
// program must answer each with the same messages and the same files.
//
//     twin_replays SEED COUNT FOLDER    # FOLDER/0001.jsonl … FOLDER/COUNT.jsonl
//
// Each replay acts only on controls that the form as the generator follows it
// shows and enables, so that most replays run to their end; where a command
// may have cleared the form, it acts only on what both forms offer.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "form/control_table.h"
#include "form/form.h"
#include "form/menu_table.h"
#include "teacher/categories.h"

namespace {

using tariff::Form;
using tariff::Kind;

// Letters as an operator types them: Ukrainian and Latin of both cases, digits,
// blanks and punctuation, the apostrophes and quotes of Ukrainian text too.
const std::vector<std::string> cyrillic = {
    "а", "б", "в", "г", "ґ", "д", "е", "є", "ж", "з", "и", "і", "ї", "й", "к", "л", "м", "н", "о", "п", "р", "с",
    "т", "у", "ф", "х", "ц", "ч", "ш", "щ", "ь", "ю", "я", "А", "Б", "В", "Г", "Ґ", "Д", "Е", "Є", "Ж", "З", "И",
    "І", "Ї", "Й", "К", "Л", "М", "Н", "О", "П", "Р", "С", "Т", "У", "Ф", "Х", "Ц", "Ч", "Ш", "Щ", "Ь", "Ю", "Я"};
const std::vector<std::string> others = {"a", "b", "c", "k", "q", "w", "x", "y", "z", "A", "B", "C", "K",
                                         "Q", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7",
                                         "8", "9", " ", " ", ".", ",", ";", "-", "–", "—", "'", "’", "ʼ",
                                         "«", "»", "(", ")", "№", "%", "!", "+", "=", "_", "&", "#", "@"};
// only in texts that never name a file: Windows refuses them there
const std::vector<std::string> unsafe_in_names = {"\"", "\\", "/", ":", "*", "?", "<", ">", "|"};

class Generator {
public:
    explicit Generator(unsigned seed) : random_(seed) {}

    std::string replay() {
        forms_.assign(1, Form{});
        std::string out;
        const int actions = between(3, 40);
        for (int n = 0; n < actions; ++n) {
            const std::string line = action();
            out += line;
            if (line.find("\"Command3\"") != std::string::npos) break;  // the program ends there
        }
        return out;
    }

private:
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool chance(int percent) { return between(1, 100) <= percent; }
    template <class T>
    const T& any(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(between(0, static_cast<int>(items.size()) - 1))];
    }

    static std::string quoted(std::string_view text) {
        std::string out = "\"";
        for (const char c : text) {
            if (c == '"' || c == '\\') out += '\\';
            out += c;
        }
        return out + "\"";
    }

    std::string text(bool names_a_file) {
        switch (between(0, 9)) {
            case 0: return "";
            case 1:
            case 2:
            case 3: return std::to_string(between(0, 40));
            case 4: return std::to_string(between(0, 30)) + "," + std::to_string(between(0, 99));
            default: break;
        }
        std::string out;
        const int length = between(1, 14);
        for (int n = 0; n < length; ++n) {
            if (!names_a_file && chance(4))
                out += any(unsafe_in_names);
            else
                out += chance(65) ? any(cyrillic) : any(others);
        }
        return out;
    }

    // shown and enabled in every form the program may now hold
    bool offered(const tariff::Control& c) const {
        for (const Form& form : forms_) {
            const auto& state = form.state(c.name);
            if (!state.visible || !state.enabled) return false;
            if (c.container == tariff::Container::Frame1 &&
                (!form.state("Frame1").visible || !form.state("Frame1").enabled))
                return false;
        }
        return true;
    }

    std::vector<const tariff::Control*> offered_of(Kind kind) const {
        std::vector<const tariff::Control*> found;
        for (const auto& c : tariff::controls())
            if (c.kind == kind && offered(c)) found.push_back(&c);
        return found;
    }

    // a command may have cleared the form for the next teacher, or not
    void maybe_cleared() {
        Form cleared = forms_.front();
        cleared.reset();
        forms_.resize(1);
        forms_.push_back(std::move(cleared));
    }

    std::string action() {
        const int kind = between(0, 99);
        if (kind < 45) {
            const auto boxes = offered_of(Kind::TextBox);
            if (!boxes.empty()) {
                const auto& box = *any(boxes);
                const std::string typed = text(box.name == "Text1");
                for (Form& form : forms_) form.set_text(box.name, typed);
                return "{\"set\": " + quoted(box.name) + ", \"text\": " + quoted(typed) + "}\n";
            }
        } else if (kind < 50) {
            if (offered(tariff::control("Combo1"))) {
                const auto& listed = tariff::categories[static_cast<std::size_t>(between(0, 4))];
                const std::string typed = chance(70) ? std::string(listed.text) : text(false);
                for (Form& form : forms_) form.set_text("Combo1", typed);
                return "{\"set\": \"Combo1\", \"text\": " + quoted(typed) + "}\n";
            }
        } else if (kind < 72) {
            const auto checks = offered_of(Kind::CheckBox);
            if (!checks.empty()) {
                const auto& check = *any(checks);
                const bool tick = chance(70);
                for (Form& form : forms_) form.set_ticked(check.name, tick);
                return "{\"" + std::string(tick ? "tick" : "untick") + "\": " + quoted(check.name) + "}\n";
            }
        } else if (kind < 77) {
            const auto options = offered_of(Kind::OptionButton);
            if (!options.empty()) {
                const auto& option = *any(options);
                for (Form& form : forms_) form.choose(option.name);
                return "{\"choose\": " + quoted(option.name) + "}\n";
            }
        } else if (kind < 89) {
            const auto buttons = offered_of(Kind::CommandButton);
            if (!buttons.empty()) {
                const auto& button = *any(buttons);
                if (button.name != "Command3" || chance(25)) {
                    maybe_cleared();
                    return "{\"click\": " + quoted(button.name) + "}\n";
                }
            }
        } else {
            std::vector<const tariff::MenuCommand*> menus;
            for (const auto& m : tariff::menu_commands())
                if (tariff::replayable(m) && m.name != "mnuSummary") menus.push_back(&m);
            const auto& menu = *any(menus);
            maybe_cleared();
            std::string line = "{\"menu\": " + quoted(menu.name) + "}\n";
            if (menu.name == "mnuTeachers" && chance(50)) line += "{\"pick\": " + std::to_string(between(1, 3)) + "}\n";
            return line;
        }
        return "{\"click\": \"Command2\"}\n";
    }

    std::mt19937 random_;
    std::vector<Form> forms_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: twin_replays SEED COUNT FOLDER\n";
        return 2;
    }
    Generator generator(static_cast<unsigned>(std::stoul(argv[1])));
    const int count = std::stoi(argv[2]);
    const std::filesystem::path folder = argv[3];
    std::filesystem::create_directories(folder);
    for (int n = 1; n <= count; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "%04d.jsonl", n);
        std::ofstream(folder / name, std::ios::binary) << generator.replay();
    }
    return 0;
}
