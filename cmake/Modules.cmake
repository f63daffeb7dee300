# One static library per module, each seeing only the headers of the modules it links (see
# docs/module-order.md). A module's headers are reached through a folder of the build tree that holds
# one link to the module's source folder, so an include of a module that is not linked fails with
# "No such file or directory" at compile time instead of slipping into a cycle. DEPENDS names the
# modules below it; LIBRARIES the outside libraries it is the home of.
function(quintile_module target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "DEPENDS;LIBRARIES")
  set(root ${PROJECT_BINARY_DIR}/modules/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(REMOVE ${root}/${folder})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${root})
  target_link_libraries(${target} PUBLIC ${arg_DEPENDS} ${arg_LIBRARIES})
  quintile_set_warnings(${target})
  set_property(GLOBAL APPEND PROPERTY QUINTILE_MODULES ${target})
  set_property(TARGET ${target} PROPERTY QUINTILE_FOLDER ${folder})
  set_property(TARGET ${target} PROPERTY QUINTILE_DEPENDS ${arg_DEPENDS})
endfunction()
