#include "app/teacher_list_dialog.h"

#include <array>

#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "commands/list_teachers.h"

namespace tariff {

namespace {

constexpr std::array<const char*, 4> headings{"№", "ПІП вчителя", "Категорія", "Всього нараховано"};

QTableWidget* teacher_table(const ListedStatement& listed, QWidget* parent) {
    auto* table = new QTableWidget(static_cast<int>(listed.teachers.size()), static_cast<int>(headings.size()), parent);
    for (std::size_t c = 0; c < headings.size(); ++c)
        table->setHorizontalHeaderItem(static_cast<int>(c), new QTableWidgetItem(QString::fromUtf8(headings[c])));
    for (std::size_t r = 0; r < listed.teachers.size(); ++r) {
        const ReadTeacher& t = listed.teachers[r];
        std::string total = t.figures.total_accrued;
        while (total.starts_with(' ')) total.erase(0, 1);
        const std::array<std::string, 4> cells{std::to_string(r + 1), t.input.name, t.input.category, total};
        for (std::size_t c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(cells[c]));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            table->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->resizeColumnsToContents();
    table->setCurrentCell(0, 0);
    return table;
}

}  // namespace

std::optional<std::size_t> pick_teacher(QWidget* parent, const ListedStatement& listed) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QString::fromUtf8("Вчителі списку"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(
        new QLabel(QString::fromUtf8("Виберіть вчителя, якого треба виправити, і натисніть Enter."), &dialog));
    QTableWidget* table = teacher_table(listed, &dialog);
    layout->addWidget(table);
    std::optional<std::size_t> picked;
    QObject::connect(table, &QTableWidget::activated, &dialog, [&](const QModelIndex& index) {
        picked = static_cast<std::size_t>(index.row()) + 1;
        dialog.accept();
    });
    dialog.resize(640, 420);
    table->setFocus();
    dialog.exec();
    return picked;
}

}  // namespace tariff
