#include "ClientCore/text/SplitReply.h"

#include "ClientCore/text/NumberFormat.h"
#include "ClientCore/text/StringUtils.h"

SplitReply::SplitReply(std::string_view body, std::string_view separator) {
  split(std::string(body), std::string(separator).c_str(), fields_);
}

const std::string& SplitReply::field(std::size_t index) const {
  static const std::string kMissing;
  return index < fields_.size() ? fields_[index] : kMissing;
}

int SplitReply::number(std::size_t index) const { return strToInt(field(index).c_str()); }
