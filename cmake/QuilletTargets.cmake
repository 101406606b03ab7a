# Helpers for declaring targets; core targets must stay free of Qt so that the
# behaviour they hold can be tested and reused without a window system.

set_property(GLOBAL PROPERTY QUILLET_CORE_TARGETS "")

# quillet_core_library(name sources...): a Qt-free static library.
function(quillet_core_library name)
  add_library(${name} STATIC ${ARGN})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  set_property(GLOBAL APPEND PROPERTY QUILLET_CORE_TARGETS ${name})
endfunction()

# Walks the link closure of a target and fails when any Qt library is in it.
function(_quillet_collect_links target out_var)
  set(seen ${${out_var}})
  if(NOT TARGET ${target})
    if(target MATCHES "Qt[0-9]*::|[Qq]t6|libQt")
      message(FATAL_ERROR "Core target links Qt through ${target}")
    endif()
    return()
  endif()
  get_target_property(real ${target} ALIASED_TARGET)
  if(real)
    set(target ${real})
  endif()
  if(target IN_LIST seen)
    return()
  endif()
  list(APPEND seen ${target})
  if(target MATCHES "^Qt[0-9]*::" OR target MATCHES "^Qt6")
    set(${out_var} ${seen} QT_FOUND_IN_LINKS PARENT_SCOPE)
    return()
  endif()
  set(libs "")
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(l ${target} LINK_LIBRARIES)
    if(l)
      list(APPEND libs ${l})
    endif()
  endif()
  get_target_property(il ${target} INTERFACE_LINK_LIBRARIES)
  if(il)
    list(APPEND libs ${il})
  endif()
  foreach(lib IN LISTS libs)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
    if(lib MATCHES "^Qt[0-9]*::|^Qt6|libQt6")
      list(APPEND seen QT_FOUND_IN_LINKS)
    elseif(TARGET ${lib})
      _quillet_collect_links(${lib} seen)
    endif()
  endforeach()
  set(${out_var} ${seen} PARENT_SCOPE)
endfunction()

function(quillet_check_core_targets)
  get_property(cores GLOBAL PROPERTY QUILLET_CORE_TARGETS)
  foreach(core IN LISTS cores)
    set(closure "")
    _quillet_collect_links(${core} closure)
    if("QT_FOUND_IN_LINKS" IN_LIST closure)
      message(FATAL_ERROR "Core target '${core}' links Qt; core targets must stay Qt-free")
    endif()
  endforeach()
endfunction()

# quillet_gtest(name sources... LIBS libs...): one test binary run by ctest
# headless, with a private runtime folder and its own XDG data and config
# folders, so that nothing a test registers reaches the user's desktop.
function(quillet_gtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest)
  target_compile_definitions(${name} PRIVATE QUILLET_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime;QT_LOGGING_RULES=*.debug=false;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/xdg-home/${name}/data;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/xdg-home/${name}/config"
    TIMEOUT 600)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/xdg-runtime)
  # Qt warns at every start about a runtime folder that others may read.
  file(CHMOD ${CMAKE_BINARY_DIR}/xdg-runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/xdg-home/${name}/data ${CMAKE_BINARY_DIR}/xdg-home/${name}/config)
endfunction()

# quillet_small_screen(name): the test binary runs on one 800 x 600 offscreen
# screen, the smallest the windows are made for (the plain offscreen screen
# is larger); the later platform setting wins over the common one.
function(quillet_small_screen name)
  set(screen ${CMAKE_BINARY_DIR}/tests/screen-800x600.json)
  file(WRITE ${screen} [=[{ "screens": [ { "name": "small", "x": 0, "y": 0, "width": 800, "height": 600 } ] }]=])
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${screen}")
endfunction()

# quillet_bench(name sources... LIBS libs...): a Google Benchmark program.
function(quillet_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE QUILLET_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
endfunction()

# Adds every immediate subfolder that has a CMakeLists.txt, so that new test
# and bench folders join the build without touching a shared list.
function(quillet_add_subfolders)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# quillet_program(name MAIN file LIBRARY lib SOURCES folders... LIBS libs...
#                 RUNTIME_FILES files...): a program's window library from every
# .cpp and .h of the folders named, its executable in bin/, and the files it
# reads from its own folder copied beside it.
function(quillet_program name)
  cmake_parse_arguments(P "" "MAIN;LIBRARY" "SOURCES;LIBS;RUNTIME_FILES" ${ARGN})
  set(sources "")
  foreach(sub IN LISTS P_SOURCES)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*.h)
    list(APPEND sources ${found})
  endforeach()
  list(SORT sources)
  add_library(${P_LIBRARY} STATIC ${sources})
  target_link_libraries(${P_LIBRARY} PUBLIC ${P_LIBS} platform_qt Qt6::Widgets)
  target_compile_options(${P_LIBRARY} PRIVATE -Wall -Wextra)

  add_executable(${name} ${P_MAIN})
  target_link_libraries(${name} PRIVATE ${P_LIBRARY})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QUILLET_BIN_DIR})
  foreach(f IN LISTS P_RUNTIME_FILES)
    get_filename_component(n ${f} NAME)
    configure_file(${f} ${QUILLET_BIN_DIR}/${n} COPYONLY)
  endforeach()
endfunction()

# Sources of a folder: every .cpp in it and in the subfolders named.
function(quillet_glob_sources out_var)
  set(result "")
  foreach(sub IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*.cpp)
    list(APPEND result ${found})
  endforeach()
  list(SORT result)
  set(${out_var} ${result} PARENT_SCOPE)
endfunction()
