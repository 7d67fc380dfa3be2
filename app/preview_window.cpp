#include "app/preview_window.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>

#include "commands/preview_command.h"

namespace tariff {

PreviewWindow::PreviewWindow(QWidget* form_window)
    : QWidget(form_window),
      readings_(new QLabel(this)),
      messages_(new QLabel(this)),
      heading_(new QLabel(this)),
      lines_(new QPlainTextEdit(this)) {
    setObjectName("Preview");
    // a panel of the form's window: it never takes the keyboard from the form,
    // and F5 inside it reaches the window's own shortcut
    setFocusPolicy(Qt::NoFocus);
    // the system's face, every property of it set: the form's own bold italic is for the form
    const QFont system = QApplication::font();
    setFont(QFont(system.family(), system.pointSize(), QFont::Normal, false));
    auto* title = new QLabel(QStringLiteral("Перегляд"), this);
    title->setObjectName("PreviewTitle");
    readings_->setObjectName("PreviewReadings");
    readings_->setTextFormat(Qt::PlainText);
    readings_->setWordWrap(true);
    readings_->setStyleSheet(QStringLiteral("color: #d00000"));
    readings_->hide();
    messages_->setObjectName("PreviewMessages");
    heading_->setObjectName("PreviewHeading");
    lines_->setObjectName("PreviewLines");
    for (QLabel* label : {messages_, heading_}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
    }
    QFont bold = messages_->font();
    bold.setBold(true);
    messages_->setFont(bold);
    QFont title_font = bold;
    title_font.setPointSizeF(bold.pointSizeF() * 1.2);
    title->setFont(title_font);
    lines_->setReadOnly(true);
    lines_->setFocusPolicy(Qt::NoFocus);  // scrolled with the mouse, never typed into
    lines_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // the lines stand as in the file, blanks and all
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setWeight(QFont::Normal);
    fixed.setItalic(false);
    lines_->setFont(fixed);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(readings_);
    layout->addWidget(messages_);
    layout->addWidget(heading_);
    layout->addWidget(lines_, 1);
}

void PreviewWindow::show_preview(const TeacherPreview& preview) {
    QStringList messages;
    for (const Message& m : preview.messages)
        messages << QString::fromStdString(m.title) + " " + QString::fromStdString(m.text);
    // the number boxes not read whole come first, above the block they are read into
    QStringList readings;
    for (const std::string& r : preview.readings) readings << QString::fromStdString(r);
    readings_->setText(readings.join('\n'));
    readings_->setVisible(!readings.isEmpty());
    messages_->setText(messages.join('\n'));
    messages_->setVisible(!messages.isEmpty());
    heading_->setText(QString::fromStdString(preview.heading));
    QStringList lines;
    for (const std::string& line : preview.lines) lines << QString::fromStdString(line);
    if (lines == this->lines()) return;
    // typing in a box lower down the form keeps its lines in view
    const int scrolled = lines_->verticalScrollBar()->value();
    lines_->setPlainText(lines.join('\n'));
    lines_->verticalScrollBar()->setValue(scrolled);
}

void PreviewWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_listener_) shown_listener_(true);
}

void PreviewWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (shown_listener_) shown_listener_(false);
}

QStringList PreviewWindow::lines() const {
    QStringList lines;
    if (lines_->document()->isEmpty()) return lines;
    for (QTextBlock b = lines_->document()->begin(); b.isValid(); b = b.next()) lines << b.text();
    return lines;
}

}  // namespace tariff
