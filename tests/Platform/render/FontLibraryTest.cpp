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

}  // namespace
}  // namespace platform
