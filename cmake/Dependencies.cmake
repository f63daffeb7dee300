# Every library comes from a Debian package that scripts/deps installs; nothing is downloaded.
find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(FRIBIDI REQUIRED IMPORTED_TARGET fribidi)
pkg_check_modules(DEFLATE REQUIRED IMPORTED_TARGET libdeflate)
find_package(PNG REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(nlohmann_json REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Threads REQUIRED)

# The release build (QUINTILE_STATIC_RUNTIME) links the libraries below SDL into the game, and the C++
# runtime with them: binding their symbols and mapping their files is most of the dynamic loader's work at
# start. SDL stays shared, as every SDL program has it.
option(QUINTILE_STATIC_RUNTIME "Link the outside libraries but SDL, and the C++ runtime, into the game" OFF)

# An outside library as modules link it: its shared libraries' targets, or with QUINTILE_STATIC_RUNTIME its
# archives and those they need, in link order, with the same headers.
function(quintile_outside_library name)
  cmake_parse_arguments(PARSE_ARGV 1 outside "" "" "SHARED;ARCHIVES;INCLUDES;SYSTEM")
  add_library(${name} INTERFACE)
  if(QUINTILE_STATIC_RUNTIME)
    foreach(archive IN LISTS outside_ARCHIVES)
      find_library(QUINTILE_ARCHIVE_${archive} lib${archive}.a REQUIRED)
      target_link_libraries(${name} INTERFACE ${QUINTILE_ARCHIVE_${archive}})
    endforeach()
    target_include_directories(${name} SYSTEM INTERFACE ${outside_INCLUDES})
    target_link_libraries(${name} INTERFACE ${outside_SYSTEM})
  else()
    target_link_libraries(${name} INTERFACE ${outside_SHARED})
  endif()
endfunction()

quintile_outside_library(quintile_icu SHARED ICU::uc ICU::i18n ARCHIVES icui18n icuuc icudata
  INCLUDES ${ICU_INCLUDE_DIRS} SYSTEM ${CMAKE_DL_LIBS} Threads::Threads)
quintile_outside_library(quintile_fribidi SHARED PkgConfig::FRIBIDI ARCHIVES fribidi INCLUDES ${FRIBIDI_INCLUDE_DIRS})
quintile_outside_library(quintile_png SHARED PNG::PNG ARCHIVES png16 z INCLUDES ${PNG_INCLUDE_DIRS} SYSTEM m)
quintile_outside_library(quintile_deflate SHARED PkgConfig::DEFLATE ARCHIVES deflate INCLUDES ${DEFLATE_INCLUDE_DIRS})
quintile_outside_library(quintile_fonts SHARED PkgConfig::FREETYPE PkgConfig::FONTCONFIG
  ARCHIVES fontconfig freetype expat brotlidec brotlicommon z INCLUDES ${FREETYPE_INCLUDE_DIRS} ${FONTCONFIG_INCLUDE_DIRS}
  SYSTEM m)

# SDL_mixer's headers alone: the audio module loads the library itself when sound starts.
add_library(quintile_sdl2_mixer_headers INTERFACE)
target_include_directories(quintile_sdl2_mixer_headers INTERFACE ${SDL2_MIXER_INCLUDE_DIRS})

# GLM with the switches every file that includes it must share.
add_library(quintile_glm INTERFACE)
target_link_libraries(quintile_glm INTERFACE glm::glm)
target_compile_definitions(quintile_glm INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)
