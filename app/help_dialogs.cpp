#include "app/help_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/operator_guide.h"

namespace tariff {

namespace {

// A window of the form that stays until closed and is made once.
QDialog* dialog(QWidget* parent, const char* name, const QString& title, QWidget* (*content)(QDialog*)) {
    if (auto* made = parent->findChild<QDialog*>(QLatin1String(name))) return made;
    auto* d = new QDialog(parent);
    d->setObjectName(QLatin1String(name));
    d->setWindowTitle(title);
    // the system's face: the form's bold italic is for the form
    const QFont system = QApplication::font();
    d->setFont(QFont(system.family(), system.pointSize(), QFont::Normal, false));
    auto* layout = new QVBoxLayout(d);
    layout->addWidget(content(d), 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, d);
    QObject::connect(buttons, &QDialogButtonBox::rejected, d, &QDialog::close);
    layout->addWidget(buttons);
    return d;
}

QWidget* guide(QDialog* d) {
    auto* text = new QTextBrowser(d);
    text->setObjectName("GuideText");
    text->setMarkdown(QString::fromUtf8(operator_guide_markdown));
    d->resize(720, 600);
    return text;
}

QWidget* about(QDialog* d) {
    auto* label = new QLabel(d);
    label->setObjectName("AboutText");
    label->setTextFormat(Qt::PlainText);
    label->setText(QStringLiteral("Тарифікація, версія %1\n\n"
                                  "Програма, якою школа складає тарифікаційний список.\n\n"
                                  "Ліцензія MIT: програму можна вільно використовувати, змінювати й поширювати;\n"
                                  "вона надається «як є», без жодних гарантій.")
                       .arg(QLatin1String(program_version)));
    return label;
}

void show_once_more(QDialog* d) {
    d->show();
    d->raise();
}

}  // namespace

void show_operator_guide(QWidget* parent) {
    show_once_more(dialog(parent, "OperatorGuide", QStringLiteral("Як працювати"), guide));
}

void show_about(QWidget* parent) {
    show_once_more(dialog(parent, "AboutProgram", QStringLiteral("Про програму"), about));
}

}  // namespace tariff
