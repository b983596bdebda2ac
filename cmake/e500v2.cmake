# The board's own processor: e500v2 cores, whose doubles are SPE instructions rather than classic floating
# point. Debian's clang targets them; GCC dropped SPE. BSP_BOARD_SYSROOT names the board's root file system.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ppc)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET powerpc-linux-gnu)
set(CMAKE_CXX_COMPILER_TARGET powerpc-linux-gnu)

set(BSP_BOARD_SYSROOT /usr/powerpc-linux-gnu CACHE PATH "The board's root file system, for headers and linking")
set(e500v2_flags "-mcpu=e500 -mspe -msecure-plt -ffp-contract=off")
if(EXISTS ${BSP_BOARD_SYSROOT}/usr/include)
  set(CMAKE_SYSROOT ${BSP_BOARD_SYSROOT})
else()
  # Debian's cross root keeps headers and libraries at its top and names them by absolute paths in its
  # linker scripts, so it is searched as a plain folder rather than as a root.
  string(APPEND e500v2_flags " --sysroot=${BSP_BOARD_SYSROOT}")
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,--sysroot=/")
  set(CMAKE_SHARED_LINKER_FLAGS_INIT "-Wl,--sysroot=/")
endif()
set(CMAKE_C_FLAGS_INIT ${e500v2_flags})
set(CMAKE_CXX_FLAGS_INIT ${e500v2_flags})

find_program(CMAKE_STRIP powerpc-linux-gnu-strip)
find_program(CMAKE_READELF powerpc-linux-gnu-readelf)
find_program(CMAKE_OBJDUMP powerpc-linux-gnu-objdump)
set(CMAKE_FIND_ROOT_PATH ${BSP_BOARD_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
