# What a board's root must hold beyond its files, checked before CMake's own checks of the compiler, whose
# failures would name none of it. Read by e500v2.cmake with gcc_complete, the root's GCC folders for the
# triple that hold start files and libgcc, as real paths.

# clang 14 takes the newest GCC under the root's usr/lib/gcc of the board's triple and of the PowerPC triples
# that it knows, and has no setting that picks one: ask it which one it takes.
execute_process(COMMAND ${CMAKE_C_COMPILER} --target=${BSP_BOARD_TRIPLE} --sysroot=${BSP_BOARD_SYSROOT}
                        --gcc-toolchain=${BSP_BOARD_SYSROOT}/usr -v RESULT_VARIABLE clang_failed
                        ERROR_VARIABLE clang_said OUTPUT_QUIET)
if(clang_failed)
  message(FATAL_ERROR "${CMAKE_C_COMPILER} -v failed: ${clang_failed}\n${clang_said}")
elseif(clang_said MATCHES "Selected GCC installation: ([^\n]+)")
  get_filename_component(selected_triple ${CMAKE_MATCH_1} DIRECTORY)
  get_filename_component(selected_triple ${selected_triple} NAME)
  file(REAL_PATH ${CMAKE_MATCH_1} gcc_selected)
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

# clang takes the C++ headers of the GCC that it takes, and looks for them in two folders of the root.
if(NOT BSP_BOARD_CXX_HEADERS)
  get_filename_component(gcc_version ${gcc_selected} NAME)
  set(cxx_folders ${BSP_BOARD_SYSROOT}/usr/include/c++/${gcc_version}
                  ${BSP_BOARD_SYSROOT}/usr/${BSP_BOARD_TRIPLE}/include/c++/${gcc_version})
  set(cxx_found FALSE)
  foreach(folder IN LISTS cxx_folders)
    if(EXISTS ${folder}/span)
      set(cxx_found TRUE)
    endif()
  endforeach()
  if(NOT cxx_found)
    list(JOIN cxx_folders " nor " looked)
    message(FATAL_ERROR "The board's root has no C++20 headers for its GCC ${gcc_version}: neither ${looked} "
                        "holds <span>. BSP_BOARD_CXX_HEADERS names newer ones, such as GCC 12's include/c++/12.")
  endif()
endif()

# The linker follows the root's links on this machine, where an absolute one leads out of the root.
set(links ${BSP_BOARD_SYSROOT}/lib ${BSP_BOARD_SYSROOT}/usr/lib)
foreach(folder IN LISTS links ITEMS ${gcc_selected})
  file(GLOB entries ${folder}/lib*.so* ${folder}/*.o ${folder}/*.a)
  list(APPEND links ${entries})
endforeach()
foreach(link IN LISTS links)
  if(IS_SYMLINK ${link})
    file(READ_SYMLINK ${link} target)
    if(IS_ABSOLUTE ${target})
      message(FATAL_ERROR "The board's root has a link that leads out of it on this machine: ${link} -> "
                          "${target}. Its links must be relative, such as libm.so -> libm.so.6.")
    endif()
  endif()
endforeach()
