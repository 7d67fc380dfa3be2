/*
 * Builds a modal table of teachers and returns the choice as a number from 1, or nothing.
 * Activating a row and pressing the pick button both go through one lambda that stores the number
 * and accepts the dialog; closing it any other way leaves the result empty.
 */
#include "app/teacher_list_dialog.h"

#include <array>

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "form/mnemonics.h"
#include "frontend/teacher_rows.h"

namespace tariff {

namespace {

// The length is passed along because a string_view need not end in a null.
QString q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The parent owns the table and the table owns its items, so nothing here is deleted by hand. Each
// row must have a cell for every heading.
QTableWidget* teacher_table(const TeacherRows& rows, QWidget* parent) {
    const auto& headings = TeacherRows::headings;
    auto* table = new QTableWidget(static_cast<int>(rows.rows.size()), static_cast<int>(headings.size()), parent);
    for (std::size_t c = 0; c < headings.size(); ++c)
        table->setHorizontalHeaderItem(static_cast<int>(c), new QTableWidgetItem(q(headings[c])));
    for (std::size_t r = 0; r < rows.rows.size(); ++r) {
        for (std::size_t c = 0; c < headings.size(); ++c) {
            auto* item = new QTableWidgetItem(q(rows.rows[r][c]));
            // Leaving out the editable flag keeps Enter and a double click from opening a cell
            // editor.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (c == TeacherRows::sum_column) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    table->setAccessibleName(q(TeacherRows::title));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    // Done after filling, since the widths are measured from the contents.
    table->resizeColumnsToContents();
    // Gives Enter and the pick button a row to act on from the start; an empty table has none, and
    // its current row stays -1.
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
    auto* pick = new QPushButton(q(with_mnemonic(TeacherRows::pick.name, TeacherRows::pick.letter)), &dialog);
    auto* close = new QPushButton(q(with_mnemonic(TeacherRows::close.name, TeacherRows::close.letter)), &dialog);
    // Enter in the table picks through the table itself, not through a default button
    pick->setAutoDefault(false);
    close->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(pick);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    std::optional<std::size_t> picked;
    // Row 0 becomes teacher 1, while -1, meaning no current row, leaves the dialog open. Capturing
    // locals by reference works because exec() returns before they go out of scope.
    const auto pick_row = [&](int row) {
        if (row < 0) return;
        picked = static_cast<std::size_t>(row) + 1;
        dialog.accept();
    };
    QObject::connect(table, &QTableWidget::activated, &dialog,
                     [&](const QModelIndex& index) { pick_row(index.row()); });
    QObject::connect(pick, &QPushButton::clicked, &dialog, [&] { pick_row(table->currentRow()); });
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
    dialog.resize(640, 420);
    // Puts the keyboard in the table, so that the arrows and Enter work without a click first.
    table->setFocus();
    dialog.exec();
    return picked;
}

}  // namespace tariff
