#pragma once

#include <string>
#include <string_view>

// Makes outside text (another player's name, a typed message) safe to put
// into rich-text markup: tag brackets, backslashes and line breaks, which
// the markup reads as tags and line breaks, become look-alike characters
// or blanks, so the text shows as it is written and adds no link, picture
// or colour.
std::string neutraliseMarkup(std::string_view text);

// The path a picture run may draw: a resource name that stays inside the
// resources, or a file inside the writable directory (where the picture
// cache keeps what it downloads). Empty for anything else.
std::string safePicturePath(std::string_view name);
