// Draws a full table's worth of tiles from a built resource folder and saves
// it as a picture, so the tile layout can be looked at for each screen shape:
//   table_tiles_demo RES_DIR WIDTHxHEIGHT GAME_TYPE OUT.png
// GAME_TYPE 0 is the four-seat game, 2 the two-player game.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ClientCore/time/TimeManager.h"
#include "GAME/messages/TableContext.h"
#include "GAME/table/MJCardSprite.h"
#include "GAME/table/TableGameType.h"
#include "Platform/core/AutoreleasePool.h"
#include "Platform/core/Clock.h"
#include "Platform/render/DrawContext.h"
#include "Platform/render/OffscreenTarget.h"
#include "Platform/render/QuadBuilder.h"
#include "Platform/storage/FileUtils.h"
#include "Platform/storage/PropertyList.h"

namespace {

constexpr int kDesignWidth = 960;
constexpr int kFlightDoneMs = 150;

// The design height the client picks for a window shape.
int designHeight(int width, int height) {
  double ratio = static_cast<double>(width) / height;
  if (ratio < 1.4) {
    return 720;
  }
  return ratio < 1.6375 ? 640 : 540;
}

const char* listFor(int designHeight) {
  if (designHeight == 720) {
    return "ipad.plist";
  }
  return designHeight == 640 ? "iphone4.plist" : "iphone.plist";
}

using Tiles = std::vector<platform::Ref<MJCardSprite>>;

void add(Tiles& tiles, unsigned char tile, unsigned char seat, unsigned char index, CARDSPRITETYPE kind) {
  tiles.push_back(MJCardSprite::create(tile, seat, index, kind));
}

unsigned char tileFor(int n, bool twoPlayer) {
  if (twoPlayer) {
    int k = n % 16;
    return static_cast<unsigned char>(k < 9 ? k + 1 : k - 9 + 21);
  }
  int k = n % 27;
  return static_cast<unsigned char>((k / 9) * 10 + k % 9 + 1);
}

// One seat: a kong (a concealed one for the odd seats), the hand standing or
// laid down, every discard slot and two more, and the show slot.
void seatTiles(Tiles& tiles, unsigned char seat, bool twoPlayer) {
  bool concealed = seat % 2 == 1;
  unsigned char kong = tileFor(seat * 5 + 2, twoPlayer);
  for (unsigned char k = 0; k < 4; ++k) {
    bool back = concealed && k != 3;
    add(tiles, back ? 240 : kong, seat, k, back ? CARDSPRITETYPE_MELDBACK : CARDSPRITETYPE_MELD);
  }
  for (unsigned char i = 3; i < 15; ++i) {
    unsigned char tile = tileFor(seat * 7 + i, twoPlayer);
    CARDSPRITETYPE kind = CARDSPRITETYPE_HAND;
    if (seat == 1) {
      kind = CARDSPRITETYPE_HANDBACK;
      tile = 240;
    } else if (seat >= 2) {
      kind = CARDSPRITETYPE_DOWN;
    }
    add(tiles, tile, seat, i, kind);
  }
  for (unsigned char i = 0; i < 25; ++i) {
    add(tiles, tileFor(seat * 3 + i * 2, twoPlayer), seat, i, CARDSPRITETYPE_OUT);
  }
  // The show slot is reached as a discard is: it flies there and waits.
  platform::Ref<MJCardSprite> shown = MJCardSprite::create(tileFor(seat + 4, twoPlayer), seat, 14, CARDSPRITETYPE_HAND);
  shown->hitCard(25);
  tiles.push_back(shown);
}

}  // namespace

int main(int argc, char** argv) {
  int width = 0;
  int height = 0;
  if (argc != 5 || std::sscanf(argv[2], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
    std::fprintf(stderr, "usage: table_tiles_demo RES_DIR WIDTHxHEIGHT GAME_TYPE OUT.png\n");
    return 2;
  }
  bool twoPlayer = std::atoi(argv[3]) == 2;
  platform::FileUtils::shared().setResourceRoot(std::string(argv[1]) + "/");
  platform::ManualClock clock;
  platform::ScopedClock useClock{clock};
  TimeManager::singleton()->Init();
  table::setGameType(twoPlayer ? table::kGameTwoPlayer : table::kGameFourSeat);
  int design = designHeight(width, height);
  platform::Ref<platform::Dictionary> layout = platform::PropertyList::readDictionary(listFor(design));
  if (!layout || MJCardSprite::loadResource(layout.get(), twoPlayer ? "MJCardERMJ" : "MJCard") != 1) {
    std::fprintf(stderr, "no tile layout in %s\n", argv[1]);
    return 1;
  }
  Tiles tiles;
  for (unsigned char seat = 0; seat < 4; ++seat) {
    if (twoPlayer && seat % 2 == 1) {
      continue;
    }
    seatTiles(tiles, seat, twoPlayer);
  }
  // Two frames a flight apart: the shown tiles reach their slots.
  clock.advance(kFlightDoneMs);
  for (platform::Ref<MJCardSprite>& tile : tiles) {
    tile->visit();
  }
  platform::DrawList list;
  platform::DrawContext::current().begin(&list);
  platform::Rect felt{{0, 0}, {kDesignWidth, static_cast<float>(design)}};
  platform::addLocalQuad(nullptr, felt, platform::TextureArea{},
                         platform::QuadLook{platform::Color4B{18, 94, 76, 255}});
  for (platform::Ref<MJCardSprite>& tile : tiles) {
    tile->visit();
  }
  platform::DrawContext::current().end();
  platform::Size size{kDesignWidth, static_cast<float>(design)};
  bool saved = platform::captureFrame(list, size, width, height, argv[4], platform::OffscreenTarget::Format::Png);
  platform::AutoreleasePool::current().drain();
  return saved ? 0 : 1;
}
