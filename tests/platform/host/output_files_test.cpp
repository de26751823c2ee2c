/*
 * Checks that writing a whole file either leaves exactly the new bytes under its name or returns a
 * message and leaves the directory as it was. Names lists the directory afterwards, so that a
 * stray file would make the comparison fail.
 */
#include "platform/host/output_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/scratch_dir.h"

namespace hullcat::platform {
namespace {

// The names in the directory, so that a temporary file left behind shows.
std::vector<std::string> Names(const test::ScratchDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    names.push_back(entry.path().filename().string());
  // A directory iterator gives its entries in no fixed order, so they are sorted before being
  // compared.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(WholeFile, NewAndReplacedFilesHoldJustTheNewBytes) {
  test::ScratchDir dir;
  const std::string path = dir.File("ships.csv");
  EXPECT_EQ(WriteWholeFile(path, "first, longer\n"), std::nullopt);
  EXPECT_EQ(test::ReadFileBytes(path), "first, longer\n");

  // A file that was there keeps its permission bits.
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  // The new text is shorter than the old, so a leftover tail of the first one would show.
  EXPECT_EQ(WriteWholeFile(path, "second"), std::nullopt);
  EXPECT_EQ(test::ReadFileBytes(path), "second");
  struct stat info;
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  // The mask drops the file type bits that st_mode also holds.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(Names(dir), std::vector<std::string>{"ships.csv"});
}

TEST(WholeFile, FailuresSayWhyAndLeaveNothingBehind) {
  test::ScratchDir dir;
  dir.Write("plain", "kept");
  dir.MakeDir("folder");
  struct Case {
    std::string path, says;
  };
  // The target's parent is missing or is a plain file, or the target itself is a directory or an
  // empty name.
  for (const Case& c : std::vector<Case>{
           {dir.File("missing/ships.csv"), "No such file or directory"},
           {dir.File("plain/ships.csv"), "Not a directory"},
           {dir.File("folder"), "Is a directory"},
           {dir.File("folder/"), "Is a directory"},
           {"", "No such file or directory"},
       }) {
    const auto error = WriteWholeFile(c.path, "bytes");
    ASSERT_TRUE(error.has_value()) << c.path;
    EXPECT_EQ(*error, "cannot write '" + c.path + "': " + c.says);
  }
  EXPECT_EQ(test::ReadFileBytes(dir.File("plain")), "kept");
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"folder", "plain"}));
  EXPECT_TRUE(std::filesystem::is_empty(dir.File("folder")));
}

}  // namespace
}  // namespace hullcat::platform
