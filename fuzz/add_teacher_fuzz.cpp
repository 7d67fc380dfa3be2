// Random form states: every teacher block that the add command composes ends
// with its dash line, holds only Windows-1251 lines, and leaves running totals
// that read back as finite numbers.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "encoding/cp1251.h"
#include "form/form.h"
#include "form/form_entry.h"
#include "number_text/number_text.h"

namespace {

constexpr std::array<std::string_view, 16> texts{"",
                                                 " ",
                                                 "0",
                                                 "18",
                                                 "4.5",
                                                 "-3",
                                                 "1e3",
                                                 "1e308",
                                                 "1e300",
                                                 "20%",
                                                 "4,5",
                                                 ".5",
                                                 "спеціаліст(1)",
                                                 "ІІ категорія",
                                                 "Іваненко І. І.",
                                                 "李"};

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

bool ends_with(std::string_view s, std::string_view end) { return s.size() >= end.size() && s.ends_with(end); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    tariff::Form form;
    for (std::size_t i = 0; i < tariff::controls().size() && bytes.next() != 0xFF; ++i) {
        const tariff::Control& c = tariff::controls()[i];
        const std::uint8_t b = bytes.next();
        switch (c.kind) {
            case tariff::Kind::TextBox:
            case tariff::Kind::ComboBox: form.set_text(c.name, std::string(texts[b % texts.size()])); break;
            case tariff::Kind::CheckBox: form.set_ticked(c.name, b & 1); break;
            case tariff::Kind::OptionButton:
                if (b & 1) form.choose(c.name);
                break;
            default: break;
        }
    }
    const tariff::TeacherEntry entry = tariff::compose_teacher_entry(form);
    if (!entry.writes_block()) return 0;
    if (!ends_with(entry.bytes, "-----------\r\n")) std::abort();
    if (tariff::to_cp1251(tariff::cp1251_to_utf8(entry.bytes)).bytes != entry.bytes) std::abort();
    for (const std::string& total : entry.totals)
        if (!tariff::is_finite_text(total)) std::abort();
    return 0;
}
