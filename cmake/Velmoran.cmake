include(GoogleTest)

# Helpers that give every layer the same shape: one library per folder, sources picked up from
# the folder, includes rooted at src/.

# velmoran_add_library(NAME [QT] [DEPS lib...])
# Builds every .cpp in the calling folder into a static library NAME. QT turns on moc, rcc
# and uic for it. A folder with no sources yet gives an interface library, so dependants link.
function(velmoran_add_library name)
  cmake_parse_arguments(ARG "QT" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    if(ARG_QT)
      set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# velmoran_add_gtest(NAME [QT] [DEPS lib...])
# Builds every .cpp in the calling folder into the test program NAME and registers its cases
# with ctest. QT links the shared test main that prepares a QApplication-friendly process
# (offscreen platform unless one is set); otherwise GoogleTest's own main is used.
function(velmoran_add_gtest name)
  cmake_parse_arguments(ARG "QT" "" "DEPS;LABELS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    VELMORAN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    VELMORAN_BINARY_DIR="${PROJECT_BINARY_DIR}")
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE velmoran_qt_test_main)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  set(props ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
  if(ARG_LABELS)
    list(APPEND props LABELS "${ARG_LABELS}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
endfunction()

# velmoran_add_xvfb_test(NAME COMMAND cmd... [LABELS ...] [TIMEOUT s])
# Runs a command under its own X server (scripts/xvfb-wrap: the server takes a free display), for
# what needs a real window system: the smoke test of the binary and the browser engine.
# WM starts a window manager on that server first (frames, stacking, activation).
function(velmoran_add_xvfb_test name)
  cmake_parse_arguments(ARG "WM" "TIMEOUT" "COMMAND;LABELS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 180)
  endif()
  set(wm)
  if(ARG_WM)
    set(wm --wm)
  endif()
  # The test's output is kept in artifacts/NAME.log when it fails.
  add_test(NAME ${name}
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/xvfb-wrap ${wm} --log ${PROJECT_BINARY_DIR}/artifacts/${name}.log
            ${ARG_COMMAND})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} LABELS "xvfb;${ARG_LABELS}"
    RESOURCE_LOCK xserver)
endfunction()

# velmoran_add_xvfb_gtest(NAME [DEPS lib...] [LABELS ...] [TIMEOUT s] [FILTER gtest-filter]
#                         [SOURCES file...])
# A GoogleTest program of window tests that depend on paints, focus or activation: built from
# every .cpp in the calling folder (or SOURCES) and run as one ctest, NAME, on the xcb platform
# under its own X server with a window manager (only the tests FILTER names, when given).
# Events come from the event loop, as in the program.
function(velmoran_add_xvfb_gtest name)
  cmake_parse_arguments(ARG "" "TIMEOUT;FILTER" "DEPS;LABELS;SOURCES" ${ARGN})
  if(ARG_SOURCES)
    set(srcs ${ARG_SOURCES})
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_executable(${name}_tests ${srcs})
  target_link_libraries(${name}_tests PRIVATE ${ARG_DEPS} velmoran_qt_test_main GTest::gmock)
  target_compile_definitions(${name}_tests PRIVATE
    VELMORAN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    VELMORAN_BINARY_DIR="${PROJECT_BINARY_DIR}")
  set_target_properties(${name}_tests PROPERTIES AUTOMOC ON)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set(filter)
  if(ARG_FILTER)
    set(filter --gtest_filter=${ARG_FILTER})
  endif()
  velmoran_add_xvfb_test(${name} WM
    COMMAND $<TARGET_FILE:${name}_tests> --gtest_color=no ${filter}
    LABELS ${ARG_LABELS} TIMEOUT ${ARG_TIMEOUT})
endfunction()
