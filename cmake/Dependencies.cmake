# Libraries from Debian's packages (tools/packages.txt).
find_package(Threads REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(PLIST REQUIRED IMPORTED_TARGET libplist-2.0)
pkg_check_modules(JSONCPP REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(OpenSSL REQUIRED)

add_library(mj_tinyxml INTERFACE)
target_compile_definitions(mj_tinyxml INTERFACE TIXML_USE_STL)
target_link_libraries(mj_tinyxml INTERFACE tinyxml)

# CLI11, RapidJSON, Asio and cpp-httplib are header-only and live in /usr/include.

if(MJ_TESTS)
  find_package(GTest REQUIRED)
endif()
if(MJ_BENCH)
  find_package(benchmark REQUIRED)
endif()
