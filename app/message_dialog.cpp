#include "app/message_dialog.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

namespace tariff {

namespace {

MessageDialog::Answerer& answerer() {
    static MessageDialog::Answerer a;
    return a;
}

}  // namespace

void MessageDialog::show(QWidget* parent, const Message& message) {
    if (answerer()) {
        answerer()(message);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(message.title), QString::fromStdString(message.text),
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    // a command that waited shows its message with the ordinary cursor
    const bool waiting = QApplication::overrideCursor() != nullptr;
    if (waiting) QApplication::setOverrideCursor(Qt::ArrowCursor);
    box.exec();
    if (waiting) QApplication::restoreOverrideCursor();
}

Reply MessageDialog::ask(QWidget* parent, const Message& question) {
    if (answerer()) {
        answerer()(question);
        return Reply::Yes;
    }
    QMessageBox box(QMessageBox::Question, QString::fromStdString(question.title),
                    QString::fromStdString(question.text), QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    // a slip is what the question is about: Enter takes the safe answer
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    const bool waiting = QApplication::overrideCursor() != nullptr;
    if (waiting) QApplication::setOverrideCursor(Qt::ArrowCursor);
    const Reply reply = box.exec() == QMessageBox::Yes ? Reply::Yes : Reply::No;
    if (waiting) QApplication::restoreOverrideCursor();
    return reply;
}

void MessageDialog::set_answerer(Answerer a) { answerer() = std::move(a); }

}  // namespace tariff
