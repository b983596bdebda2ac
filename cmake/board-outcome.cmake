# A build against a board's root reads only the root, BSP_BOARD_CXX_HEADERS, clang's own folder, the checkout
# but for its other build trees, and this build tree, whatever the root's shape. Configuring checks each folder
# that clang and the linker search, with the root's libraries and the links among its headers, and the build
# each header and link input that it really used: board-outcome, a program of this machine's built here from
# board-outcome/, starts every compilation and link, through the user's own launcher where one is set, and
# then looks where each of their files really lies. Read by e500v2.cmake once it has found the linker, after
# board-root.cmake, whose clang_include_folders it uses.

set(clang_root --target=${BSP_BOARD_TRIPLE} --sysroot=${BSP_BOARD_SYSROOT} --gcc-toolchain=${BSP_BOARD_SYSROOT}/usr)

# board-outcome's settings: the variables that it leaves out of each compilation and link; then the folders
# that the build may read, the root, the build tree and the checkout first, each as its real path and as the
# build names it, which Ninja gets in place of the real path in the paths of the headers in it: that may hold
# an apostrophe, which Ninja reads no further than. Not a name with "..", which would name other files once
# Ninja normalises it by text: then the real path, which for the root must not hold one either, or every build
# would compile everything again.
execute_process(COMMAND ${CMAKE_C_COMPILER} -print-resource-dir OUTPUT_VARIABLE clang_folder
                OUTPUT_STRIP_TRAILING_WHITESPACE)
list(JOIN left_out_variables " " settings)
string(APPEND settings "\n")
set(readable_folders ${BSP_BOARD_SYSROOT} ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR} ${clang_folder}
                     ${BSP_BOARD_CXX_HEADERS})
foreach(folder IN LISTS readable_folders)
  file(REAL_PATH ${folder} real)
  string(REGEX REPLACE "(.)/+$" "\\1" readable "${folder}")
  if(NOT IS_ABSOLUTE "${readable}" OR readable MATCHES "(^|/)[.][.]?(/|$)")
    if(folder STREQUAL BSP_BOARD_SYSROOT AND real MATCHES "'")
      message(FATAL_ERROR "BSP_BOARD_SYSROOT: ${BSP_BOARD_SYSROOT} is relative or holds . or .., so Ninja gets "
                          "the root's headers by where the root really lies, ${real}, and cannot read their "
                          "paths past its apostrophe ('). Name the root by an absolute path without ., .. or an "
                          "apostrophe, such as a link to it.")
    endif()
    set(readable ${real})
  endif()
  # Make reads a header's path in the compiler's lists whole; Ninja only up to an apostrophe, so that each build
  # would compile again every file that reads a header there.
  if(readable MATCHES "'" AND CMAKE_GENERATOR MATCHES "^Ninja")
    message(FATAL_ERROR "${readable}, from which the build reads headers, holds an apostrophe ('), which Ninja "
                        "cannot read in the compiler's lists of headers, so that each build would compile "
                        "everything again. Reach the folder through a link from a path without one and give "
                        "cmake that path, or configure with -G \"Unix Makefiles\".")
  endif()
  string(APPEND settings "${real}\t${readable}\n")
endforeach()
set(settings_file ${CMAKE_BINARY_DIR}/board-outcome.txt)
file(WRITE ${settings_file} ${settings})

# What clang searches with the build's options, and the linker's own folders of the root, those that start with
# "=": a file that it takes from one of its others is seen when the build links. Folders that do not exist are
# not searched.
if(BSP_BOARD_CXX_HEADERS)
  set(cxx_options -nostdinc++)
endif()
clang_include_folders(header_folders c++ -mcpu=e500 -mspe ${cxx_options})
execute_process(COMMAND ${CMAKE_C_COMPILER} ${clang_root} -print-search-dirs OUTPUT_VARIABLE said)
string(REGEX MATCH "\nlibraries: =([^\n]*)" found "${said}")
string(REPLACE ":" ";" library_folders "${CMAKE_MATCH_1}")
execute_process(COMMAND ${CMAKE_LINKER} --verbose OUTPUT_VARIABLE said)
string(REGEX MATCHALL "SEARCH_DIR\\(\"[^\"]*\"\\)" found "${said}")
set(linker_folders)
foreach(entry IN LISTS found)
  if(entry MATCHES "^SEARCH_DIR\\(\"=(.*)\"\\)$")
    set(entry ${BSP_BOARD_SYSROOT}${CMAKE_MATCH_1})
    if(IS_DIRECTORY ${entry})
      list(APPEND linker_folders ${entry})
    endif()
  endif()
endforeach()

# The linker follows the root's links on this machine, from its own top: an absolute one leads elsewhere than on
# the board. Looked at: each folder that the build links from and those on the way to it from the root, with
# their libraries, the dynamic loader that libc.so names and the start files.
set(links)
foreach(folder IN LISTS library_folders linker_folders)
  cmake_path(IS_PREFIX BSP_BOARD_SYSROOT ${folder} NORMALIZE in_root)
  if(NOT in_root)
    continue()
  endif()
  file(RELATIVE_PATH steps ${BSP_BOARD_SYSROOT} ${folder})
  string(REPLACE "/" ";" steps "${steps}")
  set(step ${BSP_BOARD_SYSROOT})
  foreach(name IN LISTS steps)
    string(APPEND step /${name})
    list(APPEND links ${step})
  endforeach()
  glob_in(entries ${folder} lib*.so* ld*.so* *.o *.a)
  list(TRANSFORM entries PREPEND ${folder}/)
  list(APPEND links ${entries})
endforeach()
list(REMOVE_DUPLICATES links)
function(refuse_absolute_links found)
  message(FATAL_ERROR "The board's root has an absolute link, which this machine follows from its own top "
                      "rather than the root's: ${found}. Its links must be relative, such as "
                      "libm.so -> libm.so.6.")
endfunction()
foreach(link IN LISTS links)
  if(IS_SYMLINK ${link})
    file(READ_SYMLINK ${link} target)
    if(IS_ABSOLUTE ${target})
      refuse_absolute_links("${link} -> ${target}")
    endif()
  endif()
endforeach()

# clang without a target builds for this machine, with its own C++ library; a change to the source configures
# the tree again, and so builds it anew.
set(checker_program ${CMAKE_BINARY_DIR}/board-outcome)
set(checker_folder ${CMAKE_CURRENT_LIST_DIR}/board-outcome)
file(GLOB checker_files ${checker_folder}/*.[ch]pp)
file(GLOB checker_sources ${checker_folder}/*.cpp)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${checker_files})
set(checker_stale FALSE)
foreach(file IN LISTS checker_files)
  if(${file} IS_NEWER_THAN ${checker_program})
    set(checker_stale TRUE)
  endif()
endforeach()
if(checker_stale)
  # execute_process runs its commands at once, as a pipeline whose standard input no compiler reads.
  set(compilations)
  set(objects)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/CMakeFiles/board-outcome)
  foreach(source IN LISTS checker_sources)
    get_filename_component(name ${source} NAME_WE)
    set(object ${CMAKE_BINARY_DIR}/CMakeFiles/board-outcome/${name}.o)
    list(APPEND compilations COMMAND ${CMAKE_CXX_COMPILER} -std=c++17 -O2 -c ${source} -o ${object})
    list(APPEND objects ${object})
  endforeach()
  execute_process(${compilations} RESULTS_VARIABLE results ERROR_VARIABLE said)
  set(failed TRUE)
  if(results MATCHES "^0(;0)*$")
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${objects} -o ${checker_program} RESULT_VARIABLE failed
                    ERROR_VARIABLE said)
  endif()
  if(failed)
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} could not build ${checker_folder} for this machine, which needs "
                        "this machine's C++ headers and library (tools/install-packages e500v2 installs them):\n"
                        "${said}")
  endif()
endif()

# Any other shape of root that leads out of it, through a relative link or "..", is seen where the folders
# really lie.
set(checker ${checker_program} ${settings_file})
function(check_folders who)
  execute_process(COMMAND ${checker} folders "${who}" ${ARGN} RESULT_VARIABLE outside ERROR_VARIABLE said)
  if(outside)
    message(FATAL_ERROR "${said}The root's links must stay inside it.")
  endif()
endfunction()
# A setting that names a file or folder for the build in place of the root's own that configuring would find,
# such as mbedcrypto_LIBRARY, is checked too: a link that took it would stop only once all is compiled.
function(check_setting setting)
  execute_process(COMMAND ${checker} folders "${setting} names" ${${setting}} RESULT_VARIABLE outside
                  ERROR_VARIABLE said)
  if(outside)
    message(FATAL_ERROR "${said}Give ${setting} the root's own, or leave it out for configuring to find it there.")
  endif()
endfunction()
check_folders("clang searches for headers in" ${header_folders})
check_folders("clang searches for libraries and start files in" ${library_folders})
check_folders("The linker searches for libraries in" ${linker_folders})
# Then the files in them: the libraries and start files that the linker may take, and every link under the
# header folders that lie in the root, which board-outcome walks some ten times faster than a glob would.
check_folders("The root's library folders hold" ${links})
execute_process(COMMAND ${checker} links "The root's header folders hold" ${header_folders} RESULT_VARIABLE outside
                OUTPUT_VARIABLE absolute ERROR_VARIABLE said)
if(absolute)
  string(STRIP "${absolute}" absolute)
  string(REPLACE "\n" ", " absolute "${absolute}")
  refuse_absolute_links("${absolute}")
elseif(outside)
  message(FATAL_ERROR "${said}The root's links must stay inside it.")
endif()

# The C library's development files, before CMake's checks of the compiler, which would miss them only as a
# test program that cannot be built.
include(${CMAKE_CURRENT_LIST_DIR}/board-c-library.cmake)

# clang takes its GCC folder anew for each compilation and link: once a GCC folder is added to the root or a
# file taken from the one that configuring checked, it would compile against other headers and link other start
# files than the tree found, or none. A fresh tree records what its choice rests on, which the step before each
# build looks at.
execute_process(COMMAND ${checker} gcc ${CMAKE_BINARY_DIR}/CMakeFiles/board-gcc.txt ${gcc_named} ${CMAKE_C_COMPILER}
                        ${clang_root} -v RESULT_VARIABLE failed ERROR_VARIABLE said)
if(failed)
  message(FATAL_ERROR "${said}")
endif()

# A board's programs and libraries are linked with the run-time search path that they are installed with, so
# that the check of each link sees the one that the board gets: CMake would write CMAKE_INSTALL_RPATH into them
# only as it installs them.
set(CMAKE_BUILD_WITH_INSTALL_RPATH ON)

# The linker lists what a link read only from GNU ld 2.35 on; an older one would fail every link with its own
# complaint of an unknown option, which says nothing of why the build asks for it.
execute_process(COMMAND ${CMAKE_LINKER} --help OUTPUT_VARIABLE said ERROR_QUIET)
if(NOT said MATCHES "--dependency-file")
  message(FATAL_ERROR "${CMAKE_LINKER} has no --dependency-file, through which the build sees each file that a "
                      "link reads: a board's build needs GNU ld 2.35 or newer. BSP_BOARD_TOOLS names the tools.")
endif()

# Every compilation and link runs under board-outcome, which starts the user's own launcher, such as ccache:
# so it reads each step's dependency file, whether the compiler wrote it or a cache gave it back.
launch_each_step(${checker} <step>)

# Before every compilation and link of each build, even one with nothing else to do, board-outcome sees whether
# each folder above still really lies where it did, whether clang would still take the same GCC folder, and
# whether a file outside the tree that a compilation or a link read has changed since: the graph holds none of
# them, so a root reached through a link that now leads to another release would keep the first one's library,
# and a header or a libc.so.6 replaced in place, keeping its older time, would never be compiled or linked
# again. The step stops the build at the first two, and for the third removes what the compilation or link made,
# which the build then makes again. It is added to the project's targets once they are all defined.
get_property(step_added GLOBAL PROPERTY board_tree_step SET)
set_property(GLOBAL PROPERTY board_tree_step ${checker} tree)
set_property(GLOBAL PROPERTY board_tree_folders ${readable_folders})
function(add_board_tree_step)
  get_property(command GLOBAL PROPERTY board_tree_step)
  get_property(folders_of_tree GLOBAL PROPERTY board_tree_folders)
  set(folders ${CMAKE_SOURCE_DIR})
  set(targets)
  while(folders)
    list(POP_FRONT folders folder)
    get_property(inner DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    get_property(own DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND folders ${inner})
    list(APPEND targets ${own})
  endwhile()
  set(compiled)
  set(outputs)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$")
      string(APPEND outputs "$<TARGET_FILE:${target}>\n")
    endif()
    if(type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY|STATIC_LIBRARY|OBJECT_LIBRARY)$")
      string(APPEND outputs "$<JOIN:$<TARGET_OBJECTS:${target}>,\n>\n")
      list(APPEND compiled ${target})
    endif()
  endforeach()
  # Named in a file, since a target's file named in the step's command would make the step wait for its link.
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/board-tree.txt CONTENT "${outputs}")
  # Ninja brings build.ninja up to date before it looks at the build's own files, so there the step runs then,
  # as the maker of a file that build.ninja depends on and that it never changes: Ninja then finds gone what the
  # step removed, and makes it within this build. Run within the build, the step would come after Ninja had seen
  # those files, and what it removed would wait for the next. Make builds the step as the first target, before
  # it looks at the files of the others.
  set(gate ${CMAKE_BINARY_DIR}/CMakeFiles/board-tree.gate)
  add_custom_target(board_tree COMMAND ${command} ${CMAKE_BINARY_DIR}/board-tree.record
                                       ${CMAKE_BINARY_DIR}/board-tree.txt ${folders_of_tree}
                    BYPRODUCTS ${gate} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
                    COMMENT "Checking the board's root and the files that the compilations and links read"
                    VERBATIM)
  if(CMAKE_GENERATOR MATCHES "Ninja")
    file(TOUCH ${gate})
    set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${gate})
  else()
    foreach(target IN LISTS compiled)
      add_dependencies(${target} board_tree)
    endforeach()
  endif()
endfunction()
if(NOT step_added)
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL add_board_tree_step)
endif()
