#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commands/messages.h"
#include "form/form.h"
#include "form/form_commands.h"

namespace tariff::testing {

class RecordingMessenger : public Messenger {
public:
    void show(const Message& message) override { shown.push_back(message); }
    std::vector<Message> shown;
};

// A fresh data folder under the system's temporary folder, removed afterwards.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::string read_bytes(const std::filesystem::path& file);

// The school's file in a folder, as bytes ("" when there is none).
std::string school_file(const std::filesystem::path& folder, std::string_view school);

// The bytes of tests/golden/NAME. With TAR_UPDATE_GOLDEN=1 in the environment
// the actual bytes are written there first, to review with git diff.
std::string golden(std::string_view name, std::string_view actual);

// A form, a data folder and a recorder of messages, driven by button names.
struct Desk {
    Form form;
    TempFolder folder;
    RecordingMessenger messages;
    Commands commands{form, folder.path(), messages, Flush::No};

    AfterCommand click(std::string_view button) { return commands.click(button); }
    std::string file(std::string_view school = "ЗОШ І - ІІІ ст. смт Зорелуг") const {
        return school_file(folder.path(), school);
    }
};

// Texts to type into boxes and boxes to tick, for one teacher.
struct FormInput {
    std::vector<std::pair<std::string, std::string>> texts;
    std::vector<std::string> ticks;
};

// Types the texts, then ticks the boxes.
void fill_form(Form& form, const FormInput& input);

// Fills the form, clicks "Додати в тарифікацію" and returns the school's file.
std::string enter_teacher(Desk& desk, const FormInput& input);

}  // namespace tariff::testing
