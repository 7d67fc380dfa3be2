#include "app/accessible_form.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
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

    QStringList actionNames() const override { return QStringList{toggleAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override {
        if (action == toggleAction() || action == pressAction())
            option()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QRadioButton* option() const { return static_cast<QRadioButton*>(widget()); }
};

// Qt names an editable list by its text on Linux (a label's relation names
// it there); the category's list is named by its label and keeps its text as
// its value.
class AccessibleCategory : public QAccessibleWidget {
public:
    explicit AccessibleCategory(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return static_cast<QComboBox*>(widget())->currentText();
        return QAccessibleWidget::text(t);
    }
};

// Qt tells a change of a label's text as a change of its name while the
// label has no name of its own: the line keeps none, and says what it is in
// its description.
class AccessibleStatusLine : public QAccessibleWidget {
public:
    explicit AccessibleStatusLine(QLabel* line) : QAccessibleWidget(line, QAccessible::StatusBar) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

bool on_form(const QObject* object) {
    return object->parent() && object->parent()->objectName() == QLatin1String(form_area_name);
}

// Asked as each widget is made, before its name is set: the form's area is
// its parent by then.
QAccessibleInterface* form_factory(const QString& class_name, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (class_name == QLatin1String("QLabel") && object->objectName() == QLatin1String(status_line_name))
        return new AccessibleStatusLine(static_cast<QLabel*>(object));
    if (class_name == QLatin1String("QWidget") && widget->isWindow() &&
        object->objectName() == QLatin1String(form_window_name))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (!on_form(object)) return nullptr;
    if (class_name == QLatin1String("QRadioButton")) return new AccessibleOption(static_cast<QRadioButton*>(object));
    if (class_name == QLatin1String("QComboBox")) return new AccessibleCategory(static_cast<QComboBox*>(object));
    return nullptr;
}

}  // namespace

void announce_form_controls() { QAccessible::installFactory(form_factory); }

}  // namespace tariff
