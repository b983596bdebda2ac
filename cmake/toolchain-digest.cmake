# The record of a toolchain file that a build tree keeps: the SHA-256 of its text without its comments, blank
# lines and indentation, so that it changes only with what the file does. A comment is what CMake takes for one:
# from a # outside a quoted argument and a bracket argument to the end of its line, or a bracket comment
# #[[ ... ]]; a # in "...", in [[ ... ]] or escaped as \# is the file's text. Included, it defines
# toolchain_digest(); run as `cmake -DFILE=<toolchain file> -P toolchain-digest.cmake`, it prints the record.

# VARIABLE gets the record of the toolchain file FILE.
function(toolchain_digest variable file)
  file(READ ${file} rest)
  # Each round takes what the rest begins with: text up to a #, quote, bracket or backslash; a bracket argument
  # or comment up to the bracket that closes it; a comment to the end of its line; a quoted argument; an escaped
  # character; or a lone bracket. Comments are left out.
  set(text)
  while(NOT rest STREQUAL "")
    set(comment FALSE)
    if(rest MATCHES "^[^#\"[\\]+")
      set(taken "${CMAKE_MATCH_0}")
    elseif(rest MATCHES "^(#?)\\[(=*)\\[")
      if(CMAKE_MATCH_1)
        set(comment TRUE)
      endif()
      set(close "]${CMAKE_MATCH_2}]")
      string(FIND "${rest}" "${close}" end)
      if(end EQUAL -1)
        set(taken "${rest}")
      else()
        string(LENGTH "${close}" length)
        math(EXPR end "${end} + ${length}")
        string(SUBSTRING "${rest}" 0 ${end} taken)
      endif()
    elseif(rest MATCHES "^#[^\n]*")
      set(comment TRUE)
      set(taken "${CMAKE_MATCH_0}")
    else()
      string(REGEX MATCH "^\"([^\"\\]|\\\\.)*\"?|^\\\\.?|^\\[" taken "${rest}")
    endif()
    string(LENGTH "${taken}" length)
    string(SUBSTRING "${rest}" ${length} -1 rest)
    if(NOT comment)
      string(APPEND text "${taken}")
    endif()
  endwhile()
  string(REGEX REPLACE "(^|\n)[ \t]+" "\\1" text "${text}")
  string(REGEX REPLACE "[ \t]+(\n|$)" "\\1" text "${text}")
  string(REGEX REPLACE "\n\n+" "\n" text "${text}")
  string(REGEX REPLACE "^\n" "" text "${text}")
  string(SHA256 digest "${text}")
  set(${variable} ${digest} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  toolchain_digest(digest ${FILE})
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${digest})
endif()
