# Every library comes from a Debian package that scripts/deps installs; nothing is downloaded.
find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(FRIBIDI REQUIRED IMPORTED_TARGET fribidi)
find_package(PNG REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(nlohmann_json REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Threads REQUIRED)

# ICU as the platform module links it. Built into the program where QUINTILE_STATIC_RUNTIME asks (the release
# build): binding its symbols and those of the C++ runtime is most of the dynamic loader's work at start.
option(QUINTILE_STATIC_RUNTIME "Link ICU and the C++ runtime into the game" OFF)
add_library(quintile_icu INTERFACE)
if(QUINTILE_STATIC_RUNTIME)
  foreach(part i18n uc data)
    find_library(QUINTILE_ICU_${part}_ARCHIVE libicu${part}.a REQUIRED)
    target_link_libraries(quintile_icu INTERFACE ${QUINTILE_ICU_${part}_ARCHIVE})
  endforeach()
  target_include_directories(quintile_icu INTERFACE ${ICU_INCLUDE_DIRS})
  target_link_libraries(quintile_icu INTERFACE ${CMAKE_DL_LIBS} Threads::Threads)
else()
  target_link_libraries(quintile_icu INTERFACE ICU::uc ICU::i18n)
endif()

# SDL_mixer's headers alone: the audio module loads the library itself when sound starts.
add_library(quintile_sdl2_mixer_headers INTERFACE)
target_include_directories(quintile_sdl2_mixer_headers INTERFACE ${SDL2_MIXER_INCLUDE_DIRS})

# GLM with the switches every file that includes it must share.
add_library(quintile_glm INTERFACE)
target_link_libraries(quintile_glm INTERFACE glm::glm)
target_compile_definitions(quintile_glm INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)
