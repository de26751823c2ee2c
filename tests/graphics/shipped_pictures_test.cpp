// The pictures the build makes: every hull picture in both forms, the tiles and the
// title file, as the program will read them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/picture.h"
#include "graphics/tile_image.h"
#include "graphics/title_picture.h"
#include "io/io_state.h"
#include "io/resource_cache.h"
#include "io/resource_file.h"
#include "platform/host/dos_files.h"
#include "support/scratch_dir.h"

namespace hullcat {
namespace {

const std::string kBuildDir = HULLCAT_BUILD_DIR;

// Opens the built resource file into the global io.theResources for each test, which is where
// LoadResource and the tile test find it.
class ShippedPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    io.theResources =
        ResourceFile::Open(new FileStream(kBuildDir + "/HULLCAT.RES", platform::kOpenReadOnly));
    ASSERT_NE(io.theResources, nullptr);
  }
  // Handles are released while the resource file still exists. The pointer is then cleared so that
  // no later test sees a deleted object; deleting it is also harmless if opening failed and it is
  // null.
  void TearDown() override {
    ReleaseHandles();
    delete io.theResources;
    io.theResources = nullptr;
  }
};

TEST_F(ShippedPictures, EveryHullPictureInBothForms) {
  std::vector<int> numbers;
  for (int p = 1; p <= 103; ++p)
    numbers.push_back(p);
  // These two lie outside the run from 1 to 103, which makes 105 pictures and 210 resources.
  numbers.push_back(152);
  numbers.push_back(153);
  for (int number : numbers) {
    for (bool form256 : {false, true}) {
      // Picture 1 is resource 1001 in sixteen colours and 21001 in 256; the highest id, 21153,
      // still fits 16 bits.
      int id = number + 1000 + (form256 ? 20000 : 0);
      MemHandle* handle = LoadResource(static_cast<uint16_t>(id));
      ASSERT_NE(handle, nullptr) << id;
      PictureLayout layout;
      ASSERT_TRUE(ParsePicture(Picture{handle->data, handle->size}, true, layout)) << id;
      EXPECT_EQ(layout.colors256, form256) << id;
      EXPECT_EQ(layout.width, 105) << id;
      EXPECT_EQ(layout.height, 93) << id;
      // 256 colours: black or the picture's own colours at 192..255.
      if (form256) {
        for (int i = 0; i < layout.rowBytes * layout.height; ++i) {
          uint8_t v = layout.rows[i];
          ASSERT_TRUE(v == 0 || v >= 192) << id << " pixel " << i << " is " << int(v);
        }
      }
      // The handle stays locked until the last look at layout.rows, which was parsed from its
      // data.
      UnlockHandle(handle);
    }
  }
}

TEST_F(ShippedPictures, TilesStayInTheirRamps) {
  struct Case {
    uint16_t id;
    int low, high;
  };
  for (const Case& c : std::vector<Case>{{4500, 50, 55}, {4501, 49, 54}}) {
    // LoadTileImage is given no id; it reads from wherever Select has placed the stream.
    ASSERT_TRUE(io.theResources->Select(c.id)) << c.id;
    TileImage* tile = nullptr;
    LoadTileImage(*io.theResources, tile);
    ASSERT_NE(tile, nullptr) << c.id;
    EXPECT_EQ(TileWidth(tile), 64);
    EXPECT_EQ(TileHeight(tile), 64);
    for (int i = 0; i < 64 * 64; ++i) {
      ASSERT_GE(TilePixels(tile)[i], c.low) << c.id << " pixel " << i;
      ASSERT_LE(TilePixels(tile)[i], c.high) << c.id << " pixel " << i;
    }
    FreeTileImage(tile);
  }
}

TEST(ShippedTitle, DecodesToOnePictureAndItsPalette) {
  std::string file = test::ReadFileBytes(kBuildDir + "/title.vn");
  // ShowTitlePicture refuses a file larger than one memory block, as the 70000-byte case in
  // title_picture_test.cpp shows.
  EXPECT_LT(file.size(), 65536u);
  std::vector<uint8_t> out(kTitleImageBytes);
  // The decoder also counts bytes that no longer fit the buffer, so equality rules out a file that
  // is too long as well as one that is too short.
  EXPECT_EQ(DecodeTitleBlocks(reinterpret_cast<const uint8_t*>(file.data()), file.size(),
                              out.data(), out.size()),
            kTitleImageBytes);
}

}  // namespace
}  // namespace hullcat
