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

# SDL_mixer's headers alone: the audio module loads the library itself when sound starts.
add_library(quintile_sdl2_mixer_headers INTERFACE)
target_include_directories(quintile_sdl2_mixer_headers INTERFACE ${SDL2_MIXER_INCLUDE_DIRS})

# GLM with the switches every file that includes it must share.
add_library(quintile_glm INTERFACE)
target_link_libraries(quintile_glm INTERFACE glm::glm)
target_compile_definitions(quintile_glm INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)
