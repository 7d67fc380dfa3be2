#include "app/message_dialog.h"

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
    box.exec();
}

void MessageDialog::set_answerer(Answerer a) { answerer() = std::move(a); }

}  // namespace tariff
