/*
 * Checks that saved data survives failed writes, killed processes, restarts and damaged files,
 * that the log stays small, and that encryption gives a known result. The storage tests work in a
 * temporary folder of their own. Restart replaces the runtime and opens that same folder again, so
 * what is read afterwards has to come from disk.
 */
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/platform/Cipher.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "support/RuntimeTest.h"

namespace engine {
namespace {

class StorageTest : public RuntimeTest {
protected:
    void Restart() {
        runtime.emplace();
        DataFolder::Open(folder.Path());
    }

    TemporaryFolder folder;
    // Built from the folder's path, so it must stay declared after the folder.
    std::string file = folder.Path() + "/record";
};

TEST_F(StorageTest, AWriteThatFailsHalfwayLeavesTheOldFilesWhole) {
    Files::WriteSafely(file, "first");
    Files::WriteSafely(file, "second");

    // A limit on the size of files stands in for a full disk.
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 100 bytes; keeping the hard one lets the test raise it again.
    const rlimit tight{100, usual.rlim_max};
    // Going over the limit raises this signal, which would end the process; ignored, it leaves the
    // write to fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(Files::WriteSafely(file, std::string(1000, 'x')), std::system_error);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(Files::Read(file), "second");
    EXPECT_EQ(Files::Read(Files::PreviousOf(file)), "first");
}

TEST_F(StorageTest, AWriterKilledAtAnyMomentLeavesTheOldContentOrTheNew) {
    // Different letters and lengths, so that a mixed or shortened file equals neither version.
    const std::string versions[] = {std::string(300'000, 'a'), std::string(200'000, 'b')};
    Files::WriteSafely(file, versions[0]);
    for (int round = 0; round < 40; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0)
            for (int i = 0;; ++i) Files::WriteSafely(file, versions[i % 2]);
        // The kill comes later each round, from 0 to 39 * 173 = 6747 microseconds, to hit
        // different stages of a write.
        usleep(round * 173);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // A missing file reads as empty text here, matches no version and fails too.
        EXPECT_EQ(std::ranges::count(versions, Files::Read(file).value_or("")), 1) << "round " << round;
    }
}

TEST_F(StorageTest, PreferencesOutliveTheRunAndADamagedFile) {
    Restart();
    Preferences::Set("wins", 3);
    Preferences::Set("name", "Robin");
    Restart();
    EXPECT_EQ(Preferences::Get("name", ""), Preferences::Value("Robin"));
    EXPECT_EQ(Preferences::GetInt("name"), 0);

    // Five bytes are too few to hold the name and its number, so the 3 has to be recovered from
    // elsewhere.
    std::filesystem::resize_file(folder.Path() + "/preferences.json", 5);
    Restart();
    EXPECT_EQ(Preferences::GetInt("wins"), 3);
}

TEST_F(StorageTest, TheLogStaysBounded) {
    DataFolder::Open(folder.Path()).TakeLog();
    // Over 3,000,000 characters in all, five times what the whole folder may hold, yet the newest
    // line must remain.
    for (int line = 0; line < 3000; ++line) Log::Info("{} {}", line, std::string(1000, 'x'));
    std::uintmax_t size = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) size += entry.file_size();
    EXPECT_LT(size, 600'000u);
    EXPECT_THAT(*Files::Read(folder.Path() + "/log.txt"), testing::HasSubstr("2999"));
}

TEST(Cipher, MatchesOpenSslAndRefusesDamagedText) {
    const std::string key(32, 'k');
    EXPECT_EQ(Cipher::ToBase64(Cipher::Encrypt("arrow", key)), "nA4pUeJG0kzfH4kmgt4+MQ==");
    // The lengths 0, 1, 16 and 36 cover empty text, a part of a block, exactly one block and more
    // than two.
    for (const std::string plain : {"", "a", "sixteen letters!", "a text of more than two whole blocks"})
        EXPECT_EQ(
            Cipher::Decrypt(Cipher::FromBase64(Cipher::ToBase64(Cipher::Encrypt(plain, key)) + "\n"), key),
            plain);
    // The last is well-formed Base64, but its four characters hold at most three bytes, less than
    // a cipher block.
    for (const char* damaged : {"", "=", "not base64!", "YWJj"})
        EXPECT_THROW(Cipher::Decrypt(Cipher::FromBase64(damaged), key), std::runtime_error) << damaged;
}

}  // namespace
}  // namespace engine
