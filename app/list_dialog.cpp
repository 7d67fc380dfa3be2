#include "app/list_dialog.h"

#include <variant>
#include <vector>

#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

#include "encoding/path_text.h"
#include "frontend/window_commands.h"

namespace tariff {

namespace {

QString q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

ListDialog::Opener& opener() {
    static ListDialog::Opener open;
    return open;
}

}  // namespace

void ListDialog::set_opener(Opener o) { opener() = std::move(o); }

bool ListDialog::open(const std::filesystem::path& document) {
    if (!opener()) return QDesktopServices::openUrl(QUrl::fromLocalFile(q(path_to_utf8(document))));
    opener()(document);
    return true;
}

DialogAnswer ListDialog::ask(QWidget* parent, const FieldDialog& fields, DialogAnswer shown) {
    QDialog dialog(parent);
    dialog.setObjectName("listDialog");
    dialog.setWindowTitle(q(fields.title));
    auto* form = new QFormLayout(&dialog);
    std::vector<QWidget*> boxes;
    for (const FieldCaption& f : fields.fields) {
        const AnswerValue* value = shown.find(f.key);
        if (const auto* lines = std::get_if<std::vector<std::string>>(value)) {
            std::string text;
            for (const std::string& line : *lines) text += line + "\n";
            auto* box = new QPlainTextEdit(q(text));
            box->setTabChangesFocus(true);
            boxes.push_back(box);
        } else {
            boxes.push_back(new QLineEdit(q(value ? std::get<std::string>(*value) : std::string())));
        }
        form->addRow(q(f.caption), boxes.back());
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(q(fields.ok));
    buttons->button(QDialogButtonBox::Cancel)->setText("Скасувати");
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted) {
        shown.button = DialogButton::Cancel;
        return shown;
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (auto* lines = qobject_cast<QPlainTextEdit*>(boxes[i])) {
            std::vector<std::string> items;
            for (const QString& line : lines->toPlainText().split('\n')) items.push_back(line.toStdString());
            shown.set(fields.fields[i].key, std::move(items));
        } else {
            shown.set(fields.fields[i].key, static_cast<QLineEdit*>(boxes[i])->text().toStdString());
        }
    }
    return shown;
}

}  // namespace tariff
