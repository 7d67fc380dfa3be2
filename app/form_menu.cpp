#include "app/form_menu.h"

#include "app/form_fonts.h"
#include "form/mnemonics.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace tariff {

namespace {

QKeySequence shortcut_of(const MenuCommand& command) {
    return QKeySequence(QString::fromUtf8(command.shortcut.data(), static_cast<qsizetype>(command.shortcut.size())),
                        QKeySequence::PortableText);
}

QString qtext(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

class ShortcutKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const MenuCommand& c : menu_commands())
            if (shortcut_of(c) == pressed) {
                // left unaccepted, the key goes to the shortcut and not to the box
                event->ignore();
                return true;
            }
        return false;
    }
};

}  // namespace

QMenuBar* make_menu_bar(QWidget* window, const std::function<void(const MenuCommand&)>& run) {
    auto* bar = new QMenuBar(window);
    bar->setObjectName("MenuBar");
    // inside the window on every desktop, so the form below keeps its place
    bar->setNativeMenuBar(false);
    // the form's face at the system's size, upright and regular, every property
    // of it set: the form's own bold italic is for the form, and a face the
    // form already loads costs the start-up nothing more
    const QFont system = QApplication::font("QMenuBar");
    bar->setFont(QFont(form_font_family(), system.pointSize(), QFont::Normal, false));
    QMenu* menu = nullptr;
    std::string_view title;
    for (const MenuCommand& c : menu_commands()) {
        if (!menu || title != c.menu) {
            title = c.menu;
            menu = bar->addMenu(qtext(with_mnemonic(c.menu, mnemonic_of(c.menu).value_or(""))));
        }
        QAction* action = menu->addAction(qtext(with_mnemonic(c.caption, mnemonic_of(c.name).value_or(""))));
        action->setObjectName(qtext(c.name));
        action->setShortcut(shortcut_of(c));
        action->setCheckable(c.checkable);
        QObject::connect(action, &QAction::triggered, window, [run, &c] { run(c); });
    }
    return bar;
}

void keep_menu_shortcuts(QWidget* box) { box->installEventFilter(new ShortcutKeeper(box)); }

}  // namespace tariff
