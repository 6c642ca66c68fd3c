// The save file: kept across runs only when saved, replaced whole, never left half written,
// and a file that cannot be read is never overwritten.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include "engine/file_store.h"
#include "engine/save_format.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class FileStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::path(::testing::TempDir()) /
              ("risveglio-file-store-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    path_ = (folder_ / "partita.save").string();
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Contents() const {
    std::ifstream in(path_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void Write(std::string_view text) const { std::ofstream(path_, std::ios::binary) << text; }
  // The temporary files beside the save, by name.
  std::vector<std::string> Temporaries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("partita.save.tmp")) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path folder_;
  std::string path_;
};

TEST_F(FileStoreTest, OnlyWhatWasSavedOutlivesTheStore) {
  {
    FileStore store(path_);
    EXPECT_TRUE(store.Entries().empty());
    store.SetString("LINGUA", "ENG");
    store.SetInt("GIORNO", 30);
    store.SetFloat("aria", 19.95f);
    store.Save();
    EXPECT_EQ(store.error(), "");
    store.SetInt("GIORNO", 31);  // quitting before the next save
  }
  FileStore again(path_);
  EXPECT_EQ(again.Entries(),
            (platform::Settings{{"GIORNO", 30}, {"LINGUA", std::string("ENG")}, {"aria", 19.95f}}));
  EXPECT_EQ(Contents(), EncodeSave(again.Entries()));
  EXPECT_TRUE(Temporaries().empty());

  again.DeleteAll();
  again.Save();
  EXPECT_TRUE(FileStore(path_).Entries().empty());
}

// A file that is there but is no save this game can read may be a later version's, or the
// player's only copy of a game: it stays byte for byte, and the game plays on in memory.
TEST_F(FileStoreTest, AnUnreadableSaveIsLeftByteForByteAndTheGamePlaysInMemory) {
  const std::string cases[] = {
      "\x7f"
      "ELF garbage",
      "risveglio-save 1\n\"aria\" float 2",           // cut
      "risveglio-save 2\n\"aria\" float 2\nend 1\n",  // a later version's
      EncodeSave({{"a", std::string(kLargestSave, 'a')}}),
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text.substr(0, 40));
    Write(text);
    FileStore store(path_);
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_NE(store.error(), "");
    store.SetInt("GIORNO", 1);
    store.Save();
    EXPECT_NE(store.error(), "");
    EXPECT_EQ(store.GetInt("GIORNO", 0), 1);
    EXPECT_TRUE(Contents() == text);
    EXPECT_TRUE(Temporaries().empty());
  }
  fs::remove(path_);
  fs::create_directory(path_);  // not even a file
  FileStore folder(path_);
  folder.Save();
  EXPECT_NE(folder.error(), "");
  EXPECT_TRUE(fs::is_directory(path_));
}

TEST_F(FileStoreTest, NoFileOrAnEmptyOneIsANewGameThatSaves) {
  for (bool empty : {false, true}) {
    fs::remove(path_);
    if (empty) Write("");
    FileStore store(path_);
    EXPECT_EQ(store.error(), "");
    store.SetInt("GIORNO", 1);
    store.Save();
    EXPECT_EQ(store.error(), "");
    EXPECT_EQ(FileStore(path_).GetInt("GIORNO", 0), 1);
  }
}

TEST_F(FileStoreTest, ASaveThatFailsLeavesThePreviousSaveWhole) {
  FileStore store(path_);
  store.SetInt("GIORNO", 5);
  store.Save();
  const std::string before = Contents();

  // The folder is moved away and a file put in its place: nothing can be written there.
  const fs::path away = folder_.string() + "-away";
  fs::rename(folder_, away);
  std::ofstream(folder_) << "not a folder";
  store.SetInt("GIORNO", 6);
  store.Save();
  EXPECT_NE(store.error(), "");
  EXPECT_EQ(store.GetInt("GIORNO", 0), 6);  // the game goes on with what it has
  fs::remove(folder_);
  fs::rename(away, folder_);
  EXPECT_EQ(Contents(), before);
  EXPECT_TRUE(Temporaries().empty());

  store.Save();
  EXPECT_EQ(store.error(), "");
  EXPECT_EQ(FileStore(path_).GetInt("GIORNO", 0), 6);
}

// Under a file-size limit the write fails instead of ending the game: it is reported, the
// half-written save removed and the previous one kept.
TEST_F(FileStoreTest, AFileSizeLimitIsReportedAndLeavesThePreviousSaveWhole) {
  {
    FileStore store(path_);
    store.SetInt("GIORNO", 5);
    store.Save();
  }
  const std::string before = Contents();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit limit = {1024, 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    FileStore store(path_);
    store.SetString("giant", std::string(4000, 'x'));
    store.Save();
    ::_exit(store.error().find("File too large") != std::string::npos ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Contents(), before);
  EXPECT_TRUE(Temporaries().empty());
}

// What is not a save is refused before it is read: no memory taken for a giant file, no wait
// on a pipe, nothing read from a device that never ends, no link followed.
TEST_F(FileStoreTest, WhatIsNoSaveFileIsRefusedUnread) {
  const std::string pipe = (folder_ / "pipe").string(), giant = (folder_ / "giant").string();
  const std::string link = (folder_ / "link").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  std::ofstream(giant).close();
  fs::resize_file(giant, std::uintmax_t(3) << 30);  // sparse: 3 GiB of nothing on the disk
  {
    FileStore store(path_);
    store.SetInt("GIORNO", 7);
    store.Save();
  }
  fs::create_symlink(path_, link);
  const std::string before = Contents();
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  const long peak = usage.ru_maxrss;
  for (const std::string& path : {giant, pipe, std::string("/dev/zero"), link}) {
    SCOPED_TRACE(path);
    FileStore store(path);
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_NE(store.error(), "");
    store.Save();
  }
  ::getrusage(RUSAGE_SELF, &usage);
  EXPECT_LT(usage.ru_maxrss - peak, 64 * 1024) << "KiB more at the peak";
  EXPECT_EQ(fs::file_size(giant), std::uintmax_t(3) << 30);
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Contents(), before);
}

// A temporary name someone planted beside the save is never written through, and what a
// killed save left behind is cleared by the next start.
TEST_F(FileStoreTest, TemporaryFilesAreTheStoresOwnAndNeverOutliveAStart) {
  const std::string victim = (folder_ / "victim").string();
  std::ofstream(victim) << "someone else's";
  for (const char* name : {".tmp", ".tmp-1"}) fs::create_symlink(victim, path_ + name);
  std::ofstream(path_ + ".tmp-42") << "half a save";  // a save killed halfway
  FileStore store(path_);
  EXPECT_EQ(Temporaries(), (std::vector<std::string>{"partita.save.tmp", "partita.save.tmp-1"}));
  store.SetInt("GIORNO", 3);
  store.Save();
  EXPECT_EQ(store.error(), "");
  EXPECT_EQ(FileStore(path_).GetInt("GIORNO", 0), 3);
  std::ifstream in(victim);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "someone else's");
  EXPECT_EQ(Temporaries(), (std::vector<std::string>{"partita.save.tmp", "partita.save.tmp-1"}));
  for (const char* name : {".tmp", ".tmp-1"}) EXPECT_TRUE(fs::is_symlink(path_ + name));
}

// Save number n holds n in every key, so a file that mixed two saves would show two numbers.
void Fill(FileStore& store, int n) {
  for (int key = 0; key < 40; ++key) {
    store.SetInt("int" + std::to_string(key), n);
    store.SetFloat("float" + std::to_string(key), float(n) + 0.5f);
    store.SetString("string" + std::to_string(key),
                    std::string(200, static_cast<char>('a' + key % 26)) + std::to_string(n));
  }
  store.SetInt("n", n);
}

TEST_F(FileStoreTest, KillingTheGameWhileItSavesNeverLeavesAHalfSave) {
  {
    FileStore first(path_);
    Fill(first, 0);
    first.Save();
  }
  std::mt19937 random(12345);
  int last = 0;
  for (int round = 0; round < 25; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Saves as fast as it can; bounded, in case the parent never comes to kill it.
      FileStore store(path_);
      for (int n = last + 1; n < last + 2000; ++n) {
        Fill(store, n);
        store.Save();
      }
      ::_exit(0);
    }
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 40000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);

    FileStore reopened(path_);
    ASSERT_TRUE(Temporaries().empty()) << "round " << round;
    const platform::Settings settings = reopened.Entries();
    ASSERT_EQ(settings.size(), 121u) << "round " << round;
    const int n = reopened.GetInt("n", -1);
    ASSERT_GE(n, last) << "round " << round;
    FileStore expected(path_ + ".expected");
    Fill(expected, n);
    ASSERT_EQ(settings, expected.Entries()) << "round " << round;
    last = n;
  }
}

}  // namespace
}  // namespace engine
