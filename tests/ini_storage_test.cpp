/*
 * Tests the storage on real files in a temporary folder, through a disk whose calls can be watched
 * or made to fail. The tests prepare a file, read or write one number through the storage, and
 * then compare the file's bytes, the folder's contents and the log. Together they show when a file
 * is read again, in what order a save proceeds, and what survives a failure.
 */
#include "platform/ini_storage.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "tests/scripted_disk.h"
#include "tools/desktop.h"
#include "tools/files.h"

namespace posiciones {
namespace {

using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::MatchesRegex;

constexpr std::string_view kOld = "[s]\nk=0\nother=5\n";
// Differs from kOld only in k, so a save that loses the other entry is noticed.
constexpr std::string_view kNew = "[s]\nk=1\nother=5\n";

class IniStorageTest : public ::testing::Test {
 protected:
  // Opens the file anew on each call. The -1 stands for an entry that could not be found or read.
  double Read(std::string_view key) { return storage_.Open("a.ini").ReadNumber("s", key, -1); }
  void Write() { storage_.Open("a.ini").WriteNumber("s", "k", 1); }
  auto FileCount() const {
    return std::distance(std::filesystem::directory_iterator(folder_.path()), {});
  }

  TemporaryFolder folder_;
  std::filesystem::path path_ = folder_ / "a.ini";
  ScriptedDisk disk_;
  std::ostringstream log_;
  // Declared last because it is built from the folder, the disk and the log above.
  IniStorage storage_{disk_, folder_.path(), log_};
};

TEST_F(IniStorageTest, OnlyAWriteCreatesAFile) {
  EXPECT_EQ(Read("k"), -1);
  EXPECT_FALSE(storage_.Exists("a.ini"));
  EXPECT_EQ(FileCount(), 0);
  storage_.Open("a.ini").WriteString("s", "k", "v");
  EXPECT_TRUE(storage_.Exists("a.ini"));
  EXPECT_EQ(ReadBytes(path_), "[s]\nk=\"v\"\n");
  EXPECT_EQ(log_.str(), "");
}

TEST_F(IniStorageTest, AnOpenReadsAgainOnlyWhatHasChanged) {
  for (const int value : {1, 2, 3}) {  // In place, of one size, and within a tick of the clock.
    WriteBytes(path_, "[s]\nk=" + std::to_string(value));
    EXPECT_EQ(Read("k"), value);
  }
  const auto settle = [&] { WaitUntil("a stamp", [&] { return Disk::Stamp(path_).has_value(); }); };
  settle();
  // Reads once more now that the file has a stamp, so that the next open can do without the disk.
  Read("k");
  disk_.FailEvery("read");
  EXPECT_EQ(Read("k"), 3);
  disk_.Mend();
  WriteBytes(path_, "[s]\nk=4");
  settle();
  EXPECT_EQ(Read("k"), 4);
  std::filesystem::remove(path_);
  EXPECT_EQ(Read("k"), -1);
}

TEST_F(IniStorageTest, ASaveIsSyncedAndNeverShowsHalfAFile) {
  WriteBytes(path_, kOld);
  std::filesystem::permissions(path_, std::filesystem::perms{0600});
  // Its greater length would leave a tail in the new file if the save did not cut it off.
  WriteBytes(folder_ / "a.ini.tmp", "left behind by a kill, and longer than the new file");
  std::vector<std::string_view> calls;
  // Runs before each disk call and fails none, so the file is inspected at each stage of the save.
  disk_.fails = [&](std::string_view call) {
    EXPECT_THAT(ReadBytes(path_), AnyOf(kOld, kNew)) << "before " << call;
    if (call != "open" && call != "read") calls.push_back(call);
    return false;
  };
  Write();
  // The contents are synced before the rename, or a power cut could leave the name on unfinished
  // data.
  EXPECT_THAT(calls, ElementsAre("write", "write", "sync", "close", "rename", "sync"));
  EXPECT_EQ(ReadBytes(path_), kNew);
  EXPECT_EQ(std::filesystem::status(path_).permissions(), std::filesystem::perms{0600});
  EXPECT_EQ(FileCount(), 1);
}

TEST_F(IniStorageTest, WhicheverStepOfASaveFailsNothingIsLost) {
  constexpr int kSteps = 8;  // Two opens, two writes, sync, close, rename, sync.
  for (int failing = 0; failing < kSteps; ++failing) {
    SCOPED_TRACE(failing);
    WriteBytes(path_, kOld);
    log_.str("");
    WaitUntil("a stamp", [&] { return Disk::Stamp(path_).has_value(); });
    Read("k");  // From here on only the save itself calls the disk.
    // Fails one call only. The counter has passed that number afterwards, so the later SaveChanges
    // meets no failure.
    disk_.fails = [step = 0, failing](std::string_view) mutable { return step++ == failing; };
    Write();

    EXPECT_FALSE(storage_.AllSaved());
    // Only the last sync comes after the rename, so only there is the new file already in place,
    // though it still counts as unsaved.
    EXPECT_EQ(ReadBytes(path_), failing == kSteps - 1 ? kNew : kOld);
    EXPECT_EQ(FileCount(), 1);
    EXPECT_EQ(Read("k"), 1);
    EXPECT_THAT(log_.str(), MatchesRegex("[^\n]*a.ini[^\n]*Input/output error\n"));

    storage_.SaveChanges();
    EXPECT_TRUE(storage_.AllSaved());
    EXPECT_EQ(ReadBytes(path_), kNew);
  }
}

TEST_F(IniStorageTest, AnUnreadableFileIsKeptAndGetsTheChangeOnceItCanBeRead) {
  WriteBytes(path_, kOld);
  disk_.FailEvery("read");
  EXPECT_EQ(Read("other"), -1);
  Write();
  Write();
  EXPECT_EQ(Read("k"), 1);
  EXPECT_EQ(ReadBytes(path_), kOld);
  // The second write fails for the same reason but adds no line to the log.
  EXPECT_EQ(std::ranges::count(log_.str(), '\n'), 1);

  disk_.Mend();
  storage_.Open("b.ini").WriteNumber("s", "k", 2);  // Any write tries again.
  // The entry "other" is still there, so the waiting change was merged into the file's real
  // contents.
  EXPECT_EQ(ReadBytes(path_), kNew);
}

TEST_F(IniStorageTest, ASaveGoesThroughALink) {
  const TemporaryFolder elsewhere;
  WriteBytes(elsewhere / "real.ini", kOld);
  std::filesystem::create_symlink(elsewhere / "real.ini", path_);
  Write();
  // A rename onto the link itself would have left the old contents here.
  EXPECT_EQ(ReadBytes(elsewhere / "real.ini"), kNew);
}

TEST_F(IniStorageTest, APipeInAFilesPlaceNeitherHangsNorIsReplaced) {
  // Opening a pipe normally waits for its other end, which nobody opens here.
  ASSERT_EQ(mkfifo(path_.c_str(), 0600), 0);
  Write();
  EXPECT_FALSE(storage_.AllSaved());
  EXPECT_TRUE(std::filesystem::is_fifo(path_));
}

}  // namespace
}  // namespace posiciones
