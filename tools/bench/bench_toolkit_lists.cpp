// The toolkit's list and text costs:
//   ScrollingListFrame  one frame of a 500-row list scrolling under the finger's
//                       inertia: the list's visit into a draw list (goal: 0.5 ms)
//   RichTextLayout      parsing and laying out 2,000 characters of markup with
//                       colours, links and names (goal: 10 ms)

#include <benchmark/benchmark.h>

#include <string>

#include "ClientCore/time/TimeManager.h"
#include "Platform/core/AutoreleasePool.h"
#include "Platform/render/DrawContext.h"
#include "Platform/render/DrawList.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/richtext/VRichText.h"

namespace {

constexpr int kRows = 500;
constexpr float kRowHeight = 60;
constexpr int kCharacters = 2000;

// Builds the rows with three text cells each, 1,500 labels in all. This happens before the timed
// loop, so only scrolling and drawning are measured.
platform::Ref<VListView> makeList() {
  platform::Ref<VListView> list = VListView::create();
  list->setContentSize(platform::Size{800, 480});
  list->setItemHeight(kRowHeight);
  list->setColumnCount(3);
  for (int i = 0; i < kRows; ++i) {
    platform::Ref<VListItem> row = VListItem::create(nullptr);
    list->addChild(row);
    for (int column = 0; column < 3; ++column) {
      platform::Ref<VLabelTTF> cell = VLabelTTF::create(("第" + std::to_string(i) + "名").c_str(), "sans", 24);
      cell->setContentSize(platform::Size{100, 40});
      row->addSubitem(cell, column);
    }
  }
  // Called once all rows and cells are in, so the list is laid out for its full content.
  list->resize();
  return list;
}

void ScrollingListFrame(benchmark::State& state) {
  platform::Ref<VListView> list = makeList();
  platform::DrawList drawn;
  float offset = 0;
  for (auto _ : state) {
    offset += 7;
    // The rows are 500 * 60 = 30,000 high. At 7 a frame the offset reaches 30,002 on frame 4,286
    // and goes back to the top, so a long run keeps passing over rows.
    if (offset > kRows * kRowHeight) {
      offset = 0;
    }
    list->setScrollOffset(offset);
    drawn.clear();
    platform::DrawContext::current().begin(&drawn);
    list->visit();
    platform::DrawContext::current().end();
    benchmark::DoNotOptimize(drawn.quads().size());
  }
  platform::AutoreleasePool::current().drain();
}
BENCHMARK(ScrollingListFrame)->Unit(benchmark::kMicrosecond);

// Repeats the pieces until the text has at least 6,000 bytes, counting three for a Chinese
// character in UTF-8; the ASCII of the tags counts one byte a letter. The size is checked after
// whole pieces, so no tag or character is cut in two.
std::string sampleMarkup() {
  std::string markup;
  const std::string pieces[] = {"恭喜",         "<NAME=玩家一号>",
                                "在比赛中获得", "<C=$00FFFF>冠军</>",
                                "，奖励",       "<URL=http://example/prize>点击领取</>",
                                "。\n"};
  while (true) {
    for (const std::string& piece : pieces) {
      markup += piece;
      if (markup.size() >= kCharacters * 3) {
        return markup;
      }
    }
  }
}

void RichTextLayout(benchmark::State& state) {
  TimeManager::singleton()->Init();
  std::string markup = sampleMarkup();
  platform::Ref<VRichText> text = VRichText::create();
  text->setContentSize(platform::Size{600, 400});
  for (auto _ : state) {
    text->setCaption(markup);
    // The height depends on the finished layout, so asking for it inside the loop keeps the layout
    // in the measured time.
    benchmark::DoNotOptimize(text->getTextHeight());
  }
  platform::AutoreleasePool::current().drain();
}
BENCHMARK(RichTextLayout)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
