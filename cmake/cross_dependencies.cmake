# The two libraries the core's cross build needs, which Debian ships for the host only:
# nlohmann-json is header-only, so its headers are taken alone (not the host's whole /usr/include,
# which would shadow the target's C library); GoogleTest and GoogleMock are compiled from the
# sources libgtest-dev installs. Both give the targets that find_package gives natively.

find_path(GLIMMORA_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
  NO_DEFAULT_PATH)
set(GLIMMORA_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest's sources")
if(NOT GLIMMORA_JSON_INCLUDE OR NOT EXISTS ${GLIMMORA_GTEST_SOURCE_DIR}/CMakeLists.txt)
  message(FATAL_ERROR "The cross build needs nlohmann-json3-dev and googletest (Debian packages)")
endif()

set(json_headers ${CMAKE_BINARY_DIR}/cross_headers)
file(MAKE_DIRECTORY ${json_headers})
file(CREATE_LINK ${GLIMMORA_JSON_INCLUDE}/nlohmann ${json_headers}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${json_headers})

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${GLIMMORA_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL
  SYSTEM)
