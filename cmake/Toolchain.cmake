set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

set(VELMORANT_SANITIZE "" CACHE STRING "What to pass to -fsanitize=, or nothing")

# Beside the presets' folders, so that they share it. Programs find it relative to their own location: an absolute
# path compiled in would keep two checkouts from sharing the compiler cache.
get_filename_component(VELMORANT_PACK_DIR ${CMAKE_BINARY_DIR}/../pack ABSOLUTE)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# GCC 12 reports overlapping copies inside std::string's operator+ that cannot happen (bug 105329).
add_compile_options(-Wall -Wextra -Werror -Wno-restrict -Wno-missing-field-initializers)
include_directories(${CMAKE_SOURCE_DIR})

# Linked by every target except the pack builder.
add_library(sanitizers INTERFACE)
if(VELMORANT_SANITIZE)
    target_compile_options(sanitizers INTERFACE
        -fsanitize=${VELMORANT_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_definitions(sanitizers INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(sanitizers INTERFACE -fsanitize=${VELMORANT_SANITIZE})
endif()

# Sets `variable` to the files that match the patterns, in this folder and below.
function(collect_sources variable)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${found} PARENT_SCOPE)
endfunction()
