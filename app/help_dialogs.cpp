#include "app/help_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "commands/messages.h"

namespace tariff {

namespace {

// A window of the form that stays until closed and is made once.
QDialog* dialog(QWidget* parent, const char* name, const Message& m, QWidget* (*content)(QDialog*, const QString&)) {
    if (auto* made = parent->findChild<QDialog*>(QLatin1String(name))) return made;
    auto* d = new QDialog(parent);
    d->setObjectName(QLatin1String(name));
    d->setWindowTitle(QString::fromStdString(m.title));
    // the system's face: the form's bold italic is for the form
    const QFont system = QApplication::font();
    d->setFont(QFont(system.family(), system.pointSize(), QFont::Normal, false));
    auto* layout = new QVBoxLayout(d);
    layout->addWidget(content(d, QString::fromStdString(m.text)), 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, d);
    QObject::connect(buttons, &QDialogButtonBox::rejected, d, &QDialog::close);
    layout->addWidget(buttons);
    return d;
}

QWidget* guide(QDialog* d, const QString& markdown) {
    auto* text = new QTextBrowser(d);
    text->setObjectName("GuideText");
    text->setMarkdown(markdown);
    text->setAccessibleName(d->windowTitle());
    d->resize(720, 600);
    return text;
}

QWidget* about(QDialog* d, const QString& text) {
    auto* label = new QLabel(d);
    label->setObjectName("AboutText");
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

void show_once_more(QDialog* d) {
    d->show();
    d->raise();
}

}  // namespace

void show_operator_guide(QWidget* parent, const Message& m) {
    show_once_more(dialog(parent, "OperatorGuide", m, guide));
}

void show_about(QWidget* parent, const Message& m) { show_once_more(dialog(parent, "AboutProgram", m, about)); }

}  // namespace tariff
