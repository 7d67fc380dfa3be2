/*
 * Builds a one-sheet .xlsx book through libxlsxwriter and works out the widths, line counts and
 * time its layout needs. The constructor opens the book, the writing methods hand cells to the
 * library, which holds them in memory, and close() writes the file. The first failure is kept in
 * error_ with the system's code beside it, so a caller may write a whole sheet unchecked and learn
 * the reason from close(). Once sheet_ is null, writes do nothing. Rows and columns count from 0.
 * abandon() drops the book instead of writing it.
 */
#include "sheet/workbook.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>

#include "encoding/utf8.h"
#include "files/system_reason.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <locale.h>
#endif

namespace tariff {

namespace {

// The system's own code of the last failure: errno, or Windows' last error,
// which its file calls under the C library set.
int last_system_error() {
#ifdef _WIN32
    return static_cast<int>(GetLastError());
#else
    return errno;
#endif
}

// A call that succeeds need not reset the system's code, so it is zeroed before the book is opened
// and before it is closed; otherwise an older failure could be given as the reason.
void clear_system_error() {
#ifdef _WIN32
    SetLastError(0);
#else
    errno = 0;
#endif
}

// An .xlsx file is a ZIP archive, whose entry dates start in 1980, so this is both the earliest
// time workbook_time gives and its answer for a date it cannot read.
constexpr std::time_t zip_time = 315532800;  // 1980-01-01T00:00:00Z

// The library opens its files with the C library's narrow names, which
// Windows reads in the ANSI code page: a name it cannot hold there is given
// by its short form, or not at all.
std::optional<std::string> library_name(const std::filesystem::path& path) {
#ifdef _WIN32
    const auto narrow = [](const std::wstring& wide) -> std::optional<std::string> {
        BOOL lossy = FALSE;
        // This first call only measures. Without WC_NO_BEST_FIT_CHARS Windows may put a look-alike
        // letter in place of a missing one, and the result would name a different file.
        const int size =
            WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.c_str(), -1, nullptr, 0, nullptr, &lossy);
        if (size <= 0 || lossy) return std::nullopt;
        std::string out(static_cast<std::size_t>(size), '\0');
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.c_str(), -1, out.data(), size, nullptr, &lossy);
        // The length -1 makes Windows count the terminating zero too, so it is cut off here.
        out.resize(static_cast<std::size_t>(size - 1));
        return out;
    };
    if (auto name = narrow(path.wstring())) return name;
    std::wstring short_name(MAX_PATH, L'\0');
    const DWORD length = GetShortPathNameW(path.c_str(), short_name.data(), MAX_PATH);
    // 0 is a failure, as for a path that does not exist; MAX_PATH or more is the size a longer
    // buffer would need, and the name is not in this one.
    if (length == 0 || length >= MAX_PATH) return std::nullopt;
    short_name.resize(length);
    return narrow(short_name);
#else
    return path.string();
#endif
}

// The library prints the workbook's numbers (cells, widths, heights) with the
// C library's printf, which follows the locale a window toolkit takes from
// the environment: in Ukrainian that gives "310,44", which no reader takes
// for a number. They are printed in the C locale, set for this thread alone
// while the workbook is written.
#ifdef _WIN32
struct NumbersInC {};  // the Windows program never sets a locale
#else
class NumbersInC {
public:
    NumbersInC() : c_(newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr))) {
        // When newlocale fails the thread keeps its locale, and the destructor then has nothing to
        // undo.
        if (c_) before_ = uselocale(c_);
    }
    ~NumbersInC() {
        if (!c_) return;
        // The thread must leave c_ before it is freed: freeing a locale still in use is undefined.
        uselocale(before_);
        freelocale(c_);
    }
    // A copy would free the same locale a second time.
    NumbersInC(const NumbersInC&) = delete;
    NumbersInC& operator=(const NumbersInC&) = delete;

private:
    locale_t c_;
    locale_t before_ = nullptr;
};
#endif

constexpr std::string_view unnamed =
    "назву папки не вдалося передати бібліотеці запису книг .xlsx (у ній є літери поза кодовою сторінкою Windows); "
    "виберіть папку з іншою назвою";

}  // namespace

// A failure here does not throw: book_ or sheet_ stays null, the writing methods do nothing, and
// close() tells the reason.
Workbook::Workbook(const std::filesystem::path& file, const std::filesystem::path& scratch, std::string_view sheet,
                   std::string_view title, std::time_t created)
    : file_(file), sheet_name_(sheet), title_(title) {
    const std::optional<std::string> name = library_name(file);
    std::optional<std::string> scratch_name = library_name(scratch.empty() ? std::filesystem::path(".") : scratch);
    if (!name || !scratch_name) {
        // -1 marks a name that could not be passed on; the library's own codes are not negative,
        // so close() can tell the two apart.
        error_ = -1;
        return;
    }
    lxw_workbook_options options{};
    // With constant memory the library takes rows in ascending order only, while
    // write_heading_rows writes row + 2 before row and row + 1.
    options.constant_memory = LXW_FALSE;
    options.tmpdir = scratch_name->data();
    options.use_zip64 = LXW_FALSE;
    clear_system_error();
    book_ = workbook_new_opt(name->c_str(), &options);
    if (!book_) {
        error_ = LXW_ERROR_CREATING_XLSX_FILE;
        system_error_ = last_system_error();
        return;
    }
    lxw_doc_properties properties{};
    properties.title = title_.data();
    properties.created = created;
    note(workbook_set_properties(book_, &properties));
    sheet_ = workbook_add_worksheet(book_, sheet_name_.c_str());
    if (!sheet_) error_ = LXW_ERROR_SHEETNAME_ALREADY_USED;
}

// book_ is still set only when neither close() nor abandon() was called; the file is then written
// here, and a failure goes unreported.
Workbook::~Workbook() {
    if (!book_) return;
    [[maybe_unused]] const NumbersInC numbers{};
    workbook_close(book_);
}

// Keeps the first failure only. The system's code is read at once, before another call can replace
// it.
void Workbook::note(int error) {
    if (error != LXW_NO_ERROR && error_ == 0) {
        error_ = error;
        system_error_ = last_system_error();
    }
}

// Each pair of look and boldness is made on first use and kept in formats_; made refers to the
// slot itself, so assigning to it fills the table. Without this each cell written would add a
// format to the book. Without a book the result is null.
lxw_format* Workbook::format(CellLook look, bool bold) {
    lxw_format*& made = formats_[bold ? 1 : 0][static_cast<std::size_t>(look)];
    if (made || !book_) return made;
    made = workbook_add_format(book_);
    format_set_font_name(made, "Arial");
    format_set_font_size(made, 9);
    if (bold) format_set_bold(made);
    switch (look) {
        // Line, Centred and Title return early and so have no border; the looks that break out of
        // the switch get the thin one below it.
        case CellLook::Line: return made;
        case CellLook::Centred: format_set_align(made, LXW_ALIGN_CENTER); return made;
        case CellLook::Title:
            // A title is bold whether or not the caller asked for it.
            format_set_bold(made);
            format_set_font_size(made, 12);
            format_set_align(made, LXW_ALIGN_CENTER);
            return made;
        case CellLook::Heading:
        case CellLook::ColumnNumber:
            format_set_align(made, LXW_ALIGN_CENTER);
            format_set_align(made, LXW_ALIGN_VERTICAL_CENTER);
            format_set_text_wrap(made);
            break;
        case CellLook::Text:
            format_set_align(made, LXW_ALIGN_VERTICAL_TOP);
            format_set_text_wrap(made);
            break;
        case CellLook::Money:
            format_set_num_format(made, "#,##0.00");
            format_set_align(made, LXW_ALIGN_VERTICAL_TOP);
            break;
        case CellLook::Hours: format_set_align(made, LXW_ALIGN_VERTICAL_TOP); break;
        case CellLook::Count:
            format_set_num_format(made, "0");
            format_set_align(made, LXW_ALIGN_VERTICAL_TOP);
            break;
    }
    format_set_border(made, LXW_BORDER_THIN);
    return made;
}

namespace {

CellLook look_of(FigureKind kind) {
    switch (kind) {
        case FigureKind::Money: return CellLook::Money;
        case FigureKind::Hours: return CellLook::Hours;
        case FigureKind::Count: return CellLook::Count;
    }
    // Reached only by a value outside the enumerators.
    return CellLook::Money;
}

}  // namespace

void Workbook::text(std::size_t row, std::size_t column, std::string_view text, CellLook look, bool bold) {
    if (!sheet_) return;
    // The library takes a zero-terminated string, which a string_view does not promise.
    const std::string value(text);
    lxw_format* f = format(look, bold);
    // A blank cell still carries its format, so an empty cell in a table keeps its border.
    if (value.empty())
        note(worksheet_write_blank(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column), f));
    else
        note(worksheet_write_string(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column), value.c_str(),
                                    f));
}

void Workbook::figure(std::size_t row, std::size_t column, double value, FigureKind kind, bool bold) {
    if (!sheet_) return;
    note(worksheet_write_number(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column), value,
                                format(look_of(kind), bold)));
}

void Workbook::merged(std::size_t row, std::size_t column, std::size_t last_row, std::size_t last_column,
                      std::string_view text, CellLook look) {
    if (!sheet_) return;
    // The library refuses to merge a single cell, and note() would keep that as the book's
    // failure, so such a range is written as a plain cell.
    if (row == last_row && column == last_column) return this->text(row, column, text, look);
    const std::string value(text);
    note(worksheet_merge_range(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                               static_cast<lxw_row_t>(last_row), static_cast<lxw_col_t>(last_column), value.c_str(),
                               format(look, false)));
}

void Workbook::merged_figure(std::size_t row, std::size_t column, std::size_t last_row, double value, FigureKind kind,
                             bool bold) {
    if (!sheet_) return;
    // The order matters: merging writes a text into the first cell and would wipe out a figure
    // already there. A single row needs no merging and goes straight to figure().
    if (last_row > row)
        note(worksheet_merge_range(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                                   static_cast<lxw_row_t>(last_row), static_cast<lxw_col_t>(column), "",
                                   format(look_of(kind), bold)));
    // the merged range's first cell holds the figure, a number like any other
    figure(row, column, value, kind, bold);
}

void Workbook::column_width(std::size_t column, double characters) {
    if (!sheet_) return;
    note(worksheet_set_column(sheet_, static_cast<lxw_col_t>(column), static_cast<lxw_col_t>(column), characters,
                              nullptr));
}

void Workbook::row_height(std::size_t row, double points) {
    if (!sheet_) return;
    note(worksheet_set_row(sheet_, static_cast<lxw_row_t>(row), points, nullptr));
}

void Workbook::page(std::size_t heading_first, std::size_t heading_last, std::size_t frozen_columns) {
    if (!sheet_) return;
    constexpr uint8_t a4 = 9;
    worksheet_set_landscape(sheet_);
    worksheet_set_paper(sheet_, a4);
    // two pages wide: one page of the whole width shrinks its text past
    // reading; the second page's columns come with the heading and the
    // frozen columns (the number and the name) again
    worksheet_fit_to_pages(sheet_, 2, 0);
    // In inches: left, right, top, bottom.
    worksheet_set_margins(sheet_, 0.3, 0.3, 0.4, 0.4);
    note(worksheet_repeat_rows(sheet_, static_cast<lxw_row_t>(heading_first), static_cast<lxw_row_t>(heading_last)));
    // frozen_columns is a count and the call takes the last index: 2 repeats columns 0 to 1. With
    // 0 the subtraction would wrap round to a huge index.
    if (frozen_columns > 0) note(worksheet_repeat_columns(sheet_, 0, static_cast<lxw_col_t>(frozen_columns - 1)));
    // The panes are given by the first row and column that scroll: a heading ending in row 5
    // freezes at row 6.
    worksheet_freeze_panes(sheet_, static_cast<lxw_row_t>(heading_last + 1), static_cast<lxw_col_t>(frozen_columns));
    worksheet_set_footer(sheet_, "&CАркуш &P з &N");
}

std::optional<std::string> Workbook::close() {
    if (error_ == -1) return std::string(unnamed);
    lxw_workbook* book = book_;
    // workbook_close frees the book whether it succeeds or not, so both pointers are cleared
    // first: the destructor will not close it again, and a later write does nothing.
    book_ = nullptr;
    sheet_ = nullptr;
    if (book) {
        [[maybe_unused]] const NumbersInC numbers{};
        clear_system_error();
        const lxw_error closed = workbook_close(book);
        // A failure noted while the cells were written stays the one reported, though the book is
        // closed all the same.
        if (closed != LXW_NO_ERROR && error_ == 0) {
            error_ = closed;
            system_error_ = last_system_error();
        }
    }
    if (error_ == 0) return std::nullopt;
#ifdef _WIN32
    if (system_error_ != 0) return system_reason(static_cast<unsigned long>(system_error_), file_);
#else
    if (system_error_ != 0) return system_reason(system_error_);
#endif
    // Left for failures with no system code, where the library's own number is all there is to
    // tell.
    return "бібліотека запису книг .xlsx не змогла скласти книгу (помилка " + std::to_string(error_) + ")";
}

// Frees the book without writing the file. With book_ null, neither close() nor the destructor
// writes it afterwards.
void Workbook::abandon() {
    if (book_) lxw_workbook_free(book_);
    book_ = nullptr;
    sheet_ = nullptr;
}

std::size_t display_width(std::string_view text) {
    std::size_t width = 0;
    // In UTF-8 every byte after a character's first has the form 10xxxxxx, so the other bytes
    // count the characters: "так" is 6 bytes and gives 3.
    for (const char c : text) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return width;
}

std::size_t widest_word(std::string_view text) {
    std::size_t widest = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(" \n", start);
        if (end == std::string_view::npos) end = text.size();
        widest = std::max(widest, display_width(text.substr(start, end - start)));
        start = end + 1;
    }
    return widest;
}

std::size_t wrapped_lines(std::string_view text, std::size_t width) {
    // a cell's padding takes about two characters of its width
    const std::size_t room = width > 3 ? width - 2 : 1;
    std::size_t lines = 1, used = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        const std::size_t word = display_width(text.substr(start, end - start));
        // The first word of a line is never moved down, however wide; the loop below breaks it
        // instead.
        if (used > 0 && used + 1 + word > room) {
            ++lines;
            used = 0;
        }
        used += (used > 0 ? 1 : 0) + word;
        // a word wider than the column is broken where the column ends
        while (used > room) {
            ++lines;
            // With room for 10, a word of 25 leaves 15 and then 5, adding two lines, and the next
            // word goes on after those 5.
            used -= room;
        }
        start = end + 1;
    }
    return lines;
}

std::time_t workbook_time(std::string_view date) {
    const auto digits = [&](std::size_t at, std::size_t count) -> int {
        int value = 0;
        for (std::size_t i = at; i < at + count; ++i) {
            // -1 fails each of the range checks below, so a character that is no digit leads to
            // zip_time.
            if (date[i] < '0' || date[i] > '9') return -1;
            value = value * 10 + (date[i] - '0');
        }
        return value;
    };
    // The length comes first: the indexing here and in digits() relies on ten characters.
    if (date.size() != 10 || date[2] != '.' || date[5] != '.') return zip_time;
    const int day = digits(0, 2), month = digits(3, 2), year = digits(6, 4);
    if (day < 1 || day > 31 || month < 1 || month > 12 || year < 1980) return zip_time;
    // days from 1970-01-01 of the civil date, without the machine's time zone
    const int y = year - (month <= 2);
    const int era = y / 400;
    const int year_of_era = y - era * 400;
    // The year is counted from March, so a leap day falls at its end and shifts no other month.
    // For 1 September the month term is 6, and (153 * 6 + 2) / 5 = 184 days after 1 March.
    const int day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    // 146097 is the days in 400 Gregorian years; 719468 moves the start from 1 March of year 0 to
    // the Unix epoch.
    const long long days = static_cast<long long>(era) * 146097 + day_of_era - 719468;
    return static_cast<std::time_t>(days * 86400);
}

// Fills three rows: bands in row, headings in row + 1, column numbers from 1 in row + 2. A column
// without a band has its heading merged over the first two. widths must already hold an entry for
// each column; entries are only ever raised.
void write_heading_rows(Workbook& book, std::size_t row, std::span<const HeadingColumn> columns,
                        std::vector<std::size_t>& widths) {
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const HeadingColumn& c = columns[k];
        const std::string heading = without_soft_hyphens(c.heading);
        // Measured after the soft hyphens are gone, so the column has room for the longest word
        // unbroken.
        widths[k] = std::max(widths[k], widest_word(heading));
        book.text(row + 2, k, std::to_string(k + 1), CellLook::ColumnNumber);
        if (c.band.empty()) {
            book.merged(row, k, row + 1, k, heading, CellLook::Heading);
            continue;
        }
        book.text(row + 1, k, heading, CellLook::Heading);
        // The first column of a run with the same band has already merged the cell above this one;
        // merging it again would overlap.
        if (k > 0 && columns[k - 1].band == c.band) continue;
        std::size_t span = 1;
        while (k + span < columns.size() && columns[k + span].band == c.band) ++span;
        // Bands A, A, B give one cell over the first two columns and a plain cell, with a span of
        // 1, over the third.
        book.merged(row, k, row, k + span - 1, without_soft_hyphens(c.band), CellLook::Heading);
    }
}

}  // namespace tariff
