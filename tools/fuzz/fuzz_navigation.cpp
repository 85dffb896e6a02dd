// Navigation layout files: any bytes must load and activate, and the D-pad
// must find its way or stop, without a crash or an endless search.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/core/AutoreleasePool.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/navigation/NavigationFile.h"

namespace {

const char* const kNames[] = {"btnA", "btnB", "btnC", "list", "btnClose", "Main"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string content(reinterpret_cast<const char*>(data), size);
  VControl::AllowNavigate = true;
  platform::Ref<VUIManager> layer = VUIManager::create();
  layer->setInControl(true);
  std::vector<platform::Ref<VControl>> controls;
  for (std::size_t i = 0; i < sizeof kNames / sizeof kNames[0]; ++i) {
    platform::Ref<VControl> control = VControl::create();
    // Some hidden, some disabled, so that searches pass over them.
    control->setVisible(data != nullptr && size > i ? (data[i] & 1) != 0 : true);
    control->setEnabled(data != nullptr && size > i ? (data[i] & 2) != 0 : true);
    layer->addControl(control);
    layer->RegisterControl(kNames[i], control);
    controls.push_back(control);
  }
  layer->loadLayoutText(content);
  for (const char* name : kNames) {
    if (layer->useLayout(name)) {
      for (int key = VKEY_BACK; key <= VKEY_DOWN; ++key) {
        layer->onKey(key);
      }
    }
  }
  layer->setInControl(false);
  VControl::FocusControl.reset();
  controls.clear();
  layer.reset();
  platform::AutoreleasePool::current().drain();
  return 0;
}
