#include "win32/form_fonts.h"

#include <cmath>

namespace tariff::win32 {

HFONT FormFonts::font(const Font& font, int dpi) {
    // hundredths of a point, so that 8.25 and 9.75 stay apart
    const int centipoints = static_cast<int>(std::lround(font.points * 100));
    const auto key = std::make_tuple(centipoints, font.bold, font.italic, dpi);
    if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    LOGFONTW face{};
    face.lfHeight = -static_cast<LONG>(std::lround(font.points * dpi / 72.0));
    face.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    face.lfItalic = font.italic ? TRUE : FALSE;
    face.lfCharSet = RUSSIAN_CHARSET;
    face.lfOutPrecision = OUT_DEFAULT_PRECIS;
    face.lfQuality = DEFAULT_QUALITY;
    face.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    wcscpy_s(face.lfFaceName, LF_FACESIZE, form_face);
    HFONT made = CreateFontIndirectW(&face);
    fonts_.emplace(key, made);
    return made;
}

void FormFonts::clear() {
    for (const auto& entry : fonts_) DeleteObject(entry.second);
    fonts_.clear();
}

}  // namespace tariff::win32
