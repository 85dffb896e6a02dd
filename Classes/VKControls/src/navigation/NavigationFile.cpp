#include "VKControls/navigation/NavigationFile.h"

#include <vector>

#include "Platform/core/Log.h"

namespace {

// Longest names kept; longer ones are cut at the bound.
constexpr std::size_t kMaxLayoutName = 39;
constexpr std::size_t kMaxName = 59;

constexpr std::string_view kLayoutMarker = "[Layout:";
constexpr std::string_view kBackMarker = "{back}:";
constexpr std::string_view kDefaultMarker = "{default}:";
constexpr std::string_view kMenuMarker = "{menu}:";
constexpr std::string_view kOpenGroup = "{";
constexpr std::string_view kCloseGroup = "}";

// Layout names past this one in byte order are logged as they are read.
constexpr std::string_view kLoggedLayoutsAfter = "wNotice";

std::string bounded(std::string_view text, std::size_t limit) {
  if (text.size() > limit) {
    platform::Log::write("navigation name cut at %zu bytes", limit);
    text = text.substr(0, limit);
  }
  return std::string(text);
}

// Every separator counts, so empty pieces are kept.
std::vector<std::string_view> splitAll(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

NavNames fourNames(std::string_view value) {
  NavNames names;
  std::vector<std::string_view> pieces = splitAll(value, ',');
  for (std::size_t i = 0; i < names.size() && i < pieces.size(); ++i) {
    names[i] = bounded(pieces[i], kMaxName);
  }
  return names;
}

// The text of a marker line after the marker's own bytes, counted from the
// start of the line as the file format has it.
std::string_view afterMarker(std::string_view line, std::string_view marker) {
  return line.size() > marker.size() ? line.substr(marker.size()) : std::string_view();
}

bool ownsGroup(const DefineLayout& layout, const DefineGroupItem* group) {
  for (const auto& [name, candidate] : layout.groups) {
    if (candidate.get() == group) {
      return true;
    }
  }
  return false;
}

class Reader {
 public:
  explicit Reader(LayoutMap& layouts) : layouts_(layouts) {}

  void readLine(std::string_view line);
  void linkGroups();
  int layoutsRead() const { return layoutsRead_; }

 private:
  void startLayout(std::string_view line);
  void readMarker(std::string_view line, std::string_view marker);
  void readEntry(std::string_view line);
  void openGroup(std::string name);
  void closeGroup(std::string_view value);
  void addItem(std::string name, std::string_view value);

  LayoutMap& layouts_;
  DefineLayout* layout_ = nullptr;
  DefineGroupItem* group_ = nullptr;
  // A group opened before any layout belongs to none; its lines are read and
  // dropped.
  std::unique_ptr<DefineGroupItem> orphan_;
  int layoutsRead_ = 0;
};

void Reader::readLine(std::string_view line) {
  if (line.empty() || line.front() == ';') {
    return;
  }
  for (std::string_view marker : {kLayoutMarker, kBackMarker, kDefaultMarker, kMenuMarker}) {
    if (line.find(marker) != std::string_view::npos) {
      readMarker(line, marker);
      return;
    }
  }
  readEntry(line);
}

void Reader::readMarker(std::string_view line, std::string_view marker) {
  if (marker == kLayoutMarker) {
    startLayout(line);
    return;
  }
  std::string value = bounded(afterMarker(line, marker), kMaxName);
  if (marker == kDefaultMarker && group_ != nullptr) {
    group_->defaultItemName = std::move(value);
    return;
  }
  if (layout_ == nullptr) {
    platform::Log::write("navigation line before any layout ignored");
    return;
  }
  if (marker == kBackMarker) {
    layout_->backName = std::move(value);
  } else if (marker == kMenuMarker) {
    layout_->menuName = std::move(value);
  } else {
    layout_->defaultGroupName = std::move(value);
  }
}

void Reader::startLayout(std::string_view line) {
  // "[Layout:" name "]": the name runs from the ninth byte to the last one,
  // which is left out.
  std::string_view name;
  if (line.size() > kLayoutMarker.size() + 1) {
    name = line.substr(kLayoutMarker.size(), line.size() - kLayoutMarker.size() - 1);
  }
  std::string key = bounded(name, kMaxLayoutName);
  if (std::string_view(key) > kLoggedLayoutsAfter) {
    platform::Log::write("%s", key.c_str());
  }
  // An open group stays open; when it belongs to the layout this one
  // replaces, its further items go to an orphan instead.
  auto existing = layouts_.find(key);
  if (existing != layouts_.end() && group_ != nullptr && ownsGroup(*existing->second, group_)) {
    orphan_ = std::make_unique<DefineGroupItem>();
    group_ = orphan_.get();
  }
  auto layout = std::make_unique<DefineLayout>();
  layout_ = layout.get();
  layouts_[key] = std::move(layout);
  ++layoutsRead_;
}

void Reader::readEntry(std::string_view line) {
  std::vector<std::string_view> pieces = splitAll(line, ':');
  if (pieces.size() < 2) {
    return;
  }
  std::string name = bounded(pieces[0], kMaxName);
  std::string_view value = pieces[1];
  if (value == kOpenGroup) {
    openGroup(std::move(name));
  } else if (name == kCloseGroup) {
    closeGroup(value);
  } else {
    addItem(std::move(name), value);
  }
}

void Reader::openGroup(std::string name) {
  if (name == "methods") {
    platform::Log::write("methods");
  }
  if (layout_ == nullptr) {
    orphan_ = std::make_unique<DefineGroupItem>();
    group_ = orphan_.get();
    return;
  }
  auto group = std::make_unique<DefineGroupItem>();
  group_ = group.get();
  layout_->groups[name] = std::move(group);
}

void Reader::closeGroup(std::string_view value) {
  if (group_ == nullptr) {
    platform::Log::write("navigation group closed but none is open");
    return;
  }
  group_->neighbourGroupNames = fourNames(value);
  group_ = nullptr;
}

void Reader::addItem(std::string name, std::string_view value) {
  auto item = std::make_unique<DefineDirItem>();
  item->neighbourNames = fourNames(value);
  if (group_ != nullptr) {
    group_->items[name] = std::move(item);
    return;
  }
  if (layout_ == nullptr) {
    platform::Log::write("navigation item %s before any layout ignored", name.c_str());
    return;
  }
  // An item outside a group is a group of its own, linked by its own names.
  auto group = std::make_unique<DefineGroupItem>();
  group->neighbourGroupNames = item->neighbourNames;
  group->defaultItemName = name;
  group->defaultItem = item.get();
  group->items[name] = std::move(item);
  layout_->groups[name] = std::move(group);
}

void Reader::linkGroups() {
  for (auto& [layoutName, layout] : layouts_) {
    for (auto& [groupName, group] : layout->groups) {
      group->chooseDefaultItem();
      for (std::size_t i = 0; i < group->neighbourGroupNames.size(); ++i) {
        const std::string& neighbour = group->neighbourGroupNames[i];
        group->neighbourGroups[i] = neighbour.empty() ? nullptr : layout->getGroup(neighbour);
      }
    }
  }
}

}  // namespace

int readNavigationLayouts(std::string_view content, LayoutMap& layouts) {
  Reader reader(layouts);
  std::size_t start = 0;
  while (start < content.size()) {
    // Lines end at line feeds only; a carriage return stays in its line.
    std::size_t end = content.find('\n', start);
    if (end == std::string_view::npos) {
      end = content.size();
    }
    reader.readLine(content.substr(start, end - start));
    start = end + 1;
  }
  reader.linkGroups();
  return reader.layoutsRead();
}
