#include "consolidation/consolidate.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <system_error>
#include <thread>
#include <variant>

#include "consolidation/district_files.h"
#include "consolidation/district_table.h"
#include "consolidation/processors.h"
#include "consolidation/same_statements.h"
#include "encoding/path_text.h"
#include "files/data_folder.h"

namespace tariff {

namespace {

std::string quoted(const std::filesystem::path& path) { return "«" + path_to_utf8(path) + "»"; }

// A folder given twice, or once through another path, is the same folder.
std::filesystem::path folder_key(const std::filesystem::path& folder) {
    std::error_code ec;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, ec);
    return ec ? folder.lexically_normal() : canonical;
}

std::string teachers_counted(std::size_t n) { return "враховано цілих блоків вчителів: " + std::to_string(n); }

std::string names(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += (text.empty() ? "«" : ", «") + n + "»";
    return text;
}

}  // namespace

District read_district(std::span<const std::filesystem::path> folders, unsigned workers) {
    District district;
    std::vector<SchoolFile> files;
    std::set<std::filesystem::path> seen;
    for (const std::filesystem::path& folder : folders) {
        if (!seen.insert(folder_key(folder)).second) continue;
        auto listed = school_files(folder);
        if (auto* reason = std::get_if<std::string>(&listed)) {
            district.folder_problems.push_back(
                {error_title, "Папку " + quoted(folder) + " не вдалося прочитати (" + *reason +
                                  "), тож її шкіл у зведенні немає. Перевірте папку і складіть зведення ще раз."});
            continue;
        }
        for (SchoolFile& f : std::get<std::vector<SchoolFile>>(listed)) files.push_back(std::move(f));
    }
    district.schools.resize(files.size());
    if (workers == 0) workers = usable_processors();
    workers = static_cast<unsigned>(std::min<std::size_t>(workers, files.size()));
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < files.size(); i = next++) district.schools[i] = read_school(files[i]);
    };
    std::vector<std::jthread> threads;
    for (unsigned w = 1; w < workers; ++w) threads.emplace_back(work);
    work();
    threads.clear();
    mark_same_statements(district.schools);
    return district;
}

std::optional<Message> school_message(const SchoolRow& s) {
    const std::string file = quoted(s.file);
    std::string text;
    std::string title = error_title;
    switch (s.state) {
        case FileState::Summed: break;
        case FileState::NoSummary:
            title = notice_title;
            text = "У файлі " + file + " після останнього вчителя немає підсумку; вчителів школи «" + s.school +
                   "» враховано.";
            break;
        case FileState::NoTeachers:
            title = notice_title;
            text = "У файлі " + file + " немає вчителів після останнього заголовка: у зведенні школа «" + s.school +
                   "» стоїть без вчителів.";
            break;
        case FileState::TornTail:
            text = "Файл " + file + " обривається (" + s.error->message() +
                   "): запис, мабуть, перервано. Неповний блок не враховано, " + teachers_counted(s.blocks) +
                   ". Додайте вчителя в тарифікацію школи, щоб полагодити кінець файлу.";
            break;
        case FileState::NotStatement:
            text = "Файл " + file + " не такий, який могла записати ця програма (" + s.reason + "), тож школу «" +
                   s.school + "» не враховано. Виправте цей рядок і складіть зведення ще раз.";
            break;
        case FileState::Duplicate:
            title = notice_title;
            text = "Файл " + file + (s.same_file ? " — той самий файл, що й " : " має ті самі байти, що й файл ") +
                   quoted(s.same_as) + (s.same_file ? " (до нього веде інший шлях)" : " (це його копія)") +
                   ", тож школу «" + s.school + "» враховано один раз, за файлом " + quoted(s.same_as) + ".";
            break;
        case FileState::Busy:
            text = "Файл " + file + " зараз змінює інша програма або інше вікно цієї програми, тож школу «" + s.school +
                   "» не враховано. Складіть зведення ще раз, коли запис закінчиться.";
            break;
        case FileState::Unreadable:
            text =
                "Файл " + file + " не вдалося прочитати (" + s.reason + "), тож школу «" + s.school + "» не враховано.";
            break;
    }
    if (!s.edited.empty()) {
        if (text.empty()) title = notice_title;
        text += (text.empty() ? "" : " ") + std::string("У файлі ") + file + " блоки вчителів " + names(s.edited) +
                " не складаються знову з того, що в них показано (їх, мабуть, виправлено вручну), тож їхні суми "
                "взято так, як їх записано.";
    }
    if (!s.namesakes.empty()) {
        if (text.empty()) title = notice_title;
        std::string others;
        for (const auto& f : s.namesakes) others += ", " + quoted(f);
        text += (text.empty() ? "" : " ") + std::string("Школа «") + s.school +
                "» стоїть у зведенні не раз, з різними списками: у файлах " + file + others +
                ". Враховано кожен: це, можливо, різні школи з однією назвою; якщо ж це та сама школа, залиште "
                "в папках лише один її файл і складіть зведення ще раз.";
    }
    if (text.empty()) return std::nullopt;
    return Message{title, text};
}

bool consolidate(std::span<const std::filesystem::path> folders, const std::filesystem::path& out,
                 Messenger& messenger) {
    const District district = read_district(folders);
    for (const Message& m : district.folder_problems) messenger.show(m);
    for (const SchoolRow& s : district.schools)
        if (auto m = school_message(s)) messenger.show(*m);
    const DistrictTable table = district_table(district.schools);
    if (district.schools.empty()) {
        std::string where;
        for (const auto& f : folders) where += (where.empty() ? "" : ", ") + quoted(f);
        messenger.show({error_title,
                        "Зведення не складено: у папках " + where + " немає жодного файлу «Тарифікація <школа>.txt»."});
        return false;
    }
    if (table.counted == 0) {
        messenger.show(
            {error_title,
             "Зведення не складено: жоден файл тарифікації не враховано (чому — сказано про кожен файл окремо)."});
        return false;
    }
    if (table.problem) {
        messenger.show({error_title, "Зведення не складено: " + *table.problem + "."});
        return false;
    }
    std::vector<std::filesystem::path> beside;  // the statements that share the table's folder
    for (const SchoolRow& s : district.schools) {
        std::error_code ec;
        if (std::filesystem::equivalent(s.file.parent_path().empty() ? "." : s.file.parent_path(), out, ec))
            beside.push_back(s.file);
    }
    const DistrictFilesResult written = write_district_files(out, table, beside);
    for (const std::string& problem : written.problems) messenger.show({error_title, problem});
    // "«a», «b» і «c»"
    const auto names = [&](const std::vector<std::filesystem::path>& files) {
        std::string text;
        for (std::size_t i = 0; i < files.size(); ++i)
            text += (i == 0 ? "" : i + 1 == files.size() ? " і " : ", ") + quoted(files[i].filename());
        return text;
    };
    if (!written.problems.empty()) {
        // the file that was written is named, so that no one takes it for the whole table
        std::vector<std::filesystem::path> missing;
        for (const auto& file : {district_document_path(out), district_sheet_path(out), district_workbook_path(out)})
            if (std::ranges::find(written.written, file) == written.written.end()) missing.push_back(file);
        for (const std::filesystem::path& file : written.written)
            messenger.show({notice_title, "Файл " + quoted(file.filename()) + " у папці " + quoted(out) +
                                              " записано, але зведення не складено цілком: " +
                                              (missing.size() == 1 ? "файлу " : "файлів ") + names(missing) +
                                              " немає."});
        return false;
    }
    messenger.show({notice_title, "Зведену тарифікацію записано у файли " + names(written.written) + " у папці " +
                                      quoted(out) + ": закладів освіти " + std::to_string(table.rows.size()) +
                                      ", враховано в підсумку " + std::to_string(table.counted) + "."});
    return true;
}

}  // namespace tariff
