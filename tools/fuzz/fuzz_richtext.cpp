// Rich-text markup from the server: any bytes must parse, lay out, draw and
// answer taps without a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ClientCore/time/TimeManager.h"
#include "Platform/core/AutoreleasePool.h"
#include "Platform/render/DrawContext.h"
#include "Platform/render/DrawList.h"
#include "VKControls/richtext/RichTextMarkup.h"
#include "VKControls/richtext/VRichText.h"

// A fresh control for each input is taken through caption, layout, drawing, a drag and a key
// press, after the time manager has been initialised once per process. The same bytes are then set
// again by way of neutraliseMarkup.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool started = TimeManager::singleton()->Init();
  (void)started;
  std::string markup(reinterpret_cast<const char*>(data), size);
  platform::Ref<VRichText> text = VRichText::create();
  text->setContentSize(platform::Size{300, 120});
  text->setCaption(markup);
  text->autoSize();
  // Puts back the fixed box after autoSize, so that drawing and the touch points work against a
  // known size.
  text->setContentSize(platform::Size{300, 120});
  platform::DrawList drawn;
  platform::DrawContext::current().begin(&drawn);
  text->visit();
  platform::DrawContext::current().end();
  text->onTouchBegan(platform::Point{10, 100});
  text->onTouchMove(platform::Point{10, 60});
  text->onTouchEnd(platform::Point{10, 60});
  text->onNavigate(VKEY_DOWN);
  text->setCaption(neutraliseMarkup(markup));
  // The reference goes before the pool is drained, so objects held only by the pool do not pile up
  // across inputs.
  text.reset();
  platform::AutoreleasePool::current().drain();
  return 0;
}
