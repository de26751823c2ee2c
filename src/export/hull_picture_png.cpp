#include "export/hull_picture_png.h"

#include "graphics/picture_rgb.h"
#include "io/resource_cache.h"
#include "io/resource_catalogue.h"
#include "platform/host/png_writer.h"

namespace hullcat::exporting {

std::string HullPicturePng(int resourceId) {
  if (resourceId <= 0 || resourceId > UINT16_MAX) return {};
  MemHandle* handle = nullptr;
  if (resourceId + kPicture256Offset <= UINT16_MAX)
    handle = LoadResource(static_cast<uint16_t>(resourceId + kPicture256Offset));
  if (handle == nullptr) handle = LoadResource(static_cast<uint16_t>(resourceId));
  if (handle == nullptr) return {};
  RgbPicture picture;
  const bool decoded = PictureToRgb(Picture{handle->data, handle->size}, picture);
  UnlockHandle(handle);
  if (!decoded) return {};
  return platform::EncodeRgbPng(picture.width, picture.height, picture.rgb.data());
}

}  // namespace hullcat::exporting
