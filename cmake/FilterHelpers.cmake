# Shared build helpers: a library from the sources of some folders, and one test
# executable per folder from its *_test.cpp files.

# filter_sources(OUT dir...) — the .cpp files of the folders, without tests, benchmarks and main.cpp.
function(filter_sources out)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp)
    foreach(f IN LISTS found)
      if(NOT f MATCHES "_test\\.cpp$" AND NOT f MATCHES "/main\\.cpp$" AND NOT f MATCHES "/testing/")
        list(APPEND result ${f})
      endif()
    endforeach()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# filter_add_tests(NAME dir LIBS...) — every *_test.cpp of dir in one GoogleTest executable.
# The tests know where the programs are (FILTER_BIN_DIR) and where the source tree is (FILTER_SOURCE_DIR).
function(filter_add_tests name dir)
  if(NOT FILTER_TESTS)
    return()
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${dir}/*_test.cpp)
  if(NOT tests)
    return()
  endif()
  add_executable(${name} ${tests})
  target_link_libraries(${name} PRIVATE ${ARGN} filter_testing GTest::gtest GTest::gtest_main Threads::Threads)
  target_compile_definitions(${name} PRIVATE
    FILTER_BIN_DIR="${CMAKE_BINARY_DIR}/bin"
    FILTER_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
