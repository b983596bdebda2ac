# What a board's root must hold beyond its files, checked before CMake's own checks of the compiler, whose
# failures would name none of it. Read by e500v2.cmake with gcc_complete, the root's GCC folders for the
# triple that hold start files and libgcc, as real paths; leaves gcc_named and gcc_selected, the GCC folder that
# clang takes as clang names it and as its real path, and clang_include_folders to board-outcome.cmake.

# clang 14 takes the newest GCC under the root's usr/lib/gcc of the board's triple and of the PowerPC triples
# that it knows, and has no setting that picks one: ask it which one it takes.
execute_process(COMMAND ${CMAKE_C_COMPILER} --target=${BSP_BOARD_TRIPLE} --sysroot=${BSP_BOARD_SYSROOT}
                        --gcc-toolchain=${BSP_BOARD_SYSROOT}/usr -v RESULT_VARIABLE clang_failed
                        ERROR_VARIABLE clang_said OUTPUT_QUIET)
if(clang_failed)
  message(FATAL_ERROR "${CMAKE_C_COMPILER} -v failed: ${clang_failed}\n${clang_said}")
elseif(clang_said MATCHES "Selected GCC installation: ([^\n]+)")
  set(gcc_named ${CMAKE_MATCH_1})
  get_filename_component(selected_triple ${gcc_named} DIRECTORY)
  get_filename_component(selected_triple ${selected_triple} NAME)
  file(REAL_PATH ${gcc_named} gcc_selected)
else()
  set(gcc_selected "no GCC")
endif()
if(NOT gcc_selected IN_LIST gcc_complete)
  # The advice fits the folder: one of the board's own triple lacks files, another may be the board's GCC.
  if(NOT selected_triple OR selected_triple STREQUAL BSP_BOARD_TRIPLE)
    set(advice "Move that folder out of the root, or complete it with those three files")
  else()
    string(CONCAT advice "Move that folder out of the root, or, if it is the board's GCC, give "
                         "-DBSP_BOARD_TRIPLE=${selected_triple}")
  endif()
  message(FATAL_ERROR "clang would take ${gcc_selected}, which is not one of the folders of ${gcc_folder}/ "
                      "with crtbegin.o, crtbeginS.o and libgcc.a: it takes the newest GCC under the root's "
                      "usr/lib/gcc of the board's triple and of the PowerPC triples that it knows, such as "
                      "powerpc-linux-gnu and powerpc-linux-gnuspe. ${advice}.")
endif()

# The folders that clang searches for the headers of LANGUAGE (c or c++), with the board's target and root and
# the further options given.
function(clang_include_folders variable language)
  execute_process(COMMAND ${CMAKE_C_COMPILER} --target=${BSP_BOARD_TRIPLE} --sysroot=${BSP_BOARD_SYSROOT}
                          --gcc-toolchain=${BSP_BOARD_SYSROOT}/usr ${ARGN} -v -E -x ${language} -
                  INPUT_FILE /dev/null OUTPUT_QUIET ERROR_VARIABLE said)
  string(REGEX MATCH "search starts here:\n (.*)\nEnd of search list" found "${said}")
  string(REPLACE "\n " ";" folders "${CMAKE_MATCH_1}")
  set(${variable} ${folders} PARENT_SCOPE)
endfunction()

# clang takes the C++ headers of the GCC that it takes, from folders four levels above where that GCC really
# lies, which need not be the root's usr/. A GCC that really lies outside the root is board-outcome.cmake's to
# refuse, naming the link that leads there: its headers are beside the point.
cmake_path(IS_PREFIX real_root ${gcc_selected} NORMALIZE gcc_in_root)
if(NOT BSP_BOARD_CXX_HEADERS AND gcc_in_root)
  clang_include_folders(cxx_folders c++)
  set(cxx_found FALSE)
  foreach(folder IN LISTS cxx_folders)
    if(EXISTS ${folder}/span)
      set(cxx_found TRUE)
    endif()
  endforeach()
  if(NOT cxx_found)
    get_filename_component(gcc_version ${gcc_named} NAME)
    get_filename_component(gcc_triple ${gcc_named} DIRECTORY)
    get_filename_component(gcc_triple ${gcc_triple} NAME)
    cmake_path(SET above NORMALIZE ${gcc_selected}/../../../..)
    message(FATAL_ERROR "The board's root has no C++20 headers for its GCC ${gcc_version}: clang looks for them "
                        "above where that GCC really lies, ${gcc_selected}, and neither "
                        "${above}${gcc_triple}/include/c++/${gcc_version} nor ${above}include/c++/${gcc_version} "
                        "holds <span>. BSP_BOARD_CXX_HEADERS names others, such as GCC 12's include/c++/12.")
  endif()
endif()
