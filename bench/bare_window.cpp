// The form's window without the form: the same menu bar and the same widgets
// from the same control table, with their captions, fonts, places, visibility
// and colours, and no model, commands or connections. It quits after its first
// paint, the floor of the program's start-up. With --no-menu it has no menu
// bar either: the floor of the form alone.
#include <algorithm>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>

#include "app/control_widgets.h"
#include "app/first_paint.h"
#include "app/form_fonts.h"
#include "app/form_menu.h"
#include "app/gap_label.h"
#include "form/control_table.h"

int main(int argc, char** argv) {
    const bool menu = !(argc > 1 && std::string_view(argv[1]) == "--no-menu");
    int qt_argc = std::min(argc, 1);
    QApplication app(qt_argc, argv);
    QWidget window;
    window.setObjectName("Form1");
    window.setWindowTitle(QStringLiteral("Тарифікація"));
    window.setFont(tariff::form_font(tariff::window_font));
    auto* client = new QWidget(&window);
    const double dpi = window.logicalDpiX();
    client->setFixedSize(tariff::twips_to_pixels(tariff::client_width, dpi),
                         tariff::twips_to_pixels(tariff::client_height, dpi));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (menu) layout->setMenuBar(tariff::make_menu_bar(&window, [](const tariff::MenuCommand&) {}));
    layout->addWidget(client);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    std::vector<QWidget*> widgets;
    QWidget* frame = nullptr;
    for (const tariff::Control& c : tariff::controls()) {
        QWidget* w = tariff::make_widget(c, c.container == tariff::Container::Frame1 ? frame : client);
        w->setGeometry(tariff::qrect(tariff::pixel_rect(c.geometry, dpi)));
        if (c.kind == tariff::Kind::Frame) frame = w;
        widgets.push_back(w);
    }
    tariff::fit_gap_labels(widgets, dpi);
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const tariff::Control& c = tariff::controls()[i];
        tariff::show_state(widgets[i], c.kind, {c.caption, false, c.visible, c.enabled, c.background});
    }
    tariff::quit_after_first_paint(window);
    window.show();
    return app.exec();
}
