# The board's own processor: e500v2 cores, whose doubles are SPE instructions rather than classic floating
# point. Debian's clang targets them; GCC dropped SPE. BSP_BOARD_SYSROOT names the board's root file system.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ppc)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET powerpc-linux-gnu)
set(CMAKE_CXX_COMPILER_TARGET powerpc-linux-gnu)

# Compile options rather than initial flags: a CMAKE_CXX_FLAGS given on the command line replaces those, and
# would leave classic floating point in the library. Without -msecure-plt the PLT is writable code; without
# -ffp-contract=off a product and a sum become a call to fma(), which SPE has no instruction for.
add_compile_options(-mcpu=e500 -mspe -msecure-plt -ffp-contract=off)

set(BSP_BOARD_SYSROOT /usr/powerpc-linux-gnu CACHE PATH "The board's root file system, for headers and linking")
# CMake's checks of the compiler run in projects of their own, which read this file again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BSP_BOARD_SYSROOT)
if(EXISTS ${BSP_BOARD_SYSROOT}/usr/include)
  set(CMAKE_SYSROOT ${BSP_BOARD_SYSROOT})
else()
  # Debian's cross root keeps headers and libraries at its top and names them by absolute paths in its
  # linker scripts, so the linker searches it as a plain folder rather than as a root.
  add_compile_options(--sysroot=${BSP_BOARD_SYSROOT})
  add_link_options(--sysroot=${BSP_BOARD_SYSROOT} -Wl,--sysroot=/)
endif()

# The binary tools that know the board's instructions; CMake would otherwise pick the host's or LLVM's.
foreach(tool IN ITEMS ar ranlib nm objcopy objdump readelf strip)
  string(TOUPPER ${tool} variable)
  find_program(CMAKE_${variable} powerpc-linux-gnu-${tool} REQUIRED)
endforeach()
set(CMAKE_FIND_ROOT_PATH ${BSP_BOARD_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
