#include "app/accessible_option.h"

#include <QAccessibleWidget>
#include <QRadioButton>
#include <QRegularExpression>

namespace tariff {

namespace {

class AccessibleOption : public QAccessibleWidget {
public:
    explicit AccessibleOption(QRadioButton* option) : QAccessibleWidget(option, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty()) return QAccessibleWidget::text(t);
        QString name = option()->text();
        return name.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = option()->isChecked();
        return s;
    }

    QStringList actionNames() const override {
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == toggleAction() || action == pressAction())
            option()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QRadioButton* option() const { return static_cast<QRadioButton*>(widget()); }
};

QAccessibleInterface* option_factory(const QString& class_name, QObject* object) {
    if (class_name != QLatin1String("QRadioButton") || !object || !object->isWidgetType()) return nullptr;
    auto* option = static_cast<QRadioButton*>(object);
    return option->autoExclusive() ? nullptr : new AccessibleOption(option);
}

}  // namespace

void announce_options_as_radio_buttons() { QAccessible::installFactory(option_factory); }

}  // namespace tariff
