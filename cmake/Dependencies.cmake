find_package(Threads REQUIRED)
find_package(Poco REQUIRED COMPONENTS Foundation Net Zip XML JSON Util)
find_package(Protobuf REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(GTest REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(SECRET REQUIRED IMPORTED_TARGET libsecret-1)

# SDL2_mixer's flags define this too, with another value than POCO's.
get_target_property(sdl_options PkgConfig::SDL INTERFACE_COMPILE_OPTIONS)
list(FILTER sdl_options EXCLUDE REGEX _XOPEN_SOURCE)
set_target_properties(PkgConfig::SDL PROPERTIES INTERFACE_COMPILE_OPTIONS "${sdl_options}")
