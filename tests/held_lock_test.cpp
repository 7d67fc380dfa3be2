// Another process holds the statement's lock and does not let go: every
// command that takes the lock gives up after the bounded wait with nothing
// written, says why, and keeps the form, so that pressing again works once
// the other writer is gone.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "encoding/cp1251.h"
#include "encoding/path_text.h"
#include "files/data_folder.h"
#include "files/locked_file.h"
#include "tests/program_run.h"
#include "tests/support.h"

namespace tariff::testing {
namespace {

namespace fs = std::filesystem;
using std::chrono::steady_clock;

// The form's default school. No replay here sets another, so the statement's path can be worked
// out from it.
constexpr std::string_view school = "ЗОШ І - ІІІ ст. смт Зорелуг";

std::string teacher(std::string_view name) {
    return "{\"set\": \"Text2\", \"text\": \"" + std::string(name) + "\"}\n{\"click\": \"Command2\"}\n";
}

// A process of its own that locks the file as any writer would and keeps the
// lock for `hold`, then ends.
class LockHolder {
public:
    LockHolder(const fs::path& file, std::chrono::seconds hold, int kind = LOCK_EX) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            const int fd = ::open(file.c_str(), O_RDONLY);
            if (fd < 0 || ::flock(fd, kind) != 0) ::_exit(1);
            const char yes = 1;
            (void)!::write(ready[1], &yes, 1);
            ::sleep(static_cast<unsigned>(hold.count()));
            ::_exit(0);
        }
        ::close(ready[1]);
        char got = 0;
        locked_ = ::read(ready[0], &got, 1) == 1;
        ::close(ready[0]);
    }
    ~LockHolder() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;
    bool locked() const { return locked_; }

private:
    pid_t pid_ = -1;
    bool locked_ = false;
};

std::string held_text(const std::string& file) {
    return "Файл «" + file +
           "» зараз змінює інша програма або інше вікно цієї програми. Нічого не записано: закрийте те вікно чи "
           "програму (або зачекайте) і натисніть кнопку ще раз.";
}

// What a command says when the lock stays held: the held-lock text of a
// writer, or a reader's refusal with the file named and the lock's reason.
struct HeldCommand {
    const char* name;
    std::string replay;
    std::function<std::vector<std::string>(const fs::path& statement)> says;
};

// Lets the test framework print a case by its name in place of its raw bytes.
std::ostream& operator<<(std::ostream& out, const HeldCommand& c) { return out << c.name; }

class HeldLock : public ::testing::TestWithParam<HeldCommand> {};

TEST_P(HeldLock, GivesUpAfterTheBoundedWaitWithNothingWritten) {
    const HeldCommand& c = GetParam();
    TempFolder work, data;
    const fs::path statement = tariffication_path(data.path(), school);
    std::ofstream(work.path() / "setup.jsonl") << "{\"click\": \"Command1\"}\n" + teacher("Антоненко Анна");
    ProgramRun({"--dir", data.path().string(), "--replay", (work.path() / "setup.jsonl").string()}, work.path()).wait();
    const std::string before = read_bytes(statement);
    ASSERT_FALSE(before.empty());
    std::ofstream(work.path() / "held.jsonl") << c.replay;

    LockHolder holder(statement, std::chrono::seconds(60));
    ASSERT_TRUE(holder.locked());
    const auto start = steady_clock::now();
    const RunEnd end =
        ProgramRun({"--dir", data.path().string(), "--replay", (work.path() / "held.jsonl").string()}, work.path())
            .wait(std::chrono::seconds(30));
    const auto waited = steady_clock::now() - start;

    ASSERT_EQ(end.status, 0) << "signal " << end.signal << " " << end.err;
    for (const std::string& said : c.says(statement))
        EXPECT_NE(end.out.find(said), std::string::npos) << end.out << "\nwanted: " << said;
    EXPECT_EQ(read_bytes(statement), before);
    EXPECT_GE(waited, lock_wait);
    EXPECT_LT(waited, lock_wait + std::chrono::seconds(10));
    for (const auto& e : fs::directory_iterator(data.path()))
        EXPECT_EQ(e.path().filename().string().find("(копія"), std::string::npos) << e.path();
}

std::vector<std::string> held_by_path(const fs::path& statement) { return {held_text(path_to_utf8(statement))}; }

// A reader waits for a writer as a writer does: it reads no half-written block.
std::vector<std::string> read_refused(const fs::path& statement) {
    return {path_to_utf8(statement.filename()) + "»", std::string(": ") + lock_held};
}

INSTANTIATE_TEST_SUITE_P(
    Commands, HeldLock,
    ::testing::Values(HeldCommand{"Add", teacher("Бондаренко Богдан"), held_by_path},
                      HeldCommand{"CreateNew", "{\"click\": \"Command1\"}\n", held_by_path},
                      HeldCommand{"Rerate", "{\"menu\": \"mnuRerate\"}\n", held_by_path},
                      HeldCommand{"Summary", "{\"menu\": \"mnuContinue\"}\n{\"click\": \"Command3\"}\n", read_refused},
                      HeldCommand{"Remove", "{\"menu\": \"mnuTeachers\"}\n{\"pick\": 1}\n{\"menu\": \"mnuRemove\"}\n",
                                  read_refused},
                      HeldCommand{"Continue", "{\"menu\": \"mnuContinue\"}\n", read_refused},
                      HeldCommand{"Teachers", "{\"menu\": \"mnuTeachers\"}\n", read_refused},
                      HeldCommand{"List", "{\"menu\": \"mnuList\"}\n", read_refused},
                      HeldCommand{"Sheet", "{\"menu\": \"mnuSaveSheet\"}\n", read_refused}),
    [](const auto& info) { return std::string(info.param.name); });

// The form stays filled after the refusal: once the other writer lets go, the
// same press writes the teacher that was typed.
TEST(HeldLock, TheFormIsKeptForThePressAfterTheOtherWriterLetsGo) {
    TempFolder work, data;
    const fs::path statement = tariffication_path(data.path(), school);
    std::ofstream(work.path() / "setup.jsonl") << "{\"click\": \"Command1\"}\n";
    ProgramRun({"--dir", data.path().string(), "--replay", (work.path() / "setup.jsonl").string()}, work.path()).wait();
    // The name is typed once and Command2 pressed twice, so the second press can write this
    // teacher only if the form kept it.
    std::ofstream(work.path() / "twice.jsonl") << teacher("Бондаренко Богдан") + "{\"click\": \"Command2\"}\n";

    // The lock outlasts the first press's wait by about two seconds. The first press therefore
    // gives up, and the second gets the lock during its own wait.
    LockHolder holder(statement, lock_wait + std::chrono::seconds(2));
    ASSERT_TRUE(holder.locked());
    const RunEnd end =
        ProgramRun({"--dir", data.path().string(), "--replay", (work.path() / "twice.jsonl").string()}, work.path())
            .wait(std::chrono::seconds(30));
    ASSERT_EQ(end.status, 0) << end.err;
    // The refusal proves that the first press really met the lock. Without it, the teacher found
    // below could have been written by that press.
    EXPECT_NE(end.out.find(held_text(path_to_utf8(statement))), std::string::npos) << end.out;
    EXPECT_NE(read_bytes(statement).find(to_cp1251("Вчитель: Бондаренко Богдан\r\n").bytes), std::string::npos);
}

// Readers share the lock: a reader holding it keeps no other reader waiting,
// and a writer that lets go before the bounded wait ends lets the reader in.
TEST(HeldLock, ReadersShareTheLockAndAReaderWaitsOnlyForAWriter) {
    TempFolder work, data;
    const fs::path statement = tariffication_path(data.path(), school);
    std::ofstream(work.path() / "setup.jsonl") << "{\"click\": \"Command1\"}\n" + teacher("Антоненко Анна");
    ProgramRun({"--dir", data.path().string(), "--replay", (work.path() / "setup.jsonl").string()}, work.path()).wait();
    std::ofstream(work.path() / "read.jsonl") << "{\"menu\": \"mnuTeachers\"}\n";
    const auto read = [&] {
        const auto start = steady_clock::now();
        const RunEnd end =
            ProgramRun({"--dir", data.path().string(), "--replay", (work.path() / "read.jsonl").string()}, work.path())
                .wait(std::chrono::seconds(30));
        EXPECT_NE(end.out.find("1. Антоненко Анна"), std::string::npos) << end.out;
        return steady_clock::now() - start;
    };
    {
        LockHolder reader(statement, std::chrono::seconds(60), LOCK_SH);
        ASSERT_TRUE(reader.locked());
        EXPECT_LT(read(), std::chrono::seconds(2)) << "another reader keeps none waiting";
    }
    {
        LockHolder writer(statement, std::chrono::seconds(2));
        ASSERT_TRUE(writer.locked());
        const auto waited = read();
        EXPECT_GE(waited, std::chrono::milliseconds(1500)) << "the reader waits for the writer";
        EXPECT_LT(waited, lock_wait);
    }
}

}  // namespace
}  // namespace tariff::testing
