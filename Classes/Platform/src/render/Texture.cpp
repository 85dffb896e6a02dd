/*
 * Default empty name, held static so the returned reference stays valid.
 */
#include "Platform/render/Texture.h"

namespace platform {

const std::string& Texture::name() const {
  static const std::string none;
  return none;
}

}  // namespace platform
