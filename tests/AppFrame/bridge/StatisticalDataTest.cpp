/*
 * Checks the text that the statistics reporter signs: the values of a JSON object's members in
 * name order, each followed by "|". A reporting call builds the object and lastSignatureInput
 * gives back the text used for it. The tests compare only its beginning, so what follows the
 * listed values is left open.
 */
#include "AppFrame/bridge/StatisticalData.h"

#include "AppFrame/support/AppTestEnvironment.h"
#include "ClientCore/app/AppDelegate.h"
#include "ClientCore/players/PlayerTestSupport.h"

namespace {

using apptest::PlayerTest;

class StatisticalDataTest : public PlayerTest {};

TEST_F(StatisticalDataTest, DeviceStartSignsItsMembersInNameOrder) {
  UIConfig::singeton();
  UIConfig::channelCode = "38zeb";
  UIConfig::versionBuild = 12;
  StatisticalData* reporter = StatisticalData::singeton();
  reporter->recordDevStart();
  std::string expected =
      "38zeb|1|4|0|" + AppDelegate::getIMEI() + "|" + std::to_string(clock.epochSeconds()) + "|0|12|";
  EXPECT_EQ(reporter->lastSignatureInput().substr(0, expected.size()), expected);
}

TEST_F(StatisticalDataTest, ViewChangeCarriesTheSceneAndMyId) {
  UIConfig::singeton();
  StatisticalData* reporter = StatisticalData::singeton();
  Json::Value domain = reporter->CreatBasicDate();
  EXPECT_EQ(domain["UserId"].asInt(), 0) << "before login";
  CLIENTUSER me = apptest::userRecord(1, "me", 0);
  manager->newPlayer(&me)->m_dwChrDBID = 55;
  UIConfig::versionBuild = 3;
  reporter->changeToView(2);
  // The 2 is the view passed in, 55 the player's database id and 3 the build set above.
  std::string expected = "4|0|2|" + std::to_string(clock.epochSeconds()) + "|55|3|";
  EXPECT_EQ(reporter->lastSignatureInput().substr(0, expected.size()), expected);
  // Texts and integers are signed, anything else is left out.
  domain = Json::Value(Json::objectValue);
  domain["b"] = "x";
  domain["a"] = 1.5;
  domain["c"] = 7;
  // Name order is a, b, c whatever the order of insertion; a is the real number 1.5 and drops out,
  // which leaves "x|7|".
  EXPECT_EQ(reporter->getSignStr(domain).substr(0, 4), "x|7|");
}

}  // namespace
