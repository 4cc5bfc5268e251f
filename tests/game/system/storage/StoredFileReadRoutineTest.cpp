/*
 * Drives the asynchronous reading of stored files against real files in a temporary folder. A test
 * puts a file in place, either through the codec or as hand-built content, starts a read and steps
 * frames until its task completes. It then checks the text and the console together: a failed read
 * gives the empty text, so the log entries are what tell a missing file from an unreadable or a
 * damaged one. Several tests also count the process's open descriptors to prove that the file was
 * closed.
 */
#include "game/system/storage/StoredFileReadRoutine.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "game/system/storage/Base64.h"
#include "game/system/storage/FileCipher.h"
#include "game/system/storage/SaveFileCodec.h"
#include "game/system/storage/StorageTestSupport.h"
#include "game/system/storage/StoredFileLimits.h"
#include "game/system/storage/StoredFileSecrets.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using game::SaveFileCodec;
using game::StoredFileSecrets;
using storage_test::Bytes;
using storage_test::ReadBytes;
using storage_test::WriteBytes;

const std::string kStoredFileReadRoutineSuffix = ".sav";
// The three bytes of the UTF-8 byte order mark, which precede the Base64 text in a written file.
const std::string kStoredFileReadRoutineBom = "\xEF\xBB\xBF";

class StoredFileReadRoutineTest : public EngineTest {
protected:
    eng::Task<std::string> Read(const std::string& name) { return Read(name, temp_.Folder()); }
    static eng::Task<std::string> Read(const std::string& name, const std::string& folder) {
        return SaveFileCodec::ReadFileAsync(name, folder, kStoredFileReadRoutineSuffix,
                                            StoredFileSecrets::Password(), StoredFileSecrets::Salt(),
                                            StoredFileSecrets::Iterations());
    }
    // Steps frames until the task completes; a read that never completes fails the test.
    std::string Await(const eng::Task<std::string>& task, int maxFrames = 20) {
        // A failed EXPECT does not leave the function, so the line below still has to cope with an
        // unfinished task. The placeholder it returns then differs from the expected texts, and
        // Result is not asked of a pending task.
        EXPECT_TRUE(host.RunUntil([&] { return task.IsCompleted(); }, maxFrames))
            << "the read never completed";
        return task.IsCompleted() ? task.Result() : "<pending>";
    }
    void Write(const std::string& name, const std::string& text) {
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_EQ(SaveFileCodec::WriteFile(name, temp_.Folder(), kStoredFileReadRoutineSuffix, Bytes(text),
                                           StoredFileSecrets::Password(), StoredFileSecrets::Salt(),
                                           StoredFileSecrets::Iterations()),
                  SaveFileCodec::kWritten);
    }
    // A file of the stored layout with any text after the mark.
    void WriteRaw(const std::string& name, const std::string& content) {
        WriteBytes(PathOf(name), Bytes(content));
    }
    static std::string Stored(const std::string& text) {
        // Gives the Base64 text without the mark, so that a test can place the mark and line
        // breaks itself.
        return SaveFileCodec::EncryptToText(Bytes(text), StoredFileSecrets::Password(),
                                            StoredFileSecrets::Salt(), StoredFileSecrets::Iterations());
    }
    // The parts are joined as plain text, so the folder has to end in a separator.
    fs::path PathOf(const std::string& name) const { return temp_.Folder() + HashedName(name); }
    static std::string HashedName(const std::string& name) {
        // The suffix is hashed together with the name rather than appended to the hash.
        return SaveFileCodec::HashName(name + kStoredFileReadRoutineSuffix);
    }

    // Descriptors of this process open on the path.
    static int OpenDescriptorsOn(const fs::path& path) {
        // Each entry in this folder is a link from an open descriptor to its file. The error_code
        // overload turns a folder that cannot be opened into an empty listing, and a link that
        // cannot be read gives an empty path, which does not match.
        int count = 0;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator("/proc/self/fd", ec)) {
            std::error_code linkError;
            if (fs::read_symlink(entry.path(), linkError) == path)
                ++count;
        }
        return count;
    }

    storage_test::TempFolder temp_;
};

TEST_F(StoredFileReadRoutineTest, WrittenFilesReadBackAsTheirPayloadAfterSomeFrames) {
    std::string large;
    // The changing numbers (0, 87109, 205894 and so on) keep the text from compressing to almost
    // nothing, so the stored file stays long. One repeated letter would not do that.
    while (large.size() < 400 * 1024)
        large += "{\"step\":" + std::to_string(large.size() * 7919 % 1000003) + "},";
    const std::string cases[] = {
        "{\"slot\":3,\"party\":[{\"name\":\"Ayla\",\"hp\":120}],\"gold\":5000}",
        "\xe3\x82\xbb\xe3\x83\xbc\xe3\x83\x96\xe3\x83\x87\xe3\x83\xbc\xe3\x82\xbf",
        large,
    };
    for (const auto& text : cases) {
        Write("slot", text);
        const eng::Task<std::string> task = Read("slot");
        EXPECT_FALSE(task.IsCompleted()) << "reading the file is an asynchronous step";
        // Allows one frame for each full block and one more for the rest: a file of two and a half
        // blocks gets 3 frames. A file of exactly two blocks also gets 3, which leaves room for a
        // last read that finds the end.
        const auto blocks =
            ReadBytes(PathOf("slot")).size() / game::StoredFileReadRoutine::kReadBlockBytes + 1;
        EXPECT_EQ(Await(task, static_cast<int>(blocks)), text) << text.substr(0, 40);
        EXPECT_EQ(OpenDescriptorsOn(PathOf("slot")), 0) << "the file is closed once the task completes";
    }
    EXPECT_TRUE(console().entries().empty());
}

TEST_F(StoredFileReadRoutineTest, LineBreaksAndTheByteOrderMarkDoNotChangeTheText) {
    const std::string text = "{\"options\":{\"volume\":80,\"language\":\"en\"},\"window\":[1280,720]}";
    const std::string stored = Stored(text);
    // The layouts cut the text as far in as character 30, and substr throws when it starts past
    // the end.
    ASSERT_GT(stored.size(), 40u);
    // The cuts at 7, 10 and 30 fall inside a four-character Base64 group, while the one at 16
    // falls between groups. Breaks therefore have to be dropped before the text is split into
    // groups. The third layout takes 10 characters, then 20, and resumes at 30, so none is lost.
    const std::string layouts[] = {
        kStoredFileReadRoutineBom + stored,
        kStoredFileReadRoutineBom + stored + "\r\n",
        kStoredFileReadRoutineBom + stored.substr(0, 10) + "\n" + stored.substr(10, 20) + "\r\n" +
            stored.substr(30) + "\n",
        kStoredFileReadRoutineBom + stored.substr(0, 7) + "\r" + stored.substr(7) + "\n\n",
        stored.substr(0, 16) + "\n" + stored.substr(16),  // no mark at all
    };
    for (const auto& layout : layouts) {
        WriteRaw("options", layout);
        EXPECT_EQ(Await(Read("options")), text);
    }
    EXPECT_TRUE(console().entries().empty());
}

TEST_F(StoredFileReadRoutineTest, MissingFolderOrFileGivesTheEmptyTextAtOnceAndLogsNothing) {
    // The folder bears the very name that the read will look for, and it is not empty.
    fs::create_directories(PathOf("folder-in-place") / "inside");
    const eng::Task<std::string> reads[] = {
        Read("never-written"), Read("slot", temp_.Folder() + "no-such-folder/"),
        Read("folder-in-place"),  // a folder where the file would be is no file
    };
    for (const auto& task : reads) {
        // No frame has been stepped since the calls, so a completed task proves that the answer
        // came within the call itself.
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.Result(), "");
    }
    EXPECT_TRUE(console().entries().empty());
}

TEST_F(StoredFileReadRoutineTest, FileOfTheMarkAloneIsTheEmptyPayload) {
    Write("empty", "");
    // An empty payload is stored without any Base64 text, so it must not be taken for a damaged
    // file when it is read back.
    ASSERT_EQ(ReadBytes(PathOf("empty")), Bytes(kStoredFileReadRoutineBom));
    EXPECT_EQ(Await(Read("empty")), "");
    EXPECT_TRUE(console().entries().empty());
}

TEST_F(StoredFileReadRoutineTest, DamagedFileGivesTheEmptyTextAndOneErrorNamingTheFile) {
    // Enciphers the bytes without compressing them first, which the codec would do. The password,
    // salt, iterations and sizes must match those of the read, or deciphering would fail before
    // the inflating step is reached.
    const auto encipher = [](const std::vector<std::uint8_t>& bytes) {
        return game::Base64::Encode(game::FileCipher::Encrypt(bytes, StoredFileSecrets::Password(),
                                                              StoredFileSecrets::Salt(), 10, 256, 256));
    };
    struct Case {
        std::string content;
        std::string kind;
    };
    // Each case gets one stage further than the one before. The first holds characters that Base64
    // does not have. The second decodes, but 33 bytes are not a whole number of 32-byte cipher
    // blocks. The third deciphers, but its four bytes are not compressed data.
    const Case cases[] = {
        {kStoredFileReadRoutineBom + "not base64 at all!", "FormatException"},
        {kStoredFileReadRoutineBom + game::Base64::Encode(std::vector<std::uint8_t>(33, 1)),
         "CryptographicException"},
        {kStoredFileReadRoutineBom + encipher({0xff, 0xff, 0xff, 0xff}), "IOException"},
    };
    for (const auto& c : cases) {
        // Entries of the previous case would break the count of exactly one below.
        console().Clear();
        WriteRaw("slot", c.content);
        EXPECT_EQ(Await(Read("slot")), "") << c.kind;
        ASSERT_EQ(console().entries().size(), 1u) << c.kind;
        const eng::LogEntry& line = console().entries().front();
        EXPECT_EQ(line.type, eng::LogType::Error) << line.text;
        EXPECT_TRUE(line.text.starts_with(c.kind + " ")) << line.text;
        EXPECT_NE(line.text.find(HashedName("slot")), std::string::npos) << line.text;
        // The entry has to identify the file by its hashed name without giving away the password
        // or the salt.
        EXPECT_EQ(line.text.find(StoredFileSecrets::Password()), std::string::npos);
        EXPECT_EQ(line.text.find(StoredFileSecrets::Salt()), std::string::npos);
        EXPECT_EQ(OpenDescriptorsOn(PathOf("slot")), 0) << "closed after a failure too";
    }
}

TEST_F(StoredFileReadRoutineTest, PayloadOrFilePastTheCapIsAnErrorNamingTheFile) {
    // The cap counts payload bytes after inflating. It is 65536 here, the number that the error
    // text has to quote further down.
    game::StoredFileLimits::SetMaxPayloadBytes(64 * 1024);
    const std::string atCap(64 * 1024, 'x');
    Write("slot", atCap);
    EXPECT_EQ(Await(Read("slot")), atCap) << "a payload of exactly the cap reads";
    EXPECT_EQ(console().Count(eng::LogType::Error), 0u);

    // A megabyte of one letter: a stored file of a few kilobytes that inflates sixteen times past the cap.
    Write("slot", std::string(1024 * 1024, 'x'));
    // The stored file is itself shorter than the cap, so only the inflated size can cause the
    // error that follows.
    ASSERT_LT(fs::file_size(PathOf("slot")), 64u * 1024);
    EXPECT_EQ(Await(Read("slot")), "");
    ASSERT_EQ(console().entries().size(), 1u);
    const std::string inflated = console().entries().front().text;
    EXPECT_TRUE(inflated.starts_with("IOException ")) << inflated;
    EXPECT_NE(inflated.find(HashedName("slot")), std::string::npos) << inflated;
    EXPECT_NE(inflated.find("limit of 65536 bytes"), std::string::npos) << inflated;

    // A file longer than any payload within the cap can come from is refused while it is read.
    console().Clear();
    // These 204800 characters are valid Base64 for 153600 bytes, more than twice the cap, so the
    // length alone is at fault and not the format.
    WriteRaw("slot", kStoredFileReadRoutineBom + std::string(200 * 1024, 'A'));
    EXPECT_EQ(Await(Read("slot")), "");
    ASSERT_EQ(console().entries().size(), 1u);
    const std::string tooLong = console().entries().front().text;
    EXPECT_NE(tooLong.find(HashedName("slot")), std::string::npos) << tooLong;
    EXPECT_NE(tooLong.find("bytes of stored text"), std::string::npos) << tooLong;
    EXPECT_EQ(OpenDescriptorsOn(PathOf("slot")), 0);
}

TEST_F(StoredFileReadRoutineTest, FileThatVanishesBeforeItIsOpenedIsAWarning) {
    Write("slot", "{}");
    // Removes the file after it has been found but before it is opened. A file that is missing
    // from the start is an ordinary case and logs nothing; one that disappears in between is
    // reported.
    game::StoredFileReadRoutine::SetBeforeOpenHook([](const std::string& path) { fs::remove(path); });
    const eng::Task<std::string> task = Read("slot");
    ASSERT_TRUE(task.IsCompleted()) << "the failure comes before the first read step";
    EXPECT_EQ(task.Result(), "");
    ASSERT_EQ(console().entries().size(), 1u);
    const eng::LogEntry& line = console().entries().front();
    EXPECT_EQ(line.type, eng::LogType::Warning);
    EXPECT_TRUE(line.text.starts_with("FileNotFoundException ")) << line.text;
    EXPECT_NE(line.text.find(HashedName("slot")), std::string::npos) << line.text;
}

TEST_F(StoredFileReadRoutineTest, FileThatMayNotBeReadIsAWarning) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop the superuser";
    Write("slot", "{}");
    // With no permission bits the file can still be found but not opened. Removing it later needs
    // rights on the folder rather than on the file, so the clean-up still works.
    ASSERT_EQ(::chmod(PathOf("slot").c_str(), 0), 0);
    EXPECT_EQ(Await(Read("slot")), "");
    ASSERT_EQ(console().entries().size(), 1u);
    EXPECT_EQ(console().entries().front().type, eng::LogType::Warning);
    EXPECT_TRUE(console().entries().front().text.starts_with("UnauthorizedAccessException "));
}

}  // namespace
