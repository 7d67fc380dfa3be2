#include "app/data_folder_dialog.h"

#include <system_error>
#include <variant>

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "encoding/path_text.h"
#include "frontend/folder_dialog.h"

namespace tariff {

namespace {

QString qpath(const std::filesystem::path& p) { return QString::fromStdString(path_to_utf8(p)); }

DataFolderDialog::MissingAnswer ask_missing(QWidget* parent, const std::filesystem::path& folder) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Папка даних"),
                    QString::fromStdString(missing_folder_question(folder)), QMessageBox::NoButton, parent);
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

}  // namespace

void DataFolderDialog::set_asker(Asker a) { asker() = a.missing ? std::move(a) : Asker{ask_missing, choose}; }

DialogAnswer DataFolderDialog::ask(QWidget* parent, DialogAnswer shown) {
    std::filesystem::path folder = path_from_utf8(std::get<std::string>(*shown.find("folder")));
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        switch (asker().missing(parent, folder)) {
            case MissingAnswer::Create: shown.set("create", true); return shown;
            case MissingAnswer::ChooseOther: folder = QDir::homePath().toStdString(); break;
            case MissingAnswer::Cancel: shown.button = DialogButton::Cancel; return shown;
        }
    }
    const auto chosen = asker().choose(parent, folder);
    if (!chosen) {
        shown.button = DialogButton::Cancel;
        return shown;
    }
    shown.set("folder", path_to_utf8(*chosen));
    return shown;
}

}  // namespace tariff
