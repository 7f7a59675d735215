# Fails when code of a window-free folder reaches Qt or the window code:
# - a source includes a Qt header, a header of ui/, or a window header (one directly in
#   workbench/ or installer/);
# - the compile command of a source names a Qt include path or a Qt definition.
# Run as: cmake -DSOURCE_DIR=<tree> -DBINARY_DIR=<build folder> -P check_layering.cmake

set(window_free_folders platform cardata workbench/core installer/core cmd sfx)

function(is_window_free path result)
  set(${result} FALSE PARENT_SCOPE)
  foreach(folder IN LISTS window_free_folders)
    if(path MATCHES "^${folder}/")
      set(${result} TRUE PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

set(problems "")

foreach(folder IN LISTS window_free_folders)
  file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
       "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.hpp" "${SOURCE_DIR}/${folder}/*.cpp"
       "${SOURCE_DIR}/${folder}/*.c")
  foreach(source IN LISTS sources)
    file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      if(line MATCHES "<(Q[^>]*)>")
        list(APPEND problems "${source} includes Qt: <${CMAKE_MATCH_1}>")
      elseif(line MATCHES "\"(ui/[^\"]*)\"")
        list(APPEND problems "${source} includes the dialogs layer: \"${CMAKE_MATCH_1}\"")
      elseif(line MATCHES "\"((workbench|installer)/[^/\"]+)\"")
        list(APPEND problems "${source} includes a window header: \"${CMAKE_MATCH_1}\"")
      endif()
    endforeach()
  endforeach()
endforeach()

set(compile_commands "${BINARY_DIR}/compile_commands.json")
if(NOT EXISTS "${compile_commands}")
  list(APPEND problems "no ${compile_commands} to check the include paths in")
else()
  file(READ "${compile_commands}" json)
  string(JSON count LENGTH "${json}")
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON file GET "${json}" ${i} file)
    file(RELATIVE_PATH file "${SOURCE_DIR}" "${file}")
    is_window_free("${file}" window_free)
    if(NOT window_free)
      continue()
    endif()
    string(JSON command GET "${json}" ${i} command)
    if(command MATCHES "(-I|-isystem )[^ ]*[Qq]t6" OR command MATCHES "-DQT_")
      list(APPEND problems "${file} is compiled with Qt's include paths or definitions")
    endif()
  endforeach()
endif()

if(problems)
  list(JOIN problems "\n  " report)
  message(FATAL_ERROR "Window-free code reaches Qt or the window code:\n  ${report}")
endif()
message(STATUS "The window-free folders reach neither Qt nor the window code.")
