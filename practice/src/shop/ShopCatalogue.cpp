#include "ShopCatalogue.h"

#include <json/value.h>
#include <json/writer.h>

namespace practice {
namespace {

// The channels each pack is sold on, and the first goods id of each.
struct ChannelIds {
  const char* channel;
  int firstId;
  const char* label;
};
constexpr ChannelIds kChannels[] = {
    {"practice", 1, "练习支付"}, {"practicekit", 11, "练习钱包"}, {"CMCC", 21, "练习话费"}};

std::string goldText(std::int64_t gold) {
  std::string digits = std::to_string(gold);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<std::size_t>(at), ",");
  }
  return digits;
}

}  // namespace

ShopCatalogue::ShopCatalogue() {
  groups_ = {
      {"一万手气", 100, 10000, "gold1.png"},     {"六万手气", 600, 60000, "gold2.png"},
      {"十五万手气", 1200, 150000, "gold3.png"}, {"三十五万手气", 2500, 350000, "gold4.png"},
      {"八十万手气", 5000, 800000, "gold5.png"},
  };
  for (const ChannelIds& channel : kChannels) {
    for (std::size_t i = 0; i < groups_.size(); ++i) {
      const Group& group = groups_[i];
      goods_.push_back(
          {channel.channel, channel.firstId + static_cast<int>(i), group.price, group.gold, group.name, channel.label});
    }
  }
}

std::string ShopCatalogue::json() const {
  Json::Value groups(Json::arrayValue);
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    const Group& group = groups_[i];
    Json::Value entry(Json::objectValue);
    entry["tname"] = group.name;
    entry["tprice"] = group.price;
    entry["tdesc"] = "<C=$2E3BC2>" + goldText(group.gold) + "</>手气\n练习用，不花真钱";
    entry["tpic"] = group.picture;
    Json::Value list(Json::arrayValue);
    for (const PracticeGoods& goods : goods_) {
      if (goods.groupName != group.name) {
        continue;
      }
      Json::Value item(Json::objectValue);
      item["pay"] = goods.channel;
      item["id"] = goods.id;
      item["price"] = goods.price;
      item["desc"] = goods.label + " " + goldText(goods.gold) + " 手气";
      item["gold"] = static_cast<Json::Int64>(goods.gold);
      item["silver"] = 0;
      list.append(item);
    }
    entry["goodsList"] = list;
    groups.append(entry);
  }
  Json::Value root(Json::objectValue);
  root["tgoodsList"] = groups;
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  builder["emitUTF8"] = true;
  return Json::writeString(builder, root);
}

std::optional<PracticeGoods> ShopCatalogue::find(const std::string& channel, int id) const {
  for (const PracticeGoods& goods : goods_) {
    if (goods.channel == channel && goods.id == id) {
      return goods;
    }
  }
  return std::nullopt;
}

}  // namespace practice
