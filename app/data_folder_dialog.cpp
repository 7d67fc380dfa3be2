#include "app/data_folder_dialog.h"

#include <system_error>

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "app/message_dialog.h"
#include "encoding/path_text.h"
#include "form/form_commands.h"
#include "settings/data_folder_choice.h"
#include "settings/settings_file.h"

namespace tariff {

namespace {

QString qpath(const std::filesystem::path& p) { return QString::fromStdString(path_to_utf8(p)); }

DataFolderDialog::MissingAnswer ask_missing(QWidget* parent, const std::filesystem::path& folder) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Папка даних"),
                    QStringLiteral("Папки даних «%1» немає. Створити її чи вибрати іншу?").arg(qpath(folder)),
                    QMessageBox::NoButton, parent);
    QPushButton* create = box.addButton(QStringLiteral("Створити"), QMessageBox::AcceptRole);
    QPushButton* other = box.addButton(QStringLiteral("Вибрати іншу…"), QMessageBox::ActionRole);
    box.addButton(QStringLiteral("Скасувати"), QMessageBox::RejectRole);
    box.setDefaultButton(create);
    box.exec();
    if (box.clickedButton() == create) return DataFolderDialog::MissingAnswer::Create;
    if (box.clickedButton() == other) return DataFolderDialog::MissingAnswer::ChooseOther;
    return DataFolderDialog::MissingAnswer::Cancel;
}

std::optional<std::filesystem::path> choose(QWidget* parent, const std::filesystem::path& start) {
    // Qt's own dialog, which has a button to make a new folder on every desktop
    const QString chosen =
        QFileDialog::getExistingDirectory(parent, QStringLiteral("Папка даних"), qpath(start),
                                          QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (chosen.isEmpty()) return std::nullopt;
    return path_from_utf8(QDir::toNativeSeparators(chosen).toStdString());
}

DataFolderDialog::Asker& asker() {
    static DataFolderDialog::Asker a{ask_missing, choose};
    return a;
}

// Why a folder could not be made, in the operator's words.
std::string reason_of(const std::error_code& ec) {
    if (ec == std::errc::permission_denied || ec == std::errc::read_only_file_system) return "немає дозволу на запис";
    if (ec == std::errc::not_a_directory || ec == std::errc::file_exists) return "на її шляху стоїть файл";
    if (ec == std::errc::no_space_on_device) return "диск заповнено";
    return "системна помилка " + std::to_string(ec.value());
}

void tell(QWidget* parent, const std::string& title, const std::string& text) {
    MessageDialog::show(parent, {title, text});
}

}  // namespace

void DataFolderDialog::set_asker(Asker a) { asker() = a.missing ? std::move(a) : Asker{ask_missing, choose}; }

void DataFolderDialog::run(QWidget* parent, Commands& commands, const std::filesystem::path& settings_file) {
    std::filesystem::path folder = commands.folder();
    std::error_code ec;
    std::optional<std::filesystem::path> chosen;
    if (!std::filesystem::is_directory(folder, ec)) {
        switch (asker().missing(parent, folder)) {
            case MissingAnswer::Create:
                std::filesystem::create_directories(folder, ec);
                if (ec) {
                    tell(parent, "Помилка!",
                         "Не вдалося створити папку «" + path_to_utf8(folder) + "»: " + reason_of(ec) +
                             ". Виберіть іншу папку.");
                    return;
                }
                chosen = folder;
                break;
            case MissingAnswer::ChooseOther: folder = QDir::homePath().toStdString(); break;
            case MissingAnswer::Cancel: return;
        }
    }
    if (!chosen) chosen = asker().choose(parent, folder);
    if (!chosen) return;
    commands.set_folder(*chosen);
    if (settings_file.empty()) return;
    SettingsRead read = read_settings(settings_file);
    read.settings.set(data_folder_key, path_to_utf8(*chosen));
    if (const auto failure = write_settings(settings_file, read.settings))
        tell(parent, "Помилка!",
             *failure + " Папку «" + path_to_utf8(*chosen) + "» взято лише до кінця цього запуску.");
}

}  // namespace tariff
