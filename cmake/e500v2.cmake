# The board's own processor: e500v2 cores, whose doubles are SPE instructions rather than classic floating
# point. Debian's clang targets them; GCC dropped SPE. BSP_BOARD_SYSROOT names the board's root file system.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ppc)

set(root_help "The board's root file system, for headers and linking")
set(BSP_BOARD_SYSROOT /usr/powerpc-linux-gnu CACHE PATH "${root_help}")
set(BSP_BOARD_TRIPLE powerpc-linux-gnu CACHE STRING
    "The compiler's target, as the root's GCC folder usr/lib/gcc/<triple>/ names it")
set(BSP_BOARD_CXX_HEADERS "" CACHE PATH
    "C++20 standard library headers, such as GCC 12's include/c++/12, in place of the root's older ones")
set(BSP_BOARD_TOOLS powerpc-linux-gnu- CACHE STRING
    "What the linker's and binary tools' names start with, a folder included: <this>ld, <this>objdump, ...")
# CMake's checks of the compiler run in projects of their own, which read this file again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BSP_BOARD_SYSROOT BSP_BOARD_TRIPLE BSP_BOARD_CXX_HEADERS
     BSP_BOARD_TOOLS)
set(CMAKE_C_COMPILER_TARGET ${BSP_BOARD_TRIPLE})
set(CMAKE_CXX_COMPILER_TARGET ${BSP_BOARD_TRIPLE})
get_property(in_try_compile GLOBAL PROPERTY IN_TRY_COMPILE)
# CMake makes a relative path absolute, from the folder where it runs, only when -D gives it no type; this file
# and clang read the root from other folders.
if(NOT in_try_compile AND NOT IS_ABSOLUTE "${BSP_BOARD_SYSROOT}")
  execute_process(COMMAND pwd -P OUTPUT_VARIABLE here OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(BSP_BOARD_SYSROOT ${here}/${BSP_BOARD_SYSROOT} CACHE PATH "${root_help}" FORCE)
endif()
# The engineer's search paths for this machine's compilers would add its folders to what configuring asks
# clang, to CMake's checks and to every compilation and link, and break the build of board-outcome for this
# machine; LD_RUN_PATH would give what the links make a run-time search path of this machine's. The board's
# build leaves them out of each.
set(left_out_variables CPATH C_INCLUDE_PATH CPLUS_INCLUDE_PATH COMPILER_PATH LIBRARY_PATH LD_RUN_PATH)
foreach(variable IN LISTS left_out_variables)
  unset(ENV{${variable}})
endforeach()

# Every compilation and link of the build runs through the command given, in which <step> stands for compiler
# or linker, and then through the user's own launcher, such as ccache, where one is set.
function(launch_each_step)
  foreach(language IN ITEMS C CXX)
    foreach(step IN ITEMS COMPILER LINKER)
      set(own $CACHE{CMAKE_${language}_${step}_LAUNCHER})
      if(NOT own)
        set(own $ENV{CMAKE_${language}_${step}_LAUNCHER})
      endif()
      string(TOLOWER ${step} mode)
      list(TRANSFORM ARGN REPLACE "^<step>$" ${mode} OUTPUT_VARIABLE front)
      set(CMAKE_${language}_${step}_LAUNCHER ${front} ${own} PARENT_SCOPE)
    endforeach()
  endforeach()
endfunction()

# The build program and the compilers, found here: CMake looks for them only after this file, and would report
# each as missing after any stop of it. The build program first, by the names that CMake tries and in its
# order, so that a missing compiler is the only complaint.
if(NOT CMAKE_MAKE_PROGRAM AND CMAKE_GENERATOR MATCHES "^Ninja")
  find_program(CMAKE_MAKE_PROGRAM NAMES ninja-build ninja samu NAMES_PER_DIR)
elseif(NOT CMAKE_MAKE_PROGRAM AND CMAKE_GENERATOR MATCHES "Makefiles$")
  find_program(CMAKE_MAKE_PROGRAM NAMES gmake make smake)
endif()
find_program(CMAKE_C_COMPILER clang)
find_program(CMAKE_CXX_COMPILER clang++)
if(NOT CMAKE_C_COMPILER OR NOT CMAKE_CXX_COMPILER)
  message(FATAL_ERROR "The board's build needs clang and clang++ on the PATH: tools/install-packages e500v2 "
                      "installs them.")
endif()

# A tree keeps what it found for its board: the compiler's own folders and checks, the root's libraries and
# headers, the linker and tools. CMake finds them again only in a fresh tree, so a tree serves one board, and
# one version of this file's code: CMake also writes the tools into its record of the compiler on the first run
# and reads them back from there on each later one, so a tree would keep the tools that an earlier version
# found, even one that kept no record. Comments, blank lines and indentation find nothing, and the record leaves
# them out.
if(NOT in_try_compile)
  file(REAL_PATH ${BSP_BOARD_SYSROOT} real_root)
  set(board_settings ${real_root} ${BSP_BOARD_TRIPLE} ${BSP_BOARD_TOOLS})
  include(${CMAKE_CURRENT_LIST_DIR}/toolchain-digest.cmake)
  toolchain_digest(toolchain_of_tree ${CMAKE_CURRENT_LIST_FILE})
  if(DEFINED BSP_BOARD_OF_TREE AND NOT BSP_BOARD_OF_TREE STREQUAL board_settings)
    list(JOIN BSP_BOARD_OF_TREE ", " was)
    list(JOIN board_settings ", " now)
    message(FATAL_ERROR "This build tree was made for the board's root, triple and tools ${was}, and keeps "
                        "what it found there. For ${now}, give them again to `cmake --fresh`, or use a new "
                        "build folder.")
  elseif(EXISTS ${CMAKE_BINARY_DIR}/CMakeFiles/${CMAKE_VERSION}/CMakeCCompiler.cmake
         AND NOT BSP_TOOLCHAIN_OF_TREE STREQUAL toolchain_of_tree)
    message(FATAL_ERROR "This build tree was configured by another version of ${CMAKE_CURRENT_LIST_FILE}, and "
                        "keeps the compiler, linker and tools that it found. Configure it anew with "
                        "`cmake --fresh` and the same settings, or use a new build folder; `make` does so by "
                        "itself for the preset's tree.")
  endif()
  # pkg-config leaves an apostrophe in the root's path unescaped in bsp.pc's flags, and then splits none of
  # them; Ninja reads a header's path in the compiler's lists only up to one, so each build would compile
  # everything again.
  if(BSP_BOARD_SYSROOT MATCHES "'")
    message(FATAL_ERROR "BSP_BOARD_SYSROOT: ${BSP_BOARD_SYSROOT} holds an apostrophe ('), which pkg-config "
                        "cannot split in bsp.pc's flags and Ninja cannot read in the compiler's lists of "
                        "headers. Name the root by a path without one, such as a link to it.")
  endif()
endif()

# Compile options rather than initial flags: a CMAKE_CXX_FLAGS given on the command line replaces those, and
# would leave classic floating point in the library. Without -msecure-plt the PLT is writable code; without
# -ffp-contract=off a product and a sum become a call to fma(), which SPE has no instruction for.
add_compile_options(-mcpu=e500 -mspe -msecure-plt -ffp-contract=off)
# Nothing links the C++ run-time, which a board's root need not have.
add_link_options($<$<LINK_LANGUAGE:CXX>:-nostdlib++>)

# The names that file(GLOB) finds in FOLDER for each pattern, taking FOLDER as it is: a root's path may hold
# [, ], * and ?, which a pattern reads as wildcards.
function(glob_in variable folder)
  string(REGEX REPLACE "([][*?])" "[\\1]" literal "${folder}")
  list(TRANSFORM ARGN PREPEND "${literal}/")
  file(GLOB names RELATIVE "${folder}" ${ARGN})
  set(${variable} ${names} PARENT_SCOPE)
endfunction()

if(EXISTS ${BSP_BOARD_SYSROOT}/usr/include)
  set(CMAKE_SYSROOT ${BSP_BOARD_SYSROOT})
  # clang takes its start files, libgcc and C++ headers from the newest GCC that it finds for the triple, and
  # would find the host's cross compiler when the root's is missing or named otherwise. It passes over a GCC
  # folder without crtbegin.o, even for a library, which links crtbeginS.o.
  set(gcc_folder ${BSP_BOARD_SYSROOT}/usr/lib/gcc/${BSP_BOARD_TRIPLE})
  set(gcc_complete)
  glob_in(gcc_versions ${gcc_folder} */crtbegin.o)
  foreach(start_file IN LISTS gcc_versions)
    get_filename_component(version_folder ${gcc_folder}/${start_file} DIRECTORY)
    if(EXISTS ${version_folder}/crtbeginS.o AND EXISTS ${version_folder}/libgcc.a)
      file(REAL_PATH ${version_folder} version_folder)
      list(APPEND gcc_complete ${version_folder})
    endif()
  endforeach()
  if(NOT gcc_complete)
    message(FATAL_ERROR "The board's root has no GCC for ${BSP_BOARD_TRIPLE}: ${gcc_folder}/<version>/ with "
                        "crtbegin.o, crtbeginS.o and libgcc.a is missing. BSP_BOARD_TRIPLE names the folder.")
  endif()
  set(CMAKE_C_COMPILER_EXTERNAL_TOOLCHAIN ${BSP_BOARD_SYSROOT}/usr)
  set(CMAKE_CXX_COMPILER_EXTERNAL_TOOLCHAIN ${BSP_BOARD_SYSROOT}/usr)
  if(NOT in_try_compile)
    include(${CMAKE_CURRENT_LIST_DIR}/board-root.cmake)
  endif()
else()
  # Debian's cross root keeps headers and libraries at its top and names them by absolute paths in its
  # linker scripts, so the linker searches it as a plain folder rather than as a root. Its compiler is the
  # host's cross GCC, which would also fill in for a mistyped root.
  if(NOT EXISTS ${BSP_BOARD_SYSROOT}/include)
    message(FATAL_ERROR "BSP_BOARD_SYSROOT: ${BSP_BOARD_SYSROOT} has neither usr/include, as a board's root "
                        "has, nor include, as Debian's cross root has.")
  endif()
  add_compile_options(--sysroot=${BSP_BOARD_SYSROOT})
  add_link_options(--sysroot=${BSP_BOARD_SYSROOT} -Wl,--sysroot=/)
  if(NOT in_try_compile)
    list(TRANSFORM left_out_variables PREPEND --unset= OUTPUT_VARIABLE unset_each)
    launch_each_step(env ${unset_each})
  endif()
endif()

# clang takes the C++ headers of its GCC's own version: a root whose GCC is older than C++20 needs newer ones.
if(BSP_BOARD_CXX_HEADERS)
  glob_in(cxx_configs ${BSP_BOARD_CXX_HEADERS} */bits/c++config.h)
  list(LENGTH cxx_configs count)
  if(EXISTS ${BSP_BOARD_CXX_HEADERS}/${BSP_BOARD_TRIPLE}/bits/c++config.h)
    set(cxx_target ${BSP_BOARD_TRIPLE})
  elseif(count EQUAL 1)
    string(REGEX REPLACE "/bits/c\\+\\+config.h$" "" cxx_target ${cxx_configs})
  else()
    message(FATAL_ERROR "BSP_BOARD_CXX_HEADERS: ${BSP_BOARD_CXX_HEADERS} needs one target folder with "
                        "bits/c++config.h, or one named ${BSP_BOARD_TRIPLE}; it has: ${cxx_configs}")
  endif()
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-nostdinc++>)
  set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES ${BSP_BOARD_CXX_HEADERS} ${BSP_BOARD_CXX_HEADERS}/${cxx_target}
                                             ${BSP_BOARD_CXX_HEADERS}/backward)
endif()

# The linker and the binary tools that know the board's instructions, whatever the triple: clang would look
# for <triple>-ld and then take the host's ld, and CMake would pick the host's or LLVM's tools.
find_program(CMAKE_LINKER ${BSP_BOARD_TOOLS}ld REQUIRED)
add_link_options(--ld-path=${CMAKE_LINKER})
foreach(tool IN ITEMS ar ranlib nm objcopy objdump readelf strip)
  string(TOUPPER ${tool} variable)
  find_program(CMAKE_${variable} ${BSP_BOARD_TOOLS}${tool} REQUIRED)
endforeach()
# What a build against a board's root reads must lie in it; Debian's cross root is not a board's.
if(CMAKE_SYSROOT AND NOT in_try_compile)
  include(${CMAKE_CURRENT_LIST_DIR}/board-outcome.cmake)
endif()
set(CMAKE_FIND_ROOT_PATH ${BSP_BOARD_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
if(NOT in_try_compile)
  set(BSP_BOARD_OF_TREE ${board_settings} CACHE INTERNAL "The root, triple and tools of this build tree")
  set(BSP_TOOLCHAIN_OF_TREE ${toolchain_of_tree} CACHE INTERNAL "The record of the file that found its tools")
endif()
