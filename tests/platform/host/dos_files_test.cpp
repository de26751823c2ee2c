#include "platform/host/dos_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/scratch_dir.h"

namespace hullcat::platform {
namespace {

using test::ScratchDir;

TEST(HostPath, ResolvesEachComponentWithoutRegardToCase) {
  ScratchDir dir;
  dir.MakeDir("Game");
  dir.Write("Game/HullSpec.DAT", std::string("x"));
  EXPECT_EQ(HostPath(dir.path() + "GAME\\hullspec.dat"), dir.path() + "Game/HullSpec.DAT");
  EXPECT_EQ(HostPath(dir.path() + "game//HULLSPEC.dat"), dir.path() + "Game/HullSpec.DAT");
  // A name that matches nothing stays as given, so that opening it fails.
  EXPECT_EQ(HostPath(dir.path() + "GAME/none.dat"), dir.path() + "Game/none.dat");
  // The directory spelled as it exists: the whole name, or the last component alone,
  // is looked up; a file in a directory's place, a trailing separator and a last
  // "." go the long way and come out the same.
  const struct {
    std::string name, path;
  } cases[] = {
      {"Game/HullSpec.DAT", "Game/HullSpec.DAT"},
      {"Game/hullspec.dat", "Game/HullSpec.DAT"},
      {"Game/none.dat", "Game/none.dat"},
      {"Game/hullspec.dat/x", "Game/HullSpec.DAT/x"},
      {"game\\", "Game/"},
      {"game/.", "Game/."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(HostPath(dir.path() + c.name), dir.path() + c.path) << c.name;
}

TEST(HostPath, ExactMatchWinsThenFirstInByteOrder) {
  ScratchDir dir;
  dir.Write("abc", std::string("1"));
  dir.Write("ABC", std::string("2"));
  dir.Write("Abc", std::string("3"));
  EXPECT_EQ(HostPath(dir.path() + "abc"), dir.path() + "abc");
  EXPECT_EQ(HostPath(dir.path() + "aBc"), dir.path() + "ABC");
}

// A directory listed for a search without regard to case is listed again once it
// has changed, whoever changed it; the program's own deletion forgets the listings.
TEST(HostPath, SearchesSeeChangesToTheDirectory) {
  for (const bool old : {true, false}) {
    SCOPED_TRACE(old ? "directory last changed long ago" : "directory just changed");
    ForgetDirectoryListings();
    ScratchDir dir;
    dir.MakeDir("game");
    const std::string game = dir.path() + "game";
    const auto age = [&] {
      if (!old) return;
      const timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
      ASSERT_EQ(utimensat(AT_FDCWD, game.c_str(), past, 0), 0);
    };
    age();
    EXPECT_EQ(HostPath(game + "/hullspec.dat"), game + "/hullspec.dat");
    dir.Write("game/HULLSPEC.DAT", std::string("x"));
    EXPECT_EQ(HostPath(game + "/hullspec.dat"), game + "/HULLSPEC.DAT");
    age();
    EXPECT_EQ(HostPath(game + "/hullspec.dat"), game + "/HULLSPEC.DAT");
    EXPECT_EQ(HostPath(game + "/Hullspec.dat"), game + "/HULLSPEC.DAT");
    // Renamed by someone else: the same entries but for the one name.
    ASSERT_EQ(rename((game + "/HULLSPEC.DAT").c_str(), (game + "/HullSpec.dat").c_str()), 0);
    EXPECT_EQ(HostPath(game + "/hullspec.dat"), game + "/HullSpec.dat");
    int16_t handle = -1;
    EXPECT_EQ(DosOpen(game + "/HULLSPEC.DAT", kOpenReadOnly, &handle), kDosOk);
    DosClose(handle);
    EXPECT_EQ(DosDelete(game + "/hullspec.DAT"), kDosOk);
    EXPECT_EQ(DosOpen(game + "/hullspec.dat", kOpenReadOnly, &handle), kDosFileNotFound);
  }
}

TEST(DosFiles, AttributesAndErrors) {
  ScratchDir dir;
  dir.Write("file.txt", std::string("x"));
  uint16_t attributes = 0;
  EXPECT_EQ(DosGetAttributes(dir.path() + ".", &attributes), kDosOk);
  EXPECT_NE(attributes & kAttrDirectory, 0);
  EXPECT_EQ(DosGetAttributes(dir.path() + "FILE.TXT", &attributes), kDosOk);
  EXPECT_EQ(attributes & kAttrDirectory, 0);
  EXPECT_EQ(DosGetAttributes(dir.path() + "missing", &attributes), kDosFileNotFound);
  EXPECT_EQ(DosGetAttributes(dir.path() + "missing/x", &attributes), kDosPathNotFound);
  EXPECT_EQ(DosGetAttributes(dir.path() + "file.txt/.", &attributes), kDosPathNotFound);
  int16_t handle = 0;
  EXPECT_EQ(DosOpen(dir.path(), kOpenReadOnly, &handle), kDosAccessDenied);
  EXPECT_EQ(handle, -1);
}

// Only regular files open (after following links): a FIFO would block the open and
// a device such as /dev/zero never ends, so both count as files that cannot be
// opened, as a directory does.
TEST(DosFiles, OnlyRegularFilesOpen) {
  ScratchDir dir;
  dir.Write("plain.txt", std::string("x"));
  ASSERT_EQ(mkfifo(dir.File("pipe").c_str(), 0600), 0);
  ASSERT_EQ(symlink("/dev/zero", dir.File("zero.txt").c_str()), 0);
  ASSERT_EQ(symlink(dir.File("plain.txt").c_str(), dir.File("link.txt").c_str()), 0);
  dir.MakeDir("sub");
  struct Case {
    const char* name;
    int16_t result;
  };
  for (const Case& c :
       {Case{"plain.txt", kDosOk}, Case{"link.txt", kDosOk}, Case{"pipe", kDosAccessDenied},
        Case{"zero.txt", kDosAccessDenied}, Case{"sub", kDosAccessDenied}}) {
    int16_t handle = -1;
    EXPECT_EQ(DosOpen(dir.File(c.name), kOpenReadOnly, &handle), c.result) << c.name;
    EXPECT_EQ(handle >= 0, c.result == kDosOk) << c.name;
    if (handle >= 0) {
      char byte = 0;
      uint16_t got = 0;
      EXPECT_EQ(DosRead(handle, &byte, 1, &got), kDosOk) << c.name;
      EXPECT_EQ(byte, 'x') << c.name;
      DosClose(handle);
    }
  }
}

TEST(DosFiles, DeleteRemovesOnlyFiles) {
  ScratchDir dir;
  dir.Write("Friday.Dat", std::string("x"));
  dir.MakeDir("sub");
  EXPECT_EQ(DosDelete(dir.path() + "FRIDAY.DAT"), kDosOk);
  EXPECT_FALSE(dir.Exists("Friday.Dat"));
  EXPECT_EQ(DosDelete(dir.path() + "FRIDAY.DAT"), kDosFileNotFound);
  EXPECT_EQ(DosDelete(dir.path() + "sub"), kDosAccessDenied);
  EXPECT_TRUE(dir.Exists("sub"));
}

TEST(DosFiles, ErrnoMapping) {
  EXPECT_EQ(DosErrorFromErrno(ENOENT), kDosFileNotFound);
  EXPECT_EQ(DosErrorFromErrno(ENOTDIR), kDosPathNotFound);
  EXPECT_EQ(DosErrorFromErrno(EMFILE), kDosTooManyOpenFiles);
  EXPECT_EQ(DosErrorFromErrno(EACCES), kDosAccessDenied);
  EXPECT_EQ(DosErrorFromErrno(EBADF), kDosInvalidHandle);
}

}  // namespace
}  // namespace hullcat::platform
