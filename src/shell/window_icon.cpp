/*
 * Loads the icon resource, decodes it and passes its pixels to the display.
 */
#include "shell/window_icon.h"

#include "io/resource_cache.h"
#include "io/resource_catalogue.h"
#include "io/window_icon.h"
#include "platform/display/display.h"

namespace hullcat {

void SetWindowIconFromResources() {
  MemHandle* handle = LoadResource(kResourceWindowIcon);
  if (handle == nullptr) return;
  const std::optional<WindowIcon> icon = DecodeWindowIcon(handle->data, handle->size);
  // Decoding reads handle->data, so the unlock comes after it, and also when decoding gave
  // nothing.
  UnlockHandle(handle);
  if (icon) platform::SetWindowIcon(icon->widthPx, icon->heightPx, icon->rgba.data());
}

}  // namespace hullcat
