// The real program on a real full disk and a read-only one: a small tmpfs
// mounted by the test (so only as root; skipped otherwise).
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "encoding/cp1251.h"
#include "encoding/path_text.h"
#include "files/data_folder.h"
#include "official_list/list_files.h"
#include "support/teacher_replay.h"
#include "tests/program_run.h"
#include "tests/support.h"

namespace tariff::testing {
namespace {

namespace fs = std::filesystem;

// The replays never set Text1, so the program names its files after the form's default school,
// which this has to equal.
constexpr std::string_view school = "ЗОШ І - ІІІ ст. смт Зорелуг";
constexpr int teachers = 20;
// Tmpfs hands out space in whole pages, so the fill levels go in steps of one page.
constexpr std::size_t page = 4096;

// A tmpfs of a few pages, unmounted again by the test.
class SmallDisk {
public:
    // The mount point must exist before the mount. Without root, or when the mount fails, mounted_
    // stays false and the tests skip.
    explicit SmallDisk(const fs::path& at) : at_(at) {
        fs::create_directory(at_);
        mounted_ = ::geteuid() == 0 && ::mount("tmpfs", at_.c_str(), "tmpfs", 0, "size=128k") == 0;
    }
    // The detaching unmount succeeds even while something still has a file open there. Declare the
    // disk after the TempFolder that contains it, so that it is destroyed, and unmounted, first.
    ~SmallDisk() {
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    // A copy would unmount the same place a second time.
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return mounted_; }
    // Changes the flags of the mounted disk and keeps its files. Passing 0 makes it writable
    // again, and the size is repeated so that the limit stays.
    bool remount(unsigned long flags) {
        return ::mount("tmpfs", at_.c_str(), "tmpfs", MS_REMOUNT | flags, "size=128k") == 0;
    }
    std::size_t free_bytes() const {
        struct statvfs st {};
        ::statvfs(at_.c_str(), &st);
        return st.f_bavail * st.f_frsize;
    }

private:
    fs::path at_;
    bool mounted_ = false;
};

// The replay file lies in the work folder beside the mount, so it takes no space on the small
// disk. The temporary stream closes at the end of its statement, so the program finds the file
// complete.
RunEnd run(const fs::path& data, const fs::path& work, const std::string& replay) {
    std::ofstream(work / "replay.jsonl", std::ios::binary) << replay;
    return ProgramRun({"--dir", data.string(), "--replay", (work / "replay.jsonl").string()}, work).wait();
}

// Moves on by one character after a match, so matches that share characters all count, such as two
// separator lines with one line end between them.
std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

const std::string setup =
    "{\"click\": \"Command1\"}\n{\"set\": \"Text2\", \"text\": \"Антоненко Анна\"}\n"
    "{\"click\": \"Command2\"}\n";

TEST(FullDisk, LeavesWholeBlocksAndEveryTeacherOnceOrToldAtADozenFillLevels) {
    TempFolder work;
    SmallDisk disk(work.path() / "disk");
    if (!disk.mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
    const fs::path data = work.path() / "disk" / "data";
    std::map<int, int> written_at;  // teachers written, by free pages
    int workbooks_refused = 0;
    for (int level = 0; level < 12; ++level) {
        SCOPED_TRACE("free pages " + std::to_string(level));
        fs::remove_all(data);
        fs::create_directory(data);
        run(data, work.path(), setup);
        // a filler takes all but `level` pages
        const std::size_t filler = disk.free_bytes() - std::min(disk.free_bytes(), level * page);
        std::ofstream(work.path() / "disk" / "filler", std::ios::binary) << std::string(filler, 'x');
        const RunEnd end = run(data, work.path(), teachers_replay("Повний", teachers) + "{\"click\": \"Command3\"}\n");
        ASSERT_EQ(end.status, 0) << end.err;
        fs::remove(work.path() / "disk" / "filler");

        const std::string file = school_file(data, school);
        ASSERT_TRUE(file.ends_with("\r\n")) << "a torn last line";
        int written = 0, last = -1;
        for (int n = 0; n < teachers; ++n) {
            const std::size_t times = count(file, to_cp1251("Вчитель: " + teacher_name("Повний", n) + "\r\n").bytes);
            EXPECT_LE(times, 1u) << teacher_name("Повний", n);
            if (times == 1) {
                EXPECT_GT(n, last);
                last = n;
                ++written;
            }
        }
        const std::size_t refused = count(end.out, "диск заповнено. Усуньте причину");
        EXPECT_EQ(written + refused, static_cast<std::size_t>(teachers)) << end.out;
        EXPECT_EQ(count(file, "\r\n-----------\r\n"), static_cast<std::size_t>(written + 2));
        // the spreadsheet, made from the statement after the summary, has a row for each block and only
        // for those, or is told as not saved
        if (fs::exists(spreadsheet_path(data, school)))
            EXPECT_EQ(count(read_bytes(spreadsheet_path(data, school)), "\r\n"), static_cast<std::size_t>(written + 2));
        else
            EXPECT_NE(end.out.find("Таблицю «" + path_to_utf8(spreadsheet_path(data, school).filename()) +
                                   "» не збережено: диск заповнено"),
                      std::string::npos)
                << end.out;
        // the list's workbook, which its library writes, is a whole zip (its last record
        // ends it) or is told as not written; nothing of it is left beside the files
        const fs::path workbook = list_workbook_path(data, school);
        if (fs::exists(workbook)) {
            const std::string bytes = read_bytes(workbook);
            EXPECT_NE(bytes.rfind("PK\x05\x06"), std::string::npos);
            EXPECT_EQ(bytes.rfind("PK\x05\x06"), bytes.size() - 22);  // no comment after the last record
        } else {
            workbooks_refused += end.out.find("Не вдалося записати файл «" + path_to_utf8(workbook) +
                                              "»: диск заповнено") != std::string::npos;
        }
        for (const auto& entry : fs::directory_iterator(data))
            EXPECT_FALSE(entry.path().filename().string().starts_with("~tar-")) << entry.path();
        written_at[level] = written;
    }
    // at some level the disk filled while the workbook was written
    EXPECT_GT(workbooks_refused, 0);
    // the disk ran full within the run at some levels, and not at all at others
    EXPECT_LT(written_at[0], teachers);
    EXPECT_EQ(written_at[11], teachers);
    EXPECT_GT(written_at[5], written_at[0]);
}

// Both files are made and read while the disk is writable, then the disk turns read-only and every
// writing command is tried.
TEST(ReadOnlyDisk, ChangesNoFileAndSaysWhy) {
    TempFolder work;
    SmallDisk disk(work.path() / "disk");
    if (!disk.mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
    const fs::path data = work.path() / "disk" / "data";
    fs::create_directory(data);
    run(data, work.path(), setup + "{\"menu\": \"mnuSaveSheet\"}\n");
    const std::string statement = school_file(data, school);
    const std::string sheet = read_bytes(spreadsheet_path(data, school));
    ASSERT_TRUE(disk.remount(MS_RDONLY));
    const RunEnd end = run(data, work.path(),
                           "{\"set\": \"Text2\", \"text\": \"Бойко Богдан\"}\n{\"click\": \"Command2\"}\n"
                           "{\"click\": \"Command1\"}\n{\"menu\": \"mnuSaveSheet\"}\n{\"click\": \"Command3\"}\n");
    disk.remount(0);
    // One message for each command that writes: add, create, save the sheet and summary. Setting
    // Text2 writes nothing.
    EXPECT_EQ(count(end.out, "диск лише для читання"), 4u) << end.out;
    EXPECT_EQ(school_file(data, school), statement);
    EXPECT_EQ(read_bytes(spreadsheet_path(data, school)), sheet);
    // Just the statement and the spreadsheet: no temporary file or copy was left beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(data), fs::directory_iterator()), 2);
}

}  // namespace
}  // namespace tariff::testing
