#pragma once

#include <windows.h>

#include <map>
#include <tuple>

#include "form/control_table.h"

namespace tariff::win32 {

// The faces of the control table at one DPI, made once each. The face is
// asked for by the name the form gives it, with the Cyrillic character set,
// so that Windows' font mapper picks MS Sans Serif or its stand-in.
class FormFonts {
public:
    FormFonts() = default;
    FormFonts(const FormFonts&) = delete;
    FormFonts& operator=(const FormFonts&) = delete;
    ~FormFonts() { clear(); }

    HFONT font(const Font& font, int dpi);
    // Frees every face, as a change of DPI makes them the wrong size.
    void clear();

private:
    std::map<std::tuple<int, bool, bool, int>, HFONT> fonts_;
};

inline constexpr const wchar_t* form_face = L"MS Sans Serif";

}  // namespace tariff::win32
