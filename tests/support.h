#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "form/commands.h"
#include "form/form.h"
#include "form/messages.h"

namespace tar::testing {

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

}  // namespace tar::testing
