// Reading the quick-pay configuration document into the points.
#include <tinyxml.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>

#include "ClientCore/text/StringUtils.h"
#include "Platform/core/Log.h"
#include "ShopRewards/payment/QuickPayment.h"

namespace {

// The text of parent's first child element called name, empty when absent.
std::string childText(TiXmlElement* parent, const char* name) {
  TiXmlElement* child = parent->FirstChildElement(name);
  // GetText gives null for an element without leading text, and a std::string must not be built
  // from null.
  const char* text = child != nullptr ? child->GetText() : nullptr;
  return text != nullptr ? text : "";
}

// A decimal integer, or nothing for text that is not one or does not fit.
std::optional<int> decimal(const std::string& text) {
  if (text.empty()) {
    return std::nullopt;
  }
  // strtol reports overflow through errno but does not clear it, so an old ERANGE would reject a
  // good number. The INT_MIN and INT_MAX tests matter where long is wider than int.
  errno = 0;
  char* end = nullptr;
  long value = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str() || errno == ERANGE || value < INT_MIN || value > INT_MAX) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

// Fills the slots from a comma-separated list: "10,20" gives 10 and 20 in the first two and 0 in
// the rest. A part that is not a number becomes 0 but still takes its slot, because one goods mode
// picks an id by its position. Ids beyond the last slot are dropped.
void readIds(const std::string& list, qpPayPointStruct::GoodsIds& ids) {
  ids.fill(0);
  std::vector<std::string> parts;
  split(list, ",", parts);
  for (std::size_t i = 0; i < parts.size() && i < ids.size(); ++i) {
    ids[i] = decimal(parts[i]).value_or(0);
  }
}

// The elements named name among parent's children: the first of them and
// every element sibling after it.
template <class Visit>
void forEachFrom(TiXmlElement* parent, const char* name, Visit visit) {
  for (TiXmlElement* e = parent->FirstChildElement(name); e != nullptr; e = e->NextSiblingElement()) {
    visit(e);
  }
}

}  // namespace

// Depends on m_nCarrier being set already. A document that does not parse leaves the points as
// they were, apart from growing them to the fixed count.
void QuickPayment::readConfig(const std::string& xml) {
  if (m_points.size() < kFirstPoints) {
    m_points.resize(kFirstPoints);
  }
  TiXmlDocument document;
  document.Parse(xml.c_str());
  TiXmlElement* root = document.RootElement();
  if (document.Error() || root == nullptr) {
    platform::Log::write("QuickPayment: the configuration does not parse");
    return;
  }
  forEachFrom(root, "act", [this](TiXmlElement* act) {
    std::optional<int> actid = decimal(childText(act, "actid"));
    if (!actid || *actid < 0) {
      return;
    }
    if (*actid > kLargestActid) {
      platform::Log::write("QuickPayment: actid %d is beyond the points kept", *actid);
      return;
    }
    auto index = static_cast<std::size_t>(*actid);
    // An actid of 20 with 17 points grows the table to 21. Growing can move the points, so the
    // reference below is taken only afterwards.
    if (index >= m_points.size()) {
      m_points.resize(index + 1);
    }
    qpPayPointStruct& point = m_points[index];
    point.actid = *actid;
    forEachFrom(act, "isp", [this, &point](TiXmlElement* isp) {
      std::optional<int> ispid = decimal(childText(isp, "ispid"));
      bool any = ispid == kAnyCarrier;
      // With kAnyCarrier as the player's carrier this never holds, and only the any-carrier part
      // is read.
      bool own = ispid && *ispid >= kChinaMobile && *ispid <= kChinaTelecom && *ispid == m_nCarrier;
      if (!any && !own) {
        return;
      }
      (any ? point.anyChannel : point.ownChannel) = childText(isp, "payclass");
      // goodsmode, payjudge and gtimes are held once per point, not per channel: when two isp
      // elements of an act match, the later one sets them for both.
      point.goodsmode = decimal(childText(isp, "goodsmode")).value_or(0);
      TiXmlElement* judge = isp->FirstChildElement("payjudge");
      const char* judgeId = judge != nullptr ? judge->Attribute("id") : nullptr;
      point.payjudge = judgeId != nullptr && std::string(judgeId) == "1";
      qpPayPointStruct::GoodsIds& goods = any ? point.anyGoods : point.ownGoods;
      qpPayPointStruct::GoodsIds& paying = any ? point.anyPayingGoods : point.ownPayingGoods;
      readIds(judge != nullptr ? childText(judge, "goodsid") : "", goods);
      paying.fill(0);
      // payjudge is true only if the judge element was found, so childText may dereference it
      // here.
      if (point.payjudge) {
        readIds(childText(judge, "goodsidpay"), paying);
      }
      point.gtimes = decimal(childText(isp, "gtimes")).value_or(0);
    });
  });
}
