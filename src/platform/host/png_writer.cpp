/*
 * Encodes 8-bit pixels with libpng, either into a file (WritePng) or into a string (EncodeRgbPng).
 * Both create the two libpng structures, set the error jump, choose the output, then write header,
 * rows and end in that order. An error inside libpng jumps back to the setjmp, whose branch frees
 * the structures and reports failure.
 */
#include "platform/host/png_writer.h"

#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

namespace hullcat::platform {

namespace {

// 8-bit pixels of 3 (RGB) or 4 (RGBA) bytes.
bool WritePng(const std::string& path, int width, int height, const uint8_t* pixels, int channels) {
  // Checked before the file is opened, since opening empties an existing one.
  if (width <= 0 || height <= 0) return false;
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (png == nullptr || info == nullptr) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    // Rows lie without padding; size_t keeps the offset from overflowing an int, as at row 30000
    // of an RGBA picture 30000 wide (3,600,000,000).
    png_write_row(png, const_cast<png_bytep>(pixels + static_cast<size_t>(y) * width * channels));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may be written only here, so a full disk can show up as a failing fclose.
  return std::fclose(file) == 0;
}

// libpng hands over its output piece by piece; the I/O pointer is the string given to
// png_set_write_fn.
void AppendToString(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), length);
}

// With a null flush function libpng would use its own, which treats the I/O pointer as a FILE.
void FlushNothing(png_structp) {}

}  // namespace

bool WriteRgbPng(const std::string& path, int width, int height, const uint8_t* rgb) {
  return WritePng(path, width, height, rgb, 3);
}

bool WriteRgbaPng(const std::string& path, int width, int height, const uint8_t* rgba) {
  return WritePng(path, width, height, rgba, 4);
}

std::string EncodeRgbPng(int width, int height, const uint8_t* rgb) {
  std::string bytes;
  if (width <= 0 || height <= 0) return bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (png == nullptr || info == nullptr) {
    png_destroy_write_struct(&png, &info);
    return bytes;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    // Part of the picture may be there already, and an empty result is the sign of failure.
    bytes.clear();
    return bytes;
  }
  png_set_write_fn(png, &bytes, AppendToString, FlushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    png_write_row(png, const_cast<png_bytep>(rgb + static_cast<size_t>(y) * width * 3));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

bool WriteFramePng(const std::string& path, const Frame& frame) {
  if (frame.rgb.empty()) return false;
  return WriteRgbPng(path, frame.width, frame.height, frame.rgb.data());
}

}  // namespace hullcat::platform
