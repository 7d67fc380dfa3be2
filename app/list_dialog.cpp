#include "app/list_dialog.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

#include "app/message_dialog.h"
#include "commands/derived_files.h"
#include "commands/list_heading_settings.h"
#include "encoding/path_text.h"
#include "form/form_commands.h"

namespace tariff {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }
std::string text_of(const QLineEdit* box) { return box->text().trimmed().toStdString(); }

struct HeadingBoxes {
    QLineEdit* approval;
    QLineEdit* head_title;
    QLineEdit* head_name;
    QLineEdit* as_of;
    QLineEdit* chair;
    QPlainTextEdit* members;  // one name a line
    QLineEdit* full_name;
    QLineEdit* edrpou;
};

HeadingBoxes add_boxes(QDialog& dialog, const ListHeading& h) {
    auto* form = new QFormLayout(&dialog);
    HeadingBoxes b{new QLineEdit(q(h.approval)),         new QLineEdit(q(h.head_title)),
                   new QLineEdit(q(h.head_name)),        new QLineEdit(q(h.as_of)),
                   new QLineEdit(q(h.commission_chair)), new QPlainTextEdit(),
                   new QLineEdit(q(h.full_name)),        new QLineEdit(q(h.edrpou))};
    b.full_name->setObjectName("full_name");
    b.edrpou->setObjectName("edrpou");
    std::string members;
    for (const std::string& m : h.commission_members) members += m + "\n";
    b.members->setPlainText(q(members));
    b.members->setTabChangesFocus(true);
    form->addRow("Повна назва закладу:", b.full_name);
    form->addRow("Код ЄДРПОУ:", b.edrpou);
    form->addRow("Гриф:", b.approval);
    form->addRow("Посада керівника:", b.head_title);
    form->addRow("ПІП керівника:", b.head_name);
    form->addRow("Станом на:", b.as_of);
    form->addRow("Голова комісії:", b.chair);
    form->addRow("Члени комісії (по одному в рядку):", b.members);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText("Скласти список");
    buttons->button(QDialogButtonBox::Cancel)->setText("Скасувати");
    // a code that is not eight digits keeps the dialog open, its box named
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, edrpou = b.edrpou] {
        if (const auto problem = edrpou_problem(text_of(edrpou))) {
            MessageDialog::show(&dialog, {error_title, *problem});
            edrpou->setFocus();
            return;
        }
        dialog.accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    return b;
}

ListHeading heading_of(const HeadingBoxes& b) {
    ListHeading h{
        text_of(b.approval), text_of(b.head_title), text_of(b.head_name), {}, text_of(b.as_of), text_of(b.chair), {}};
    h.full_name = text_of(b.full_name);
    h.edrpou = text_of(b.edrpou);
    for (const QString& line : b.members->toPlainText().split('\n'))
        if (!line.trimmed().isEmpty()) h.commission_members.push_back(line.trimmed().toStdString());
    return h;
}

ListDialog::Opener& opener() {
    static ListDialog::Opener open;
    return open;
}

void open_document(const std::filesystem::path& document) {
    if (opener())
        opener()(document);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(q(path_to_utf8(document))));
}

}  // namespace

void ListDialog::set_opener(Opener o) { opener() = std::move(o); }

void ListDialog::run(QWidget* parent, Commands& commands, const std::filesystem::path& settings_file) {
    const std::string school = commands.values().school;
    const std::string first_date = statement_as_of(school, commands.folder());
    ListHeading kept = commands.list_heading();
    if (kept.as_of.empty()) kept.as_of = first_date;

    QDialog dialog(parent);
    dialog.setObjectName("listDialog");
    dialog.setWindowTitle("Тарифікаційний список");
    const HeadingBoxes boxes = add_boxes(dialog, kept);
    if (dialog.exec() != QDialog::Accepted) return;
    const ListHeading heading = heading_of(boxes);

    if (!settings_file.empty()) {
        SettingsRead read = read_settings(settings_file);
        ListHeading to_keep = heading;
        if (to_keep.as_of == first_date) to_keep.as_of.clear();  // next season's list takes its own date
        keep_list_heading(read.settings, to_keep);
        if (const auto failure = write_settings(settings_file, read.settings))
            MessageDialog::show(parent, {error_title, *failure + " Шапку списку взято лише до кінця цього запуску."});
    }
    for (const std::filesystem::path& file : commands.write_list(heading))
        if (file.extension() == ".html") open_document(file);
}

}  // namespace tariff
