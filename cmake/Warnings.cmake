# The one place that sets warning flags for our own targets.
function(quintile_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion)
  if(QUINTILE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
