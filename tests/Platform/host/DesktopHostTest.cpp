/*
 * Checks what the desktop host answers when a phone feature has no counterpart, and how it reads
 * device id, battery and network from files. The fixture redirects those paths into a temporary
 * directory and replaces the program launcher with a recorder, so tests shape the machine by
 * writing files and read back what would have been started. Host calls also land in a shared log,
 * which is emptied before each test and checked for what it leaves out and how long it grows.
 */
#include "Platform/host/DesktopHost.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Platform/host/HostCallLog.h"
#include "Platform/support/TempDir.h"

namespace platform {
namespace {

class DesktopHostTest : public ::testing::Test {
 protected:
  DesktopHostTest() {
    settings_.deviceIdPath = dir_.file("device.id");
    settings_.powerSupplyRoot = dir_.file("power");
    settings_.networkRoot = dir_.file("net");
    // Records the argument list and reports success without starting a program. It captures the
    // fixture, so hosts made from these settings must not launch after the fixture is gone.
    settings_.launch = [this](const std::vector<std::string>& argv) {
      launched_.push_back(argv);
      return true;
    };
    HostCallLog::shared().takeAll();
  }
  // Lays out one directory per device with one file per attribute: power, BAT0 and type become
  // power/BAT0/type.
  void makeDevice(const std::string& folder, const std::string& name, const std::string& file,
                  const std::string& contents) {
    std::filesystem::create_directories(dir_.file(folder + "/" + name));
    dir_.write(folder + "/" + name + "/" + file, contents);
  }

  testing::TempDir dir_;
  DesktopHost::Settings settings_;
  std::vector<std::vector<std::string>> launched_;
};

TEST_F(DesktopHostTest, WhatADesktopCannotDoAnswersWithTheFailureValue) {
  DesktopHost host(settings_);
  EXPECT_EQ(host.getChannelName(), "38zeb");
  EXPECT_EQ(host.getStartParams(), "");
  EXPECT_FALSE(host.getIMSI().has_value());
  EXPECT_EQ(host.getProviderName(), "未知");
  EXPECT_EQ(host.getVersionName(), "1.00");
  EXPECT_EQ(host.getVersionBuild(), 0);
  EXPECT_EQ(host.getPhoneNum(), "");
  EXPECT_EQ(host.checkApp("com.example"), 0);
  EXPECT_FALSE(host.startOtherApp("com.example", "", "a=1"));
  EXPECT_EQ(host.openOtherApp("n", "p", "u", "a"), 0);
  EXPECT_FALSE(host.startGameCenter("acc|pw"));
  EXPECT_FALSE(host.sendSMS("10086", "order 123"));
  EXPECT_FALSE(host.callTel("4000000000"));
  EXPECT_FALSE(host.startDownLoad("应用下载", "name", "http://example.org/app.apk"));
  EXPECT_EQ(host.sendSDKComnd("{\"comndType\":2}"), 0);
  EXPECT_FALSE(host.practicePay("soft|keys|co|acc|goods|100|me|墨竹湾|nick|0001|07")) << "no practice kit in use";
  // The launcher records whatever reaches it, so an empty list shows that the refusals above came
  // before any launch.
  EXPECT_TRUE(launched_.empty());
}

TEST_F(DesktopHostTest, TheDeviceIdIsMadeOnceAndKept) {
  std::string id;
  {
    // The inner scope ends this host, so the next one can learn the id only from the file.
    DesktopHost host(settings_);
    std::optional<std::string> made = host.getDeviceId();
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(made->size(), 32u);
    EXPECT_EQ(host.getDeviceId(), made);
    id = *made;
  }
  DesktopHost restarted(settings_);
  EXPECT_EQ(restarted.getDeviceId(), id);

  // Text that is no valid id is replaced by a fresh one instead of being returned.
  dir_.write("device.id", "garbage");
  DesktopHost repaired(settings_);
  std::optional<std::string> fresh = repaired.getDeviceId();
  ASSERT_TRUE(fresh.has_value());
  EXPECT_NE(*fresh, id);
  EXPECT_EQ(fresh->size(), 32u);
}

TEST_F(DesktopHostTest, BatteryIsReadWhereThereIsOneAndFullOtherwise) {
  DesktopHost host(settings_);
  // The power directory does not exist yet; that counts as full, as does a machine with only a
  // mains supply.
  EXPECT_EQ(host.getBatteryLevel(), DesktopHost::kFullBattery);
  makeDevice("power", "AC", "type", "Mains\n");
  EXPECT_EQ(host.getBatteryLevel(), DesktopHost::kFullBattery);
  makeDevice("power", "BAT0", "type", "Battery\n");
  dir_.write("power/BAT0/capacity", "47\n");
  EXPECT_EQ(host.getBatteryLevel(), 47);
  // A level below zero is treated as unreadable and falls back to full.
  dir_.write("power/BAT0/capacity", "-3\n");
  EXPECT_EQ(host.getBatteryLevel(), DesktopHost::kFullBattery);
}

TEST_F(DesktopHostTest, NetworkIsUpOnlyWithAnInterfaceOtherThanLoopback) {
  DesktopHost host(settings_);
  // Loopback never counts, and another interface counts only once its state reads up.
  makeDevice("net", "lo", "operstate", "unknown\n");
  EXPECT_EQ(host.getNetType(), DesktopHost::kNetNone);
  makeDevice("net", "eth0", "operstate", "down\n");
  EXPECT_EQ(host.getNetType(), DesktopHost::kNetNone);
  dir_.write("net/eth0/operstate", "up\n");
  // A wired interface is reported with the same value as wifi.
  EXPECT_EQ(host.getNetType(), DesktopHost::kNetWifi);
}

TEST_F(DesktopHostTest, OnlyWebPagesOpenAndTheAddressIsOneArgument) {
  DesktopHost host(settings_);
  host.openUrl("https://example.org/help?a=1&b=$(rm -rf ~)");
  host.WebBrowser("http://example.org/shop", "商城", true);
  // Other schemes, text that would pass for a command option, an empty address and one with a line
  // break are all refused.
  const char* refused[] = {"file:///etc/passwd", "javascript:alert(1)", "-e http://example.org", "",
                           "http://example.org/\nsecond line"};
  for (const char* url : refused) {
    EXPECT_FALSE(host.openWebPage(url)) << url;
  }
  ASSERT_EQ(launched_.size(), 2u);
  // The shell characters arrive unchanged in a single argument, so nothing in the address is split
  // off or expanded.
  EXPECT_EQ(launched_[0], (std::vector<std::string>{"xdg-open", "https://example.org/help?a=1&b=$(rm -rf ~)"}));
  EXPECT_EQ(launched_[1][1], "http://example.org/shop");
}

TEST_F(DesktopHostTest, CallsAreRecordedWithoutSecrets) {
  DesktopHost::Settings settings = settings_;
  settings.startParams = "alice|pa55word";
  DesktopHost host(settings);
  host.getStartParams();
  host.openUrl("https://example.org/kefu?account=alice&token=t0ken");
  host.sendSDKComnd("{\"userPw\":\"pa55word\"}");
  host.sendSMS("10086", "PAYCODE-77");
  host.onPageStart("hall");
  std::vector<HostCallLog::Call> calls = HostCallLog::shared().takeAll();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].method, "getStartParams");
  EXPECT_TRUE(calls[0].args.empty());
  // Only host and path are logged; the query, which carries the account and token, is cut off.
  EXPECT_EQ(calls[1].args, (std::vector<std::string>{"example.org/kefu"}));
  // The request text is left out whole, while the SMS below keeps its number and loses its body.
  EXPECT_TRUE(calls[2].args.empty());
  EXPECT_EQ(calls[3].args, (std::vector<std::string>{"10086"}));
  EXPECT_EQ(calls[4].args, (std::vector<std::string>{"hall"}));
  EXPECT_TRUE(HostCallLog::shared().takeAll().empty());
}

// The table asks for the battery level every few seconds for as long as it
// is open; the log of host calls keeps only the latest.
TEST_F(DesktopHostTest, TheLogOfHostCallsStaysBounded) {
  DesktopHost host(settings_);
  // Twice the limit plus one page start: the log must end with the page start and hold battery
  // calls before it.
  for (std::size_t i = 0; i < HostCallLog::kKeptCalls * 2; ++i) {
    host.getBatteryLevel();
  }
  host.onPageStart("table");
  std::vector<HostCallLog::Call> calls = HostCallLog::shared().takeAll();
  ASSERT_EQ(calls.size(), HostCallLog::kKeptCalls);
  EXPECT_EQ(calls.front().method, "getBatteryLevel");
  EXPECT_EQ(calls.back().method, "onPageStart");
}

}  // namespace
}  // namespace platform
