#pragma once

#include <json/value.h>

#include <optional>
#include <string_view>

#include "Platform/core/Geometry.h"
#include "Platform/render/DrawList.h"

namespace drive {

// What a frame drew, as the driver's `frame` command reports it: the scene's
// name, texts, pictures, controls and tiles, each with its [x, y, w, h] in
// design points.
Json::Value describeFrame(const std::string& sceneName, const platform::DrawList& frame);

// The centre of the topmost visible control with that layout key.
std::optional<platform::Point> controlCentre(const platform::DrawList& frame, std::string_view key);

}  // namespace drive
