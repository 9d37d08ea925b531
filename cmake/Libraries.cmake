# Third-party libraries; scripts/packages.txt names the packages that hold them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(icu REQUIRED IMPORTED_TARGET icu-uc)
# Locale data: how each locale writes numbers and dates.
pkg_check_modules(icui18n REQUIRED IMPORTED_TARGET icu-i18n)
pkg_check_modules(pcre2 REQUIRED IMPORTED_TARGET libpcre2-8)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(secret REQUIRED IMPORTED_TARGET libsecret-1)
pkg_check_modules(graphics REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 x11)
pkg_check_modules(text REQUIRED IMPORTED_TARGET freetype2 harfbuzz fontconfig)
pkg_check_modules(openal REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(lz4 REQUIRED IMPORTED_TARGET liblz4)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(sqlite REQUIRED IMPORTED_TARGET sqlite3)

# Some of them ask for these, and the precompiled header is valid only where they agree.
add_compile_options(-pthread)
add_compile_definitions(_REENTRANT)
