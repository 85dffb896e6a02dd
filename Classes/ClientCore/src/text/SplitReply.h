#pragma once

#include <string>
#include <string_view>
#include <vector>

// A web reply split on "|": fields are counted from 0 and a field the reply
// does not have reads as empty (or 0 as a number), so that a short reply can
// never be read past its end.
class SplitReply {
 public:
  explicit SplitReply(std::string_view body, std::string_view separator = "|");

  std::size_t count() const { return fields_.size(); }
  bool has(std::size_t index) const { return index < fields_.size(); }
  const std::string& field(std::size_t index) const;
  // The field read leniently as an integer (decimal, or hex after "$"/"0x").
  int number(std::size_t index) const;
  const std::vector<std::string>& fields() const { return fields_; }

 private:
  std::vector<std::string> fields_;
};
