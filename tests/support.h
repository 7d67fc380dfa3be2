#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "commands/messages.h"
#include "form/form.h"
#include "form/form_commands.h"

namespace tariff::testing {

// Messages and questions kept apart: a question is no refusal, and is
// answered with `reply`.
class RecordingMessenger : public Messenger {
public:
    void show(const Message& message) override { shown.push_back(message); }
    Reply ask(const Message& question) override {
        asked.push_back(question);
        return reply;
    }
    std::vector<Message> shown;
    std::vector<Message> asked;
    Reply reply = Reply::Yes;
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

// Whether TAR_UPDATE_GOLDEN=1 stands in the environment: the goldens are
// then written from what the tests find, to review with git diff.
bool updating_golden();

// Where a failing comparison leaves the actual bytes: NAME under the build's
// tests/actual, beside nothing the sources hold.
std::filesystem::path actual_path(std::string_view name);

// Whether ACTUAL holds the bytes of EXPECTED_FILE. If not, the actual bytes
// are written to ACTUAL_FILE, and the failure names both files and shows the
// lines that differ (golden_diff.h), not the bytes whole.
::testing::AssertionResult same_as_file(const std::filesystem::path& expected_file, std::string_view actual,
                                        const std::filesystem::path& actual_file);

// ACTUAL against tests/golden/NAME (written from it first when updating); a
// failure leaves the actual bytes at actual_path(NAME).
::testing::AssertionResult matches_golden(std::string_view name, std::string_view actual);

// Files by their names as UTF-8, each with its bytes.
using FileMap = std::map<std::string, std::string>;

// Every file in a folder ("" names none when it is missing).
FileMap files_in(const std::filesystem::path& folder);

// The files a run left against the golden folder's, by name: a failure names
// each file missing, extra or different with the lines that differ, and
// leaves the actual files in ACTUAL_FOLDER (emptied first).
::testing::AssertionResult same_files(const std::filesystem::path& expected_folder, const FileMap& actual,
                                      const std::filesystem::path& actual_folder);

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
