#include "app/teacher_list_dialog.h"

#include <array>

#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "frontend/teacher_rows.h"

namespace tariff {

namespace {

QString q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QTableWidget* teacher_table(const TeacherRows& rows, QWidget* parent) {
    const auto& headings = TeacherRows::headings;
    auto* table = new QTableWidget(static_cast<int>(rows.rows.size()), static_cast<int>(headings.size()), parent);
    for (std::size_t c = 0; c < headings.size(); ++c)
        table->setHorizontalHeaderItem(static_cast<int>(c), new QTableWidgetItem(q(headings[c])));
    for (std::size_t r = 0; r < rows.rows.size(); ++r) {
        for (std::size_t c = 0; c < headings.size(); ++c) {
            auto* item = new QTableWidgetItem(q(rows.rows[r][c]));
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

std::optional<std::size_t> pick_teacher(QWidget* parent, const TeacherRows& rows) {
    QDialog dialog(parent);
    dialog.setWindowTitle(q(TeacherRows::title));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(q(TeacherRows::prompt), &dialog));
    QTableWidget* table = teacher_table(rows, &dialog);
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
