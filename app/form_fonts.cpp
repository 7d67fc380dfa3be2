#include "app/form_fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace tariff {

namespace {

QString choose_family() {
    QString original = QStringLiteral("MS Sans Serif");
    if (QFontDatabase::families().contains(original)) return original;
    // closest in width first, so that the captions with runs of blanks keep
    // their boxes in the gaps
    const QStringList alike{"Microsoft Sans Serif", "Arial",     "Liberation Sans", "Arimo",   "Helvetica",
                            "Nimbus Sans",          "Noto Sans", "DejaVu Sans",     "FreeSans"};
    const QStringList cyrillic = QFontDatabase::families(QFontDatabase::Cyrillic);
    for (const QString& family : alike)
        if (cyrillic.contains(family)) return family;
    QString general = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    if (cyrillic.contains(general) || cyrillic.isEmpty()) return general;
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
