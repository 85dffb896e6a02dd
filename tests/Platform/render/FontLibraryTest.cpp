#include <gtest/gtest.h>

#include "Platform/render/FontLibrary.h"

namespace platform {
namespace {

TEST(FontLibraryTest, LayoutFontNamesResolveToTheCjkSansAndBrushNamesToTheBrushFace) {
  FontLibrary& library = FontLibrary::shared();
  FontFace sans = library.resolve("Noto Sans CJK SC");
  ASSERT_FALSE(sans.path.empty());
  for (const char* name : {"sans", "Arial", "Helvetica", "Helvetica-Bold", "Marker Felt", "黑体", "宋体", ""}) {
    FontFace face = library.resolve(name);
    EXPECT_EQ(face.path, sans.path) << name;
    EXPECT_EQ(face.index, sans.index) << name;
  }
  FontFace brush = library.resolve("楷体");
  EXPECT_NE(brush.path, sans.path);
  EXPECT_NE(brush.path.find("WenKai"), std::string::npos);
  EXPECT_NE(library.open(sans, 24), nullptr);
  EXPECT_NE(library.open(brush, 24), nullptr);
}

// One open face serves every size: the size asked for last is the one set,
// and going back to a size gives the same metrics as the first time.
TEST(FontLibraryTest, OneFaceServesEverySizeAskedFor) {
  FontLibrary& library = FontLibrary::shared();
  FontFace sans = library.resolve("Noto Sans CJK SC");
  TTF_Font* small = library.open(sans, 16);
  ASSERT_NE(small, nullptr);
  int smallHeight = TTF_FontHeight(small);
  TTF_Font* large = library.open(sans, 48);
  ASSERT_EQ(large, small);
  int largeHeight = TTF_FontHeight(large);
  EXPECT_GT(largeHeight, smallHeight * 2);
  int width = 0;
  int height = 0;
  ASSERT_EQ(TTF_SizeUTF8(library.open(sans, 16), "中级房", &width, &height), 0);
  EXPECT_EQ(TTF_FontHeight(library.open(sans, 16)), smallHeight);
  EXPECT_EQ(height, smallHeight);
}

}  // namespace
}  // namespace platform
