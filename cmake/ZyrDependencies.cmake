# The three libraries the program calls (OpenSSL libcrypto, zlib, libjpeg) and
# GoogleTest. Natively they come from Debian's -dev packages; for the Windows
# targets scripts/setup cross-builds OpenSSL and libjpeg into a cache folder and
# writes paths.cmake there, and GoogleTest is built from Debian's sources.
set(ZYR_DEPS_CACHE "$ENV{ZYR_DEPS_CACHE}")
if(NOT ZYR_DEPS_CACHE)
  if(DEFINED ENV{XDG_CACHE_HOME})
    set(ZYR_DEPS_CACHE "$ENV{XDG_CACHE_HOME}/zyr-deps")
  else()
    set(ZYR_DEPS_CACHE "$ENV{HOME}/.cache/zyr-deps")
  endif()
endif()

if(ZYR_WINDOWS)
  include("${ZYR_DEPS_CACHE}/paths.cmake" OPTIONAL RESULT_VARIABLE zyr_paths)
  if(NOT zyr_paths)
    message(FATAL_ERROR "Cross-built libraries not found in ${ZYR_DEPS_CACHE}: run scripts/setup")
  endif()
  string(REPLACE "-" "_" zyr_triplet_var "${ZYR_TRIPLET}")
  set(zyr_ssl "${ZYR_OPENSSL_${zyr_triplet_var}}")
  set(zyr_jpeg "${ZYR_JPEG_${zyr_triplet_var}}")

  add_library(zyr_crypto STATIC IMPORTED GLOBAL)
  set_target_properties(zyr_crypto PROPERTIES
    IMPORTED_LOCATION "${zyr_ssl}/lib/libcrypto.a"
    INTERFACE_INCLUDE_DIRECTORIES "${zyr_ssl}/include"
    INTERFACE_LINK_LIBRARIES "ws2_32;crypt32;bcrypt;user32;advapi32")
  add_library(zyr_jpeg STATIC IMPORTED GLOBAL)
  set_target_properties(zyr_jpeg PROPERTIES
    IMPORTED_LOCATION "${zyr_jpeg}/lib/libjpeg.a"
    INTERFACE_INCLUDE_DIRECTORIES "${zyr_jpeg}/include")
  set(ZLIB_USE_STATIC_LIBS ON)
  find_package(ZLIB REQUIRED)
  add_library(zyr_zlib INTERFACE)
  target_link_libraries(zyr_zlib INTERFACE ZLIB::ZLIB)
else()
  find_package(OpenSSL REQUIRED COMPONENTS Crypto)
  find_package(ZLIB REQUIRED)
  find_package(JPEG REQUIRED)
  add_library(zyr_crypto INTERFACE)
  target_link_libraries(zyr_crypto INTERFACE OpenSSL::Crypto)
  add_library(zyr_zlib INTERFACE)
  target_link_libraries(zyr_zlib INTERFACE ZLIB::ZLIB)
  add_library(zyr_jpeg INTERFACE)
  target_link_libraries(zyr_jpeg INTERFACE JPEG::JPEG)
endif()

if(ZYR_BUILD_TESTS)
  if(ZYR_WINDOWS)
    set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    add_library(zyr_gtest_main INTERFACE)
    target_link_libraries(zyr_gtest_main INTERFACE gtest_main gmock)
  else()
    find_package(GTest REQUIRED)
    add_library(zyr_gtest_main INTERFACE)
    target_link_libraries(zyr_gtest_main INTERFACE GTest::gtest_main GTest::gmock)
  endif()
endif()
