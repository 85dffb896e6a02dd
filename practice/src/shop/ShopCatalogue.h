#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace practice {

// One goods entry of the practice catalogue: a group's offer on one pay
// channel. Every price is play money's price; nothing is ever charged.
struct PracticeGoods {
  std::string channel;
  int id = 0;
  int price = 0;  // fen
  std::int64_t gold = 0;
  std::string groupName;
  std::string label;  // how the channel names its offer
};

// The practice shop's catalogue: five gold packs, each sold on the
// practice pay method, the practice kit and the carrier channel.
class ShopCatalogue {
 public:
  ShopCatalogue();

  // The catalogue as the client reads it.
  std::string json() const;
  std::optional<PracticeGoods> find(const std::string& channel, int id) const;

 private:
  struct Group {
    std::string name;
    int price;
    std::int64_t gold;
    std::string picture;
  };
  std::vector<Group> groups_;
  std::vector<PracticeGoods> goods_;
};

}  // namespace practice
