/*
 * Checks streams over files and over bytes in memory. The file cases write known bytes to a
 * scratch directory, open a stream on them and compare the returned counts with status and
 * errorInfo. The status is the shared rule: it starts as kStreamOk, takes a code at the first
 * failure, and from then on reads return nothing. The last case shows an operation of the base
 * Stream ending the program.
 */
#include "io/stream.h"

#include <gtest/gtest.h>

#include <cstring>

#include "io/byte_stream.h"
#include "platform/host/dos_files.h"
#include "support/scratch_dir.h"
#include "support/test_exit.h"

namespace hullcat {
namespace {

using test::ScratchDir;

TEST(FileStream, ReadsAndReportsOpenFailure) {
  ScratchDir dir;
  dir.Write("data.bin", std::string("0123456789"));
  FileStream ok(dir.File("data.bin"), platform::kOpenReadOnly);
  ASSERT_EQ(ok.status, kStreamOk);
  EXPECT_GE(ok.handle, 0);
  char buffer[4];
  EXPECT_EQ(ok.Read(buffer, 4), 4);
  EXPECT_EQ(std::string(buffer, 4), "0123");

  FileStream missing(dir.File("nothing.bin"), platform::kOpenReadOnly);
  EXPECT_EQ(missing.status, kStreamOpenError);
  EXPECT_EQ(missing.errorInfo, platform::kDosFileNotFound);
  EXPECT_EQ(missing.handle, -1);
  // Here the directory itself is absent, which gives another code than a missing file in a
  // directory that exists.
  FileStream noPath(dir.File("none/x.bin"), platform::kOpenReadOnly);
  EXPECT_EQ(noPath.errorInfo, platform::kDosPathNotFound);
}

TEST(FileStream, SeekGetPosAndGetSizeKeepThePosition) {
  ScratchDir dir;
  dir.Write("data.bin", std::string("0123456789"));
  FileStream s(dir.File("data.bin"), platform::kOpenReadOnly);
  // A negative target sets no error: if it did, the sticky status would make GetPos return -1
  // instead of 0.
  s.Seek(-5);
  EXPECT_EQ(s.GetPos(), 0);
  s.Seek(7);
  EXPECT_EQ(s.GetSize(), 10);
  EXPECT_EQ(s.GetPos(), 7);
  // Reading '7' proves that the real file position, not only the reported one, survives GetSize.
  char c;
  EXPECT_EQ(s.Read(&c, 1), 1);
  EXPECT_EQ(c, '7');
}

TEST(FileStream, StatusIsSticky) {
  ScratchDir dir;
  dir.Write("data.bin", std::string("0123456789"));
  FileStream s(dir.File("data.bin"), platform::kOpenReadOnly);
  // Writing to a read-only handle fails; from then on nothing works.
  EXPECT_EQ(s.Write("x", 1), 0);
  EXPECT_EQ(s.status, kStreamWriteError);
  char buffer[4];
  EXPECT_EQ(s.Read(buffer, 4), 0);
  EXPECT_EQ(s.GetPos(), -1);
  EXPECT_EQ(s.GetSize(), -1);
  // Neither call may replace the first error code, and the file must still hold its ten bytes
  // afterwards.
  s.Seek(3);
  s.Truncate();
  EXPECT_EQ(s.status, kStreamWriteError);
  EXPECT_EQ(test::ReadFileBytes(dir.File("data.bin")), "0123456789");
}

TEST(FileStream, TruncateCutsAtThePosition) {
  ScratchDir dir;
  dir.Write("data.bin", std::string("0123456789"));
  FileStream s(dir.File("data.bin"), platform::kOpenReadWrite);
  s.Seek(4);
  s.Truncate();
  EXPECT_EQ(s.status, kStreamOk);
  EXPECT_EQ(s.GetSize(), 4);
}

TEST(ReadExact, ShortReadGivesZerosAndStatus4) {
  ScratchDir dir;
  dir.Write("data.bin", std::string("0123456789"));
  FileStream s(dir.File("data.bin"), platform::kOpenReadOnly);
  s.Seek(7);
  uint8_t buffer[8];
  // Only three bytes are left after position 7, so a request for eight falls short. The 0xAA fill
  // shows that the whole buffer is zeroed, including the places of the three bytes that could be
  // read.
  std::memset(buffer, 0xAA, sizeof buffer);
  ReadExact(s, buffer, 8);
  for (uint8_t b : buffer)
    EXPECT_EQ(b, 0);
  EXPECT_EQ(s.status, kStreamReadError);
  EXPECT_EQ(s.errorInfo, 0);
  // The stream is already in error now, yet the buffer must be zeroed again, so that a caller does
  // not take stale bytes for data.
  std::memset(buffer, 0xAA, sizeof buffer);
  ReadExact(s, buffer, 8);
  for (uint8_t b : buffer)
    EXPECT_EQ(b, 0);
  EXPECT_EQ(s.status, kStreamReadError);
}

// Names keep their whole length: a long name opens its own file and never the
// file its first characters would name; a name too long for the host is absent.
TEST(FileStream, LongNamesAreNeverCut) {
  ScratchDir dir;
  std::string levels;
  // Four levels of 61 characters make 244, and the 12 of the file name bring the path to 256
  // before the scratch directory's own part.
  for (int level = 0; level < 4; ++level)
    levels += std::string(60, 'd') + "/";
  const std::string deep = dir.MakeDir(levels);
  const std::string name = deep + "hullspec.dat";
  ASSERT_GT(name.size(), 255u);
  test::WriteFileBytes(name, "long");
  // A decoy: a stream that cut the name to 79 characters would open this file and read "cut".
  test::WriteFileBytes(name.substr(0, 79), "cut");
  FileStream s(name, platform::kOpenReadOnly);
  ASSERT_EQ(s.status, kStreamOk);
  char text[4] = {};
  ReadExact(s, text, 4);
  EXPECT_EQ(std::string(text, 4), "long");

  FileStream cut(name + "-tail", platform::kOpenReadOnly);
  EXPECT_EQ(cut.status, kStreamOpenError);
  FileStream tooLong(deep + std::string(5000, 'x'), platform::kOpenReadOnly);
  EXPECT_EQ(tooLong.status, kStreamOpenError);
}

TEST(ByteStream, ReadsWhatIsLeftAndChecksSeeks) {
  ByteStream empty(std::string_view{});
  uint8_t buffer[4] = {9, 9, 9, 9};
  // Unlike ReadExact, a plain Read that finds no data leaves the buffer alone and sets no error.
  EXPECT_EQ(empty.Read(buffer, 4), 0);
  EXPECT_EQ(buffer[0], 9);
  EXPECT_EQ(empty.status, kStreamOk);

  ByteStream bytes(std::string_view("abc"));
  EXPECT_EQ(bytes.Read(buffer, 2), 2);
  EXPECT_EQ(bytes.Read(buffer, 4), 1);
  EXPECT_EQ(buffer[0], 'c');
  // Position 3 is the end of three bytes and still a valid target; 4 is the first one refused.
  bytes.Seek(3);
  EXPECT_EQ(bytes.status, kStreamOk);
  bytes.Seek(4);
  EXPECT_EQ(bytes.status, kStreamSeekError);
  bytes.Seek(0);
  EXPECT_EQ(bytes.Read(buffer, 1), 0);  // the error is sticky
}

TEST(Stream, AbstractOperationEndsWith255) {
  Stream abstract;
  auto result = test::ExpectProgramExit([&] { abstract.Truncate(); });
  EXPECT_EQ(result.code, 255);
  EXPECT_EQ(result.output, "Objects: Call to abstract method.\n");
}

}  // namespace
}  // namespace hullcat
