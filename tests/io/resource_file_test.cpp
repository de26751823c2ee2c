#include "io/resource_file.h"

#include <gtest/gtest.h>

#include "support/injected_fault.h"
#include "support/resource_fixture.h"

namespace hullcat {
namespace {

using test::Bytes;
using test::ScratchDir;
using test::ToBytes;

std::string ReadSelected(ResourceFile& r) {
  std::string out(static_cast<size_t>(r.GetSize()), '\0');
  ReadExact(r, out.data(), static_cast<uint16_t>(out.size()));
  return out;
}

TEST(ResourceFile, FirstEntryWithANumberWins) {
  ScratchDir dir;
  // Two entries with number 7, the first one pointing at "first".
  Bytes file;
  tools::PutU16(file, 0);
  tools::PutU32(file, 8 + 11);
  tools::PutU16(file, 2);
  for (char c : std::string("firstsecond"))
    file.push_back(static_cast<uint8_t>(c));
  for (auto [offset, size] : {std::pair{8u, 5u}, std::pair{13u, 6u}}) {
    tools::PutU16(file, 7);
    tools::PutU32(file, offset);
    tools::PutU32(file, size);
  }
  dir.Write("dup.res", file);
  ResourceFile* r = ResourceFile::Open(new FileStream(dir.File("dup.res"), 0x3D00));
  ASSERT_NE(r, nullptr);
  ASSERT_TRUE(r->Select(7));
  EXPECT_EQ(ReadSelected(*r), "first");
  delete r;
}

TEST(ResourceFile, ChainLooksFurtherDown) {
  ScratchDir dir;
  ResourceFile* head = test::OpenTestResources(dir, "a.res", {{1, ToBytes("head")}});
  ResourceFile* tail =
      test::OpenTestResources(dir, "b.res", {{1, ToBytes("tail")}, {2, ToBytes("only in tail")}});
  ResourceFile* empty = test::OpenTestResources(dir, "c.res", {});
  ASSERT_TRUE(head && tail && empty);
  empty->Append(head);
  head->Append(tail);
  ASSERT_TRUE(empty->Select(1));
  EXPECT_EQ(ReadSelected(*empty), "head");
  ASSERT_TRUE(empty->Select(2));
  EXPECT_EQ(empty->GetSize(), 12);
  EXPECT_EQ(empty->GetPos(), 0);
  EXPECT_EQ(ReadSelected(*empty), "only in tail");
  EXPECT_FALSE(empty->Select(3));
  delete empty;  // destroys the whole chain
}

TEST(ResourceFile, SeekAndGetPosAreRelativeToTheResource) {
  ScratchDir dir;
  ResourceFile* r =
      test::OpenTestResources(dir, "a.res", {{1, ToBytes("xx")}, {2, ToBytes("0123456789abcdef")}});
  ASSERT_TRUE(r->Select(2));
  EXPECT_EQ(r->GetPos(), 0);
  r->Seek(10);
  EXPECT_EQ(r->GetPos(), 10);
  char c;
  r->Read(&c, 1);
  EXPECT_EQ(c, 'a');
  delete r;
}

TEST(ResourceFile, DamagedDirectoryGivesZerosNotOverreads) {
  ScratchDir dir;
  Bytes file;
  tools::PutU16(file, 0);
  tools::PutU32(file, 8);
  tools::PutU16(file, 3);
  // Past the end of the file; a negative offset; a huge size.
  for (auto [offset, size] :
       {std::pair{100000u, 4u}, std::pair{0xFFFFFFF0u, 4u}, std::pair{8u, 0x7FFFFFFFu}}) {
    tools::PutU16(file, static_cast<uint16_t>(file.size()));
    tools::PutU32(file, offset);
    tools::PutU32(file, size);
  }
  dir.Write("bad.res", file);
  ResourceFile* r = ResourceFile::Open(new FileStream(dir.File("bad.res"), 0x3D00));
  ASSERT_NE(r, nullptr);
  // Past the end: zeros.
  ASSERT_TRUE(r->Select(8));
  uint8_t buffer[4] = {1, 2, 3, 4};
  ReadExact(*r, buffer, 4);
  EXPECT_EQ(buffer[0] | buffer[1] | buffer[2] | buffer[3], 0);
  // A negative offset seeks to the file's start (a negative position counts as 0).
  ASSERT_TRUE(r->Select(18));
  EXPECT_EQ(r->Read(buffer, 4), 4);
  // A huge size is reported as it stands; the cache refuses to load it.
  ASSERT_TRUE(r->Select(28));
  EXPECT_EQ(r->GetSize(), 0x7FFFFFFF);
  delete r;
}

TEST(ResourceFile, ShortOrOversizedHeader) {
  ScratchDir dir;
  dir.Write("short.res", std::string("\x01\x02"));
  ResourceFile* r = ResourceFile::Open(new FileStream(dir.File("short.res"), 0x3D00));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->count, 0);
  EXPECT_FALSE(r->Select(1));
  delete r;
  // More entries than one 16-bit directory read can hold.
  Bytes file;
  tools::PutU16(file, 0);
  tools::PutU32(file, 8);
  tools::PutU16(file, 60000);
  dir.Write("huge.res", file);
  EXPECT_EQ(ResourceFile::Open(new FileStream(dir.File("huge.res"), 0x3D00)), nullptr);
}

// A header or directory that the host failed to read is no directory of zeros:
// there is no resource file. A failed read of a resource shows on the resource
// file with the host's error, as on the file it came from.
TEST(ResourceFile, AFailedReadOfTheFileIsNoResourceFile) {
  ScratchDir dir;
  dir.Write("three.res", tools::BuildResourceFile({{1, ToBytes("one")}, {2, ToBytes("two")}}));
  for (uint32_t failedRead : {1u, 2u}) {
    SCOPED_TRACE(failedRead == 1 ? "header" : "directory");
    const test::InjectedFault fault(platform::FaultKind::kRead, failedRead);
    ResourceFailure why = ResourceFailure::kNone;
    EXPECT_EQ(ResourceFile::Open(new FileStream(dir.File("three.res"), 0x3D00), &why), nullptr);
    EXPECT_EQ(why, ResourceFailure::kReadError);
  }
  ResourceFile* r = ResourceFile::Open(new FileStream(dir.File("three.res"), 0x3D00));
  ASSERT_NE(r, nullptr);
  ASSERT_TRUE(r->Select(2));
  {
    const test::InjectedFault fault(platform::FaultKind::kRead, 1);
    char bytes[3] = {};
    ReadExact(*r, bytes, 3);
    EXPECT_TRUE(HostFailed(*r));
  }
  ASSERT_TRUE(r->Select(2));
  EXPECT_EQ(ReadSelected(*r), "two");
  delete r;
}

}  // namespace
}  // namespace hullcat
