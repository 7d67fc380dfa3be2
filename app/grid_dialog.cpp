#include "app/grid_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "form/rates_dialog.h"

namespace tariff {

namespace {

constexpr const char* box_captions[] = {"спеціаліст(1), Text110:", "спеціаліст(2), Text111:",  "ІІ категорія, Text112:",
                                        "І категорія, Text113:",   "Вища категорія, Text114:", "посади, Text115:"};

std::string text_of(const DialogAnswer& a, std::string_view key) {
    const AnswerValue* v = a.find(key);
    const auto* t = v ? std::get_if<std::string>(v) : nullptr;
    return t ? *t : std::string();
}

}  // namespace

std::optional<DialogAnswer> GridDialog::answer(std::string_view, DialogAnswer shown) {
    QDialog dialog(parent_);
    dialog.setObjectName("GridDialog");
    dialog.setWindowTitle("Розряди за тарифною сіткою");
    auto* layout = new QVBoxLayout(&dialog);
    auto* fields = new QFormLayout;
    layout->addLayout(fields);
    auto* date = new QLineEdit(QString::fromStdString(text_of(shown, "date")));
    date->setObjectName("date");
    fields->addRow("Дата (дд.мм.рррр):", date);
    auto* first_rank = new QLineEdit(QString::fromStdString(first_rank_shown(text_of(shown, "date"), table_)));
    first_rank->setObjectName("first_rank");
    fields->addRow("Оклад першого розряду, грн:", first_rank);
    RateGrades grades = default_rate_grades;
    if (const auto* g = shown.find("grades"))
        if (const auto* list = std::get_if<std::vector<int>>(g); list && list->size() == grades.size())
            std::copy(list->begin(), list->end(), grades.begin());
    QSpinBox* spins[6];
    QLabel* salaries[6];
    for (std::size_t i = 0; i < grades.size(); ++i) {
        auto* row = new QWidget;
        auto* row_layout = new QHBoxLayout(row);
        row_layout->setContentsMargins(0, 0, 0, 0);
        spins[i] = new QSpinBox;
        spins[i]->setObjectName(QString("grade%1").arg(i));
        spins[i]->setRange(first_grade, last_grade);
        spins[i]->setValue(grades[i]);
        salaries[i] = new QLabel;
        salaries[i]->setObjectName(QString("salary%1").arg(i));
        row_layout->addWidget(new QLabel("розряд"));
        row_layout->addWidget(spins[i]);
        row_layout->addWidget(salaries[i], 1);
        fields->addRow(box_captions[i], row);
    }
    // the number of pupils gives the posts' grade, the director's, and the deputies' rate below it
    auto* pupils = new QLineEdit(QString::fromStdString(text_of(shown, "pupils")));
    pupils->setObjectName("pupils");
    fields->addRow("Учнів (директор, заступники):", pupils);
    auto* deputies = new QLabel;
    deputies->setObjectName("deputies");
    fields->addRow("заступники, Text123:", deputies);
    layout->addWidget(new QLabel("Розряд поля Text110 — це й ставка гурткової роботи без «гурткова освіта»."));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    const auto chosen_grades = [&] {
        RateGrades g{};
        for (std::size_t i = 0; i < g.size(); ++i) g[i] = spins[i]->value();
        return g;
    };
    const auto show_salaries = [&] {
        const auto rates = rates_of(first_rank->text().toStdString(), chosen_grades());
        for (std::size_t i = 0; i < rates.size(); ++i) salaries[i]->setText(QString::fromStdString(rates[i]) + " грн");
        deputies->setText(QString::fromStdString(
            deputies_rate_shown(first_rank->text().toStdString(), pupils->text().toStdString())));
    };
    const auto follow_pupils = [&] {
        if (const auto grade = director_grade_shown(pupils->text().toStdString())) spins[5]->setValue(*grade);
        show_salaries();
    };
    bool typed = false;  // the amount follows the date until the operator types one
    QObject::connect(first_rank, &QLineEdit::textEdited, &dialog, [&] { typed = true; });
    QObject::connect(date, &QLineEdit::textChanged, &dialog, [&] {
        if (!typed) first_rank->setText(QString::fromStdString(first_rank_shown(date->text().toStdString(), table_)));
    });
    QObject::connect(first_rank, &QLineEdit::textChanged, &dialog, show_salaries);
    QObject::connect(pupils, &QLineEdit::textChanged, &dialog, follow_pupils);
    for (QSpinBox* s : spins) QObject::connect(s, &QSpinBox::valueChanged, &dialog, show_salaries);
    follow_pupils();

    DialogAnswer answered;
    answered.button = dialog.exec() == QDialog::Accepted ? DialogButton::Ok : DialogButton::Cancel;
    answered.set("date", date->text().toStdString());
    answered.set("first_rank", first_rank->text().toStdString());
    const RateGrades g = chosen_grades();
    answered.set("grades", std::vector<int>(g.begin(), g.end()));
    answered.set("pupils", pupils->text().toStdString());
    return answered;
}

}  // namespace tariff
