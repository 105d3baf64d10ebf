find_package(Threads REQUIRED)
find_package(Poco REQUIRED COMPONENTS Foundation Net Zip XML JSON Util)
find_package(Protobuf REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(GTest REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(SECRET REQUIRED IMPORTED_TARGET libsecret-1)

# SDL_mixer's flags carry another _XOPEN_SOURCE than POCO's do; SDL's headers need none of them.
set_property(TARGET PkgConfig::SDL PROPERTY INTERFACE_COMPILE_OPTIONS "")
