#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/core/Object.h"
#include "Platform/http/HttpResponse.h"
#include "ShopRewards/payment/TGOODSLIST.h"

// The goods catalogue: downloaded once a run as JSON, a list of goods
// groups each holding its offer on every pay channel. Never freed.
class ShopAPI : public platform::Object {
 public:
  enum LoadState : int { kNotLoaded = 0, kLoading = 1, kLoaded = 2, kBadData = 3 };
  static constexpr int kRetryBudget = 5;
  static constexpr int kUrlRandomBound = 10000;
  static constexpr const char* kRequestTag = "goodsUrl";

  static ShopAPI* singleton();

  void requestGoodsList();
  void onRequestCompleted(const platform::HttpResponse& response);
  // True when groups were taken.
  bool loadJson(const std::string& text);

  // The first entry of the group on that channel, with its place in index.
  PAYSHOPITEM* getChannelGoods(int group, const char* key, int& index);
  // The entry of that channel and goods id over all groups (the last
  // group's when several hold it).
  PAYSHOPITEM* getChannelGoods(const char* key, int goodsId);
  // Each group's first entry on that channel, in catalogue order.
  std::vector<PAYSHOPITEM*> getChannelItems(const char* key);
  PAYSHOPITEM* getChannelGoods(int group, int index);
  int getChannelGoodsCount(int group);

  int groupCount() const { return static_cast<int>(m_groups.size()); }
  TGOODSLIST* group(int index);
  const std::string& picturePrefix() const { return m_sPicPath; }
  // The picture prefix and a name, or the prefix alone when the name would
  // leave the resources (a path up or from the root).
  std::string picturePath(const std::string& name);

  int m_nLoadState = kNotLoaded;
  int m_nRetryBudget = kRetryBudget;

  // Forgets the catalogue and the configured addresses (tests and a new
  // configuration).
  void reset();

 private:
  ShopAPI() = default;
  void readConfiguration();
  // Rebuilds the shop's list when it is open, so that it shows the outcome.
  void refreshShownShop();

  std::string m_sGoodsListUrl;
  std::string m_sPicPath;
  std::vector<std::unique_ptr<TGOODSLIST>> m_groups;
};
