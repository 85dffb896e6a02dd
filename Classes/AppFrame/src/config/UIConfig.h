#pragma once

#include <string>

#include "Platform/core/Ref.h"
#include "Platform/storage/Value.h"

// Where the client's settings meet: the user-default store, "config.plist",
// the device layout list, what the host reports (build, version, channel)
// and the switches of the version reply. The values are class members, read
// everywhere as UIConfig::verType and the like; they hold their defaults
// from the first use on, also when a section is missing.
class UIConfig {
 public:
  static constexpr int kGameId = 4;
  static constexpr int kShippedItemDescVersion = 22;
  static constexpr const char* kDefaultChannel = "38zeb";
  static constexpr const char* kConfigFile = "config.plist";
  static constexpr const char* kNavigateFolder = "pic2/";

  // Builds the instance on first use: the pointer is stored before
  // loadSetupParams runs, so that what it calls sees the same instance.
  static UIConfig* singeton();
  static void loadSetupParams(UIConfig* config);
  // Puts every member back to its construction value.
  static void setDefaults();

  // --- the user-default store -------------------------------------------
  static bool readBool(const char* key, bool fallback);
  static int readInt(const char* key, int fallback);
  static float readFloat(const char* key, float fallback);
  static std::string readStr(const char* key, const std::string& fallback);
  static void writeBool(const char* key, bool value);
  static void writeInt(const char* key, int value);
  static void writeFloat(const char* key, float value);
  static void writeStr(const char* key, const std::string& value);
  // Writes the store atomically; a crash during it keeps the old or the new.
  static bool flush();

  // Adds what the connection counted since the last call to the totals and
  // writes them (without a flush).
  static void saveNetBytes();
  // A byte total after `grown` more bytes, held at the largest int.
  static int addBytes(int total, unsigned grown);
  // The music and effect volumes of this run; not persisted.
  static void setBgmVolumn(float volume);
  static void setEffectsVolumn(float volume);

  // --- the lists ----------------------------------------------------------------
  // "config.plist", placeholders filled; a failed load is tried again on the
  // next call. Null while it cannot be read.
  static platform::Dictionary* sharedConfig();
  // The device layout list for this frame's shape (from "pic2/" in D-pad
  // mode), placeholders filled; only the first call loads, also when it
  // fails. Null when it could not be read.
  static platform::Dictionary* sharedDict();
  // Drops both lists, so that the next calls read them again (a new frame
  // size or navigation mode).
  static void discardLoadedLists();
  // The layout file the frame size and navigation mode choose.
  static std::string layoutFileFor(double width, double height, bool navigate);
  static bool isHaveMatch();
  static bool isHallTop();

  // --- settings -------------------------------------------------------------------
  static bool autoReconnect;
  static bool playBgm;
  static bool playEffect;
  static float bgmVolumn;
  static float effectVolumn;
  static bool vibrat;
  static bool functionPrompt;
  static int sendBytes;
  static int recvBytes;
  static bool autoLogin;
  static int hintOutCard;
  static int lastNoticeId;
  static int lastNoticeTime;
  static int lastShareNoticeTime;
  static int nLastGameType;
  static int versionBuild;
  static int itemDescVersion;
  static int itemDescNewVersion;
  static std::string versionName;
  static std::string quickPayUrl;
  static std::string versionUrl;
  static std::string myName;
  static std::string homepage;
  static std::string noticeUrl;
  static std::string commonFileUrl;
  static std::string payMobileNum;
  static std::string company;
  static std::string channelName;
  static std::string channelCode;
  static std::string officialDownUrl;
  static std::string payList;
  static std::string targetSdkName;
  static bool hasOtherGame;
  static bool newSdk;
  static bool switchAccount;
  static bool useQuickPay;
  static int verType;
  static bool keyboard;
  static bool launchGameCenter;
  static bool closeTheCasino;
  static bool closeRecommend;
  static bool auditing;
  static bool closeShare;
  static bool closeShareActivity;
  static bool closeLoginByRegion;

 private:
  UIConfig() = default;

  static void readUserSettings();
  static void applyVolumes();
  static void readUpdateSection(platform::Dictionary* update);
  static platform::Dictionary* channelSection(platform::Dictionary* update);
  static void readChannelSection(platform::Dictionary* channel);
  static void applyLayoutSettings();
  static void askForShortcut();
};
