#pragma once

#include <string>

#include "Platform/core/Object.h"
#include "Platform/core/Ref.h"
#include "Platform/http/HttpResponse.h"
#include "VKControls/widgets/VImage.h"

class CommonLayout;

// One picture download of the picture cache in flight: the address asked
// for and the picture waiting for it, which may be gone by the time the
// answer comes.
class PictureRequest : public platform::Object {
 public:
  PictureRequest(std::string address, VImage* picture, CommonLayout* owner)
      : url(std::move(address)), image(picture), layout(owner) {}

  void onDone(const platform::HttpResponse& response);

  std::string url;
  platform::Weak<VImage> image;
  CommonLayout* layout;
};
