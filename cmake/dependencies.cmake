# Defines the targets `mbedcrypto` and `npth` and, for the tests, `GTest::gmock`.
find_package(Threads REQUIRED)

if(BSP_EMULATED_DEPENDENCIES)
  # Debian has no PowerPC builds of these: two come from its source packages, nPth from a stand-in.
  set(mbedtls ${PROJECT_SOURCE_DIR}/build/deps/mbedtls)
  file(GLOB sources ${mbedtls}/library/*.c)
  list(FILTER sources EXCLUDE REGEX "/(ssl_[^/]*|x509[^/]*|net_sockets|debug|certs|pkcs11)\\.c$")
  add_library(mbedcrypto SHARED ${sources})
  target_include_directories(mbedcrypto SYSTEM PUBLIC ${mbedtls}/include)
  set_target_properties(mbedcrypto PROPERTIES SOVERSION 7)

  add_library(npth SHARED sim/npth/npth.c)
  target_include_directories(npth PUBLIC sim/npth)
  target_link_libraries(npth PUBLIC Threads::Threads)
  set_target_properties(npth PROPERTIES SOVERSION 0)

  if(BSP_VIRTUAL_BOARD)
    set(gtest /usr/src/googletest/googletest)
    set(gmock /usr/src/googletest/googlemock)
    add_library(gmock STATIC EXCLUDE_FROM_ALL ${gtest}/src/gtest-all.cc ${gmock}/src/gmock-all.cc)
    target_include_directories(gmock SYSTEM PUBLIC ${gtest}/include ${gmock}/include PRIVATE ${gtest} ${gmock})
    target_compile_options(gmock PRIVATE -O1)
    add_library(GTest::gmock ALIAS gmock)
  endif()
else()
  # A board's build finds them only in the board's root, which CMake's own message would not name, and only
  # shared: a board's static archive is seldom position-independent, and linked into libbsp.so it would be
  # exported from it, beside the host's own copy.
  function(import_library name header)
    if(DEFINED BSP_BOARD_SYSROOT)
      set(names lib${name}.so)
      set(required)
    else()
      set(names ${name})
      set(required REQUIRED)
    endif()
    find_library(${name}_LIBRARY NAMES ${names} ${required})
    find_path(${name}_INCLUDE_DIR ${header} ${required})
    if(NOT ${name}_LIBRARY)
      find_library(static lib${name}.a NO_CACHE)
      set(only_static)
      if(static)
        set(only_static " It has only ${static}: libbsp.so links ${name} shared, so that it exports none of it.")
      endif()
      message(FATAL_ERROR "The board's root ${BSP_BOARD_SYSROOT} has no lib${name}.so: looked in its usr/lib, "
                          "lib and usr/local/lib.${only_static}")
    elseif(NOT ${name}_INCLUDE_DIR)
      message(FATAL_ERROR "The board's root ${BSP_BOARD_SYSROOT} has no ${header}: looked in its usr/include, "
                          "include and usr/local/include.")
    endif()
    # Against a board's root, a library or folder given in place of the root's own must lie where the build
    # may read.
    if(COMMAND check_setting)
      check_setting(${name}_LIBRARY)
      check_setting(${name}_INCLUDE_DIR)
    endif()
    add_library(${name} INTERFACE)
    target_include_directories(${name} SYSTEM INTERFACE ${${name}_INCLUDE_DIR})
    target_link_libraries(${name} INTERFACE ${${name}_LIBRARY} Threads::Threads)
  endfunction()

  import_library(mbedcrypto mbedtls/pkcs5.h)
  import_library(npth npth.h)
  if(BSP_VIRTUAL_BOARD)
    find_package(GTest CONFIG REQUIRED)
  endif()
endif()
