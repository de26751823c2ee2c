#include "export/hull_picture_png.h"

#include "graphics/picture_rgb.h"
#include "io/fatal_error.h"
#include "io/resource_cache.h"
#include "io/resource_catalogue.h"
#include "platform/host/png_writer.h"

namespace hullcat::exporting {

namespace {

// The resource, or nullptr when the resource files do not hold it. One that is there
// but cannot be had ends the export: a page without it would not be the whole list.
MemHandle* LoadOrMissing(int id) {
  MemHandle* handle = LoadResource(static_cast<uint16_t>(id));
  if (handle != nullptr) return handle;
  switch (LastResourceFailure()) {
    case ResourceFailure::kNoMemory:
      FatalError("Out of memory");
    case ResourceFailure::kReadError:
      FatalError("Can't read resource file.");
    case ResourceFailure::kNone:
    case ResourceFailure::kMissing:
      break;
  }
  return nullptr;
}

}  // namespace

std::string HullPicturePng(int resourceId) {
  if (resourceId <= 0 || resourceId > UINT16_MAX) return {};
  MemHandle* handle = nullptr;
  if (resourceId + kPicture256Offset <= UINT16_MAX)
    handle = LoadOrMissing(resourceId + kPicture256Offset);
  if (handle == nullptr) handle = LoadOrMissing(resourceId);
  if (handle == nullptr) return {};
  RgbPicture picture;
  const bool decoded = PictureToRgb(Picture{handle->data, handle->size}, picture);
  UnlockHandle(handle);
  if (!decoded) return {};
  const std::string png = platform::EncodeRgbPng(picture.width, picture.height, picture.rgb.data());
  if (png.empty()) FatalError("Out of memory");
  return png;
}

}  // namespace hullcat::exporting
