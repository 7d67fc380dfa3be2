#include "app/consolidation_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "encoding/path_text.h"
#include "form/mnemonics.h"
#include "frontend/consolidation_dialog.h"

namespace tariff {

namespace {

QString q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::optional<std::filesystem::path> pick(QWidget* parent, const std::filesystem::path& start) {
    const QString chosen = QFileDialog::getExistingDirectory(parent, q(consolidation_title), q(path_to_utf8(start)),
                                                             QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty()) return std::nullopt;
    return path_from_utf8(QDir::toNativeSeparators(chosen).toStdString());
}

ConsolidationDialog::Picker& picker() {
    static ConsolidationDialog::Picker p = pick;
    return p;
}

}  // namespace

void ConsolidationDialog::set_picker(Picker p) { picker() = p ? std::move(p) : Picker(pick); }

DialogAnswer ConsolidationDialog::ask(QWidget* parent, DialogAnswer shown, const std::filesystem::path& start) {
    ConsolidationFolders folders = answered_folders(shown);
    QDialog dialog(parent);
    dialog.setObjectName("consolidationDialog");
    dialog.setWindowTitle(q(consolidation_title));
    auto* layout = new QVBoxLayout(&dialog);
    auto* prompt = new QLabel(q(consolidation_prompt));
    prompt->setWordWrap(true);
    layout->addWidget(prompt);
    auto* list = new QListWidget;
    list->setObjectName("consolidationFolders");
    list->setAccessibleName(q(consolidation_title));
    list->setMinimumWidth(520);
    prompt->setBuddy(list);
    layout->addWidget(list);
    auto* row = new QHBoxLayout;
    auto* add = new QPushButton(q(with_mnemonic(add_folder_caption, "Д")));
    add->setObjectName("addFolder");
    auto* remove = new QPushButton(q(with_mnemonic(remove_folder_caption, "В")));
    remove->setObjectName("removeFolder");
    row->addWidget(add);
    row->addWidget(remove);
    row->addStretch();
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(q(consolidation_ok));
    buttons->button(QDialogButtonBox::Cancel)->setText("Скасувати");
    layout->addWidget(buttons);
    const auto show = [&] {
        list->clear();
        for (const std::string& f : folders.folders()) list->addItem(q(f));
        list->setCurrentRow(list->count() - 1);
        remove->setEnabled(list->count() > 0);
        buttons->button(QDialogButtonBox::Ok)->setEnabled(list->count() > 0);
    };
    show();
    QObject::connect(add, &QPushButton::clicked, &dialog, [&] {
        const auto chosen = picker()(&dialog, path_from_utf8(folders.start(path_to_utf8(start))));
        if (chosen && folders.add(path_to_utf8(*chosen))) show();
    });
    QObject::connect(remove, &QPushButton::clicked, &dialog, [&] {
        if (list->currentRow() < 0) return;
        folders.remove(static_cast<std::size_t>(list->currentRow()));
        show();
    });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    add->setFocus();
    if (dialog.exec() != QDialog::Accepted) {
        shown.button = DialogButton::Cancel;
        return shown;
    }
    shown.set(folders_key, folders.folders());
    return shown;
}

}  // namespace tariff
