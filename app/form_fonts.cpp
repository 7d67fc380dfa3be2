#include "app/form_fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace tariff {

namespace {

bool has_cyrillic(const QString& family) {
    return QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic);
}

// Each candidate is asked for by name, which reads that family's faces alone:
// listing the families with Cyrillic letters would read every installed font
// at every start, the more the more fonts a machine has.
QString choose_family() {
    // closest in width first, so that the captions with runs of blanks keep
    // their boxes in the gaps
    static const char* const alike[] = {
        "MS Sans Serif", "Microsoft Sans Serif", "Arial",     "Liberation Sans", "Arimo",
        "Helvetica",     "Nimbus Sans",          "Noto Sans", "DejaVu Sans",     "FreeSans"};
    const QStringList installed = QFontDatabase::families();
    for (const char* name : alike) {
        QString family = QString::fromLatin1(name);
        if (installed.contains(family) && has_cyrillic(family)) return family;
    }
    QString general = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    if (has_cyrillic(general)) return general;
    // a machine without any of them: the walk over every family, once
    const QStringList cyrillic = QFontDatabase::families(QFontDatabase::Cyrillic);
    if (cyrillic.isEmpty()) return general;
    for (const QString& family : cyrillic)
        if (!QFontDatabase::isFixedPitch(family)) return family;
    return cyrillic.first();
}

}  // namespace

const QString& form_font_family() {
    static const QString family = choose_family();
    return family;
}

QFont form_font(const Font& font) {
    QFont f(form_font_family());
    f.setPointSizeF(font.points);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

}  // namespace tariff
